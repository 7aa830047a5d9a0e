#include "platform/PngImage.h"

#include "platform/Canvas.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstring>

namespace {

uint32_t ReadBE32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t ReadBE16(const uint8_t *p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// What the decoder does not tell: the header fields and the palette and
// transparency chunks, read straight from the file's chunk list.
struct PngChunks {
    TPngHeader Header;
    QByteArray Palette;      // PLTE: 3 bytes per entry
    QByteArray Transparency; // tRNS
    bool HasTransparency = false;
};

bool ReadChunks(const QByteArray &data, PngChunks &out)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());
    const qsizetype size = data.size();
    if (size < 33 || std::memcmp(bytes, signature, 8) != 0) return false;
    qsizetype pos = 8;
    bool sawHeader = false;
    while (pos + 8 <= size) {
        const uint32_t length = ReadBE32(bytes + pos);
        const char *type = reinterpret_cast<const char *>(bytes + pos + 4);
        const qsizetype body = pos + 8;
        if (length > uint32_t(size) || body + qsizetype(length) + 4 > size) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length < 13) return false;
            out.Header.Width = static_cast<int32_t>(ReadBE32(bytes + body));
            out.Header.Height = static_cast<int32_t>(ReadBE32(bytes + body + 4));
            out.Header.BitDepth = bytes[body + 8];
            out.Header.ColorType = bytes[body + 9];
            out.Header.InterlaceMethod = bytes[body + 12];
            sawHeader = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            out.Palette = data.mid(body, length);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            out.Transparency = data.mid(body, length);
            out.HasTransparency = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) {
            break; // palette and transparency come before the image data
        }
        pos = body + qsizetype(length) + 4;
    }
    return sawHeader;
}

// A sample of the transparency chunk scaled to 8 bits.
uint8_t Sample8(uint16_t value, uint8_t depth)
{
    if (depth == 16) return static_cast<uint8_t>(value >> 8);
    const int max = (1 << depth) - 1;
    return static_cast<uint8_t>(max > 0 ? (value & max) * 255 / max : 0);
}

void ClassifyTransparency(const PngChunks &chunks, TPNGTransparencyMode &mode, TColor &colour)
{
    mode = ptmNone;
    colour = clNone;
    const TPngHeader &h = chunks.Header;
    const auto *t = reinterpret_cast<const uint8_t *>(chunks.Transparency.constData());
    const auto n = chunks.Transparency.size();
    switch (h.ColorType) {
    case COLOR_GRAYSCALEALPHA:
    case COLOR_RGBALPHA:
        mode = ptmPartial;
        break;
    case COLOR_GRAYSCALE:
        if (chunks.HasTransparency && n >= 2) {
            const uint8_t g = Sample8(ReadBE16(t), h.BitDepth);
            mode = ptmBit;
            colour = RGB(g, g, g);
        }
        break;
    case COLOR_RGB:
        if (chunks.HasTransparency && n >= 6) {
            mode = ptmBit;
            colour = RGB(Sample8(ReadBE16(t), h.BitDepth), Sample8(ReadBE16(t + 2), h.BitDepth),
                         Sample8(ReadBE16(t + 4), h.BitDepth));
        }
        break;
    case COLOR_PALETTE: {
        if (!chunks.HasTransparency) break;
        int zeros = 0, zeroIndex = -1;
        bool partial = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (t[i] == 0) {
                ++zeros;
                zeroIndex = static_cast<int>(i);
            } else if (t[i] != 255) {
                partial = true;
            }
        }
        if (partial || zeros > 1) {
            mode = ptmPartial;
        } else if (zeros == 1) {
            mode = ptmBit;
            const auto *pal = reinterpret_cast<const uint8_t *>(chunks.Palette.constData());
            if ((zeroIndex + 1) * 3 <= chunks.Palette.size())
                colour = RGB(pal[zeroIndex * 3], pal[zeroIndex * 3 + 1], pal[zeroIndex * 3 + 2]);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void TPngImage::LoadFromFile(const QString &fileName)
{
    RefuseNonRegularFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    QByteArray data = file.readAll();

    PngChunks chunks;
    if (!ReadChunks(data, chunks))
        throw EInvalidGraphic(
            QStringLiteral("\"%1\" is not a valid PNG image: its header is missing or damaged.").arg(fileName).toStdString());

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage decoded = reader.read();
    if (decoded.isNull())
        throw EInvalidGraphic(QStringLiteral("\"%1\" is not a valid PNG image: %2.")
                                  .arg(fileName, reader.errorString())
                                  .toStdString());

    // A picture without alpha keeps three bytes a pixel, as in its file (the
    // reader's 32-bit pixels are narrowed in place), so the window background
    // costs a quarter less for as long as the program runs. R, G, B is the
    // byte order Qt draws and scales fastest.
    if (decoded.hasAlphaChannel())
        decoded.convertTo(QImage::Format_ARGB32);
    else
        decoded.convertTo(QImage::Format_RGB888);
    image_ = std::move(decoded);
    scaled_ = QImage();
    header_ = chunks.Header;
    ClassifyTransparency(chunks, transparencyMode_, transparentColor_);
    Changed();
}

void TPngImage::SaveToFile(const QString &fileName) const
{
    if (!image_.save(fileName, "png"))
        throw EInvalidGraphic(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName).toStdString());
}

QImage TPngImage::ToImage() const
{
    return image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture drawn at another size is scaled once per size and kept at that
// size, so the board's nine cells cost one scaling per rebuild of the layout
// rather than nine per rebuild of the board picture.
void TPngImage::DrawInto(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    const QSize size(rect.Width(), rect.Height());
    if (image_.isNull() || size.isEmpty() || size == image_.size()) {
        DrawImageOnCanvas(canvas, rect, image_, opacity, true);
        return;
    }
    if (scaled_.size() != size) {
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Qt hands back the source's format; alpha blends fastest premultiplied.
        if (scaled_.hasAlphaChannel())
            scaled_.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    DrawImageOnCanvas(canvas, rect, scaled_, opacity, true);
}

void TPngImage::Draw(TCanvas &canvas, const TRect &rect) const
{
    DrawInto(canvas, rect, 255);
}

void TPngImage::DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    DrawInto(canvas, rect, opacity);
}
