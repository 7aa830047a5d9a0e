#pragma once
// CImage: the picture control. It shows a picture placed by a draw mode, with
// an overall opacity, an inflation of the placement, smooth scaling and
// optional GIF animation. With DrawCache on it keeps a copy of everything it
// drew, so other code can copy pixels from under it (the main window's title
// strip copies its own area out of the background's cache).

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pack/Graphics.h"
#include "pack/visual/Components.h"
#include "platform/Controls.h"
#include "platform/SystemTypes.h"

class TBitmap;
class TCanvas;
class TPicture;

namespace Ferrow {

class CImage;

// GIF animation settings of a CImage.
class CImageGif : public TMPersistent {
public:
    explicit CImageGif(QObject *AOwner) : TMPersistent(AOwner) {}

    bool Enable() const { return FEnable; }
    void SetEnable(bool Value) { FEnable = Value; }
    int AnimationSpeed() const { return FSpeed; }
    void SetAnimationSpeed(int Value) { FSpeed = Value; }

    // Copies the settings, not the owner.
    void Assign(const CImageGif &Source)
    {
        FEnable = Source.FEnable;
        FSpeed = Source.FSpeed;
    }

private:
    bool FEnable = false;
    int FSpeed = 100;
};

class CImage : public QWidget, public TMouseEvents<CImage> {
    Q_OBJECT

public:
    explicit CImage(QWidget *parent = nullptr);
    ~CImage() override;

    // OnClick, OnMouseDown, OnMouseUp and OnMouseMove (sender first) come
    // from TMouseEvents.

    // The picture holder (owned). Loading into it or changing its graphic
    // updates the control.
    TPicture &Picture() const { return *FPicture; }
    // Copies the given picture into the holder.
    void SetPicture(const TPicture &Value);

    TDrawMode DrawMode() const { return FDrawMode; }
    void SetDrawMode(TDrawMode Value);
    uint8_t Opacity() const { return FOpacity; }
    void SetOpacity(uint8_t Value);
    // True: bilinear high-quality scaling; false: the generic high-quality mode.
    bool Smooth() const { return FSmoothPicture; }
    void SetSmooth(bool Value);
    // Pixels added on every side of each placement rectangle.
    int InflationValue() const { return FInflationValue; }
    void SetInflationValue(int Value);
    // Stored only: the picture is drawn unrotated.
    int RotationAngle() const { return FRotationValue; }
    void SetRotationAngle(int Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // Copied into the picture's own transparency flag.
    bool TransparentGraphic() const { return FTransparentGraphic; }
    void SetTransparentGraphic(bool Value);
    bool DrawCache() const { return FDrawCache; }
    void SetDrawCache(bool Value);
    const CImageGif &GifSettings() const { return FGifSettings; }
    void SetGifSettings(const CImageGif &Value);
    bool IncrementalDisplay() const { return FIncrementalDisplay; }
    void SetIncrementalDisplay(bool Value) { FIncrementalDisplay = Value; }
    // With AutoSize the control takes the picture's size.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    // The picture's canvas. With no picture an empty bitmap of the control's
    // size becomes the picture first. Raises EInvalidOperation ("Can only
    // modify an image if it contains a bitmap") for any other picture type.
    TCanvas &Canvas();
    // The cache bitmap's canvas while the cache exists, otherwise Canvas().
    TCanvas &CachedCanvas();
    // The cache bitmap, or nullptr while there is none.
    const TBitmap *Cached() const { return FCached.get(); }

    // Invalidates, then paints at once.
    void InvalidateControl();
    // Grows the bounds outward by the given pixels on each side.
    void Inflate(int up, int right, int down, int lft);

protected:
    // Errors escaping a handler stop here (DeliverGuarded).
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::vector<TRect> DestRects() const;
    void DrawPicture(TCanvas &Canvas, uint8_t Opacity);
    void PictureChanged();
    void ApplyGifSettings();
    void UpdateCache();
    void ApplyAutoSize();
    void UpdateOpaqueness();
    bool PaintsFromCache() const;
    void RedrawCache();
    bool CacheIsCurrent() const;
    void PlacementChanged() { FCacheCurrent = false; }
    // The current placement rectangle, inflated, when the picture is placed
    // once (an empty one for a tiling).
    TRect SinglePlacement() const;
    // The last drawing, scaled where the picture now lies.
    void DrawLastDrawing();
    // Where the last drawing goes to put the picture where it lies now
    // (empty when that is not known).
    QRectF LastDrawingTarget() const;

    std::unique_ptr<TPicture> FPicture;
    bool FIncrementalDisplay = false;
    bool FTransparent = true;
    bool FDrawing = false;
    TDrawMode FDrawMode = TDrawMode::dmCenterFit;
    CImageGif FGifSettings;
    uint8_t FOpacity = 255;
    bool FSmoothPicture = true;
    bool FTransparentGraphic = false;
    int FInflationValue = 0;
    int FRotationValue = 0;
    bool FDrawCache = false;
    std::unique_ptr<TBitmap> FCached;
    // The cache holds exactly the current placement of an opaque picture:
    // nothing changed since it was drawn, and nobody has drawn into it since
    // (its pixels' key is the one noted then).
    bool FCacheCurrent = false;
    qint64 FCacheKey = 0;
    // The cache as last drawn exactly, from a change of size until the cache
    // is drawn exactly again: scaled, it stands in for the picture while
    // decoding is held (a window being resized), or when the picture can no
    // longer be read. Where the picture lay in it, and in the cache now.
    QImage FLastDrawing;
    TRect FLastPlacement;
    TRect FCachePlacement;
    // The cache holds such a stand-in: current only while decoding is held.
    bool FCacheStandIn = false;
    bool FAutoSize = false;
    bool FApplyingGif = false;
};

} // namespace Ferrow
