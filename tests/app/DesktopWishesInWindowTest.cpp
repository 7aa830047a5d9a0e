// The desktop's wishes as the window follows them: less motion as the
// default of "Enable Animations" until the player chooses, nothing moving or
// changing size while animations are off, the high-contrast look and the
// default folder's high-contrast pictures, the portal's changes while the
// window runs, every text and mark of the high-contrast look measured on
// rendered pixels in both languages, and the real desktop's settings (GIO's
// keyfile backend, a kdeglobals file) reaching the real window in a process
// of its own.

#include "WindowFixture.h"

#include "app/GameTexts.h"
#include "app/Languages.h"
#include "dialogs/AttributionUI.h"
#include "dialogs/Error.h"
#include "dialogs/KeysUI.h"
#include "dialogs/SettingsUI.h"
#include "dialogs/WinUI.h"
#include "pack/Palette.h"
#include "pack/visual/CheckBox.h"
#include "platform/QtColor.h"
#include "tests/support/Clicks.h"
#include "tests/support/Colours.h"
#include "tests/support/Contrast.h"
#include "tests/support/Wishes.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QTranslator>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Wishes;

const QRgb AssetsColour = qRgb(10, 20, 30); // the fixture's ".\Assets"
const QRgb HighContrastColour = qRgb(250, 250, 250);
const QRgb PlayersColour = qRgb(200, 40, 90);

class WishesInWindowTest : public WindowTest {
protected:
    QString SettingsFile() const { return Scratch.filePath(QStringLiteral("data/FerrowSoftware/Trisk/settings.ini")); }

    // A settings file holding these lines of "Options", or none at all.
    void PrepareSettings(const char *Options)
    {
        QFile::remove(SettingsFile());
        if (Options == nullptr)
            return;
        QDir().mkpath(QFileInfo(SettingsFile()).path());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Options]\r\n") + Options + "\r\n");
    }

    void Restart()
    {
        Form.reset();
        StartWindow();
        ASSERT_FALSE(Form->Terminated());
    }

    // The settings dialog as OpenSettings makes it, not shown.
    std::unique_ptr<TSettingsForm> SettingsDialog()
    {
        auto dialog = std::make_unique<TSettingsForm>(Form.get(), *Form);
        dialog->LoadSettings();
        return dialog;
    }

    QRgb BoardTextureColour() const { return TextureColour(Form->Textures()[TTextureName::GameBoard]); }

    // What the portal says while the window runs.
    void PortalSays(const char *Key, unsigned Value)
    {
        Form->DesktopWishes().PortalSettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                                   QString::fromLatin1(Key), QVariant(Value));
    }
};

