#pragma once
// Widgets, fonts and pictures need one application object per test program.
// Tests that draw call EnsureQtApp() first.

#include <QImage>

#include "platform/Graphics.h"

void EnsureQtApp();

// A premultiplied image filled with one opaque colour.
QImage FilledImage(int width, int height, TColor color);

// The colour bytes of a pixel, alpha dropped.
TColor PixelColor(const QImage &image, int x, int y);
