#pragma once

#include <QCommandLineOption>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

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

// The language a document is written in, as HTML's lang names it ("en",
// "es"): the best language of the default locale's that the program has its
// words in.
QString documentLanguage();

// The languages the program has its words in, as their catalogues are named:
// English and every built-in catalogue's language, in that order.
QStringList availableLanguages();

// A language's name in that language, as a menu offers it ("English",
// "Español"): a name, never translated.
QString languageName(const QString &language);

// The locale a language name gives ("es", "es_MX", "es-MX"); the C locale
// for a name that is no language.
QLocale localeOf(const QString &name);

// The setting Language: the language the desktop program speaks, as a name
// ("es"), or empty for the system's. Read at start-up: a change takes effect
// when the program is started again.
QString languageSetting();
void setLanguageSetting(const QString &name);
// Makes the language the setting names the default locale, when it names
// one; the system's stays otherwise.
void useLanguageSetting();

// The option --language of the command-line programs, with its help.
QCommandLineOption languageOption();
// Makes the language that --language names in the arguments ("--language
// es" or "--language=es") the default locale, before the program's words are
// installed, so that the help and every message are in it. Returns the name
// it could not use (one that is no language), to be refused once the words
// are installed; nothing when it could, or when no --language was given.
std::optional<QString> useLanguageArgument(const QStringList &arguments);
// Why --language cannot take a name, in the user's words.
QString languageRefusal(const QString &name);

} // namespace velor
