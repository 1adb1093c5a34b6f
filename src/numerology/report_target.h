#pragma once

#include <QString>

namespace velor
{

struct Reading;

enum class ReportColour {
    Default, // the box's default text colour
    Teal,    // colour 3 of the classic 16-colour palette: 0, 128, 128
    DarkRed, // colour 4: 128, 0, 0
};

// Where a report block is written: the rich-text box of a report window, or
// a plain document for the command line. Text inserted goes in at the caret
// with the bold and colour in force; "\r\n" starts a new paragraph.
class ReportTarget
{
public:
    virtual ~ReportTarget() = default;

    virtual void setCaption(const QString &caption) = 0;
    virtual void moveCaretToEnd() = 0;
    virtual void setBold(bool on) = 0;
    virtual void setColour(ReportColour colour) = 0;
    virtual void insertText(const QString &text) = 0;
    // Shows the window modally and returns when it has been closed; a
    // document without a window does nothing.
    virtual void showModal() = 0;
    // Empties the document, as a freshly loaded window has it.
    virtual void clear() = 0;
    // The reading whose chart opens the document as its first page in print
    // and PDF; a target without pages ignores it.
    virtual void setChart(const Reading &) {}
};

} // namespace velor
