#include <QProcess>
#include <QTest>

// The command-line programs never load the widget libraries: their direct
// dependencies, as the dynamic loader reads them, name no Qt Widgets.
class TestLinkage : public QObject
{
    Q_OBJECT
private slots:
    void noWidgets_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("velor-reading") << QStringLiteral(VELOR_READING_PATH);
        QTest::newRow("velor_makedict") << QStringLiteral(VELOR_MAKEDICT_PATH);
    }
    void noWidgets()
    {
        QFETCH(QString, program);
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
        QVERIFY2(readelf.waitForFinished(30000), "readelf did not run");
        QCOMPARE(readelf.exitCode(), 0);
        const QByteArray dynamic = readelf.readAllStandardOutput();
        QVERIFY2(dynamic.contains("(NEEDED)") && dynamic.contains("libQt6Core"), dynamic.constData());
        QVERIFY2(!dynamic.contains("libQt6Widgets"), dynamic.constData());
    }
};

QTEST_GUILESS_MAIN(TestLinkage)
#include "tst_linkage.moc"
