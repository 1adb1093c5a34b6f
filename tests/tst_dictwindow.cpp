/*
 * Drives the dictionary window through its widgets against a fake platform, a local web server
 * standing in for the maker's site and search engine, and a dictionary built from the Keys, Paths
 * and Related tables. Each test makes a fresh Setting and opens a window on the store. It clicks
 * buttons, radio options, list entries and toolbar actions, then checks the key list, the messages
 * the fake recorded and the addresses the pane was sent to. It also checks what the pane shows by
 * running scripts in its page. Page checks poll with QTRY, because loads finish later in the event
 * loop.
 */
#include "dictionary/dictionary_open.h"
#include "dictionary/dictionary_pane.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_window.h"
#include "dictionary/term_page.h"
#include "support/fake_platform.h"
#include "support/faults.h"
#include "support/helpers.h"
#include "support/local_web_server.h"
#include "web/page_scheme.h"
#include "web/web_pages.h"
#include "web/web_search_window.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

using namespace velor;
using namespace velor::test;

namespace
{

// The dictionary of the tests, in table order: mixed case, a term that
// begins another, a duplicate, an asterisk, an empty Key, a link that is no
// web page, two terms that are web addresses themselves and a term with
// marks that HTML would take for its own.
const QStringList Keys{"Life Path",
                       "Life",
                       "Destiny",
                       "Karmic Debt",
                       "Karmic Debt",
                       "MASTER Number",
                       "Star*Sign",
                       "Pythagoras",
                       "",
                       "Local File",
                       "www.velor.example/tarot",
                       "https://velor.example/angel",
                       "Cross & <Angle>"};
// The same Keys in the key list's order: as a person sorts them, letter
// case and punctuation after the letters, the two equal Keys in table order.
const QStringList Listed{"",
                         "Cross & <Angle>",
                         "Destiny",
                         "https://velor.example/angel",
                         "Karmic Debt",
                         "Karmic Debt",
                         "Life",
                         "Life Path",
                         "Local File",
                         "MASTER Number",
                         "Pythagoras",
                         "Star*Sign",
                         "www.velor.example/tarot"};
// Keys found by a search, in the key list's order.
QStringList inListOrder(QStringList keys)
{
    // stable_sort keeps equal ranks in their given order; both Karmic Debt entries rank at the
    // first match and stay together, and a key missing from Listed gets -1 and sorts first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString &a, const QString &b) { return Listed.indexOf(a) < Listed.indexOf(b); });
    return keys;
}
// Paths runs parallel to Keys row for row; the empty entry is Local File's, which Setting turns
// into a file address instead of a server page.
const QStringList Paths{"/lifepath",   "/life",      "/destiny", "/karmic-first", "/karmic-second", "/master", "/star",
                        "/pythagoras", "/blank-key", "",         "/tarot",        "/angel",         "/cross"};
// Every record but "Life" has a definition: "Meaning N of KEY.", N its row.
const QString CrossDefinition = QStringLiteral("Shown <b>as typed</b> & never read as &amp; markup.");
// Related terms as one semicolon-separated text, for two terms only; No Such Term names no record,
// and following it reaches the page for a text that is no term.
const QMap<QString, QString> Related{{"Life Path", "Destiny; Cross & <Angle>"},
                                     {"Cross & <Angle>", "Life Path; No Such Term"}};

// The information message for a search or Display that finds nothing; the carriage return joins
// its two lines.
const QString NotFound = QStringLiteral("Keyword not found - Please search in google\r"
                                        "Or write to us so that we can add the term in our dictionary");
const QString EnterTerm = QStringLiteral("Please Enter Search Term");

// The fake platform, a local web server as the maker's site and search
// engine, and the dictionary beside the program.
struct Setting {
    // Declared first so the fake exists before the server and before dictionary, whose initializer
    // reads the fake's folder.
    PlatformScope p;
    LocalWebServer server;
    QString dictionary = QDir(p->folder).filePath("numerology.dll");

