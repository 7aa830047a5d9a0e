#pragma once
// Stands in for the dialogs layer: a static library that links
// trisk_resources privately and reads a picture from it.

#include <QImage>

QImage LoadCrownThroughStaticLibrary();
