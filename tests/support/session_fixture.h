#pragma once

#include "numerology/calculations.h"
#include "report/document_target.h"

#include <QTextDocument>

namespace velor::test
{

// A reading session with no windows: the single-reading window and the
// comprehensive document are plain documents, "showing" a window is
// counted, and the person and today's date are set by the test.
class SessionFixture
{
public:
    class CountingTarget : public DocumentTarget
    {
    public:
        using DocumentTarget::DocumentTarget;
        void showModal() override { ++shown; }
        int shown = 0;
    };

    SessionFixture()
    {
        session.profile = [this] { return person; };
        session.today = [this] { return today; };
        session.singleReading = &single;
        session.comprehensiveDocument = &comprehensive;
        session.makerSite = QStringLiteral("https://www.velor.example");
    }

    // Sets the person (names as typed, date texts as the lists hold them).
    void setPerson(const QString &first, const QString &middle, const QString &last, const QString &month,
                   const QString &day, const QString &year)
    {
        person = {first, middle, last, day, month, year};
    }

    // Clears both documents, as fresh windows would be.
    void clearDocuments()
    {
        single.clear();
        comprehensive.clear();
        single.shown = comprehensive.shown = 0;
    }

    PersonProfile person{QStringLiteral("JOHN"),  {},
                         QStringLiteral("SMITH"), QStringLiteral("14"),
                         QStringLiteral("July"),  QStringLiteral("1985")};
    QDate today{2026, 12, 7};
    QTextDocument singleDocument;
    QTextDocument comprehensiveDocument;
    CountingTarget single{&singleDocument};
    CountingTarget comprehensive{&comprehensiveDocument};
    ReadingSession session;
};

} // namespace velor::test
