#include "calculator.h"

#include "entry_window.h"
#include "people/people_open.h"
#include "people/people_reading.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "reading_window.h"
#include "report/report_window.h"
#include "web/about_dialog.h"

namespace velor
{

Calculator::Calculator()
{
    connect(this, &Calculator::aboutRequested, this, &web::showAbout);
}

Calculator::~Calculator()
{
    delete m_singleReading;
    delete m_document;
    delete m_reading;
    delete m_entry;
}

EntryWindow *Calculator::entryWindow()
{
    if (!m_entry) {
        readingDocumentWindow(); // the document window exists, hidden, from the start
        m_entry = new EntryWindow;
        connect(m_entry, &EntryWindow::nextAccepted, this, &Calculator::showReadingWindow);
        connect(m_entry, &EntryWindow::aboutRequested, this, [this] { emit aboutRequested(m_entry); });
    }
    return m_entry;
}

SingleReadingWindow *Calculator::singleReadingWindow()
{
    if (!m_singleReading) {
        m_singleReading = new SingleReadingWindow(m_reading);
        wireReportWindow(m_singleReading);
    }
    return m_singleReading;
}

ReadingDocumentWindow *Calculator::readingDocumentWindow()
{
    if (!m_document) {
        m_document = new ReadingDocumentWindow;
        wireReportWindow(m_document);
    }
    return m_document;
}

void Calculator::wireReportWindow(ReportWindow *window)
{
    window->person = [this] { return m_person; };
    connect(window, &ReportWindow::backRequested, this, [this] {
        if (m_reading)
            m_reading->show();
    });
}

void Calculator::start()
{
    entryWindow()->show();
}

void Calculator::showPerson(const Person &person)
{
    entryWindow()->showPerson(person);
}

ReadingWindow *Calculator::readingWindow() const
{
    return m_reading;
}

QString Calculator::personName() const
{
    return m_person.DisplayName();
}

void Calculator::showReadingWindow(const Person &person)
{
    m_person = person;
    if (m_reading) {
        // Open still (behind the dictionary, say): it shows the new person.
        m_reading->showPerson();
    } else {
        ReadingServices services;
        services.person = [this] { return m_person; };
        services.today = [] { return platform().today(); };
        services.showSingle = [this](const ReportDocument &document) { showSingleReport(document); };
        services.showDocument = [this](const ReportDocument &document) { showComprehensiveDocument(document); };
        services.makerSite = creditName();
        m_reading = new ReadingWindow(services);
        connect(m_reading, &ReadingWindow::backRequested, this, [this](bool emptyNames) {
            EntryWindow *entry = entryWindow();
            entry->show();
            entry->activateWindow();
            if (emptyNames)
                entry->clearNames();
        });
        connect(m_reading, &ReadingWindow::aboutRequested, this, [this] { emit aboutRequested(m_reading); });
        connect(m_reading, &ReadingWindow::dictionaryRequested, this, &Calculator::dictionaryRequested);
        connect(m_reading, &ReadingWindow::firstWindowRequested, this, &Calculator::firstWindowRequested);
    }
    m_reading->show();
    // A reading: its person kept in People when the user asked for that.
    people::keepReading(m_reading, people::recordOf(person));
}

void Calculator::showSingleReport(const ReportDocument &document)
{
    SingleReadingWindow *window = singleReadingWindow();
    // A number's message alone leaves the window's title as it was.
    if (!document.caption.isEmpty())
        window->setWindowTitle(personCaption(personName(), document.caption));
    window->showReport(document);
    window->exec();
}

void Calculator::showComprehensiveDocument(const ReportDocument &document)
{
    ReadingDocumentWindow *window = readingDocumentWindow();
    window->setWindowTitle(personCaption(personName()));
    window->showReport(document);
    window->exec();
}

} // namespace velor