    explicit Setting(int online = 1)
    {
        p->online = online;
        auto settings = p->settings();
        // Both addresses point into the local server, and sync writes them out before any window
        // reads the settings.
        settings->setValue("MakerSite", server.url("/maker"));
        settings->setValue("WebSearch/Engine", server.url("/engine"));
        settings->sync();
        QList<DictionaryRecord> records;
        for (int i = 0; i < Keys.size(); ++i) {
            // Life gets no definition and Cross & <Angle> the text with markup; Destiny, at row 2,
            // gets "Meaning 2 of Destiny.".
            const QString definition = Keys[i] == "Life" ? QString()
                                       : Keys[i] == "Cross & <Angle>"
                                           ? CrossDefinition
                                           : QStringLiteral("Meaning %1 of %2.").arg(i).arg(Keys[i]);
            // Related.value gives an empty text for the terms that have no related ones.
            records.append({"numerology", Keys[i], Paths[i].isEmpty() ? "file:///etc/hostname" : server.url(Paths[i]),
                            definition, Related.value(Keys[i])});
        }
        const QString error = DictionaryStore::create(dictionary, records);
        // A fixture that cannot build its dictionary stops the whole run, as every test depends on
        // it.
        if (!error.isEmpty())
            qFatal("fixture: %s", qPrintable(error));
    }
};

QLineEdit *searchBox(DictionaryWindow &window)
{
    return child<QLineEdit>(&window, "txtKey");
}

QTreeView *keyList(DictionaryWindow &window)
{
    return child<QTreeView>(&window, "lstKeys");
}

QStringList listed(DictionaryWindow &window)
{
    // Reads column 0 of every row of the key list's model, so it reports what the list holds, not
    // only the rows scrolled into view.
    QStringList keys;
    const QAbstractItemModel *model = keyList(window)->model();
    for (int i = 0; i < model->rowCount(); ++i)
        keys.append(model->index(i, 0).data().toString());
    return keys;
}

// Where an entry of the key list is drawn, to click it.
QPoint entry(DictionaryWindow &window, int row)
{
    // visualRect is in viewport coordinates, which is what mouseClick on the viewport takes; the
    // row must be laid out, so the window has to be shown first.
    return keyList(window)->visualRect(keyList(window)->model()->index(row, 0)).center();
}

QStringList informationTexts(FakePlatform &p)
{
    QStringList texts;
    for (const auto &m : p.messages)
        texts.append((m.kind == FakePlatform::Message::Information ? "i:" : "other:") + m.text);
    return texts;
}

QRadioButton *mode(DictionaryWindow &window, const QString &name)
{
    return child<QRadioButton>(&window, name);
}

void press(DictionaryWindow &window, const QString &how)
{
    // Any other value of how clicks Display.
    if (how == "button")
        child<QPushButton>(&window, "cmdSearch")->click();
    else if (how == "enter")
        QTest::keyClick(searchBox(window), Qt::Key_Return);
    else
        child<QPushButton>(&window, "cmdDisplay")->click();
}

// The addresses the pane was sent to.
QStringList sentTo(const QSignalSpy &spy)
{
    QStringList addresses;
    for (const QList<QVariant> &signal : spy)
        addresses.append(signal.first().toUrl().toString());
    return addresses;
}

QUrl paneUrl(DictionaryWindow &window)
{
    return window.pane()->view()->url();
}

// The value of a script run in the pane's page (empty when it gives none).
// An answer that comes too late lands in the shared state, not on a stack
// long gone.
QString inPage(DictionaryWindow &window, const QString &script)
{
    struct Answer {
        QString value;
        bool done = false;
    };
    auto answer = std::make_shared<Answer>();
    window.pane()->view()->page()->runJavaScript(script, [answer](const QVariant &value) {
        answer->value = value.toString();
        answer->done = true;
    });
    // Two seconds at most; past that a marker text no test expects is returned, so a comparison
    // fails with a readable value instead of waiting on.
    if (!QTest::qWaitFor([&] { return answer->done; }, 2000))
        return QStringLiteral("<no answer from the page>");
    return answer->value;
}

// Every address the pane's page asks for, web pages and their parts.
class RequestRecorder : public QWebEngineUrlRequestInterceptor
{
public:
    explicit RequestRecorder(DictionaryWindow &window)
    {
        // The interceptor is set on the page's profile, so requests from every page sharing that
        // profile are recorded, not only this view's.
        window.pane()->view()->page()->profile()->setUrlRequestInterceptor(this);
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override { urls.append(info.requestUrl()); }
    QList<QUrl> urls;
};

// The heading of the page in the pane, once that page has loaded.
QString heading(DictionaryWindow &window)
{
    // Empty until the document reports complete and has an h1, so QTRY comparisons keep polling
    // through a load instead of reading a half-built page.
    return inPage(window, "document.readyState == 'complete' && document.querySelector('h1')"
                          " ? document.querySelector('h1').textContent : ''");
}

} // namespace

class TestDictWindow : public QObject
{
    Q_OBJECT
private slots:
    void opens()
    {
        // A new window must list every key in list order, start in exact mode, load the maker's
        // site from the settings into the pane and show no message.
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        QCOMPARE(window.windowTitle(), QStringLiteral("Velor Numerology 2.10"));
        window.show();
        QCOMPARE(listed(window), Listed);
        QVERIFY(child<QRadioButton>(&window, "optExact")->isChecked());
        QCOMPARE(keyList(window)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Keywords"));
        auto *pane = child<DictionaryPane>(&window, "frmMainDict");
        QVERIFY(child<QWebEngineView>(pane, "WB")->isVisible());
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
        // Nothing is pending before any wildcard search.
        QCOMPARE(window.pendingPage(), QString());
        QVERIFY(s.p->messages.isEmpty());
    }

    // The local searches, by the button and by Enter, which agree on every
    // non-blank text.
    void search_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("address"); // where the pane goes; empty: it stays
        // Exact mode matches terms that begin with the trimmed text in any letter case: LIFE finds
        // Life Path and Life, while number, inside MASTER Number, finds nothing.
        QTest::newRow("exact: capitals find every case, no address")
            << "optExact"
            << "LIFE" << QStringList{"Life Path", "Life"} << "";
        QTest::newRow("exact: spaces around, duplicates kept")
            << "optExact"
            << "  karmic " << QStringList{"Karmic Debt", "Karmic Debt"} << "";
        QTest::newRow("exact: a web address is where the pane goes")
            << "optExact"
            << " WWW.Velor " << QStringList{"www.velor.example/tarot"} << "http://www.velor";
        QTest::newRow("exact: whole term, no address") << "optExact"
                                                       << "life path" << QStringList{"Life Path"} << "";
        QTest::newRow("exact: longer than any term") << "optExact"
                                                     << "life paths" << QStringList{} << "";
        QTest::newRow("exact: middle text finds nothing") << "optExact"
                                                          << "number" << QStringList{} << "";
        QTest::newRow("exact: asterisk compared as itself") << "optExact"
                                                            << "star*" << QStringList{"Star*Sign"} << "";
        QTest::newRow("wildcard: middle text") << "optWildCard"
                                               << "Number" << QStringList{"MASTER Number"} << "";
        QTest::newRow("wildcard: start of a term") << "optWildCard"
                                                   << "life" << QStringList{"Life Path", "Life"} << "";
        QTest::newRow("wildcard: a web address with its scheme")
            << "optWildCard"
            << "HTTPS://velor.example" << QStringList{"https://velor.example/angel"} << "https://velor.example";
        QTest::newRow("wildcard: part of an address is no address")
            << "optWildCard"
            << "velor.example" << QStringList{"www.velor.example/tarot", "https://velor.example/angel"} << "";
        QTest::newRow("wildcard: the asterisk itself") << "optWildCard"
                                                       << "*" << QStringList{"Star*Sign"} << "";
        // li*h finds nothing, since an asterisk only ever matches itself.
        QTest::newRow("wildcard: asterisk is no pattern") << "optWildCard"
                                                          << "li*h" << QStringList{} << "";
        QTest::newRow("wildcard: term at the very end") << "optWildCard"
                                                        << "gn" << QStringList{"Star*Sign"} << "";
        QTest::newRow("wildcard: nothing") << "optWildCard"
                                           << "zodiac" << QStringList{} << "";
    }
    void search()
    {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QFETCH(QString, address);
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        mode(window, option)->click();
        // Both ways run on one window in turn; the box is cleared between them, which must bring
        // every key back before the next search.
        for (const QString how : {"button", "enter"}) {
            searchBox(window)->clear();
            QCOMPARE(listed(window), Listed); // clearing the box restored the list
            searchBox(window)->setText(text);
            // Messages are cleared after the text is set, so only those of the press are compared.
            s.p->messages.clear();
            QSignalSpy sent(window.pane(), &DictionaryPane::navigated);
            press(window, how);
            QCOMPARE(listed(window), inListOrder(found));
            // A search that finds nothing shows NotFound once as information; one that finds
            // something shows no message.
            const QStringList messages = found.isEmpty() ? QStringList{"i:" + NotFound} : QStringList{};
            QCOMPARE(informationTexts(*s.p), messages);
            QCOMPARE(sentTo(sent), address.isEmpty() ? QStringList{} : QStringList{address});
            // In wildcard mode the window keeps the trimmed, lowercased text as its pending page,
            // e.g. "number" for "Number".
            if (option == "optWildCard")
                QCOMPARE(window.pendingPage(), text.trimmed().toLower());
        }
    }

