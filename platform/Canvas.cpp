/*
 * Draws on either a QPainter attached from outside or the canvas's own QImage, through
 * TCanvasPainter, which picks the painter for one call and resets its state. TPen, TBrush and
 * TFont store their settings and call Changed when a setter changes something, while Assign always
 * calls it. Each call that paints runs Changing before and Changed after, reaching OnChanging and
 * OnChange. Thin solid lines, solid rectangle outlines, ellipses and rounded rectangles are built
 * from filled rectangles or single points; wider or styled lines and text go through QPainter.
 */
#include "platform/Canvas.h"

#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <utility>

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const long long ap = std::llabs(p);
    const long long ac = std::llabs(static_cast<long long>(c));
    const long long q = (2 * ap + ac) / (2 * ac); // half away from zero
    return static_cast<int>(negative ? -q : q);
}

// --- pen, brush, font ---

void TPen::SetColor(TColor c)
{
    if (c == color_) return;
    color_ = c;
    Changed();
}

void TPen::SetWidth(int w)
{
    if (w < 0) w = 0;
    if (w == width_) return;
    width_ = w;
    Changed();
}

void TPen::SetStyle(TPenStyle s)
{
    if (s == style_) return;
    style_ = s;
    Changed();
}

void TPen::Assign(const TPen &o)
{
    color_ = o.color_;
    width_ = o.width_;
    style_ = o.style_;
    Changed();
}

void TBrush::SetColor(TColor c)
{
    // On a clear brush, setting any colour, even the same one, turns it solid.
    if (c == color_ && style_ != bsClear) return;
    color_ = c;
    if (style_ == bsClear) style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle s)
{
    if (s == style_) return;
    style_ = s;
    Changed();
}

void TBrush::Assign(const TBrush &o)
{
    color_ = o.color_;
    style_ = o.style_;
    Changed();
}

void TFont::SetName(const QString &n)
{
    if (n == name_ || n.isEmpty()) return;
    name_ = n;
    Changed();
}

void TFont::SetHeight(int h)
{
    if (h == height_) return;
    height_ = h;
    Changed();
}

int TFont::Size() const
{
    // Height is in pixels, negative for character height; points are -height * 72 /
    // ScreenPixelsPerInch rounded. Example with 96 pixels per inch: height -16 gives 12 points,
    // and SetSize(12) gives back -16.
    return -MulDiv(height_, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(int points)
{
    SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72));
}

void TFont::SetColor(TColor c)
{
    if (c == color_) return;
    color_ = c;
    Changed();
}

void TFont::SetStyle(TFontStyles s)
{
    if (s == style_) return;
    style_ = s;
    Changed();
}

void TFont::Assign(const TFont &o)
{
    name_ = o.name_;
    height_ = o.height_;
    color_ = o.color_;
    style_ = o.style_;
    Changed();
}

// --- painter access ---

TCanvasPainter::TCanvasPainter(TCanvas &canvas) : canvas_(canvas)
{
    // An attached painter comes first, then one an outer call already opened on this canvas, since
    // a QImage takes only one active painter at a time; both are saved here and restored on
    // destruction. Otherwise a painter is opened on the image and recorded in open_ so nested
    // calls reuse it. A null or missing image leaves painter_ null, which callers test with !p.
    if (canvas.attached_) {
        painter_ = canvas.attached_;
        painter_->save();
    } else if (canvas.open_) {
        painter_ = canvas.open_;
        painter_->save();
    } else if (canvas.image_ && !canvas.image_->isNull()) {
        owned_ = std::make_unique<QPainter>(canvas.image_);
        painter_ = owned_.get();
        canvas.open_ = painter_;
    }
    if (!painter_) return;
    // Every call starts from the same state: aliased shapes, smooth text, source-over blending, no
    // pen and no brush, so each method sets only what it uses.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setOpacity(1.0);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(Qt::NoBrush);
}

