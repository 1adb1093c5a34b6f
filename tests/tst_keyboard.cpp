/*
 * Drives the program's windows by key presses and checks what each key does: Enter and Escape on
 * the first window, the entry form and dialogs, arrows in the dictionary's key list, Tab order and
 * mnemonics on the reading form, keys in the web pane and the help window, and accelerators that
 * no two controls share. Each test makes a PlatformScope, a fake platform whose recorded messages,
 * dialogs, opened addresses and endProcess calls are what the checks read. EveryWindow opens a
 * window by name on that platform. Tests that show the dictionary first call writeDictionary to
 * put a dictionary file and settings into the fake folder.
 */
#include "dictionary/dictionary_pane.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_window.h"
#include "dictionary/term_page.h"
#include "numerology/number_table.h"
#include "report/report_window.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_form_table.h"
#include "shell/reading_window.h"
#include "shell/start_window.h"
#include "support/every_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "web/about_dialog.h"
#include "web/help_window.h"
#include "web/page_link.h"
#include "web/page_scheme.h"
#include "web/web_pages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <memory>

using namespace velor;
using namespace velor::test;

namespace
{
// The empty key checks how the list shows an entry without a Key; sorted, the list reads "",
// Destiny, Karmic Debt, Life Path, as keyListByKeyboard expects.
const QStringList Keys{"Life Path", "Destiny", "", "Karmic Debt"};

QString dictionaryFile(FakePlatform &p)
{
    return QDir(p.folder).filePath("numerology.dll");
}

// A dictionary beside the program whose links are addresses on a site that
// answers nothing.
void writeDictionary(FakePlatform &p)
{
    // MakerSite points at port 9 on the loopback address, and sync writes it out so that windows
    // reading the settings see it.
    auto settings = p.settings();
    settings->setValue("MakerSite", "http://127.0.0.1:9");
    settings->sync();
    p.online = 0; // the pane shows its notice and loads nothing
    QList<DictionaryRecord> records;
    for (const QString &key : Keys)
        records.append({"numerology", key, "http://127.0.0.1:9/" + QString(key).remove(' ').toLower()});
    // create returns an error text, which is empty when the file was written.
    QVERIFY(DictionaryStore::create(dictionaryFile(p), records).isEmpty());
}

// The value of a script run in a page (empty when it gives none).
QString pageValue(QWebEngineView *view, const QString &script)
{
    // The answer is held in a shared pointer, so a callback that arrives after a timeout still
    // writes to live memory and not to a finished stack frame.
    auto answer = std::make_shared<std::pair<bool, QString>>();
    view->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = {true, value.toString()}; });
    // The event loop runs for up to five seconds. On a timeout the marker text is returned; it
    // equals no expected value, so a QTRY_COMPARE around the call keeps trying.
    if (!QTest::qWaitFor([&] { return answer->first; }, 5000))
        return QStringLiteral("<no answer from the page>");
    return answer->second;
}

