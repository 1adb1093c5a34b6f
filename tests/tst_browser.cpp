#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/local_web_server.h"
#include "web/browser_page.h"
#include "web/web_pages.h"
#include "web/web_search_window.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

using namespace velor;
using namespace velor::test;
using velor::web::WebSearchWindow;

namespace
{

// Stands in for the system's handlers of the schemes a page might try to
// hand on (mail, a program registered for a scheme).
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder()
    {
        for (const char *scheme : {"mailto", "velor-test", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "handle");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : {"mailto", "velor-test", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void handle(const QUrl &url) { urls.append(url); }
};

QWebEngineView *view(WebSearchWindow &window)
{
    return child<QWebEngineView>(&window, "brwWebBrowser");
}

QComboBox *addresses(WebSearchWindow &window)
{
    return child<QComboBox>(&window, "cboAddress");
}

QStringList history(WebSearchWindow &window)
{
    QStringList entries;
    for (int i = 0; i < addresses(window)->count(); ++i)
        entries.append(addresses(window)->itemText(i));
    return entries;
}

// Loads an address in the pane and waits until it has been shown.
void loadAndWait(WebSearchWindow &window, const QString &address)
{
    QSignalSpy finished(view(window), &QWebEngineView::loadFinished);
    view(window)->load(QUrl(address));
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, 20000);
}

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT
private:
    // Sets the engine to the local server and opens the window on text.
    void open(PlatformScope &p, LocalWebServer &server, WebSearchWindow &window)
    {
        auto settings = p->settings();
        settings->setValue("WebSearch/Engine", server.base() + "/");
        settings->setValue("WebSearch/Client", "test-publisher");
        settings->setValue("WebSearch/Cof", "GL:1;T:000000");
        settings->sync();
        p->online = 1;
        web::CheckOnline();
        window.show();
    }

private slots:
    void searchFormIsSent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("q");
        QTest::newRow("a word") << "numerology"
                                << "numerology";
        QTest::newRow("spaces around kept") << "  life path "
                                            << "  life path ";
        QTest::newRow("spaces only sent empty") << "   "
                                                << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("form characters stay text") << "a&b=c \"<x>\""
                                                   << "a&b=c \"<x>\"";
        QTest::newRow("accented letter in the form's code page")
            << QString::fromUtf8("café") << QString::fromUtf8("café");
    }
    void searchFormIsSent()
    {
        QFETCH(QString, text);
        QFETCH(QString, q);
        PlatformScope p;
        LocalWebServer server;
        WebSearchWindow window(text);
        QCOMPARE(window.windowTitle(), QStringLiteral("Velor Numerology 2.10"));
        open(p, server, window);
        QVERIFY(view(window)->isVisible());
        QVERIFY(!child<QLabel>(&window, "lblCaption")->isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Results"), 20000);
        const QList<QPair<QString, QString>> expected = {{"q", q},
                                                         {"sa", "Search"},
                                                         {"client", "test-publisher"},
                                                         {"forid", "1"},
                                                         {"ie", "ISO-8859-1"},
                                                         {"oe", "ISO-8859-1"},
                                                         {"cof", "GL:1;T:000000"},
                                                         {"hl", "en"}};
        QCOMPARE(server.fields("/custom"), expected);
        QCOMPARE(server.count("/custom"), 1);
        QCOMPARE(window.queryString(), q);
        QVERIFY(window.searchSubmitted());
        QTRY_COMPARE_WITH_TIMEOUT(history(window).size(), 1, 20000);
        QVERIFY(history(window).first().startsWith(server.base() + "/custom?q="));
    }

    // One opening: the form goes out once; the history keeps each address
    // once, latest first; the blank page never enters it nor names the window.
    void historyAndBlankPage()
    {
        PlatformScope p;
        LocalWebServer server;
        WebSearchWindow window("numbers");
        open(p, server, window);
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/custom"), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(history(window).size(), 1, 20000);
        const QString results = history(window).first();

        const QString one = server.base() + "/one";
        const QString two = server.base() + "/two";
        loadAndWait(window, one);
        loadAndWait(window, two);
        QCOMPARE(history(window), (QStringList{two, one, results}));
        loadAndWait(window, one);
        QCOMPARE(history(window), (QStringList{one, two, results}));
        QCOMPARE(addresses(window)->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Page one"), 20000);

        loadAndWait(window, "about:blank");
        QCOMPARE(history(window), (QStringList{one, two, results}));
        QCOMPARE(window.windowTitle(), QStringLiteral("Page one"));
        // Nothing new is submitted from the blank page: the next page shown is
        // the one asked for, and the form went out only once.
        loadAndWait(window, two);
        QCOMPARE(history(window), (QStringList{two, one, results}));
        QCOMPARE(server.count("/custom"), 1);
    }

    // Every document that arrives is recorded, also one delivered with an
    // HTTP error status; a page that never arrived (no server) is not.
    void historyKeepsPagesWithAnErrorStatus_data()
    {
        QTest::addColumn<QString>("path"); // on the local server; empty: a port nobody listens on
        QTest::addColumn<QString>("title");
        QTest::newRow("not found") << "/status/404"
                                   << "Status 404";
        QTest::newRow("server error") << "/status/500"
                                      << "Status 500";
        QTest::newRow("no server") << ""
                                   << "";
    }
    void historyKeepsPagesWithAnErrorStatus()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        PlatformScope p;
        LocalWebServer server;
        WebSearchWindow window("numbers");
        open(p, server, window);
        QTRY_COMPARE_WITH_TIMEOUT(history(window).size(), 1, 20000);
        const QString results = history(window).first();

        QString address = server.base() + path;
        if (path.isEmpty()) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = QStringLiteral("http://127.0.0.1:%1/gone").arg(closed.serverPort());
        }
        loadAndWait(window, address);
        if (title.isEmpty()) {
            QCOMPARE(history(window), QStringList{results});
        } else {
            QCOMPARE(history(window), (QStringList{address, results}));
            QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), title, 20000);
        }
    }

    void allowedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << "http://example.com/a?b=c" << true;
        QTest::newRow("https upper case") << "HTTPS://example.com/" << true;
        QTest::newRow("blank page") << "about:blank" << true;
        QTest::newRow("http without host") << "http:///etc/passwd" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("mail") << "mailto:someone@example.com" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,hi" << false;
        QTest::newRow("ftp") << "ftp://example.com/" << false;
        QTest::newRow("other about page") << "about:config" << false;
        QTest::newRow("blank page with more") << "about:blank#x" << false;
        QTest::newRow("another program's scheme") << "velor-test:run" << false;
        QTest::newRow("the program's own pages") << "velor:dictionary?term=Life%20Path" << true;
    }
    void allowedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(web::BrowserPage::isAllowed(QUrl(address)), allowed);
    }

    // A page that asks for a new window gets the address in the pane, if it
    // is a web page; nothing else is opened, here or by the system.
    void newWindow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        QTest::newRow("web page opens in the pane") << "/two" << true;
        QTest::newRow("program scheme refused") << "velor-test:run" << false;
        QTest::newRow("mail address refused") << "mailto:someone@example.com" << false;
    }
    void newWindow()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        PlatformScope p;
        LocalWebServer server;
        UrlRecorder desktop;
        WebSearchWindow window("numbers");
        open(p, server, window);
        QTRY_COMPARE_WITH_TIMEOUT(history(window).size(), 1, 20000);
        loadAndWait(window, server.base() + "/one");
        QSignalSpy refusals(&window, &WebSearchWindow::navigationRefused);
        view(window)->page()->runJavaScript(QStringLiteral("window.open('%1');").arg(address));
        if (shown) {
            QTRY_COMPARE_WITH_TIMEOUT(history(window).first(), server.base() + address, 20000);
            QCOMPARE(refusals.count(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(refusals.count(), 1, 20000);
            QCOMPARE(refusals.first().first().toUrl(), QUrl(address));
            QCOMPARE(view(window)->url(), QUrl(server.base() + "/one"));
        }
        QCOMPARE(desktop.urls, QList<QUrl>());
    }

    // A page that cannot be loaded gives the window's own notice, not the
    // engine's error page; the next page that loads is shown again.
    void pageThatCannotBeLoaded()
    {
        PlatformScope p;
        LocalWebServer server;
        WebSearchWindow window("numbers");
        open(p, server, window);
        QTRY_VERIFY_WITH_TIMEOUT(!history(window).isEmpty(), 20000);
        // Port 9 of this machine: nothing answers there.
        view(window)->load(QUrl("http://127.0.0.1:9/gone"));
        auto *notice = child<QLabel>(&window, "lblCaption");
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 20000);
        QVERIFY(notice->text().startsWith("The web page http://127.0.0.1:9/gone could not be loaded."));
        QVERIFY(!view(window)->isVisible());
        loadAndWait(window, server.url("/one"));
        QTRY_VERIFY(view(window)->isVisible());
        QVERIFY(!notice->isVisible());
    }

    void offlineShowsNoticeAndLoadsNothing()
    {
        PlatformScope p;
        LocalWebServer server;
        WebSearchWindow window("numbers");
        open(p, server, window);
        p->online = 0;
        web::CheckOnline();
        WebSearchWindow offline("numbers");
        offline.show();
        QVERIFY(child<QLabel>(&offline, "lblCaption")->isVisible());
        QCOMPARE(child<QLabel>(&offline, "lblCaption")->text(),
                 QStringLiteral("You must be connected to the internet in order to use this software."));
        QVERIFY(!view(offline)->isVisible());
        QVERIFY(view(offline)->url().isEmpty());
        QCOMPARE(addresses(offline)->count(), 0);
        QCOMPARE(offline.windowTitle(), QStringLiteral("Velor Numerology 2.10"));

        // With no maker's site, the banner leads to the manual's page.
        QTest::mouseClick(child<QLabel>(&offline, "Label61"), Qt::LeftButton);
        QVERIFY(p->openedUrls.isEmpty());
        QCOMPARE(takeManualPage(), QStringLiteral("about.html"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser.moc"
