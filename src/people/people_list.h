#pragma once

#include "person_record.h"

#include <QList>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QTableView;

namespace velor::people
{

class PeopleModel;
class PeopleStore;
struct StoreStatus;

// The people list as the People window and the chooser show it: a search
// box that searches as the user types (names, notes and tags), the list
// with its five columns, sorted by a click on any of them, and how many
// people it shows. Typing anywhere in the list goes to the search box; Down
// in the box goes to the list; Enter opens the person (activated()).
class PeopleList : public QWidget
{
    Q_OBJECT
public:
    explicit PeopleList(PeopleStore &store, QWidget *parent = nullptr);

    QLineEdit *searchBox() const { return m_search; }
    QTableView *view() const { return m_view; }
    PeopleModel *model() const { return m_model; }

    // Searches again (after a change), keeping the search, the order and,
    // where it is still listed, the current person.
    StoreStatus refresh();
    // The person the cursor is on, and the people chosen (the current one
    // when none is).
    std::optional<PersonRecord> currentPerson() const;
    QList<PersonRecord> chosenPeople() const;
    // Puts the cursor on the person, when the search finds them.
    bool showPerson(qint64 id);

signals:
    // Enter or a double click on a person, or Enter in the search box (on
    // the current person, or the only or first one found).
    void activated(const velor::people::PersonRecord &person);
    // A search failed (the file damaged or held by another program).
    void failed(const velor::people::StoreStatus &status);
    // The current person changed (or there is none).
    void currentChanged();
    // A search needs the list, which is not open: the owner opens it (and
    // then searches again) or tells the user why it cannot.
    void storeNeeded();
    // Delete, and Ctrl+Z, pressed on the list.
    void deleteRequested();
    void undoRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void showCount();
    void activateCurrent();

    PeopleModel *m_model = nullptr;
    QLineEdit *m_search = nullptr;
    QTableView *m_view = nullptr;
    QLabel *m_count = nullptr;
    PeopleStore &m_store;
};

} // namespace velor::people
