/*
 * Opens each window of the program and checks that people can read and use it: controls have
 * spoken names, links act as links, report colours keep their contrast, keyboard focus shows, the
 * icon draws at every size, and no caption or message holds a placeholder word. The helpers in the
 * anonymous namespace walk the accessibility tree, label a node, compute a contrast ratio and
 * gather every visible text, and the slots combine them. Each test makes its PlatformScope before
 * its windows, and then reads the fake platform's records of opened links, messages and file
 * dialogs.
 */
#include "report/report_window.h"
#include "report/text_document.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "shell/start_window.h"
#include "support/every_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "web/about_dialog.h"
#include "web/page_link.h"
#include "web/page_scheme.h"
#include "web/web_pages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QWebEngineView>
#include <cmath>

using namespace velor;
using namespace velor::test;

namespace
{
// Walks the accessibility tree under an interface; the pages inside a
// browser are the browser's own.
void walk(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit, int depth = 0)
{
    // The depth cap of 64 ends the recursion if a tree loops back on itself or nests without
    // limit. A null interface, which queryAccessibleInterface can return, ends only that branch.
    if (!node || depth > 64)
        return;
    visit(node);
    // The view itself is still visited, so it needs a name like any other control. Its children
    // are pages the browser builds, so the walk stops there.
    if (qobject_cast<QWebEngineView *>(node->object()))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit, depth + 1);
}

// Builds the label a failure message shows: the class name, then "#" and the object name when one
// is set, for example "QPushButton#cmdNext". A node without an object shows as "?".
QString describe(QAccessibleInterface *node)
{
    QObject *object = node->object();
    const QString name = object ? object->objectName() : QString();
    const QString kind = object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?");
    return kind + (name.isEmpty() ? QString() : "#" + name);
}

// The WCAG contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each sRGB channel in 0..1 is made linear (at or below 0.04045 it is
    // divided by 12.92, above that it is raised to the power 2.4). The channels are then weighted
    // 0.2126, 0.7152 and 0.0722 for red, green and blue.
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance always goes on top, so the order of the arguments does not matter.
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio, and two equal colours
    // give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Every text of a window a user can read or hear: its caption, the texts,
// titles, tips and accessible names of its controls, and its menus.
QStringList textsOf(QWidget *window)
{
    // The window's caption comes first. Then come the texts any widget carries, for every
    // descendant, and the texts only labels, buttons, group boxes, line edits and tree headers
    // have. Empty strings stay in the list and simply match nothing.
    QStringList texts{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        texts << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName()
              << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            texts << edit->text() << edit->placeholderText();
        // Only the first column's header is read, and only when the tree has a model.
        if (auto *tree = qobject_cast<QTreeView *>(w); tree && tree->model())
            texts << tree->model()->headerData(0, Qt::Horizontal).toString();
    }
    // Menu entries are actions, not child widgets, so they are gathered in a separate pass.
    for (QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->toolTip() << action->statusTip();
    return texts;
}

// The word boundaries keep a listed word from matching inside a longer word. Case is ignored, so
// capitalised and upper-case uses are caught too.
const QRegularExpression Placeholder(QStringLiteral("\\b(doduruzo|ridozovivo|rareredevi|ziv|zenthar)\\b"),
                                     QRegularExpression::CaseInsensitiveOption);

// Returns each whole text that holds a listed word, so the failure message shows the word in its
// context.
QStringList withPlaceholder(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(Placeholder))
            found.append(text);
    }
    return found;
}
} // namespace

