/*
 * Builds the person-entry controls shared by two windows and moves data between them and a Person.
 * The constructor makes three group boxes under the caller's widget. It fills the month list with
 * the twelve month names, each carrying its number as item data, and fills the day and year lists
 * from the entry texts. person() reads the controls back, accepts() runs the entry checks and
 * moves focus to the refused field, and the two fill overloads load a known or saved person.
 * openSavedEntry asks for a .num file and returns its six texts in the form fill's list overload
 * takes.
 */
#include "person_entry.h"

#include "numerology/entry.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "report/saved_reading.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace velor
{

namespace
{
// Letters reach a name box in capitals however they come, typed, pasted,
// dropped or opened from a saved reading, so that every name is checked and
// counted alike.
class NameCapitals : public QValidator
{
public:
    using QValidator::QValidator;
    // Always returns Acceptable, so it never blocks a key; its only effect is rewriting input in
    // place through entry::typedText.
    State validate(QString &input, int &) const override
    {
        input = entry::typedText(input);
        return Acceptable;
    }
};

// The month list, which keys choose from as a person would write the month:
// its number ("7", "12"), or the start of its name in the user's language or
// in English, in any case.
class MonthList : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    // Only a single letter or digit typed without Control, Alt or Meta is handled here; arrows,
    // Tab, shortcuts and the like keep the list's normal behaviour.
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString text = event->text();
        if (text.size() != 1 || !text[0].isLetterOrNumber() ||
            (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            QComboBox::keyPressEvent(event);
            return;
        }
        // Keys typed in quick succession make one text, as in any list.
        if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        // Restarting the timer on every key measures the gap since the last key, not since the
        // first key of the text.
        m_typing.start();
        // The joined text is tried first; if no month matches, the key alone starts a new text.
        // Example with English names: J then U quickly gives JU, which is June. X then gives JUX,
        // which matches nothing, so X alone is tried, and with no match there either the list
        // stays where it was.
        int month = monthStartingWith(m_typed + text);
        m_typed += text;
        if (month == 0) {
            m_typed = text;
            month = monthStartingWith(m_typed);
        }
        // Items were added with their month number as data, so findData turns the month into its
        // row.
        if (month > 0)
            setCurrentIndex(findData(month));
        // The key counts as handled even when nothing matched, so QComboBox's own type-ahead never
        // runs alongside this one.
        event->accept();
    }

private:
    // The month a typed text names or starts the name of, or 0.
    static int monthStartingWith(const QString &typed)
    {
        // typed is never empty here, because the caller always passes at least the one-character
        // key. A text that starts with a digit is read only as a number.
        if (typed[0].isDigit())
            return monthFromText(typed);
        // Months are tried in calendar order, and for each one its standalone name, format name
        // and English name. The earliest month matching any of them wins: with English names, MA
        // gives March, not May.
        for (int month = 1; month <= 12; ++month) {
            for (const QString &name : {standaloneMonthName(month), monthName(month), englishMonthName(month)}) {
                if (name.startsWith(typed, Qt::CaseInsensitive))
                    return month;
            }
        }
        return 0;
    }

    // The keys gathered so far and the time since the last one; a timer that has not started yet
    // (no key so far) also starts a fresh text.
    QString m_typed;
    QElapsedTimer m_typing;
};
} // namespace

// PersonEntry is not a widget. Every control is created with parent or one of the frames as its Qt
// parent and is deleted with it; the class only keeps pointers.
PersonEntry::PersonEntry(QWidget *parent)
{
    m_nameFrame = new QGroupBox(tr("Name"), parent);
    m_nameFrame->setObjectName(QStringLiteral("fraName"));
    auto *nameGrid = new QGridLayout(m_nameFrame);
    // One validator, owned by the name frame, is shared by all three name boxes.
    auto *capitals = new NameCapitals(m_nameFrame);
    auto addName = [&](int row, const QString &labelName, const QString &caption, const QString &boxName,
                       const QString &spoken) {
        auto *label = new QLabel(caption, m_nameFrame);
        label->setObjectName(labelName);
        auto *box = new QLineEdit(m_nameFrame);
        box->setObjectName(boxName);
        box->setAccessibleName(spoken);
        box->setAccessibleDescription(tr("Letters typed here become capitals."));
        box->setValidator(capitals);
        label->setBuddy(box);
        nameGrid->addWidget(label, row, 0);
        nameGrid->addWidget(box, row, 1);
        return box;
    };
    m_firstName = addName(0, QStringLiteral("Label1"), tr("* First Name"), QStringLiteral("txtFirstName"),
                          tr("First name (required)"));
    m_middleName =
        addName(1, QStringLiteral("Label4"), tr("Middle Name"), QStringLiteral("txtMiddleName"), tr("Middle name"));
    m_lastName = addName(2, QStringLiteral("Label5"), tr("* Last Name"), QStringLiteral("txtLastName"),
                         tr("Last name (required)"));

    m_dateFrame = new QGroupBox(tr("* Birth Day"), parent);
    m_dateFrame->setObjectName(QStringLiteral("fraBirthDay"));
    auto *dateGrid = new QGridLayout(m_dateFrame);
    auto addList = [&](int column, const QString &labelName, const QString &caption, QComboBox *list,
                       const QString &listName, const QString &spoken) {
        auto *label = new QLabel(caption, m_dateFrame);
        label->setObjectName(labelName);
        list->setObjectName(listName);
        list->setAccessibleName(spoken);
        // Not editable, so currentText is always one of the list's own entries, which is what
        // person() passes on.
        list->setEditable(false);
        label->setBuddy(list);
        dateGrid->addWidget(label, 0, column);
        dateGrid->addWidget(list, 1, column);
        return list;
    };
    m_month = addList(0, QStringLiteral("Label6"), tr("Month"), new MonthList(m_dateFrame), QStringLiteral("cboMonth"),
                      tr("Month of birth"));
    m_day = addList(1, QStringLiteral("Label3"), tr("Date"), new QComboBox(m_dateFrame), QStringLiteral("cboDate"),
                    tr("Day of birth"));
    m_year = addList(2, QStringLiteral("Label7"), tr("Year"), new QComboBox(m_dateFrame), QStringLiteral("cboYear"),
                     tr("Year of birth"));
    m_day->addItems(entry::dayTexts());
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(standaloneMonthName(month), month);
    m_year->addItems(entry::yearTexts());
    // Called after filling, so each list starts on its first entry, the same state resetLists
    // restores later.
    resetLists();

    // The note on the date format (the frame "Frame1" and its label "Label2").
    m_noteFrame = new QGroupBox(tr("Note:"), parent);
    m_noteFrame->setObjectName(QStringLiteral("Frame1"));
    auto *noteText = new QLabel(
        tr("This program has been designed keeping in mind date settings according to MM/DD/YYYY format"), m_noteFrame);
    noteText->setObjectName(QStringLiteral("Label2"));
    noteText->setWordWrap(true);
    (new QVBoxLayout(m_noteFrame))->addWidget(noteText);
}

