#pragma once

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
    explicit WindowTarget(std::function<ReportWindow *()> window) : m_window(std::move(window)) {}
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
};

// The numerology calculator's windows: the entry form, the reading form and
// the two report windows.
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

    // Shows the entry form.
    void start();

signals:
    void aboutRequested(QWidget *parent);

private:
    void showReadingWindow();
    void showComprehensiveDocument();
    void wireReportWindow(ReportWindow *window);

    QPointer<EntryWindow> m_entry;
    QPointer<ReadingWindow> m_reading;
    QPointer<SingleReadingWindow> m_singleReading;
    QPointer<ReadingDocumentWindow> m_document;
    WindowTarget m_singleTarget;
    WindowTarget m_documentTarget;
};

} // namespace velor
