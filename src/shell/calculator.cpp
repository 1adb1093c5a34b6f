#include "calculator.h"

#include "frmMain.h"
#include "frmNumerology.h"
#include "platform/platform.h"
#include "report/report_window.h"
#include "web/frmAbout.h"

#include <QLineEdit>
#include <QTextEdit>

namespace velor
{

void WindowTarget::setCaption(const QString &caption)
{
    m_window()->setWindowTitle(caption);
}
void WindowTarget::moveCaretToEnd()
{
    m_window()->target().moveCaretToEnd();
}
void WindowTarget::setBold(bool on)
{
    m_window()->target().setBold(on);
}
void WindowTarget::setColour(ReportColour colour)
{
    m_window()->target().setColour(colour);
}
void WindowTarget::insertText(const QString &text)
{
    m_window()->target().insertText(text);
}
void WindowTarget::showModal()
{
    m_window()->exec();
}
void WindowTarget::clear()
{
    m_window()->target().clear();
}

Calculator::Calculator()
    : m_singleTarget([this] { return static_cast<ReportWindow *>(singleReadingWindow()); }),
      m_documentTarget([this] { return static_cast<ReportWindow *>(comprehensiveWindow()); })
{
    m_session.profile = [this] { return entryForm()->profile(); };
    m_session.today = [] { return platform().today(); };
    m_session.singleReading = &m_singleTarget;
    m_session.comprehensiveDocument = &m_documentTarget;
    m_session.makerSite = makerSite();
    connect(this, &Calculator::aboutRequested, this, &web::showAbout);
}

Calculator::~Calculator()
{
    delete m_disp;
    delete m_document;
    delete m_reading;
    delete m_entry;
}

frmMain *Calculator::entryForm()
{
    if (!m_entry) {
        comprehensiveWindow(); // the document window exists, hidden, from the start
        m_entry = new frmMain;
        connect(m_entry, &frmMain::nextAccepted, this, &Calculator::showReadingForm);
        connect(m_entry, &frmMain::aboutRequested, this, [this] { emit aboutRequested(m_entry); });
    }
    return m_entry;
}

frmDisp *Calculator::singleReadingWindow()
{
    if (!m_disp) {
        m_disp = new frmDisp(m_reading);
        wireReportWindow(m_disp);
    }
    return m_disp;
}

frmSaveDocument *Calculator::comprehensiveWindow()
{
    if (!m_document) {
        m_document = new frmSaveDocument;
        wireReportWindow(m_document);
        m_document->target().clear();
    }
    return m_document;
}

void Calculator::wireReportWindow(ReportWindow *window)
{
    window->entrySnapshot = [this] { return m_entry ? m_entry->EntrySnapshot() : QStringList(); };
    connect(window, &ReportWindow::backRequested, this, [this] {
        if (m_reading)
            m_reading->show();
    });
}

void Calculator::start()
{
    entryForm()->show();
}

frmNumerology *Calculator::readingForm() const
{
    return m_reading;
}

void Calculator::showReadingForm()
{
    if (!m_reading) {
        comprehensiveWindow()->target().clear();
        m_reading = new frmNumerology(m_session);
        connect(m_reading, &frmNumerology::backRequested, this, [this](bool emptyNames) {
            frmMain *entry = entryForm();
            entry->show();
            if (emptyNames) {
                entry->txtFirstName->clear();
                entry->txtLastName->clear();
                entry->txtMiddleName->clear();
            }
        });
        connect(m_reading, &frmNumerology::aboutRequested, this, [this] { emit aboutRequested(m_reading); });
        connect(m_reading, &frmNumerology::comprehensiveReadingFinished, this, &Calculator::showComprehensiveDocument);
    }
    m_reading->show();
}

void Calculator::showComprehensiveDocument()
{
    frmSaveDocument *document = comprehensiveWindow();
    document->setWindowTitle(QStringLiteral("Velor Rareredevi Ziv Software"));
    document->exec();
}

} // namespace velor
