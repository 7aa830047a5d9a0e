/*
 * Builds the scaffolding each window test stands on. WriteTexturesFolder fills a folder with plain
 * pictures and silent sounds, and TextureColour reads back which colour a texture came from.
 * TModalAnswerer polls for the active modal window on a zero-interval timer and answers each one
 * once. WindowTest::SetUp prepares the scratch folder, data home, current directory, a default
 * answerer, the test clock and the sleep handler, and TearDown undoes them in reverse; StartWindow
 * then builds the form with a recording sound output, no computer delay and a paint counter on the
 * board.
 */
#include "WindowFixture.h"

#include "dialogs/Error.h"
#include "dialogs/WinUI.h"
#include "pack/visual/Button.h"

#include <QApplication>
#include <QPointer>
#include <QDialog>
#include <QWindow>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// A 44-byte header and a few samples of silence: a valid PCM WAV file.
void WriteWav(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const int samples = 64;
    auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) file.putChar(char((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&](quint16 v) { file.putChar(char(v & 0xFF)); file.putChar(char(v >> 8)); };
    // The RIFF size is 36 header bytes plus the data: 64 samples of 16 bits give 128, so 164. The
    // fmt chunk reads as PCM, one channel, 8000 Hz, 16000 bytes a second (8000 × 2), 2-byte
    // blocks, 16 bits.
    file.write("RIFF"); le32(36 + samples * 2); file.write("WAVEfmt ");
    le32(16); le16(1); le16(1); le32(8000); le32(16000); le16(2); le16(16);
    file.write("data"); le32(samples * 2);
    file.write(QByteArray(samples * 2, '\0'));
}

} // namespace

void WriteTexturesFolder(const QString &dir, QRgb colour, const QStringList &leaveOut)
{
    QDir().mkpath(dir);
    QStringList names;
    for (const char *file : TextureFiles)
        names << QString::fromLatin1(file).mid(1);
    names << QStringLiteral("background.png");
    for (const QString &name : names) {
        if (leaveOut.contains(name))
            continue;
        // At 16×16 the point (8, 8) that TextureColour reads lies inside every picture.
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir + QLatin1Char('/') + name, "PNG"));
    }
    // The sounds are always written; leaveOut applies to pictures only.
    for (const char *wav : {"click.wav", "interact.wav", "notif.wav", "close_menu.wav", "win.wav"})
        WriteWav(dir + QLatin1Char('/') + QLatin1String(wav));
}

QRgb TextureColour(const TTexture &texture)
{
    // qRgb colours are fully opaque, so 0 can never be mistaken for a colour a folder was written
    // with.
    if (texture.Empty())
        return 0;
    return texture.Image().pixel(8, 8);
}

void TRecordingOutput::Start(const QString &nativePath)
{
    // Only the part after the last '/' is kept, so the log holds bare file names.
    FLog->Started << nativePath.section(QLatin1Char('/'), -1);
}

TModalAnswerer::TModalAnswerer(std::function<int(const QString &)> choose)
    : FTimer(std::make_unique<QTimer>()), FChoose(std::move(choose))
{
    FTimer->setInterval(0);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
        // Pointers to windows already destroyed become null and are dropped here, so the list
        // holds only windows still up.
        FAnswered.removeAll(nullptr);
        QWidget *modal = QApplication::activeModalWidget();
        // A window stays the active modal one until its loop sees the answer, so without this
        // check it would be answered on every tick.
        if (modal == nullptr || FAnswered.contains(modal))
            return;
        FAnswered << modal;
        // Answered from a timer of its own: a timer's handler is not called
        // again while it runs, so a dialog the answer opens (an error over
        // another dialog) would otherwise never be seen.
        QTimer::singleShot(0, FTimer.get(), [this, answering = QPointer<QWidget>(modal)] {
            // The window may close before this shot runs; the QPointer is then null and nothing is
            // answered.
            if (answering)
                Answer(*answering);
        });
    });
    FTimer->start();
}

