#pragma once
// Resource paths of the pictures compiled into the program by the static
// library trisk_resources. Link it and open the pictures with QImage or
// QPixmap by these paths; no file is read at run time.

namespace EmbeddedPictures {

// The common dialog background: 1620 x 1080, 24-bit RGB.
inline constexpr char DialogBackground[] = ":/dialogs/background.png";
// The end-of-game crown: 512 x 512, one gold colour on transparent.
inline constexpr char Crown[] = ":/dialogs/crown.png";
// The credits emblem: 65 x 65 with alpha.
inline constexpr char Emblem[] = ":/dialogs/emblem.png";

// Registers the pictures with Qt's resource system. Linking trisk_resources
// already registers them at start-up (its resource objects travel with the
// library); this is for a program that links the data some other way, and
// calling it again is harmless.
void Register();

} // namespace EmbeddedPictures