void PersonEntry::resetLists()
{
    m_month->setCurrentIndex(0);
    m_day->setCurrentIndex(0);
    m_year->setCurrentIndex(0);
}

Person PersonEntry::person() const
{
    // No month chosen is month 0.
    const int month = m_month->currentIndex() < 0 ? 0 : m_month->currentData().toInt();
    // Day and year go to Person as their list texts; the month goes as the number kept in the
    // chosen item's data.
    return Person(m_firstName->text(), m_middleName->text(), m_lastName->text(), m_day->currentText(), month,
                  m_year->currentText());
}

// Only the names are emptied; the date lists keep their current choice.
void PersonEntry::clearNames()
{
    m_firstName->clear();
    m_lastName->clear();
    m_middleName->clear();
}

bool PersonEntry::accepts(QWidget *messageParent, const Person &person) const
{
    // An empty optional means the person passes. Otherwise the message is shown before focus
    // moves, and a refusal naming Field::None only shows the message.
    const auto refusal = entry::validate(person);
    if (!refusal)
        return true;
    platform().information(messageParent, refusal->message);
    QWidget *focus = nullptr;
    switch (refusal->focus) {
    case entry::Field::FirstName:
        focus = m_firstName;
        break;
    case entry::Field::LastName:
        focus = m_lastName;
        break;
    case entry::Field::Date:
        focus = m_day;
        break;
    case entry::Field::Month:
        focus = m_month;
        break;
    case entry::Field::Year:
        focus = m_year;
        break;
    case entry::Field::None:
        break;
    }
    if (focus)
        focus->setFocus();
    return false;
}

void PersonEntry::fill(const QStringList &fields)
{
    // QStringList::value gives an empty string past the end. A list shorter than six therefore
    // empties the missing names and leaves the date lists as they were.
    m_firstName->setText(fields.value(0));
    m_middleName->setText(fields.value(1));
    m_lastName->setText(fields.value(2));
    // A text that is not an entry of its list leaves the list as it was. The
    // month is its name in any case, English or the user's, or its number.
    auto select = [](QComboBox *list, const QString &text) {
        // MatchFixedString with MatchCaseSensitive finds only an entry equal to the whole text, so
        // a partial text or one in another case matches nothing.
        const int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    // A text that monthFromText reads as 0 (no month recognised) leaves the month list unchanged,
    // like the other lists.
    if (const int month = monthFromText(fields.value(3)))
        m_month->setCurrentIndex(m_month->findData(month));
    // Day and year texts are trimmed of spaces before matching; the names above are set as given.
    select(m_day, TrimSpaces(fields.value(4)));
    select(m_year, TrimSpaces(fields.value(5)));
}

void PersonEntry::fill(const Person &person)
{
    // The month goes in as its number text, which the list overload's month parsing accepts, so
    // both overloads share one path.
    fill(QStringList{person.typedName(Person::First), person.typedName(Person::Middle), person.typedName(Person::Last),
                     QString::number(person.month()), person.day(), person.year()});
}

std::optional<QStringList> openSavedEntry(QWidget *parent)
{
    FileDialogOptions options;
    options.title = PersonEntry::tr("Select the source file");
    options.filter = PersonEntry::tr("Velor Reading (*.num)");
    options.defaultSuffix = QStringLiteral("num");
    // An empty path means the user cancelled, which returns nothing and shows no message.
    const QString path = platform().openFileName(parent, options);
    if (path.isEmpty())
        return std::nullopt;
    // The name must end in num, compared case-sensitively, so a name ending in .NUM is refused
    // here.
    if (!path.endsWith(QLatin1String("num"))) {
        platform().error(parent, PersonEntry::tr("Please Check The File."));
        return std::nullopt;
    }
    // Only a regular file is read: a named pipe or a device could hold the
    // program up or never end.
    const std::optional<QStringList> read = ReadSavedReading(path);
    // A refused name and an unreadable file get the same message, and nothing is returned in
    // either case.
    if (!read)
        platform().error(parent, PersonEntry::tr("Please Check The File."));
    return read;
}

} // namespace velor
