#include "language.h"

#include "core_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace velor
{

namespace
{

// Where the catalogues are built in (see src/platform/CMakeLists.txt).
const QString BuiltIn = QStringLiteral(":/i18n");

// The translators installed by the last call, owned by the application.
QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

// The catalogue velor_<language>.qm: from the folder VELOR_TRANSLATIONS
// names when it has one, otherwise the built-in one; empty when neither.
QString catalogue(const QString &language)
{
    const QString name = QStringLiteral("velor_%1.qm").arg(language);
    const QString folder = qEnvironmentVariable("VELOR_TRANSLATIONS");
    if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(name)).isFile())
        return QDir(folder).filePath(name);
    const QString builtIn = BuiltIn + QLatin1Char('/') + name;
    return QFileInfo::exists(builtIn) ? builtIn : QString();
}

// Loads a catalogue (QTranslator::load's file and folder) into the
// application; false, keeping nothing, when it has no words or cannot load.
bool install(const QString &file, const QString &folder = QString())
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder) || translator->isEmpty() || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed().append(translator);
    return true;
}

struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::Language)
};

const QString LanguageKey = QStringLiteral("Language");

} // namespace

QStringList languages(const QLocale &locale)
{
    QStringList result;
    for (const QString &tag : locale.uiLanguages()) {
        // "es-Latn-ES": the language and the territory; a script's four
        // letters are left out, as catalogues and folders are named.
        QStringList parts;
        for (const QString &part : tag.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
            if (!(part.size() == 4 && part.at(0).isUpper()))
                parts.append(part);
        }
        if (parts.isEmpty() || parts.constFirst() == QLatin1String("C") || parts.constFirst() == QLatin1String("POSIX"))
            continue;
        parts.first() = parts.constFirst().toLower();
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString language = parts.join(QLatin1Char('_'));
            if (!result.contains(language))
                result.append(language);
        }
    }
    const QString english = QString::fromUtf16(SourceLanguage);
    result.removeAll(english);
    result.append(english);
    return result;
}

QStringList languages()
{
    static QMutex mutex;
    static QLocale last = QLocale::c();
    static QStringList cached = languages(last);
    const QLocale locale;
    const QMutexLocker lock(&mutex);
    if (locale != last) {
        last = locale;
        cached = languages(locale);
    }
    return cached;
}

QStringList installTranslations(const QLocale &locale)
{
    for (const QPointer<QTranslator> &translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();

    QStringList found;
    for (const QString &language : languages(locale)) {
        if (!catalogue(language).isEmpty())
            found.append(language);
    }
    // Qt's own words (the buttons of its dialogs, its command-line help) in
    // the best language that has the program's words.
    if (!found.isEmpty() && found.constFirst() != QString::fromUtf16(SourceLanguage))
        install(QStringLiteral("qtbase_") + found.constFirst(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The application asks the translator installed last first: English
    // goes in first, the best language last.
    QStringList loaded;
    for (auto language = found.crbegin(); language != found.crend(); ++language) {
        if (install(catalogue(*language)))
            loaded.prepend(*language);
    }
    return loaded;
}

QStringList availableLanguages()
{
    QStringList result{QString::fromUtf16(SourceLanguage)};
    const QStringList files = QDir(BuiltIn).entryList({QStringLiteral("velor_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = file.mid(6, file.size() - 9); // velor_<language>.qm
        if (!result.contains(language))
            result.append(language);
    }
    return result;
}

QString documentLanguage()
{
    const QStringList spoken = availableLanguages();
    for (const QString &language : languages()) {
        if (spoken.contains(language))
            return language.section(QLatin1Char('_'), 0, 0);
    }
    return QString::fromUtf16(SourceLanguage);
}

QString languageName(const QString &language)
{
    // Qt names a language with its main country ("American English",
    // "español de España"): the languages Velor speaks are named plainly.
    static const QHash<QString, QString> plain = {{QStringLiteral("en"), QStringLiteral("English")},
                                                  {QStringLiteral("es"), QStringLiteral("Español")}};
    if (const auto known = plain.constFind(language); known != plain.constEnd())
        return *known;
    QString name = localeOf(language).nativeLanguageName();
    if (name.isEmpty())
        return language;
    name[0] = name.at(0).toUpper();
    return name;
}

QLocale localeOf(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QLocale::c();
    const QLocale locale(trimmed);
    // QLocale gives the C locale for a name it does not know; its own name
    // is checked too, so that "xx_ES" is not taken for Spanish.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QLocale::c();
    const QString language = trimmed.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0).toLower();
    if (QLocale(language).language() != locale.language())
        return QLocale::c();
    return locale;
}

QString languageSetting()
{
    return corePlatform().settings()->value(LanguageKey).toString().trimmed();
}

void setLanguageSetting(const QString &name)
{
    auto settings = corePlatform().settings();
    if (name.isEmpty())
        settings->remove(LanguageKey);
    else
        settings->setValue(LanguageKey, name);
    settings->sync();
}

void useLanguageSetting()
{
    const QLocale locale = localeOf(languageSetting());
    if (locale != QLocale::c())
        QLocale::setDefault(locale);
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("language"),
                              Words::tr("The language of the messages and the reading, as a name such as es or "
                                        "en (default: the system's, from LANG)."),
                              Words::tr("LANGUAGE"));
}

std::optional<QString> useLanguageArgument(const QStringList &arguments)
{
    static const QString Option = QStringLiteral("--language");
    QString name;
    bool given = false;
    // The first argument is the program; "--" ends the options.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == Option) {
            given = true;
            name = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            ++i;
        } else if (argument.startsWith(Option + QLatin1Char('='))) {
            given = true;
            name = argument.mid(Option.size() + 1);
        }
    }
    if (!given)
        return std::nullopt;
    const QLocale locale = localeOf(name);
    if (locale == QLocale::c())
        return name;
    QLocale::setDefault(locale);
    return std::nullopt;
}

QString languageRefusal(const QString &name)
{
    return Words::tr("--language takes the name of a language, such as es or en, not '%1'").arg(name);
}

} // namespace velor
