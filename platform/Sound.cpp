#include "platform/Sound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Loads the sound module when the first sound starts. The module stays loaded
// for the rest of the process: the output it made runs its code until it is
// destroyed, and Qt Multimedia does not unload cleanly anyway.
class TModuleSoundOutput final : public TSoundOutput {
public:
    explicit TModuleSoundOutput(QString modulePath) : FModulePath(std::move(modulePath)) {}

    void Start(const QString &nativePath) override
    {
        if (TSoundOutput *output = Loaded())
            output->Start(nativePath);
    }

    void Beep() override { QApplication::beep(); }

private:
    TSoundOutput *Loaded()
    {
        if (!FTried) {
            FTried = true;
            QLibrary module(FModulePath);
            if (module.load()) {
                if (auto create = reinterpret_cast<TCreateSoundOutputFunc *>(module.resolve(TRISK_SOUND_MODULE_ENTRY)))
                    FOutput.reset(create());
            } else {
                qWarning("Sounds are off: %s", qPrintable(module.errorString()));
            }
        }
        return FOutput.get();
    }

    QString FModulePath;
    bool FTried = false;
    std::unique_ptr<TSoundOutput> FOutput;
};

} // namespace

QString SoundModuleFileName()
{
    return QStringLiteral("libtrisk_sound_output.so");
}

std::unique_ptr<TSoundOutput> CreateSystemSoundOutput(const QString &modulePath)
{
    QString path = modulePath;
    if (path.isEmpty()) {
        // Beside the program in the build folder; in its library folder
        // once installed.
        const QDir programDir(QCoreApplication::applicationDirPath());
        path = programDir.filePath(SoundModuleFileName());
        if (!QFileInfo::exists(path))
            path = programDir.filePath(QStringLiteral(TRISK_INSTALLED_MODULE_DIR "/") + SoundModuleFileName());
    }
    return std::make_unique<TModuleSoundOutput>(path);
}

TSoundPlayer::TSoundPlayer(QObject *parent) : QObject(parent) {}

TSoundPlayer::~TSoundPlayer() = default;

void TSoundPlayer::PlayAsync(const QString &nativePath)
{
    if (!QFileInfo(nativePath).isFile()) {
        Output().Beep();
        return;
    }
    Output().Start(nativePath);
}

void TSoundPlayer::SetOutput(std::unique_ptr<TSoundOutput> output)
{
    FOutput = std::move(output);
}

TSoundOutput &TSoundPlayer::Output()
{
    if (!FOutput)
        FOutput = CreateSystemSoundOutput();
    return *FOutput;
}
