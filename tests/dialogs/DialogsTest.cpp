// The program's own dialogs: the frame they share, the error dialog's
// layout of title and message, the end-of-game dialog's answers and the
// credits, on real pixels of the shown forms.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/AttributionUI.h"
#include "dialogs/Error.h"
#include "app/Actions.h"
#include "dialogs/KeysUI.h"
#include "dialogs/SettingsUI.h"
#include "dialogs/WinUI.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/QtColor.h"
#include "tests/dialogs/FormShot.h"

namespace {

using Ferrow::CButton;
using Ferrow::CImage;

constexpr QRgb Maroon = qRgb(128, 0, 0);

bool IsWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// Whether any pixel of the area is (near) white: the colour of the dialogs'
// texts. The background picture has almost no green, so none of it counts.
bool HasWhite(const QImage &image, const QRect &area)
{
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (IsWhite(image.pixel(x, y)))
                return true;
    return false;
}

// The pixels within Tolerance of Colour in the area.
int CountNear(const QImage &image, const QRect &area, QRgb colour, int tolerance)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++count;
        }
    return count;
}

// Runs Act from the modal loop of the form shown next.
void WhenModal(std::function<void(TForm &)> Act)
{
    QTimer::singleShot(0, [Act] {
        auto *form = qobject_cast<TForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        Act(*form);
    });
}

void Press(CButton &button)
{
    const QPointF centre = QRectF(button.rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button.mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

void Key(QWidget &target, int key, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &event);
}

// The dialogs open over a shown main window, as in the program.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main.setGeometry(50, 40, 1019, 738);
        Main.show();
    }

    QWidget Main;
};

struct TDialogKind {
    const char *Name;
    std::function<std::unique_ptr<TDialogFrame>(QWidget *)> Make;
    QSize Client;
    QString Caption;
};

const std::vector<TDialogKind> &DialogKinds()
{
    static const std::vector<TDialogKind> kinds{
        {"error", [](QWidget *o) { return std::make_unique<TErrorForm>(o); }, {534, 319}, "Error text"},
        {"end of game", [](QWidget *o) { return std::make_unique<TWinForm>(o); }, {600, 300}, "Player has won"},
        {"credits", [](QWidget *o) { return std::make_unique<TAboutForm>(o); }, {640, 500}, "Credits"},
        {"keys", [](QWidget *o) { return std::make_unique<TKeysForm>(o, TActionTable().KeysCard()); }, {880, 700}, "Keys"},
    };
    return kinds;
}

} // namespace

// Every dialog: borderless, maroon, centred over the main window, the
// background picture inset 6 pixels so a maroon band of 6 frames it.
TEST_F(DialogsTest, TheFrameIsAMaroonBandOfSixAroundTheBackground)
{
    for (const TDialogKind &kind : DialogKinds()) {
        SCOPED_TRACE(kind.Name);
        const auto form = kind.Make(&Main);
        EXPECT_EQ(form->size(), kind.Client);
        EXPECT_EQ(form->Caption(), kind.Caption);
        EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(form->Color(), clMaroon);
        EXPECT_EQ(form->Background->geometry(), QRect(6, 6, kind.Client.width() - 12, kind.Client.height() - 12));
        EXPECT_EQ(form->Background->DrawMode(), Ferrow::TDrawMode::dmCenterFill);
        EXPECT_FALSE(form->Background->GifSettings().Enable());

        const QImage shot = Shot(*form);
        const int w = shot.width();
        const int h = shot.height();
        // Across each edge at three places: six maroon pixels, then the picture.
        for (double along : {0.2, 0.5, 0.8}) {
            const int x = static_cast<int>(w * along);
            const int y = static_cast<int>(h * along);
            for (int d = 0; d < 6; ++d) {
                EXPECT_EQ(shot.pixel(d, y), Maroon) << "left " << d;
                EXPECT_EQ(shot.pixel(w - 1 - d, y), Maroon) << "right " << d;
                EXPECT_EQ(shot.pixel(x, d), Maroon) << "top " << d;
                EXPECT_EQ(shot.pixel(x, h - 1 - d), Maroon) << "bottom " << d;
            }
            EXPECT_NE(shot.pixel(6, y), Maroon);
            EXPECT_NE(shot.pixel(w - 7, y), Maroon);
            EXPECT_NE(shot.pixel(x, 6), Maroon);
            EXPECT_NE(shot.pixel(x, h - 7), Maroon);
        }
        // The dark violet picture, not a stand-in: blue over red, hardly green.
        const QRgb inner = shot.pixel(w / 4, h * 3 / 4);
        EXPECT_GT(qBlue(inner), qRed(inner));
        EXPECT_LT(qGreen(inner), 20);

        form->show();
        const QRect around = Main.frameGeometry();
        EXPECT_EQ(form->pos(), around.topLeft() + QPoint((around.width() - w) / 2, (around.height() - h) / 2));
        form->hide();
    }
}

