#include "app/TextureSet.h"

#include "app/SettingsTransfer.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <exception>

const std::array<const char *, TextureCount> TextureFiles{
    "\\game_board.png",
    "\\holo_sphere.png",
    "\\holo_sphere_active.png",
    "\\block_X.png",
    "\\block_O.png",
    "\\button_more.png",
    "\\button_less.png",
    "\\button_about.png",
    "\\button_settings.png",
    "\\button_reload.png",
    "\\button_human.png",
    "\\button_robot.png",
    "\\button_hint.png",
    "\\button_auto.png",
    "\\button_ai0.png",
    "\\button_ai1.png",
    "\\button_ai2.png",
    "\\button_ai3.png",
};

namespace {

// The textures a new game shows at once: the board, its empty cells and the
// closed menu's button.
constexpr std::array<TTextureName, 3> ShownAtStart{TTextureName::GameBoard, TTextureName::HoloSphere,
                                                   TTextureName::ButtonMore};

// Paths are kept with backslashes, as they are written to the settings file;
// they become native right before the file system sees them.
QString ToNativePath(const QString &Path)
{
    return QString::fromStdString(NativePath(Path.toStdString()));
}

// The default folder ".\Assets" is the program's own textures. Relative as
// it is, it means the current folder's "Assets" where there is one; where
// there is none (a program started from a launcher or a home folder), the
// "Assets" beside the program (the build folder), else the one installed with
// it. Any other folder is taken as the player stored it.
QString TexturesFolderPath(const QString &Dir)
{
    const QString stored = ToNativePath(Dir);
    if (!IsDefaultTexturesFolder(Dir) || QFileInfo(stored).isDir())
        return stored;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString &own : {programDir.filePath(QStringLiteral("Assets")),
                               programDir.filePath(QStringLiteral(TRISK_INSTALLED_ASSETS))})
        if (QFileInfo(own).isDir())
            return QDir::cleanPath(own);
    return stored;
}

// The folder followed directly by the stored name, which starts with a
// backslash.
QString StoredFilePath(const QString &Dir, const QString &StoredName, TPictureSet Set = TPictureSet::Own)
{
    const QString folder = TexturesFolderPath(Dir);
    if (Set == TPictureSet::HighContrast)
        return folder + ToNativePath(QStringLiteral("\\HighContrast") + StoredName);
    return folder + ToNativePath(StoredName);
}

} // namespace

bool IsDefaultTexturesFolder(const QString &Dir)
{
    return Dir.toStdString() == TSettings::DefaultTexturesFolder;
}

QString TextureFilePath(const QString &Dir, const QString &FileName)
{
    return StoredFilePath(Dir, QLatin1Char('\\') + FileName);
}

void TTextureSet::LoadAssets(const QString &Dir, TPngImage &Background, TPictureSet Set)
{
    // Decoding is most of the start-up time, so the background is decoded on
    // a second thread beside the others. The pictures are taken over strictly
    // in file order, so a failure leaves exactly the files before it
    // replaced.
    constexpr std::size_t Count = TextureCount;
    std::array<TTexture, Count> textures;
    TPngImage background; // the picture loader's own type for a ".png" file
    std::array<std::exception_ptr, Count + 1> errors; // the background's last
    const auto attempt = [&errors](std::size_t file, const auto &step) {
        if (errors[file])
            return;
        try {
            step();
        } catch (...) {
            errors[file] = std::current_exception();
        }
    };
    for (std::size_t i = 0; i < Count; ++i)
        attempt(i, [&] { textures[i].LoadFromFile(StoredFilePath(Dir, QLatin1String(TextureFiles[i]), Set)); });
    attempt(Count, [&] { background.LoadFromFile(StoredFilePath(Dir, QLatin1String(BackgroundFileName), Set)); });
    {
        QThreadPool pool; // its thread ends with this block
        pool.start([&] { attempt(Count, [&] { background.Decode(); }); });
        for (TTextureName name : ShownAtStart) {
            const auto i = static_cast<std::size_t>(name);
            attempt(i, [&] { textures[i].Decode(); });
        }
        pool.waitForDone();
    }

    for (std::size_t i = 0; i < Count; ++i) {
        if (errors[i])
            std::rethrow_exception(errors[i]);
        FTextures[i] = textures[i];
    }
    if (errors[Count])
        std::rethrow_exception(errors[Count]);
    Background = background;
}

bool LoadStartupTextures(std::string &Folder, const std::function<void(const QString &Dir)> &Load,
                         const std::function<void(const QString &Title, const QString &Text)> &MakeError)
{
    try {
        Load(QString::fromStdString(Folder));
        return true;
    } catch (const std::exception &) {
    }
    try {
        MakeError(QCoreApplication::translate("TTextureSet", "Texture error"),
                  QCoreApplication::translate("TTextureSet",
                                              "The textures could not be loaded. The defaults have been restores"));
        Folder = TSettings::DefaultTexturesFolder;
        Load(QString::fromStdString(Folder));
        return true;
    } catch (const std::exception &) {
        MakeError(QCoreApplication::translate("TTextureSet", "Texture error"),
                  QCoreApplication::translate("TTextureSet", "Something went wrong. The textures could not be loaded."));
        return false;
    }
}
