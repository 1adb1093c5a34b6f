#include "update_progress_dialog.h"

#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor
{

namespace
{
// The bar counts in steps of at most this many, however long the update.
constexpr qint64 MaxSteps = 1000000;
} // namespace

UpdateProgressDialog::UpdateProgressDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPB"));
    setWindowTitle(productCaption());
    setModal(true);

    m_message = new QLabel(tr("Please wait while Dictionary is Updating ...."), this);
    m_message->setObjectName(QStringLiteral("Label1"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("PB"));
    m_bar->setRange(0, 0); // busy until the first count arrives
    m_showProgress = new QPushButton(tr("Show Progress"), this);
    m_showProgress->setObjectName(QStringLiteral("cmdPB"));
    m_showProgress->setAccessibleDescription(tr("The bar above shows how far the update has come."));
    // The button is only there to look busy: its click does nothing.
    m_showProgress->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_bar);
    layout->addWidget(m_showProgress, 0, Qt::AlignHCenter);

    // Wide enough for the whole title in a window manager's bold title font,
    // beside the frame's buttons.
    QFont title = font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    setMinimumWidth(metrics.horizontalAdvance(windowTitle()) + metrics.averageCharWidth() * 20);
    m_bar->setAccessibleName(tr("Update progress"));
    keepOnScreen(this);
}

void UpdateProgressDialog::setProgress(qint64 done, qint64 total)
{
    if (total > 0) {
        const qint64 steps = qMin(total, MaxSteps);
        m_bar->setRange(0, int(steps));
        m_bar->setValue(int(qBound<qint64>(0, done, total) * steps / total));
    }
    emit progressed(done, total);
}

void UpdateProgressDialog::finish()
{
    m_finished = true;
    if (isVisible())
        accept();
}

void UpdateProgressDialog::reject()
{
    if (m_finished)
        QDialog::reject();
}

void UpdateProgressDialog::closeEvent(QCloseEvent *event)
{
    // The update cannot be stopped half way; the window goes when it ends.
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void UpdateProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_finished)
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}

} // namespace velor