// The children in the order of the design, where the design puts them.
TEST_F(DialogsTest, ChildrenComeInTheirOrderAndPlaces)
{
    struct TChild {
        QString Name;
        QRect Place; // an empty size: a label that grows with its text, only its corner counts
    };
    const std::vector<std::vector<TChild>> expected{
        {{"Background", {6, 6, 522, 307}},
         {"Label1", {40, 24, 107, 107}},
         {"Label2", {168, 24, 0, 0}},
         {"Label3", {168, 101, 329, 180}},
         {"CButton1", {335, 246, 177, 49}}},
        {{"Background", {6, 6, 588, 288}},
         {"WinTitle", {168, 24, 409, 74}},
         {"ReviewLine", {168, 98, 409, 40}},
         {"CImage1", {40, 24, 107, 107}},
         {"RecordLine", {40, 139, 537, 26}},
         {"TurningLine", {40, 166, 537, 54}},
         {"CButton1", {393, 226, 184, 49}},
         {"CButton2", {249, 226, 138, 49}},
         {"CButton3", {105, 226, 138, 49}}},
        {{"Background", {6, 6, 628, 488}},
         {"WinTitle", {143, 47, 434, 89}},
         {"Label2", {56, 257, 0, 0}},
         {"Label4", {56, 168, 0, 0}},
         {"Label5", {56, 224, 0, 0}},
         {"CImage1", {48, 47, 89, 89}},
         {"Label1", {56, 288, 0, 0}},
         {"Label3", {56, 319, 0, 0}}, // the high-contrast pictures
         {"Version", {56, 434, 0, 0}},
         {"CButton1", {439, 422, 177, 49}}},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(DialogKinds()[k].Name);
        const auto form = DialogKinds()[k].Make(&Main);
        std::vector<QWidget *> children;
        for (QObject *child : form->children())
            if (child->isWidgetType())
                children.push_back(static_cast<QWidget *>(child));
        ASSERT_EQ(children.size(), expected[k].size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const TChild &want = expected[k][i];
            EXPECT_EQ(children[i]->objectName(), want.Name);
            if (want.Place.isEmpty())
                EXPECT_EQ(children[i]->pos(), want.Place.topLeft()) << want.Name.toStdString();
            else
                EXPECT_EQ(children[i]->geometry(), want.Place) << want.Name.toStdString();
        }
        // The buttons share the dialog look: the hand cursor, a white border
        // around a purple face, no default button. Escape closes the credits
        // through their one button; the other dialogs have no cancel button.
        const bool closesOnEscape = std::string(DialogKinds()[k].Name) == "credits";
        for (CButton *button : form->findChildren<CButton *>()) {
            EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(button->Pen().Color(), clWhite);
            EXPECT_EQ(button->Pen().Width(), 2);
            EXPECT_EQ(button->Colors().Leave(), 16711808);
            EXPECT_EQ(button->RoundAmount(), 0);
            EXPECT_FALSE(button->Default());
            EXPECT_EQ(button->Cancel(), closesOnEscape);
        }
    }
}

