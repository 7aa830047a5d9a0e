#pragma once
// TCanvas: the drawing surface every picture, control and window of the
// program paints through. It keeps the classic GDI model (a pen, a brush, a
// font and a current position; integer rectangles whose right and bottom
// edges are exclusive; no antialiasing for shapes) and draws with QPainter,
// either on an image (a TBitmap's pixels) or on a widget during its paint
// event (Attach / TCanvasAttach).
//
// Pixel rules (checked by tests on real QImage pixels). Rectangles are
// normalised first (swapped corners are put in order). Let a pen of width w
// (0 counts as 1) cover, around a path pixel p, the pixels p - w/2 .. p - w/2 + w - 1.
//   FillRect(l,t,r,b)   fills columns l..r-1 and rows t..b-1 with the brush;
//                       nothing with a clear brush.
//   FrameRect(l,t,r,b)  a one-pixel frame in the brush colour on the edge
//                       pixels of that same area.
//   Rectangle(l,t,r,b)  the brush fills columns l..r-2, rows t..b-2 (one less
//                       on the right and bottom: what shows without a pen);
//                       the pen's path runs through the pixel columns l and r-1
//                       and rows t and b-1, so a 1-pixel pen draws exactly on
//                       the outermost pixels of (l,t,r,b) and a 3-pixel pen
//                       covers l-1..l+1 and r-2..r (one pixel outside).
//   Ellipse, RoundRect  the same bounding box: the path runs through the
//                       centres of columns l and r-1 and rows t and b-1; the
//                       pen covers the pixels whose centres lie within w/2 of
//                       it, the brush the pixels inside that band. Without a
//                       pen the brush fills the shape of (l, t, r-1, b-1) the
//                       same way. Rasterised here, so shapes are exactly
//                       mirror-symmetric. RoundRect's corner sizes are the full
//                       width and height of the corner ellipse.
//   MoveTo / LineTo     a 1-pixel line covers every pixel from the start
//                       point up to, not including, the end point (Bresenham);
//                       the end point becomes the new position. Wider lines are
//                       drawn with round caps and include their end.
//   TextOut(x,y)        the text's cell has its top-left corner at (x,y);
//                       with a solid brush the cell (TextExtent) is filled
//                       with the brush colour first. The position moves to
//                       the end of the text.
//   Pixels / SetPixels  read the colour bytes of a pixel (alpha ignored);
//                       write an opaque colour.
// Every operation produces opaque pixels in 32-bit images, except Draw /
// StretchDraw of pictures with alpha, which blend over what is there, and
// CopyRect, which copies the source's alpha along with its colours.
// Text is drawn antialiased (as the desktop draws text) with the substituted
// fonts of platform/Fonts.h.

#include "platform/Graphics.h"
#include "platform/SystemTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QImage;
class QPainter;
class TGraphic;

// Pixels per logical inch: font sizes in points convert at this rate, so
// layout never depends on the screen.
constexpr int ScreenPixelsPerInch = 96;

// a * b / c computed in 64 bits and rounded half away from zero (the
// platform's rule for point sizes and pixel heights); c = 0 gives -1.
int MulDiv(int a, int b, int c);

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
using enum TPenStyle;

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using enum TFontStyle;
using TFontStyles = TSet<TFontStyle>;

enum class TTextFormats {
    tfBottom,         // with tfSingleLine: last line at the bottom edge
    tfCalcRect,       // only measure: Rect's right and bottom take the text's extent
    tfCenter,         // centre each line horizontally
    tfLeft,           // (the default) align left
    tfNoClip,         // draw outside the rectangle too
    tfRight,          // align each line right
    tfSingleLine,     // no line breaks at CR / LF
    tfTop,            // (the default) start at the top
    tfVerticalCenter, // with tfSingleLine: centre the line vertically
    tfWordBreak,      // break lines at spaces to fit the width
};
using enum TTextFormats;
using TTextFormat = TSet<TTextFormats>;

// Pen, brush and font are value objects with an optional change callback.
// Copying copies the values, never the callback; Assign copies the values and
// reports the change.
class TPen {
public:
    TPen() = default;
    TPen(const TPen &o) : color_(o.color_), width_(o.width_), style_(o.style_) {}
    TPen &operator=(const TPen &o) { Assign(o); return *this; }

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    // Pixels; 0 draws as 1.
    int Width() const { return width_; }
    void SetWidth(int w);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle s);
    void Assign(const TPen &o);

    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

class TBrush {
public:
    TBrush() = default;
    TBrush(const TBrush &o) : color_(o.color_), style_(o.style_) {}
    TBrush &operator=(const TBrush &o) { Assign(o); return *this; }

    TColor Color() const { return color_; }
    // Giving a clear brush a colour makes it solid again, as on the desktop
    // platform (so "fill colour red" after a clear brush fills again).
    void SetColor(TColor c);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s);
    void Assign(const TBrush &o);

    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// The font is kept as its Height in pixels (negative: character height
// without internal leading; positive: cell height). Size in points is derived
// at 96 pixels per inch: Size = -MulDiv(Height, 72, 96), and setting Size
// sets Height = -MulDiv(Size, 96, 72).
class TFont {
public:
    // The platform's default font: "Tahoma", 8 points (Height -11), window
    // text colour, no style.
    static constexpr const char *DefaultName = "Tahoma";
    static constexpr int DefaultHeight = -11;

    TFont() = default;
    TFont(const TFont &o) : name_(o.name_), height_(o.height_), color_(o.color_), style_(o.style_) {}
    TFont &operator=(const TFont &o) { Assign(o); return *this; }

