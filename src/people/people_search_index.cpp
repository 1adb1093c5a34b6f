#include "people_search_index.h"

#include "people_text.h"

#include <QHash>
#include <algorithm>

namespace velor::people
{

void SearchIndex::clear()
{
    m_loaded = false;
    m_ids.clear();
    m_text.clear();
    m_ends.clear();
    m_hasLast = false;
}

StoreStatus SearchIndex::load(const PeopleStore &store, SortColumn column, Qt::SortOrder order)
{
    clear();
    QList<qint64> ids;
    StoreStatus status = store.orderedIds(column, order, ids);
    if (!status.ok())
        return status;
    // The texts come in the order of the ids' numbers, into one buffer...
    QByteArray scanned;
    scanned.reserve(ids.size() * 96);
    std::vector<qsizetype> scannedEnds;
    std::vector<qint64> scannedIds;
    scannedEnds.reserve(size_t(ids.size()));
    scannedIds.reserve(size_t(ids.size()));
    qint64 largest = 0;
    status = store.searchTexts([&](qint64 id, QByteArrayView text) {
        scanned.append(text.data(), text.size());
        scannedEnds.push_back(scanned.size());
        scannedIds.push_back(id);
        largest = std::max(largest, id);
    });
    if (!status.ok())
        return status;
    // ...and from there, each to its person's place in the sort order. Ids
    // are numbered from 1 and few are left unused: a table by id finds
    // each at once.
    const bool dense = largest <= 4 * qint64(scannedIds.size()) + 1024;
    std::vector<int> byId(dense ? size_t(largest + 1) : 0, -1);
    QHash<qint64, int> sparse;
    for (int i = 0; i < int(scannedIds.size()); ++i) {
        if (dense)
            byId[size_t(scannedIds[size_t(i)])] = i;
        else
            sparse.insert(scannedIds[size_t(i)], i);
    }
    m_text.reserve(scanned.size() + ids.size());
    m_ends.reserve(size_t(ids.size()));
    for (const qint64 id : std::as_const(ids)) {
        const int slot = dense ? (id >= 0 && id <= largest ? byId[size_t(id)] : -1) : sparse.value(id, -1);
        if (slot >= 0) {
            const qsizetype begin = slot == 0 ? 0 : scannedEnds[size_t(slot - 1)];
            m_text.append(scanned.constData() + begin, scannedEnds[size_t(slot)] - begin);
        }
        // A line break between texts: no word spans two people.
        m_text += '\n';
        m_ends.push_back(m_text.size() - 1);
    }
    m_ids = std::move(ids);
    m_loaded = true;
    return {};
}

bool SearchIndex::holdsAll(int row, const QList<QByteArray> &words) const
{
    const qsizetype begin = row == 0 ? 0 : m_ends[size_t(row - 1)] + 1;
    const QByteArrayView text(m_text.constData() + begin, m_ends[size_t(row)] - begin);
    for (const QByteArray &word : words) {
        if (text.indexOf(word) < 0)
            return false;
    }
    return true;
}

QList<qint64> SearchIndex::find(const QString &search) const
{
    QList<QByteArray> words;
    for (const QString &word : searchWords(search))
        words.append(word.toUtf8());
    if (words.isEmpty()) {
        m_hasLast = false;
        return m_ids;
    }
    // Everyone the new search finds, the last one found too when each of
    // its words is inside a word of the new one.
    bool narrows = m_hasLast;
    for (const QByteArray &last : std::as_const(m_lastWords)) {
        narrows = narrows && std::any_of(words.cbegin(), words.cend(),
                                         [&last](const QByteArray &word) { return word.contains(last); });
    }
    std::vector<int> rows;
    if (narrows) {
        for (const int row : m_lastRows) {
            if (holdsAll(row, words))
                rows.push_back(row);
        }
    } else {
        // Through the whole text at once for the longest word (the fewest
        // places to look at again), each place it is found giving its
        // person, who is then checked for the other words.
        const QByteArray &longest = *std::max_element(
            words.cbegin(), words.cend(), [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
        const QByteArrayView text(m_text);
        for (qsizetype at = text.indexOf(longest); at >= 0;) {
            const int row = int(std::upper_bound(m_ends.cbegin(), m_ends.cend(), at) - m_ends.cbegin());
            if (row >= int(m_ends.size()))
                break;
            if (words.size() == 1 || holdsAll(row, words))
                rows.push_back(row);
            at = text.indexOf(longest, m_ends[size_t(row)] + 1);
        }
    }
    QList<qint64> found;
    found.reserve(qsizetype(rows.size()));
    for (const int row : rows)
        found.append(m_ids.at(row));
    m_lastWords = words;
    m_lastRows = std::move(rows);
    m_hasLast = true;
    return found;
}

} // namespace velor::people
