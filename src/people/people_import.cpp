#include "people_import.h"

#include "cli/csv.h"
#include "cli/reading_input.h"
#include "people_reading.h"
#include "people_store.h"
#include "report/saved_reading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <array>

namespace velor::people
{

namespace
{

// The words this file shows.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::people::Import)
};

// Where the header puts each column the import reads.
struct Columns {
    enum { First, Middle, Last, Month, Day, Year, Id, Notes, Tags, Count };
    std::array<qsizetype, Count> at{};
    qsizetype fields = 0;
};
const char *const ColumnNames[Columns::Count] = {"first", "middle", "last",  "month", "day",
                                                 "year",  "id",     "notes", "tags"};

// Reads the header; returns why it cannot be used, or an empty text.
QString readHeader(const cli::CsvRecord &header, Columns &columns)
{
    columns.at.fill(-1);
    columns.fields = header.size();
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = QString::fromUtf8(header.field(i)).trimmed().toLower();
        for (int c = 0; c < Columns::Count; ++c) {
            if (name != QLatin1String(ColumnNames[c]))
                continue;
            if (columns.at[c] >= 0)
                return QCoreApplication::translate("velor::Batch", "the header names the column '%1' twice").arg(name);
            columns.at[c] = i;
        }
    }
    QStringList missing;
    for (const int c : {Columns::First, Columns::Last, Columns::Month, Columns::Day, Columns::Year}) {
        if (columns.at[c] < 0)
            missing.append(QLatin1Char('\'') + QLatin1String(ColumnNames[c]) + QLatin1Char('\''));
    }
    if (!missing.isEmpty())
        return Words::tr(
                   "the header has no column %1 (the columns are first, middle, last, month, day, year, id, notes "
                   "and tags, in any order; middle, id, notes and tags may be left out)")
            .arg(missing.join(QStringLiteral(", ")));
    return {};
}

class Checker
{
public:
    Checker(const PeopleStore &store, ImportPreview &preview) : m_preview(preview)
    {
        m_kept = store.identities(&m_status);
    }
    const StoreStatus &status() const { return m_status; }

    // Checks the texts of one row and adds it to the preview.
    void add(ImportRow row, const PersonTexts &texts, const QString &notes = {}, const QString &tags = {})
    {
        const auto checked = checkedPerson(texts);
        if (const QString *refusal = std::get_if<QString>(&checked)) {
            refuse(std::move(row), *refusal);
            return;
        }
        row.person = std::get<PersonRecord>(checked);
        row.person.notes = notes;
        row.person.tags = normalTags(tags);
        const QString identity = row.person.identity();
        if (m_kept.contains(identity))
            row.kind = ImportRow::Duplicate;
        else if (m_seen.contains(identity))
            row.kind = ImportRow::Repeated;
        else
            row.kind = ImportRow::New;
        m_seen.insert(identity);
        m_preview.rows.append(std::move(row));
    }
    void refuse(ImportRow row, const QString &message)
    {
        row.kind = ImportRow::Refused;
        row.message = message;
        m_preview.rows.append(std::move(row));
    }

private:
    ImportPreview &m_preview;
    StoreStatus m_status;
    QSet<QString> m_kept;
    QSet<QString> m_seen;
};

// Only a regular file is read: a named pipe or a device could hold the
// program up or never end.
QString unreadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Words::tr("the file does not exist");
    if (!info.isFile())
        return Words::tr("it is not a file");
    return {};
}

void readCsv(const QString &path, Checker &checker, ImportPreview &preview)
{
    const QString name = QDir::toNativeSeparators(path);
    if (const QString why = unreadable(path); !why.isEmpty()) {
        preview.failures.append(QStringLiteral("%1: %2").arg(name, why));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        preview.failures.append(QStringLiteral("%1: %2").arg(name, file.errorString()));
        return;
    }
    cli::CsvReader reader(file.handle());
    cli::CsvRecord record;
    if (!reader.next(record)) {
        preview.failures.append(QStringLiteral("%1: %2").arg(
            name, reader.error().isEmpty() ? Words::tr("the file is empty") : reader.error()));
        return;
    }
    Columns columns;
    if (const QString why = !record.error.isEmpty() ? record.error : readHeader(record, columns); !why.isEmpty()) {
        preview.failures.append(QStringLiteral("%1: %2").arg(name, why));
        return;
    }
    while (reader.next(record)) {
        ImportRow row;
        row.file = path;
        row.line = record.line;
        if (!record.error.isEmpty()) {
            checker.refuse(std::move(row), record.error);
            continue;
        }
        if (record.size() != columns.fields) {
            checker.refuse(std::move(row), QCoreApplication::translate(
                                               "velor::Batch", "the row has %n field(s) where the header has %1",
                                               nullptr, int(record.size()))
                                               .arg(columns.fields));
            continue;
        }
        std::array<QString, Columns::Count> texts;
        bool utf8 = true;
        for (int c = 0; c < Columns::Count && utf8; ++c) {
            const qsizetype at = columns.at[c];
            if (at >= 0 && !cli::textFromUtf8(record.field(at), texts[c])) {
                checker.refuse(std::move(row),
                               QCoreApplication::translate("velor::Batch", "field %1 is not UTF-8 text").arg(at + 1));
                utf8 = false;
            }
        }
        if (!utf8)
            continue;
        row.id = texts[Columns::Id];
        checker.add(std::move(row),
                    {texts[Columns::First], texts[Columns::Middle], texts[Columns::Last], texts[Columns::Month],
                     texts[Columns::Day], texts[Columns::Year]},
                    texts[Columns::Notes], texts[Columns::Tags]);
    }
    if (reader.gaveUp() || !reader.error().isEmpty())
        preview.failures.append(QStringLiteral("%1: %2").arg(
            name,
            reader.gaveUp()
                ? Words::tr("line %1: the row runs on past 64 MB; the rest of the file was not read").arg(reader.line())
                : reader.error()));
}

void readSavedReading(const QString &path, Checker &checker)
{
    ImportRow row;
    row.file = path;
    // As the entry form's Open says of a file it cannot use.
    const std::optional<QStringList> fields = unreadable(path).isEmpty() ? ReadSavedReading(path) : std::nullopt;
    if (!fields) {
        checker.refuse(std::move(row), Words::tr("Please Check The File."));
        return;
    }
    checker.add(std::move(row), {fields->value(0), fields->value(1), fields->value(2), fields->value(3),
                                 fields->value(4), fields->value(5)});
}

} // namespace

QString ImportRow::place() const
{
    const QString name = QFileInfo(file).fileName();
    if (line > 0)
        return Words::tr("%1, line %2").arg(name).arg(line);
    return name;
}

int ImportPreview::count(ImportRow::Kind kind) const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [kind](const ImportRow &row) { return row.kind == kind; }));
}

QList<PersonRecord> ImportPreview::newPeople() const
{
    QList<PersonRecord> people;
    for (const ImportRow &row : rows) {
        if (row.kind == ImportRow::New)
            people.append(row.person);
    }
    return people;
}

ImportPreview previewImport(const QStringList &paths, const PeopleStore &store)
{
    ImportPreview preview;
    Checker checker(store, preview);
    if (!checker.status().ok()) {
        preview.failures.append(statusMessage(store.path(), checker.status()).replace(QLatin1Char('\r'), u' '));
        return preview;
    }
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1String(".num"), Qt::CaseInsensitive))
            readSavedReading(path, checker);
        else
            readCsv(path, checker, preview);
    }
    return preview;
}

} // namespace velor::people