    // Blank texts: the button only asks; Enter and Display restore the list
    // first; a text of spaces searches for the empty term by Enter.
    void blankText_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("listAfter");
        QTest::addColumn<QStringList>("messages");
        // Every key but the empty one: the pattern . needs at least one character.
        const QStringList nonEmpty = QStringList(Keys).filter(QRegularExpression("."));
        // listAfter is written in table order but compared after inListOrder, so only which keys
        // appear, duplicates counted, matters.
        QTest::newRow("button, empty") << "optExact"
                                       << ""
                                       << "button" << Keys << QStringList{"i:" + EnterTerm};
        QTest::newRow("button, spaces") << "optExact"
                                        << "   "
                                        << "button" << Keys << QStringList{"i:" + EnterTerm};
        QTest::newRow("button, spaces, web mode") << "optGoogle"
                                                  << "  "
                                                  << "button" << Keys << QStringList{"i:" + EnterTerm};
        QTest::newRow("enter, empty") << "optWildCard"
                                      << ""
                                      << "enter" << Keys << QStringList{"i:" + EnterTerm};
        // In exact mode every key begins with the empty trimmed text, so spaces and Enter list
        // them all; wildcard mode leaves out the empty key.
        QTest::newRow("enter, spaces, exact lists all") << "optExact"
                                                        << "  "
                                                        << "enter" << Keys << QStringList{};
        QTest::newRow("enter, spaces, wildcard skips the empty key") << "optWildCard"
                                                                     << " "
                                                                     << "enter" << nonEmpty << QStringList{};
        QTest::newRow("display, empty") << "optExact"
                                        << ""
                                        << "display" << Keys << QStringList{"i:" + EnterTerm};
    }
    void blankText()
    {
        QFETCH(QString, option);
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(QStringList, listAfter);
        QFETCH(QStringList, messages);
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        // A first search narrows the list to Destiny, so restoring it later can be seen.
        searchBox(window)->setText("destiny");
        child<QPushButton>(&window, "cmdSearch")->click();
        QCOMPARE(listed(window), QStringList{"Destiny"});
        mode(window, option)->click();
        searchBox(window)->setText(text);
        QCOMPARE(listed(window), Listed); // a blank box restores the list at once
        searchBox(window)->setText("zzz");
        QCOMPARE(listed(window), Listed); // no filtering while typing
        // The box is set back to the blank text just before the press.
        searchBox(window)->setText(text);
        press(window, how);
        QCOMPARE(listed(window), inListOrder(listAfter));
        QCOMPARE(informationTexts(*s.p), messages);
        // No row, web mode included, may open the web-search window for a blank text.
        QVERIFY(!window.webSearchWindow());
    }

    void display_data()
    {
        QTest::addColumn<QString>("search");   // searched by the button first, or nothing
        QTest::addColumn<int>("select");       // the entry selected, or -1
        QTest::addColumn<QString>("text");     // typed after the search, or nothing
        QTest::addColumn<QString>("boxAfter"); // the search box afterwards
        QTest::addColumn<QString>("shown");    // "term:" and the term whose page shows, "none:" and the text
                                               // that is no term, or an address
        QTest::newRow("selected entry, first of a duplicate") << "karmic" << 1 << ""
                                                              << "Karmic Debt"
                                                              << "term:Karmic Debt";
        // The typed text is trimmed for the lookup but left as typed in the box.
        QTest::newRow("typed term, nothing selected") << "" << -1 << "Destiny "
                                                      << "Destiny "
                                                      << "term:Destiny";
        QTest::newRow("a term without a definition") << "" << -1 << "Life"
                                                     << "Life"
                                                     << "term:Life";
        // Display matches letter case exactly, so pythagoras is no term; in the next row, the
        // search ignores case, and the selected Pythagoras replaces the typed text in the box.
        QTest::newRow("case differs: no such term, the term offered") << "" << -1 << "pythagoras"
                                                                      << "pythagoras"
                                                                      << "none:pythagoras";
        QTest::newRow("case differs: picked from the list") << "PYTHAG" << 0 << "pythagoras"
                                                            << "Pythagoras"
                                                            << "term:Pythagoras";
        QTest::newRow("unknown text: no such term") << "" << -1 << "numbers"
                                                    << "numbers"
                                                    << "none:numbers";
        // A typed address goes to the pane as it stands, with no term page to check.
        QTest::newRow("a web address typed as such") << "" << -1 << "http://127.0.0.1:9/typed"
                                                     << "http://127.0.0.1:9/typed"
                                                     << "http://127.0.0.1:9/typed";
        // After a search that lists nothing, with nothing selected and no text typed, Display
        // shows NotFound, sends nowhere and leaves zzz in the box.
        QTest::newRow("empty list: not found") << "zzz" << -1 << ""
                                               << "zzz"
                                               << "";
    }
    void display()
    {
        QFETCH(QString, search);
        QFETCH(int, select);
        QFETCH(QString, text);
        QFETCH(QString, boxAfter);
        QFETCH(QString, shown);
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        if (!search.isEmpty()) {
            searchBox(window)->setText(search);
            child<QPushButton>(&window, "cmdSearch")->click();
        }
        if (!text.isEmpty())
            searchBox(window)->setText(text);
        // The row is selected through the selection model, not clicked, so only Display acts on
        // it.
        if (select >= 0)
            keyList(window)->selectionModel()->select(keyList(window)->model()->index(select, 0),
                                                      QItemSelectionModel::Select);
        s.p->messages.clear();
        QSignalSpy sent(window.pane(), &DictionaryPane::navigated);
        child<QPushButton>(&window, "cmdDisplay")->click();
        QCOMPARE(searchBox(window)->text(), boxAfter);
        const QStringList messages = shown.isEmpty() ? QStringList{"i:" + NotFound} : QStringList{};
        QCOMPARE(informationTexts(*s.p), messages);
        // The first five characters, "term:" or "none:", are cut off to get the term; an address
        // row keeps shown whole as the expected address, and an empty one expects nothing sent.
        const QString term = shown.startsWith("term:") || shown.startsWith("none:") ? shown.mid(5) : QString();
        const QString expected = term.isEmpty() ? shown : termpage::termUrl(term).toString();
        QCOMPARE(sentTo(sent), expected.isEmpty() ? QStringList{} : QStringList{expected});
        if (shown.startsWith("none:")) {
            QTRY_COMPARE(heading(window), term);
            // A text that is no term gets the program's own page, headed by the text, with a note
            // that begins by naming it.
            QVERIFY(inPage(window, "document.querySelector('p.note').textContent").startsWith("No term named " + term));
        } else if (!term.isEmpty()) {
            // The term's own page, from the first record of the term.
            QTRY_COMPARE(heading(window), term);
            QCOMPARE(paneUrl(window), termpage::termUrl(term));
            // Keys.indexOf gives the first row of a duplicate, the record the page must come from.
            const int row = Keys.indexOf(term);
            QCOMPARE(inPage(window, "document.querySelector('p.definition')"
                                    " ? document.querySelector('p.definition').textContent : 'none'"),
                     term == "Life" ? QStringLiteral("none") : QStringLiteral("Meaning %1 of %2.").arg(row).arg(term));
            // The web link is the record's own server address, e.g. /destiny for Destiny.
            QCOMPARE(inPage(window, "document.querySelector('p.web a').href"), s.server.url(Paths[row]));
        }
    }

