// settings_portal_stub: the freedesktop settings portal's Settings interface
// on a bus of the test's own, answering ReadAll from its command line, so
// that the portal tests talk real D-Bus to a real second process.
//
//   settings_portal_stub ADDRESS [KEY=VALUE...] [--hold]
//
// Each KEY=VALUE is a uint32 of org.freedesktop.appearance. With --hold,
// ReadAll calls are answered only on the command "answer". Commands, one a
// line on standard input:
//   change KEY VALUE   sets a key and sends SettingChanged (VALUE uint32)
//   change KEY text    sends SettingChanged with a string value
//   answer             answers the held ReadAll calls, and holds no more
// It prints "ready" once it owns the portal's name, and "done" after each
// command.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMap>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const QString Appearance = QStringLiteral("org.freedesktop.appearance");
using TNamespaces = QMap<QString, QVariantMap>;

} // namespace

class TStubPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    TStubPortal(QDBusConnection Bus, QVariantMap Values, bool Hold)
        : FBus(std::move(Bus)), FValues(std::move(Values)), FHold(Hold)
    {
    }

    // Answers the held calls, and any later one at once.
    void Answer()
    {
        FHold = false;
        for (const QDBusMessage &call : std::as_const(FHeld))
            FBus.send(call.createReply(QVariant::fromValue(Namespaces())));
        FHeld.clear();
    }

    void Change(const QString &Key, const QVariant &Value)
    {
        if (Value.metaType().id() == QMetaType::UInt)
            FValues.insert(Key, Value);
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << Appearance << Key << QVariant::fromValue(QDBusVariant(Value));
        FBus.send(signal);
    }

public slots:
    TNamespaces ReadAll(const QStringList &)
    {
        if (FHold) {
            setDelayedReply(true);
            FHeld << message();
            return {};
        }
        return Namespaces();
    }

private:
    TNamespaces Namespaces() const
    {
        // The portal always knows its colour scheme; the keys asked for are
        // there only when given.
        QVariantMap appearance = FValues;
        appearance.insert(QStringLiteral("color-scheme"), 0u);
        return {{Appearance, appearance}};
    }

    QDBusConnection FBus;
    QVariantMap FValues;
    bool FHold;
    QList<QDBusMessage> FHeld;
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: settings_portal_stub ADDRESS [KEY=VALUE...] [--hold]\n");
        return 2;
    }
    qDBusRegisterMetaType<TNamespaces>();
    QDBusConnection bus = QDBusConnection::connectToBus(arguments.takeFirst(), QStringLiteral("portal"));
    const bool hold = arguments.removeAll(QStringLiteral("--hold")) > 0;
    QVariantMap values;
    for (const QString &pair : std::as_const(arguments))
        values.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toUInt());

    TStubPortal portal(bus, values, hold);
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "settings_portal_stub: cannot take the portal's place on the bus\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        char c = 0;
        while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
            line += c;
        if (line.empty()) { // standard input closed: the test is over
            application.quit();
            return;
        }
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        if (words.value(0) == QLatin1String("answer"))
            portal.Answer();
        else if (words.value(0) == QLatin1String("change") && words.size() == 3) {
            bool number = false;
            const uint value = words[2].toUInt(&number);
            portal.Change(words[1], number ? QVariant(value) : QVariant(words[2]));
        }
        std::printf("done\n");
        std::fflush(stdout);
    });
    return application.exec();
}

#include "SettingsPortalStub.moc"