class TestReadable : public QObject
{
    Q_OBJECT
private slots:
    // A screen reader has a name for every control that takes the focus.
    void everyControlHasAName_data()
    {
        // One row for each name EveryWindow lists, so a window added there is checked here as
        // well.
        QTest::addColumn<QString>("window");
        for (const QString &name : EveryWindow::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        QStringList unnamed;
        int focusable = 0;
        // Only nodes that can take focus and are visible count. A label the keyboard cannot reach
        // needs no name of its own.
        walk(QAccessible::queryAccessibleInterface(shown), [&](QAccessibleInterface *node) {
            const QAccessible::State state = node->state();
            if (!state.focusable || state.invisible)
                return;
            ++focusable;
            // A name made only of spaces counts as no name.
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.append(describe(node));
        });
        // Makes sure the walk reached some controls. A tree that came back empty would otherwise
        // pass with nothing checked.
        QVERIFY(focusable > 0);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // The links are links, named by their text, and pressing one opens its
    // page; the report box is announced as the reading.
    void linksAndTheReading()
    {
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *first = windows.open("first window");
        const QList<web::PageLink *> links = first->findChildren<web::PageLink *>();
        QCOMPARE(links.size(), 3);
        for (web::PageLink *link : links) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(node->role(), QAccessible::Link);
            QCOMPARE(node->text(QAccessible::Name), link->text());
            QVERIFY(!node->text(QAccessible::Description).isEmpty());
            QAccessibleActionInterface *actions = node->actionInterface();
            QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // Cleared before each press, so each link is checked on its own and must open exactly
            // one address, the one its key gives.
            p->openedUrls.clear();
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(p->openedUrls, QList<QUrl>{QUrl(web::PageAddress(link->key()))});
        }

        QWidget *report = windows.open("single reading");
        // RTB is the report's text box. Its spoken name and description must present it as the
        // reading.
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(child<QTextEdit>(report, "RTB"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Reading"));
        QVERIFY(box->text(QAccessible::Description).contains(QStringLiteral("reading")));
    }

    // The report's colours stay legible on the report box, whatever the
    // desktop's colours: the box keeps a light page with dark text.
    void reportColoursAreLegible_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }
    void reportColoursAreLegible()
    {
        QFETCH(bool, dark);
        const QPalette original = QApplication::palette();
        if (dark) {
            QPalette night = original;
            // The dark colours are set before any window exists, so the report box is made under
            // them, as it would be on a dark desktop.
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
                night.setColor(role, QColor(30, 30, 30));
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                night.setColor(role, QColor(230, 230, 230));
            QApplication::setPalette(night);
        }
        PlatformScope p;
        {
            // The inner scope closes the windows before the palette is restored below.
            EveryWindow windows(*p);
            QWidget *report = windows.open("whole reading");
            auto *box = child<QTextEdit>(report, "RTB");
            // The colour is read from the viewport's own background role, which is what shows
            // behind the text.
            const QColor page = box->viewport()->palette().color(box->viewport()->backgroundRole());
            const QList<std::pair<const char *, QColor>> colours = {
                {"teal", reportColour(ReportColour::Teal)},
                {"dark red", reportColour(ReportColour::DarkRed)},
                {"plain text", box->palette().color(QPalette::Text)}};
            for (const auto &[name, colour] : colours) {
                // 4.5:1 is the WCAG minimum for normal-size text. On failure the message shows the
                // colour's name, the page colour and the ratio to two decimals.
                const double ratio = contrast(colour, page);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                      .arg(QString::fromLatin1(name), page.name())
                                                      .arg(ratio, 0, 'f', 2)));
            }
        }
        QApplication::setPalette(original);
    }

    // No window, menu, dialog or message shows a placeholder word; the
    // captions name the product.
    void productNames_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : EveryWindow::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void productNames()
    {
        QFETCH(QString, window);
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        const QStringList found = withPlaceholder(textsOf(shown));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
        // The product named last where a window names the person first; the
        // help window names the manual.
        const QString product = window == "help window" ? "Velor Manual" : "Velor Numerology";
        // The help window's caption must name the manual. Every other caption must name the
        // product.
        QVERIFY2(shown->windowTitle().contains(product), qPrintable(shown->windowTitle()));
    }

