#pragma once

#include "numerology/person.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace velor
{

class PersonEntry;

// The birth-data entry form: names, date of birth, Next to the reading form,
// Open for a saved reading. Next makes the person from the controls, once;
// nothing reads the controls after that. Object name "frmMain".
class EntryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EntryWindow(QWidget *parent = nullptr);
    ~EntryWindow() override;

    // Checks the entry; a refused entry is explained and the focus goes to
    // the control to correct.
    bool validateEntry();
    // Empties the three name boxes (Back from the reading form).
    void clearNames();
    // Fills the form with this person and goes on as Next.
    void showPerson(const Person &person);

signals:
    // Next succeeded: the reading form is to be shown for the person entered.
    void nextAccepted(const velor::Person &person);
    void aboutRequested();

private slots:
    // Next: makes the person, checks it and leaves for the reading form.
    void acceptEntry();
    // Open: fills the controls from a saved reading, then goes on as Next.
    void openSavedReading();
    // Choose from People: fills the form with a kept person, then goes on
    // as Next.
    void chooseFromPeople();
    void exitProgram();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The load steps: the lists, their presets and the update reminder.
    void load();

    // The names and the date of birth, with their checks.
    std::unique_ptr<PersonEntry> m_entry;
    QPushButton *m_next = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_choose = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;
};

} // namespace velor