    // A click on an entry copies it into the box and shows its page.
    void listClicks()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        // The start page has loaded before any click, so the headings read below belong to term
        // pages.
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
        searchBox(window)->setText("life");
        child<QPushButton>(&window, "cmdSearch")->click();
        // In list order Life comes before Life Path, so row 1 is Life Path and row 0 is Life.
        QCOMPARE(listed(window), (QStringList{"Life", "Life Path"}));
        QTest::mouseClick(keyList(window)->viewport(), Qt::LeftButton, {}, entry(window, 1));
        QCOMPARE(searchBox(window)->text(), QStringLiteral("Life Path"));
        QTRY_COMPARE(heading(window), QStringLiteral("Life Path"));
        QTest::mouseClick(keyList(window)->viewport(), Qt::LeftButton, {}, entry(window, 0));
        QCOMPARE(searchBox(window)->text(), QStringLiteral("Life"));
        QTRY_COMPARE(heading(window), QStringLiteral("Life"));
        QCOMPARE(paneUrl(window), termpage::termUrl("Life"));

        // The empty entry empties the box, which brings every term back.
        searchBox(window)->setText("zzz");
        child<QPushButton>(&window, "cmdSearch")->click();
        searchBox(window)->clear();
        searchBox(window)->setText("x");
        s.p->messages.clear();
        QTest::mouseClick(keyList(window)->viewport(), Qt::LeftButton, {}, entry(window, Listed.indexOf("")));
        QCOMPARE(searchBox(window)->text(), QString());
        QCOMPARE(listed(window), Listed);
        // Choosing the empty key must raise neither EnterTerm nor NotFound.
        QVERIFY(s.p->messages.isEmpty());
    }

    // A term's page escapes its texts, and its related terms open their own
    // pages in the pane, which keeps its history.
    void termPage()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        searchBox(window)->setText("Cross & <Angle>");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), QStringLiteral("Cross & <Angle>"));
        QCOMPARE(inPage(window, "document.title"), QStringLiteral("Cross & <Angle>"));
        QCOMPARE(inPage(window, "document.querySelector('p.definition').textContent"), CrossDefinition);
        // No b or angle element may exist: the marks of the definition and the heading must reach
        // the page as text.
        QCOMPARE(inPage(window, "String(document.querySelectorAll('b, angle').length)"), QStringLiteral("0"));
        QCOMPARE(inPage(window, "Array.from(document.querySelectorAll('ul.related a'), a => a.textContent).join('|')"),
                 QStringLiteral("Life Path|No Such Term"));
        QCOMPARE(inPage(window, "document.querySelector('p.web a').textContent"),
                 QStringLiteral("Read more on the web"));

        // By Related, the first link on Cross & <Angle>'s page is Life Path; on Life Path's page
        // the second is Cross & <Angle>, and there the second is No Such Term, which has no
        // record.
        inPage(window, "document.querySelector('ul.related a').click()");
        QTRY_COMPARE(heading(window), QStringLiteral("Life Path"));
        QCOMPARE(paneUrl(window), termpage::termUrl("Life Path"));
        // And on from there, to the page with the marks once more.
        inPage(window, "document.querySelectorAll('ul.related a')[1].click()");
        QTRY_COMPARE(heading(window), QStringLiteral("Cross & <Angle>"));
        inPage(window, "document.querySelectorAll('ul.related a')[1].click()");
        QTRY_COMPARE(heading(window), QStringLiteral("No Such Term"));
        QCOMPARE(inPage(window, "document.querySelector('p.note').textContent"),
                 QStringLiteral("No term named No Such Term. Try a shorter part of it with Use WildCard, or look it "
                                "up with Google Search."));

        // The toolbar walks the pane's history of term pages.
        auto trigger = [&](const QString &key) { child<QAction>(child<QToolBar>(&window, "TB"), key)->trigger(); };
        // History now runs maker, Cross, Life Path, Cross, No Such Term, so two Backs land on Life
        // Path and Forward on Cross again.
        trigger("Back");
        QTRY_COMPARE(paneUrl(window), termpage::termUrl("Cross & <Angle>"));
        QTRY_COMPARE(heading(window), QStringLiteral("Cross & <Angle>"));
        trigger("Back");
        QTRY_COMPARE(heading(window), QStringLiteral("Life Path"));
        trigger("Forward");
        QTRY_COMPARE(heading(window), QStringLiteral("Cross & <Angle>"));
        // The heading is overwritten in the page, so Refresh is seen to load the page again.
        inPage(window, "document.querySelector('h1').textContent = 'changed'");
        trigger("Refresh");
        QTRY_COMPARE(heading(window), QStringLiteral("Cross & <Angle>"));

        // Online, the web link loads its page in the pane.
        inPage(window, "document.querySelector('p.web a').click()");
        // /cross is Cross & <Angle>'s entry in Paths.
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/cross")));
    }

    // A web page cannot reach the program's own pages.
    void webPagesCannotOpenTermPages()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
        // Waiting until the maker's page is complete makes the scripts below run in it, not in a
        // page still being replaced.
        QTRY_COMPARE(inPage(window, "document.readyState"), QStringLiteral("complete"));
        // Every address the page starts to load or shows from here on.
        QList<QUrl> seen;
        QWebEnginePage *page = window.pane()->view()->page();
        // Both the start of each load and each change of address are recorded, so a term-page load
        // is caught even if it never commits.
        connect(page, &QWebEnginePage::loadingChanged, this,
                [&](const QWebEngineLoadingInfo &info) { seen.append(info.url()); });
        connect(page, &QWebEnginePage::urlChanged, this, [&](const QUrl &url) { seen.append(url); });
        const QUrl term = termpage::termUrl("Life Path");
        // The web page itself asks for the term page's address.
        inPage(window, QStringLiteral("location.href = '%1'").arg(term.toString()));
        // A web page's navigations are handled in order: once a later one
        // has arrived, the term page's would have been seen.
        inPage(window, QStringLiteral("location.href = '%1'").arg(s.server.url("/after")));
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/after")));
        // None of the recorded addresses may be the term page's.
        QVERIFY2(!seen.contains(term), qPrintable(term.toString()));
    }

    // A term whose link is no web page never reaches the pane.
    // An address that is no web page never reaches the pane: neither a
    // term's link nor typed text.
    void linkThatIsNoWebPage()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        QSignalSpy refused(window.pane(), &DictionaryPane::navigationRefused);
        searchBox(window)->setText("Local File");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), QStringLiteral("Local File"));
        // Local File's link is a file address, so its page has no web paragraph and no link to a
        // file.
        QCOMPARE(inPage(window, "String(document.querySelectorAll('p.web, a[href^=file]').length)"),
                 QStringLiteral("0"));

        // Typed, such an address is no term: the pane says so.
        QSignalSpy sent(window.pane(), &DictionaryPane::navigated);
        searchBox(window)->setText("file:///etc/hostname");
        child<QPushButton>(&window, "cmdDisplay")->click();
        // The typed file address reaches the pane only as the term page named after it, and no
        // navigation is refused.
        QCOMPARE(sentTo(sent), QStringList{termpage::termUrl("file:///etc/hostname").toString()});
        QTRY_COMPARE(heading(window), QStringLiteral("file:///etc/hostname"));
        QCOMPARE(refused.count(), 0);
    }

    // Offline the dictionary still shows what every term means: its own
    // pages need no network; only the web pages wait for one.
    void offline()
    {
        // Setting(0) marks the fake platform offline before the window opens.
        Setting s(0);
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        QVERIFY(window.pane()->view()->isVisible());
        // Offline, the pane starts on the dictionary's own start page instead of the maker's site,
        // and that page says it is offline.
        QTRY_COMPARE(heading(window), QStringLiteral("Numerology Dictionary"));
        QCOMPARE(paneUrl(window), termpage::startUrl());
        QVERIFY(inPage(window, "document.body.textContent").contains("You are offline."));

        QSignalSpy sent(window.pane(), &DictionaryPane::navigated);
        searchBox(window)->setText("karmic");
        child<QPushButton>(&window, "cmdSearch")->click();
        QCOMPARE(listed(window), (QStringList{"Karmic Debt", "Karmic Debt"}));
        // Enter runs the same exact search again, with the same two entries.
        QTest::keyClick(searchBox(window), Qt::Key_Return);
        QCOMPARE(listed(window), (QStringList{"Karmic Debt", "Karmic Debt"}));
        QCOMPARE(sent.count(), 0); // a search text is no address without a network

        searchBox(window)->setText("Cross & <Angle>");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), QStringLiteral("Cross & <Angle>"));
        QCOMPARE(inPage(window, "document.querySelector('p.definition').textContent"), CrossDefinition);
        // The web paragraph stays as text without a link.
        QCOMPARE(inPage(window, "String(document.querySelectorAll('p.web a').length)"), QStringLiteral("0"));
        QCOMPARE(inPage(window, "document.querySelector('p.web').textContent"),
                 QStringLiteral("Read more on the web: not available while offline."));
        inPage(window, "document.querySelector('ul.related a').click()");
        QTRY_COMPARE(heading(window), QStringLiteral("Life Path"));

        // Text that is no term shows as such, not as an unreachable address.
        searchBox(window)->setText("Numbers");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), QStringLiteral("Numbers"));
        QCOMPARE(inPage(window, "document.querySelector('p.note').textContent"),
                 QStringLiteral("No term named Numbers. Did you mean:"));

        // Home returns to the start page; all along no message was shown and the fake opened no
        // address outside the window.
        child<QAction>(child<QToolBar>(&window, "TB"), "Home")->trigger();
        QTRY_COMPARE(heading(window), QStringLiteral("Numerology Dictionary"));
        QVERIFY(s.p->messages.isEmpty());
        QVERIFY(s.p->openedUrls.isEmpty());
    }

    // Display of a text that is no term shows the dictionary's own page
    // with the nearest terms, online or not; the text is never looked up
    // as an address.
    void displayOfANonTerm_data()
    {
        QTest::addColumn<int>("online");
        QTest::addColumn<QString>("text");
        // nearest lists the suggested links' texts in order: letter case, a single word of a term
        // and two swapped letters each find one term; a far word finds none.
        QTest::addColumn<QStringList>("nearest");
        QTest::newRow("online, another letter case") << 1 << "karmic debt" << QStringList{"Karmic Debt"};
        QTest::newRow("offline, a word of a term") << 0 << "master" << QStringList{"MASTER Number"};
        QTest::newRow("online, a slip of the keys") << 1 << "Pythagoars" << QStringList{"Pythagoras"};
        QTest::newRow("online, nothing near") << 1 << "balance" << QStringList{};
    }
    void displayOfANonTerm()
    {
        QFETCH(int, online);
        QFETCH(QString, text);
        QFETCH(QStringList, nearest);
        Setting s(online);
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        // The recorder is made before the window is shown, so requests from the first load on are
        // seen.
        RequestRecorder requests(window);
        window.show();
        searchBox(window)->setText(text);
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), text);
        // The pane's address is the term page of the text as typed.
        QCOMPARE(paneUrl(window), termpage::termUrl(text));
        const QString note = inPage(window, "document.querySelector('p.note').textContent");
        QVERIFY2(note.startsWith("No term named " + text + "."), qPrintable(note));
        QCOMPARE(inPage(window, "Array.from(document.querySelectorAll('ul.nearest a'), a => a.textContent).join('|')"),
                 nearest.join('|'));
        QVERIFY(s.p->messages.isEmpty());
        // No request may go to a host named after the text, such as master or balance, which
        // looking the text up as an address would ask for.
        for (const QUrl &url : std::as_const(requests.urls))
            QVERIFY2(url.host() != text.toLower(), qPrintable(url.toString()));
        if (!nearest.isEmpty()) {
            // A suggestion opens its term's page.
            inPage(window, "document.querySelector('ul.nearest a').click()");
            QTRY_COMPARE(heading(window), nearest.first());
        }
    }

    // A web page that cannot be shown (offline, or its load fails) gives the
    // dictionary's own notice, with a way back; Back never lands on it again.
    void pageThatCannotBeShown_data()
    {
        QTest::addColumn<int>("online");
        QTest::addColumn<QString>("expected");
        QTest::newRow("online, nothing answers") << 1 << "could not be loaded";
        QTest::newRow("offline") << 0 << "This computer is offline";
    }
    void pageThatCannotBeShown()
    {
        QFETCH(int, online);
        QFETCH(QString, expected);
        Setting s(online);
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        searchBox(window)->setText("Destiny");
        child<QPushButton>(&window, "cmdDisplay")->click();
        // Destiny's page is the entry Back must return to.
        QTRY_COMPARE(heading(window), QStringLiteral("Destiny"));
        // Port 9 of this machine: nothing answers there.
        searchBox(window)->setText("http://127.0.0.1:9/gone");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), QStringLiteral("Page not available"));
        const QString note = inPage(window, "document.querySelector('p.note').textContent");
        // Offline or not, the failing address gives the notice page, whose note names the address
        // and the reason; the engine's own error text must not appear.
        QVERIFY2(note.contains(expected) && note.contains("http://127.0.0.1:9/gone"), qPrintable(note));
        QVERIFY(!inPage(window, "document.body.textContent").contains("ERR_"));
        // The toolbar's Back passes over the notice and the page that failed.
        child<QAction>(child<QToolBar>(&window, "TB"), "Back")->trigger();
        QTRY_COMPARE(heading(window), QStringLiteral("Destiny"));
        // So does the notice's own link.
        searchBox(window)->setText("http://127.0.0.1:9/gone");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QTRY_COMPARE(heading(window), QStringLiteral("Page not available"));
        inPage(window, "document.querySelector('ul.ways a').click()");
        QTRY_COMPARE(heading(window), QStringLiteral("Destiny"));
        QVERIFY(s.p->messages.isEmpty());
    }

    // Without a maker's site the pane starts, and goes home, to the
    // dictionary's own start page.
    void noMakerSite()
    {
        Setting s;
        // An empty MakerSite set before the window exists counts as no site.
        s.p->settings()->setValue("MakerSite", "");
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        QTRY_COMPARE(heading(window), QStringLiteral("Numerology Dictionary"));
        // Online, the start page carries no offline notice.
        QVERIFY(!inPage(window, "document.body.textContent").contains("offline"));
        QCOMPARE(child<QLabel>(&window, "Label61")->text(),
                 QStringLiteral("The Most Popular Online Numerology Forum. Best Resource For Everything Numerology."));
        // After moving to another page, Home returns to the start page.
        window.pane()->navigate(s.server.url("/one"));
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/one")));
        child<QAction>(child<QToolBar>(&window, "TB"), "Home")->trigger();
        QTRY_COMPARE(paneUrl(window), termpage::startUrl());
    }

    // The web mode puts the web-search window in front: the button and
    // Display keep one window; Enter opens it anew, so that it searches again.
    void webMode()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        child<QRadioButton>(&window, "optGoogle")->click();
        searchBox(window)->setText(" life ");
        child<QPushButton>(&window, "cmdSearch")->click();
        QPointer<web::WebSearchWindow> first = window.webSearchWindow();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // The query reaches the web-search window untrimmed, spaces kept, unlike the local
        // searches.
        QCOMPARE(first->queryString(), QStringLiteral(" life "));
        // The pane is hidden while the web window is in front, and the key list stays whole.
        QVERIFY(!window.pane()->isVisible());
        QCOMPARE(listed(window), Listed);

        searchBox(window)->setText("destiny");
        child<QPushButton>(&window, "cmdDisplay")->click();
        // Display with a new text keeps the same window and its old query.
        QCOMPARE(window.webSearchWindow(), first.data());
        QCOMPARE(first->queryString(), QStringLiteral(" life "));

        QTest::keyClick(searchBox(window), Qt::Key_Return);
        // Enter replaces the window: the QPointer to the first one is already null, and the new
        // one carries the box's current text.
        QVERIFY(!first);
        QVERIFY(window.webSearchWindow());
        QVERIFY(window.webSearchWindow()->isVisible());
        QCOMPARE(window.webSearchWindow()->queryString(), QStringLiteral("destiny"));
        QVERIFY(s.p->messages.isEmpty());
    }

    void enterInWebModeKeepsTheChild()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        child<QRadioButton>(&window, "optGoogle")->click();
        searchBox(window)->setText("life");
        QTest::keyClick(searchBox(window), Qt::Key_Return);
        // Enter as the first action in web mode opens a visible web window, while the pane also
        // stays visible.
        QVERIFY(window.webSearchWindow() && window.webSearchWindow()->isVisible());
        QVERIFY(window.pane()->isVisible());
    }

    void toolbar()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
        auto trigger = [&](const QString &key) { child<QAction>(child<QToolBar>(&window, "TB"), key)->trigger(); };
        // loadFinished counts whole loads of the pane, so each step waits for the load before it
        // to end.
        QSignalSpy loaded(window.pane()->view(), &QWebEngineView::loadFinished);
        window.pane()->navigate(s.server.url("/one"));
        QTRY_COMPARE(loaded.count(), 1);
        trigger("Search");
        // Search sends the pane to the configured search engine's address.
        QTRY_COMPARE(paneUrl(window), QUrl(web::WebSearchWindow::searchEngine()));
        QTRY_COMPARE(loaded.count(), 2);
        trigger("Back");
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/one")));
        trigger("Forward");
        QTRY_COMPARE(paneUrl(window), QUrl(web::WebSearchWindow::searchEngine()));
        trigger("Home");
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
    }

    // In the web mode one toolbar shows, and it drives the page the user
    // sees, the web-search window's; the banner shows once and the page
    // takes most of the window.
    void toolbarInWebMode()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        // A fixed size, so the half-size checks below have a known window.
        window.resize(900, 700);
        window.show();
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
        child<QRadioButton>(&window, "optGoogle")->click();
        searchBox(window)->setText("life");
        child<QPushButton>(&window, "cmdSearch")->click();
        QWebEngineView *page = window.webSearchWindow()->view();
        // The pages the web-search page finished showing since the last look.
        QList<QUrl> shown;
        connect(page->page(), &QWebEnginePage::loadingChanged, this, [&](const QWebEngineLoadingInfo &info) {
            // Only loads that succeeded are recorded, so a failed or aborted one never counts as
            // shown.
            if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                shown.append(info.url());
        });
        // Waits up to 20 seconds for the address among the finished loads, then forgets every
        // record so the next check starts clean, and also requires the view to be at that address
        // now.
        auto shows = [&](const QString &address) {
            QDeadlineTimer deadline(20000);
            while (!shown.contains(QUrl(address)) && !deadline.hasExpired())
                QTest::qWait(10);
            const bool seen = shown.contains(QUrl(address));
            shown.clear();
            return seen && page->url() == QUrl(address);
        };
        // The search results first.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && shown.last().path() == QLatin1String("/engine/custom"), 20000);
        shown.clear();

        int toolbars = 0;
        for (QToolBar *bar : window.findChildren<QToolBar *>())
            toolbars += bar->isVisibleTo(&window);
        QCOMPARE(toolbars, 1);
        int banners = 0;
        for (QLabel *label : window.findChildren<QLabel *>("Label61"))
            banners += label->isVisibleTo(&window);
        QCOMPARE(banners, 1);
        QVERIFY(page->isVisibleTo(&window));
        // More than half the width and height: over 450 of 900 and over 350 of 700 while the
        // window keeps its size.
        QVERIFY(page->width() * 2 > window.width());
        QVERIFY(page->height() * 2 > window.height());

        auto trigger = [&](const QString &key) { child<QAction>(child<QToolBar>(&window, "TB"), key)->trigger(); };
        page->load(QUrl(s.server.url("/one")));
        QVERIFY(shows(s.server.url("/one")));
        trigger("Search");
        QVERIFY(shows(web::WebSearchWindow::searchEngine()));
        trigger("Back");
        QVERIFY(shows(s.server.url("/one")));
        trigger("Forward");
        QVERIFY(shows(web::WebSearchWindow::searchEngine()));
        trigger("Refresh");
        QVERIFY(shows(web::WebSearchWindow::searchEngine()));
        // The hidden pane was never moved.
        QCOMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
        // Home is the dictionary's: the term pages come back in front.
        child<QAction>(child<QToolBar>(&window, "TB"), "Back")->trigger();
        QVERIFY(shows(s.server.url("/one")));
        trigger("Home");
        // Home brings the pane to the front, hides the web window, and the pane goes back to the
        // maker's site.
        QVERIFY(window.pane()->isVisible());
        QVERIFY(!window.webSearchWindow()->isVisible());
        QTRY_COMPARE(paneUrl(window), QUrl(s.server.url("/maker")));
    }

    // After a web search, the term pages come back in front by choosing a
    // local mode, a term, Display or Home; the web mode brings its window
    // back as it was left.
    void wayBackFromTheWebMode_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exact Search") << "optExact";
        QTest::newRow("Use WildCard") << "optWildCard";
        // arrow moves the choice up from optGoogle, which the test expects to land on optWildCard.
        QTest::newRow("a local mode by the arrow keys") << "arrow";
        QTest::newRow("a term of the list") << "term";
        QTest::newRow("Display") << "cmdDisplay";
        QTest::newRow("Home") << "Home";
    }
    void wayBackFromTheWebMode()
    {
        QFETCH(QString, how);
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        child<QRadioButton>(&window, "optGoogle")->click();
        searchBox(window)->setText("destiny");
        child<QPushButton>(&window, "cmdSearch")->click();
        QPointer<web::WebSearchWindow> web = window.webSearchWindow();
        QVERIFY(web && web->isVisible());
        QVERIFY(!window.pane()->isVisible());

        if (how == "term") {
            QTest::mouseClick(keyList(window)->viewport(), Qt::LeftButton, {},
                              entry(window, Listed.indexOf("Destiny")));
        } else if (how == "arrow") {
            // The arrow keys move the choice from the option that has the focus.
            QApplication::setActiveWindow(&window);
            // The window must be active for the key press to reach the focused option.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            child<QRadioButton>(&window, "optGoogle")->setFocus();
            QTRY_VERIFY(child<QRadioButton>(&window, "optGoogle")->hasFocus());
            QTest::keyClick(child<QRadioButton>(&window, "optGoogle"), Qt::Key_Up);
            QVERIFY(child<QRadioButton>(&window, "optWildCard")->isChecked());
        } else if (how == "Home") {
            child<QAction>(child<QToolBar>(&window, "TB"), "Home")->trigger();
        } else if (how == "cmdDisplay") {
            // The mode set without a click, so that Display alone is tried.
            child<QRadioButton>(&window, "optExact")->setChecked(true);
            searchBox(window)->setText("Destiny");
            child<QPushButton>(&window, "cmdDisplay")->click();
        } else {
            child<QRadioButton>(&window, how)->click();
        }
        // Every way must show the pane and hide the web window; the two that pick Destiny must
        // also show its page.
        QVERIFY(window.pane()->isVisible());
        QVERIFY(!web->isVisible());
        if (how == "term" || how == "cmdDisplay")
            QTRY_COMPARE(heading(window), QStringLiteral("Destiny"));

        // The web mode's Search brings the same window back, as it was.
        child<QRadioButton>(&window, "optGoogle")->click();
        child<QPushButton>(&window, "cmdSearch")->click();
        // The QPointer shows that the web window was kept, and the same object comes back.
        QCOMPARE(window.webSearchWindow(), web.data());
        QVERIFY(web->isVisible());
        QVERIFY(s.p->messages.isEmpty());
    }

    void leaving_data()
    {
        QTest::addColumn<QString>("control");
        // anotherWindow opens a second top-level window first; firstShown is whether the window
        // given to showDictionaryWindow is visible afterwards; ends counts the fake's calls to end
        // the process.
        QTest::addColumn<bool>("anotherWindow");
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<int>("ends");
        QTest::newRow("Back button") << "cmdBack" << false << true << 0;
        QTest::newRow("File Back") << "mnuBack" << false << true << 0;
        // Exit ends the process only when the dictionary window is the last one open; with another
        // window it only closes.
        QTest::newRow("Exit button, last window") << "cmdExit" << false << false << 1;
        QTest::newRow("File Exit, last window") << "mnuExit" << false << false << 1;
        QTest::newRow("Exit with another window open") << "cmdExit" << true << false << 0;
    }
    void leaving()
    {
        QFETCH(QString, control);
        QFETCH(bool, anotherWindow);
        QFETCH(bool, firstShown);
        QFETCH(int, ends);
        Setting s;
        QWidget first;
        QWidget other;
        if (anotherWindow)
            other.show();
        // showDictionaryWindow is given the first window and opens the dictionary window itself,
        // so the test finds that window among the top-level widgets.
        showDictionaryWindow(&first);
        QPointer<DictionaryWindow> window;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *frame = qobject_cast<DictionaryWindow *>(w))
                window = frame;
        QVERIFY(window && window->isVisible());
        if (control.startsWith("cmd"))
            child<QPushButton>(window, control)->click();
        else
            child<QAction>(window, control)->trigger();
        QCOMPARE(first.isVisible(), firstShown);
        QCOMPARE(s.p->endProcessCalls, ends);
        // Every way out deletes the dictionary window, which the QPointer sees as null, possibly
        // only after the event loop runs.
        QTRY_VERIFY(!window);
    }

    // The Help items and page labels open the maker's pages when a site is
    // set, and the matching pages of the manual when none is.
    void menusAndLabels_data()
    {
        QTest::addColumn<QString>("control");
        // page is the name given to web::PageAddress while a maker's site is set; manualPage is
        // what takeManualPage must report once the site is emptied; the banners give neither.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("manualPage");
        QTest::newRow("Online Help") << "mnuOnline"
                                     << "help-web-page"
                                     << "dictionary.html";
        QTest::newRow("Visit Us Online") << "mnuVisit"
                                         << "home-page"
                                         << "about.html";
        QTest::newRow("Check for Software Update") << "mnuUpdateCheck"
                                                   << "download-web-page"
                                                   << "about.html#updates";
        QTest::newRow("Make Money Online") << "mnuMakeMoney"
                                           << "fully-branded"
                                           << "about.html#full-branding";
        QTest::newRow("co-brand label") << "lblCobrand"
                                        << "co-brand"
                                        << "about.html#co-branding";
        QTest::newRow("full-brand label") << "lblFullBrand"
                                          << "fully-branded"
                                          << "about.html#full-branding";
        QTest::newRow("banner does nothing") << "Label61"
                                             << ""
                                             << "";
        QTest::newRow("second banner does nothing") << "Label62"
                                                    << ""
                                                    << "";
    }
    void menusAndLabels()
    {
        QFETCH(QString, control);
        QFETCH(QString, page);
        QFETCH(QString, manualPage);
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        const auto activate = [&] {
            // Names beginning with mnu are actions; any other name is a label clicked with the
            // mouse.
            if (control.startsWith("mnu"))
                child<QAction>(&window, control)->trigger();
            else
                QTest::mouseClick(child<QLabel>(&window, control), Qt::LeftButton);
        };
        activate();
        const QList<QUrl> expected = page.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(web::PageAddress(page))};
        QCOMPARE(s.p->openedUrls, expected);
        // With a site set, no manual page is asked for.
        QCOMPARE(takeManualPage(), QString());

        s.p->openedUrls.clear();
        // Emptying MakerSite after the window exists still switches the same control over to the
        // manual.
        s.p->settings()->setValue("MakerSite", "");
        activate();
        QCOMPARE(s.p->openedUrls, QList<QUrl>{});
        QCOMPARE(takeManualPage(), manualPage);
    }

    void aboutAndUpdate()
    {
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        QString shown;
        withModal([&] { child<QAction>(&window, "mnuAbout")->trigger(); },
                  [&](QWidget *modal) { shown = modal->objectName(); });
        QCOMPARE(shown, QStringLiteral("frmAbout"));
        child<QAction>(&window, "mnuUpdate")->trigger(); // the dialog is cancelled: nothing happens
        // One dialog reached the fake, and its cancel left no message and the full list.
        QCOMPARE(s.p->dialogs.size(), 1);
        QVERIFY(s.p->messages.isEmpty());
        QCOMPARE(listed(window), Listed);
    }

    // A dictionary gone or emptied after the window opened leaves searches
    // with nothing to find.
    void databaseGone_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("exact") << "optExact";
        QTest::newRow("wildcard") << "optWildCard";
    }
    void databaseGone()
    {
        QFETCH(QString, option);
        Setting s;
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        // The file is removed after the window has opened it, so the search runs against a missing
        // file.
        QVERIFY(QFile::remove(s.dictionary));
        mode(window, option)->click();
        searchBox(window)->setText("life");
        QSignalSpy sent(window.pane(), &DictionaryPane::navigated);
        child<QPushButton>(&window, "cmdSearch")->click();
        // The list is emptied, NotFound shows, and the pane is sent nowhere.
        QCOMPARE(listed(window), QStringList{});
        QCOMPARE(informationTexts(*s.p), QStringList{"i:" + NotFound});
        QCOMPARE(sent.count(), 0);
    }

    // Another program holds the dictionary locked: every action says so,
    // once, naming the file; the list keeps what it showed; once the file is
    // free the window works as before.
    void dictionaryInUse()
    {
        Setting s;
        // The lock message is not information, hence the other: tag, and it names the file with
        // native separators.
        const QString inUse = QStringLiteral("other:The dictionary file %1 is in use by another program.\r"
                                             "Please close that program and try again.")
                                  .arg(QDir::toNativeSeparators(s.dictionary));
        // DatabaseLock holds the file while it lives, so reset frees it.
        auto lock = std::make_unique<DatabaseLock>(s.dictionary);
        QVERIFY(lock->locked);
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        window.show();
        // Opening the locked dictionary shows the message once and lists nothing.
        QCOMPARE(informationTexts(*s.p), QStringList{inUse});
        QCOMPARE(listed(window), QStringList{});

        lock.reset();
        // Typing and then clearing with the file free brings back the full list.
        searchBox(window)->setText("x");
        searchBox(window)->clear();
        QCOMPARE(listed(window), Listed);

        lock = std::make_unique<DatabaseLock>(s.dictionary);
        for (const QString how : {"button", "enter", "display"}) {
            // Messages are cleared before each action, so each action's single message is counted
            // alone.
            s.p->messages.clear();
            searchBox(window)->setText("life");
            QSignalSpy sent(window.pane(), &DictionaryPane::navigated);
            press(window, how);
            QCOMPARE(informationTexts(*s.p), QStringList{inUse});
            QCOMPARE(listed(window), Listed);
            QCOMPARE(sent.count(), 0);
        }
        lock.reset();
        s.p->messages.clear();
        // The box still reads life, so the button's search finds Life and Life Path once the lock
        // is gone.
        press(window, "button");
        QCOMPARE(listed(window), (QStringList{"Life", "Life Path"}));
        QCOMPARE(informationTexts(*s.p), QStringList{});
    }

    // A dictionary file that is not a database says so when the window
    // opens, instead of showing an empty list without a word.
    void dictionaryUnreadable()
    {
        Setting s;
        QFile file(s.dictionary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        DictionaryWindow window{DictionaryStore(s.dictionary)};
        // The message comes from the constructor; the window is never shown.
        QCOMPARE(informationTexts(*s.p), QStringList{QStringLiteral("other:The dictionary file %1 could not be read.\r"
                                                                    "File is not a database.")
                                                         .arg(QDir::toNativeSeparators(s.dictionary))});
        QCOMPARE(listed(window), QStringList{});
    }
};

int main(int argc, char *argv[])
{
    // WebEngine needs shared OpenGL contexts and its page scheme registered before the
    // QApplication is made, so main builds the application itself instead of using QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    web::registerPageScheme();
    QApplication app(argc, argv);
    TestDictWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dictwindow.moc"
