#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks: its words come from translation
// catalogues (velor_<language>.qm, compiled from translations/*.ts and built
// in), its texts from a folder per language (interpretation texts, manual,
// dictionary), and English is the language of the sources and the fallback
// of everything. Qt Core only, for the command-line programs too.
namespace velor
{

// The language English texts are kept under.
inline constexpr char16_t SourceLanguage[] = u"en";

// The languages to take words and texts in, best first, as their folders
// and catalogues are named: the user-interface languages of the locale, each
// in full and then shorter ("pt-BR" gives "pt_BR", then "pt"; a script is
// left out), always ending with English. The default locale is the system's (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG) unless the program sets another with
// QLocale::setDefault before it asks.
QStringList languages(const QLocale &locale);
// The same for the default locale, worked out again only when that changes:
// what the loaders of texts ask on every look-up.
QStringList languages();

// Installs the program's translations in the application for the locale:
// the English catalogue (the plural forms of the English words), then the
// catalogue of each of the locale's languages that has one, the best last so
// that it is asked first, and Qt's own words for the best of them where the
// system has them. Replaces the ones an earlier call installed. A folder
// named by VELOR_TRANSLATIONS is searched for catalogues before the built-in
// ones, so that a translator can try one without rebuilding the program.
// Returns the languages whose catalogue was installed, best first (a
// catalogue with no words in it is not).
QStringList installTranslations(const QLocale &locale = QLocale());

} // namespace velor
