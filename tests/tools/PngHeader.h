#pragma once
// Reads bit depth and colour type straight from a PNG's IHDR chunk: decoders
// widen formats on loading, the file itself says what was stored.

#include <QByteArray>

struct PngHeader {
    bool valid = false;
    int width = 0, height = 0, bitDepth = 0, colorType = 0; // colour type 2 = RGB, 6 = RGBA
};

inline PngHeader ReadPngHeader(const QByteArray &bytes)
{
    PngHeader h;
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 33 || !bytes.startsWith(QByteArray(signature, 8)) || bytes.mid(12, 4) != "IHDR") return h;
    auto be32 = [&](int at) {
        return (uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) | (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
    };
    h.width = be32(16);
    h.height = be32(20);
    h.bitDepth = uchar(bytes[24]);
    h.colorType = uchar(bytes[25]);
    h.valid = true;
    return h;
}
