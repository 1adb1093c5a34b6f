// The program speaks through its catalogues. A pseudo-translation (every text
// of translations/velor_en.ts wrapped in «…» by scripts/translations.py,
// compiled by lrelease) is loaded, every window is opened, and each text a
// user reads or hears there, in its messages, its dialogs and its pages must
// come out wrapped; the command-line tools are run with LANG naming the
// pseudo-language. The same windows, messages and tools are then met in each
// real language the program has, where no English words of the catalogue
// may be left. Beside it: English's plural forms are built in, and the texts
// that are data fall back on English file by file and entry by entry.
#include "content/manual.h"
#include "content/texts.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_update.h"
#include "dictionary/term_page.h"
#include "numerology/reading.h"
#include "platform/language.h"
#include "platform/shift.h"
#include "platform/version.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/every_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/program_run.h"
#include "web/help_window.h"
#include "web/web_pages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace velor;
using namespace velor::test;

namespace
{

// The pseudo-language's catalogue, velor_xx.qm, built by the tests'
// CMakeLists.txt from velor_en.ts.
const QString PseudoFolder = QStringLiteral(VELOR_PSEUDO_FOLDER);
const QString PseudoLanguage = QStringLiteral("xx");

// The real languages the program speaks besides English, each with a locale
// of it, checked as the pseudo-language is.
const QList<std::pair<QString, QString>> RealLanguages = {{QStringLiteral("es"), QStringLiteral("es_ES")}};

// What a user may read that is not the program's words, so is never
// translated, taken out of every text before it is looked at:
// - the product's name and version, a name as the program's own is;
// - what the user typed: the person of the windows' fixture, MARY SMITH;
// - addresses (the fixture's maker site and search engine, a page's
//   address), and the locale's month names (as its dates).
// The interpretation texts, the manual's pages and the dictionary's terms
// are data in a folder per language: the report, the manual and the key
// list are never read here, nor is a text field's content.
QString withoutData(QString text)
{
    static const QRegularExpression address(QStringLiteral("\\b[a-z]+://[^\\s\u00ab\u00bb]*|\\babout:blank\\b"));
    static const QRegularExpression person(QStringLiteral("\\b(MARY|SMITH)\\b"));
    text.remove(productCaption());
    text.remove(productName());
    // The languages, each named in its own language, in Help > Language.
    for (const QString &language : availableLanguages())
        text.remove(languageName(language));
    text.remove(address);
    text.remove(person);
    // Month names come from the locale, as dates do.
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat})
            text.remove(QRegularExpression("\\b" + QLocale().monthName(month, format) + "\\b"));
    }
    return text;
}

// The text with every «…» taken out, innermost first (a text put into
// another by %1 is wrapped inside it), and the data; empty when no letter
// is left, which is a text that came through the catalogue whole.
QString unwrappedPart(const QString &text)
{
    static const QRegularExpression wrapped(QStringLiteral("\u00ab[^\u00ab\u00bb]*\u00bb"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QString rest = withoutData(text);
    for (QString before; before != rest;) {
        before = rest;
        rest.remove(wrapped);
    }
    return rest.contains(letter) ? rest.simplified() : QString();
}

QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// One text a user meets, and where.
struct Shown {
    QString where;
    QString text;
};

QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) + (name.isEmpty() ? QString() : '#' + name);
}

