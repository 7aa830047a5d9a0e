// Program entry: one main window and the message loop; or, asked for help or
// the version on the command line, an answer on the terminal and no window.

#include "app/Languages.h"
#include "app/TriskUI.h"
#include "pack/SysUtils.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstring>
#include <memory>
#include <optional>

namespace {

QString Translated(const char *Text)
{
    return QCoreApplication::translate("CommandLine", Text);
}

void PrintUsage(QTextStream &Out)
{
    Out << QCoreApplication::translate("CommandLine", "Usage: trisk [--help] [--version] [-debug]") << "\n\n"
        << QCoreApplication::translate("CommandLine", "Plays noughts and crosses against a friend or the computer.")
        << "\n\n";
    const struct {
        const char *Option;
        const char *Does;
    } options[] = {
        {"--help", QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")},
        {"--version", QT_TRANSLATE_NOOP("CommandLine", "Shows the version and ends.")},
        {"-debug", QT_TRANSLATE_NOOP("CommandLine", "Outlines the board and its cells (also written /debug).")},
    };
    for (const auto &option : options)
        Out << QStringLiteral("  %1  %2").arg(QLatin1String(option.Option), -9).arg(Translated(option.Does)) << '\n';
    Out << '\n' << QCoreApplication::translate("CommandLine", "Other options are ignored. In the game, F1 shows every key.")
        << '\n';
}

// The answer to "--help" or "--version" anywhere on the command line, with
// the program's exit status; nothing when the game is to start. Needs no
// display, so it works on any terminal.
std::optional<int> AnswerOnTerminal(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0;
        const bool version = std::strcmp(argv[i], "--version") == 0;
        if (!help && !version)
            continue;
        // An application object of its own, for the translations.
        QCoreApplication app(argc, argv);
        const std::unique_ptr<QTranslator> translator = InstallTranslations(app, QLocale::system().uiLanguages());
        QTextStream out(stdout);
        if (help)
            PrintUsage(out);
        else
            out << "Trisk " << TRISK_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto status = AnswerOnTerminal(argc, argv))
        return *status;

    Ferrow::SetCommandLine(argc, argv);
    // Its error report shows what no handler caught, and the game goes on.
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Trisk"));
    // The player's language, from the system's list (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), before any text is made.
    const std::unique_ptr<QTranslator> translator = InstallTranslations(app, QLocale::system().uiLanguages());
    // The launcher entry the desktop matches the window with.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRISK_APP_ID));

    // The one main window; being a top-level window it has its own button on
    // the task bar, which shows its caption.
    TVelkaForm form;
    // A start-up that could load no textures at all ends here, after its
    // messages, without ever showing the window.
    if (form.Terminated())
        return 0;
    form.show();
    return app.exec();
}
