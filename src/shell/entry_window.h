#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velor
{

struct PersonProfile;

// The birth-data entry form: names, date of birth, Next to the reading form,
// Open for a saved reading. Object name "frmMain".
class EntryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EntryWindow(QWidget *parent = nullptr);

    // The person as the controls hold it right now.
    PersonProfile profile() const;
    // The six trimmed entry texts captured by the last successful Next.
    const QStringList &entrySnapshot() const { return m_snapshot; }

    // Checks the entry; a refused entry is explained and the focus goes to
    // the control to correct.
    bool validateEntry();
    // Empties the three name boxes (Back from the reading form).
    void clearNames();
    // Fills the form with this person and goes on as Next.
    void showPerson(const PersonProfile &person);

signals:
    // Next succeeded: the reading form is to be shown.
    void nextAccepted();
    void aboutRequested();

private slots:
    // Next: checks the entry, keeps its snapshot and leaves for the reading form.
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

    QStringList m_snapshot;
};

} // namespace velor
