#pragma once
// CPanel: a flat panel (no bevels) that can take its colour from the accent
// colour lookup. The main window builds its title strip from these: the strip
// itself, and the close, minimise and full-screen buttons, which switch
// between showing their parent's background and a colour of their own.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "pack/visual/Components.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace Ferrow {

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class CPanel : public QWidget, public TMouseEvents<CPanel> {
    Q_OBJECT

public:
    explicit CPanel(QWidget *parent = nullptr);
    ~CPanel() override;

    // Events of the panel; the sender is the panel itself. OnClick,
    // OnMouseDown, OnMouseUp and OnMouseMove come from TMouseEvents.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    CAccentColor UseAccentColor() const { return FAccent; }
    // A mode other than acNone stops the panel following its parent's colour.
    void SetUseAccentColor(CAccentColor Value);

    TColor Color() const { return FColor; }
    // Repaints only when the colour changes; a new colour stops ParentColor.
    void SetColor(TColor Value);

    // True: the panel takes (and follows) the colour of its parent.
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    // True: the panel paints no background of its own, its parent's shows through.
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value);

    // Drawn centred in Font.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);

    // Changing the font repaints and stops ParentFont.
    TFont Font;
    // True: the panel takes (and follows) the font of a CPanel parent.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    TBevelCut BevelInner() const { return FBevelInner; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelInner(TBevelCut Value);
    void SetBevelOuter(TBevelCut Value);

    intptr_t Tag = 0;

    // Schedules a repaint, then brings the colour in line with the accent mode.
    void Invalidate();

protected:
    // Errors escaping a handler stop here (DeliverGuarded).
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ApplyAccent();
    void TakeParentColor();
    void NotifyChildrenOfColor();
    void FontChanged();
    void TakeParentFont();
    void NotifyChildrenOfFont();
    void UpdateOpaqueness();

    CAccentColor FAccent = CAccentColor::acNone;
    TColor FColor;
    bool FParentColor = false;
    bool FParentBackground = true;
    QString FCaption;
    bool FParentFont = true;
    bool FFollowingParentFont = false;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvNone;
};

} // namespace Ferrow
