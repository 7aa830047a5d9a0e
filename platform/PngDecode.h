#pragma once
// Decoding the common opaque PNG straight into the pixels it is kept as.
//
// The window background and the board are 8-bit RGB pictures without
// transparency, kept as B, G, R bytes (QImage::Format_BGR888). Decoded
// through the general reader they would first become 32-bit pixels, a third
// larger, and then be narrowed: for the 1920 x 1080 background that is two
// megabytes more to map in and a pass over all of it, on the way to the
// window's first frame. Here libpng writes each row straight into its final
// place.

#include <QByteArray>
#include <QImage>

// Decodes Data when it is an 8-bit RGB picture without a transparency
// chunk; a null image for any other picture and for any damage, which the
// general reader then handles (and reports). Always null in a build without
// libpng.
QImage DecodeOpaqueRgbPng(const QByteArray &Data);
