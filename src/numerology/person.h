#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace velor
{

// The person a reading is of: three names and a date of birth. A person is
// made once, where the entry comes in (the entry form's Next, which also
// takes in a saved reading, a row of a batch, the command line's options),
// and from then on travels as a value: every number, report, chart and file
// is made from it, never from the controls it was typed into.
class Person
{
public:
    enum Name { First, Middle, Last };

    Person() = default;
    // The names as typed; the day and the year as texts ("14", "1985");
    // the month as its number 1 to 12, or as a text monthFromText() reads.
    // Each name and date text loses the spaces at its ends here, once.
    Person(const QString &first, const QString &middle, const QString &last, const QString &day, int month,
           const QString &year);
    Person(const QString &first, const QString &middle, const QString &last, const QString &day, const QString &month,
           const QString &year);

    // A name as it was typed, spaces at its ends and all.
    const QString &typedName(Name name) const { return m_typed[name]; }
    // A name as it is counted: without the spaces at its ends.
    const QString &name(Name name) const { return m_names[name]; }
    const QString &firstName() const { return m_names[First]; }
    const QString &middleName() const { return m_names[Middle]; }
    const QString &lastName() const { return m_names[Last]; }

    // The three counted names joined without a separator.
    QString JoinedName() const;
    // The names as a person reads them: one space apart, an empty one left
    // out ("THOMAS CRUISE MAPOTHER").
    QString DisplayName() const;
    // The names as typed, one space apart, an empty one kept: the form's
    // three boxes side by side.
    QString TypedName() const;

    // The day and the year as given, without the spaces at their ends. A
    // text that is no number is kept as it is: the numbers made from it
    // report "Type mismatch", as the reading always has.
    const QString &day() const { return m_day; }
    const QString &year() const { return m_year; }
    // The month, 1 to 12; 0 when none was given or the text named none.
    int month() const { return m_month; }
    // The month as people read it: its name in the user's language
    // ("July"); with no month, the text that was given.
    QString monthName() const;
    // The month as a saved reading keeps it: its English name ("July"); with
    // no month, the text that was given.
    QString englishMonthName() const;
    // The date of birth as a person reads it: "July 3, 1962".
    QString BirthDate() const;

    friend bool operator==(const Person &, const Person &) = default;

private:
    std::array<QString, 3> m_typed;
    std::array<QString, 3> m_names;
    QString m_day;
    int m_month = 0;
    QString m_monthText; // the text given for a month that is none
    QString m_year;
};

// The month a text names, 1 to 12: its name in any case, in English or in the
// user's language (QLocale), or its number ("7" or "07"). 0 for anything else.
int monthFromText(const QString &text);
// The name of a month 1 to 12 in the user's language, as a date uses it.
QString monthName(int month);
// The same, standing alone, as a list or a title shows it: with a capital
// letter in every language ("Enero", where a date says "enero").
QString standaloneMonthName(int month);
// The text with its first letter a capital, as a heading or a label begins.
QString headingCase(QString text);
// A date in full in the user's language, as a heading begins with it
// ("Monday, December 7, 2026", "Lunes, 7 de diciembre de 2026").
QString longDateText(const QDate &date);
// The English name of a month 1 to 12 ("July").
QString englishMonthName(int month);

} // namespace velor
