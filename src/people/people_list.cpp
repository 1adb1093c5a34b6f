/*
 * A search box, a table over PeopleModel and a count label, wired so that each edit of the search
 * text lists the people again through the model and puts the cursor on the first one found. Each
 * model reset then refreshes the count and emits currentChanged(). Nothing is searched while the
 * store is closed: the owner is asked to open it through storeNeeded() and searches again itself.
 * An event filter on both the box and the table carries keys between them (Down to the list,
 * typing back to the box) and turns Enter, Delete and Undo into signals.
 */
#include "people_list.h"

#include "people_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace velor::people
{

PeopleList::PeopleList(PeopleStore &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    m_model = new PeopleModel(store, this);

    auto *searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setObjectName(QStringLiteral("lblPeopleSearch"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtPeopleSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(tr("Names, notes or tags"));
    m_search->setAccessibleName(tr("Search people"));
    m_search->setAccessibleDescription(
        tr("Lists the people whose names, notes or tags hold every word typed. Down goes to the list; Enter opens "
           "the person."));
    searchLabel->setBuddy(m_search);

    // A table rather than a tree: its rows are laid out as they are shown,
    // not all at once, so that a hundred thousand people list at once.
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lstPeople"));
    m_view->setModel(m_model);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setTabKeyNavigation(false);
    // With sorting on, a click on a header reaches PeopleModel::sort, which reads the list afresh
    // in that order; the list starts by name, ascending.
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(PeopleModel::NameColumn, Qt::AscendingOrder);
    QHeaderView *rows = m_view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed height from the font, plus 6 pixels of room, so that no row is measured.
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    // The columns' widths from their titles and the texts they hold, not
    // from the rows themselves, which would be read to measure them.
    QHeaderView *columns = m_view->horizontalHeader();
    columns->setHighlightSections(false);
    columns->setSectionsMovable(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionResizeMode(PeopleModel::NameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = fontMetrics();
    // Each column is as wide as its sample or its title plus 24 pixels, whichever is wider, plus
    // 16: a 60-pixel sample under a 50-pixel title gives max(60, 74) + 16 = 90.
    const auto fit = [&](int column, const QString &sample) {
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        const int width = std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(title) + 24);
        columns->resizeSection(column, width + 16);
    };
    // Two-digit day, month and hour, so that the samples are not shorter than most real dates and
    // times.
    const QDate sampleDate(2000, 12, 28);
    fit(PeopleModel::BirthDateColumn, shortDate(sampleDate));
    fit(PeopleModel::LifePathColumn, QStringLiteral("22"));
    fit(PeopleModel::DestinyColumn, QStringLiteral("22"));
    fit(PeopleModel::LastOpenedColumn, lastOpenedText(QDateTime(sampleDate, QTime(22, 48))));
    m_view->setAccessibleName(tr("People"));
    m_view->setAccessibleDescription(tr("The people found, with their dates of birth, Life Path and Destiny numbers "
                                        "and when each was last opened. Enter opens the person; typing searches."));

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lblPeopleCount"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(searchRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_count);

    // Both are filtered here so that keys reach eventFilter before the box or the table handles
    // them.
    m_search->installEventFilter(this);
    m_view->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &PeopleList::search);
    connect(m_view, &QTableView::doubleClicked, this, &PeopleList::activateCurrent);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &PeopleList::currentChanged);
    // After each search, refresh or sort the owner hears that the current person may have changed,
    // and the count is redrawn.
    connect(m_model, &QAbstractItemModel::modelReset, this, &PeopleList::currentChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PeopleList::showCount);
    // Focus given to the whole list goes to the search box.
    setFocusProxy(m_search);
}

// On success the model's reset has already redrawn the count; the first row is then made current
// so that Enter or Down act on it at once.
void PeopleList::search()
{
    if (!m_store.isOpen()) {
        emit storeNeeded();
        return;
    }
    const StoreStatus status = m_model->search(m_search->text());
    if (!status.ok())
        emit failed(status);
    else if (m_model->rowCount() > 0)
        m_view->setCurrentIndex(m_model->index(0, 0));
}

// The current person's id is taken before the reload, since rows move with it; with no current row
// idAt gives 0, which showPerson never finds, so the cursor falls back to the first row. On a
// failure the cursor is not put back.
StoreStatus PeopleList::refresh()
{
    const qint64 current = m_model->idAt(m_view->currentIndex().row());
    const StoreStatus status = m_model->refresh();
    if (!status.ok()) {
        emit failed(status);
        return status;
    }
    if (!showPerson(current) && m_model->rowCount() > 0)
        m_view->setCurrentIndex(m_model->index(0, 0));
    return status;
}

// Ids of 0 or less are not looked up; otherwise rowOf searches the listed ids, so a person the
// search does not find leaves the cursor where it is.
bool PeopleList::showPerson(qint64 id)
{
    const int row = id > 0 ? m_model->rowOf(id) : -1;
    if (row < 0)
        return false;
    const QModelIndex index = m_model->index(row, 0);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
    return true;
}

// %n chooses the plural from the whole list's count, and the number found goes in as %1: a search
// finding 3 of 120 reads "Found: 3 of 120".
void PeopleList::showCount()
{
    const qint64 found = m_model->rowCount();
    const int total = int(m_model->total());
    // "What: how many", which reads alike for one person and for many.
    if (m_model->searchText().trimmed().isEmpty())
        m_count->setText(tr("People in the list: %n", nullptr, total));
    else
        m_count->setText(tr("Found: %1 of %n", nullptr, total).arg(found));
}

// Also empty when the current row's person could not be read from the store.
std::optional<PersonRecord> PeopleList::currentPerson() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->personAt(current.row()) : std::nullopt;
}

// The rows are sorted so that people come in the list's order, whatever order selectedRows()
// gives; rows whose person cannot be read are left out.
QList<PersonRecord> PeopleList::chosenPeople() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty() && m_view->currentIndex().isValid())
        rows.append(m_view->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    QList<PersonRecord> people;
    for (const int row : std::as_const(rows)) {
        if (const std::optional<PersonRecord> person = m_model->personAt(row))
            people.append(*person);
    }
    return people;
}

