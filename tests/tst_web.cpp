/*
 * Tests the program's web-facing behaviour: whether it thinks it is online, which address or
 * bundled manual page each control opens, the periodic update reminder, the reversible shift
 * encoding that hides its settings, and the about box. Each test makes a PlatformScope and reaches
 * the fake platform through p. It seeds settings and queued answers there, then inspects the URLs
 * handed to the system and the messages shown. takeManualPage reports the manual page opened since
 * it was last taken. Tests that expect an empty result right after a nonempty one rely on it being
 * cleared by each take.
 */
#include "platform/network_state.h"
#include "platform/qt_platform.h"
#include "platform/shift.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "web/about_dialog.h"
#include "web/web_pages.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velor;
using namespace velor::test;

// QTest data columns store their values in QVariant, so these two column types must be registered
// as metatypes before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(std::optional<QNetworkInformation::Reachability>)
Q_DECLARE_METATYPE(QList<velor::InterfaceState>)

namespace
{
// Expected prefix of every page address once setMakerSite has run. The key is appended last, so
// the address is built from more than the bare site value plus the key.
const QString kSite = QStringLiteral("https://www.velor.example/velor-free-doduruzo-ridozovivo/ssd.php?page=");

// Sets a maker's site, as a co-branded copy has one.
void setMakerSite(FakePlatform &p)
{
    // Any value under this key counts as a maker's site; pageOnlyOnTheWeb stores values that are
    // not web addresses under the same key.
    p.settings()->setValue(QStringLiteral("MakerSite"), QStringLiteral("https://www.velor.example/"));
}
// The exact reminder question, with its carriage-return line break kept as is; the reminder tests
// compare whole message texts against it.
const QString kQuestion =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

// The reminder date lives in the Settings group under the shift-encoded form of its name, so the
// plain name never appears among the keys, as reminderReadsBackWhatItStored checks.
QString reminderKey()
{
    return QStringLiteral("Settings/") + ShiftEncode(QStringLiteral("LastReminderDate"));
}

// Builds a byte array from integer codes. Each code is narrowed to char, so values from 128 to 255
// such as 182 keep their bit pattern as unsigned bytes.
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray out;
    for (const int c : codes)
        out.append(static_cast<char>(c));
    return out;
}

void clickLabel(QLabel *label)
{
    // Clicks the centre of the label so the press lands inside its rectangle, which the label's
    // click handling needs.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

// Triggers the named menu item, or clicks the named label, of a window.
void activate(QWidget *window, const QString &name)
{
    // Help items are actions and page links are labels, so a QAction of that name is tried first
    // and a label is the fallback.
    if (auto *action = window->findChild<QAction *>(name))
        action->trigger();
    else
        clickLabel(child<QLabel>(window, name));
}
} // namespace

// The entry form, or the reading form of JOHN SMITH, shown.
struct Form {
    // Fixed callbacks supply a person, a constant today and no-op display functions, so the
    // reading window can be built and used with nothing really shown.
    explicit Form(bool readingForm)
    {
        services.person = [] { return Person{"JOHN", "", "SMITH", "14", "July", "1985"}; };
        services.today = [] { return QDate(2026, 12, 7); };
        services.showSingle = [](const ReportDocument &) {};
        services.showDocument = [](const ReportDocument &) {};
        if (readingForm)
            window = std::make_unique<ReadingWindow>(services);
        else
            window = std::make_unique<EntryWindow>();
        window->show();
    }
    // Declared before window so it is destroyed after it; the reading window is built from these
    // services and may still reach them while it is torn down.
    ReadingServices services;
    std::unique_ptr<QWidget> window;
};

class TestWeb : public QObject
{
    Q_OBJECT
private slots:
    // A program that has not checked its connection takes itself to be
    // offline, whatever the connection is.
    void onlineStateStartsOffline()
    {
        PlatformScope p;
        // The fake says online, yet the first comparison still expects 0, because OnlineState
        // changes only after CheckOnline has run.
        p->online = 1;
        QCOMPARE(web::OnlineState(), 0);
        web::CheckOnline();
        QCOMPARE(web::OnlineState(), 1);
    }

