#pragma once

#include "people_store.h"
#include "person_record.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QCheckBox;
class QPushButton;

namespace velor::people
{

class PeopleList;

// The People window: the practitioner's list of everyone they read,
// searched as they type. Open shows the person's reading form; New and Edit
// keep a person's names, date, notes and tags; Delete asks first and Undo
// brings the people back; Import reads a client list (CSV) or saved
// readings, Export writes the list, or the chosen people, as CSV. Object
// name "frmPeople".
class PeopleWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PeopleWindow(const QString &path = defaultPeoplePath(), QWidget *parent = nullptr);

    // Shows the window and opens the list, telling the user what keeps it
    // from opening.
    void start();

    PeopleStore &store() { return m_store; }
    PeopleList *list() const { return m_list; }

signals:
    // Open: the reading form is to be shown for the person.
    void openRequested(const velor::people::PersonRecord &person);
    // The window has closed.
    void closed();

public slots:
    void openPerson();
    void newPerson();
    void editPerson();
    void deletePeople();
    void undoDelete();
    void importPeople();
    void exportList();
    void exportChosen();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Whether the list is open, opening it (again) when it is not.
    bool ensureOpen();
    void open(const PersonRecord &person);
    void showFailure(const StoreStatus &status);
    // Offers the person kept already with the same names and date.
    void offerSame(qint64 id);
    void exportPeople(const QList<PersonRecord> &people);
    void updateActions();

    PeopleStore m_store;
    PeopleList *m_list = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_close = nullptr;
    QCheckBox *m_keepEvery = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_exportChosenAction = nullptr;
    // What each Delete removed, the last last.
    QList<QList<PersonRecord>> m_deleted;
};

} // namespace velor::people
