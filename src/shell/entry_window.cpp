#include "entry_window.h"

#include "numerology/entry.h"
#include "numerology/trim.h"
#include "people/people_open.h"
#include "people/people_reading.h"
#include "platform/accessibility.h"
#include "platform/platform.h"
#include "platform/window_fit.h"
#include "report/saved_reading.h"
#include "web/web_pages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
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
        m_typing.start();
        int month = monthStartingWith(m_typed + text);
        m_typed += text;
        if (month == 0) {
            m_typed = text;
            month = monthStartingWith(m_typed);
        }
        if (month > 0)
            setCurrentIndex(findData(month));
        event->accept();
    }

private:
    // The month a typed text names or starts the name of, or 0.
    static int monthStartingWith(const QString &typed)
    {
        if (typed[0].isDigit())
            return monthFromText(typed);
        for (int month = 1; month <= 12; ++month) {
            for (const QString &name : {standaloneMonthName(month), monthName(month), englishMonthName(month)}) {
                if (name.startsWith(typed, Qt::CaseInsensitive))
                    return month;
            }
        }
        return 0;
    }

    QString m_typed;
    QElapsedTimer m_typing;
};
} // namespace

EntryWindow::EntryWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productName());
    // The date lists say "Month of birth", not the month chosen.
    nameDropDownLists();

    auto *central = new QWidget(this);
    setCentralWidget(central);

    auto *nameFrame = new QGroupBox(tr("Name"), central);
    nameFrame->setObjectName(QStringLiteral("fraName"));
    auto *nameGrid = new QGridLayout(nameFrame);
    auto *capitals = new NameCapitals(this);
    auto addName = [&](int row, const QString &labelName, const QString &caption, const QString &boxName,
                       const QString &spoken) {
        auto *label = new QLabel(caption, nameFrame);
        label->setObjectName(labelName);
        auto *box = new QLineEdit(nameFrame);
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

    auto *birthDateFrame = new QGroupBox(tr("* Birth Day"), central);
    birthDateFrame->setObjectName(QStringLiteral("fraBirthDay"));
    auto *dateGrid = new QGridLayout(birthDateFrame);
    auto addList = [&](int column, const QString &labelName, const QString &caption, QComboBox *list,
                       const QString &listName, const QString &spoken) {
        auto *label = new QLabel(caption, birthDateFrame);
        label->setObjectName(labelName);
        list->setObjectName(listName);
        list->setAccessibleName(spoken);
        list->setEditable(false);
        label->setBuddy(list);
        dateGrid->addWidget(label, 0, column);
        dateGrid->addWidget(list, 1, column);
        return list;
    };
    m_month = addList(0, QStringLiteral("Label6"), tr("Month"), new MonthList(birthDateFrame),
                      QStringLiteral("cboMonth"), tr("Month of birth"));
    m_day = addList(1, QStringLiteral("Label3"), tr("Date"), new QComboBox(birthDateFrame), QStringLiteral("cboDate"),
                    tr("Day of birth"));
    m_year = addList(2, QStringLiteral("Label7"), tr("Year"), new QComboBox(birthDateFrame), QStringLiteral("cboYear"),
                     tr("Year of birth"));

    // The note on the date format (the frame "Frame1" and its label "Label2").
    auto *note = new QGroupBox(tr("Note:"), central);
    note->setObjectName(QStringLiteral("Frame1"));
    auto *noteText = new QLabel(
        tr("This program has been designed keeping in mind date settings according to MM/DD/YYYY format"), note);
    noteText->setObjectName(QStringLiteral("Label2"));
    noteText->setWordWrap(true);
    (new QVBoxLayout(note))->addWidget(noteText);

    m_next = new QPushButton(tr("&Next"), central);
    m_next->setObjectName(QStringLiteral("cmdNext"));
    m_next->setDefault(true);
    m_open = new QPushButton(tr("&Open Previously Saved Reading"), central);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_choose = new QPushButton(tr("Choose from &People…"), central);
    m_choose->setObjectName(QStringLiteral("cmdChooseFromPeople"));
    m_choose->setAccessibleDescription(tr("Takes a person kept in People and goes on to the reading form."));
    m_exit = new QPushButton(tr("E&xit"), central);
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    m_next->setAccessibleDescription(tr("Checks the entry and opens the reading form."));
    m_open->setAccessibleDescription(tr("Opens a reading saved earlier and goes on to the reading form."));
    m_exit->setAccessibleDescription(tr("Ends the program."));

    m_banner = web::pageLabel(central, QStringLiteral("Label61"), web::bannerText(true), QStringLiteral("home-page"));
    m_cobrand = web::pageLabel(central, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    m_fullBrand =
        web::pageLabel(central, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    // The two ways to a person entered before, one over the other.
    auto *earlier = new QVBoxLayout;
    earlier->addWidget(m_open);
    earlier->addWidget(m_choose);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(earlier);
    buttons->addStretch();
    buttons->addWidget(m_next, 0, Qt::AlignBottom);
    buttons->addWidget(m_exit, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(m_banner);
    layout->addWidget(nameFrame);
    layout->addWidget(birthDateFrame);
    layout->addWidget(note);
    // Extra height stays above the buttons, never in the text.
    layout->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(m_cobrand);
    layout->addWidget(m_fullBrand);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *nextItem = file->addAction(tr("&Next"));
    nextItem->setObjectName(QStringLiteral("mnuNext"));
    QAction *exitItem = file->addAction(tr("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnuExit"));
    const web::HelpMenu help = web::addHelpMenu(menuBar(), tr("&Check for Software Update"));

    connect(m_next, &QPushButton::clicked, this, &EntryWindow::acceptEntry);
    connect(nextItem, &QAction::triggered, this, &EntryWindow::acceptEntry);
    connect(m_exit, &QPushButton::clicked, this, &EntryWindow::exitProgram);
    connect(exitItem, &QAction::triggered, this, &EntryWindow::exitProgram);
    connect(m_open, &QPushButton::clicked, this, &EntryWindow::openSavedReading);
    connect(m_choose, &QPushButton::clicked, this, &EntryWindow::chooseFromPeople);
    connect(help.about, &QAction::triggered, this, &EntryWindow::aboutRequested);

    acceptEnter(this, m_next);
    holdWrappedText(central, 56);
    keepOnScreen(this);

    load();
}

void EntryWindow::load()
{
    m_day->clear();
    m_day->addItems(entry::dayTexts());
    m_month->clear();
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(standaloneMonthName(month), month);
    m_year->clear();
    m_year->addItems(entry::yearTexts());
    m_month->setCurrentIndex(0);
    m_day->setCurrentIndex(0);
    m_year->setCurrentIndex(0);
    web::UpdateReminder(this);
}

Person EntryWindow::enteredPerson() const
{
    // No month chosen is month 0.
    const int month = m_month->currentIndex() < 0 ? 0 : m_month->currentData().toInt();
    return Person(m_firstName->text(), m_middleName->text(), m_lastName->text(), m_day->currentText(), month,
                  m_year->currentText());
}

void EntryWindow::clearNames()
{
    m_firstName->clear();
    m_lastName->clear();
    m_middleName->clear();
}

bool EntryWindow::validateEntry()
{
    return accepts(enteredPerson());
}

bool EntryWindow::accepts(const Person &person)
{
    const auto refusal = entry::validate(person);
    if (!refusal)
        return true;
    platform().information(this, refusal->message);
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

void EntryWindow::acceptEntry()
{
    const Person person = enteredPerson();
    if (!accepts(person))
        return;
    hide();
    emit nextAccepted(person);
}

void EntryWindow::openSavedReading()
{
    FileDialogOptions options;
    options.title = tr("Select the source file");
    options.filter = tr("Velor Reading (*.num)");
    options.defaultSuffix = QStringLiteral("num");
    const QString path = platform().openFileName(this, options);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String("num"))) {
        platform().error(this, tr("Please Check The File."));
        return;
    }
    // Only a regular file is read: a named pipe or a device could hold the
    // program up or never end.
    const std::optional<QStringList> read = ReadSavedReading(path);
    if (!read) {
        platform().error(this, tr("Please Check The File."));
        return;
    }
    fill(*read);
    acceptEntry();
}

void EntryWindow::fill(const QStringList &fields)
{
    m_firstName->setText(fields.value(0));
    m_middleName->setText(fields.value(1));
    m_lastName->setText(fields.value(2));
    // A text that is not an entry of its list leaves the list as it was. The
    // month is its name in any case, English or the user's, or its number.
    auto select = [](QComboBox *list, const QString &text) {
        const int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    if (const int month = monthFromText(fields.value(3)))
        m_month->setCurrentIndex(m_month->findData(month));
    select(m_day, TrimSpaces(fields.value(4)));
    select(m_year, TrimSpaces(fields.value(5)));
}

void EntryWindow::showPerson(const Person &person)
{
    fill({person.typedName(Person::First), person.typedName(Person::Middle), person.typedName(Person::Last),
          QString::number(person.month()), person.day(), person.year()});
    acceptEntry();
}

void EntryWindow::chooseFromPeople()
{
    if (const std::optional<people::PersonRecord> person = people::choosePerson(this))
        showPerson(people::personOf(*person));
}

void EntryWindow::exitProgram()
{
    EndProgram();
}

void EntryWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown by the program (first, or again after Back), the form waits for
    // a first name.
    if (!event->spontaneous())
        m_firstName->setFocus();
}

void EntryWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    EndProgram();
}

} // namespace velor
