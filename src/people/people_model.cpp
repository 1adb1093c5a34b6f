/*
 * A table model over the ids a SearchIndex finds, reading the people themselves from the
 * PeopleStore only when the view asks for a row. Searching, refreshing and sorting all go through
 * list(), which reloads the index when asked or when the store's data version has moved, then
 * resets the model with the new ids and drops every cached page. data() and personAt() go through
 * page(), which reads 128 people at a time and holds at most 64 pages.
 */
#include "people_model.h"

#include "platform/escaping.h"

#include <QCoreApplication>
#include <QLocale>

namespace velor::people
{

namespace
{
// Rows read from the file at a time: a few screens of the list.
constexpr int PageSize = 128;
// Pages kept in memory before the oldest are let go.
constexpr int PagesKept = 64;

// Indexed by the Column enum, so its order must follow that enum's.
const SortColumn ColumnSorts[PeopleModel::ColumnCount] = {SortColumn::Name, SortColumn::BirthDate, SortColumn::LifePath,
                                                          SortColumn::Destiny, SortColumn::LastOpened};
} // namespace

// "Never" is translated in the model's context, sharing its translation with the model's own
// texts.
QString lastOpenedText(const QDateTime &when)
{
    if (!when.isValid())
        return QCoreApplication::translate("velor::people::PeopleModel", "Never");
    const QLocale locale;
    return shortDate(when.toLocalTime().date()) + QLatin1Char(' ') +
           locale.toString(when.toLocalTime().time(), QLocale::ShortFormat);
}

PeopleModel::PeopleModel(PeopleStore &store, QObject *parent) : QAbstractTableModel(parent), m_store(store) {}

StoreStatus PeopleModel::search(const QString &text)
{
    m_search = text;
    return list(false);
}

StoreStatus PeopleModel::refresh()
{
    return list(true);
}

// The index is loaded again when asked, when it has never been loaded, or when the store's data
// version differs from the one last seen. On a failure the list and its total are empty. The pages
// are dropped inside the reset so that no view reads people of the former list.
StoreStatus PeopleModel::list(bool reload)
{
    StoreStatus status;
    const qint64 version = m_store.dataVersion();
    if (reload || !m_index.isLoaded() || version != m_version) {
        m_version = version;
        status = m_index.load(m_store, m_column, m_order);
    }
    beginResetModel();
    m_ids = status.ok() ? m_index.find(m_search) : QList<qint64>();
    m_total = status.ok() ? m_index.count() : 0;
    m_pages.clear();
    endResetModel();
    return status;
}

// Columns out of range are ignored; the status of the reload is not passed on, since sort()
// returns nothing.
void PeopleModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_column = ColumnSorts[column];
    m_order = order;
    list(true);
}

// Row 300 lies in page 2, the ids from 256 to 383, at place 300 % 128 = 44; the last page may hold
// fewer. Once 64 pages are held, all are dropped together before the next is read.
const QList<PersonRecord> &PeopleModel::page(int row) const
{
    const int number = row / PageSize;
    if (const auto found = m_pages.constFind(number); found != m_pages.cend())
        return *found;
    if (m_pages.size() >= PagesKept)
        m_pages.clear();
    const QList<qint64> ids = m_ids.mid(qsizetype(number) * PageSize, PageSize);
    StoreStatus status;
    QList<PersonRecord> people = m_store.people(ids, &status);
    // A person deleted by another program meanwhile shows as an empty row
    // until the list is searched again.
    if (!status.ok() || people.size() != ids.size()) {
        QHash<qint64, PersonRecord> byId;
        for (PersonRecord &person : people)
            byId.insert(person.id, std::move(person));
        people.clear();
        for (const qint64 id : ids)
            people.append(byId.value(id));
    }
    // The reference holds only until m_pages next changes: a later page() call may clear or grow
    // the hash.
    return *m_pages.insert(number, people);
}

qint64 PeopleModel::idAt(int row) const
{
    return row >= 0 && row < m_ids.size() ? m_ids.at(row) : 0;
}

std::optional<PersonRecord> PeopleModel::personAt(int row) const
{
    if (row < 0 || row >= m_ids.size())
        return std::nullopt;
    const PersonRecord &person = page(row).at(row % PageSize);
    if (person.id == 0)
        return std::nullopt;
    return person;
}

int PeopleModel::rowOf(qint64 id) const
{
    return int(m_ids.indexOf(id));
}

int PeopleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int PeopleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PeopleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == LifePathColumn || index.column() == DestinyColumn;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    // Other roles are answered without reading a page from the store.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    const PersonRecord &person = page(index.row()).at(index.row() % PageSize);
    if (person.id == 0)
        return {};
    if (role == Qt::ToolTipRole) {
        // The notes and tags, which the columns do not show.
        QStringList tip;
        if (!person.notes.isEmpty())
            tip << person.notes;
        if (!person.tags.isEmpty())
            tip << tr("Tags: %1").arg(person.tags);
        // As text: a tip that looks like markup would be shown as markup.
        if (tip.isEmpty())
            return {};
        // pre-wrap keeps the line breaks between the notes and the tags.
        return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(xmlEscaped(tip.join(QLatin1Char('\n'))));
    }
    switch (index.column()) {
    case NameColumn:
        return person.displayName();
    case BirthDateColumn:
        return shortDate(person.birthDate());
    // A number that cannot be computed (a name too long to count) shows
    // as a dash.
    case LifePathColumn:
        // Numbers of 0 or less show as an em dash.
        return person.lifePath > 0 ? QString::number(person.lifePath) : QStringLiteral("\u2014");
    case DestinyColumn:
        return person.destiny > 0 ? QString::number(person.destiny) : QStringLiteral("\u2014");
    case LastOpenedColumn:
        return lastOpenedText(person.lastOpened);
    }
    return {};
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case BirthDateColumn:
        return tr("Date of Birth");
    case LifePathColumn:
        return tr("Life Path");
    case DestinyColumn:
        return tr("Destiny");
    case LastOpenedColumn:
        return tr("Last Opened");
    }
    return {};
}

} // namespace velor::people
