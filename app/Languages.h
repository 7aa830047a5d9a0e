#pragma once
// One language at a time: the program's texts are written in its own words
// (the source texts, which a player sees where no catalogue applies, as in
// the C locale) and translated by a catalogue chosen from the system's
// list of languages at start. The catalogues are compiled into the program
// (":/i18n/trisk_<language>.qm").

#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;
class QTranslator;

// The languages the program has catalogues for.
QStringList CatalogueLanguages();

// Loads and installs the catalogue for the first language of Languages (as
// QLocale::uiLanguages() lists them: "ro-RO", "en-US", "C") that has one.
// Returns the translator, which must live as long as the texts are used;
// none where no catalogue applies: the source texts then stand, with no
// error.
std::unique_ptr<QTranslator> InstallTranslations(QCoreApplication &App, const QStringList &Languages);
