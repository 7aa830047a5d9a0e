#include "pack/visual/Image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <exception>

#include "pack/GDI.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/PngImage.h"

namespace Ferrow {

namespace {

// Icons keep their own transparency; the image does not overrule it.
bool KeepsOwnTransparency(const TGraphic &graphic)
{
    return dynamic_cast<const TIcon *>(&graphic) != nullptr;
}

// Whether drawing the picture can leave pixels beneath it showing: its own
// transparency flag, or alpha in the picture itself (a PNG's alpha channel or
// transparent colour counts even while its flag is off).
bool ShowsThrough(const TGraphic &graphic)
{
    if (graphic.Transparent() || graphic.SupportsPartialTransparency())
        return true;
    if (auto *png = dynamic_cast<const TPngImage *>(&graphic))
        return png->TransparencyMode() != ptmNone;
    return false;
}

} // namespace

CImage::CImage(QWidget *parent) : QWidget(parent), FPicture(std::make_unique<TPicture>()), FGifSettings(this)
{
    FPicture->OnChange = [this] { PictureChanged(); };
    // Mouse moves arrive without a pressed button too: the main window shows
    // its title strip from them.
    setMouseTracking(true);
    resize(150, 100);
}

CImage::~CImage()
{
    // The holder must not call back into a half-destroyed control.
    FPicture->OnChange = nullptr;
}

void CImage::SetPicture(const TPicture &Value)
{
    FPicture->Assign(Value);
}

void CImage::SetDrawMode(TDrawMode Value)
{
    PlacementChanged();
    FDrawMode = Value;
    UpdateOpaqueness();
    repaint();
}

void CImage::SetOpacity(uint8_t Value)
{
    PlacementChanged();
    FOpacity = Value;
    UpdateOpaqueness();
    repaint();
}

void CImage::SetSmooth(bool Value)
{
    PlacementChanged();
    FSmoothPicture = Value;
    update();
}

void CImage::SetInflationValue(int Value)
{
    PlacementChanged();
    FInflationValue = Value;
    repaint();
}

void CImage::SetRotationAngle(int Value)
{
    FRotationValue = Value;
    repaint();
}

void CImage::SetTransparent(bool Value)
{
    if (FTransparent == Value)
        return;
    FTransparent = Value;
    PictureChanged();
}

void CImage::SetTransparentGraphic(bool Value)
{
    FTransparentGraphic = Value;
    PictureChanged();
}

void CImage::SetDrawCache(bool Value)
{
    if (FDrawCache == Value)
        return;
    FDrawCache = Value;
    UpdateCache();
}

void CImage::SetGifSettings(const CImageGif &Value)
{
    PlacementChanged();
    FGifSettings.Assign(Value);
    ApplyGifSettings();
}

void CImage::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    ApplyAutoSize();
}

TCanvas &CImage::Canvas()
{
    if (!FPicture->Graphic())
        return FPicture->NewBitmap(width(), height()).Canvas();
    if (auto *bitmap = dynamic_cast<TBitmap *>(FPicture->Graphic()))
        return bitmap->Canvas();
    throw EInvalidOperation("Can only modify an image if it contains a bitmap");
}

TCanvas &CImage::CachedCanvas()
{
    if (FCached)
        return FCached->Canvas();
    return Canvas();
}

void CImage::InvalidateControl()
{
    update();
    repaint();
}

void CImage::Inflate(int up, int right, int down, int lft)
{
    QRect bounds = geometry();
    bounds.setTop(bounds.top() - up); // moves the top edge, the height grows by up
    bounds.setWidth(bounds.width() + right);
    bounds.setHeight(bounds.height() + down);
    bounds.setLeft(bounds.left() - lft);
    setGeometry(bounds);
}

std::vector<TRect> CImage::DestRects() const
{
    const TRect client(0, 0, width(), height());
    const TGraphic *graphic = FPicture->Graphic();
    if (!graphic)
        return {client};
    try {
        return DrawModeRects(client, graphic, FDrawMode, 0);
    } catch (const std::exception &) {
        return {}; // a placement that cannot be computed draws nothing
    }
}

