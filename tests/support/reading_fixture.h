#pragma once

#include "numerology/reading.h"
#include "report/document_target.h"
#include "report/renderer.h"

#include <QHash>
#include <QTextDocument>

namespace velor::test
{

// A reading with no windows: a number's block goes into a plain document
// standing for the single-reading window (or the comprehensive document),
// "showing" the window is counted, and the person and today's date are set
// by the test. Result labels start from their captions and take the values
// a press of the number's button shows.
class ReadingFixture
{
public:
    class CountingTarget : public DocumentTarget
    {
    public:
        using DocumentTarget::DocumentTarget;
        void showModal() override { ++shown; }
        int shown = 0;
    };

    ReadingFixture()
    {
        for (const LabelInfo &info : labelTable())
            labels.insert(QLatin1String(info.objectName), QString::fromLatin1(info.caption));
    }

    // Sets the person (names as typed, date texts as the lists hold them).
    void setPerson(const QString &first, const QString &middle, const QString &last, const QString &month,
                   const QString &day, const QString &year)
    {
        person = {first, middle, last, day, month, year};
    }

    // As a press of the number's button (or its turn in the comprehensive
    // reading) does: compute, show the labels, write the block.
    void run(NumberId id)
    {
        last = calculate(person, today);
        if (const auto &error = last.error(id))
            throw *error;
        for (const LabelId label : numberInfo(id).labels) {
            if (label != LabelId::Maturity || last.maturityKnown)
                labels[QLatin1String(labelInfo(label).objectName)] = labelText(last, label);
        }
        RenderOptions options;
        options.single = !comprehensiveMode;
        options.makerSite = QStringLiteral("https://www.velor.example");
        options.working = working;
        options.notice = notice;
        CountingTarget &target = comprehensiveMode ? comprehensive : single;
        renderBlock(last, id, target, options);
        if (!comprehensiveMode && (id != NumberId::Maturity || last.maturityKnown))
            single.showModal();
    }

    QString label(const QString &objectName) const { return labels.value(objectName); }

    // Clears both documents, as fresh windows would be.
    void clearDocuments()
    {
        single.clear();
        comprehensive.clear();
        single.shown = comprehensive.shown = 0;
    }

    Person person{QStringLiteral("JOHN"), {}, QStringLiteral("SMITH"), QStringLiteral("14"), QStringLiteral("July"),
                  QStringLiteral("1985")};
    QDate today{2026, 12, 7};
    bool comprehensiveMode = false;
    bool working = false;
    // Where a number's message goes instead of its block: by default into
    // the single-reading window, which is then shown.
    std::function<void(const QString &)> notice = [this](const QString &message) {
        single.insertText(message);
        single.showModal();
    };
    Reading last;
    QHash<QString, QString> labels;
    QTextDocument singleDocument;
    QTextDocument comprehensiveDocument;
    CountingTarget single{&singleDocument};
    CountingTarget comprehensive{&comprehensiveDocument};
};

} // namespace velor::test