TCanvasPainter::~TCanvasPainter()
{
    if (!painter_) return;
    // An opened painter is ended and open_ cleared; a borrowed one gets its saved state back,
    // which undoes any clip or pen set during the call.
    if (owned_) {
        owned_->end();
        canvas_.open_ = nullptr;
    } else {
        painter_->restore();
    }
}

// --- canvas ---

TCanvas::TCanvas() = default;

TCanvas::TCanvas(QImage *image) : image_(image) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetImage(QImage *image)
{
    image_ = image;
}

QImage *TCanvas::Image() const
{
    // With an attached painter, only a QImage device counts; any other device gives null, so
    // Pixels, SetPixels and CopyRect from such a canvas do nothing.
    if (attached_) {
        QPaintDevice *device = attached_->device();
        if (device && device->devType() == QInternal::Image) return static_cast<QImage *>(device);
        return nullptr;
    }
    return image_;
}

void TCanvas::Attach(QPainter *painter)
{
    attached_ = painter;
}

void TCanvas::Detach()
{
    attached_ = nullptr;
}

bool TCanvas::HandleAllocated() const
{
    return attached_ != nullptr || (image_ && !image_->isNull());
}

TRect TCanvas::ClipRect() const
{
    if (attached_) {
        // The clip's bounding box is widened to whole pixels; without clipping the whole device
        // counts.
        if (attached_->hasClipping()) {
            const QRect r = attached_->clipBoundingRect().toAlignedRect();
            return Bounds(r.x(), r.y(), r.width(), r.height());
        }
        QPaintDevice *device = attached_->device();
        return device ? TRect(0, 0, device->width(), device->height()) : TRect();
    }
    if (image_) return TRect(0, 0, image_->width(), image_->height());
    return TRect();
}

void TCanvas::Changing()
{
    if (OnChanging) OnChanging();
}

void TCanvas::Changed()
{
    if (OnChange) OnChange();
}

namespace {

TRect Normalized(int32_t l, int32_t t, int32_t r, int32_t b)
{
    // Example: Normalized(10, 10, 0, 0) gives left 0, top 0, right 10, bottom 10.
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    return TRect(l, t, r, b);
}

QRect ToQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

int EffectiveWidth(const TPen &pen)
{
    return std::max(1, pen.Width());
}

Qt::PenStyle QtPenStyle(TPenStyle s)
{
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// A Qt pen for outlines of curves: round joins and caps as the desktop's
// wide pens have.
QPen OutlinePen(const TPen &pen)
{
    QPen p(ToQColor(pen.Color()), EffectiveWidth(pen), QtPenStyle(pen.Style()), Qt::RoundCap, Qt::RoundJoin);
    return p;
}

} // namespace

void TCanvas::FillRect(const TRect &rect)
{
    if (rect.IsEmpty() || Brush.Style() == bsClear) return;
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    p->fillRect(ToQRect(rect), ToQColor(Brush.Color()));
    Changed();
}

void TCanvas::FrameRect(const TRect &rect)
{
    if (rect.IsEmpty() || Brush.Style() == bsClear) return;
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    const QColor c = ToQColor(Brush.Color());
    const int w = rect.Width(), h = rect.Height();
    p->fillRect(QRect(rect.Left, rect.Top, w, 1), c);
    // A one-pixel frame inside the rectangle: the last row and column drawn are Bottom - 1 and
    // Right - 1.
    p->fillRect(QRect(rect.Left, rect.Bottom - 1, w, 1), c);
    p->fillRect(QRect(rect.Left, rect.Top, 1, h), c);
    p->fillRect(QRect(rect.Right - 1, rect.Top, 1, h), c);
    Changed();
}

void TCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const TRect r = Normalized(left, top, right, bottom);
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    // The fill leaves out the last column and row, which the pen covers; a rectangle 1 pixel wide
    // or high gets no fill.
    if (Brush.Style() != bsClear && r.Width() > 1 && r.Height() > 1)
        p->fillRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), ToQColor(Brush.Color()));
    if (Pen.Style() != psClear && !r.IsEmpty()) {
        const int w = EffectiveWidth(Pen);
        const QColor c = ToQColor(Pen.Color());
        if (Pen.Style() == psSolid || Pen.Style() == psInsideFrame) {
            // Bands of w pixels around the path columns l and r-1, rows t and
            // b-1; an inside-frame pen keeps its bands within the rectangle.
            int x0, y0, x1, y1; // first pixel of the left/top and right/bottom bands
            if (Pen.Style() == psInsideFrame) {
                x0 = r.Left;
                y0 = r.Top;
                x1 = r.Right - w;
                y1 = r.Bottom - w;
            } else {
                // Example: (0,0)-(10,10) with w 3: lo is 1, x0 = y0 = -1, x1 = y1 = 8, spanW 12,
                // so the bands cover columns -1..1 and 8..10, centred on columns 0 and 9. With
                // psInsideFrame they cover 0..2 and 7..9. With w 1 both give the plain one-pixel
                // outline.
                const int lo = w / 2;
                x0 = r.Left - lo;
                y0 = r.Top - lo;
                x1 = r.Right - 1 - lo;
                y1 = r.Bottom - 1 - lo;
            }
            const int spanW = x1 + w - x0, spanH = y1 + w - y0;
            p->fillRect(QRect(x0, y0, spanW, w), c);
            p->fillRect(QRect(x0, y1, spanW, w), c);
            p->fillRect(QRect(x0, y0, w, spanH), c);
            p->fillRect(QRect(x1, y0, w, spanH), c);
        } else {
            // Dashed and dotted outlines go to QPainter on the same Width - 1 by Height - 1 path.
            QPen pen(c, w, QtPenStyle(Pen.Style()), Qt::SquareCap, Qt::MiterJoin);
            p->setPen(pen);
            p->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
        }
    }
    Changed();
}

