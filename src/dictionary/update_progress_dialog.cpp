#include "frmPB.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velor
{

namespace
{
int g_tickInterval = 100;
constexpr int Steps = 50;
} // namespace

void frmPB::setTickInterval(int milliseconds)
{
    g_tickInterval = milliseconds;
}
int frmPB::tickInterval()
{
    return g_tickInterval;
}

frmPB::frmPB(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPB"));
    setWindowTitle(QStringLiteral("Velor Doduruzo Ridozovivo Software v2.10"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setMinimum(0);
    cmdPB = new QPushButton(this);
    cmdPB->setObjectName(QStringLiteral("cmdPB"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(PB);
    layout->addWidget(cmdPB, 0, Qt::AlignHCenter);

    // The button is only there to look busy: its click does nothing.
    connect(Timer1, &QTimer::timeout, this, &frmPB::Timer1_Timer);
    Form_Load();
}

void frmPB::Form_Load()
{
    cmdPB->setText(QStringLiteral("Show Progress"));
    PB->setMaximum(Steps);
    PB->setValue(0);
    PB->hide();
    Timer1->stop();
    Timer1->setInterval(g_tickInterval);
    PB->show();
    Timer1->start();
}

void frmPB::Timer1_Timer()
{
    if (m_ticks == Steps) {
        Timer1->stop();
        m_ticks = 0;
        PB->hide();
        close();
        return;
    }
    ++m_ticks;
    PB->setValue(m_ticks);
}

} // namespace velor
