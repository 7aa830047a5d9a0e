#include "platform/PngDecode.h"

#if defined(TRISK_HAS_LIBPNG)

#include "platform/ProcessMemory.h"

#include <QImageReader>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

struct TMemoryReader {
    const png_byte *Data;
    png_size_t Size;
    png_size_t Pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto *reader = static_cast<TMemoryReader *>(png_get_io_ptr(png));
    if (length > reader->Size - reader->Pos)
        png_error(png, "truncated");
    std::memcpy(out, reader->Data + reader->Pos, length);
    reader->Pos += length;
}

// Damage is reported by the general reader that takes over; here it only
// ends the attempt, silently.
[[noreturn]] void StopOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump back to the setjmp below; no object
// with a destructor may live in this frame between the two.
bool DecodeRows(png_structp png, png_infop info, QImage &image, std::vector<png_bytep> &rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8 ||
        png_get_valid(png, info, PNG_INFO_tRNS))
        return false;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_size_t(width) * 3)
        return false;

    // The header may claim any size: past the memory the general reader
    // allows itself, nothing is allocated here, and the general reader
    // then refuses the picture with its own message.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && qint64(width) * qint64(height) * 4 > limitBytes)
        return false;
    image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_BGR888);
    if (image.isNull())
        return false;
    BackPixelMemory(image);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.scanLine(static_cast<int>(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

QImage DecodeOpaqueRgbPng(const QByteArray &Data)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
    if (png == nullptr)
        return QImage();
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return QImage();
    }
    TMemoryReader reader{reinterpret_cast<const png_byte *>(Data.constData()), static_cast<png_size_t>(Data.size()), 0};
    png_set_read_fn(png, &reader, ReadFromMemory);

    QImage image;
    std::vector<png_bytep> rows;
    const bool decoded = DecodeRows(png, info, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded ? image : QImage();
}

#else

QImage DecodeOpaqueRgbPng(const QByteArray &)
{
    return QImage();
}

#endif
