#pragma once
// The pictures of a textures folder: the 18 of the board and the buttons,
// kept for the life of the window, and the window's background, which the
// window hands to its background control. Also where a stored textures
// folder and the files in it are found on disk, for the sounds as well.

#include "platform/PngImage.h"

#include <QString>

#include <array>
#include <functional>
#include <string>

using TTexture = TPngImage;

// The 18 pictures of the board and the buttons, in texture-file order.
enum class TTextureName {
    GameBoard, HoloSphere, HoloSphereActive, BlockX, BlockO, ButtonMore, ButtonLess, ButtonAbout, ButtonSettings,
    ButtonReload, ButtonHuman, ButtonRobot, ButtonHint, ButtonAuto, ButtonAI0, ButtonAI1, ButtonAI2, ButtonAI3
};
inline constexpr std::size_t TextureCount = 18;

// The files of the 18 pictures (each name starting with a backslash), in the
// order they are read, and the background's.
extern const std::array<const char *, TextureCount> TextureFiles;
inline constexpr const char *BackgroundFileName = "\\background.png";

// Which pictures a textures folder gives: its own, or the high-contrast set
// the default folder keeps in its folder "HighContrast", for players who
// asked their desktop for high contrast. Pictures only: the sounds are
// always the folder's own.
enum class TPictureSet { Own, HighContrast };

// Whether Dir is the default textures folder as stored (".\Assets").
bool IsDefaultTexturesFolder(const QString &Dir);

class TTextureSet {
public:
    // The 18 empty pictures.
    TTextureSet() = default;
    TTextureSet(const TTextureSet &) = delete;
    TTextureSet &operator=(const TTextureSet &) = delete;

    const TTexture &operator[](TTextureName Name) const { return FTextures[static_cast<std::size_t>(Name)]; }

    // Reads the 18 pictures and the background of the textures folder Dir (as
    // stored, with backslashes), or of its set Set, the background into
    // Background. Every file
    // is read and checked, in file order; the pictures a new game shows (the
    // background, the board, its empty cells and the closed menu's button)
    // are decoded here, the rest when first drawn. The first file that cannot
    // be read raises its exception after the files before it have been taken
    // over: those stay replaced, the rest and Background keep their old
    // contents.
    void LoadAssets(const QString &Dir, TPngImage &Background, TPictureSet Set = TPictureSet::Own);

private:
    // Loading replaces a picture's contents, never the picture, so the
    // references the drawing code holds stay valid.
    std::array<TTexture, TextureCount> FTextures;
};

// The textures at start-up: Load reads the stored folder Folder; when that
// fails the player is told, Folder becomes the default folder (and is saved
// so at close) and Load reads that. When that fails too the player is told
// so and false comes back: the program cannot go on. Load raises a
// std::exception when a folder cannot be read.
bool LoadStartupTextures(std::string &Folder, const std::function<void(const QString &Dir)> &Load,
                         const std::function<void(const QString &Title, const QString &Text)> &MakeError);

// The native path of file FileName (a plain name such as "click.wav") of the
// stored textures folder Dir.
QString TextureFilePath(const QString &Dir, const QString &FileName);