    void checkOnline_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("online") << 1;
        QTest::newRow("offline") << 0;
        // A value that is neither 0 nor 1 comes back unchanged, so CheckOnline stores the
        // platform's answer without normalising it.
        QTest::newRow("other value kept as given") << 5;
    }
    void checkOnline()
    {
        QFETCH(int, state);
        PlatformScope p;
        p->online = state;
        web::CheckOnline();
        QCOMPARE(web::OnlineState(), state);
    }

    // Where the platform cannot tell (no backend loads on many systems, and
    // "unknown" says nothing), the network interfaces decide: online when one
    // is up, is not the loopback and has an address of its own.
    void connectionStateFallsBackToTheInterfaces_data()
    {
        using R = QNetworkInformation::Reachability;
        // No value, or Unknown, makes the interfaces decide. Online gives 1 even with no
        // interfaces, and Disconnected or Local give 0 even with a wired interface up.
        QTest::addColumn<std::optional<R>>("reachability");
        QTest::addColumn<QList<InterfaceState>>("interfaces");
        QTest::addColumn<int>("state");
        // As the rows use them, the three flags read: up, loopback, and has an address of its own;
        // only an interface that is up, not loopback and addressed counts.
        const InterfaceState loopback{true, true, true};
        const InterfaceState wired{true, false, true};
        const InterfaceState down{false, false, true};
        const InterfaceState noAddress{true, false, false};
        const std::optional<R> none;
        QTest::newRow("no backend, only the loopback") << none << QList<InterfaceState>{loopback} << 0;
        QTest::newRow("no backend, no interfaces") << none << QList<InterfaceState>{} << 0;
        QTest::newRow("no backend, an interface up with an address")
            << none << QList<InterfaceState>{loopback, wired} << 1;
        QTest::newRow("no backend, the interface is down") << none << QList<InterfaceState>{loopback, down} << 0;
        QTest::newRow("no backend, up without an address") << none << QList<InterfaceState>{loopback, noAddress} << 0;
        QTest::newRow("unknown, only the loopback")
            << std::optional<R>(R::Unknown) << QList<InterfaceState>{loopback} << 0;
        QTest::newRow("unknown, an interface up") << std::optional<R>(R::Unknown) << QList<InterfaceState>{wired} << 1;
        QTest::newRow("online") << std::optional<R>(R::Online) << QList<InterfaceState>{} << 1;
        QTest::newRow("disconnected, whatever the interfaces")
            << std::optional<R>(R::Disconnected) << QList<InterfaceState>{wired} << 0;
        QTest::newRow("local network only") << std::optional<R>(R::Local) << QList<InterfaceState>{wired} << 0;
    }
    void connectionStateFallsBackToTheInterfaces()
    {
        QFETCH(std::optional<QNetworkInformation::Reachability>, reachability);
        QFETCH(QList<InterfaceState>, interfaces);
        QFETCH(int, state);
        // connectionStateFrom is a pure function of its two inputs, so the table checks it without
        // any platform.
        QCOMPARE(connectionStateFrom(reachability, interfaces), state);
    }

    // The program's own check agrees with the interfaces of this machine
    // when no backend can tell.
    void connectionStateOfThisMachine()
    {
        // When a backend loads, the platform uses its answer instead of the interfaces, and
        // comparing against the nullopt fallback would no longer hold.
        if (QNetworkInformation::loadDefaultBackend())
            QSKIP("a network information backend answers here");
        QtPlatform platform;
        QCOMPARE(platform.connectionState(), connectionStateFrom(std::nullopt, currentInterfaces()));
    }

    void pageAddress_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"home-page", "help-web-page", "download-web-page", "co-brand", "fully-branded"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void pageAddress()
    {
        QFETCH(QString, key);
        PlatformScope p;
        setMakerSite(*p);
        // For each key the address is kSite plus the key. Opening it goes to the system as a web
        // page, shows no message and opens no manual page.
        QCOMPARE(web::PageAddress(key), kSite + key);
        QCOMPARE(web::OpenWebPage(key), web::PageOpened::WebPage);
        QCOMPARE(p->openedUrls, QList<QUrl>{QUrl(kSite + key)});
        QVERIFY(p->messages.isEmpty());
        QCOMPARE(takeManualPage(), QString());
    }

    // The maker's site is a setting: one that is not a web address is never
    // handed to the system, and the manual stands in for its pages.
    void pageOnlyOnTheWeb_data()
    {
        QTest::addColumn<QString>("site");
        // Each row stores a site in a different scheme that is not a web address; all must fall
        // back to the manual's home page instead of being opened.
        QTest::newRow("file") << "file:///etc";
        QTest::newRow("program") << "C:\\Windows\\notepad.exe";
        QTest::newRow("javascript") << "javascript:alert(1)";
    }
    void pageOnlyOnTheWeb()
    {
        QFETCH(QString, site);
        PlatformScope p;
        p->settings()->setValue(QStringLiteral("MakerSite"), site);
        QCOMPARE(web::OpenWebPage(QStringLiteral("home-page")), web::PageOpened::Manual);
        QVERIFY(p->openedUrls.isEmpty());
        QVERIFY(p->messages.isEmpty());
        QCOMPARE(takeManualPage(), QStringLiteral("about.html"));
    }

    // Each Help item and page label opens the matching page of the manual
    // (as the program comes, with no maker's site), or the maker's page.
    void controlOpensPage_data()
    {
        QTest::addColumn<bool>("readingForm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("manualPage");
        // Controls found on both windows, with their web key and their manual page. mnuMakeMoney
        // and lblFullBrand share the fully-branded key and page.
        const QList<std::tuple<const char *, const char *, const char *>> shared = {
            {"mnuVisit", "home-page", "about.html"},
            {"mnuUpdate", "download-web-page", "about.html#updates"},
            {"mnuMakeMoney", "fully-branded", "about.html#full-branding"},
            {"lblCobrand", "co-brand", "about.html#co-branding"},
            {"lblFullBrand", "fully-branded", "about.html#full-branding"},
        };
        for (const bool reading : {false, true}) {
            const char *form = reading ? "reading form" : "entry form";
            for (const auto &[control, key, page] : shared)
                QTest::addRow("%s %s", form, control) << reading << control << key << page;
            // The online help item is the one shared control whose manual page depends on the
            // form: each form opens its own section of the getting-started page.
            QTest::addRow("%s mnuOnline", form)
                << reading << "mnuOnline"
                << "help-web-page"
                << (reading ? "getting-started.html#reading-form" : "getting-started.html#entry-form");
            // The banner label has a different object name on each form but opens the home page on
            // both. That makes seven rows per form and fourteen in all.
            const char *banner = reading ? "Label8" : "Label61";
            QTest::addRow("%s %s", form, banner) << reading << banner << "home-page"
                                                 << "about.html";
        }
    }
    void controlOpensPage()
    {
        QFETCH(bool, readingForm);
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, manualPage);
        PlatformScope p;
        Form form(readingForm);
        QWidget *window = form.window.get();
        // With no maker's site the control must open its manual page and hand nothing to the
        // system.
        activate(window, control);
        QCOMPARE(takeManualPage(), manualPage);
        QVERIFY(p->openedUrls.isEmpty());

        // The site is set after the window is built and the same control is used again. The choice
        // between manual and web is therefore made at each activation, not when the form is
        // created.
        setMakerSite(*p);
        activate(window, control);
        QCOMPARE(p->openedUrls, QList<QUrl>{QUrl(kSite + key)});
        QCOMPARE(takeManualPage(), QString());
    }

    // Quick Start and Why Another Calculator Differs open their pages of
    // the bundled manual from every window's Help menu, a maker's site or
    // none.
    void manualPagesFromTheHelpMenu_data()
    {
        QTest::addColumn<bool>("readingForm");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("manualPage");
        for (const bool reading : {false, true}) {
            const char *form = reading ? "reading form" : "entry form";
            QTest::addRow("%s mnuQuickStart", form) << reading << "mnuQuickStart"
                                                    << "quick-start.html";
            QTest::addRow("%s mnuOtherCalculators", form) << reading << "mnuOtherCalculators"
                                                          << "other-calculators.html";
        }
    }
    void manualPagesFromTheHelpMenu()
    {
        QFETCH(bool, readingForm);
        QFETCH(QString, control);
        QFETCH(QString, manualPage);
        PlatformScope p;
        Form form(readingForm);
        QWidget *window = form.window.get();
        // These two items open the bundled manual both before and after a maker's site is set, and
        // never hand an address to the system.
        activate(window, control);
        QCOMPARE(takeManualPage(), manualPage);
        setMakerSite(*p);
        activate(window, control);
        QCOMPARE(takeManualPage(), manualPage);
        QVERIFY(p->openedUrls.isEmpty());
    }

    void promotionalTexts()
    {
        PlatformScope p;
        EntryWindow form;
        QCOMPARE(child<QLabel>(&form, "lblFullBrand")->text(),
                 QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                "Get this software fully branded for your website. Click here for more details."));
        QVERIFY(child<QLabel>(&form, "lblCobrand")
                    ->text()
                    .startsWith(QStringLiteral("Co-brand this software for your site.")));
        QVERIFY(
            child<QLabel>(&form, "Label61")
                ->text()
                .startsWith(QStringLiteral(
                    "The Most Popular Online Numerology Discussion Board. Best Resource For Everything Numerology.")));
        // bannerText(false) is checked against its own wording, which differs from the entry
        // form's Label61 text tested just above.
        QVERIFY(web::bannerText(false).startsWith(
            QStringLiteral("The Most Popular Online Numerology Forum. Best Resource For Everything Numerology.")));
    }

    // The entry form runs the reminder as it loads. stored: the date found in
    // the settings ("" for none; anything else not a date is stored as is).
    void reminder_data()
    {
        // In the rows, a stored date fourteen days either side of today leaves the question
        // unasked and the date unchanged. Fifteen days either way asks and, whatever the answer,
        // stores today.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("opened"); // the manual page Yes opens
        const QString today = QStringLiteral("2026-12-07");
        const QString download = QStringLiteral("about.html#updates");
        // Empty settings store today without asking. A value that is not a date, or an impossible
        // one, is neither asked about nor replaced.
        QTest::newRow("clean settings") << "" << true << false << today << "";
        QTest::newRow("today") << today << true << false << today << "";
        QTest::newRow("14 days ago") << "2026-11-23" << true << false << "2026-11-23"
                                     << "";
        QTest::newRow("14 days ahead") << "2026-12-21" << true << false << "2026-12-21"
                                       << "";
        // Only a Yes opens a page, and with no maker's site it is the manual's updates section
        // rather than the download web page.
        QTest::newRow("15 days ago, Yes") << "2026-11-22" << true << true << today << download;
        QTest::newRow("15 days ago, No") << "2026-11-22" << false << true << today << "";
        QTest::newRow("15 days ahead, No") << "2026-12-22" << false << true << today << "";
        QTest::newRow("years ago, Yes") << "1999-01-31" << true << true << today << download;
        QTest::newRow("not a date") << "yesterday" << true << false << "yesterday"
                                    << "";
        QTest::newRow("impossible date") << "2026-02-30" << true << false << "2026-02-30"
                                         << "";
    }
    void reminder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(QString, storedAfter);
        QFETCH(QString, opened);
        PlatformScope p;
        // The date is stored shift-encoded under the encoded key, the same form the window writes;
        // an empty row leaves the key absent.
        if (!stored.isEmpty())
            p->settings()->setValue(reminderKey(), ShiftEncode(stored));
        // The answer must be queued before the window exists, because the question is asked while
        // the constructor runs.
        p->answers.enqueue(answer);

        EntryWindow form;

        QCOMPARE(p->messageTexts(), asked ? QStringList{kQuestion} : QStringList{});
        if (asked)
            QCOMPARE(p->messages.first().kind, FakePlatform::Message::Question);
        QCOMPARE(ShiftDecode(p->settings()->value(reminderKey()).toString()), storedAfter);
        QCOMPARE(takeManualPage(), opened);
        QVERIFY(p->openedUrls.isEmpty());
        // The full year list (151 entries) and the default month show that the constructor
        // finished loading after the reminder, whatever the answer.
        QCOMPARE(child<QComboBox>(&form, "cboYear")->count(), 151); // the form went on loading
        QCOMPARE(child<QComboBox>(&form, "cboMonth")->currentText(), QStringLiteral("January"));
    }

    // What one start stores the next start reads back, under an encoded
    // name, for dates using most digits.
    void reminderReadsBackWhatItStored()
    {
        PlatformScope p;
        p->fixedToday = QDate(1934, 5, 28);
        // Creating and deleting a window runs just the reminder in its constructor. Here it stores
        // the first start's date, since none was stored.
        delete new EntryWindow;
        std::unique_ptr<QSettings> settings = p->settings();
        settings->beginGroup(QStringLiteral("Settings"));
        QCOMPARE(settings->childKeys(), QStringList{ShiftEncode(QStringLiteral("LastReminderDate"))});
        // The stored key name must not contain the plain word, confirming the name itself is
        // encoded and not only the value.
        QVERIFY(!settings->childKeys().first().contains(QStringLiteral("Reminder")));
        // The settings object is released before the next window reads and writes the same store.
        settings.reset();

        // Fourteen days after the first start: no question, and the first date stays. The next day
        // is fifteen days on, so it asks and stores that day.
        p->fixedToday = QDate(1934, 6, 11);
        delete new EntryWindow;
        QVERIFY(p->messages.isEmpty());
        p->fixedToday = QDate(1934, 6, 12);
        delete new EntryWindow;
        QCOMPARE(p->messageTexts(), QStringList{kQuestion});
        QCOMPARE(ShiftDecode(p->settings()->value(reminderKey()).toString()), QStringLiteral("1934-06-12"));
    }

    void shiftEncodeBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");
        // As shiftRoundTripsEveryCodeTo170 shows, each character's code page code becomes one byte
        // of code plus 85. The top kept code, 170, becomes byte 255.
        QTest::newRow("abc") << "abc" << bytes({182, 183, 184});
        QTest::newRow("AB") << "AB" << bytes({150, 151});
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("order kept") << "zA0" << bytes({207, 150, 133});
        QTest::newRow("code 170 kept") << QStringLiteral("\u00AA") << bytes({255});
        // Characters whose code is above 170 are left out and the rest keep their order, so four
        // characters give two bytes.
        QTest::newRow("codes above 170 dropped") << QStringLiteral("a\u00AB\u00FFb") << bytes({182, 183});
        QTest::newRow("euro is code 128") << QStringLiteral("\u20AC") << bytes({213});
        QTest::newRow("Y diaeresis is code 159") << QStringLiteral("\u0178") << bytes({244});
        // A character outside the code page is encoded as a question mark. A surrogate pair is one
        // character, so it yields a single byte.
        QTest::newRow("outside the code page is ?") << QStringLiteral("a\u263Ab") << bytes({182, 148, 183});
        QTest::newRow("surrogate pair is one ?") << QStringLiteral("\U0001F600") << bytes({148});
    }
    void shiftEncodeBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(ShiftEncodeBytes(text), encoded);
    }

    void shiftDecodeBytes_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << bytes({182, 183, 184}) << "abc";
        // Decoding undoes the plus 85. Bytes below 85 would give negative codes and are skipped,
        // and byte 85 gives code 0.
        QTest::newRow("codes below 85 dropped") << bytes({0, 84, 182, 40, 183}) << "ab";
        QTest::newRow("85 gives code 0") << bytes({85}) << QString(QChar(0));
        QTest::newRow("code page characters") << bytes({213, 244}) << QStringLiteral("\u20AC\u0178");
        QTest::newRow("empty") << QByteArray() << "";
    }
    void shiftDecodeBytes()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QString, text);
        QCOMPARE(ShiftDecodeBytes(encoded), text);
    }

    void shiftTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // The text forms carry the encoded bytes as the characters those byte values name in the
        // same code page, so the result is always one character per byte.
        QTest::newRow("abc") << "abc" << QStringLiteral("\u00B6\u00B7\u00B8");
        QTest::newRow("AB as code page characters") << "AB" << QStringLiteral("\u2013\u2014");
        QTest::newRow("empty") << ""
                               << "";
    }
    void shiftTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(ShiftEncode(text), encoded);
        QCOMPARE(ShiftDecode(encoded), text);
    }

    // Every character with a code page code of 0 to 170 comes back, alone
    // and all in one text.
    void shiftRoundTripsEveryCodeTo170()
    {
        QString all;
        // Each of the 171 codes from 0 to 170 must survive both the byte and the text round trip
        // alone. Then all of them together must encode to exactly 171 bytes.
        for (int code = 0; code <= 170; ++code) {
            const QString one = ShiftDecodeBytes(bytes({code + 85}));
            QCOMPARE(one.size(), 1);
            QCOMPARE(ShiftEncodeBytes(one), bytes({code + 85}));
            QCOMPARE(ShiftDecode(ShiftEncode(one)), one);
            all += one;
        }
        QCOMPARE(ShiftEncodeBytes(all).size(), 171);
        QCOMPARE(ShiftDecodeBytes(ShiftEncodeBytes(all)), all);
        QCOMPARE(ShiftDecode(ShiftEncode(all)), all);
    }

    void aboutBox()
    {
        PlatformScope p;
        AboutDialog box;
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        // Title, texts, icon and button are checked for the plain copy, with no maker's site set.
        QCOMPARE(box.windowTitle(), QStringLiteral("Velor Numerology 2.10"));
        QCOMPARE(child<QLabel>(&box, "lblTitle")->text(), QStringLiteral("Velor Numerology 2.10"));
        QVERIFY(child<QLabel>(&box, "lblDescription")
                    ->text()
                    .startsWith(QStringLiteral("Velor Numerology is a numerology reading and numerology dictionary "
                                               "program. It gives free numerology readings,")));
        QVERIFY(!child<QLabel>(&box, "picIcon")->pixmap().isNull());
        QCOMPARE(child<QLabel>(&box, "lblFullBrandText")->text(),
                 QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                "Get this software fully branded for your website."));
        QCOMPARE(child<QLabel>(&box, "lblCoBrand")->text(), QStringLiteral("Click here for more details"));
        QCOMPARE(child<QLabel>(&box, "lblHomePage")->text(), QStringLiteral("Click here to read about Velor"));
        QCOMPARE(child<QPushButton>(&box, "cmdOK")->text(), QStringLiteral("OK"));

        setMakerSite(*p);
        // With a maker's site, the home-page link names the site, shown without the trailing slash
        // the setting holds.
        AboutDialog branded;
        QCOMPARE(child<QLabel>(&branded, "lblHomePage")->text(),
                 QStringLiteral("Click here to visit https://www.velor.example"));
    }

    // The about box's links: a page of the manual, for which the box makes
    // way, or the maker's page, with the box staying up.
    void aboutLinks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("manualPage");
        // The co-brand link uses the fully-branded key and page, not a co-brand one.
        QTest::newRow("lblCoBrand") << "lblCoBrand"
                                    << "fully-branded"
                                    << "about.html#full-branding";
        QTest::newRow("lblHomePage") << "lblHomePage"
                                     << "home-page"
                                     << "about.html";
    }
    void aboutLinks()
    {
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(QString, manualPage);
        PlatformScope p;
        {
            AboutDialog box;
            box.show();
            clickLabel(child<QLabel>(&box, label));
            // Opening a manual page closes the box as accepted. When opening a web page, checked
            // below, the box stays up.
            QVERIFY(!box.isVisible());
            QCOMPARE(box.result(), int(QDialog::Accepted));
            QCOMPARE(takeManualPage(), manualPage);
            QVERIFY(p->openedUrls.isEmpty());
        }
        setMakerSite(*p);
        AboutDialog box;
        box.show();
        clickLabel(child<QLabel>(&box, label));
        QCOMPARE(p->openedUrls, QList<QUrl>{QUrl(kSite + key)});
        QVERIFY(box.isVisible());
        QCOMPARE(takeManualPage(), QString());
    }

    void aboutOkCloses()
    {
        PlatformScope p;
        bool closedByOk = false;
        // The first callable opens the box modally; the second is given the modal widget while it
        // is showing.
        withModal([] { web::showAbout(nullptr); },
                  [&](QWidget *modal) {
                      QCOMPARE(modal->objectName(), QStringLiteral("frmAbout"));
                      child<QPushButton>(modal, "cmdOK")->click();
                      // Visibility is read inside the callback, while the box still exists,
                      // because the modal call may have destroyed it once it returns.
                      closedByOk = !modal->isVisible();
                  });
        QVERIFY(closedByOk);
    }

    // "&About Software" of either calculator window shows the box modally
    // over that window.
    void aboutFromMenus_data()
    {
        QTest::addColumn<bool>("readingForm");
        QTest::newRow("entry form") << false;
        QTest::newRow("reading form") << true;
    }
    void aboutFromMenus()
    {
        QFETCH(bool, readingForm);
        PlatformScope p;
        Calculator calculator;
        EntryWindow *entry = calculator.entryWindow();
        QMainWindow *window = entry;
        if (readingForm) {
            // Filling a first and last name and pressing Next makes the calculator create its
            // reading window, which is then the window under test.
            fillEntry(entry, {QStringLiteral("JOHN"), {}, QStringLiteral("SMITH"), {}, {}, {}});
            child<QPushButton>(entry, "cmdNext")->click();
            window = calculator.readingWindow();
            QVERIFY(window);
        }
        window->show();
        QWidget *seenParent = nullptr;
        QString seenName;
        withModal([&] { child<QAction>(window, "mnuAbout")->trigger(); },
                  [&](QWidget *modal) {
                      seenName = modal->objectName();
                      seenParent = modal->parentWidget();
                  });
        QCOMPARE(seenName, QStringLiteral("frmAbout"));
        // The box must be parented to the window whose menu opened it, so it shows modally over
        // that window.
        QCOMPARE(seenParent, window);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT test class is
// declared in this source file.
QTEST_MAIN(TestWeb)
#include "tst_web.moc"