// Every text of a window a user can read or hear: its caption, its
// controls' texts, titles, tips, accessible names and descriptions, the
// items of its lists to choose from, its tabs, the headers of its lists,
// and its menus and toolbars with their items.
QList<Shown> textsOf(QWidget *window)
{
    QList<Shown> shown;
    auto add = [&](const QObject *object, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            shown.append({nameOf(object) + ' ' + what, plainText(text)});
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        // A tab bar's scroll buttons are Qt's, in Qt's catalogues.
        if (qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        // The help window's caption is its page's title: the manual's.
        if (!(w == window && qobject_cast<web::HelpWindow *>(window)))
            add(w, "caption", w->windowTitle());
        add(w, "tip", w->toolTip());
        add(w, "status tip", w->statusTip());
        add(w, "what's this", w->whatsThis());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(w, "title", group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", edit->placeholderText());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(w, "title", menu->title());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, "item", combo->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, "tab", tabs->tabText(i));
                add(w, "tab tip", tabs->tabToolTip(i));
            }
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                add(w, "header", view->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    // The window menu of a window inside another is Qt's, in Qt's
    // catalogues.
    QList<QAction *> qtOwn;
    for (const QMdiSubWindow *inner : window->findChildren<QMdiSubWindow *>()) {
        if (inner->systemMenu())
            qtOwn += inner->systemMenu()->actions();
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->isSeparator() || qtOwn.contains(action))
            continue;
        add(action, "text", action->text());
        // A tip Qt makes from the text is the text again.
        if (action->toolTip() != QString(action->text()).remove('&'))
            add(action, "tip", action->toolTip());
        add(action, "status tip", action->statusTip());
    }
    return shown;
}

// The texts not wrapped whole, as "where: text"; with known, those whose
// "where" is not in it, and known is left with the ones that did not come.
QStringList unwrapped(const QList<Shown> &texts, QStringList *known = nullptr)
{
    QStringList found;
    QStringList seen;
    for (const Shown &shown : texts) {
        if (unwrappedPart(shown.text).isEmpty())
            continue;
        seen.append(shown.where);
        const QString line = shown.where + ": " + shown.text.simplified();
        if (!found.contains(line) && !(known && known->contains(shown.where)))
            found.append(line);
    }
    if (known) {
        for (const QString &where : std::as_const(seen))
            known->removeAll(where);
    }
    return found;
}

// Lists the lines under a heading, one message each (a failure's message is
// cut short); true when there are none.
bool noneListed(const QString &heading, const QStringList &lines)
{
    for (const QString &line : lines)
        qInfo().noquote() << heading + ": " + line;
    return lines.isEmpty();
}

// The English of a catalogue that its language says otherwise: the pieces of
// each source text between its placeholders and line breaks, without its
// mnemonic, that its own translation does not hold (a word both languages
// write alike, "Mental", "PDF", is not English left over). Only pieces of
// five letters or more, or of two words, are kept: shorter ones are words of
// other languages too.
QStringList englishOf(const QString &language)
{
    QFile file(QStringLiteral(VELOR_TRANSLATIONS_FOLDER "/velor_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression between(QStringLiteral("%L?\\d+|%n|[\\r\\n]+|&(?=\\w)"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList pieces;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A plural's forms are one text here: a piece is English only
            // when no form holds it.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (QString piece : source.split(between, Qt::SkipEmptyParts)) {
                piece = piece.simplified();
                const qsizetype letters = piece.count(letter);
                if ((letters >= 5 || (letters >= 4 && piece.contains(' '))) && !translation.contains(piece) &&
                    !pieces.contains(piece))
                    pieces.append(piece);
            }
        }
    }
    return pieces;
}

// The texts that hold English words of the catalogue, as "where: text (the
// words)"; with known, as unwrapped() does.
QStringList englishLeft(const QList<Shown> &texts, const QStringList &english)
{
    QStringList found;
    for (const Shown &shown : texts) {
        const QString text = withoutData(shown.text).remove('&').simplified();
        for (const QString &piece : english) {
            const qsizetype at = text.indexOf(piece);
            if (at < 0)
                continue;
            // Whole words only: "Total" is in "Totales" without being English.
            const auto isLetter = [&](qsizetype i) { return i >= 0 && i < text.size() && text.at(i).isLetter(); };
            if (isLetter(at - 1) || isLetter(at + piece.size()))
                continue;
            const QString line = shown.where + ": " + shown.text.simplified() + " (" + piece + ")";
            if (!found.contains(line))
                found.append(line);
        }
    }
    return found;
}

// Windows whose words are being made translatable elsewhere: the controls
// (object and what of it) whose texts each still shows unwrapped. Once that
// work is merged, their texts come out wrapped and the test names each entry
// to delete; the lists are then to be emptied.
const QHash<QString, QStringList> KnownGaps = {};

// The environment of the command-line tools run here, for the life of the
// object: a language as the user's language, the pseudo-language's catalogue
// in the folder VELOR_TRANSLATIONS names.
class PseudoLanguageEnvironment
{
public:
    // locale: "xx_XX" for the pseudo-language, or a real one ("es_ES").
    explicit PseudoLanguageEnvironment(const QString &locale)
    {
        for (const char *name : Names)
            m_saved.append(qgetenv(name));
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", (locale + ".UTF-8").toUtf8());
        qputenv("VELOR_TRANSLATIONS", PseudoFolder.toUtf8());
    }
    ~PseudoLanguageEnvironment()
    {
        for (int i = 0; i < int(std::size(Names)); ++i) {
            if (m_saved.at(i).isNull())
                qunsetenv(Names[i]);
            else
                qputenv(Names[i], m_saved.at(i));
        }
    }

private:
    static constexpr const char *Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "VELOR_TRANSLATIONS"};
    QList<QByteArray> m_saved;
};