void PeopleList::activateCurrent()
{
    if (const std::optional<PersonRecord> person = currentPerson())
        emit activated(*person);
}

// Keypad and Shift are taken off the modifiers, so keypad Enter and shifted letters count as plain
// keys; Shift is looked at again for Home and End.
bool PeopleList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == m_search && modifiers == Qt::NoModifier) {
        // With no rows these keys are left to the box.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) && m_model->rowCount() > 0) {
            m_view->setFocus(Qt::TabFocusReason);
            if (!m_view->currentIndex().isValid())
                m_view->setCurrentIndex(m_model->index(0, 0));
            return true;
        }
        if (enter && m_model->rowCount() > 0) {
            if (!m_view->currentIndex().isValid())
                m_view->setCurrentIndex(m_model->index(0, 0));
            activateCurrent();
            return true;
        }
        // With the box already empty, Escape is passed on to the box and the windows holding it.
        if (key->key() == Qt::Key_Escape && !m_search->text().isEmpty()) {
            m_search->clear();
            return true;
        }
    }
    // Checked before the plain-key test, since Undo carries a modifier.
    if (watched == m_view && key->matches(QKeySequence::Undo)) {
        emit undoRequested();
        return true;
    }
    if (watched == m_view && modifiers == Qt::NoModifier) {
        if (key->key() == Qt::Key_Delete) {
            emit deleteRequested();
            return true;
        }
        // Home and End go to the first and the last person, as in a list.
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && m_model->rowCount() > 0) {
            const QModelIndex to = m_model->index(key->key() == Qt::Key_Home ? 0 : m_model->rowCount() - 1, 0);
            QItemSelectionModel *selection = m_view->selectionModel();
            // The unmasked modifiers, since Shift was taken out of modifiers.
            if (key->modifiers() & Qt::ShiftModifier) {
                // With Shift, everyone from the current person on is chosen.
                const QModelIndex from = m_view->currentIndex().isValid() ? m_view->currentIndex() : to;
                // Adds whole rows from the current one to the target, keeping what was chosen
                // before, then moves the cursor without changing the choice: current row 5, End in
                // 100 rows, chooses rows 5 to 99.
                selection->select(QItemSelection(from, to), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                selection->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
            } else {
                m_view->setCurrentIndex(to);
            }
            m_view->scrollTo(to);
            return true;
        }
        if (enter) {
            activateCurrent();
            return true;
        }
        // Typing in the list searches, as it would in the box.
        const QString text = key->text();
        // A space typed while the box is empty is not sent to it but left to the table.
        if (!text.isEmpty() && text.at(0).isPrint() && !(text.at(0).isSpace() && m_search->text().isEmpty())) {
            m_search->setFocus(Qt::OtherFocusReason);
            m_search->insert(text);
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            m_search->setFocus(Qt::OtherFocusReason);
            m_search->backspace();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velor::people
