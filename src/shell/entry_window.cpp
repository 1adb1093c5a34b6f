#include "entry_window.h"

#include "people/people_open.h"
#include "people/people_reading.h"
#include "person_entry.h"
#include "platform/accessibility.h"
#include "platform/platform.h"
#include "platform/window_fit.h"
#include "web/web_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace velor
{

EntryWindow::EntryWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productName());
    // The date lists say "Month of birth", not the month chosen.
    nameDropDownLists();

    auto *central = new QWidget(this);
    setCentralWidget(central);

    m_entry = std::make_unique<PersonEntry>(central);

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
    layout->addWidget(m_entry->nameFrame());
    layout->addWidget(m_entry->dateFrame());
    layout->addWidget(m_entry->noteFrame());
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

EntryWindow::~EntryWindow() = default;

void EntryWindow::load()
{
    m_entry->resetLists();
    web::UpdateReminder(this);
}

void EntryWindow::clearNames()
{
    m_entry->clearNames();
}

bool EntryWindow::validateEntry()
{
    return m_entry->accepts(this, m_entry->person());
}

void EntryWindow::acceptEntry()
{
    const Person person = m_entry->person();
    if (!m_entry->accepts(this, person))
        return;
    hide();
    emit nextAccepted(person);
}

void EntryWindow::openSavedReading()
{
    const std::optional<QStringList> read = openSavedEntry(this);
    if (!read)
        return;
    m_entry->fill(*read);
    acceptEntry();
}

void EntryWindow::showPerson(const Person &person)
{
    m_entry->fill(person);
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
        m_entry->firstName()->setFocus();
}

void EntryWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    EndProgram();
}

} // namespace velor
