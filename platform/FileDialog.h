#pragma once
// The platform's file-open dialog, used by the program to pick a folder.
//
// Execute shows the dialog modally over its owner's window and returns true
// when the player chose something, with FileName the full native path of
// the choice ("/home/ana/Textures", "C:\Textures"); false when the player
// cancelled, with FileName as it was. Title and starting folder are the
// platform's defaults.
//
// Which dialog appears: on Windows and macOS the system's own; on the free
// desktops the system's own only where it answers through the desktop
// portal (a sandboxed program, or the portal platform theme chosen), and
// Qt's own dialog otherwise, since the toolkit dialogs reached without a
// portal may never return. Without a display (the offscreen platform) it is
// always Qt's own.
//
// Tests answer the dialog without showing anything by installing an answer
// with SetFileDialogAnswer: while one is installed, Execute asks it instead
// of showing a window. The choice it gives is made a full native path in
// the same way as the player's. The dialog reports no failure of its own.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

class TFileOpenDialog : public QObject {
    Q_OBJECT

public:
    // A dialog owned by AOwner (a form), which it is shown over.
    explicit TFileOpenDialog(QWidget *AOwner);
    ~TFileOpenDialog() override;

    // Folders instead of files.
    bool PickFolders() const { return FPickFolders; }
    void SetPickFolders(bool Value) { FPickFolders = Value; }

    // The last choice, a full native path; empty before the first.
    QString FileName() const { return FFileName; }

    bool Execute();

private:
    std::optional<QString> ShowDialog() const;

    bool FPickFolders = false;
    QString FFileName;
};

// What the player would choose in the dialog, or nullopt to cancel.
using TFileDialogAnswer = std::function<std::optional<QString>(const TFileOpenDialog &Dialog)>;

// Installs Answer for every dialog executed from now on; an empty function
// brings the real dialog back. Returns the answer that was installed.
TFileDialogAnswer SetFileDialogAnswer(TFileDialogAnswer Answer);

// Whether Execute shows the system's own dialog here rather than Qt's.
bool UseSystemFileDialog();
