#pragma once

#include "support/fake_platform.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace velor
{
class Calculator;
}

namespace velor::test
{

// Every window of the program, opened one at a time as a user meets it:
// the first window, the entry and reading forms, both report windows with a
// reading in them, the chart, the dictionary (in its local and its
// web-search modes), the about box, the update's progress window, the
// help window, and People: its window (with a few people), the person's
// editor, the chooser and an import's preview; the compatibility reading's
// second entry, its report and its chart. The fake platform gets a
// small dictionary beside the program and a maker's site that answers
// nothing, so that no page is ever fetched from outside.
class EveryWindow
{
public:
    explicit EveryWindow(FakePlatform &platform);
    ~EveryWindow();

    static QStringList names();

    // Builds and shows the named window, closing the one opened before.
    QWidget *open(const QString &name);
    // What the user reads in the window (the field, text or page that is to
    // get extra room), or null where nothing is to grow.
    QWidget *reader() const { return m_reader; }

private:
    void closeCurrent();

    FakePlatform &m_platform;
    std::unique_ptr<Calculator> m_calculator;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_reader;
};

} // namespace velor::test
