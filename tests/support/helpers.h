#pragma once

#include "document_lines.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace velor::test
{

// A child found by object name; fails the test with a clear message when it
// is missing.
template <typename T> T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child '%s' of the expected type under '%s'", qPrintable(name), qPrintable(parent->objectName()));
    return found;
}

// Runs action, which is expected to open a modal window; inspect is called
// with that window while it is up, then the window is closed (unless inspect
// closed it). Fails when no modal window appears.
void withModal(const std::function<void()> &action, const std::function<void(QWidget *)> &inspect);

// The entry form's fields as a person fills them in: the names typed, the
// month, day and year chosen from their lists. An empty month, day or year
// leaves its list as it is.
struct EntryFields {
    QString first;
    QString middle;
    QString last;
    QString month;
    QString day;
    QString year;
};
// Fills the entry form's controls (found by their names) with the fields.
void fillEntry(QWidget *entry, const EntryFields &fields);

// The manual page the help window shows, as "page.html#anchor", then closes
// the window. Empty when no help window is open; "<empty page>" and the
// page when it showed nothing.
QString takeManualPage();

} // namespace velor::test
