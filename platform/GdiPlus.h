#pragma once
// The antialiased drawing layer the helpers use for translucent fills,
// frames and smooth picture scaling: a drawing surface (TGPGraphics) over a
// TCanvas with smoothing, pixel-offset and interpolation modes, solid
// brushes and pens in ARGB, bitmaps over existing pixel memory, and image
// drawing through a colour matrix.
//
// The header has no Qt include: colours, brushes and pens are plain values
// that standard-library code can build (a colour helper can return a brush).
// The surface, bitmap and image attributes are implemented on QPainter in
// the Qt half of the platform library.
//
// Coordinates: pixel (x, y) covers the square x..x+1, y..y+1, so a rectangle
// at integer coordinates fills whole pixels exactly, whatever the pixel
// offset mode (the offset modes are kept for callers but all act as Half).
// Smoothing modes HighQuality and AntiAlias antialias edges; interpolation
// modes other than NearestNeighbor and Default/LowQuality scale smoothly
// (area-averaged when shrinking).

#include <array>
#include <cstdint>
#include <memory>

class QImage;

class TCanvas;
class TBitmap;

using ARGB = uint32_t;

constexpr ARGB MakeColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
}
constexpr uint8_t ARGBAlpha(ARGB c) { return static_cast<uint8_t>(c >> 24); }
constexpr uint8_t ARGBRed(ARGB c) { return static_cast<uint8_t>(c >> 16); }
constexpr uint8_t ARGBGreen(ARGB c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t ARGBBlue(ARGB c) { return static_cast<uint8_t>(c); }

enum class SmoothingMode { Invalid = -1, Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, AntiAlias = 4 };
enum class PixelOffsetMode { Invalid = -1, Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, Half = 4 };
enum class InterpolationMode {
    Invalid = -1,
    Default = 0,
    LowQuality = 1,
    HighQuality = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7,
};
enum class Unit { World = 0, Display = 1, Pixel = 2 };
enum class LineCap { Flat = 0, Square = 1, Round = 2 };
enum class ColorMatrixFlags { Default = 0, SkipGrays = 1, AltGray = 2 };
enum class ColorAdjustType { Default = 0, Bitmap = 1, Brush = 2, Pen = 3, Text = 4 };

// Pixel formats of bitmaps over existing memory.
constexpr int32_t PixelFormat24bppRGB = 0x21808;   // B, G, R bytes
constexpr int32_t PixelFormat32bppPARGB = 0xE200B; // B, G, R, A bytes, premultiplied
constexpr int32_t PixelFormat32bppARGB = 0x26200A; // B, G, R, A bytes, straight alpha

// The outcome of a drawing call. Not "Status": that name is a macro of the
// X11 headers and a type of the Windows drawing headers.
enum class TGPStatus { Ok = 0, GenericError = 1, InvalidParameter = 2 };

struct TGPRect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    friend constexpr bool operator==(const TGPRect &, const TGPRect &) = default;
};

struct TGPRectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

// Rows are output colour components R, G, B, A, w... as in the usual 5 x 5
// colour matrix: a pixel's (r, g, b, a, 1) as a row vector times the matrix.
struct TColorMatrix {
    std::array<std::array<float, 5>, 5> M{};
    static TColorMatrix Identity()
    {
        TColorMatrix m;
        for (int i = 0; i < 5; ++i) m.M[i][i] = 1.0f;
        return m;
    }
};

class TGPBrush {
public:
    virtual ~TGPBrush() = default;
    // The colour a fill with this brush paints.
    virtual ARGB FillColor() const = 0;
    virtual std::unique_ptr<TGPBrush> Clone() const = 0;
};

class TGPSolidBrush : public TGPBrush {
public:
    explicit TGPSolidBrush(ARGB color) : color_(color) {}
    ARGB GetColor() const { return color_; }
    void SetColor(ARGB color) { color_ = color; }
    ARGB FillColor() const override { return color_; }
    std::unique_ptr<TGPBrush> Clone() const override { return std::make_unique<TGPSolidBrush>(*this); }

private:
    ARGB color_;
};

