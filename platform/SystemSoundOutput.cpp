// The sound output through Qt Multimedia, built as a module of its own
// (trisk_sound_output) so that the program neither links nor loads Qt
// Multimedia until a sound is played.

#include "platform/Sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class TSystemSoundOutput final : public TSoundOutput {
public:
    void Start(const QString &nativePath) override
    {
        if (!HasDevice())
            return;
        QSoundEffect &effect = Effect();
        const QUrl url = QUrl::fromLocalFile(nativePath);
        effect.stop();
        if (effect.source() != url) {
            effect.setSource(url);
        } else if (effect.status() == QSoundEffect::Error) {
            // The same broken file again: no new status change will come.
            Beep();
            return;
        }
        // Plays as soon as loading has finished when the file is new.
        effect.play();
    }

    void Beep() override { QApplication::beep(); }

private:
    bool HasDevice()
    {
        if (FDeviceKnown == Tri::Unknown)
            FDeviceKnown = QMediaDevices::audioOutputs().isEmpty() ? Tri::No : Tri::Yes;
        return FDeviceKnown == Tri::Yes;
    }

    QSoundEffect &Effect()
    {
        if (!FEffect) {
            FEffect = std::make_unique<QSoundEffect>();
            // A file that exists but does not decode ends in the Error state
            // some time after the call returned; that is when to beep.
            QObject::connect(FEffect.get(), &QSoundEffect::statusChanged, FEffect.get(), [this] {
                if (FEffect->status() == QSoundEffect::Error)
                    Beep();
            });
        }
        return *FEffect;
    }

    enum class Tri { Unknown, No, Yes };
    Tri FDeviceKnown = Tri::Unknown;
    std::unique_ptr<QSoundEffect> FEffect;
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput *TriskCreateSoundOutput()
{
    return new TSystemSoundOutput;
}