// What a tool wrote that is not its own words: Qt's (the usage line, the
// headings and its own options, in Qt's catalogues), the tools' names, the
// options and the names of their values, and paths.
QString withoutCommandLine(QString text)
{
    static const QStringList qtWords{QStringLiteral("Displays help on commandline options."),
                                     QStringLiteral("Displays help including Qt specific options."),
                                     QStringLiteral("Displays version information."),
                                     QStringLiteral("Usage:"),
                                     QStringLiteral("Options:"),
                                     QStringLiteral("Arguments:"),
                                     QStringLiteral("[options]")};
    static const QRegularExpression tools(QStringLiteral("\\bvelor-(reading|dictionary|people)\\b"));
    static const QRegularExpression code(QStringLiteral(
        "(?<![\\p{L}'])(--?[a-z][a-z-]*|<[A-Z-]+>|[A-Z][A-Z]+|[^\\s\u00ab\u00bb]*/[^\\s\u00ab\u00bb]*)(?![\\p{L}'])"));
    for (const QString &words : qtWords)
        text.remove(words);
    text.remove(tools);
    text.remove(code);
    return text;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_pseudo.load("velor_" + PseudoLanguage, PseudoFolder), qPrintable(PseudoFolder));
        QVERIFY(!m_pseudo.isEmpty());
    }

    // Every window with the pseudo-translation: no word of the program's
    // left unwrapped.
    void everyWindowTranslated_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const QString &name : EveryWindow::names()) {
            QTest::newRow(qPrintable(name)) << name << PseudoLanguage;
            for (const auto &[language, locale] : RealLanguages)
                QTest::newRow(qPrintable(language + ": " + name)) << name << language;
        }
    }
    void everyWindowTranslated()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        const Speaking speaking(language, m_pseudo);
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        const QList<Shown> texts = textsOf(shown);
        QVERIFY(texts.size() > 3);

        if (language != PseudoLanguage) {
            QVERIFY2(!speaking.english().isEmpty(), qPrintable("no catalogue for " + language));
            QVERIFY2(noneListed("English left", englishLeft(texts, speaking.english())),
                     "texts of the window are in English: see above");
            return;
        }
        QStringList mended = KnownGaps.value(window);
        const QStringList left = unwrapped(texts, &mended);
        const bool none = noneListed("not translated", left);
        QVERIFY2(noneListed("translated now, so no longer a known gap (delete it from KnownGaps)", mended),
                 "some known gaps of the window are translated now: see above");
        QVERIFY2(none, "texts of the window are not translated: see above");
    }

    // The messages, questions and file dialogs of the windows, through the
    // platform's seams.
    void messagesTranslated_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("language");
        const QList<std::pair<const char *, const char *>> actions = {
            {"first window: the dictionary missing", "no dictionary"},
            {"dictionary: Search with nothing typed", "no search term"},
            {"dictionary: Search for a term it lacks", "term not found"},
            {"dictionary: File, Update", "update"},
            {"the update reminder's question", "reminder"},
            {"entry form: Next with no first name", "no first name"},
            {"entry form: Open a file of another kind", "not a reading"},
            {"reading form: a number that cannot be calculated", "failed number"},
            {"Help, Language: another language chosen", "language chosen"}};
        for (const auto &[row, action] : actions) {
            QTest::newRow(row) << action << PseudoLanguage;
            for (const auto &[language, locale] : RealLanguages)
                QTest::newRow(qPrintable(language + ": " + row)) << action << language;
        }
    }
    void messagesTranslated()
    {
        QFETCH(QString, action);
        QFETCH(QString, language);
        const Speaking speaking(language, m_pseudo);
        PlatformScope p;
        if (action == "no dictionary") {
            EveryWindow windows(*p);
            QFile::remove(QDir(p->folder).filePath("numerology.dll"));
            QWidget *first = windows.open("first window");
            child<QRadioButton>(first, "optChoice1")->click();
            child<QPushButton>(first, "cmdProceed")->click();
        } else if (action == "no search term" || action == "term not found") {
            EveryWindow windows(*p);
            QWidget *dictionary = windows.open("dictionary");
            child<QLineEdit>(dictionary, "txtKey")->setText(action == "no search term" ? "" : "zzzz");
            child<QPushButton>(dictionary, "cmdSearch")->click();
        } else if (action == "update") {
            const QString main = QDir(p->folder).filePath("numerology.dll");
            const QString update = p->tempPath("update.db");
            QCOMPARE(DictionaryStore::create(main, {{"numerology", "7", "https://terms.example/7"}}), QString());
            QCOMPARE(DictionaryStore::create(update, {{"numerology", "8", "https://terms.example/8"}}), QString());
            p->openPaths.enqueue(update);
            RunDictionaryUpdate(nullptr, DictionaryStore(main), {});
        } else if (action == "reminder") {
            auto settings = p->settings();
            settings->setValue("Settings/" + ShiftEncode("LastReminderDate"),
                               ShiftEncode(p->fixedToday.addDays(-30).toString(Qt::ISODate)));
            settings->sync();
            web::UpdateReminder(nullptr);
        } else if (action == "no first name" || action == "not a reading") {
            EntryWindow form;
            p->openPaths.enqueue(p->tempPath("reading.txt"));
            child<QPushButton>(&form, action == "no first name" ? "cmdNext" : "cmdOpen")->click();
        } else if (action == "failed number") {
            ReadingServices services;
            services.person = [] { return Person("MARY", "", "SMITH", "14", 7, "19x5"); };
            services.today = [] { return QDate(2026, 12, 7); };
            services.showSingle = [](const ReportDocument &) {};
            services.showDocument = [](const ReportDocument &) {};
            ReadingWindow form(services);
            child<QPushButton>(&form, "cmdLifePath")->click();
        } else if (action == "language chosen") {
            EntryWindow form;
            QAction *item = form.findChild<QAction *>("mnuLanguage_" + (language == PseudoLanguage ? "en" : language));
            QVERIFY(item);
            item->trigger();
        }
        QList<Shown> texts;
        for (const FakePlatform::Message &message : std::as_const(p->messages))
            texts.append({"message", message.text});
        for (const FileDialogOptions &dialog : std::as_const(p->dialogs))
            texts << Shown{"file dialog's title", dialog.title} << Shown{"file dialog's filter", dialog.filter};
        QVERIFY(!texts.isEmpty());
        if (language != PseudoLanguage) {
            QVERIFY2(!speaking.english().isEmpty(), qPrintable("no catalogue for " + language));
            QVERIFY2(noneListed("English left", englishLeft(texts, speaking.english())),
                     "texts are in English: see above");
            return;
        }
        const QStringList found = unwrapped(texts);
        QVERIFY2(noneListed("not translated", found), "texts are not translated: see above");
    }

    // The dictionary's own pages: what the page pane shows. The terms and
    // their definitions are data (here figures, which no language writes
    // differently).
    // The working of readings ("How it was calculated"): every line comes
    // through the catalogue, the month's name from the locale.
    void workingTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow(qPrintable(PseudoLanguage)) << PseudoLanguage;
        for (const auto &[language, locale] : RealLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void workingTranslated()
    {
        QFETCH(QString, language);
        const Speaking speaking(language, m_pseudo);
        QList<Shown> texts;
        for (const Person &person :
             {Person("MARY", "ANN", "SMITH", "14", 7, "1985"), Person("MARY", "Q", "X\u00c9", "1", 1, "1900"),
              Person("SMITH", "", "Y", "3x", 5, "1990"),
              Person(QString(3700, QLatin1Char('I')), "", "SMITH", "5", 5, "1950")}) {
            const Reading reading = calculate(person, QDate(2026, 7, 2));
            for (qsizetype i = 0; i < reading.working.size(); ++i)
                texts.append({"working", reading.working.at(i).toString()});
        }
        QVERIFY(texts.size() > 300);
        if (language != PseudoLanguage) {
            QVERIFY2(!speaking.english().isEmpty(), qPrintable("no catalogue for " + language));
            QVERIFY2(noneListed("English left", englishLeft(texts, speaking.english())),
                     "texts are in English: see above");
            return;
        }
        QVERIFY2(noneListed("not translated", unwrapped(texts)), "texts are not translated: see above");
    }

    void termPagesTranslated_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page :
             {"start page", "start page offline", "a term", "a term offline, no definition", "no such term",
              "no such term, the nearest ones", "a web page that did not load", "a web page while offline"})
            QTest::newRow(page) << page;
    }
    void termPagesTranslated()
    {
        QFETCH(QString, page);
        const Pseudo pseudo(m_pseudo);
        const DictionaryRecord defined{"numerology", "7", "https://terms.example/7", "1 + 6 = 7", "8; 9"};
        const DictionaryRecord bare{"numerology", "7", "https://terms.example/7"};
        termpage::Request notice;
        notice.kind = termpage::Request::Notice;
        notice.page = QUrl("https://terms.example/7");
        notice.back = termpage::termUrl("7");
        notice.offline = page.endsWith("offline");
        const QString html = page.startsWith("start page")       ? termpage::startHtml(page == "start page")
                             : page == "a term"                  ? termpage::termHtml("7", defined, true)
                             : page.startsWith("a term offline") ? termpage::termHtml("7", bare, false)
                             : page == "no such term"            ? termpage::termHtml("77", std::nullopt, true)
                             : page.startsWith("no such term")   ? termpage::termHtml("77", std::nullopt, true, {"7"})
                                                                 : termpage::noticeHtml(notice);
        QTextDocument document;
        document.setHtml(html);
        const QStringList found = unwrapped(
            {{"title", document.metaInformation(QTextDocument::DocumentTitle)}, {"page", document.toPlainText()}});
        QVERIFY2(noneListed("not translated", found), qPrintable("texts of the page are not translated:\n" + html));
    }

    // velor-reading and velor-dictionary speak the language LANG names.
    void commandLineTranslated_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("language");
        QTest::newRow("velor-reading --help")
            << "velor-reading" << QStringList{"--help"} << QByteArray() << PseudoLanguage;
        QTest::newRow("velor-reading, a wrong option")
            << "velor-reading" << QStringList{"--today", "soon"} << QByteArray() << PseudoLanguage;
        QTest::newRow("velor-reading, a batch with a row refused")
            << "velor-reading" << QStringList{"--batch", "-"} << QByteArray("first,last,month,day,year\nann\n")
            << PseudoLanguage;
        QTest::newRow("velor-dictionary --help")
            << "velor-dictionary" << QStringList{"--help"} << QByteArray() << PseudoLanguage;
        QTest::newRow("velor-dictionary, a dictionary that is not there")
            << "velor-dictionary" << QStringList{"--database", "/nonexistent/numerology.dll", "show", "7"}
            << QByteArray() << PseudoLanguage;
        QTest::newRow("velor-dictionary, a command without its argument")
            << "velor-dictionary" << QStringList{"search"} << QByteArray() << PseudoLanguage;
        QTest::newRow("velor-people --help")
            << "velor-people" << QStringList{"--help"} << QByteArray() << PseudoLanguage;
        QTest::newRow("velor-people, a list that cannot be made")
            << "velor-people" << QStringList{"--database", "/nonexistent/people.db",
                                             "add",        "--first",
                                             "MARY",       "--last",
                                             "SMITH",      "--month",
                                             "7",          "--day",
                                             "3",          "--year",
                                             "1962"}
            << QByteArray() << PseudoLanguage;
        // Each real language, by LANG for the help and by --language for the
        // messages.
        for (const auto &[language, locale] : RealLanguages) {
            QTest::newRow(qPrintable(language + ": velor-reading --help"))
                << "velor-reading" << QStringList{"--help"} << QByteArray() << language;
            QTest::newRow(qPrintable(language + ": velor-reading, a batch with a row refused"))
                << "velor-reading" << QStringList{"--language", language, "--batch", "-"}
                << QByteArray("first,last,month,day,year\nann\n") << language;
            QTest::newRow(qPrintable(language + ": velor-dictionary --help"))
                << "velor-dictionary" << QStringList{"--help"} << QByteArray() << language;
            QTest::newRow(qPrintable(language + ": velor-people --help"))
                << "velor-people" << QStringList{"--language=" + language, "--help"} << QByteArray() << language;
        }
    }
    void commandLineTranslated()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, language);
        ProgramRun run;
        {
            const PseudoLanguageEnvironment environment(language == PseudoLanguage ? PseudoLanguage + "_XX"
                                                        : arguments.constFirst().startsWith("--language")
                                                            ? QStringLiteral("en_US")
                                                            : localeOf(language).name());
            run = runProgram(toolPath(tool), arguments, {input});
        }
        const QString written = QString::fromUtf8(run.out + run.err);
        if (language != PseudoLanguage) {
            const QList<Shown> texts{{"output", withoutCommandLine(written)}};
            QVERIFY2(!englishOf(language).isEmpty(), qPrintable(language));
            QVERIFY2(noneListed("English left", englishLeft(texts, englishOf(language))),
                     qPrintable("the output is in English:\n" + written));
            // And it is not English's: the same command in English says
            // something else.
            QStringList inEnglish = arguments;
            inEnglish.removeIf([](const QString &argument) { return argument.startsWith("--language="); });
            if (const qsizetype at = inEnglish.indexOf("--language"); at >= 0)
                inEnglish.remove(at, 2);
            ProgramRun english;
            {
                const PseudoLanguageEnvironment environment(QStringLiteral("en_US"));
                english = runProgram(toolPath(tool), inEnglish, {input});
            }
            QVERIFY(written != QString::fromUtf8(english.out + english.err));
            return;
        }
        QVERIFY2(written.contains(u'\u00ab'), qPrintable(written));
        const QString rest = unwrappedPart(withoutCommandLine(written));
        QVERIFY2(rest.isEmpty(), qPrintable("Not translated: " + rest + "\nin:\n" + written));
    }

    // English is the sources' language, but its plurals come from the
    // English catalogue, built in and loaded whatever the language.
    void englishPlurals_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_GB";
        QTest::newRow("the C locale") << "C";
        QTest::newRow("a language with no catalogue") << "sw_KE";
    }
    void englishPlurals()
    {
        QFETCH(QString, locale);
        QCOMPARE(installTranslations(QLocale(locale)), QStringList{"en"});
        const auto rows = [](int n) {
            return QCoreApplication::translate("velor::Batch", "%n row(s): %1 read, %2 refused", nullptr, n);
        };
        QCOMPARE(rows(1), QStringLiteral("1 row: %1 read, %2 refused"));
        QCOMPARE(rows(2), QStringLiteral("2 rows: %1 read, %2 refused"));
        QCOMPARE(rows(0), QStringLiteral("0 rows: %1 read, %2 refused"));
        installTranslations(QLocale::c());
    }

    // The languages asked for, best first, each in full and then shorter,
    // English always last.
    void languagesOfALocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::newRow("Spanish of Spain") << "es_ES"
                                          << "es_ES es";
        QTest::newRow("Portuguese of Brazil") << "pt_BR"
                                              << "pt_BR pt";
        QTest::newRow("English of the United States") << "en_US"
                                                      << "en_US";
        QTest::newRow("the C locale") << "C"
                                      << "";
    }
    void languagesOfALocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        const QStringList found = languages(QLocale(locale));
        const QStringList expected = first.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(found.mid(0, expected.size()), expected);
        QCOMPARE(found.constLast(), QStringLiteral("en"));
        QCOMPARE(found.count("en"), 1);
    }

    // The names --language and the setting Language take.
    void languageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("locale"); // empty: no language
        QTest::newRow("a language") << "es"
                                    << "es_ES";
        QTest::newRow("with its country") << "es_MX"
                                          << "es_MX";
        QTest::newRow("as a tag") << "es-MX"
                                  << "es_MX";
        QTest::newRow("spaces around") << " en "
                                       << "en_US";
        QTest::newRow("no language") << "xx"
                                     << "";
        QTest::newRow("a language of nowhere") << "xx_ES"
                                               << "";
        QTest::newRow("a word") << "spanish"
                                << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void languageNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, locale);
        const QLocale found = localeOf(name);
        QCOMPARE(found == QLocale::c() ? QString() : found.name(), locale);
    }

    // Help, Language keeps the choice for the next start and says so; the
    // next start speaks it.
    void languageChosenFromTheMenu()
    {
        const LocaleScope keep(QLocale::c());
        PlatformScope p;
        EntryWindow form;
        QAction *system = form.findChild<QAction *>("mnuLanguageSystem");
        QAction *spanish = form.findChild<QAction *>("mnuLanguage_es");
        QVERIFY(system && spanish && form.findChild<QAction *>("mnuLanguage_en"));
        QVERIFY(system->isChecked());
        spanish->trigger();
        QCOMPARE(languageSetting(), QStringLiteral("es"));
        QCOMPARE(p->messages.size(), 1);
        QVERIFY2(p->messages.constFirst().text.contains("started again"), qPrintable(p->messages.constFirst().text));
        // The next start.
        useLanguageSetting();
        QCOMPARE(QLocale().language(), QLocale::Spanish);
        EntryWindow next;
        QVERIFY(next.findChild<QAction *>("mnuLanguage_es")->isChecked());
        next.findChild<QAction *>("mnuLanguageSystem")->trigger();
        QCOMPARE(languageSetting(), QString());
        QCOMPARE(p->messages.size(), 2);
    }

    // The texts that are data, in a language that has only some of them (a
    // folder of this test's own, "eo"): each file and each entry comes from
    // that language where it has it, otherwise from English.
    void dataFallsBackOnEnglish()
    {
        const QString english2 = content::text("LifePath", 2);
        const QString englishDestiny = content::text("Destiny", 1);
        QVERIFY(!english2.isEmpty() && !englishDestiny.isEmpty());
        const LocaleScope esperanto(QLocale(QLocale::Esperanto));
        QVERIFY2(languages().contains("eo"), qPrintable(languages().join(' ')));
        // Interpretation texts, entry by entry.
        QCOMPARE(content::text("LifePath", 1), QStringLiteral("Via \u0109efa celo estu sendependeco."));
        QCOMPARE(content::text("LifePath", 2), english2);
        QCOMPARE(content::text("Destiny", 1), englishDestiny);
        // The manual, page by page; its links and style sheet too.
        QCOMPARE(manual::address("index.html#top"), QUrl("qrc:/manual/eo/index.html#top"));
        QCOMPARE(manual::address("about.html"), QUrl("qrc:/manual/en/about.html"));
        QCOMPARE(manual::inLanguage(QUrl("qrc:/manual/eo/about.html#updates")),
                 QUrl("qrc:/manual/en/about.html#updates"));
        QCOMPARE(manual::inLanguage(QUrl("qrc:/manual/en/index.html")), QUrl("qrc:/manual/eo/index.html"));
        PlatformScope p;
        web::HelpWindow *help = web::HelpWindow::showManual("index.html");
        QTextBrowser *browser = help->browser();
        QVERIFY(browser->toPlainText().contains("Enhavo"));
        QVERIFY(!browser->loadResource(QTextDocument::StyleSheetResource, QUrl("manual.css")).isNull());
        emit browser->anchorClicked(QUrl("about.html"));
        QCOMPARE(help->source(), QUrl("qrc:/manual/en/about.html"));
        QVERIFY(!browser->toPlainText().trimmed().isEmpty());
        delete help;
    }

