#include "platform/DesktopWishesMonitor.h"

#include <QMetaType>

#if TRISK_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#endif

namespace {

const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ReducedMotionKey = QStringLiteral("reduced-motion");
const QString ContrastKey = QStringLiteral("contrast");

// The portal's value of either key: 0 (no preference) "no", 1 "yes"; any
// other value is one this program does not know.
TWish WishFromPortal(const QVariant &Value)
{
    const int type = Value.metaType().id();
    if (type != QMetaType::UInt && type != QMetaType::Int)
        return TWish::NoAnswer;
    switch (Value.toLongLong()) {
    case 0: return TWish::No;
    case 1: return TWish::Yes;
    default: return TWish::NoAnswer;
    }
}

// Wishes holding the answer the portal gave for Key, nothing else.
TDesktopWishes PortalAnswer(const QString &Key, const QVariant &Value)
{
    TDesktopWishes answer;
    if (Key == ReducedMotionKey)
        answer.ReducedMotion = WishFromPortal(Value);
    else if (Key == ContrastKey)
        answer.HighContrast = WishFromPortal(Value);
    return answer;
}

} // namespace

#if TRISK_HAVE_QTDBUS

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// Whether a session bus is there to ask: one named in the environment, or
// the user's own at $XDG_RUNTIME_DIR/bus. Without either the D-Bus library
// would try to start a bus of its own (autolaunch) just for this question.
bool SessionBusRuns()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusMessage ReadAllCall()
{
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface,
                                                       QStringLiteral("ReadAll"));
    call << QStringList{AppearanceNamespace};
    return call;
}

// The appearance keys of ReadAll's reply (a{sa{sv}}); nothing from an error
// or a reply of another shape.
TDesktopWishes WishesFromReadAll(const QDBusMessage &Reply)
{
    if (Reply.type() != QDBusMessage::ReplyMessage || Reply.signature() != QLatin1String("a{sa{sv}}"))
        return {};
    const auto namespaces =
        qdbus_cast<QMap<QString, QVariantMap>>(Reply.arguments().constFirst().value<QDBusArgument>());
    const QVariantMap appearance = namespaces.value(AppearanceNamespace);
    return CombineWishes(PortalAnswer(ReducedMotionKey, appearance.value(ReducedMotionKey)),
                         PortalAnswer(ContrastKey, appearance.value(ContrastKey)));
}

} // namespace

// The portal on one bus: asked at start, then listened to.
class TPortalListener : public QObject {
    Q_OBJECT

public:
    TPortalListener(TDesktopWishesMonitor &Monitor, const QString &Bus) : FMonitor(Monitor), FBus(Connect(Bus))
    {
        // Listening starts before the question, so that no change falls
        // between the answer and the first signal.
        if (FBus.isConnected())
            FBus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                         QStringLiteral("ssv"), this, SLOT(SettingChanged(QDBusMessage)));
    }

    ~TPortalListener() override
    {
        if (!FOwnBus.isEmpty())
            QDBusConnection::disconnectFromBus(FOwnBus);
    }

    // The portal's answers, waiting at most TimeoutMs. When it has not
    // answered by then, its answer is awaited in the background and comes as
    // a change.
    TDesktopWishes Read(int TimeoutMs)
    {
        if (!FBus.isConnected())
            return {};
        const QDBusMessage reply = FBus.call(ReadAllCall(), QDBus::Block, TimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage && QDBusError(reply).type() == QDBusError::NoReply)
            AwaitLateAnswer();
        return WishesFromReadAll(reply);
    }

public slots:
    // SettingChanged(namespace, key, value), taken as the whole message:
    // Qt 6.4 will not connect a slot that takes the value as a QDBusVariant.
    void SettingChanged(const QDBusMessage &Signal)
    {
        const QVariantList arguments = Signal.arguments();
        FMonitor.PortalSettingChanged(arguments.at(0).toString(), arguments.at(1).toString(),
                                      arguments.at(2).value<QDBusVariant>().variant());
    }

private:
    QDBusConnection Connect(const QString &Bus)
    {
        if (Bus.isEmpty())
            return SessionBusRuns() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
        FOwnBus = QStringLiteral("trisk-desktop-wishes-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
        return QDBusConnection::connectToBus(Bus, FOwnBus);
    }

    void AwaitLateAnswer()
    {
        auto *watcher = new QDBusPendingCallWatcher(FBus.asyncCall(ReadAllCall()), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            const TDesktopWishes late = WishesFromReadAll(watcher->reply());
            watcher->deleteLater();
            for (const auto &[key, wish] : {std::pair{ReducedMotionKey, late.ReducedMotion},
                                            std::pair{ContrastKey, late.HighContrast}})
                if (wish != TWish::NoAnswer)
                    FMonitor.PortalSettingChanged(AppearanceNamespace, key, wish == TWish::Yes ? 1u : 0u);
        });
    }

    TDesktopWishesMonitor &FMonitor;
    QString FOwnBus; // the name of a connection of our own, to close with us
    QDBusConnection FBus;
};

#else

// Qt without D-Bus (the Windows build): there is no portal to ask.
class TPortalListener {};

#endif

TDesktopWishesMonitor::TDesktopWishesMonitor(QObject *Parent) : TDesktopWishesMonitor(TWishSources(), Parent) {}

TDesktopWishesMonitor::TDesktopWishesMonitor(TWishSources Sources, QObject *Parent) : QObject(Parent)
{
#if TRISK_HAVE_QTDBUS
    if (Sources.AskPortal) {
        FListener = std::make_unique<TPortalListener>(*this, Sources.PortalBus);
        FPortal = FListener->Read(Sources.PortalTimeoutMs);
    }
#endif
    FSettings = CombineWishes(Sources.Settings, FPortal);
    FWishes = FSettings;
}

TDesktopWishesMonitor::~TDesktopWishesMonitor() = default;

void TDesktopWishesMonitor::PortalSettingChanged(const QString &Namespace, const QString &Key, const QVariant &Value)
{
    if (Namespace != AppearanceNamespace)
        return;
    // A value this program does not know leaves the last answer standing.
    const TDesktopWishes answer = PortalAnswer(Key, Value);
    const TDesktopWishes portal = CombineWishes(answer, FPortal);
    if (portal == FPortal)
        return;
    FPortal = portal;
    const TDesktopWishes wishes = CombineWishes(FPortal, FSettings);
    if (wishes == FWishes)
        return;
    FWishes = wishes;
    emit WishesChanged(FWishes);
}

#if TRISK_HAVE_QTDBUS
#include "DesktopWishesMonitor.moc"
#endif
