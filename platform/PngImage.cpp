#include "platform/PngImage.h"

#include "platform/Canvas.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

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

// The checksum every chunk carries (the one of zlib and of PNG files).
constexpr std::array<uint32_t, 256> CrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

uint32_t Crc32(const uint8_t *bytes, qsizetype count)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < count; ++i)
        crc = CrcTable[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

// Why a file cannot be a PNG picture, found without decoding its pixels: the
// signature, a header first, every chunk whole, the essential ones matching
// their checksums, image data, the end chunk, and a size the decoder will
// accept. Reading the
// chunk list costs a fraction of a millisecond; decoding waits until the
// pixels are first needed. Empty when the file passes.
QString CheckChunks(const QByteArray &data, PngChunks &out)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const QString damaged = QStringLiteral("its header is missing or damaged");
    const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());
    const qsizetype size = data.size();
    if (size < 33 || std::memcmp(bytes, signature, 8) != 0) return damaged;
    qsizetype pos = 8;
    bool sawHeader = false, sawData = false;
    while (true) {
        if (pos + 12 > size) return QStringLiteral("it is cut short");
        const uint32_t length = ReadBE32(bytes + pos);
        const char *type = reinterpret_cast<const char *>(bytes + pos + 4);
        const qsizetype body = pos + 8;
        if (length > uint32_t(size) || body + qsizetype(length) + 4 > size) return QStringLiteral("it is cut short");
        // As the decoder does, only the chunks a picture cannot do without
        // (an upper-case first letter) must match their checksum; a damaged
        // note or colour hint is passed over.
        const bool critical = (type[0] & 0x20) == 0;
        if (critical && Crc32(bytes + pos + 4, qsizetype(length) + 4) != ReadBE32(bytes + body + length))
            return QStringLiteral("a checksum does not match its data");
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        if (isHeader == sawHeader) return damaged; // the header first, and only there
        if (isHeader) {
            if (length < 13) return damaged;
            out.Header.Width = static_cast<int32_t>(ReadBE32(bytes + body));
            out.Header.Height = static_cast<int32_t>(ReadBE32(bytes + body + 4));
            out.Header.BitDepth = bytes[body + 8];
            out.Header.ColorType = bytes[body + 9];
            out.Header.InterlaceMethod = bytes[body + 12];
            sawHeader = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (!sawData) out.Palette = data.mid(body, length);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            if (!sawData) {
                out.Transparency = data.mid(body, length);
                out.HasTransparency = true;
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            sawData = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos = body + qsizetype(length) + 4;
    }
    if (!sawData) return QStringLiteral("it holds no image data");
    if (out.Header.Width <= 0 || out.Header.Height <= 0) return damaged;
    // The decoder refuses pictures above its allocation limit (4 bytes a
    // pixel as it reads them): refused here already, at load time.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && qint64(out.Header.Width) * out.Header.Height * 4 > limitBytes)
        return QStringLiteral("its size of %1 x %2 pixels is too large").arg(out.Header.Width).arg(out.Header.Height);
    return {};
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

// The pixels as Image() describes them: 8-bit straight alpha, or three bytes
// a pixel without alpha (the reader's 32-bit pixels narrowed in place), so an
// opaque picture costs a quarter less for as long as it is kept. R, G, B is
// the byte order Qt draws and scales fastest.
void ToKeptFormat(QImage &image)
{
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32);
    else
        image.convertTo(QImage::Format_RGB888);
}

// The picture smoothly scaled (an area average when smaller), premultiplied
// when it has alpha, as alpha blends fastest. The smooth scaling works on
// premultiplied pixels: converted in place first, a picture of our own costs
// no premultiplied copy beside it.
QImage ScaledForDrawing(QImage image, QSize size)
{
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

size_t HashOf(const QByteArray &bytes)
{
    return qHash(QByteArrayView(bytes));
}

// Every decoding of file bytes, on whichever thread.
std::atomic<int> DecodingCount{0};

} // namespace

void TPngImage::LoadFromFile(const QString &fileName)
{
    RefuseNonRegularFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    QByteArray data = file.readAll();

    PngChunks chunks;
    if (const QString fault = CheckChunks(data, chunks); !fault.isEmpty())
        throw EInvalidGraphic(QStringLiteral("\"%1\" is not a valid PNG image: %2.").arg(fileName, fault).toStdString());

    fileSize_ = data.size();
    fileHash_ = HashOf(data);
    file_ = std::move(data);
    fileName_ = fileName;
    pixels_ = QImage();
    standIn_ = QImage();
    header_ = chunks.Header;
    ClassifyTransparency(chunks, transparencyMode_, transparentColor_);
    hasAlpha_ = header_.ColorType == COLOR_GRAYSCALEALPHA || header_.ColorType == COLOR_RGBALPHA ||
                chunks.HasTransparency;
    Changed();
}

QByteArray TPngImage::SourceBytes() const
{
    if (!file_.isEmpty())
        return file_;
    // Only a regular file of the length loaded is read: a FIFO or a device
    // put in its place could keep the reader waiting, or never end.
    const QFileInfo info(fileName_);
    if (fileName_.isEmpty() || !info.isFile() || info.size() != fileSize_)
        return {};
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(fileSize_);
    if (bytes.size() != fileSize_ || HashOf(bytes) != fileHash_)
        return {};
    return bytes;
}

QImage TPngImage::DecodeBytes(const QByteArray &Bytes, QSize Size, QString *Error) const
{
    QByteArray data = Bytes; // shared, not copied: the buffer only reads
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    if (Size.isValid())
        reader.setScaledSize(Size);
    ++DecodingCount;
    QImage decoded = reader.read();
    if (decoded.isNull() && Error != nullptr)
        *Error = reader.errorString();
    if (!decoded.isNull())
        ToKeptFormat(decoded);
    return decoded;
}

void TPngImage::Provide(QSize Size) const
{
    const QSize own(header_.Width, header_.Height);
    if (own.isEmpty() || pixels_.size() == Size)
        return;
    if (pixels_.size() == own) {
        // The full picture is at hand: scale it, and keep only the result.
        pixels_ = ScaledForDrawing(std::exchange(pixels_, QImage()), Size);
        return;
    }
    const bool firstDecoding = !file_.isEmpty();
    const QByteArray bytes = SourceBytes();
    file_ = QByteArray(); // decoded once, the picture reads its file again
    // An opaque picture drawn smaller is decoded straight at that size: the
    // reader averages the rows as it reads them (within a level of a smooth
    // scaling of the full picture), so the full picture never exists. Not
    // if it was first decoded whole: a size must look as it did at a start.
    if (firstDecoding)
        decodesWhole_ = Size == own;
    const bool direct = !decodesWhole_ && !hasAlpha_ && Size != own && Size.width() <= own.width() &&
                        Size.height() <= own.height();
    QString error;
    if (!bytes.isEmpty()) {
        QImage decoded = DecodeBytes(bytes, direct ? Size : QSize(), &error);
        if (!decoded.isNull()) {
            pixels_ = decoded.size() == Size ? std::move(decoded) : ScaledForDrawing(std::move(decoded), Size);
            return;
        }
    }
    if (firstDecoding) {
        // Whole and checksummed, yet not decodable: the picture is empty from
        // now on, and says so once.
        header_ = TPngHeader();
        pixels_ = QImage();
        throw EInvalidGraphic(
            QStringLiteral("\"%1\" is not a valid PNG image: %2.").arg(fileName_, error).toStdString());
    }
    // The file changed or vanished since the load. What was drawn last stays
    // on screen, scaled; with nothing kept the holder shows its own drawing.
    if (pixels_.isNull())
        throw EInvalidGraphic(
            QStringLiteral("\"%1\" cannot be read again: it changed or vanished since it was loaded.")
                .arg(fileName_)
                .toStdString());
    pixels_ = ScaledForDrawing(std::exchange(pixels_, QImage()), Size);
    if (Size == own)
        ToKeptFormat(pixels_);
}

void TPngImage::Decode() const
{
    if (!file_.isEmpty())
        Provide(QSize(header_.Width, header_.Height));
}

void TPngImage::ReleasePixels() const
{
    if (file_.isEmpty()) {
        pixels_ = QImage();
        standIn_ = QImage();
    }
}

int TPngImage::Decodings()
{
    return DecodingCount;
}

const QImage &TPngImage::Image() const
{
    Provide(QSize(header_.Width, header_.Height));
    return pixels_;
}

const QImage &TPngImage::DrawnAt(QSize Size) const
{
    if (Size.isEmpty())
        return Image();
    // Held, a drawing kept at another size is scaled rather than decoded
    // again; the whole picture, when that is what is kept, gives the exact
    // drawing at no decoding cost.
    const bool keepsDrawing = !pixels_.isNull() && pixels_.size() != QSize(header_.Width, header_.Height);
    if (TDecodingHold::Active() && keepsDrawing && pixels_.size() != Size) {
        if (standIn_.size() != Size)
            standIn_ = ScaledForDrawing(pixels_, Size);
        return standIn_;
    }
    standIn_ = QImage();
    Provide(Size);
    return pixels_;
}

void TPngImage::SaveToFile(const QString &fileName) const
{
    if (!Image().save(fileName, "png"))
        throw EInvalidGraphic(QStringLiteral("Cannot write the picture file \"%1\".").arg(fileName).toStdString());
}

QImage TPngImage::ToImage() const
{
    return Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TPngImage::Draw(TCanvas &canvas, const TRect &rect) const
{
    DrawImageOnCanvas(canvas, rect, DrawnAt(QSize(rect.Width(), rect.Height())), 255, true);
}

void TPngImage::DrawTransparent(TCanvas &canvas, const TRect &rect, uint8_t opacity) const
{
    DrawImageOnCanvas(canvas, rect, DrawnAt(QSize(rect.Width(), rect.Height())), opacity, true);
}
