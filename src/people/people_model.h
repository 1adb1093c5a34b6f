#pragma once

#include "people_search_index.h"
#include "people_store.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

namespace velor::people
{

// The people a search finds, as a table: name, date of birth, Life Path,
// Destiny and when last opened. It holds only the people's ids, in the
// order asked for; the people themselves are read from the store a page at
// a time, as the view shows them, and searches go through a SearchIndex held
// in memory, so that a list of a hundred thousand opens and searches about
// as fast as one of a hundred.
class PeopleModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, BirthDateColumn, LifePathColumn, DestinyColumn, LastOpenedColumn, ColumnCount };

    explicit PeopleModel(PeopleStore &store, QObject *parent = nullptr);

    // Lists the people the search finds, in the current order. On a failure
    // the list is empty and the status says why.
    StoreStatus search(const QString &text);
    // Lists them again (after a change), keeping the search and the order.
    StoreStatus refresh();
    const QString &searchText() const { return m_search; }
    // How many people the list holds, found or not (as of the last search).
    qint64 total() const { return m_total; }

    qint64 idAt(int row) const;
    std::optional<PersonRecord> personAt(int row) const;
    // The row of the person, or -1 when the search does not find them.
    int rowOf(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // The people of the page holding row, read when first asked for.
    const QList<PersonRecord> &page(int row) const;
    // Lists the people the search finds; reload: read the list afresh first
    // (as it does anyway when another program has changed it).
    StoreStatus list(bool reload);

    PeopleStore &m_store;
    QString m_search;
    SortColumn m_column = SortColumn::Name;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    SearchIndex m_index;
    qint64 m_version = -1;
    QList<qint64> m_ids;
    qint64 m_total = 0;
    mutable QHash<int, QList<PersonRecord>> m_pages;
};

// The text the list shows for when a person was last opened.
QString lastOpenedText(const QDateTime &when);

} // namespace velor::people
