#include "start_window.h"

#include "calculator.h"
#include "dictionary/dictionary_store.h"
#include "people/people_reading.h"
#include "people/people_window.h"
#include "platform/accessibility.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"
#include "web/web_pages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velor
{

StartWindow::StartWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAtFirst"));
    setWindowTitle(productCaption());
    setAccessibleRole(this, QAccessible::Window);

    m_banner = web::pageLabel(this, QStringLiteral("Label61"), web::bannerText(true), QStringLiteral("home-page"));

    m_choice = new QGroupBox(tr("Make A Choice"), this);
    m_choice->setObjectName(QStringLiteral("frmChoice"));
    m_calculatorOption = new QRadioButton(tr("Numerology Calculator"), m_choice);
    m_calculatorOption->setObjectName(QStringLiteral("optChoice0"));
    m_dictionaryOption = new QRadioButton(tr("Numerology Dictionary"), m_choice);
    m_dictionaryOption->setObjectName(QStringLiteral("optChoice1"));
    // The practitioner's list of everyone they read.
    m_peopleOption = new QRadioButton(tr("People"), m_choice);
    m_peopleOption->setObjectName(QStringLiteral("optChoice2"));
    m_peopleOption->setToolTip(tr("Everyone you read, kept in one list: find a person by typing a few letters"));
    auto *choices = new QVBoxLayout(m_choice);
    choices->addWidget(m_calculatorOption);
    choices->addWidget(m_dictionaryOption);
    choices->addWidget(m_peopleOption);

    m_proceed = new QPushButton(tr("&Proceed"), this);
    m_proceed->setObjectName(QStringLiteral("cmdProceed"));
    m_proceed->setDefault(true);

    m_cobrand = web::pageLabel(this, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    m_fullBrand =
        web::pageLabel(this, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    auto *proceed = new QHBoxLayout;
    proceed->addStretch();
    proceed->addWidget(m_proceed);
    proceed->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_banner);
    layout->addWidget(m_choice);
    layout->addLayout(proceed);
    layout->addWidget(m_cobrand);
    layout->addWidget(m_fullBrand);
    // Extra height goes below the promotional lines, never into them.
    layout->addStretch(1);

    m_choice->setAccessibleDescription(tr("Choose the part of Velor Numerology to start, then Proceed."));
    m_proceed->setAccessibleDescription(tr("Starts the chosen part: the calculator, the dictionary or People."));
    // The calculator is chosen from the start and takes the focus; Enter
    // anywhere proceeds.
    m_calculatorOption->setChecked(true);
    m_calculatorOption->setFocus();
    acceptEnter(this, m_proceed);
    holdWrappedText(this, 56);
    keepOnScreen(this);

    connect(m_proceed, &QPushButton::clicked, this, &StartWindow::proceed);
}

StartWindow::~StartWindow()
{
    delete m_people;
}

people::PeopleWindow *StartWindow::peopleWindow() const
{
    return m_people;
}

Calculator &StartWindow::calculatorMade()
{
    if (!m_calculator) {
        m_calculator = std::make_unique<Calculator>();
        // From the reading form: the dictionary, and the way back here.
        connect(m_calculator.get(), &Calculator::dictionaryRequested, this, &StartWindow::requestDictionary);
        connect(m_calculator.get(), &Calculator::firstWindowRequested, this, &StartWindow::showAgain);
    }
    return *m_calculator;
}

void StartWindow::openPeople()
{
    if (!m_people) {
        m_people = new people::PeopleWindow;
        // Open: the person's reading form.
        connect(m_people, &people::PeopleWindow::openRequested, this,
                [this](const people::PersonRecord &person) { calculatorMade().showPerson(people::personOf(person)); });
        // Closed with no other window of the program left: back here.
        connect(m_people, &people::PeopleWindow::closed, this, [this] {
            if (endProgramStarted())
                return;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != m_people)
                    return;
            }
            showAgain();
        });
    }
    m_people->start();
}

void StartWindow::proceed()
{
    if (m_calculatorOption->isChecked()) {
        calculatorMade().start();
        leave();
    } else if (m_peopleOption->isChecked()) {
        leave();
        openPeople();
    } else if (dictionaryFound(this)) {
        // Left first: a dictionary that cannot open shows this window again.
        leave();
        emit dictionaryRequested(this);
    }
}

bool StartWindow::dictionaryFound(QWidget *parent)
{
    if (DictionaryStore(mainDictionaryPath()).exists())
        return true;
    platform().error(parent, tr("Files Needed To Run Velor Free Numerology Dictionary Is Missing\r"
                                "Please Reinstall Software."));
    return false;
}

void StartWindow::requestDictionary(QWidget *returnTo)
{
    if (dictionaryFound(returnTo))
        emit dictionaryRequested(returnTo);
}

void StartWindow::leave()
{
    m_leavingByProceed = true;
    close();
    m_leavingByProceed = false;
    // Shown again, the window is as new: the calculator chosen.
    m_calculatorOption->setChecked(true);
    m_calculatorOption->setFocus();
}

void StartWindow::showAgain()
{
    show();
    raise();
    activateWindow();
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_leavingByProceed)
        EndProgram();
}

} // namespace velor