    const QString &Name() const { return name_; }
    void SetName(const QString &n);
    int Height() const { return height_; }
    void SetHeight(int h);
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s);
    void Assign(const TFont &o);

    std::function<void()> OnChange;

private:
    void Changed() { if (OnChange) OnChange(); }
    QString name_ = QString::fromLatin1(DefaultName);
    int height_ = DefaultHeight;
    TColor color_ = clWindowText;
    TFontStyles style_;
};

class TCanvas {
public:
    // A canvas with nothing to draw on yet (operations do nothing until an
    // image is set or a painter attached).
    TCanvas();
    // A canvas drawing on this image; the image must outlive the canvas or
    // be replaced with SetImage. Bitmaps own their canvas this way.
    explicit TCanvas(QImage *image);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    void SetImage(QImage *image);
    // The image drawn on: the bitmap's pixels, or the painter's device when
    // that is an image; null on a widget.
    QImage *Image() const;

    // Draws through a painter someone else opened (a widget's paint event)
    // until Detach. The painter's state is restored after each operation.
    void Attach(QPainter *painter);
    void Detach();
    QPainter *AttachedPainter() const { return attached_; }
    // True when operations reach a surface.
    bool HandleAllocated() const;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint p) { penPos_ = p; }

    // The area drawing can reach: the whole image, or the attached
    // painter's clip (its device's rectangle when it does not clip).
    TRect ClipRect() const;

    void FillRect(const TRect &rect);
    void FrameRect(const TRect &rect);
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Rectangle(const TRect &rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth, int32_t cornerHeight);
    void RoundRect(const TRect &rect, int32_t cornerWidth, int32_t cornerHeight)
    {
        RoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
    }
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Ellipse(const TRect &rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);

    void TextOut(int32_t x, int32_t y, const QString &text);
    // Width: advance of the text; height: the font's cell height (ascent +
    // descent), the same for every non-empty text. An empty text measures
    // 0 x 0 (text layout counts an empty line as no height).
    TSize TextExtent(const QString &text) const;
    int32_t TextWidth(const QString &text) const { return TextExtent(text).cx; }
    int32_t TextHeight(const QString &text) const { return TextExtent(text).cy; }
    // Draws the text in the rectangle by the formats and returns the height
    // of the text drawn. With tfCalcRect nothing is drawn; Rect's Right
    // becomes Left + the widest line and Bottom becomes Top + the text height.
    // Without tfSingleLine, CR, LF and CR LF break lines. '&' is plain text.
    int32_t TextRect(TRect &rect, const QString &text, TTextFormat format);
    // Writes the text at (x, y) clipped to the rectangle, filling the
    // rectangle with a solid brush first.
    void TextRect(const TRect &rect, int32_t x, int32_t y, const QString &text);

    // Pictures: at natural size at (x, y), or scaled into a rectangle; the
    // opacity forms scale every pixel's alpha by opacity / 255.
    void Draw(int32_t x, int32_t y, const TGraphic &graphic);
    void Draw(int32_t x, int32_t y, const TGraphic &graphic, uint8_t opacity);
    void StretchDraw(const TRect &rect, const TGraphic &graphic);
    void StretchDraw(const TRect &rect, const TGraphic &graphic, uint8_t opacity);
    // Copies the source canvas's pixels of srcRect into destRect, replacing
    // what is there (alpha included) and stretching (nearest pixel) when the
    // sizes differ. The source must draw on an image.
    void CopyRect(const TRect &destRect, const TCanvas &source, const TRect &srcRect);

    // clNone outside the surface or on a widget.
    TColor Pixels(int32_t x, int32_t y) const;
    void SetPixels(int32_t x, int32_t y, TColor color);

    // Change notifications, sent around every drawing operation.
    std::function<void()> OnChanging;
    std::function<void()> OnChange;
    void Changing();
    void Changed();

private:
    friend class TCanvasPainter;
    void DrawRoundedShape(const TRect &box, double rx, double ry);
    QImage *image_ = nullptr;
    QPainter *attached_ = nullptr;
    QPainter *open_ = nullptr; // a painter this canvas opened on its image
    TPoint penPos_;
};

// A painter on the canvas's surface for one drawing step, in the canvas's
// plain state: no antialiasing, source-over, clipped like the canvas. Opens a
// painter on the image (reusing one already open) or saves and restores the
// attached painter. Used by the picture classes and the GDI+ surface.
class TCanvasPainter {
public:
    explicit TCanvasPainter(TCanvas &canvas);
    ~TCanvasPainter();
    TCanvasPainter(const TCanvasPainter &) = delete;
    TCanvasPainter &operator=(const TCanvasPainter &) = delete;

    explicit operator bool() const { return painter_ != nullptr; }
    QPainter *operator->() const { return painter_; }
    QPainter &operator*() const { return *painter_; }
    QPainter *get() const { return painter_; }

private:
    TCanvas &canvas_;
    QPainter *painter_ = nullptr;
    std::unique_ptr<QPainter> owned_;
};

// Attaches a painter to a canvas for the lifetime of this object (a paint
// event handler's scope).
class TCanvasAttach {
public:
    TCanvasAttach(TCanvas &canvas, QPainter *painter) : canvas_(canvas) { canvas_.Attach(painter); }
    ~TCanvasAttach() { canvas_.Detach(); }
    TCanvasAttach(const TCanvasAttach &) = delete;
    TCanvasAttach &operator=(const TCanvasAttach &) = delete;

private:
    TCanvas &canvas_;
};
