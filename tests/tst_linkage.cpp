#include <QProcess>
#include <QTest>

// The command-line programs never load the widget libraries, and only
// velor-reading's PDF module the GUI library: their direct dependencies, as
// the dynamic loader reads them, name no Qt Widgets.
class TestLinkage : public QObject
{
    Q_OBJECT
private slots:
    void noWidgets_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("gui");
        QTest::newRow("velor-reading") << QStringLiteral(VELOR_READING_PATH) << false;
        QTest::newRow("velor-reading's PDF module") << QStringLiteral(VELOR_READING_PDF_PATH) << true;
        QTest::newRow("velor-dictionary") << QStringLiteral(VELOR_DICTIONARY_PATH) << false;
        QTest::newRow("velor-people") << QStringLiteral(VELOR_PEOPLE_PATH) << false;
        QTest::newRow("velor_makedict") << QStringLiteral(VELOR_MAKEDICT_PATH) << false;
    }
    void noWidgets()
    {
        QFETCH(QString, program);
        QFETCH(bool, gui);
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
        QVERIFY2(readelf.waitForFinished(30000), "readelf did not run");
        QCOMPARE(readelf.exitCode(), 0);
        const QByteArray dynamic = readelf.readAllStandardOutput();
        QVERIFY2(dynamic.contains("(NEEDED)") && dynamic.contains("libQt6Core"), dynamic.constData());
        QVERIFY2(!dynamic.contains("libQt6Widgets"), dynamic.constData());
        if (!gui)
            QVERIFY2(!dynamic.contains("libQt6Gui"), dynamic.constData());
    }
};

QTEST_GUILESS_MAIN(TestLinkage)
#include "tst_linkage.moc"
