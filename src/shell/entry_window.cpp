#include "entry_window.h"

#include "numerology/entry.h"
#include "numerology/profile.h"
#include "numerology/trim.h"
#include "people/people_open.h"
#include "people/people_reading.h"
#include "platform/accessibility.h"
#include "platform/platform.h"
#include "platform/window_fit.h"
#include "report/saved_reading.h"
#include "web/web_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
} // namespace

EntryWindow::EntryWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productName());
    // The date lists say "Month of birth", not the month chosen.
    nameDropDownLists();

    auto *central = new QWidget(this);
    setCentralWidget(central);

    auto *nameFrame = new QGroupBox(QStringLiteral("Name"), central);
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
        box->setAccessibleDescription(QStringLiteral("Letters typed here become capitals."));
        box->setValidator(capitals);
        label->setBuddy(box);
        nameGrid->addWidget(label, row, 0);
        nameGrid->addWidget(box, row, 1);
        return box;
    };
    m_firstName = addName(0, QStringLiteral("Label1"), QStringLiteral("* First Name"), QStringLiteral("txtFirstName"),
                          QStringLiteral("First name (required)"));
    m_middleName = addName(1, QStringLiteral("Label4"), QStringLiteral("Middle Name"), QStringLiteral("txtMiddleName"),
                           QStringLiteral("Middle name"));
    m_lastName = addName(2, QStringLiteral("Label5"), QStringLiteral("* Last Name"), QStringLiteral("txtLastName"),
                         QStringLiteral("Last name (required)"));

    auto *birthDateFrame = new QGroupBox(QStringLiteral("* Birth Day"), central);
    birthDateFrame->setObjectName(QStringLiteral("fraBirthDay"));
    auto *dateGrid = new QGridLayout(birthDateFrame);
    auto addList = [&](int column, const QString &labelName, const QString &caption, const QString &listName,
                       const QString &spoken) {
        auto *label = new QLabel(caption, birthDateFrame);
        label->setObjectName(labelName);
        auto *list = new QComboBox(birthDateFrame);
        list->setObjectName(listName);
        list->setAccessibleName(spoken);
        list->setEditable(false);
        label->setBuddy(list);
        dateGrid->addWidget(label, 0, column);
        dateGrid->addWidget(list, 1, column);
        return list;
    };
    m_month = addList(0, QStringLiteral("Label6"), QStringLiteral("Month"), QStringLiteral("cboMonth"),
                      QStringLiteral("Month of birth"));
    m_day = addList(1, QStringLiteral("Label3"), QStringLiteral("Date"), QStringLiteral("cboDate"),
                    QStringLiteral("Day of birth"));
    m_year = addList(2, QStringLiteral("Label7"), QStringLiteral("Year"), QStringLiteral("cboYear"),
                     QStringLiteral("Year of birth"));

    // The note on the date format (the frame "Frame1" and its label "Label2").
    auto *note = new QGroupBox(QStringLiteral("Note:"), central);
    note->setObjectName(QStringLiteral("Frame1"));
    auto *noteText = new QLabel(
        QStringLiteral("This program has been designed keeping in mind date settings according to MM/DD/YYYY format"),
        note);
    noteText->setObjectName(QStringLiteral("Label2"));
    noteText->setWordWrap(true);
    (new QVBoxLayout(note))->addWidget(noteText);

    m_next = new QPushButton(QStringLiteral("&Next"), central);
    m_next->setObjectName(QStringLiteral("cmdNext"));
    m_next->setDefault(true);
    m_open = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_choose = new QPushButton(tr("Choose from &People…"), central);
    m_choose->setObjectName(QStringLiteral("cmdChooseFromPeople"));
    m_choose->setAccessibleDescription(tr("Takes a person kept in People and goes on to the reading form."));
    m_exit = new QPushButton(QStringLiteral("E&xit"), central);
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    m_next->setAccessibleDescription(QStringLiteral("Checks the entry and opens the reading form."));
    m_open->setAccessibleDescription(QStringLiteral("Opens a reading saved earlier and goes on to the reading form."));
    m_exit->setAccessibleDescription(QStringLiteral("Ends the program."));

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

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *nextItem = file->addAction(QStringLiteral("&Next"));
    nextItem->setObjectName(QStringLiteral("mnuNext"));
    QAction *exitItem = file->addAction(QStringLiteral("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnuExit"));
    const web::HelpMenu help = web::addHelpMenu(menuBar(), QStringLiteral("&Check for Software Update"));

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
    m_month->addItems(entry::monthTexts());
    m_year->clear();
    m_year->addItems(entry::yearTexts());
    m_month->setCurrentIndex(0);
    m_day->setCurrentIndex(0);
    m_year->setCurrentIndex(0);
    web::UpdateReminder(this);
}

PersonProfile EntryWindow::profile() const
{
    return {m_firstName->text(),  m_middleName->text(),   m_lastName->text(),
            m_day->currentText(), m_month->currentText(), m_year->currentText()};
}

void EntryWindow::clearNames()
{
    m_firstName->clear();
    m_lastName->clear();
    m_middleName->clear();
}

bool EntryWindow::validateEntry()
{
    const auto refusal =
        entry::validate({m_firstName->text(), m_lastName->text(), m_day->currentIndex(), m_day->currentText(),
                         m_month->currentIndex(), m_month->currentText(), m_year->currentText()});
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
    if (!validateEntry())
        return;
    m_snapshot = {TrimSpaces(m_firstName->text()),  TrimSpaces(m_middleName->text()),
                  TrimSpaces(m_lastName->text()),   TrimSpaces(m_month->currentText()),
                  TrimSpaces(m_day->currentText()), TrimSpaces(m_year->currentText())};
    hide();
    emit nextAccepted();
}

void EntryWindow::openSavedReading()
{
    FileDialogOptions options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("Velor Reading (*.num)");
    options.defaultSuffix = QStringLiteral("num");
    const QString path = platform().openFileName(this, options);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String("num"))) {
        platform().error(this, QStringLiteral("Please Check The File."));
        return;
    }
    // Only a regular file is read: a named pipe or a device could hold the
    // program up or never end.
    const std::optional<QStringList> read = ReadSavedReading(path);
    if (!read) {
        platform().error(this, QStringLiteral("Please Check The File."));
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
    // A text that is not an entry of its list leaves the list as it was.
    auto select = [](QComboBox *list, const QString &text) {
        const int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    select(m_month, fields.value(3));
    select(m_day, fields.value(4));
    select(m_year, fields.value(5));
}

void EntryWindow::showPerson(const PersonProfile &person)
{
    fill({person.firstName, person.middleName, person.lastName, person.month, person.day, person.year});
    acceptEntry();
}

void EntryWindow::chooseFromPeople()
{
    if (const std::optional<people::PersonRecord> person = people::choosePerson(this))
        showPerson(people::profileOf(*person));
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
