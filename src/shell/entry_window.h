#pragma once

#include "numerology/person.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velor
{

// The birth-data entry form: names, date of birth, Next to the reading form,
// Open for a saved reading. Next makes the person from the controls, once;
// nothing reads the controls after that. Object name "frmMain".
class EntryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EntryWindow(QWidget *parent = nullptr);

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
    // Fills the controls from the six texts of an entry (names, month name,
    // day, year); a date text not in its list leaves the list as it was.
    void fill(const QStringList &fields);
    // The person as the controls hold it: what Next makes.
    Person enteredPerson() const;
    // Checks the person; a refused entry is explained and the focus goes to
    // the control to correct.
    bool accepts(const Person &person);

    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_middleName = nullptr;
    QLineEdit *m_lastName = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_year = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_choose = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;
};

} // namespace velor
