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

// Where a sound finally goes. The real output speaks through Qt Multimedia;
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

// The real output: one sound effect object, created lazily. With no audio
// device it plays nothing (a sound effect without a device reports itself as
// playing forever, so it is never created then).
std::unique_ptr<TSoundOutput> CreateSystemSoundOutput();
