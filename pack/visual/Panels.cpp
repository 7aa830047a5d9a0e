/*
 * Draws and configures CPanel, a widget that fills itself with its own colour unless its parent's
 * background shows through, frames itself with up to two one-pixel bevels and centres a caption.
 * Colour and font can follow the parent: TakeParentColor and TakeParentFont copy from it on
 * construction, on reparenting and when the parent notifies its children, while the explicit
 * setters switch following off. Every repaint request goes through Invalidate, which also
 * reapplies the accent colour, so SetColor's equality check is what ends the Invalidate,
 * ApplyAccent, SetColor cycle.
 */
#include "pack/visual/Panels.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/QtColor.h"

namespace Ferrow {

namespace {

// One GDI frame line pair: top and left in one colour, bottom and right in the other.
void DrawFrame(QPainter &painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    // An empty rectangle draws nothing and is not shrunk, so a following bevel gets the same empty
    // rectangle.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    // Shrinking by one on every side leaves the rectangle for whatever lies inside the frame: a
    // 185 by 41 panel leaves 183 by 39 after one frame.
    rect.adjust(1, 1, -1, -1);
}

void DrawBevel(QPainter &painter, QRect &rect, TBevelCut cut)
{
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    switch (cut) {
    case TBevelCut::bvNone:
        return;
    case TBevelCut::bvRaised:
        DrawFrame(painter, rect, light, shadow);
        return;
    case TBevelCut::bvLowered:
        DrawFrame(painter, rect, shadow, light);
        return;
    // A space bevel draws nothing but still takes its one pixel on each side.
    case TBevelCut::bvSpace:
        rect.adjust(1, 1, -1, -1);
        return;
    }
}

} // namespace

CPanel::CPanel(QWidget *parent) : QWidget(parent), FColor(clBtnFace)
{
    Font.OnChange = [this] { FontChanged(); };
    setMouseTracking(true); // moves without a pressed button reach OnMouseMove too
    // ParentFont starts true, so a panel created under a CPanel starts with that panel's font.
    TakeParentFont();
    // A panel comes without bevels and without an accent; its colour is its own.
    FBevelInner = TBevelCut::bvNone;
    FBevelOuter = TBevelCut::bvNone;
    FAccent = CAccentColor::acNone;
    resize(185, 41);
    // ParentBackground starts true, so a new panel is not marked as painting opaquely.
    UpdateOpaqueness();
}

CPanel::~CPanel() = default;

void CPanel::SetUseAccentColor(CAccentColor Value)
{
    FAccent = Value;
    if (Value != CAccentColor::acNone)
        SetParentColor(false);
    // Invalidate applies the accent at once through SetColor; while the accent is on, a colour set
    // through SetColor is replaced by the accent colour within the same call.
    Invalidate();
}

void CPanel::SetColor(TColor Value)
{
    // Only a real change repaints: the accent step of Invalidate assigns the
    // colour again on every call, and must not start another invalidation.
    if (FColor == Value)
        return;
    FColor = Value;
    FParentColor = false;
    Invalidate();
    // Children with ParentColor on copy the new colour, and each passes it on to its own children
    // in TakeParentColor.
    NotifyChildrenOfColor();
}

void CPanel::SetParentColor(bool Value)
{
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    // Switching off keeps the colour the panel has now.
    if (Value)
        TakeParentColor();
}

void CPanel::SetParentBackground(bool Value)
{
    if (FParentBackground == Value)
        return;
    FParentBackground = Value;
    UpdateOpaqueness();
    Invalidate();
}

void CPanel::SetCaption(const QString &Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    Invalidate();
}

void CPanel::SetParentFont(bool Value)
{
    if (FParentFont == Value)
        return;
    FParentFont = Value;
    if (Value)
        TakeParentFont();
}

void CPanel::FontChanged()
{
    // FFollowingParentFont is set only while TakeParentFont copies the parent's font, so only a
    // change from elsewhere ends ParentFont.
    if (!FFollowingParentFont)
        FParentFont = false;
    Invalidate();
    NotifyChildrenOfFont();
}

void CPanel::TakeParentFont()
{
    auto *panel = qobject_cast<CPanel *>(parentWidget());
    // Only a CPanel parent has a TFont to copy; under any other parent the font is left as it is.
    if (!FParentFont || !panel)
        return;
    // Following the parent keeps ParentFont on, unlike an assignment.
    FFollowingParentFont = true;
    Font.Assign(panel->Font);
    FFollowingParentFont = false;
}

void CPanel::NotifyChildrenOfFont()
{
    // Only direct children are visited, and only those that still follow the font.
    for (QObject *child : children()) {
        if (auto *panel = qobject_cast<CPanel *>(child); panel && panel->ParentFont())
            panel->TakeParentFont();
    }
}

void CPanel::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    Invalidate();
}

