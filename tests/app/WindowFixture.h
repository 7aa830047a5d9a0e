#pragma once
// A real main window on the offscreen platform, started in a scratch current
// directory that holds a complete textures folder ".\Assets" of small
// generated pictures and sounds. Sounds are recorded instead of played, the
// computer answers without its thinking pause, the window's timers run on a
// test clock, modal dialogs are answered by a timer that also records what
// they said, and the desktop asks for nothing unless a test says it does.

#include "app/TriskUI.h"
#include "platform/Sleep.h"
#include "platform/Sound.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/QtPrint.h"

#include <QDir>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QTimer;

// The pictures get one colour each, so a test can tell which folder a picture
// came from.
void WriteTexturesFolder(const QString &dir, QRgb colour, const QStringList &leaveOut = {});
QRgb TextureColour(const TTexture &texture);

struct TSoundLog {
    QStringList Started; // file names (without folder) in the order played
    int Beeps = 0;
};

class TRecordingOutput : public TSoundOutput {
public:
    explicit TRecordingOutput(std::shared_ptr<TSoundLog> log) : FLog(std::move(log)) {}
    void Start(const QString &nativePath) override;
    void Beep() override { ++FLog->Beeps; }

private:
    std::shared_ptr<TSoundLog> FLog;
};

// Answers every modal window that opens, with the result chosen from its
// title, and keeps what it said. The program's own dialogs are answered by
// pressing their button of that result (a dialog without one is closed, as
// the system's close command would); other modal windows (the platform's
// error report, the folder picker) end with the result.
class TModalAnswerer {
public:
    explicit TModalAnswerer(std::function<int(const QString &title)> choose);
    ~TModalAnswerer();
    // What each window was headed with, in order: an error dialog's title,
    // the end-of-game dialog's heading, any other window's caption.
    QStringList Titles;
    // The messages of the error dialogs.
    QStringList Texts;
    // The texts of the platform's error reports.
    QStringList Reports;
    // Runs inside each dialog's modal loop before it is answered; a dialog
    // of the program's own it gives a result is answered so.
    std::function<void(QWidget &dialog)> BeforeAnswer;

private:
    void Answer(QWidget &modal);

    std::unique_ptr<QTimer> FTimer;
    std::function<int(const QString &)> FChoose;
    // Windows answered and not yet gone: one stays up until its loop has
    // seen the answer, and a dialog opened over it may be answered first.
    QList<QPointer<QWidget>> FAnswered;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (which runs the start-up) and, unless asked not to,
    // shows it at the designed size.
    void StartWindow(bool show = true);
    void MoveTo(int x, int y);
    void Release(Qt::MouseButton button, int x, int y);
    void Click(int x, int y);
    void ProcessPaints();
    TPoint CellCentre(int cell) const;
    // A move of the pointer onto the cell's centre and a click there.
    void ClickCell(int cell);

    QTemporaryDir Scratch;
    QString OldCurrentDir;
    // What the desktop wishes when the window starts; the window never asks
    // the real desktop.
    TDesktopWishes Wishes;
    // The window's timers run on this clock: a test moves time on by hand.
    std::unique_ptr<TTimerTestClock> Clock;
    // The program's deliberate waits (the pause before the end-of-game
    // dialog, a button's press animation) return at once and are noted here.
    std::vector<int> Waits;
    TSleepHandler PreviousSleep;
    std::unique_ptr<TVelkaForm> Form;
    std::shared_ptr<TSoundLog> Sounds = std::make_shared<TSoundLog>();
    std::unique_ptr<TModalAnswerer> Modals;
    // The board view's paints, and NotificationLife at each.
    std::unique_ptr<TPaintCounter> BoardPaints;
    std::vector<int> LifeAtPaint;
};
