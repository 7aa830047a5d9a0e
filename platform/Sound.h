#pragma once
// Asynchronous playback of short WAV files, one at a time.
//
// The program's sounds are fire-and-forget: the call returns at once, a new
// sound cuts off the one still playing, a file that cannot be found or played
// gives the desktop's alert beep instead, and a machine without an audio
// device stays silent (it must never block or crash the user interface).

#include <QObject>
#include <QString>

#include <memory>

// Where a sound finally goes. The real output speaks through Qt Multimedia
// from a module loaded on the first sound (platform/SystemSoundOutput.cpp);
// tests put a recording output in its place.
class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // Starts the file at once, stopping whatever this output is playing.
    virtual void Start(const QString &nativePath) = 0;
    // The platform's default alert, used in place of a sound that cannot play.
    virtual void Beep() = 0;
};

class TSoundPlayer : public QObject {
public:
    explicit TSoundPlayer(QObject *parent = nullptr);
    ~TSoundPlayer() override;

    // Plays the WAV file at nativePath and returns at once. A missing file
    // beeps instead; an unplayable one beeps as soon as decoding fails.
    void PlayAsync(const QString &nativePath);

    // Replaces the output (the default one is created on first use, so that
    // starting the program does not pay for the audio backend).
    void SetOutput(std::unique_ptr<TSoundOutput> output);

private:
    TSoundOutput &Output();

    std::unique_ptr<TSoundOutput> FOutput;
};

// The file name of the sound module without folder: the program looks for it
// beside itself.
QString SoundModuleFileName();

// The real output. Qt Multimedia and its back ends cost megabytes and tens of
// milliseconds to load, so they live in a module (modulePath, by default the
// one beside the program, or the installed program's in its library folder)
// that is loaded when the first sound is started. A
// module that is missing or does not load leaves the output silent; beeps
// need no module.
std::unique_ptr<TSoundOutput> CreateSystemSoundOutput(const QString &modulePath = QString());

// The module's one entry point: a new output that plays through Qt
// Multimedia (silent without an audio device). The caller owns it and keeps
// the module loaded while it lives.
extern "C" using TCreateSoundOutputFunc = TSoundOutput *();
#define TRISK_SOUND_MODULE_ENTRY "TriskCreateSoundOutput"
