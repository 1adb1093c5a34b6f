#include "frmAtFirst.h"

#include "calculator.h"
#include "platform/platform.h"
#include "web/web_pages.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velor
{

frmAtFirst::frmAtFirst(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAtFirst"));
    setWindowTitle(QStringLiteral("Velor Doduruzo Ridozovivo Software v2.10"));
    setMinimumWidth(440);

    Label61 = web::pageLabel(this, QStringLiteral("Label61"), web::bannerText(true), QStringLiteral("home-page"));

    frmChoice = new QGroupBox(QStringLiteral("Make A Choice"), this);
    frmChoice->setObjectName(QStringLiteral("frmChoice"));
    const QString captions[2] = {QStringLiteral("Rareredevi Ziv"), QStringLiteral("Rareredevi Ziv Dictionary")};
    auto *choices = new QVBoxLayout(frmChoice);
    for (int i = 0; i < 2; ++i) {
        optChoice[i] = new QRadioButton(captions[i], frmChoice);
        optChoice[i]->setObjectName(QStringLiteral("optChoice%1").arg(i));
        choices->addWidget(optChoice[i]);
    }

    cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setDefault(true);

    lblCobrand = web::pageLabel(this, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    lblFullBrand =
        web::pageLabel(this, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    auto *proceed = new QHBoxLayout;
    proceed->addStretch();
    proceed->addWidget(cmdProceed);
    proceed->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label61);
    layout->addWidget(frmChoice);
    layout->addLayout(proceed);
    layout->addWidget(lblCobrand);
    layout->addWidget(lblFullBrand);

    connect(cmdProceed, &QPushButton::clicked, this, &frmAtFirst::cmdProceed_Click);
}

frmAtFirst::~frmAtFirst() = default;

void frmAtFirst::cmdProceed_Click()
{
    if (optChoice[0]->isChecked()) {
        if (!m_calculator)
            m_calculator = std::make_unique<Calculator>();
        m_calculator->start();
    } else {
        const QFileInfo database(QDir(platform().programFolder()).filePath(QStringLiteral("numerology.dll")));
        if (!database.isFile()) {
            platform().error(this, QStringLiteral("Files Needed To Run Velor Free Numerology Dictionary Is Missing") +
                                       QLatin1Char('\r') + QStringLiteral("Please Reinstall Software."));
            return;
        }
        emit dictionaryRequested();
    }
    m_leavingByProceed = true;
    close();
    m_leavingByProceed = false;
    // Shown again (by the dictionary's Back), the window is as new: neither
    // option selected.
    for (QRadioButton *option : optChoice) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmAtFirst::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_leavingByProceed)
        EndProgram();
}

} // namespace velor