// The letters marked with "&" in these texts, each with the text it marks,
// for those used more than once.
QStringList repeatedMnemonics(const QStringList &texts)
{
    // Keyed by the mnemonic's text, such as "Alt+F"; texts with no "&" give an empty sequence and
    // are left out.
    QMultiMap<QString, QString> byLetter;
    for (const QString &text : texts) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty())
            byLetter.insert(mnemonic.toString(), text);
    }
    QStringList repeated;
    for (const QString &letter : byLetter.uniqueKeys()) {
        // For example "&File" and "&Font" share Alt+F and give one entry "Alt+F: " followed by
        // both texts joined with " / ".
        if (byLetter.count(letter) > 1)
            repeated.append(letter + ": " + QStringList(byLetter.values(letter)).join(" / "));
    }
    return repeated;
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // Enter left alone by the focused control activates Proceed.
    void enterOnTheFirstWindow_data()
    {
        QTest::addColumn<int>("choice"); // -1: as the window opens
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("calculator, Return") << 0 << int(Qt::Key_Return) << "calculator";
        QTest::newRow("calculator, keypad Enter") << 0 << int(Qt::Key_Enter) << "calculator";
        QTest::newRow("dictionary, Return") << 1 << int(Qt::Key_Return) << "dictionary";
        QTest::newRow("as it opens, Return: the calculator") << -1 << int(Qt::Key_Return) << "calculator";
        QTest::newRow("calculator, Escape does nothing") << 0 << int(Qt::Key_Escape) << "";
    }
    void enterOnTheFirstWindow()
    {
        QFETCH(int, choice);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        PlatformScope p;
        writeDictionary(*p);
        StartWindow form;
        QSignalSpy dictionary(&form, &StartWindow::dictionaryRequested);
        form.show();
        // With choice -1 no option is checked, so the key goes to optChoice0 as the window chose
        // it, which shows the default choice.
        auto *option = child<QRadioButton>(&form, QStringLiteral("optChoice%1").arg(qMax(choice, 0)));
        if (choice >= 0)
            option->setChecked(true);
        // A keypad Enter carries KeypadModifier, as a real keypad's key does.
        QTest::keyClick(option, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(form.calculator() != nullptr, outcome == "calculator");
        QCOMPARE(dictionary.count(), outcome == "dictionary" ? 1 : 0);
        // The first window hides when either choice goes ahead, so it stays visible only in the
        // Escape row.
        QCOMPARE(form.isVisible(), outcome.isEmpty());
    }

    // Enter in a field or list goes on as Next; a focused button takes Enter
    // for itself.
    void enterOnTheEntryForm_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("in a name box") << "txtLastName"
                                       << "next";
        QTest::newRow("in a date list") << "cboYear"
                                        << "next";
        QTest::newRow("on Next") << "cmdNext"
                                 << "next";
        QTest::newRow("on Exit") << "cmdExit"
                                 << "exit";
    }
    void enterOnTheEntryForm()
    {
        QFETCH(QString, control);
        QFETCH(QString, outcome);
        PlatformScope p;
        EntryWindow form;
        form.show();
        // The date fields keep what the form puts in them, and with a first and last name Next
        // accepts, as the "next" rows show.
        fillEntry(&form, {"MARY", {}, "SMITH", {}, {}, {}});
        QSignalSpy next(&form, &EntryWindow::nextAccepted);
        QTest::keyClick(child<QWidget>(&form, control), Qt::Key_Return);
        QCOMPARE(next.count(), outcome == "next" ? 1 : 0);
        // Exit ends the program through the platform, and the fake counts that call instead of
        // ending the test.
        QCOMPARE(p->endProcessCalls, outcome == "exit" ? 1 : 0);
    }

    // Enter on a refused entry explains it, as Next does.
    void enterOnARefusedEntry()
    {
        PlatformScope p;
        EntryWindow form;
        form.show();
        QSignalSpy next(&form, &EntryWindow::nextAccepted);
        // With no first name, Return in another field brings the same refusal text that Next
        // gives.
        QTest::keyClick(child<QLineEdit>(&form, "txtMiddleName"), Qt::Key_Return);
        QCOMPARE(next.count(), 0);
        QCOMPARE(p->messageTexts(), QStringList{"Please Enter Your First Name"});
    }

    void escapeClosesDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("about box") << "about box";
        QTest::newRow("single reading") << "single reading";
        QTest::newRow("whole reading") << "whole reading";
    }
    void escapeClosesDialogs()
    {
        QFETCH(QString, window);
        PlatformScope p;
        EveryWindow windows(*p);
        // A QPointer, because Escape may delete the dialog as well as hide it; the check after the
        // key accepts either.
        QPointer<QWidget> dialog = windows.open(window);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog || !dialog->isVisible());
        // Escape closes only the dialog and never ends the program.
        QCOMPARE(p->endProcessCalls, 0);
    }

    // The arrow keys move the selection and put the term into the search
    // box, as a click does; Enter displays it; Down leaves the search box
    // for the list.
    void keyListByKeyboard()
    {
        PlatformScope p;
        writeDictionary(*p);
        DictionaryWindow window{DictionaryStore(dictionaryFile(*p))};
        window.show();
        auto *box = child<QLineEdit>(&window, "txtKey");
        auto *list = child<QTreeView>(&window, "lstKeys");
        QSignalSpy sent(window.pane(), &DictionaryPane::navigated);

        // In the key list's order: "", Destiny, Karmic Debt, Life Path.
        QTest::keyClick(box, Qt::Key_Down);
        // The first Down leaves the search box for the list and selects its first row, the entry
        // with the empty key.
        QCOMPARE(box->text(), QString()); // the entry with an empty Key
        // Putting the selected term into the box does not filter the list; all four rows stay.
        QCOMPARE(list->model()->rowCount(), Keys.size());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(box->text(), QStringLiteral("Destiny"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(box->text(), QStringLiteral("Karmic Debt"));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(box->text(), QStringLiteral("Destiny"));
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(box->text(), QStringLiteral("Life Path"));
        QCOMPARE(list->model()->rowCount(), Keys.size());

        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        // Moving the selection sends nothing; only Return makes the pane navigate.
        QCOMPARE(sent.count(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("Destiny"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toUrl(), termpage::termUrl(QStringLiteral("Destiny")));
        // Return shows no message box, though the fake platform is offline.
        QVERIFY(p->messages.isEmpty());
    }

    // Every link is in the Tab chain of its window and opens its page with
    // Enter or Space.
    void pageLinks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("first window banner, Return") << "first window"
                                                     << "Label61" << int(Qt::Key_Return) << "home-page";
        QTest::newRow("first window co-brand, Space") << "first window"
                                                      << "lblCobrand" << int(Qt::Key_Space) << "co-brand";
        QTest::newRow("entry form full brand, keypad Enter") << "entry form"
                                                             << "lblFullBrand" << int(Qt::Key_Enter) << "fully-branded";
        QTest::newRow("reading form banner, Space") << "reading form"
                                                    << "Label8" << int(Qt::Key_Space) << "home-page";
        QTest::newRow("dictionary co-brand, Return") << "dictionary"
                                                     << "lblCobrand" << int(Qt::Key_Return) << "co-brand";
        QTest::newRow("about box home page, Space") << "about box"
                                                    << "lblHomePage" << int(Qt::Key_Space) << "home-page";
        QTest::newRow("about box details, Return") << "about box"
                                                   << "lblCoBrand" << int(Qt::Key_Return) << "fully-branded";
    }
    void pageLinks()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(QString, page);
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        auto *label = child<web::PageLink>(shown, link);
        // The label must accept focus from Tab, not only from a click.
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        bool inChain = false;
        // Follows the focus chain from the window round until it comes back to the window or meets
        // the label.
        for (QWidget *w = shown->nextInFocusChain(); w != shown && !inChain; w = w->nextInFocusChain())
            inChain = w == label;
        QVERIFY(inChain);
        // Cleared so that any address opened while the window was opening does not count.
        p->openedUrls.clear();
        QTest::keyClick(label, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Exactly one address was opened, the one web::PageAddress gives for the row's page name.
        QCOMPARE(p->openedUrls, QList<QUrl>{QUrl(web::PageAddress(page))});
    }

    // Back (the button or the menu) leaves the focus in the first name box.
    void focusAfterBack_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("Back button") << false;
        QTest::newRow("File Back") << true;
    }
    void focusAfterBack()
    {
        QFETCH(bool, menu);
        PlatformScope p;
        Calculator calculator;
        calculator.start();
        EntryWindow *entry = calculator.entryWindow();
        fillEntry(entry, {"MARY", {}, "SMITH", {}, {}, {}});
        // Focus is put in the year list before Next, so the test shows that Back moves it to the
        // first name rather than bringing it back here.
        child<QComboBox>(entry, "cboYear")->setFocus();
        child<QPushButton>(entry, "cmdNext")->click();
        QPointer<ReadingWindow> form = calculator.readingWindow();
        if (menu)
            child<QAction>(form, "mnuBack")->trigger();
        else
            child<QPushButton>(form, "cmdBack")->click();
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->focusWidget(), child<QWidget>(entry, "txtFirstName"));
    }

    // Enter on a focused button presses it, in every kind of window.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("outcome"); // a modal window's name, a dialog's title or a message
        QTest::newRow("reading form, a number") << "reading form"
                                                << "cmdLifePath"
                                                << "frmDisp";
        QTest::newRow("reading form, the chart") << "reading form"
                                                 << "cmdChart"
                                                 << "frmChart";
        QTest::newRow("dictionary, Search") << "dictionary"
                                            << "cmdSearch"
                                            << "Please Enter Search Term";
        QTest::newRow("single reading, Save") << "single reading"
                                              << "cmdSave"
                                              << "Save Your Numerology Reading";
        QTest::newRow("chart, Save as SVG") << "chart"
                                            << "cmdSaveSvg"
                                            << "Save the Chart as SVG";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        PlatformScope p;
        writeDictionary(*p);
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        auto *pressed = child<QPushButton>(shown, button);
        pressed->setFocus();
        QString seen;
        // Windows named frm… are modal and would block the key click, so the click runs inside
        // withModal and the name is read while the window is open.
        if (outcome.startsWith("frm")) {
            withModal([&] { QTest::keyClick(pressed, Qt::Key_Return); },
                      [&](QWidget *modal) { seen = modal->objectName(); });
        } else {
            QTest::keyClick(pressed, Qt::Key_Return);
            // Otherwise the fake platform has a file dialog, whose title is taken first, or else a
            // message, whose first text is taken.
            seen = p->dialogs.isEmpty() ? p->messageTexts().value(0) : p->dialogs.last().title;
        }
        QCOMPARE(seen, outcome);
    }

    // The reading form's Tab goes through its buttons row by row, as they
    // stand on the form.
    void readingFormTabFollowsTheRows()
    {
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *form = windows.open("reading form");
        QList<QPushButton *> buttons;
        // Only the buttons inside the fraButtons group are ordered.
        for (QPushButton *button : form->findChild<QGroupBox *>("fraButtons")->findChildren<QPushButton *>())
            buttons.append(button);
        // Sorting by y and then by x gives reading order: for example a button at y 10, x 200
        // comes before one at y 40, x 0.
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton *a, QPushButton *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
        QStringList byPlace;
        for (QPushButton *button : std::as_const(buttons))
            byPlace.append(button->objectName());
        QStringList byTab;
        // The walk starts at the first button in place order and stops once it has met as many
        // buttons as the group holds.
        for (QWidget *w = buttons.first(); byTab.size() < buttons.size(); w = w->nextInFocusChain()) {
            if (auto *button = qobject_cast<QPushButton *>(w); button && buttons.contains(button))
                byTab.append(button->objectName());
        }
        QCOMPARE(byTab, byPlace);
        // Among them Personal Year, Personal Month, Personal Day; Karmic Debt
        // before Balance.
        const auto at = [&](const char *name) { return byTab.indexOf(name); };
        QVERIFY(at("cmdPersonal") < at("cmdPersonalMonth") && at("cmdPersonalMonth") < at("cmdPersonalDay"));
        QVERIFY(at("cmdKarmicDebtNumbers") < at("cmdBalanceNumber"));
    }

    // The number buttons have mnemonics where a letter is free; a caption
    // without one is left as it was.
    void numberButtonsHaveMnemonics()
    {
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *form = windows.open("reading form");
        int marked = 0;
        // Removing the "&" must give back the table's caption, so a mnemonic only adds a mark and
        // never changes a caption.
        for (const NumberButton &info : numberButtons()) {
            const QString text = child<QPushButton>(form, info.objectName)->text();
            QCOMPARE(QString(text).remove('&'), QString::fromLatin1(info.caption));
            marked += text.contains('&');
        }
        QStringList texts;
        for (QPushButton *button : form->findChildren<QPushButton *>())
            texts << button->text();
        // On failure the message lists every button text, so the missing marks can be seen.
        QVERIFY2(marked >= 18, qPrintable(texts.join(" | ")));
        // Alt and the letter presses the button (of the active window).
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto *lifePath = child<QPushButton>(form, "cmdLifePath");
        const QKeySequence mnemonic = QKeySequence::mnemonic(lifePath->text());
        QVERIFY(!mnemonic.isEmpty());
        QString opened;
        QSignalSpy clicked(lifePath, &QPushButton::clicked);
        withModal(
            [&] {
                QTest::keySequence(form, mnemonic);
                // QTRY waits because the button is shown pressed for a moment before clicked is
                // sent; clicking opens the modal frmDisp, hence withModal.
                QTRY_COMPARE(clicked.count(), 1); // a mnemonic presses the button for a moment
            },
            [&](QWidget *modal) { opened = modal->objectName(); });
        QCOMPARE(opened, QStringLiteral("frmDisp"));
    }

    // Tab and Shift+Tab go through a page's links and then on out of the
    // pane; F6 leaves it at once.
    void keyboardLeavesTheWebPane()
    {
        PlatformScope p;
        writeDictionary(*p);
        // Turned back on after writeDictionary turned it off, so that the pane loads the term's
        // page.
        p->online = 1;
        DictionaryWindow window{DictionaryStore(dictionaryFile(*p))};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = child<QLineEdit>(&window, "txtKey");
        box->setText("Life Path");
        child<QPushButton>(&window, "cmdDisplay")->click();
        QWebEngineView *view = window.pane()->view();
        // The page of Life Path: its one link, to the web.
        QTRY_COMPARE(pageValue(view, "document.readyState == 'complete' && document.querySelector('h1') ? "
                                     "document.querySelector('h1').textContent : ''"),
                     QStringLiteral("Life Path"));
        const auto inPane = [&] {
            QWidget *focus = window.focusWidget();
            return focus == view || view->isAncestorOf(focus);
        };
        const auto keyInPage = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            // Keys go to the view's focus proxy when there is one, the widget that takes its
            // keyboard input.
            QWidget *target = view->focusProxy() ? view->focusProxy() : view;
            QTest::keyClick(target, key, modifiers);
        };
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(inPane());
        // Focuses the page's one link, so the next Tab goes past the last link and out of the
        // pane; the script's empty value makes pageValue wait until it has run.
        pageValue(view, "document.querySelector('p.web a').focus(); ''");
        keyInPage(Qt::Key_Tab);
        QTRY_VERIFY(!inPane());
        QWidget *after = window.focusWidget();
        // Leaving the pane keeps focus in the dictionary window and does not move it to another
        // window.
        QVERIFY(after->window() == &window);

        view->setFocus(Qt::TabFocusReason);
        pageValue(view, "document.querySelector('p.web a').focus(); ''");
        keyInPage(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(!inPane());
        // Shift+Tab leaves the pane on its other side, on a different widget than Tab chose.
        QVERIFY(window.focusWidget() != after);

        view->setFocus(Qt::TabFocusReason);
        keyInPage(Qt::Key_F6);
        QTRY_VERIFY(!inPane());
        // F6 leaves from any place in the pane, here with no link focused, and lands where Tab
        // from the last link landed.
        QCOMPARE(window.focusWidget(), after);
    }

    // The help window: Alt+Left and Alt+Right walk its pages, its Back,
    // Forward and Contents have keys, and Escape or Ctrl+W closes it.
    void helpWindowKeys()
    {
        PlatformScope p;
        // A QPointer, so that the checks below can see the window being deleted after it closes.
        QPointer<web::HelpWindow> help = web::HelpWindow::showManual("index.html");
        // The keys reach the active window's shortcuts.
        QApplication::setActiveWindow(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        const QUrl contents = help->source();
        // Opening a second page gives the window a history for Back and Forward to walk.
        help->findChild<QTextBrowser *>("txtManual")->setSource(QUrl("qrc:/manual/en/dictionary.html"));
        const QUrl second = help->source();
        QVERIFY(second != contents);
        QTest::keyClick(help, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(help->source(), contents);
        QTest::keyClick(help, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(help->source(), second);
        // Alt+B, Alt+F and Alt+C reach Back, Forward and Contents, the way Alt+Left and Alt+Right
        // reached the same pages.
        QTest::keyClick(help, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(help->source(), contents);
        QTest::keyClick(help, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(help->source(), second);
        QTest::keyClick(help, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(help->source(), contents);
        QTest::keyClick(help, Qt::Key_Escape);
        // QTRY waits for the window to be deleted, which happens after the key, not during it.
        QTRY_VERIFY(!help);
        help = web::HelpWindow::showManual("index.html");
        QApplication::setActiveWindow(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!help);
    }

    // The help window opens centred on the window that asked for it.
    void helpWindowOpensOverTheWindowThatAsked()
    {
        PlatformScope p;
        EveryWindow windows(*p);
        auto settings = p->settings();
        // An empty MakerSite makes the Online menu open the manual in the help window.
        settings->setValue("MakerSite", ""); // the manual stands in for the site
        settings->sync();
        QWidget *entry = windows.open("entry form");
        // Moving the entry form near the screen's corner puts it where a window centred on it can
        // be told apart from one centred on the screen.
        entry->move(entry->screen()->availableGeometry().topLeft() + QPoint(40, 30));
        child<QAction>(entry, "mnuOnline")->trigger();
        QPointer<web::HelpWindow> help = web::HelpWindow::instance();
        QVERIFY(help && help->isVisible());
        const QPoint offset = help->frameGeometry().center() - entry->frameGeometry().center();
        const QRect area = help->screen()->availableGeometry();
        // Centred, unless the screen's edge holds it back.
        if (area.contains(help->frameGeometry().adjusted(-2, -2, 2, 2)))
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        // Whether centred or not, the help window stays inside the screen's available area.
        QVERIFY(area.contains(help->frameGeometry()));
        // The help window does not belong to the test's windows, so it is deleted here.
        delete help;
    }

    // Within each menu, and among the menu titles and controls of each
    // window, no letter is the accelerator of two things.
    void acceleratorsAreUnique_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : EveryWindow::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void acceleratorsAreUnique()
    {
        QFETCH(QString, window);
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        QStringList windowTexts;
        for (QMenuBar *bar : shown->findChildren<QMenuBar *>()) {
            for (QAction *title : bar->actions()) {
                windowTexts.append(title->text());
                QStringList items;
                if (title->menu()) {
                    for (QAction *item : title->menu()->actions())
                        items.append(item->text());
                }
                // Checked menu by menu: a letter may serve once in each of two different menus.
                QVERIFY2(repeatedMnemonics(items).isEmpty(), qPrintable(repeatedMnemonics(items).join("; ")));
            }
        }
        for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
            // Hidden buttons are left out, since their letters cannot be pressed.
            if (button->isVisibleTo(shown))
                windowTexts.append(button->text());
        }
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            // A label counts only with a buddy, since only then does its letter move the focus.
            if (label->isVisibleTo(shown) && label->buddy())
                windowTexts.append(label->text());
        }
        QVERIFY2(repeatedMnemonics(windowTexts).isEmpty(), qPrintable(repeatedMnemonics(windowTexts).join("; ")));
    }
};

// Its own main rather than QTEST_MAIN, so that two steps can come before the QApplication is made.
int main(int argc, char *argv[])
{
    // Qt WebEngine needs shared OpenGL contexts, and this attribute must be set before the
    // QApplication exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The page scheme is registered here, before the QApplication is made, like the attribute
    // above.
    web::registerPageScheme();
    QApplication app(argc, argv);
    TestKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard.moc"
