#pragma once

#include "numerology/person.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace velor
{

// The fields a person is entered in, with their checks: the name boxes
// (frame "fraName"), the birth-date lists (frame "fraBirthDay") and the note
// on the date format ("Frame1"). The entry form and the partner's entry of a
// compatibility reading both show them; the caller lays the three frames
// out.
class PersonEntry
{
    Q_DECLARE_TR_FUNCTIONS(PersonEntry)
public:
    // Makes the frames as children of parent, their lists filled and set
    // to their first entries.
    explicit PersonEntry(QWidget *parent);

    QGroupBox *nameFrame() const { return m_nameFrame; }
    QGroupBox *dateFrame() const { return m_dateFrame; }
    QGroupBox *noteFrame() const { return m_noteFrame; }
    QLineEdit *firstName() const { return m_firstName; }

    // Sets the lists back to their first entries.
    void resetLists();
    // The person as the controls hold it.
    Person person() const;
    // Fills the controls from the six texts of an entry (names, month name
    // or number, day, year); a date text not in its list leaves the list as
    // it was.
    void fill(const QStringList &fields);
    void fill(const Person &person);
    // Empties the three name boxes.
    void clearNames();
    // Checks the person; a refused entry is explained (a message over
    // messageParent) and the focus goes to the control to correct.
    bool accepts(QWidget *messageParent, const Person &person) const;

private:
    QGroupBox *m_nameFrame = nullptr;
    QGroupBox *m_dateFrame = nullptr;
    QGroupBox *m_noteFrame = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_middleName = nullptr;
    QLineEdit *m_lastName = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_year = nullptr;
};

// The Open dialog for a saved reading (a .num file) and its checks: the six
// texts it holds, or nothing when the user cancelled or the file was refused
// (which has been said, over parent).
std::optional<QStringList> openSavedEntry(QWidget *parent);

} // namespace velor