namespace {

// Presses and releases the left button over the button's middle.
void Press(Ferrow::CButton &button)
{
    const QPointF centre = QRectF(button.rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button.mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

} // namespace

void TModalAnswerer::Answer(QWidget &modal)
{
    // What the dialog shows is taken first, in the order the dialogs opened.
    if (auto *box = qobject_cast<QMessageBox *>(&modal)) {
        Titles << box->windowTitle();
        Reports << box->text();
        if (BeforeAnswer)
            BeforeAnswer(modal);
        box->done(FChoose(box->windowTitle()));
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(&modal)) {
        Titles << dialog->windowTitle();
        if (BeforeAnswer)
            BeforeAnswer(modal);
        dialog->done(FChoose(dialog->windowTitle()));
        return;
    }
    auto *form = qobject_cast<TForm *>(&modal);
    ASSERT_NE(form, nullptr) << "a modal window of an unknown kind";
    QString title = form->Caption();
    if (auto *error = qobject_cast<TErrorForm *>(form))
        Texts << error->Label3->accessibleName(); // the message as written, without its break hints
    if (auto *win = qobject_cast<TWinForm *>(form))
        title = win->WinTitle->Caption();
    Titles << title;
    if (BeforeAnswer)
        BeforeAnswer(modal);
    // A dialog the test has already answered (with a key of its own) is left to close.
    if (form->ModalResult() != mrNone)
        return;
    const int result = FChoose(title);
    // The first button whose ModalResult equals the chosen result is pressed; with none, the form
    // is closed.
    for (Ferrow::CButton *button : form->findChildren<Ferrow::CButton *>()) {
        if (button->ModalResult() == result) {
            Press(*button);
            return;
        }
    }
    form->Close();
}

TModalAnswerer::~TModalAnswerer() = default;

void WindowTest::SetUp()
{
    ASSERT_TRUE(Scratch.isValid());
    WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets")), qRgb(10, 20, 30));
    // Settings and saved games go to the scratch folder, never the user's.
    qputenv("XDG_DATA_HOME", Scratch.filePath(QStringLiteral("data")).toUtf8());
    OldCurrentDir = QDir::currentPath();
    QDir::setCurrent(Scratch.path());
    // Every title gets 1 unless a test puts in its own answerer, as TurnAndLastMoveTest does.
    Modals = std::make_unique<TModalAnswerer>([](const QString &) { return 1; });
    Clock = std::make_unique<TTimerTestClock>();
    // The handler in place before is kept so TearDown can restore it.
    PreviousSleep = SetSleepHandler([this](int ms) { Waits.push_back(ms); });
}

void WindowTest::TearDown()
{
    // The window goes first, while the clock, sleep handler and answerer it started with still
    // exist.
    Form.reset();
    SetSleepHandler(PreviousSleep);
    Clock.reset();
    Modals.reset();
    // The old directory is restored before Scratch, a member, removes the folder after TearDown.
    QDir::setCurrent(OldCurrentDir);
}

void WindowTest::StartWindow(bool show)
{
    TWishSources desktop;
    desktop.AskPortal = false;
    // The wishes are copied when the window starts; changing Wishes afterwards does not reach this
    // window.
    desktop.Settings = {[wishes = Wishes] { return wishes; }};
    Form = std::make_unique<TVelkaForm>(nullptr, std::move(desktop));
    Form->SoundPlayer().SetOutput(std::make_unique<TRecordingOutput>(Sounds));
    Form->Game().ComputerDelayMs = 0;
    BoardPaints = std::make_unique<TPaintCounter>(Form->DrawBox());
    BoardPaints->OnPaint = [this] { LifeAtPaint.push_back(Form->DrawBox().Banner().Life()); };
    // A start-up that ended the program leaves the window unshown.
    if (show && !Form->Terminated()) {
        Form->show();
        // Painting starts once the window system has exposed the window,
        // which the offscreen platform does as the show is handled.
        QCoreApplication::processEvents();
        ASSERT_TRUE(Form->windowHandle() && Form->windowHandle()->isExposed());
        ProcessPaints();
    }
}

void WindowTest::ProcessPaints()
{
    // Delivers pending repaints without running the program's timers.
    QCoreApplication::sendPostedEvents();
    // The second call delivers update requests again, in case the first delivery posted new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void WindowTest::MoveTo(int x, int y)
{
    // Coordinates are in the board view's own space; the global position is mapped from it.
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), Form->DrawBox().mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Form->DrawBox(), &event);
}

void WindowTest::Release(Qt::MouseButton button, int x, int y)
{
    const QPointF p(x, y);
    // The press has the button held; the release reports no button held.
    QMouseEvent press(QEvent::MouseButtonPress, p, Form->DrawBox().mapToGlobal(p), button, button, Qt::NoModifier);
    QApplication::sendEvent(&Form->DrawBox(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, Form->DrawBox().mapToGlobal(p), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&Form->DrawBox(), &release);
}

void WindowTest::Click(int x, int y)
{
    // The pointer moves there first, so the board sees it over the point before the click.
    MoveTo(x, y);
    Release(Qt::LeftButton, x, y);
}

TPoint WindowTest::CellCentre(int cell) const
{
    return Form->DrawBox().CellCentre(cell);
}

void WindowTest::ClickCell(int cell)
{
    const TPoint p = CellCentre(cell);
    Click(p.X, p.Y);
}
