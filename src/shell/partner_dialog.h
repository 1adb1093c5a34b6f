#pragma once

#include "numerology/person.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace velor
{

class PersonEntry;

// The second person of a compatibility reading, entered as on the entry
// form (the same fields and checks), opened from a saved reading or chosen
// from People. Object name "frmPartner". Cancel (or Escape) leaves without a
// person.
class PartnerDialog : public QDialog
{
    Q_OBJECT
public:
    // first is the person of the reading form, whom the partner is compared
    // with.
    explicit PartnerDialog(const Person &first, QWidget *parent = nullptr);
    ~PartnerDialog() override;

    // The person entered, once the dialog is accepted.
    const std::optional<Person> &partner() const { return m_partner; }
    // Fills the fields with this person (as when the dialog opens again for
    // the partner of the last reading).
    void fill(const Person &person);

public slots:
    // Compare: checks the entry; a refused entry is explained and the
    // dialog stays open.
    void accept() override;

private slots:
    // Fills the fields from a saved reading, then goes on as Compare.
    void openSavedReading();
    // Fills the fields with a person kept in People, then goes on as
    // Compare.
    void chooseFromPeople();

private:
    std::unique_ptr<PersonEntry> m_entry;
    QLabel *m_intro = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_choose = nullptr;
    QPushButton *m_compare = nullptr;
    QPushButton *m_cancel = nullptr;
    std::optional<Person> m_partner;
};

} // namespace velor
