/*
 * Lists the catalogues compiled into the program and installs the one for the first listed
 * language that has a catalogue. The caller must keep the returned translator alive, because the
 * application holds only a pointer to it.
 */
#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr char CatalogueFolder[] = ":/i18n";
constexpr char CatalogueName[] = "trisk";

} // namespace

QStringList CatalogueLanguages()
{
    QStringList languages;
    // The language is the name between "trisk_" and ".qm". For example, "trisk_ro_RO.qm" (14
    // characters) gives mid(6, 5), which is "ro_RO".
    for (const QString &file : QDir(QString::fromLatin1(CatalogueFolder)).entryList({QStringLiteral("trisk_*.qm")}))
        languages << file.mid(6, file.size() - 9);
    return languages;
}

std::unique_ptr<QTranslator> InstallTranslations(QCoreApplication &App, const QStringList &Languages)
{
    for (const QString &language : Languages) {
        // The C and POSIX locales keep the program's own words.
        if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
            break;
        auto translator = std::make_unique<QTranslator>();
        // "ro-RO" finds trisk_ro_RO.qm or, failing that, trisk_ro.qm.
        if (translator->load(QLocale(language), QString::fromLatin1(CatalogueName), QStringLiteral("_"),
                             QString::fromLatin1(CatalogueFolder))) {
            App.installTranslator(translator.get());
            return translator;
        }
    }
    return nullptr;
}
