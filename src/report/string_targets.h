#pragma once

#include "numerology/report_target.h"

#include <QList>
#include <QString>

namespace velor
{

// A report written as paragraphs of styled runs, without a text document:
// the command line's text, HTML and JSON are made from it. It follows the
// rich-text box's rules: "\r\n", "\n" and "\r" each start a new paragraph,
// and a paragraph keeps the style that was in force when it began.
class StyledText : public ReportTarget
{
public:
    struct Style {
        bool bold = false;
        ReportColour colour = ReportColour::Default;
        bool operator==(const Style &) const = default;
    };
    struct Run {
        Style style;
        QString text;
    };
    struct Paragraph {
        Style style; // in force when the paragraph began
        QList<Run> runs;
    };

    StyledText();

    void setCaption(const QString &caption) override { m_caption = caption; }
    void moveCaretToEnd() override {}
    void setBold(bool on) override { m_style.bold = on; }
    void setColour(ReportColour colour) override { m_style.colour = colour; }
    void insertText(const QString &text) override;
    void showModal() override {}
    void clear() override;

    QString caption() const { return m_caption; }
    const QList<Paragraph> &paragraphs() const { return m_paragraphs; }

    // The paragraphs joined by "\n", as a text document's plain text.
    QString toPlainText() const;
    // The HTML a rich-text document of the same paragraphs exports (the
    // document's default font is the one the command line runs with).
    QString toHtml() const;

private:
    void append(const QString &text);

    QList<Paragraph> m_paragraphs;
    Style m_style;
    QString m_caption;
};

// A report as plain text alone, the fastest target: the text a text
// document of the same paragraphs gives.
class PlainText : public ReportTarget
{
public:
    void setCaption(const QString &) override {}
    void moveCaretToEnd() override {}
    void setBold(bool) override {}
    void setColour(ReportColour) override {}
    void insertText(const QString &text) override;
    void showModal() override {}
    void clear() override { m_text.clear(); }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace velor
