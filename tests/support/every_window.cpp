#include "every_window.h"

#include "dictionary/dictionary_pane.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_window.h"
#include "dictionary/update_progress_dialog.h"
#include "numerology/reading.h"
#include "people/import_preview.h"
#include "people/people_list.h"
#include "people/people_store.h"
#include "people/people_window.h"
#include "people/person_chooser.h"
#include "people/person_dialog.h"
#include "report/chart_window.h"
#include "report/compatibility_window.h"
#include "report/report_window.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/forecast_window.h"
#include "shell/partner_dialog.h"
#include "shell/reading_window.h"
#include "shell/start_window.h"
#include "support/helpers.h"
#include "web/about_dialog.h"
#include "web/help_window.h"
#include "web/web_search_window.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeView>
#include <QWebEngineView>

namespace velor::test
{

EveryWindow::EveryWindow(FakePlatform &platform) : m_platform(platform)
{
    auto settings = platform.settings();
    // Port 9 on this machine: nothing answers, nothing leaves it.
    settings->setValue(QStringLiteral("MakerSite"), QStringLiteral("http://127.0.0.1:9"));
    settings->setValue(QStringLiteral("WebSearch/Engine"), QStringLiteral("http://127.0.0.1:9"));
    settings->sync();
    platform.online = 1;
    const QList<DictionaryRecord> records{
        {QStringLiteral("numerology"), QStringLiteral("Life Path"), QStringLiteral("http://127.0.0.1:9/life")},
        {QStringLiteral("numerology"), QStringLiteral("Destiny"), QStringLiteral("http://127.0.0.1:9/destiny")},
        {QStringLiteral("numerology"), QStringLiteral("Master Number"), QStringLiteral("http://127.0.0.1:9/master")}};
    const QString error = DictionaryStore::create(QDir(platform.folder).filePath("numerology.dll"), records);
    if (!error.isEmpty())
        qFatal("dictionary fixture: %s", qPrintable(error));
}

EveryWindow::~EveryWindow()
{
    closeCurrent();
    m_calculator.reset();
}

QStringList EveryWindow::names()
{
    return {QStringLiteral("first window"),
            QStringLiteral("entry form"),
            QStringLiteral("reading form"),
            QStringLiteral("single reading"),
            QStringLiteral("whole reading"),
            QStringLiteral("chart"),
            QStringLiteral("forecast"),
            QStringLiteral("dictionary"),
            QStringLiteral("web search"),
            QStringLiteral("about box"),
            QStringLiteral("update progress"),
            QStringLiteral("help window"),
            QStringLiteral("people"),
            QStringLiteral("person editor"),
            QStringLiteral("people chooser"),
            QStringLiteral("import preview"),
            QStringLiteral("partner entry"),
            QStringLiteral("compatibility"),
            QStringLiteral("compatibility chart")};
}

namespace
{
// A few people in the user's list, and the person the editor shows.
people::PersonRecord samplePerson(const QString &first, const QString &last, int day, int month, int year)
{
    people::PersonRecord person;
    person.first = first;
    person.last = last;
    person.day = day;
    person.month = month;
    person.year = year;
    person.notes = QStringLiteral("Asked about a move abroad");
    person.tags = QStringLiteral("client");
    return person;
}

void fillPeople()
{
    people::PeopleStore store(people::defaultPeoplePath());
    if (!store.open().ok() ||
        !store
             .addAll({samplePerson(QStringLiteral("MARY"), QStringLiteral("SMITH"), 3, 7, 1962),
                      samplePerson(QStringLiteral("JOHN"), QStringLiteral("DOE"), 14, 7, 1985),
                      samplePerson(QStringLiteral("ÉMILE"), QStringLiteral("DURAND"), 29, 2, 2000)})
             .ok())
        qFatal("people fixture: the list could not be made");
}
} // namespace

void EveryWindow::closeCurrent()
{
    m_reader = nullptr;
    // The calculator owns its windows; the others are ours.
    if (m_calculator)
        m_calculator.reset();
    else
        delete m_window;
    m_window = nullptr;
}

QWidget *EveryWindow::open(const QString &name)
{
    closeCurrent();
    QWidget *window = nullptr;
    auto calculator = [this]() -> Calculator & {
        if (!m_calculator)
            m_calculator = std::make_unique<Calculator>();
        return *m_calculator;
    };
    auto readingForm = [&]() {
        EntryWindow *entry = calculator().entryWindow();
        fillEntry(entry, {QStringLiteral("MARY"), {}, QStringLiteral("SMITH"), {}, {}, {}});
        child<QPushButton>(entry, "cmdNext")->click();
        return m_calculator->readingWindow();
    };
    auto withReading = [&](ReportWindow *report) {
        ReportDocument document;
        ReportBuilder builder(document);
        for (int i = 0; i < 12; ++i) {
            builder.heading(QStringLiteral("Your LifePath Number is: 8"), QStringLiteral("8"), 2);
            builder.paragraph(
                QStringLiteral("The Life Path number shows the road of a life and the lessons met on it."),
                report_style::strong);
        }
        report->showReport(document);
        return report;
    };

    if (name == QLatin1String("first window")) {
        window = new StartWindow;
    } else if (name == QLatin1String("entry form")) {
        window = calculator().entryWindow();
        m_reader = window->findChild<QLineEdit *>(QStringLiteral("txtFirstName"));
    } else if (name == QLatin1String("reading form")) {
        window = readingForm();
    } else if (name == QLatin1String("single reading")) {
        readingForm();
        window = withReading(m_calculator->singleReadingWindow());
        m_reader = window->findChild<QTextEdit *>(QStringLiteral("RTB"));
    } else if (name == QLatin1String("whole reading")) {
        window = withReading(calculator().readingDocumentWindow());
        m_reader = window->findChild<QTextEdit *>(QStringLiteral("RTB"));
    } else if (name == QLatin1String("dictionary") || name == QLatin1String("web search")) {
        auto *dictionary = new DictionaryWindow(DictionaryStore(QDir(m_platform.folder).filePath("numerology.dll")));
        window = dictionary;
        window->show();
        m_reader = dictionary->pane()->view();
        if (name == QLatin1String("web search")) {
            child<QRadioButton>(dictionary, "optGoogle")->click();
            child<QLineEdit>(dictionary, "txtKey")->setText(QStringLiteral("life path"));
            child<QPushButton>(dictionary, "cmdSearch")->click();
            m_reader = dictionary->webSearchWindow()->view();
        }
    } else if (name == QLatin1String("chart")) {
        // Over the reading form, which owns it, as its Chart button shows it.
        ReadingWindow *form = readingForm();
        window = new ChartWindow(calculate(calculator().person(), m_platform.today()), form);
        m_reader = window->findChild<QScrollArea *>(QStringLiteral("chartScroll"));
    } else if (name == QLatin1String("forecast")) {
        // Over the reading form, as its Forecast button shows it.
        window = new ForecastWindow(calculator().person(), m_platform.today(), RenderOptions(), readingForm());
        m_reader = window->findChild<QTextEdit *>(QStringLiteral("txtYearText"));
    } else if (name == QLatin1String("partner entry")) {
        // Over the reading form, as its Compatibility button shows it.
        ReadingWindow *form = readingForm();
        window = new PartnerDialog(calculator().person(), form);
        m_reader = window->findChild<QLineEdit *>(QStringLiteral("txtFirstName"));
    } else if (name == QLatin1String("compatibility") || name == QLatin1String("compatibility chart")) {
        ReadingWindow *form = readingForm();
        const Person partner(QStringLiteral("JOHN"), QString(), QStringLiteral("DOE"), QStringLiteral("14"), 7,
                             QStringLiteral("1985"));
        const Compatibility pair = compare(calculator().person(), partner, m_platform.today());
        if (name == QLatin1String("compatibility")) {
            RenderOptions options;
            options.makerSite = creditName();
            window = new CompatibilityWindow(pair, options, form);
            m_reader = window->findChild<QTextEdit *>(QStringLiteral("RTB"));
        } else {
            window = new ChartWindow(compatibilityPicture(pair), form);
            m_reader = window->findChild<QScrollArea *>(QStringLiteral("chartScroll"));
        }
    } else if (name == QLatin1String("help window")) {
        window = web::HelpWindow::showManual(QStringLiteral("index.html"));
        m_reader = window->findChild<QTextBrowser *>(QStringLiteral("txtManual"));
    } else if (name == QLatin1String("about box")) {
        window = new AboutDialog;
    } else if (name == QLatin1String("people")) {
        fillPeople();
        auto *list = new people::PeopleWindow;
        list->start();
        window = list;
        m_reader = list->list()->view();
    } else if (name == QLatin1String("person editor")) {
        window = new people::PersonDialog(samplePerson(QStringLiteral("MARY"), QStringLiteral("SMITH"), 3, 7, 1962));
        m_reader = window->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
    } else if (name == QLatin1String("people chooser")) {
        fillPeople();
        auto *chooser = new people::PersonChooser;
        chooser->openList();
        window = chooser;
        m_reader = chooser->list()->view();
    } else if (name == QLatin1String("import preview")) {
        fillPeople();
        const QString csv = m_platform.tempPath(QStringLiteral("clients.csv"));
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("import fixture: %s", qPrintable(file.errorString()));
        file.write("id,first,middle,last,month,day,year,notes\n"
                   "c-1,ANNA,,BELL,May,5,1970,New client\n"
                   "c-2,MARY,,SMITH,7,3,1962,\n"
                   "c-3,TOM,,HALL,April,31,1980,\n");
        file.close();
        people::PeopleStore store(people::defaultPeoplePath());
        store.open();
        auto *preview = new people::ImportPreviewDialog(people::previewImport({csv}, store));
        window = preview;
        m_reader = preview->view();
    } else if (name == QLatin1String("update progress")) {
        window = new UpdateProgressDialog;
    } else {
        qFatal("no window named '%s'", qPrintable(name));
    }
    m_window = window;
    window->show();
    return window;
}

} // namespace velor::test