namespace {

// A rounded box in pixel-centre coordinates: pixel x lies at x. Its straight
// edges run from L to R and T to B; the corners are quarter ellipses with
// radii rx, ry (an ellipse is a box whose radii are half its size).
struct RoundedBox {
    double L, T, R, B, rx, ry;

    // The same outline moved outward by e (inward when negative).
    RoundedBox Grown(double e) const
    {
        // Radii grow and shrink with the outline, never below 0, and are capped at half the new
        // width and height, so Grown(0) only applies the cap.
        RoundedBox g{L - e, T - e, R + e, B + e, std::max(0.0, rx + e), std::max(0.0, ry + e)};
        g.rx = std::min(g.rx, std::max(0.0, (g.R - g.L) / 2));
        g.ry = std::min(g.ry, std::max(0.0, (g.B - g.T) / 2));
        return g;
    }

    // Inside means within the bounds (eps absorbs rounding) and either level with a straight edge
    // or within the corner ellipse. Example: L = T = 0, R = B = 10, rx = ry = 5: (2, 2) gives dx =
    // dy = 3 and 0.36 + 0.36 = 0.72, inside; (1, 1) gives 1.28, outside.
    bool Contains(double x, double y) const
    {
        constexpr double eps = 1e-9;
        if (R < L || B < T) return false;
        if (x < L - eps || x > R + eps || y < T - eps || y > B + eps) return false;
        const double cxl = L + rx, cxr = R - rx, cyt = T + ry, cyb = B - ry;
        const double dx = x < cxl ? cxl - x : (x > cxr ? x - cxr : 0.0);
        const double dy = y < cyt ? cyt - y : (y > cyb ? y - cyb : 0.0);
        if (dx <= 0 || dy <= 0) return true;
        if (rx <= 0 || ry <= 0) return true;
        return (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) <= 1.0 + eps;
    }
};

// The columns From..To of one row inside a shape (none when From > To).
struct RowSpan {
    int From = 0;
    int To = -1;
    bool Empty() const { return From > To; }
};

// The row's span of a rounded box within x0..x1. A row of the box is one
// interval around the box's middle, so when the column nearest the middle
// (c) lies outside, nothing of the row lies within x0..x1; otherwise each
// end is found by bisection.
RowSpan SpanOf(const RoundedBox &box, int y, int x0, int x1, int c)
{
    // c must lie within x0..x1. Both bisections need the row to be one interval, so containment
    // switches only once on each side of c.
    if (!box.Contains(c, y)) return {};
    int lo = x0, hi = c; // first column inside lies in lo..hi
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (box.Contains(mid, y)) hi = mid; else lo = mid + 1;
    }
    RowSpan span{lo, c};
    lo = c;
    hi = x1; // last column inside lies in lo..hi
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (box.Contains(mid, y)) lo = mid; else hi = mid - 1;
    }
    span.To = lo;
    return span;
}

} // namespace

