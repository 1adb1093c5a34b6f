#include "frmNumerology.h"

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

frmNumerology::frmNumerology(ReadingSession &session, QWidget *parent) : QMainWindow(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmNumerology"));
    setWindowTitle(QStringLiteral("Velor Rareredevi Ziv Software"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *central = new QWidget(this);
    setCentralWidget(central);

    fraButtons = new QGroupBox(QStringLiteral("Velor Rareredevi Ziv Software - ") + makerSite(), central);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    auto *grid = new QGridLayout(fraButtons);
    int index = 0;
    for (const ButtonInfo &info : kButtons) {
        auto *button = new QPushButton(QString::fromLatin1(info.caption), fraButtons);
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
    cmdComprehensiveReading = new QPushButton(QStringLiteral("Comprehensive Reading"), fraButtons);
    cmdComprehensiveReading->setObjectName(QStringLiteral("cmdComprehensiveReading"));
    grid->addWidget(cmdComprehensiveReading, (index + 1) / 2, 0, 1, 2);

    // The result labels: never visible, starting from their captions.
    fraAllLabels = new QGroupBox(QStringLiteral("All Labels"), central);
    fraAllLabels->setObjectName(QStringLiteral("fraAllLabels"));
    fraAllLabels->setVisible(false);
    auto *labelsLayout = new QVBoxLayout(fraAllLabels);
    m_session.labels.reset();
    for (const auto &label : ResultLabels::all()) {
        auto *widget = new QLabel(label.caption, fraAllLabels);
        widget->setObjectName(label.name);
        labelsLayout->addWidget(widget);
        m_labels.insert(label.name, widget);
    }

    cmdBack = new QPushButton(QStringLiteral("&Back"), central);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), central);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Label8 = web::pageLabel(central, QStringLiteral("Label8"), web::bannerText(true), QStringLiteral("home-page"));
    lblCobrand = web::pageLabel(central, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    lblFullBrand =
        web::pageLabel(central, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(Label8);
    layout->addWidget(fraButtons);
    layout->addWidget(fraAllLabels);
    layout->addLayout(buttons);
    layout->addWidget(lblCobrand);
    layout->addWidget(lblFullBrand);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuBack = file->addAction(QStringLiteral("&Back"));
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    mnuExit = file->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    const web::HelpMenu help = web::addHelpMenu(menuBar(), QStringLiteral("Check for Software &Update"));
    mnuOnline = help.mnuOnline;
    mnuVisit = help.mnuVisit;
    mnuUpdate = help.mnuUpdate;
    mnuAbout = help.mnuAbout;
    mnuMakeMoney = help.mnuMakeMoney;

    connect(cmdComprehensiveReading, &QPushButton::clicked, this, &frmNumerology::cmdComprehensiveReading_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmNumerology::cmdBack_Click);
    connect(mnuBack, &QAction::triggered, this, &frmNumerology::mnuBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmNumerology::cmdExit_Click);
    connect(mnuExit, &QAction::triggered, this, &frmNumerology::cmdExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmNumerology::aboutRequested);
}

bool frmNumerology::guarded(const std::function<void()> &step)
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

void frmNumerology::runCalculation(void (*calculation)(ReadingSession &))
{
    guarded([&] { calculation(m_session); });
    mirrorLabels();
}

void frmNumerology::cmdComprehensiveReading_Click()
{
    const bool completed = guarded([&] { ComprehensiveReading(m_session); });
    mirrorLabels();
    if (completed)
        emit comprehensiveReadingFinished();
}

void frmNumerology::mirrorLabels()
{
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        it.value()->setText(m_session.labels.text(it.key()));
}

void frmNumerology::closeForBack(bool emptyNames)
{
    m_closingForBack = true;
    close();
    emit backRequested(emptyNames);
}

void frmNumerology::cmdBack_Click()
{
    closeForBack(true);
}

void frmNumerology::mnuBack_Click()
{
    closeForBack(false);
}

void frmNumerology::cmdExit_Click()
{
    EndProgram();
}

void frmNumerology::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_closingForBack)
        EndProgram();
}

} // namespace velor