private:
    // The language a test checks, for the life of the object: the
    // pseudo-translation installed, or a real language as the default locale
    // with its catalogues, as the program installs them.
    class Speaking
    {
    public:
        Speaking(const QString &language, QTranslator &pseudo) : m_pseudo(pseudo)
        {
            if (language == PseudoLanguage) {
                QCoreApplication::installTranslator(&m_pseudo);
                m_real = false;
                return;
            }
            for (const auto &[name, locale] : RealLanguages) {
                if (name == language)
                    QLocale::setDefault(QLocale(locale));
            }
            installTranslations();
            m_english = englishOf(language);
        }
        ~Speaking()
        {
            if (!m_real) {
                QCoreApplication::removeTranslator(&m_pseudo);
                return;
            }
            QLocale::setDefault(m_saved);
            installTranslations(QLocale::c());
        }
        // The English words the language's catalogue says otherwise.
        const QStringList &english() const { return m_english; }

    private:
        QTranslator &m_pseudo;
        bool m_real = true;
        QLocale m_saved;
        QStringList m_english;
    };

    // The pseudo-translation installed for the life of the object.
    class Pseudo
    {
    public:
        explicit Pseudo(QTranslator &translator) : m_translator(translator)
        {
            QCoreApplication::installTranslator(&m_translator);
        }
        ~Pseudo() { QCoreApplication::removeTranslator(&m_translator); }

    private:
        QTranslator &m_translator;
    };

    // The default locale for the life of the object.
    class LocaleScope
    {
    public:
        explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
        ~LocaleScope() { QLocale::setDefault(m_saved); }

    private:
        QLocale m_saved;
    };

    QTranslator m_pseudo;
};

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
