#pragma once
// Which font files this process reads.
//
// Some font packages install each face twice: as a plain TrueType file and
// as compressed web-font copies (.woff, .woff2) under the same family name.
// The font library picks whichever file it lists first, and a compressed
// copy has to be unpacked into memory by every process that draws with it:
// for the icon font that is over a megabyte of memory and several
// milliseconds at start-up, spent before the window's first frame. Where a
// plain file of the same family exists, the process leaves the copies out.
// Nothing changes on systems without such copies or without fontconfig.

#include <string>
#include <vector>

struct TFontFile {
    std::string Family;
    std::string Path;
};

// The web-font copies among Files whose family also has a plain file, in
// the order given.
std::vector<std::string> PackedCopiesOfPlainFonts(const std::vector<TFontFile> &Files);

// Leaves those copies out of this process's font list. Call it before the
// application object exists, so that the font database is built without
// them.
void PreferPlainFontFiles();
