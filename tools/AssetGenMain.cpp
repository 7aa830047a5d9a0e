// trisk-assetgen: draws the default textures folder, the high-contrast set,
// the dialogs' pictures and a contact sheet of everything. Run at build time;
// see docs/assets.md.

#include "tools/AppIcon.h"
#include "tools/ContactSheet.h"
#include "tools/DialogPictures.h"
#include "tools/HighContrastTextures.h"
#include "tools/Sounds.h"
#include "tools/Textures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

bool Save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "trisk-assetgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool MakeFolder(const QString &dir)
{
    if (QDir().mkpath(dir)) return true;
    std::fprintf(stderr, "trisk-assetgen: cannot create folder %s\n", qPrintable(dir));
    return false;
}

bool WritePictures(const QString &dir, const std::vector<AssetGen::TextureFile> &files)
{
    if (!MakeFolder(dir)) return false;
    for (const auto &file : files)
        if (!Save(file.paint(), dir + "/" + file.name)) return false;
    return true;
}

bool WriteTextures(const QString &dir)
{
    if (!WritePictures(dir, AssetGen::TextureFiles())) return false;
    for (const auto &sound : AssetGen::SoundFiles()) {
        const QString path = dir + "/" + QString::fromStdString(sound.name);
        if (!AssetGen::WriteWav(path.toStdString(), sound.synth())) {
            std::fprintf(stderr, "trisk-assetgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

bool WriteDialogPictures(const QString &dir)
{
    using namespace AssetGen;
    return MakeFolder(dir) &&
           Save(PaintDialogBackground(DialogBackgroundWidth, DialogBackgroundHeight), dir + "/background.png") &&
           Save(PaintCrown(CrownSide), dir + "/crown.png") && Save(PaintEmblem(EmblemSide), dir + "/emblem.png");
}

// The icon theme's layout: DIR/hicolor/<n>x<n>/apps/NAME.png for each size.
bool WriteIcons(const QString &dir, const QString &name)
{
    for (int side : AssetGen::AppIconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(side);
        if (!MakeFolder(folder) || !Save(AssetGen::PaintAppIcon(side), folder + "/" + name + ".png")) return false;
    }
    return true;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: trisk-assetgen [--textures DIR] [--high-contrast DIR] [--dialog-pictures DIR]\n"
                 "                      [--icons DIR/NAME] [--contact-sheet FILE.png]\n"
                 "                      [--window-background WxH FILE.png]\n"
                 "  --textures DIR         the 19 pictures and 5 sounds of a textures folder\n"
                 "  --high-contrast DIR    the 19 pictures of the high-contrast set\n"
                 "  --dialog-pictures DIR  background.png, crown.png and emblem.png of the dialogs\n"
                 "  --icons DIR/NAME       the program's icon as DIR/hicolor/<n>x<n>/apps/NAME.png\n"
                 "  --contact-sheet FILE   everything side by side in one PNG\n"
                 "  --window-background WxH FILE\n"
                 "                         the window's background drawn at W x H pixels (a fixed\n"
                 "                         picture for the start-up yardstick, docs/measuring.md)\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--window-background") == 0) {
        int width = 0, height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return Usage();
        return Save(AssetGen::PaintWindowBackground(width, height), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (argc < 3 || argc % 2 == 0) return Usage();
    for (int i = 1; i + 1 < argc; i += 2) {
        const char *option = argv[i];
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        bool ok = false;
        if (std::strcmp(option, "--textures") == 0) ok = WriteTextures(value);
        else if (std::strcmp(option, "--high-contrast") == 0)
            ok = WritePictures(value, AssetGen::TextureFiles(AssetGen::HighContrastTexturePainters()));
        else if (std::strcmp(option, "--dialog-pictures") == 0) ok = WriteDialogPictures(value);
        else if (std::strcmp(option, "--icons") == 0)
            ok = WriteIcons(value.section(QLatin1Char('/'), 0, -2), value.section(QLatin1Char('/'), -1));
        else if (std::strcmp(option, "--contact-sheet") == 0) ok = Save(AssetGen::PaintContactSheet(), value);
        else return Usage();
        if (!ok) return 1;
    }
    return 0;
}
