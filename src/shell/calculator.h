#pragma once

#include "numerology/person.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace velor
{

class EntryWindow;
class ReadingWindow;
class ReadingDocumentWindow;
class ReportWindow;
class SingleReadingWindow;
struct ReportDocument;

// The numerology calculator's windows: the entry form, the reading form and
// the two report windows. The calculator holds the person the entry form's
// Next made: the reading form, its reports, the chart, Save, Print and PDF
// all take that person.
class Calculator : public QObject
{
    Q_OBJECT
public:
    Calculator();
    ~Calculator() override;

    // The entry form, created (and loaded) on first use.
    EntryWindow *entryWindow();
    // The reading form while it is open, otherwise null.
    ReadingWindow *readingWindow() const;
    SingleReadingWindow *singleReadingWindow();
    ReadingDocumentWindow *readingDocumentWindow();
    // The person of the reading, as the last Next made it.
    const Person &person() const { return m_person; }

    // Shows the entry form.
    void start();
    // Shows the reading form for this person (from People), in place of
    // one open for another.
    void showPerson(const Person &person);

signals:
    void aboutRequested(QWidget *parent);
    // The reading form asked for the dictionary, whose Back returns to it.
    void dictionaryRequested(QWidget *returnTo);
    // The reading form closed to go back to the first window.
    void firstWindowRequested();

private:
    void showReadingWindow(const Person &person);
    // Shows a report in the single-reading window, or the comprehensive
    // reading in its document window, until the window is closed.
    void showSingleReport(const ReportDocument &document);
    void showComprehensiveDocument(const ReportDocument &document);
    void wireReportWindow(ReportWindow *window);
    // The name of the person, as the captions show it.
    QString personName() const;

    Person m_person;
    QPointer<EntryWindow> m_entry;
    QPointer<ReadingWindow> m_reading;
    QPointer<SingleReadingWindow> m_singleReading;
    QPointer<ReadingDocumentWindow> m_document;
};

} // namespace velor
