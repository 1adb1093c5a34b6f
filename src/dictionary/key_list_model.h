#pragma once

#include "dictionary_store.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

namespace velor
{

// The dictionary window's key list: the Keys a search finds, in the key
// list's order. It holds only the records' rowids; the Keys themselves are
// read from the file a page at a time, as the view shows them, so that a
// dictionary of a million terms lists as fast as one of a thousand.
class KeyListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit KeyListModel(DictionaryStore dictionary, QObject *parent = nullptr);

    // Lists the Keys that match term (lower-cased and trimmed); on a failure
    // the list is empty and the status says why.
    DictionaryStatus list(KeyMatch match, const QString &term);
    void clear();

    // Whether the list holds every Key of the dictionary.
    bool listsAll() const { return m_listsAll; }

    // The Key on a row; empty for a row that is not there.
    QString keyAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The Keys of the page holding row, read when first asked for.
    const QStringList &page(int row) const;

    DictionaryStore m_dictionary;
    QList<qint64> m_ids;
    bool m_listsAll = false;
    mutable QHash<int, QStringList> m_pages;
};

} // namespace velor
