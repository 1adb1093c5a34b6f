#include "reading_window.h"

#include "numerology/calculations.h"
#include "numerology/errors.h"
#include "platform/platform.h"
#include "web/web_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor
{

namespace
{
struct ButtonInfo {
    const char *name;
    const char *caption;
};

// The calculation buttons as the panel lays them out.
constexpr ButtonInfo kButtons[] = {
    {"cmdLifePath", "LifePath Number"},
    {"cmdDestiny", "Destiny or Expressions Number"},
    {"cmdSoulUrge", "Soul Urge or Heart's Desire Number"},
    {"cmdInnerDreams", "Inner Dreams or Personality Number"},
    {"cmdBirthDay", "Birthday Number"},
    {"cmdChallenge", "Challenge Number"},
    {"cmdPersonal", "Personal Year"},
    {"cmdPersonalMonth", "Personal Month"},
    {"cmdPersonalDay", "Personal Day"},
    {"cmdLifePathPeriods", "Life Path Periods"},
    {"cmdPinnaclePhases", "Pinnacle Phases"},
    {"cmdMaturityNumber", "Realization or Maturity Number"},
    {"cmdEssence", "Essence"},
    {"cmdPersonalAspects", "Planes of Expression or Personal Aspects"},
    {"cmdHiddenPassionNumber", "Hidden Passion Number"},
    {"cmdKarmicLessonsNumber", "Karmic Lessons Number"},
    {"cmdKarmicDebtNumbers", "Karmic Debt Numbers"},
    {"cmdBalanceNumber", "Balance Number"},
    {"cmdSubconsciousSelfNumber", "Subconscious Self Number"},
    {"cmdRationalThoughtNumber", "Rational Thought Number"},
    {"cmdLEBidgeNumber", "L/E Bridge Number"},
    {"cmdHPBridgeNumber", "H/P Bridge Number"},
};

} // namespace

ReadingWindow::ReadingWindow(ReadingSession &session, QWidget *parent) : QMainWindow(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmNumerology"));
    setWindowTitle(QStringLiteral("Velor Rareredevi Ziv Software"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *central = new QWidget(this);
    setCentralWidget(central);

    m_buttonPanel = new QGroupBox(QStringLiteral("Velor Rareredevi Ziv Software - ") + makerSite(), central);
    m_buttonPanel->setObjectName(QStringLiteral("fraButtons"));
    auto *grid = new QGridLayout(m_buttonPanel);
    int index = 0;
    for (const ButtonInfo &info : kButtons) {
        auto *button = new QPushButton(QString::fromLatin1(info.caption), m_buttonPanel);
        button->setObjectName(QString::fromLatin1(info.name));
        button->setEnabled(false);
        grid->addWidget(button, index / 2, index % 2);
        m_buttons.insert(button->objectName(), button);
        ++index;
    }
    for (const Calculation &calculation : Calculations()) {
        QPushButton *button = m_buttons.value(QString::fromLatin1(calculation.button));
        if (!button || !calculation.run)
            continue;
        button->setEnabled(true);
        auto run = calculation.run;
        connect(button, &QPushButton::clicked, this, [this, run] { runCalculation(run); });
    }
    m_comprehensive = new QPushButton(QStringLiteral("Comprehensive Reading"), m_buttonPanel);
    m_comprehensive->setObjectName(QStringLiteral("cmdComprehensiveReading"));
    grid->addWidget(m_comprehensive, (index + 1) / 2, 0, 1, 2);

    // The result labels: never visible, starting from their captions.
    m_labelPanel = new QGroupBox(QStringLiteral("All Labels"), central);
    m_labelPanel->setObjectName(QStringLiteral("fraAllLabels"));
    m_labelPanel->setVisible(false);
    auto *labelsLayout = new QVBoxLayout(m_labelPanel);
    m_session.labels.reset();
    for (const auto &label : ResultLabels::all()) {
        auto *widget = new QLabel(label.caption, m_labelPanel);
        widget->setObjectName(label.name);
        labelsLayout->addWidget(widget);
        m_labels.insert(label.name, widget);
    }

    m_back = new QPushButton(QStringLiteral("&Back"), central);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_exit = new QPushButton(QStringLiteral("E&xit"), central);
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    m_banner = web::pageLabel(central, QStringLiteral("Label8"), web::bannerText(true), QStringLiteral("home-page"));
    m_cobrand = web::pageLabel(central, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    m_fullBrand =
        web::pageLabel(central, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(m_banner);
    layout->addWidget(m_buttonPanel);
    layout->addWidget(m_labelPanel);
    layout->addLayout(buttons);
    layout->addWidget(m_cobrand);
    layout->addWidget(m_fullBrand);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction *backItem = file->addAction(QStringLiteral("&Back"));
    backItem->setObjectName(QStringLiteral("mnuBack"));
    QAction *exitItem = file->addAction(QStringLiteral("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnuExit"));
    const web::HelpMenu help = web::addHelpMenu(menuBar(), QStringLiteral("Check for Software &Update"));

    connect(m_comprehensive, &QPushButton::clicked, this, &ReadingWindow::runComprehensiveReading);
    connect(m_back, &QPushButton::clicked, this, &ReadingWindow::goBack);
    connect(backItem, &QAction::triggered, this, &ReadingWindow::goBackKeepingNames);
    connect(m_exit, &QPushButton::clicked, this, &ReadingWindow::exitProgram);
    connect(exitItem, &QAction::triggered, this, &ReadingWindow::exitProgram);
    connect(help.about, &QAction::triggered, this, &ReadingWindow::aboutRequested);
}

bool ReadingWindow::guarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const NumerologyError &error) {
        m_session.CalculateOnly = false;
        if (m_session.ComprehensiveMode && m_session.comprehensiveDocument)
            m_session.comprehensiveDocument->clear();
        m_session.ComprehensiveMode = false;
        mirrorLabels();
        platform().error(this, QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description()));
        return false;
    }
}

void ReadingWindow::runCalculation(void (*calculation)(ReadingSession &))
{
    guarded([&] { calculation(m_session); });
    mirrorLabels();
}

void ReadingWindow::runComprehensiveReading()
{
    const bool completed = guarded([&] { ComprehensiveReading(m_session); });
    // A failed run's header and blocks never wait in the hidden document.
    if (!completed && m_session.comprehensiveDocument)
        m_session.comprehensiveDocument->clear();
    mirrorLabels();
    if (completed)
        emit comprehensiveReadingFinished();
}

void ReadingWindow::mirrorLabels()
{
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        it.value()->setText(m_session.labels.text(it.key()));
}

void ReadingWindow::closeForBack(bool emptyNames)
{
    m_closingForBack = true;
    close();
    emit backRequested(emptyNames);
}

void ReadingWindow::goBack()
{
    closeForBack(true);
}

void ReadingWindow::goBackKeepingNames()
{
    closeForBack(false);
}

void ReadingWindow::exitProgram()
{
    EndProgram();
}

void ReadingWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_closingForBack)
        EndProgram();
}

} // namespace velor
