#pragma once
// The desktop's wishes (DesktopWishes.h) as the program follows them: read
// once at start, the freedesktop settings portal first, and kept up to date
// while the program runs from the portal's SettingChanged signal. The
// desktop's own settings files are read at start only.
//
// The portal is asked over the session bus with ReadAll of the namespace
// org.freedesktop.appearance, one round trip for both keys: "reduced-motion"
// and "contrast", each 0 (no wish: "no") or 1 ("yes"). A key the portal does
// not know is no answer, and the desktop's settings are asked for it. The
// question waits at most PortalTimeoutMs, so a portal that is slow to start
// never holds the window back; its answer, when it comes later, arrives as
// a change. Without a session bus (none running, or a build whose Qt has no
// D-Bus, as on Windows) the portal is simply not asked.

#include "platform/DesktopWishes.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TPortalListener;

// Where the wishes come from; the default is the running system's.
struct TWishSources {
    // Whether to ask the portal, and on which bus: the session bus when
    // empty, else a bus address ("unix:path=...").
    bool AskPortal = true;
    QString PortalBus;
    int PortalTimeoutMs = 200;
    // Asked in order for what the portal left unanswered.
    std::vector<TWishReader> Settings = DesktopSettingsReaders();
};

class TDesktopWishesMonitor : public QObject {
    Q_OBJECT

public:
    explicit TDesktopWishesMonitor(QObject *Parent = nullptr);
    explicit TDesktopWishesMonitor(TWishSources Sources, QObject *Parent = nullptr);
    ~TDesktopWishesMonitor() override;

    const TDesktopWishes &Wishes() const { return FWishes; }

    // What the portal said of a setting while the program runs (its
    // SettingChanged signal): a known value of "reduced-motion" or
    // "contrast" in org.freedesktop.appearance becomes the portal's answer,
    // which holds over the desktop's settings. Anything else is left alone.
    void PortalSettingChanged(const QString &Namespace, const QString &Key, const QVariant &Value);

signals:
    // The wishes in force changed.
    void WishesChanged(const TDesktopWishes &Wishes);

private:
    TDesktopWishes FPortal;   // what the portal answered
    TDesktopWishes FSettings; // what the portal answered at start, the desktop's settings the rest
    TDesktopWishes FWishes;
    std::unique_ptr<TPortalListener> FListener;
};
