#pragma once

#include "person_record.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace velor::people
{

// A person's names, date of birth, notes and tags, to keep a new person or
// change a kept one; Save checks the entry as the entry form does. Object
// name "frmPerson".
class PersonDialog : public QDialog
{
    Q_OBJECT
public:
    // person: the one to change, or an empty record for a new one.
    explicit PersonDialog(const PersonRecord &person, QWidget *parent = nullptr);

    // The person as the dialog holds it, once Save has accepted it.
    const PersonRecord &person() const { return m_person; }

public slots:
    // Save: checks the entry; a refused entry is explained and the focus
    // goes to the field to correct.
    void accept() override;

private:
    QLineEdit *m_first = nullptr;
    QLineEdit *m_middle = nullptr;
    QLineEdit *m_last = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_year = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QLineEdit *m_tags = nullptr;
    PersonRecord m_person;
};

} // namespace velor::people