// The title and the message as the player reads them: an empty title leaves
// the heading empty; a long one runs past the form's edge and is cut there;
// a long message wraps inside its box and is cut below it; the box never grows.
TEST_F(DialogsTest, ErrorTitleAndMessageFitTheirPlaces)
{
    const QString longMessage =
        QStringLiteral("The saved game could not be read because something went wrong with it, and then more went "
                       "wrong, and the explanation just keeps going on and on with ever more words about what "
                       "happened to the file and why nothing can be done about it now or later on.");
    struct TCase {
        const char *Name;
        QString Title;
        QString Text;
        std::function<void(const TErrorForm &, const QImage &)> Check;
    };
    const QRect heading(168, 24, 534 - 168, 72);
    const TCase cases[] = {
        {"empty title", QString(), QStringLiteral("The game save file is invalid."),
         [&](const TErrorForm &f, const QImage &shot) {
             EXPECT_TRUE(f.Caption().isEmpty());
             EXPECT_FALSE(HasWhite(shot, heading)) << "no heading";
             EXPECT_TRUE(HasWhite(shot, QRect(168, 101, 329, 40))) << "the message";
             EXPECT_TRUE(HasWhite(shot, f.CButton1->geometry())) << "the OK button";
         }},
        // A title too wide for its place wraps, and the message moves down.
        {"long title", QStringLiteral("Something very long went wrong"), QStringLiteral("Text"),
         [&](const TErrorForm &f, const QImage &shot) {
             EXPECT_EQ(f.Caption(), QStringLiteral("Something very long went wrong"));
             EXPECT_LE(f.Label2->geometry().right(), 534 - 24) << "the heading stays inside";
             EXPECT_GT(f.Label2->height(), 100) << "on two lines";
             EXPECT_GE(f.Label3->y(), f.Label2->geometry().bottom()) << "the message under it";
             EXPECT_LE(f.Label3->geometry().bottom(), f.CButton1->y() + f.CButton1->height());
             EXPECT_FALSE(HasWhite(shot, QRect(528, 24, 6, 72))) << "nothing reaches the form's edge";
         }},
        // A message longer than its box makes the dialog taller.
        {"long message", QStringLiteral("Error"), longMessage,
         [&](const TErrorForm &f, const QImage &shot) {
             EXPECT_EQ(f.Label3->geometry().topLeft(), QPoint(168, 101));
             EXPECT_GT(f.Label3->height(), 180) << "the box grows with its text";
             EXPECT_GT(f.height(), 319);
             EXPECT_EQ(f.CButton1->y(), f.height() - 73) << "the button stays at the bottom";
             EXPECT_LE(f.Label3->geometry().bottom(), f.CButton1->y()) << "the text ends above it";
             EXPECT_TRUE(HasWhite(shot, QRect(168, f.CButton1->y() - 40, 160, 40))) << "lines down to the button";
             EXPECT_FALSE(HasWhite(shot, QRect(498, 101, 30, 140))) << "wrapped inside its width";
         }},
        // A path breaks at its separators rather than running out of the box.
        {"long path", QStringLiteral("Save error"),
         QStringLiteral("Could not save the game into /home/somebody/.local/share/FerrowSoftware/Trisk. "
                        "A file is in the way."),
         [&](const TErrorForm &f, const QImage &shot) {
             EXPECT_EQ(f.Label3->accessibleName().count(QChar(0x200B)), 0) << "screen readers hear the path";
             EXPECT_FALSE(HasWhite(shot, QRect(498, 101, 30, f.CButton1->y() - 102))) << "wrapped inside its width";
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TErrorForm form(&Main);
        QImage shot;
        WhenModal([&](TForm &shown) {
            EXPECT_EQ(&shown, &form);
            shot = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
            Press(*form.CButton1);
        });
        form.OpenError(c.Title, c.Text);
        EXPECT_FALSE(form.isVisible()) << "OpenError returns once the dialog has closed";
        EXPECT_EQ(form.ModalResult(), mrOk);
        EXPECT_EQ(form.Label2->Caption(), c.Title);
        EXPECT_EQ(form.Label3->accessibleName(), c.Text);
        // The yellow warning symbol is there in every case.
        EXPECT_GT(CountNear(shot, QRect(40, 24, 107, 107), qRgb(255, 255, 0), 10), 300);
        c.Check(form, shot);
    }
}

// The two answers, and the keys: Return clicks the focused button (the first
// one when the dialog opens), Escape does nothing, closing it otherwise gives
// neither answer.
TEST_F(DialogsTest, EndOfGameAnswersOneOrEight)
{
    struct TCase {
        const char *Name;
        std::function<void(TWinForm &)> Act;
        TModalResult Expected;
    };
    const auto stillOpen = [](TWinForm &f) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.ModalResult(), mrNone);
    };
    const TCase cases[] = {
        {"Play again", [](TWinForm &f) { Press(*f.CButton1); }, 1},
        {"Close", [](TWinForm &f) { Press(*f.CButton2); }, 8},
        {"Escape does nothing",
         [&](TWinForm &f) {
             Key(*f.focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
             Key(f, Qt::Key_Escape, QStringLiteral("\x1b"));
             stillOpen(f);
             Press(*f.CButton2);
         },
         8},
        {"Return on the first button",
         [](TWinForm &f) {
             EXPECT_EQ(f.focusWidget(), f.CButton1);
             Key(*f.focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
         },
         1},
        {"Tab, then Return",
         [](TWinForm &f) {
             Key(*f.focusWidget(), Qt::Key_Tab);
             EXPECT_EQ(f.focusWidget(), f.CButton2);
             Key(*f.focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
         },
         8},
        {"closed another way", [](TWinForm &f) { f.Close(); }, mrCancel},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TWinForm form(&Main);
        WhenModal([&](TForm &) { c.Act(form); });
        EXPECT_EQ(form.ShowModal(), c.Expected);
    }
}

// Escape closes the settings and the credits as their button does, from
// wherever the focus is in them.
TEST_F(DialogsTest, EscapeClosesTheSettingsAndTheCredits)
{
    // The settings' options, kept here.
    class TOptionsHost : public TSettingsHost {
    public:
        TSettingsVariables SettingsVariables() override
        {
            return {FSound, FAnimations, FAnimationsChosen, FHints, FCalculations, FFolder};
        }
        std::string DefaultTexturesFolder() const override { return ".\\Assets"; }
        void LoadAssets(const QString &) override {}
        void RedrawAll() override {}
        void MakeError(const QString &, const QString &) override {}
        QString RecordSummary() const override { return {}; }
        bool ClearRecord() override { return true; }

    private:
        bool FSound = true, FAnimations = true, FAnimationsChosen = false, FHints = true, FCalculations = false;
        std::string FFolder = ".\\Assets";
    } host;

    const std::function<std::unique_ptr<TDialogFrame>()> dialogs[] = {
        [&] { return std::make_unique<TSettingsForm>(&Main, host); },
        [&] { return std::make_unique<TAboutForm>(&Main); },
    };
    for (const auto &make : dialogs) {
        const auto form = make();
        SCOPED_TRACE(form->Caption().toStdString());
        WhenModal([](TForm &f) {
            Key(*f.focusWidget(), Qt::Key_Tab);
            Key(*f.focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
        });
        EXPECT_EQ(form->ShowModal(), mrOk);
    }
}

// The heading the game sets, one line, cut at the label's right edge; the
// crown beside it whatever the heading.
TEST_F(DialogsTest, EndOfGameHeadingAndCrown)
{
    for (const QString &title : {QStringLiteral("X has won!"), QStringLiteral("It's a Draw!"),
                                 QStringLiteral("Somebody with a very long name has won!")}) {
        SCOPED_TRACE(title.toStdString());
        TWinForm form(&Main);
        form.WinTitle->SetCaption(title);
        const QImage shot = Shot(form);
        EXPECT_EQ(form.WinTitle->geometry(), QRect(168, 24, 409, 74));
        EXPECT_TRUE(HasWhite(shot, QRect(168, 24, 100, 74)));
        EXPECT_FALSE(HasWhite(shot, QRect(168, 24, 409, 12))) << "one line, centred: nothing at the top";
        EXPECT_FALSE(HasWhite(shot, QRect(577, 24, 17, 107))) << "nothing right of the label";
        EXPECT_GT(CountNear(shot, QRect(40, 24, 107, 107), qRgb(255, 183, 67), 12), 1000) << "the golden crown";
    }
    TWinForm form(&Main);
    EXPECT_EQ(form.CImage1->Picture().Width(), 512);
    EXPECT_EQ(form.CImage1->DrawMode(), Ferrow::TDrawMode::dmCenterFit);
    EXPECT_EQ(form.CButton1->ButtonIcon(), Ferrow::CButtonIcon::cicRetry);
    EXPECT_EQ(form.CButton2->ButtonIcon(), Ferrow::CButtonIcon::cicNo);
    EXPECT_EQ(form.CButton3->ButtonIcon(), Ferrow::CButtonIcon::cicSegoeFluent);
}

TEST_F(DialogsTest, CreditsReadFromTopToBottom)
{
    TAboutForm form(&Main);
    EXPECT_EQ(form.WinTitle->Caption(), QStringLiteral("About Trisk"));
    EXPECT_EQ(form.Label5->Caption(), QStringLiteral("Sources"));
    // This build's pictures and sounds are all the project's own.
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("Pictures: drawn by Trisk's own asset tool"));
    EXPECT_TRUE(form.Label4->Caption().contains(QStringLiteral("Ferrow Software")));
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("Sound effects: made by Trisk's own asset tool"));
    EXPECT_EQ(form.Version->Caption(), QStringLiteral("Version " TRISK_VERSION));
    EXPECT_EQ(form.CButton1->Text(), QStringLiteral("Închide"));
    EXPECT_EQ(form.CButton1->ModalResult(), mrOk);
    EXPECT_EQ(form.CImage1->Picture().Width(), 65);

    // Developer, "Sources", sound effects, background, version: one under
    // the other, each label as large as its text and inside the picture.
    const std::vector<TLabel *> order{form.Label4, form.Label5, form.Label2, form.Label1, form.Version};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->objectName().toStdString());
        EXPECT_TRUE(order[i]->AutoSize());
        EXPECT_LE(order[i]->geometry().right(), 640 - 6);
        if (i > 0) {
            EXPECT_LE(order[i - 1]->geometry().bottom(), order[i]->geometry().top());
        }
    }
    const QImage shot = Shot(form);
    for (TLabel *label : order)
        EXPECT_TRUE(HasWhite(shot, label->geometry())) << label->objectName().toStdString();
    // The emblem in its pink-to-violet tones.
    EXPECT_GT(CountNear(shot, QRect(48, 47, 89, 89), qRgb(211, 148, 250), 60), 200);

    WhenModal([&](TForm &) { Key(*form.focusWidget(), Qt::Key_Return, QStringLiteral("\r")); });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

namespace {

// A language whose every text of the keys card runs half as long again as
// the English, as a longer language's would.
class TLongerTexts : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("TActionTable"))
            return QString();
        const QString text = QString::fromUtf8(source);
        return text + QLatin1Char(' ') + text.left(text.size() / 2);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Every key of the main window, each with what it does; the card is a
// dialog to a screen reader, named by its heading.
TEST_F(DialogsTest, KeysCardListsEveryKey)
{
    TKeysForm form(&Main, TActionTable().KeysCard());
    EXPECT_EQ(form.WinTitle->Caption(), QStringLiteral("Keys"));
    QStringList keys;
    for (const TKeysForm::TRow &row : form.Rows()) {
        keys << row.Key->Caption();
        EXPECT_TRUE(row.Does->Caption().endsWith(QLatin1Char('.'))) << row.Does->Caption().toStdString();
    }
    const QString all = keys.join(QStringLiteral(", "));
    for (const char *key : {"n", "r", "s", "l", "h", "a", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "F11", "Esc", "F1", "Tab",
                            "Shift+Tab", "Arrow keys", "Return", "Space"})
        EXPECT_TRUE(all.split(QStringLiteral(", ")).contains(QLatin1String(key))) << key << " in " << all.toStdString();

    const QImage shot = Shot(form);
    for (const TKeysForm::TRow &row : form.Rows()) {
        EXPECT_TRUE(HasWhite(shot, row.Key->geometry())) << row.Key->Caption().toStdString();
        EXPECT_TRUE(HasWhite(shot, row.Does->geometry())) << row.Does->Caption().toStdString();
    }

    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), QAccessible::Dialog);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Keys"));
    // A screen reader reads each row whole, the key first: it passes by
    // texts of fewer than three words, as most keys are.
    for (const TKeysForm::TRow &row : form.Rows()) {
        QAccessibleInterface *does = QAccessible::queryAccessibleInterface(row.Does);
        EXPECT_EQ(does->text(QAccessible::Name), row.Key->Caption() + QStringLiteral(": ") + row.Does->Caption());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Rows().front().Does)->text(QAccessible::Name),
              QStringLiteral("n, r: Starts a new game."));
}

