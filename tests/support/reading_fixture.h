#pragma once

#include "numerology/reading.h"
#include "report/renderer.h"
#include "report/text_document.h"
#include "shell/reading_form_table.h"

#include <QHash>
#include <QTextDocument>
#include <functional>

namespace velor::test
{

// A reading with no windows: a number's section goes into a plain document
// standing for the single-reading window (or the comprehensive document),
// "showing" the window is counted, and the person and today's date are set
// by the test. Result labels start from their captions and take the values
// a press of the number's button shows.
class ReadingFixture
{
public:
    // A document standing for a report window: what was shown in it, its
    // caption, how often it was shown.
    class Screen
    {
    public:
        explicit Screen(QTextDocument *document) : m_document(document) {}
        // Appends a document's blocks, as the window shows them; a section
        // on its own gives its caption.
        void append(const ReportDocument &report)
        {
            appendReport(*m_document, report);
            if (!report.caption.isEmpty())
                m_caption = report.caption;
        }
        // Shows a report on its own (as the window shows one) and counts it.
        void show(const ReportDocument &report)
        {
            append(report);
            ++shown;
        }
        // Plain text at the end, as a number's message is shown.
        void insertText(const QString &text)
        {
            ReportDocument report;
            ReportBuilder(report).paragraph(text, report_style::plain, 0);
            append(report);
        }
        QString caption() const { return m_caption; }
        void clear()
        {
            m_document->clear();
            m_caption.clear();
            shown = 0;
        }
        int shown = 0;

    private:
        QTextDocument *m_document;
        QString m_caption;
    };

    ReadingFixture()
    {
        for (const ResultLabel &info : resultLabels())
            labels.insert(QLatin1String(info.objectName), QString::fromLatin1(info.caption));
    }

    // Sets the person (names as typed, date texts as the lists hold them).
    void setPerson(const QString &first, const QString &middle, const QString &last, const QString &month,
                   const QString &day, const QString &year)
    {
        person = {first, middle, last, day, month, year};
    }

    // As a press of the number's button (or its turn in the comprehensive
    // reading) does: compute, show the labels, write the section.
    void run(NumberId id)
    {
        last = calculate(person, today);
        if (const auto &error = last.error(id))
            throw *error;
        for (const LabelId label : numberButton(id).labels) {
            if (hasLabelText(last, label))
                labels[QLatin1String(resultLabel(label).objectName)] = labelText(last, label);
        }
        RenderOptions options;
        options.makerSite = QStringLiteral("https://www.velor.example");
        options.working = working;
        ReportDocument report;
        report.person = last.person.DisplayName();
        ReportBuilder builder(report);
        appendNumberSection(builder, last, id, options,
                            comprehensiveMode ? SectionLayout::InDocument : SectionLayout::Single);
        for (const QString &message : report.notices)
            notice(message);
        if (comprehensiveMode)
            comprehensive.append(report);
        else if (!report.blocks.isEmpty())
            single.show(report);
    }

    QString label(const QString &objectName) const { return labels.value(objectName); }

    // Clears both documents, as fresh windows would be.
    void clearDocuments()
    {
        single.clear();
        comprehensive.clear();
    }

    Person person{QStringLiteral("JOHN"), {}, QStringLiteral("SMITH"), QStringLiteral("14"), QStringLiteral("July"),
                  QStringLiteral("1985")};
    QDate today{2026, 12, 7};
    bool comprehensiveMode = false;
    bool working = false;
    // Where a number's message goes instead of its section: by default into
    // the single-reading window, which is then shown.
    std::function<void(const QString &)> notice = [this](const QString &message) {
        single.insertText(message);
        ++single.shown;
    };
    Reading last;
    QHash<QString, QString> labels;
    QTextDocument singleDocument;
    QTextDocument comprehensiveDocument;
    Screen single{&singleDocument};
    Screen comprehensive{&comprehensiveDocument};
};

} // namespace velor::test