    // The keyboard's focus shows on the option buttons and on the chart from
    // the start, not only once Tab was pressed.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("first window, an option") << "first window"
                                                 << "optChoice0";
        QTest::newRow("dictionary, a search mode") << "dictionary"
                                                   << "optWildCard";
        QTest::newRow("chart, the drawing") << "chart"
                                            << "chartView";
    }
    void focusIsVisible()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        // Focus only goes to a widget in the active window, so the window is activated and the
        // test waits for it first. QTRY_VERIFY keeps processing events until focus arrives.
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto *focused = child<QWidget>(shown, control);
        focused->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QImage with = focused->grab().toImage();
        focused->clearFocus();
        QTRY_VERIFY(!focused->hasFocus());
        const QImage without = focused->grab().toImage();
        // The control must look different with focus than without, right after focus is set by
        // code and without a Tab press.
        QVERIFY(with != without);
    }

    // The application icon is a drawing: any size at any scale is drawn at
    // that size, never stretched, and is not empty.
    void iconAtAnySize_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("scale");
        for (const int side : {16, 32, 48, 256})
            for (const qreal scale : {1.0, 1.5, 2.0})
                QTest::addRow("%d at %g", side, scale) << side << scale;
    }
    void iconAtAnySize()
    {
        QFETCH(int, side);
        QFETCH(qreal, scale);
        const QIcon icon = web::productIcon();
        QVERIFY(!icon.isNull());
        // Asks for the logical size at the given device pixel ratio. For example, 16 at 1.5 must
        // come back as a 24 by 24 pixmap, with nothing stretched to fit.
        const QPixmap pixmap = icon.pixmap(QSize(side, side), scale);
        QCOMPARE(pixmap.size(), (QSizeF(side, side) * scale).toSize());
        const QImage image = pixmap.toImage();
        // The centre must be fully opaque, so the drawing is not empty. The corner at (0, 0) must
        // be fully transparent.
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the rounded corner
    }

    // The messages and dialogs of the program's roads.
    void productNamesInMessages()
    {
        PlatformScope p;
        StartWindow first;
        first.show();
        child<QRadioButton>(&first, "optChoice1")->setChecked(true);
        child<QPushButton>(&first, "cmdProceed")->click(); // no dictionary beside the program
        {
            Calculator calculator;
            EntryWindow *entry = calculator.entryWindow();
            entry->show();
            child<QPushButton>(entry, "cmdNext")->click(); // no name
            child<QPushButton>(entry, "cmdOpen")->click(); // the dialog is cancelled
            fillEntry(entry, {"MARY", {}, "SMITH", {}, {}, {}});
            child<QPushButton>(entry, "cmdNext")->click();
            withModal([&] { child<QPushButton>(calculator.readingWindow(), "cmdLifePath")->click(); },
                      [](QWidget *report) { child<QPushButton>(report, "cmdSave")->click(); });
        }
        // The two messages are the missing dictionary and the missing name. The two dialogs are
        // the cancelled Open and the Save.
        QCOMPARE(p->messages.size(), 2);
        QCOMPARE(p->dialogs.size(), 2);
        QStringList texts = p->messageTexts();
        // The dialogs' titles and filters are checked for placeholder words as well, alongside the
        // message texts.
        for (const FileDialogOptions &dialog : std::as_const(p->dialogs))
            texts << dialog.title << dialog.filter;
        QCOMPARE(withPlaceholder(texts), QStringList());
        QCOMPARE(programTitle(), QStringLiteral("Velor Numerology"));
        QCOMPARE(p->dialogs.last().title, QStringLiteral("Save Your Numerology Reading"));
    }
};

int main(int argc, char *argv[])
{
    // This attribute must be set before the QApplication object exists, and Qt WebEngine needs it.
    // The page scheme is also registered before the application is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    web::registerPageScheme();
    QApplication app(argc, argv);
    TestReadable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readable.moc"