TEST_F(DialogsTest, KeysCardClosesOnReturnOrEscape)
{
    struct TCase {
        const char *Name;
        int Key;
        QString Text;
        bool ToTheForm; // else to the focused control
    };
    const TCase cases[] = {
        {"Return", Qt::Key_Return, QStringLiteral("\r"), false},
        {"Escape", Qt::Key_Escape, QStringLiteral("\x1b"), false},
        {"Return to the card", Qt::Key_Return, QStringLiteral("\r"), true},
        {"Escape to the card", Qt::Key_Escape, QStringLiteral("\x1b"), true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TKeysForm form(&Main, TActionTable().KeysCard());
        WhenModal([&](TForm &shown) {
            ASSERT_NE(shown.focusWidget(), nullptr);
            Key(c.ToTheForm ? static_cast<QWidget &>(shown) : *shown.focusWidget(), c.Key, c.Text);
        });
        EXPECT_EQ(form.ShowModal(), mrOk);
        EXPECT_FALSE(form.isVisible());
    }
}

// Each text wraps inside its column and its row grows to hold it; the rows
// stay above the button, also when every text runs half as long again.
TEST_F(DialogsTest, KeysCardTextsFitTheirPlacesInALongerLanguage)
{
    for (const bool longer : {false, true}) {
        SCOPED_TRACE(longer ? "longer texts" : "English");
        TLongerTexts translator;
        if (longer)
            QCoreApplication::installTranslator(&translator);
        TKeysForm form(&Main, TActionTable().KeysCard());
        QCoreApplication::removeTranslator(&translator);
        if (longer) {
            EXPECT_TRUE(form.Rows()[0].Does->Caption().size() > 20) << "the longer texts are in use";
        }

        int bottom = TKeysForm::RowsTop;
        for (const TKeysForm::TRow &row : form.Rows()) {
            for (TLabel *label : {row.Key, row.Does}) {
                SCOPED_TRACE(label->Caption().toStdString());
                const TResolvedFont font = ResolveFont(label->Font, label->Caption());
                const QRect needs = QFontMetrics(font.Font).boundingRect(
                    QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, font.Text);
                EXPECT_LE(needs.width(), label->width()) << "no word wider than its column";
                EXPECT_LE(needs.height(), label->height()) << "every line inside the label";
                EXPECT_GE(label->y(), bottom) << "below the row before";
            }
            EXPECT_LT(row.Key->geometry().right(), row.Does->x());
            EXPECT_LE(row.Does->geometry().right(), TKeysForm::ClientWidth - 40);
            bottom = std::max(row.Key->geometry().bottom(), row.Does->geometry().bottom()) + 1;
        }
        EXPECT_LE(bottom + 12, form.CButton1->y()) << "room left above the button";
        if (!longer) {
            EXPECT_LE(bottom + 90, form.CButton1->y()) << "English leaves room for a longer language";
        }
    }
}