// Ellipses and rounded rectangles are rasterised here rather than by
// QPainter, whose aliased curves come out a pixel lopsided: the pen is the
// band within w/2 of the path through the edge pixels' centres, the brush
// fills what lies inside that band, and without a pen the brush fills the
// shape of the box one pixel smaller on the right and bottom.
void TCanvas::DrawRoundedShape(const TRect &box, double rx, double ry)
{
    TCanvasPainter p(*this);
    if (!p) return;
    const bool pen = Pen.Style() != psClear;
    const bool fill = Brush.Style() != bsClear;
    if (!pen && !fill) return;
    Changing();
    // How far the outer and inner outlines lie from the path: half the pen width, or 0.5 without a
    // pen.
    const double half = pen ? EffectiveWidth(Pen) / 2.0 : 0.5;
    // Example: a 10 x 10 ellipse at 0,0 with a 1-pixel pen: path 0..9, outer -0.5..9.5, inner
    // 0.5..8.5, so the middle row's pen pixels are columns 0 and 9. Without a pen the path is 0..8
    // and the outer -0.5..8.5 lights columns 0..8.
    const int right = pen ? box.Right - 1 : box.Right - 2;
    const int bottom = pen ? box.Bottom - 1 : box.Bottom - 2;
    // Grown(0) caps the radii, which turns Ellipse's full width and height into exactly half the
    // box.
    const RoundedBox path = RoundedBox{double(box.Left), double(box.Top), double(right), double(bottom), rx, ry}.Grown(0);
    const RoundedBox outer = path.Grown(half);
    const RoundedBox inner = path.Grown(-half);
    const QColor penColor = ToQColor(Pen.Color()), fillColor = ToQColor(Brush.Color());

    // Only the part that can show is scanned, so a huge shape costs no more
    // than the surface; a row of a convex shape is one span, found by
    // bisection, so a shape costs its rows, not its pixels.
    const TRect clip = ClipRect();
    const int x0 = std::max(static_cast<int>(std::floor(outer.L)), clip.Left);
    const int x1 = std::min(static_cast<int>(std::ceil(outer.R)), clip.Right - 1);
    const int y0 = std::max(static_cast<int>(std::floor(outer.T)), clip.Top);
    const int y1 = std::min(static_cast<int>(std::ceil(outer.B)), clip.Bottom - 1);
    // The row search starts here; std::max keeps clamp's bounds in order when the clip leaves no
    // columns, and then the loop does not run.
    const int middle = std::clamp(static_cast<int>(std::floor((outer.L + outer.R) / 2)), x0, std::max(x0, x1));
    // A row is at most three runs (pen, brush, pen); rows that repeat the
    // row above (the straight sides) are drawn with it as one rectangle.
    struct Run {
        int From, To;
        const QColor *Color;
        // penColor and fillColor are separate objects, so comparing addresses tells the roles
        // apart.
        bool operator==(const Run &o) const { return From == o.From && To == o.To && Color == o.Color; }
    };
    // band holds the runs shared by the rows since bandTop; row is the one being built.
    std::vector<Run> band, row;
    int bandTop = y0;
    auto flush = [&](int bandBottom) {
        for (const Run &r : band) p->fillRect(QRect(r.From, bandTop, r.To - r.From + 1, bandBottom - bandTop), *r.Color);
    };
    auto add = [&](int from, int to, const QColor &color) {
        if (from <= to) row.push_back(Run{from, to, &color});
    };
    for (int y = y0; y <= y1 && x0 <= x1; ++y) {
        row.clear();
        const RowSpan o = SpanOf(outer, y, x0, x1, middle);
        if (!o.Empty() && !pen) {
            add(o.From, o.To, fillColor);
        } else if (!o.Empty()) {
            // The inner outline is searched only within the outer span; where it is empty the
            // whole row lies in the pen band.
            const RowSpan i = half > 0 ? SpanOf(inner, y, o.From, o.To, std::clamp(middle, o.From, o.To)) : RowSpan{};
            if (i.Empty()) {
                add(o.From, o.To, penColor);
            } else {
                add(o.From, i.From - 1, penColor);
                if (fill) add(i.From, i.To, fillColor);
                add(i.To + 1, o.To, penColor);
            }
        }
        // A differing row ends the band: it is drawn down to the row above and this row starts the
        // next. While the band is empty a flush draws nothing.
        if (row != band) {
            flush(y);
            band.swap(row);
            bandTop = y;
        }
    }
    flush(y1 + 1);
    Changed();
}