void CPanel::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    Invalidate();
}

void CPanel::Invalidate()
{
    update();
    // The repaint is requested before the accent is applied; if the accent colour differs,
    // SetColor calls Invalidate once more, and that second pass stops at SetColor's equality
    // check.
    ApplyAccent();
}

void CPanel::ApplyAccent()
{
    if (FAccent == CAccentColor::acNone)
        return;
    SetColor(GetAccentColor(FAccent));
}

void CPanel::TakeParentColor()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    TColor color;
    // A CPanel parent gives its own colour; any other widget gives its palette's window colour.
    if (auto *panel = qobject_cast<CPanel *>(parent))
        color = panel->Color();
    else
        color = FromQColor(parent->palette().color(QPalette::Window));
    if (color == FColor)
        return;
    // Following the parent keeps ParentColor on, unlike an assignment.
    FColor = color;
    Invalidate();
    // Notifying here makes a chain of following panels pass the colour down level by level.
    NotifyChildrenOfColor();
}

void CPanel::NotifyChildrenOfColor()
{
    for (QObject *child : children()) {
        if (auto *panel = qobject_cast<CPanel *>(child); panel && panel->ParentColor())
            panel->TakeParentColor();
    }
}

void CPanel::UpdateOpaqueness()
{
    // With a background of its own the panel covers every pixel, so Qt need
    // not paint what lies beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent, !FParentBackground);
}

void CPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The rectangle shrinks with each bevel drawn, so the caption is centred in the area inside
    // the bevels.
    QRect rect(0, 0, width(), height());
    if (!FParentBackground)
        painter.fillRect(rect, ToQColor(FColor));
    // Outer first, so the inner bevel lands one pixel inside it.
    DrawBevel(painter, rect, FBevelOuter);
    DrawBevel(painter, rect, FBevelInner);
    if (!FCaption.isEmpty()) {
        // The caption is drawn with the font and text ResolveFont returns for it, in the TFont's
        // colour.
        const TResolvedFont resolved = ResolveFont(Font, FCaption);
        painter.setFont(resolved.Font);
        painter.setPen(ToQColor(Font.Color()));
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, resolved.Text);
    }
}

void CPanel::enterEvent(QEnterEvent *event)
{
    // The base handler runs first; the handler gets the panel as its sender.
    QWidget::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter(*this);
}

void CPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave(*this);
}

void CPanel::mousePressEvent(QMouseEvent *event)
{
    // Press, release and move are handed to the TMouseEvents helpers with the panel as sender.
    MousePress(*this, *event);
}

void CPanel::mouseReleaseEvent(QMouseEvent *event)
{
    MouseRelease(*this, *event);
}

void CPanel::mouseMoveEvent(QMouseEvent *event)
{
    MouseMove(*this, *event);
}

void CPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // On a new parent the colour is taken only with ParentColor on, while TakeParentFont makes its
    // own ParentFont check.
    if (event->type() == QEvent::ParentChange) {
        if (FParentColor)
            TakeParentColor();
        TakeParentFont();
    }
}

} // namespace Ferrow

bool Ferrow::CPanel::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