void CImage::DrawPicture(TCanvas &Canvas, uint8_t Opacity)
{
    const TGraphic *graphic = FPicture->Graphic();
    if (!graphic)
        return; // no picture: nothing to place
    std::vector<TRect> rects = DestRects();
    for (TRect &rect : rects)
        rect.Inflate(FInflationValue, FInflationValue);

    const bool genericQuality = !FSmoothPicture;
    for (const TRect &rect : rects) {
        // The picture's own drawing shows the current frame of an animation.
        if (FGifSettings.Enable())
            StretchDrawAlpha(Canvas, rect, graphic, Opacity);
        else
            DrawGraphicAlpha(Canvas, rect, graphic, Opacity, genericQuality);
    }
    // The cache collects what was drawn; it is never cleared, so an
    // opaque picture covering the control simply replaces the last frame.
    if (FDrawCache && FCached) {
        for (const TRect &rect : rects)
            DrawGraphicAlpha(FCached->Canvas(), rect, graphic, Opacity, genericQuality);
    }
}

void CImage::UpdateOpaqueness()
{
    bool opaque = false;
    if (const TGraphic *graphic = FPicture->Graphic()) {
        const std::vector<TRect> rects = DestRects();
        if (!rects.empty()) {
            const TRect &r = rects.front();
            const bool covers = r.Left <= 0 && r.Top <= 0 && r.Right >= width() && r.Bottom >= height();
            // A picture drawn translucently shows what lies beneath, so the
            // control is opaque only at full opacity.
            opaque = covers && !ShowsThrough(*graphic) && FOpacity == 255;
        }
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void CImage::PictureChanged()
{
    FLastDrawing = QImage(); // a drawing of the picture before
    FCacheStandIn = false;
    PlacementChanged();
    ApplyAutoSize();
    if (TGraphic *graphic = FPicture->Graphic(); graphic && !KeepsOwnTransparency(*graphic))
        graphic->SetTransparent(FTransparentGraphic);
    UpdateOpaqueness();
    if (!FDrawing)
        update();
    ApplyGifSettings();
}

void CImage::ApplyGifSettings()
{
    auto *gif = dynamic_cast<TGIFImage *>(FPicture->Graphic());
    if (!gif || FApplyingGif)
        return;
    const QScopedValueRollback<bool> applying(FApplyingGif, true);
    gif->SetAnimate(FGifSettings.Enable());
    gif->SetAnimationSpeed(FGifSettings.AnimationSpeed());
    gif->SetAnimateLoop(glContinously);
}

void CImage::UpdateCache()
{
    // A cache holding exactly a drawing of the picture is drawn whole again
    // at the next paint: what it held goes before the new size is made, so
    // the two never take memory at once (a drag makes a new size many times
    // a second). An exact drawing stays, as the last drawing.
    const bool drawnWhole = FDrawCache && CacheIsCurrent();
    if (drawnWhole && FLastDrawing.isNull()) {
        FLastDrawing = FCached->Image();
        FLastPlacement = FCachePlacement;
    }
    PlacementChanged();
    if (FDrawCache) {
        if (!FCached)
            FCached = std::make_unique<TBitmap>();
        if (drawnWhole)
            FCached->SetSize(0, 0);
        FCached->SetSize(width(), height());
    } else if (FCached) {
        FCached.reset();
        FLastDrawing = QImage();
    }
}

void CImage::ApplyAutoSize()
{
    if (!FAutoSize)
        return;
    const int w = FPicture->Width();
    const int h = FPicture->Height();
    if (w > 0 && h > 0)
        setGeometry(x(), y(), w, h);
}

// An opaque picture covering the control replaces every pixel of the cache
// each time it is drawn, so while nothing changes the cache already holds
// exactly what a paint would draw: the paint copies it instead of scaling
// the picture twice again (a pointer move over the board view repaints the
// background beneath it).
bool CImage::PaintsFromCache() const
{
    return FDrawCache && FCached && !FCached->Empty() && !FGifSettings.Enable() &&
           testAttribute(Qt::WA_OpaquePaintEvent);
}

bool CImage::CacheIsCurrent() const
{
    const bool standInDue = FCacheStandIn && !TDecodingHold::Active();
    return FCacheCurrent && !standInDue && FCached && FCached->Image().cacheKey() == FCacheKey;
}

TRect CImage::SinglePlacement() const
{
    std::vector<TRect> rects = DestRects();
    if (rects.size() != 1)
        return {};
    rects.front().Inflate(FInflationValue, FInflationValue);
    return rects.front();
}

// The cache is then the only drawing of the picture that is kept: the
// picture gives back its pixels and decodes them again, from its file, at the
// next change of size or placement. While decoding is held, the last exact
// drawing stands in, scaled.
void CImage::RedrawCache()
{
    FCacheStandIn = TDecodingHold::Active() && !FLastDrawing.isNull();
    if (FCacheStandIn) {
        DrawLastDrawing();
        return;
    }
    const TGraphic *graphic = FPicture->Graphic();
    std::vector<TRect> rects = DestRects();
    for (TRect &rect : rects)
        rect.Inflate(FInflationValue, FInflationValue);
    try {
        for (const TRect &rect : rects)
            DrawGraphicAlpha(FCached->Canvas(), rect, graphic, FOpacity, !FSmoothPicture);
    } catch (const EInvalidGraphic &) {
        // The picture's file changed or vanished since it was last drawn:
        // what the control showed stays, scaled to its new size. A picture
        // that never could be drawn reports as it always did.
        if (FLastDrawing.isNull())
            throw;
        DrawLastDrawing();
    }
    FCachePlacement = rects.size() == 1 ? rects.front() : TRect();
    FLastDrawing = QImage();
    if (graphic)
        graphic->ReleasePixels();
}

// Each pixel of the last drawing goes where the spot of the picture it shows
// lies now, so a stand-in differs from the exact drawing only in sharpness.
// Where the control grew past what was drawn (the cut-off edges of a
// centre-filled picture coming into sight), the drawing's edge rows and
// columns are drawn out to the control's edges. A tiling, or a drawing whose
// placement is unknown, is stretched over the control.
void CImage::DrawLastDrawing()
{
    TCanvasPainter p(FCached->Canvas());
    if (!p)
        return;
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    const double w = FCached->Width();
    const double h = FCached->Height();
    QRectF mapped = LastDrawingTarget();
    if (mapped.isEmpty())
        mapped = QRectF(0, 0, w, h);
    p->drawImage(mapped, FLastDrawing);
    // Three spans each way: before the drawing, where its first row or
    // column is drawn out; over it; after it, where its last is.
    struct TSpan {
        double From, To, Source, SourceLength;
    };
    const double lw = FLastDrawing.width();
    const double lh = FLastDrawing.height();
    const TSpan across[] = {
        {0, mapped.left(), 0, 1}, {mapped.left(), mapped.right(), 0, lw}, {mapped.right(), w, lw - 1, 1}};
    const TSpan down[] = {
        {0, mapped.top(), 0, 1}, {mapped.top(), mapped.bottom(), 0, lh}, {mapped.bottom(), h, lh - 1, 1}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const TSpan &x = across[i];
            const TSpan &y = down[j];
            if ((i == 1 && j == 1) || x.To <= x.From || y.To <= y.From)
                continue;
            p->drawImage(QRectF(QPointF(x.From, y.From), QPointF(x.To, y.To)), FLastDrawing,
                         QRectF(x.Source, y.Source, x.SourceLength, y.SourceLength));
        }
    }
}

QRectF CImage::LastDrawingTarget() const
{
    const TRect now = SinglePlacement();
    const TRect &was = FLastPlacement;
    if (now.IsEmpty() || was.IsEmpty())
        return {};
    const double sx = double(now.Width()) / was.Width();
    const double sy = double(now.Height()) / was.Height();
    return {now.Left - was.Left * sx, now.Top - was.Top * sy, FLastDrawing.width() * sx, FLastDrawing.height() * sy};
}

void CImage::paintEvent(QPaintEvent *event)
{
    const QScopedValueRollback<bool> drawing(FDrawing, true);
    QPainter painter(this);
    if (PaintsFromCache()) {
        if (!CacheIsCurrent()) {
            RedrawCache();
            FCacheCurrent = true;
            FCacheKey = FCached->Image().cacheKey();
        }
        // Every pixel of the cache is opaque here: copying beats blending,
        // and only what is exposed needs copying.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(event->rect(), FCached->Image(), event->rect());
        return;
    }
    TCanvas canvas;
    TCanvasAttach attach(canvas, &painter);
    DrawPicture(canvas, FOpacity);
    // What the cache holds now depends on what it held before.
    FCacheCurrent = false;
}

void CImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FDrawCache)
        UpdateCache();
    UpdateOpaqueness();
}

void CImage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::StyleChange || !FTransparent)
        return;
    // A new style may have reset the picture's transparency: apply it again.
    TGraphic *graphic = FPicture->Graphic();
    if (graphic && !KeepsOwnTransparency(*graphic) && graphic->Transparent()) {
        graphic->SetTransparent(false);
        graphic->SetTransparent(true);
    }
}

void CImage::mousePressEvent(QMouseEvent *event)
{
    MousePress(*this, *event);
}

void CImage::mouseReleaseEvent(QMouseEvent *event)
{
    MouseRelease(*this, *event);
}

void CImage::mouseMoveEvent(QMouseEvent *event)
{
    MouseMove(*this, *event);
}

} // namespace Ferrow

bool Ferrow::CImage::event(QEvent *event)
{
    return DeliverGuarded([&] { return QWidget::event(event); });
}
