#pragma once

#include "numerology/person.h"
#include "report_document.h"
#include "text_document.h"

#include <QDialog>
#include <functional>
#include <memory>

class QHBoxLayout;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace velor
{

// A report window: a rich-text box (object name "RTB") and its Save, Print,
// Save as PDF, Back and Exit buttons. The report's links open in the user's
// browser on a left click. The box offers no copying of the report: its text
// cannot be selected and it has no context menu.
class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    // Shows the document in the box, in place of what it showed; its chart,
    // if it has one, is the first page of a printout or a PDF.
    void showReport(const ReportDocument &document);

    // The person the report is of, whom Save writes: the calculator's.
    std::function<Person()> person;

    // The web address of the link under a point of the box's viewport, if
    // any.
    QString addressAt(const QPoint &viewportPos) const;

signals:
    void backRequested();

private slots:
    void goBack();
    void exitProgram();
    void saveReading();
    // Prints on the default printer; with no printer, or when printing
    // fails, says so and offers to save the report as a PDF file instead.
    void printReading();
    void saveAsPdf();

protected:
    ReportWindow(const QString &objectName, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // For a window of more controls: the box, the Save button, the row of
    // buttons and the window's layout (the box, then the row).
    QTextEdit *textBox() const { return m_text; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *exitButton() const { return m_exit; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *pdfButton() const { return m_savePdf; }
    QHBoxLayout *buttonRow() const { return m_buttons; }
    QVBoxLayout *windowLayout() const { return m_layout; }
    // Whose report it is, as the names of the files saved from it give it:
    // the person's name.
    virtual QString reportName() const;
    // The title a PDF of the report carries.
    virtual QString pdfTitle() const;

private:
    // The name of the person the reading is of.
    QString personName() const;

    QTextEdit *m_text = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_exit = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QVBoxLayout *m_layout = nullptr;
    // The chart that opens a printout, if any: a reading's or a pair's.
    ReportChart m_chart;
};

// The single-reading window: one number's report. Object name "frmDisp".
class SingleReadingWindow : public ReportWindow
{
    Q_OBJECT
public:
    explicit SingleReadingWindow(QWidget *parent = nullptr);
};

// The comprehensive-reading document. Object name "frmSaveDocument".
class ReadingDocumentWindow : public ReportWindow
{
    Q_OBJECT
public:
    explicit ReadingDocumentWindow(QWidget *parent = nullptr);
};

} // namespace velor
