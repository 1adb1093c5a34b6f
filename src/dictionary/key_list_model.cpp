#include "key_list_model.h"

namespace velor
{

namespace
{
// Rows read from the file at a time: a few screens of the list.
constexpr int PageSize = 256;
// Pages kept in memory before the oldest are let go.
constexpr int PagesKept = 64;
} // namespace

KeyListModel::KeyListModel(DictionaryStore dictionary, QObject *parent)
    : QAbstractListModel(parent), m_dictionary(std::move(dictionary))
{
}

DictionaryStatus KeyListModel::list(KeyMatch match, const QString &term)
{
    // Only the rowids: the Keys are read as the view shows them. A search
    // that fails leaves the list as it was.
    QList<qint64> ids;
    const DictionaryStatus status = m_dictionary.findIds(match, term, ids);
    if (!status.ok())
        return status;
    beginResetModel();
    m_ids = std::move(ids);
    m_pages.clear();
    m_listsAll = match == KeyMatch::All;
    endResetModel();
    return status;
}

void KeyListModel::clear()
{
    beginResetModel();
    m_ids.clear();
    m_pages.clear();
    m_listsAll = false;
    endResetModel();
}

const QStringList &KeyListModel::page(int row) const
{
    const int number = row / PageSize;
    if (const auto found = m_pages.constFind(number); found != m_pages.cend())
        return *found;
    if (m_pages.size() >= PagesKept)
        m_pages.clear();
    QStringList keys;
    // A file that cannot be read just now shows these rows empty until it
    // can; the next search tells the user why.
    if (!m_dictionary.keysOf(m_ids.mid(qsizetype(number) * PageSize, PageSize), keys).ok()) {
        static const QStringList none;
        return none;
    }
    return *m_pages.insert(number, keys);
}

QString KeyListModel::keyAt(int row) const
{
    if (row < 0 || row >= m_ids.size())
        return {};
    return page(row).value(row % PageSize);
}

int KeyListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant KeyListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return keyAt(index.row());
}

QVariant KeyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Keywords");
    return {};
}

} // namespace velor
