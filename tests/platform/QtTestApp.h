#pragma once
// Helpers of the drawing and picture tests: filled and noisy pictures, the
// exact area average of a shrunk picture, and PNG and GIF files put together
// by hand.

#include <QImage>
#include <QRect>
#include <QSize>

#include "platform/Graphics.h"

// A premultiplied image filled with one opaque colour.
QImage FilledImage(int width, int height, TColor color);

// The colour bytes of a pixel, alpha dropped.
TColor PixelColor(const QImage &image, int x, int y);

// Random pixels in the given format; with alpha in the format, random alpha
// too (premultiplied formats hold valid premultiplied values).
QImage NoiseImage(int width, int height, QImage::Format format, quint32 seed);

// Pictures drawn smaller are checked against this: the exact area average,
// from first principles, of target pixel (tx, ty) when the part From of
// Source is shrunk to size To. Each source pixel counts by the part of it
// inside the target pixel's area, on premultiplied values; the result is
// premultiplied, rounded to the nearest value.
QRgb AreaAverage(const QImage &source, QRect from, QSize to, int tx, int ty);

// The largest difference of one channel (alpha included) between two pixels.
int ChannelDistance(QRgb a, QRgb b);

#include <QByteArray>
#include <QString>

// A PNG file put together chunk by chunk, for the header and transparency
// variants an image writer does not produce. rows are the raw scan lines
// without filter bytes; palette is RGB triples; transparency is the tRNS body.
QByteArray BuildPng(int width, int height, int bitDepth, int colorType, const QByteArray &rows,
                    const QByteArray &palette = {}, const QByteArray &transparency = {});
// One chunk: its length, type, body and checksum.
QByteArray PngChunk(const char *type, const QByteArray &body);

// A two-frame, 2 x 1 animated GIF (red-green, then blue-black), 10 ms frames,
// looping forever.
QByteArray BuildAnimatedGif();

void WriteFile(const QString &path, const QByteArray &data);
