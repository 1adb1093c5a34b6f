#include "update_progress_dialog.h"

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

void UpdateProgressDialog::setTickInterval(int milliseconds)
{
    g_tickInterval = milliseconds;
}
int UpdateProgressDialog::tickInterval()
{
    return g_tickInterval;
}

UpdateProgressDialog::UpdateProgressDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPB"));
    setWindowTitle(QStringLiteral("Velor Doduruzo Ridozovivo Software v2.10"));
    setModal(true);

    m_message = new QLabel(QStringLiteral("Please wait while Dictionary is Updating ...."), this);
    m_message->setObjectName(QStringLiteral("Label1"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("PB"));
    m_bar->setMinimum(0);
    m_showProgress = new QPushButton(this);
    m_showProgress->setObjectName(QStringLiteral("cmdPB"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_bar);
    layout->addWidget(m_showProgress, 0, Qt::AlignHCenter);

    // The button is only there to look busy: its click does nothing.
    connect(m_timer, &QTimer::timeout, this, &UpdateProgressDialog::advance);
    start();
}

void UpdateProgressDialog::start()
{
    m_showProgress->setText(QStringLiteral("Show Progress"));
    m_bar->setMaximum(Steps);
    m_bar->setValue(0);
    m_bar->hide();
    m_timer->stop();
    m_timer->setInterval(g_tickInterval);
    m_bar->show();
    m_timer->start();
}

void UpdateProgressDialog::advance()
{
    if (m_ticks == Steps) {
        m_timer->stop();
        m_ticks = 0;
        m_bar->hide();
        close();
        return;
    }
    ++m_ticks;
    m_bar->setValue(m_ticks);
}

} // namespace velor