void TCanvas::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
                        int32_t cornerHeight)
{
    const TRect r = Normalized(left, top, right, bottom);
    if (r.IsEmpty()) return;
    // Corner sizes are diameters, halved into radii; their signs are ignored.
    DrawRoundedShape(r, std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0);
}

void TCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const TRect r = Normalized(left, top, right, bottom);
    if (r.IsEmpty()) return;
    // Radii larger than the box are cut to half its size: an ellipse.
    DrawRoundedShape(r, r.Width(), r.Height());
}

void TCanvas::MoveTo(int32_t x, int32_t y)
{
    penPos_ = TPoint(x, y);
}

void TCanvas::LineTo(int32_t x, int32_t y)
{
    const TPoint from = penPos_;
    penPos_ = TPoint(x, y);
    if (Pen.Style() == psClear) return;
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    const QColor c = ToQColor(Pen.Color());
    const int w = EffectiveWidth(Pen);
    // Wider or non-solid lines go to QPainter between pixel centres with round caps and joins, not
    // stopped short of the end point as one-pixel solid lines are.
    if (w > 1 || Pen.Style() != psSolid) {
        QPen pen = OutlinePen(Pen);
        p->setPen(pen);
        p->drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(x + 0.5, y + 0.5));
    } else if (from.X == x || from.Y == y) {
        // Straight lines: one rectangle from the start up to the end pixel.
        if (from.X == x && from.Y != y) {
            // Example: (2, 5) to (2, 1) fills column 2, rows 2 to 5: the start pixel is drawn, the
            // end pixel is not. A line to the same point draws nothing.
            const int y0 = from.Y < y ? from.Y : y + 1;
            p->fillRect(QRect(x, y0, 1, std::abs(y - from.Y)), c);
        } else if (from.Y == y && from.X != x) {
            const int x0 = from.X < x ? from.X : x + 1;
            p->fillRect(QRect(x0, y, std::abs(x - from.X), 1), c);
        }
    } else {
        // Bresenham, stopping before the end point.
        QPolygon points;
        int x0 = from.X, y0 = from.Y;
        const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
        const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        // Example: (0, 0) to (3, 1) plots (0, 0), (1, 0), (2, 1) and stops at (3, 1) unplotted.
        while (!(x0 == x && y0 == y)) {
            points << QPoint(x0, y0);
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
        QPen pen(c, 1);
        pen.setCosmetic(true);
        p->setPen(pen);
        p->drawPoints(points);
    }
    Changed();
}

// --- text ---

