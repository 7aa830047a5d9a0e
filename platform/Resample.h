#pragma once
// Shrinking a picture by area averaging, written straight into the pixels
// it ends up in.
//
// Every target pixel is the average of the source area it covers, each
// source pixel weighted by the part of it inside that area, so a picture
// halved in size gives the plain mean of each 2 x 2 block and nothing of
// the source is skipped or counted twice. It is what smooth drawing of a
// smaller picture uses (the window background, the board, the buttons).
//
// Unlike scaling a whole picture and then drawing it, only the target
// pixels that are asked for are computed: a background that fills the
// window by its height and spills over the sides costs the visible part
// only, and needs no picture of the full scaled size in between.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Resample {

// The source formats read directly: 32-bit with premultiplied or straight
// alpha or opaque, and 24-bit. Others are converted first by the caller.
bool ReadsFormat(QImage::Format format);

// The formats written: 32-bit premultiplied or opaque, and 24-bit B, G, R.
bool WritesFormat(QImage::Format format);

// True for formats without an alpha channel: their pixels cover what lies
// beneath completely.
bool IsOpaqueFormat(QImage::Format format);

// Shrinks the Source pixels inside SourceRect to TargetSize (no larger than
// SourceRect in either direction) and writes the part Part of that result
// (in target coordinates, inside (0, 0, TargetSize)) into Out at At, pixel
// for pixel replacing what was there, premultiplied. Out is one of the
// formats written; without alpha there, only the colours are kept. Output
// outside Out is skipped. Large parts are shared between two threads.
void ShrinkAreaAverage(const QImage &Source, const QRect &SourceRect, QSize TargetSize, const QRect &Part,
                       QImage &Out, QPoint At);

// Draws the SourceRect part of Picture shrunk into Dest (no larger than
// SourceRect either way) with the painter, at its opacity times Opacity.
// Only the part of Dest on the painter's device and inside its clip is
// computed: written straight into the picture being painted when an opaque
// picture would simply replace its pixels there, else blended by the
// painter from a picture of that part's size.
void DrawShrunk(QPainter &p, const QImage &Picture, const QRect &SourceRect, const QRect &Dest, qreal Opacity = 1.0);

} // namespace Resample
