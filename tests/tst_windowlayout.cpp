#include "support/every_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "web/about_dialog.h"
#include "web/page_scheme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace velor;
using namespace velor::test;

namespace
{
// The controls of a window that are smaller than they need: fields, lists
// and buttons below their minimum size hint, word-wrapped text cut short.
QStringList squeezed(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        // The parts of a list, a combo box or a spin box are the list's or
        // the box's.
        if (qobject_cast<QHeaderView *>(w) || qobject_cast<QComboBox *>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        const QSize size = w->size();
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->wordWrap()) {
            const int needed = label->heightForWidth(size.width());
            if (size.height() < needed)
                found.append(QStringLiteral("%1: text %2 high, needs %3").arg(name).arg(size.height()).arg(needed));
            continue;
        }
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractButton *>(w) &&
            !qobject_cast<QAbstractItemView *>(w))
            continue;
        const QSize hint = w->minimumSizeHint();
        if (size.width() < hint.width() || size.height() < hint.height())
            found.append(QStringLiteral("%1: %2x%3 below %4x%5")
                             .arg(name)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(hint.width())
                             .arg(hint.height()));
    }
    return found;
}

// The heights of the word-wrapped texts (banners, notes, promotional lines).
QMap<QLabel *, int> textHeights(QWidget *window)
{
    QMap<QLabel *, int> heights;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && label->wordWrap() && label->window() == window)
            heights.insert(label, label->height());
    }
    return heights;
}

// The texts that grew taller: room taken from what the user reads.
QStringList swollen(const QMap<QLabel *, int> &before, const QMap<QLabel *, int> &after)
{
    QStringList found;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.value() > before.value(it.key(), it.value()))
            found.append(QStringLiteral("%1: %2 high, was %3")
                             .arg(it.key()->objectName())
                             .arg(it.value())
                             .arg(before.value(it.key())));
    }
    return found;
}

void settle(QWidget *window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (window->layout())
        window->layout()->activate();
    QCoreApplication::processEvents();
}
} // namespace

class TestWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    // Each scale runs in a process of its own: the scale factor is read
    // when the application starts. The screens are given in logical pixels
    // (a laptop's 1280x720 and 1366x768), the physical ones being as many
    // times larger as the scale; and a 1280x900 screen at 150% (853x600
    // logical pixels), which the reading form must fit too.
    void atScale_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QSize>("screen");          // physical pixels
        QTest::addColumn<QStringList>("functions"); // the child's
        const QStringList all{"windowsHold", "pictureIsSharp"};
        for (const QSize logical : {QSize(1280, 720), QSize(1366, 768)}) {
            for (const double scale : {1.0, 1.5, 2.0})
                QTest::addRow("%dx%d at %d%%", logical.width(), logical.height(), int(scale * 100))
                    << QString::number(scale) << (QSizeF(logical) * scale).toSize() << all;
        }
        QTest::newRow("reading form, 1280x900 at 150%")
            << "1.5" << QSize(1280, 900) << QStringList{"windowsHold:reading form"};
    }
    void atScale()
    {
        QFETCH(QString, scale);
        QFETCH(QSize, screen);
        QFETCH(QStringList, functions);
        QTemporaryDir dir;
        const QString config = dir.filePath("screen.json");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
        file.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("QT_SCALE_FACTOR", scale);
        env.insert("VELOR_LAYOUT_CHILD", "1");
        const QSize logical = (QSizeF(screen) / scale.toDouble()).toSize();
        env.insert("VELOR_LAYOUT_SCREEN", QStringLiteral("%1x%2").arg(logical.width()).arg(logical.height()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), functions);
        QVERIFY(child.waitForFinished(100000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        // The child's failures, each with the lines that explain it.
        QStringList failures;
        bool inFailure = false;
        for (const QString &line : output.split('\n')) {
            if (line.startsWith("FAIL!"))
                inFailure = true;
            else if (!line.startsWith("   "))
                inFailure = false;
            if (inFailure)
                failures.append(line);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output.right(2000)));
        for (const QString &function : functions)
            QVERIFY2(output.contains("PASS   : TestWindowLayout::" + function.section(':', 0, 0)),
                     qPrintable(function));
    }

    // In the child: every window opens whole on the screen, holds its
    // controls at its opening size, at its minimum size and when grown, and
    // gives the grown room to what the user reads.
    void windowsHold_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : EveryWindow::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void windowsHold()
    {
        if (!qEnvironmentVariableIsSet("VELOR_LAYOUT_CHILD"))
            QSKIP("runs in a child process of atScale, at one scale");
        QFETCH(QString, window);
        const QStringList screen = qEnvironmentVariable("VELOR_LAYOUT_SCREEN").split('x');
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(),
                 QSize(screen.value(0).toInt(), screen.value(1).toInt()));
        PlatformScope p;
        EveryWindow windows(*p);
        QWidget *shown = windows.open(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        settle(shown);

        const QRect area = shown->screen()->availableGeometry();
        QVERIFY2(area.contains(shown->frameGeometry()), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                                       .arg(shown->frameGeometry().x())
                                                                       .arg(shown->frameGeometry().y())
                                                                       .arg(shown->frameGeometry().width())
                                                                       .arg(shown->frameGeometry().height())));
        QVERIFY2(squeezed(shown).isEmpty(), qPrintable(squeezed(shown).join("; ")));
        // A window manager's frame (a title bar, borders) fits around the
        // window at its smallest: the window fits again once the frame is
        // known.
        const QSize smallest = shown->minimumSize().expandedTo(shown->minimumSizeHint());
        const QSize framed = smallest.grownBy(QMargins(4, 30, 4, 4));
        QVERIFY2(
            framed.width() <= area.width() && framed.height() <= area.height(),
            qPrintable(QStringLiteral("%1x%2 at its smallest, with a frame").arg(framed.width()).arg(framed.height())));

        shown->resize(shown->minimumSize());
        settle(shown);
        QVERIFY2(squeezed(shown).isEmpty(), qPrintable(squeezed(shown).join("; ")));

        if (shown->minimumSize() == shown->maximumSize())
            return; // a box of fixed size
        QWidget *reader = windows.reader();
        const QSize before = reader ? reader->size() : QSize();
        const QMap<QLabel *, int> texts = textHeights(shown);
        const int more = 240;
        shown->resize(shown->size() + QSize(more, more));
        settle(shown);
        QVERIFY2(squeezed(shown).isEmpty(), qPrintable(squeezed(shown).join("; ")));
        const QStringList grown = swollen(texts, textHeights(shown));
        QVERIFY2(grown.isEmpty(), qPrintable(grown.join("; ")));
        if (reader) {
            QVERIFY2(reader->width() >= before.width() + more / 2, qPrintable(reader->objectName()));
            if (reader->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag)
                QVERIFY2(reader->height() >= before.height() + more / 2, qPrintable(reader->objectName()));
        }
    }

    // In the child: the about box's picture is drawn for the screen's scale,
    // never stretched from a smaller one.
    void pictureIsSharp()
    {
        if (!qEnvironmentVariableIsSet("VELOR_LAYOUT_CHILD"))
            QSKIP("runs in a child process of atScale, at one scale");
        PlatformScope p;
        AboutDialog box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPixmap picture = child<QLabel>(&box, "picIcon")->pixmap();
        const qreal scale = box.devicePixelRatioF();
        QCOMPARE(picture.devicePixelRatio(), scale);
        QCOMPARE(picture.size(), (QSizeF(96, 96) * scale).toSize());
        QCOMPARE(child<QLabel>(&box, "picIcon")->size(), QSize(96, 96));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    web::registerPageScheme();
    QApplication app(argc, argv);
    TestWindowLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlayout.moc"
