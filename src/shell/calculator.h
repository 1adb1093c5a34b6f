#pragma once

#include "numerology/person.h"
#include "numerology/report_target.h"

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

// A report window as a report target: the window is created on first use
// and a closed window (whose text is discarded) is created afresh.
class WindowTarget : public ReportTarget
{
public:
    // person: the name of the person whose reading the window shows, for
    // its caption.
    WindowTarget(std::function<ReportWindow *()> window, std::function<QString()> person)
        : m_window(std::move(window)), m_person(std::move(person))
    {
    }
    void setCaption(const QString &caption) override;
    void moveCaretToEnd() override;
    void setBold(bool on) override;
    void setColour(ReportColour colour) override;
    void insertText(const QString &text) override;
    void showModal() override;
    void clear() override;
    void setChart(const Reading &reading) override;

private:
    std::function<ReportWindow *()> m_window;
    std::function<QString()> m_person;
};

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

signals:
    void aboutRequested(QWidget *parent);
    // The reading form asked for the dictionary, whose Back returns to it.
    void dictionaryRequested(QWidget *returnTo);
    // The reading form closed to go back to the first window.
    void firstWindowRequested();

private:
    void showReadingWindow(const Person &person);
    void showComprehensiveDocument();
    void wireReportWindow(ReportWindow *window);
    // The name of the person, as the captions show it.
    QString personName() const;

    Person m_person;
    QPointer<EntryWindow> m_entry;
    QPointer<ReadingWindow> m_reading;
    QPointer<SingleReadingWindow> m_singleReading;
    QPointer<ReadingDocumentWindow> m_document;
    WindowTarget m_singleTarget;
    WindowTarget m_documentTarget;
};

} // namespace velor
