#pragma once

#include "person_record.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reading people from files for the list: a CSV file in the batch's format
// (velor-reading --batch), with the optional columns id, notes and tags, and
// saved readings (.num). Nothing is kept here: the preview says what an
// import would add, names each row that would be refused and why (with the
// batch's messages), and marks the people the list holds already.
namespace velor::people
{

class PeopleStore;

struct ImportRow {
    enum Kind {
        New,       // to be added
        Duplicate, // the list holds this person already
        Repeated,  // the same person is earlier in what is imported
        Refused    // cannot be read or checked: see message
    };
    Kind kind = Refused;
    QString file;    // the file the row comes from
    qint64 line = 0; // its line in a CSV file; 0 for a saved reading
    QString id;      // the row's id column, when it has one
    PersonRecord person;
    QString message; // why a row is refused

    // Where the row is, for the user: "clients.csv, line 7", "mary.num".
    QString place() const;
};

struct ImportPreview {
    QList<ImportRow> rows;
    // Files that could not be read at all (no usable header, no such file),
    // each with why.
    QStringList failures;

    int count(ImportRow::Kind kind) const;
    // The people an import adds, in the files' order.
    QList<PersonRecord> newPeople() const;
};

// Reads the files (CSV, or .num by their suffix, in any mix) and checks
// every row against the entry form's rules and the list.
ImportPreview previewImport(const QStringList &paths, const PeopleStore &store);

} // namespace velor::people
