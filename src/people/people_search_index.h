#pragma once

#include "people_store.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace velor::people
{

// What a search looks through, held in memory in one sort order: every
// person's id, and their names, notes and tags folded as searches compare
// them, one after the other. A search then reads memory only; a search that
// narrows the one before it (another letter typed) reads only what that one
// found.
class SearchIndex
{
public:
    // Reads the list's texts and its order by the column.
    StoreStatus load(const PeopleStore &store, SortColumn column, Qt::SortOrder order);
    bool isLoaded() const { return m_loaded; }
    void clear();

    // The ids, in the index's order, of the people whose text holds every
    // word of search (searchWords()); everyone for an empty search.
    QList<qint64> find(const QString &search) const;
    qint64 count() const { return qint64(m_ids.size()); }

private:
    bool holdsAll(int row, const QList<QByteArray> &words) const;

    bool m_loaded = false;
    QList<qint64> m_ids;
    QByteArray m_text;             // every text, in the order of m_ids
    std::vector<qsizetype> m_ends; // where each ends
    // The last search and the rows it found, for a search that narrows it.
    mutable QList<QByteArray> m_lastWords;
    mutable std::vector<int> m_lastRows;
    mutable bool m_hasLast = false;
};

} // namespace velor::people