// At every start the desktop's wish sets "Enable Animations" until the
// player has chosen; the dialog shows it as it is in force.
TEST_F(WishesInWindowTest, LessMotionIsTheDefaultUntilThePlayerChooses)
{
    struct TCase {
        const char *Name;
        TWish Motion;
        const char *Options; // of settings.ini, or no file
        bool Animations;
    };
    const TCase cases[] = {
        {"nothing asked, no file", NA, nullptr, true},
        {"less motion, no file", Yes, nullptr, false},
        {"motion welcome, no file", No, nullptr, true},
        {"less motion, the player chose on", Yes, "Enable Animations=1\r\nAnimations Chosen=1", true},
        {"motion welcome, the player chose off", No, "Enable Animations=0\r\nAnimations Chosen=1", false},
        {"the desktop's off of the last run goes with its wish", NA, "Enable Animations=0\r\nAnimations Chosen=0",
         true},
        {"an older file's off is the player's", No, "Enable Animations=0", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        PrepareSettings(c.Options);
        Wishes.ReducedMotion = c.Motion;
        Restart();
        EXPECT_EQ(Form->EnableAnimations(), c.Animations);
        EXPECT_EQ(SettingsDialog()->Option_Anim->Checked(), c.Animations);
    }
}

// With animations off nothing moves or changes size: the menu swaps in one
// step, a held button keeps its size, a check box shows its new mark at
// once, and the end-of-game dialog comes without the pause on the line.
TEST_F(WishesInWindowTest, WithLessMotionNothingMovesOrChangesSize)
{
    const QRgb more = qRgb(200, 0, 0);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(more);
    ASSERT_TRUE(picture.save(Scratch.filePath(QStringLiteral("Assets/button_more.png"))));
    Wishes.ReducedMotion = Yes;
    StartWindow();
    ASSERT_FALSE(Form->EnableAnimations());

    TButtonBar &bar = Form->ButtonBox();
    bar.ToggleMenu();
    EXPECT_EQ(bar.MenuProgress(), 0) << "open at once";
    EXPECT_FALSE(bar.MenuAnim().Enabled());
    bar.ToggleMenu();
    EXPECT_EQ(bar.MenuProgress(), 100) << "closed at once";

    // Held down, the menu button keeps its edge: no background shows there.
    const TRect r = bar.ButtonRects()[0];
    const QPointF at = bar.mapTo(Form.get(), QPointF((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0));
    for (auto type : {QEvent::MouseMove, QEvent::MouseButtonPress}) {
        QMouseEvent event(type, at, at, Form->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form->windowHandle(), &event);
    }
    ASSERT_TRUE(bar.ButtonPressed());
    const QImage shot = Form->grab(bar.geometry()).toImage();
    EXPECT_NE(QColor(shot.pixel(r.Left + 1, r.Top + 1)).rgb(), AssetsColour) << "the button shrank";

    // A tick in the settings is drawn whole at once.
    auto dialog = SettingsDialog();
    ClickControl(*dialog->Option_Calc);
    EXPECT_TRUE(dialog->Option_Calc->Checked());
    EXPECT_EQ(dialog->Option_Calc->Prog(), 100);

    Form->Game().Options.PlayWithPC = false;
    Waits.clear();
    for (int cell : {0, 3, 1, 4, 2})
        ClickCell(cell);
    EXPECT_EQ(Modals->Titles.size(), 1) << "the end-of-game dialog";
    EXPECT_TRUE(Waits.empty()) << "no pause before it";
}

// Ticked by the player, "Enable animations" stays on whatever the desktop
// says, after a normal close and a new start; the menu then folds again.
TEST_F(WishesInWindowTest, ThePlayersTickHoldsAcrossARestart)
{
    Wishes.ReducedMotion = Yes;
    StartWindow();
    Modals->BeforeAnswer = [](QWidget &dialog) {
        if (auto *settings = qobject_cast<TSettingsForm *>(&dialog)) {
            EXPECT_FALSE(settings->Option_Anim->Checked());
            ClickControl(*settings->Option_Anim);
            EXPECT_EQ(settings->Option_Anim->Prog(), 0) << "ticked on, the box animates its own tick";
        }
    };
    Form->OpenSettings();
    Modals->BeforeAnswer = nullptr;
    EXPECT_TRUE(Form->EnableAnimations());
    EXPECT_TRUE(Form->close());
    QFile ini(SettingsFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("Enable Animations=1\r\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Difficulty=3\r\nAnimations Chosen=1\r\n")) << text.toStdString();

    Restart();
    EXPECT_TRUE(Form->EnableAnimations());
    EXPECT_TRUE(SettingsDialog()->Option_Anim->Checked());
    Form->ButtonBox().ToggleMenu();
    EXPECT_TRUE(Form->ButtonBox().MenuAnim().Enabled()) << "the menu folds with its animation";
    EXPECT_EQ(Form->ButtonBox().MenuProgress(), 100);
}

// High contrast brings the look and, from the default folder, the pictures
// of its "HighContrast" folder; a folder the player chose still wins; a
// default folder without the set gives its own pictures, without a word.
TEST_F(WishesInWindowTest, HighContrastPicturesComeFromTheDefaultFolderOnly)
{
    WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets/HighContrast")), HighContrastColour);
    const QString players = Scratch.filePath(QStringLiteral("Mine"));
    WriteTexturesFolder(players, PlayersColour);
    const std::string playersLine = "Textures Folder=" + QDir::toNativeSeparators(players).toStdString();
    struct TCase {
        const char *Name;
        TWish Contrast;
        std::string Options;
        QRgb Board;
        bool Look;
    };
    const TCase cases[] = {
        {"nothing asked", NA, "", AssetsColour, false},
        {"no contrast wished", No, "", AssetsColour, false},
        {"high contrast", Yes, "", HighContrastColour, true},
        {"high contrast, the player's folder", Yes, playersLine, PlayersColour, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        PrepareSettings(c.Options.c_str());
        Wishes.HighContrast = c.Contrast;
        Restart();
        EXPECT_EQ(BoardTextureColour(), c.Board);
        EXPECT_EQ(Palette().HighContrast, c.Look);
        EXPECT_DOUBLE_EQ(Form->windowOpacity(), c.Look ? 1.0 : 235 / 255.0) << "nothing shows through";
    }

    ASSERT_TRUE(QDir(Scratch.filePath(QStringLiteral("Assets/HighContrast"))).removeRecursively());
    PrepareSettings(nullptr);
    Restart();
    EXPECT_EQ(BoardTextureColour(), AssetsColour);
    EXPECT_TRUE(Palette().HighContrast);
    EXPECT_TRUE(Modals->Titles.isEmpty()) << Modals->Titles.join(QLatin1Char(',')).toStdString();

    Form.reset();
    EXPECT_FALSE(Palette().HighContrast) << "the look goes with the window";
}

// The portal's changes are followed while the window runs: the look and the
// default folder's pictures at once, less motion until the player chooses.
TEST_F(WishesInWindowTest, ThePortalsChangesAreFollowedWhileTheWindowRuns)
{
    WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets/HighContrast")), HighContrastColour);
    StartWindow();
    ASSERT_TRUE(Form->EnableAnimations());

    PortalSays("contrast", 1);
    EXPECT_TRUE(Palette().HighContrast);
    EXPECT_EQ(BoardTextureColour(), HighContrastColour);
    EXPECT_DOUBLE_EQ(Form->windowOpacity(), 1.0);
    PortalSays("contrast", 0);
    EXPECT_FALSE(Palette().HighContrast);
    EXPECT_EQ(BoardTextureColour(), AssetsColour);

    PortalSays("reduced-motion", 1);
    EXPECT_FALSE(Form->EnableAnimations());
    PortalSays("reduced-motion", 0);
    EXPECT_TRUE(Form->EnableAnimations());

    auto dialog = SettingsDialog();
    ClickControl(*dialog->Option_Anim); // off, by the player
    ClickControl(*dialog->Option_Anim); // and on again
    PortalSays("reduced-motion", 1);
    EXPECT_TRUE(Form->EnableAnimations()) << "the player's choice holds";
    EXPECT_EQ(Modals->Titles.size(), 0);
}

// ---------------------------------------------------------------------------
// Contrast on rendered pixels

// What a rendered area shows: its ground (its most common colour) and its
// ink. Smoothed edges only blend the ink into the ground, so the ink is the
// colour of most contrast against the ground; thin glyphs may show more
// of their blends than of it, so it need only cover a few pixels.
struct TReading {
    QRgb Ground;
    QRgb Ink;
    double Ratio() const { return ContrastRatio(Ground, Ink); }
};

TReading Read(const QImage &Shot, const QRect &Area)
{
    constexpr int InkPixels = 5;
    const std::vector<TColourShare> shares = ColoursByShare(Shot, Area);
    TReading reading{shares.front().Colour, shares.front().Colour};
    for (const TColourShare &share : shares)
        if (share.Pixels >= InkPixels && ContrastRatio(share.Colour, reading.Ground) > reading.Ratio())
            reading.Ink = share.Colour;
    return reading;
}

std::string Hex(QRgb Colour)
{
    return QString::number(Colour & 0xFFFFFFu, 16).rightJustified(6, QLatin1Char('0')).toStdString();
}

// Text or a mark stands at AAA's 7:1 against its ground, and is there.
void ExpectAtLeastSevenToOne(const QImage &Shot, const QRect &Area, const std::string &What)
{
    const TReading r = Read(Shot, Area);
    EXPECT_NE(r.Ink, r.Ground) << What << ": nothing drawn";
    EXPECT_GE(r.Ratio(), 7.0) << What << ": " << Hex(r.Ink) << " on " << Hex(r.Ground);
}

// A mark drawn in Colour lies in Area, at 7:1 against the area's ground.
void ExpectMarkAtSevenToOne(const QImage &Shot, const QRect &Area, TColor Colour, const std::string &What)
{
    const QRgb mark = ToQRgb(Colour);
    const std::vector<TColourShare> shares = ColoursByShare(Shot, Area);
    int pixels = 0;
    for (const TColourShare &share : shares)
        if (share.Colour == mark)
            pixels = share.Pixels;
    EXPECT_GE(pixels, 20) << What << ": the mark is not there";
    EXPECT_GE(ContrastRatio(mark, shares.front().Colour), 7.0) << What << " on " << Hex(shares.front().Colour);
}

QRect Area(const TRect &R)
{
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

// Every label with a caption, every button in each of its states, every
// check box's caption and box, of a dialog as the player sees it.
void ExpectDialogAtSevenToOne(TForm &Dialog, const std::string &What)
{
    Dialog.show();
    QCoreApplication::sendPostedEvents();
    const auto shot = [&] { return Dialog.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QImage picture = shot();
    // TLabel has no meta-object of its own: findChildren<TLabel *> would
    // take every widget for one.
    for (QWidget *child : Dialog.findChildren<QWidget *>()) {
        const auto *label = dynamic_cast<const TLabel *>(child);
        if (label != nullptr && !label->Caption().trimmed().isEmpty() && label->isVisible())
            ExpectAtLeastSevenToOne(picture, label->geometry(), What + " " + label->objectName().toStdString());
    }
    for (Ferrow::CCheckBox *box : Dialog.findChildren<Ferrow::CCheckBox *>()) {
        const QRect r = box->geometry();
        const int side = box->BoxSize().Vertical();
        const QRect inBox(r.left() + box->Options().Width(), r.top() + r.height() / 2 - side / 2, side, side);
        ExpectAtLeastSevenToOne(picture, inBox, What + " " + box->objectName().toStdString() + " box");
        ExpectAtLeastSevenToOne(picture, QRect(inBox.right() + 8, r.top(), r.right() - inBox.right() - 8, r.height()),
                                What + " " + box->objectName().toStdString() + " caption");
    }
    for (Ferrow::CButton *button : Dialog.findChildren<Ferrow::CButton *>()) {
        for (const auto state : {Ferrow::CButtonState::mbsLeave, Ferrow::CButtonState::mbsEnter,
                                 Ferrow::CButtonState::mbsDown}) {
            button->SetState(state);
            for (int step = 0; step <= 10; ++step)
                button->FadeTick();
            // A caption-less button shows its symbol alone.
            const QRect face = button->geometry().adjusted(4, 4, -4, -4);
            ExpectAtLeastSevenToOne(shot(), face,
                                    What + " " + button->objectName().toStdString() + " in state " +
                                        std::to_string(static_cast<int>(state)));
        }
        button->SetState(Ferrow::CButtonState::mbsLeave);
    }
    Dialog.hide();
}

class HighContrastTest : public WishesInWindowTest {
protected:
    void SetUp() override
    {
        WishesInWindowTest::SetUp();
        // The build's own high-contrast pictures.
        const QString into = Scratch.filePath(QStringLiteral("Assets/HighContrast"));
        QDir().mkpath(into);
        QDirIterator pictures(QStringLiteral(TRISK_HIGH_CONTRAST_ASSETS), {QStringLiteral("*.png")});
        int copied = 0;
        while (pictures.hasNext()) {
            const QString file = pictures.next();
            ASSERT_TRUE(QFile::copy(file, into + QLatin1Char('/') + QFileInfo(file).fileName()));
            ++copied;
        }
        ASSERT_EQ(copied, 19);
        Wishes.HighContrast = Yes;
    }

    QImage WindowShot()
    {
        ProcessPaints();
        return Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A part's rectangle in the window's coordinates.
    QRect InWindow(const QWidget &Part, const QRect &R) const
    {
        return QRect(Part.mapTo(Form.get(), R.topLeft()), R.size());
    }
};

TEST_F(HighContrastTest, EveryTextAndMarkStandsAtSevenToOneInEveryLanguage)
{
    const TPalette &look = HighContrastPalette();
    for (const char *language : {"en-US", "ro-RO"}) {
        SCOPED_TRACE(language);
        const std::unique_ptr<QTranslator> translator = InstallTranslations(*qApp, {QString::fromLatin1(language)});
        Restart();
        ASSERT_TRUE(Palette().HighContrast);
        Form->Game().Options.PlayWithPC = false;
        TBoardView &board = Form->DrawBox();

        // The board: black, a white X and a yellow O.
        ClickCell(0);
        ClickCell(4);
        QImage shot = WindowShot();
        const QRect boardArea = InWindow(board, Area(board.BoardRect()));
        EXPECT_EQ(ColoursByShare(shot, boardArea).front().Colour, qRgb(0, 0, 0)) << "a black board";
        const TReading x = Read(shot, InWindow(board, Area(board.CellBounds(0))));
        const TReading o = Read(shot, InWindow(board, Area(board.CellBounds(4))));
        EXPECT_EQ(x.Ink, qRgb(255, 255, 255));
        EXPECT_EQ(o.Ink, qRgb(255, 221, 0));
        EXPECT_GE(x.Ratio(), 7.0);
        EXPECT_GE(o.Ratio(), 7.0);
        ExpectAtLeastSevenToOne(shot, InWindow(board, Area(board.CellBounds(8))), "an empty cell");

        // The hint's cell and the keyboard's focus mark.
        Form->GiveHint();
        shot = WindowShot();
        const int hinted = Form->Game().HighlightedCell;
        ASSERT_NE(hinted, -1);
        ExpectMarkAtSevenToOne(shot, InWindow(board, Area(board.CellBounds(hinted))), look.HintMark.Color, "hint");
        board.setFocus();
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&board, &right);
        ASSERT_TRUE(Form->KeyboardUse().InUse());
        shot = WindowShot();
        TRect ring = board.CellBounds(board.FocusedCell());
        ring.Inflate(3, 3);
        ExpectMarkAtSevenToOne(shot, InWindow(board, Area(ring)), look.FocusMark, "focus mark");

        // The banner, in the player's language.
        Form->Session().StepDifficulty();
        shot = WindowShot();
        ExpectAtLeastSevenToOne(shot, InWindow(board, Area(board.Banner().Rect())), "banner");

        // The bar's buttons, and the one under the pointer.
        TButtonBar &bar = Form->ButtonBox();
        bar.ToggleMenu();
        for (int tick = 0; tick < 20; ++tick)
            bar.MenuAnimTimer();
        for (std::size_t i = 0; i < bar.ButtonRects().size(); ++i)
            ExpectAtLeastSevenToOne(shot = WindowShot(), InWindow(bar, Area(bar.ButtonRects()[i])),
                                    "bar button " + std::to_string(i));
        const TRect first = bar.ButtonRects()[1];
        bar.ButtonBoxMouseMove(Qt::NoModifier, (first.Left + first.Right) / 2, (first.Top + first.Bottom) / 2);
        ExpectMarkAtSevenToOne(WindowShot(), InWindow(bar, Area(first)), look.HoverMark.Color, "the bar's hover");

        // The title strip: the name, whose turn it is, the buttons as they
        // are and under the pointer.
        TTitleStrip &strip = Form->MenuBar();
        shot = WindowShot();
        ExpectAtLeastSevenToOne(shot, InWindow(*strip.Label1, strip.Label1->rect()), "the name");
        ExpectAtLeastSevenToOne(shot, InWindow(*strip.TurnLabel, strip.TurnLabel->rect()), "whose turn");
        for (Ferrow::CPanel *button : {strip.CPanel5, strip.CPanel4, strip.CPanel1}) {
            ExpectAtLeastSevenToOne(shot, InWindow(*button, button->rect()), "a title button");
            strip.CPanel1MouseEnter(*button);
            ExpectAtLeastSevenToOne(WindowShot(), InWindow(*button, button->rect()), "a title button, pointed at");
            strip.CPanel1MouseLeave(*button);
        }

        // The winning line over the finished board, behind the end-of-game
        // dialog: X takes the left column.
        QImage finished;
        Modals->BeforeAnswer = [&](QWidget &) { finished = WindowShot(); };
        for (int cell : {3, 1, 6})
            ClickCell(cell);
        Modals->BeforeAnswer = nullptr;
        ASSERT_FALSE(finished.isNull());
        ExpectMarkAtSevenToOne(finished, boardArea, look.WinningLine.back().Color, "the winning line");

        // Every dialog.
        {
            TSettingsForm settings(Form.get(), *Form);
            settings.LoadSettings();
            ExpectDialogAtSevenToOne(settings, "settings");
        }
        {
            TAboutForm credits(Form.get());
            ExpectDialogAtSevenToOne(credits, "credits");
        }
        {
            TKeysForm keys(Form.get(), Form->Actions().KeysCard());
            ExpectDialogAtSevenToOne(keys, "keys");
        }
        {
            TErrorForm error(Form.get());
            error.SetReport(QCoreApplication::translate("TSettingsStore", "Settings error"),
                            QCoreApplication::translate("TSettingsStore", "The app settings could not be loaded."));
            ExpectDialogAtSevenToOne(error, "error");
        }
        {
            TWinForm win(Form.get());
            TGameRecord record;
            record.Levels[0] = {3, 1, 2};
            const TTurningMove turn{TTurnKind::tkLost, TContent::O, 5, 3, TGameValue::gvDraw};
            win.WinTitle->SetCaption(Translated(EndGameTitle(TContent::X)));
            win.RecordLine->SetCaption(RecordLine(record, TGameResult{TContent::X, true, TContent::O, 0}));
            win.TurningLine->SetCaption(TurningLine(turn));
            ExpectDialogAtSevenToOne(win, "end of game");
        }
    }
}

// ---------------------------------------------------------------------------
// The real desktop's settings, in the real window, a process per start

struct TProbeRun {
    QString Out;
    QString Err;
    int Status = -1;
};

class DesktopSettingsInWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Scratch.isValid());
        WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets")), AssetsColour);
        WriteTexturesFolder(Scratch.filePath(QStringLiteral("Assets/HighContrast")), HighContrastColour);
        QDir().mkpath(Scratch.filePath(QStringLiteral("home/run")));
        QFile::setPermissions(Scratch.filePath(QStringLiteral("home/run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString Home(const QString &Path = QString()) const
    {
        return Scratch.filePath(QStringLiteral("home/") + Path);
    }

    void WriteFile(const QString &Path, const QByteArray &Text)
    {
        QDir().mkpath(QFileInfo(Path).path());
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }
    void GnomeKeys(const char *Keyfile) { WriteFile(Home(QStringLiteral("glib-2.0/settings/keyfile")), Keyfile); }
    void KdeGlobals(const char *Text) { WriteFile(Home(QStringLiteral("kdeglobals")), Text); }

    // The program's own window, started as the desktop has it: GIO's keyfile
    // backend and kdeglobals in the home, no session bus (no portal).
    TProbeRun Start(const QStringList &Arguments = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *unset : {"DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_SCHEMA_DIR", "LANGUAGE", "LC_ALL"})
            env.remove(QString::fromLatin1(unset));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        env.insert(QStringLiteral("HOME"), Home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), Home(QStringLiteral("etc")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Home(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), SchemasMissing ? Home(QStringLiteral("nothing"))
                                                                   : QStringLiteral("/usr/local/share:/usr/share"));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setWorkingDirectory(Scratch.path());
        probe.start(QStringLiteral(TRISK_WISHES_WINDOW_PROBE), Arguments);
        TProbeRun run;
        if (!probe.waitForFinished(60000))
            return run;
        run.Out = QString::fromUtf8(probe.readAllStandardOutput());
        run.Err = QString::fromUtf8(probe.readAllStandardError());
        run.Status = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
        return run;
    }

    static QString Report(bool Animations, bool Contrast, QRgb Board)
    {
        const QString on = Animations ? QStringLiteral("1") : QStringLiteral("0");
        return QStringLiteral("animations %1\ndialog %1\nmenu %2\ncontrast %3\nboard %4\n")
            .arg(on, Animations ? QStringLiteral("100") : QStringLiteral("0"),
                 Contrast ? QStringLiteral("1") : QStringLiteral("0"), QString::fromStdString(Hex(Board)));
    }

    QTemporaryDir Scratch;
    bool SchemasMissing = false;
};

TEST_F(DesktopSettingsInWindowTest, NothingSetLeavesTheWindowAsDesigned)
{
    const TProbeRun run = Start();
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, Report(true, false, AssetsColour));
    EXPECT_EQ(run.Err, QString());
}

// GNOME's "Reduce Animation" and KDE's instant animations: the settings
// show "Enable Animations" off and the menu opens at once; ticked by the
// player, it is on at the next start.
TEST_F(DesktopSettingsInWindowTest, LessMotionFromGnomeOrKdeUntilThePlayerTicksIt)
{
    if (!QFile::exists(QStringLiteral("/usr/share/glib-2.0/schemas/org.gnome.desktop.interface.gschema.xml")))
        GTEST_SKIP() << "GNOME's schemas are not installed (scripts/install-deps.sh installs them)";
    const std::function<void()> desktops[] = {
        [this] { GnomeKeys("[org/gnome/desktop/interface]\nenable-animations=false\n"); },
        [this] { KdeGlobals("[KDE]\nAnimationDurationFactor=0\n"); },
    };
    for (const auto &desktop : desktops) {
        QDir(Home()).removeRecursively();
        SetUp();
        desktop();
        TProbeRun run = Start({QStringLiteral("tick")});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, Report(false, false, AssetsColour));
        EXPECT_EQ(run.Err, QString());
        run = Start();
        EXPECT_EQ(run.Out, Report(true, false, AssetsColour)) << "the player's tick holds";
    }
}

TEST_F(DesktopSettingsInWindowTest, HighContrastFromGnomeUnlessThePlayerChoseAFolder)
{
    if (!QFile::exists(QStringLiteral("/usr/share/glib-2.0/schemas/org.gnome.desktop.a11y.interface.gschema.xml")))
        GTEST_SKIP() << "GNOME's schemas are not installed (scripts/install-deps.sh installs them)";
    GnomeKeys("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
    TProbeRun run = Start();
    EXPECT_EQ(run.Out, Report(true, true, HighContrastColour));
    EXPECT_EQ(run.Err, QString());

    const QString players = Scratch.filePath(QStringLiteral("Mine"));
    WriteTexturesFolder(players, PlayersColour);
    WriteFile(Home(QStringLiteral("data/FerrowSoftware/Trisk/settings.ini")),
              "[Options]\r\nTextures Folder=" + QDir::toNativeSeparators(players).toUtf8() + "\r\n");
    run = Start();
    EXPECT_EQ(run.Out, Report(true, true, PlayersColour));
}

// Without GNOME's schemas the keys are no answer: the window starts as
// designed, and nothing is said.
TEST_F(DesktopSettingsInWindowTest, MissingSchemasAreNeitherACrashNorAMessage)
{
    GnomeKeys("[org/gnome/desktop/interface]\nenable-animations=false\n"
              "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
    SchemasMissing = true;
    const TProbeRun run = Start();
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, Report(true, false, AssetsColour));
    EXPECT_EQ(run.Err, QString());
}

} // namespace