TSize TCanvas::TextExtent(const QString &text) const
{
    // Measures the text as ResolveFont returns it, which may differ from the text passed; the
    // height is the font's line height.
    if (text.isEmpty()) return TSize{0, 0};
    const TResolvedFont f = ResolveFont(Font, text);
    const QFontMetrics m(f.Font);
    return TSize{m.horizontalAdvance(f.Text), m.height()};
}

void TCanvas::TextOut(int32_t x, int32_t y, const QString &text)
{
    const TSize extent = TextExtent(text);
    penPos_ = TPoint(x + extent.cx, y);
    if (text.isEmpty()) return;
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    const TResolvedFont f = ResolveFont(Font, text);
    const QFontMetrics m(f.Font);
    if (Brush.Style() != bsClear) p->fillRect(QRect(x, y, extent.cx, extent.cy), ToQColor(Brush.Color()));
    p->setFont(f.Font);
    p->setPen(ToQColor(Font.Color()));
    // y is the top of the line, so the baseline sits one ascent below it.
    p->drawText(QPointF(x, y + m.ascent()), f.Text);
    Changed();
}

namespace {

// Splits at CR LF, CR or LF.
QStringList SplitLines(const QString &text)
{
    // CR LF counts as one break, and a trailing break yields an empty last line. Example:
    // "a\r\nb\n" gives "a", "b" and "".
    QStringList lines;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            lines << current;
            current.clear();
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            current += ch;
        }
    }
    lines << current;
    return lines;
}

// Breaks one line at spaces so that each piece fits the width; a word wider
// than the width stands alone and overflows. Spaces at a break are dropped.
QStringList BreakWords(const QString &line, int width, const QFontMetrics &m)
{
    QStringList out;
    // Example: if "one two" fits the width and "one two three" does not, the result is "one two"
    // and "three".
    const QStringList words = line.split(u' ');
    QString current;
    bool has = false;
    for (const QString &word : words) {
        if (!has) {
            current = word;
            has = true;
            continue;
        }
        const QString candidate = current + u' ' + word;
        if (m.horizontalAdvance(candidate) <= width) {
            current = candidate;
        } else {
            out << current;
            current = word;
        }
    }
    out << current;
    return out;
}

} // namespace

int32_t TCanvas::TextRect(TRect &rect, const QString &text, TTextFormat format)
{
    const TResolvedFont f = ResolveFont(Font, text);
    const QFontMetrics m(f.Font);
    const int lineHeight = m.height();

    QStringList lines;
    // tfSingleLine deletes every CR and LF; otherwise lines are split and, with tfWordBreak,
    // broken to the rectangle's width.
    if (format.Contains(tfSingleLine)) {
        QString single = f.Text;
        single.remove(u'\r');
        single.remove(u'\n');
        lines << single;
    } else {
        for (const QString &line : SplitLines(f.Text)) {
            if (format.Contains(tfWordBreak))
                lines << BreakWords(line, rect.Width(), m);
            else
                lines << line;
        }
    }
    const int total = lineHeight * static_cast<int>(lines.size());
    int widest = 0;
    for (const QString &line : lines) widest = std::max(widest, m.horizontalAdvance(line));

    int y = rect.Top;
    // Vertical centring and bottom alignment apply only to single-line text; multi-line text
    // starts at the top.
    if (format.Contains(tfSingleLine)) {
        if (format.Contains(tfVerticalCenter))
            y = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (format.Contains(tfBottom))
            y = rect.Bottom - lineHeight;
    }
    // Counted from the rectangle's top. Example: one 16-pixel line centred in a 40-pixel-high
    // rectangle starts 12 below the top, so 28 is returned.
    const int drawnHeight = y - rect.Top + total;

    // Measures only: the rectangle becomes as wide as the widest line and as high as all lines,
    // and nothing is drawn or notified.
    if (format.Contains(tfCalcRect)) {
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + total;
        return total;
    }
    // Empty text draws nothing but still reports the height of its one empty line.
    if (text.isEmpty()) return drawnHeight;

    TCanvasPainter p(*this);
    if (!p) return drawnHeight;
    Changing();
    // The clip narrows the painter's current one and is undone when TCanvasPainter restores or
    // ends the painter.
    if (!format.Contains(tfNoClip)) p->setClipRect(ToQRect(rect), Qt::IntersectClip);
    p->setFont(f.Font);
    p->setPen(ToQColor(Font.Color()));
    const bool opaque = Brush.Style() != bsClear;
    for (const QString &line : lines) {
        const int w = m.horizontalAdvance(line);
        int x = rect.Left;
        if (format.Contains(tfCenter))
            x = rect.Left + (rect.Width() - w) / 2;
        else if (format.Contains(tfRight))
            x = rect.Right - w;
        // The brush fills only behind each non-empty line, not the whole rectangle.
        if (opaque && !line.isEmpty()) p->fillRect(QRect(x, y, w, lineHeight), ToQColor(Brush.Color()));
        p->drawText(QPointF(x, y + m.ascent()), line);
        y += lineHeight;
    }
    Changed();
    return drawnHeight;
}