class TGPPen {
public:
    explicit TGPPen(ARGB color, float width = 1.0f) : color_(color), width_(width) {}
    ARGB GetColor() const { return color_; }
    void SetColor(ARGB color) { color_ = color; }
    float GetWidth() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    // How a line's two ends are drawn (flat by default).
    LineCap GetLineCap() const { return cap_; }
    void SetLineCap(LineCap cap) { cap_ = cap; }

private:
    ARGB color_;
    float width_;
    LineCap cap_ = LineCap::Flat;
};

class TGPImageAttributes {
public:
    TGPStatus SetColorMatrix(const TColorMatrix &matrix, ColorMatrixFlags flags = ColorMatrixFlags::Default,
                          ColorAdjustType type = ColorAdjustType::Default)
    {
        (void)flags;
        (void)type;
        matrix_ = matrix;
        hasMatrix_ = true;
        return TGPStatus::Ok;
    }
    TGPStatus ClearColorMatrix()
    {
        hasMatrix_ = false;
        return TGPStatus::Ok;
    }
    bool HasColorMatrix() const { return hasMatrix_; }
    const TColorMatrix &ColorMatrix() const { return matrix_; }

private:
    TColorMatrix matrix_ = TColorMatrix::Identity();
    bool hasMatrix_ = false;
};

// A bitmap to draw with DrawImage.
class TGPBitmap {
public:
    // Over existing memory, without copying it when stride > 0 (scan0 is the
    // top row, rows follow at +stride; our TBitmap memory is laid out so).
    // A negative stride (rows at decreasing addresses from scan0) is copied.
    // The memory must outlive the TGPBitmap.
    TGPBitmap(int32_t width, int32_t height, int32_t stride, int32_t pixelFormat, uint8_t *scan0);
    // From a bitmap's pixels, opaque (the alpha byte is ignored).
    explicit TGPBitmap(const TBitmap &bitmap);
    // Over a decoded picture's pixels as Qt holds them (shared, not copied),
    // with their own alpha if they have any.
    explicit TGPBitmap(const QImage &pixels);
    ~TGPBitmap();
    TGPBitmap(const TGPBitmap &) = delete;
    TGPBitmap &operator=(const TGPBitmap &) = delete;

    int32_t GetWidth() const;
    int32_t GetHeight() const;
    TGPStatus GetLastStatus() const { return status_; }

private:
    friend class TGPGraphics;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    TGPStatus status_ = TGPStatus::Ok;
};

// A drawing surface over a canvas for the duration of one drawing step.
// Each call draws at once; the canvas sees the result immediately.
class TGPGraphics {
public:
    explicit TGPGraphics(TCanvas &canvas);
    ~TGPGraphics();
    TGPGraphics(const TGPGraphics &) = delete;
    TGPGraphics &operator=(const TGPGraphics &) = delete;

    TGPStatus SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return smoothing_; }
    TGPStatus SetPixelOffsetMode(PixelOffsetMode mode);
    PixelOffsetMode GetPixelOffsetMode() const { return pixelOffset_; }
    TGPStatus SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return interpolation_; }

    TGPStatus FillRectangle(const TGPBrush &brush, const TGPRect &rect);
    TGPStatus FillRectangle(const TGPBrush &brush, int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return FillRectangle(brush, TGPRect{x, y, width, height});
    }
    // The outline is centred on the rectangle's edges: half the pen lies
    // outside, half inside.
    TGPStatus DrawRectangle(const TGPPen &pen, const TGPRect &rect);
    TGPStatus DrawRectangle(const TGPPen &pen, int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return DrawRectangle(pen, TGPRect{x, y, width, height});
    }
    // The whole image scaled into dest.
    // A straight line between the centres of the two pixels, as wide as the
    // pen, with the pen's caps.
    TGPStatus DrawLine(const TGPPen &pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    TGPStatus DrawImage(const TGPBitmap &image, const TGPRect &dest);
    // The source rectangle (in pixels) scaled into dest, through the
    // attributes' colour matrix when given.
    TGPStatus DrawImage(const TGPBitmap &image, const TGPRect &dest, int32_t srcX, int32_t srcY, int32_t srcWidth,
                     int32_t srcHeight, Unit srcUnit, const TGPImageAttributes *attributes = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SmoothingMode smoothing_ = SmoothingMode::Default;
    PixelOffsetMode pixelOffset_ = PixelOffsetMode::Default;
    InterpolationMode interpolation_ = InterpolationMode::Default;
};
