#pragma once
// Where the main window stands in windowed mode: the bounds remembered in
// the settings, judged against the screens as they are now, and the default
// place of a window the system has not placed yet.

#include "app/SettingsTransfer.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

// The remembered bounds as a rectangle when they still make sense: at least
// the minimum size, no larger than the desktop the screens make up together,
// and at least partly on one of the screens. Otherwise nothing, and the
// window opens at its default size and place. Values a hand may have put in
// the file (negative sizes, numbers near the integer range's ends) are
// judged without overflowing.
std::optional<QRect> RestorableBounds(const TWindowBounds &Bounds, const QList<QRect> &Screens, QSize MinimumSize);

// A window of this size centred in the screen's free area (without panels),
// as the system places a new window; a window larger than that area starts
// at its top left corner.
QRect DefaultWindowBounds(QSize Size, const QRect &Available);

// The geometries of the screens connected now.
QList<QRect> ScreenGeometries();
// The primary screen's free area, or an empty rectangle without a screen.
QRect PrimaryAvailableGeometry();
