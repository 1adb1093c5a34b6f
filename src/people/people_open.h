#pragma once

#include "person_record.h"

#include <QString>
#include <optional>

class QWidget;

// The people list as the windows use it: opened with every problem told to
// the user, kept from the reading form, chosen in a dialog.
namespace velor::people
{

class PeopleStore;
struct StoreStatus;

// Opens the list, telling the user over parent what keeps it from opening.
// A damaged file, or one of another program, is left as it is; the user is
// offered a new list, for which the file is first moved aside (and kept).
bool openReporting(QWidget *parent, PeopleStore &store);
// Tells the user the list cannot be used (damaged, or another program's
// file) and offers a new one, moving the file aside first; true when the new
// list is open.
bool offerNewList(QWidget *parent, PeopleStore &store, const StoreStatus &status);

// The reading form's "Keep in People": keeps the person, or says they are
// kept already; either way marks them as opened now.
void keepInPeople(QWidget *parent, const PersonRecord &person);

// The setting "Keep every reading in People" (off unless the user sets it).
bool keepsEveryReading();
void setKeepsEveryReading(bool keep);
// Keeps the person of a reading when the setting says so; says nothing
// unless it fails.
void keepReading(QWidget *parent, const PersonRecord &person);

// Lets the user choose a person of the list (the "Choose from People"
// dialog); nothing when the user cancels or the list cannot be opened.
std::optional<PersonRecord> choosePerson(QWidget *parent, const QString &title = QString());

} // namespace velor::people