void TCanvas::TextRect(const TRect &rect, int32_t x, int32_t y, const QString &text)
{
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    p->setClipRect(ToQRect(rect), Qt::IntersectClip);
    // Unlike the formatted TextRect, the whole rectangle is filled before one line is drawn at x,
    // y.
    if (Brush.Style() != bsClear) p->fillRect(ToQRect(rect), ToQColor(Brush.Color()));
    if (!text.isEmpty()) {
        const TResolvedFont f = ResolveFont(Font, text);
        const QFontMetrics m(f.Font);
        p->setFont(f.Font);
        p->setPen(ToQColor(Font.Color()));
        p->drawText(QPointF(x, y + m.ascent()), f.Text);
    }
    Changed();
}

// --- pictures and pixels ---

void TCanvas::Draw(int32_t x, int32_t y, const TGraphic &graphic)
{
    if (graphic.Empty()) return;
    Changing();
    // Drawn at the graphic's own size with its top-left at x, y; StretchDraw scales it to the
    // rectangle instead.
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
    Changed();
}

void TCanvas::Draw(int32_t x, int32_t y, const TGraphic &graphic, uint8_t opacity)
{
    if (graphic.Empty()) return;
    Changing();
    graphic.DrawTransparent(*this, Bounds(x, y, graphic.Width(), graphic.Height()), opacity);
    Changed();
}

void TCanvas::StretchDraw(const TRect &rect, const TGraphic &graphic)
{
    if (graphic.Empty()) return;
    Changing();
    graphic.Draw(*this, rect);
    Changed();
}

void TCanvas::StretchDraw(const TRect &rect, const TGraphic &graphic, uint8_t opacity)
{
    if (graphic.Empty()) return;
    Changing();
    graphic.DrawTransparent(*this, rect, opacity);
    Changed();
}

void TCanvas::CopyRect(const TRect &destRect, const TCanvas &source, const TRect &srcRect)
{
    const QImage *src = source.Image();
    // A canvas attached to a painter on a non-image device gives nothing to copy.
    if (!src || src->isNull() || destRect.IsEmpty() || srcRect.IsEmpty()) return;
    // A copy first: source and destination may be the same image.
    const QImage part = src->copy(ToQRect(srcRect)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    TCanvasPainter p(*this);
    if (!p) return;
    Changing();
    // Source mode replaces the destination pixels, alpha included, instead of blending; drawImage
    // scales the part when the rectangles differ in size.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(ToQRect(destRect), part);
    Changed();
}

TColor TCanvas::Pixels(int32_t x, int32_t y) const
{
    const QImage *img = Image();
    // Outside the image, or without one, reads give clNone and writes are ignored.
    if (!img || !img->valid(x, y)) return clNone;
    return FromQRgb(img->pixel(x, y));
}

void TCanvas::SetPixels(int32_t x, int32_t y, TColor color)
{
    QImage *img = Image();
    if (!img || !img->valid(x, y)) return;
    Changing();
    img->setPixel(x, y, ToQRgb(color));
    Changed();
}
