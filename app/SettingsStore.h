#pragma once
// The settings while the program runs, and their file: the one record of
// every option (the game core plays by its player options, the settings
// dialog, the bar and the title strip change them there), read once at
// start-up, written at every close request, and what the player is told
// when either fails.

#include "app/SettingsTransfer.h"
#include "platform/DesktopWishes.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class TSettingsStore {
    Q_DECLARE_TR_FUNCTIONS(TSettingsStore)

public:
    // Shows a failure to the player: a title and a sentence.
    using TReport = std::function<void(const QString &Title, const QString &Text)>;

    explicit TSettingsStore(TReport MakeError);

    TSettings &Settings() { return FSettings; }
    const TSettings &Settings() const { return FSettings; }

    // Load = true reads settings.ini into the record, then calls
    // ToggleFullscreen when the file asks for full screen; Load = false
    // writes the record. Raises what reading or writing raises.
    void TransferSettings(bool Load, const std::function<void()> &ToggleFullscreen = {});

    // The same, with a failure told to the player ("Settings error", with
    // the data folder and the reason where the system gave one); the
    // program goes on with the record as it stands.
    void Load(const std::function<void()> &ToggleFullscreen);
    void Save();

    // The desktop's wish for less motion, while the player has not chosen
    // "Enable Animations" in the settings dialog: animations off when it asks
    // for less, on otherwise (as a first start has them). A choice of the
    // player's holds whatever the desktop says.
    void FollowMotionWish(TWish ReducedMotion);

private:
    TSettings FSettings;
    TReport FMakeError;
};
