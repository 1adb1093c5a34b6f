#pragma once

#include "people_store.h"
#include "person_record.h"

#include <QDialog>
#include <optional>

namespace velor::people
{

class PeopleList;

// "Choose from People": the people list with its search, to choose one
// person for a reading. Object name "frmChoosePerson".
class PersonChooser : public QDialog
{
    Q_OBJECT
public:
    // The list at path (the user's own list by default), which the caller
    // opens with openList().
    explicit PersonChooser(const QString &path = defaultPeoplePath(), QWidget *parent = nullptr);

    // Opens the list (telling the user what keeps it from opening); false
    // when it cannot be.
    bool openList();
    PeopleList *list() const { return m_list; }
    // The person chosen, once the dialog is accepted.
    const std::optional<PersonRecord> &chosen() const { return m_chosen; }

public slots:
    void accept() override;

private:
    PeopleStore m_store;
    PeopleList *m_list = nullptr;
    std::optional<PersonRecord> m_chosen;
};

} // namespace velor::people
