/*
 * Execute gets a choice from an installed answer function when there is one, and otherwise by
 * showing a QFileDialog. A non-empty choice becomes an absolute path with native separators.
 * InstalledAnswer holds one process-wide answer, which SetFileDialogAnswer swaps and every Execute
 * reads. UseSystemFileDialog decides whether that QFileDialog uses the platform's own window.
 */
#include "platform/FileDialog.h"

#include "platform/Forms.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace {

// One answer is shared by every dialog; an empty function means the real dialog is shown.
TFileDialogAnswer &InstalledAnswer()
{
    static TFileDialogAnswer answer;
    return answer;
}

} // namespace

TFileDialogAnswer SetFileDialogAnswer(TFileDialogAnswer Answer)
{
    // The previous answer is returned, so a test can put it back when it is done.
    return std::exchange(InstalledAnswer(), std::move(Answer));
}

bool UseSystemFileDialog()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    const QString platform = QGuiApplication::platformName();
    // These platforms have no display to host a system dialog.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    // Qt goes through the portal by itself inside a sandbox, and with the
    // portal theme when the desktop asks for it.
    if (qEnvironmentVariableIsSet("FLATPAK_ID") || qEnvironmentVariableIsSet("SNAP"))
        return true;
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
    // A substring match, so any theme name containing "xdgdesktopportal" counts.
    return theme.contains("xdgdesktopportal") || theme == "flatpak" || theme == "snap";
#endif
}

TFileOpenDialog::TFileOpenDialog(QWidget *AOwner) : QObject(AOwner) {}

TFileOpenDialog::~TFileOpenDialog() = default;

bool TFileOpenDialog::Execute()
{
    const TFileDialogAnswer &answer = InstalledAnswer();
    // An empty string counts as a cancel, the same as nullopt.
    const std::optional<QString> choice = answer ? answer(*this) : ShowDialog();
    if (!choice || choice->isEmpty())
        return false;
    // A relative choice such as "Textures" is resolved against the current directory; on Windows
    // "C:/Textures" becomes "C:\Textures".
    FFileName = QDir::toNativeSeparators(QFileInfo(*choice).absoluteFilePath());
    return true;
}

std::optional<QString> TFileOpenDialog::ShowDialog() const
{
    auto *owner = qobject_cast<QWidget *>(parent());
    // The dialog is shown over the owner's top-level window, or with no parent when the owner is
    // not a widget.
    QFileDialog dialog(owner ? owner->window() : nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(FPickFolders ? QFileDialog::Directory : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, FPickFolders);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !UseSystemFileDialog());
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // What lies under the pointer learns where it rests, as after any
    // modal window.
    PostPointerMove();
    if (!chosen)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    // Only the first selected entry is used.
    return files.first();
}
