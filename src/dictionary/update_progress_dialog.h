#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velor
{

// The progress window of a dictionary update (object name "frmPB"): the bar
// follows the update records as a worker thread examines them, and the
// window stays up until the update has ended, then closes itself. The user
// cannot close it before.
class UpdateProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateProgressDialog(QWidget *parent = nullptr);

    // done of total update records have been examined.
    void setProgress(qint64 done, qint64 total);
    // The update has ended: the window closes (at once if it is showing,
    // otherwise as soon as it is shown).
    void finish();
    bool finished() const { return m_finished; }

    void reject() override;

signals:
    void progressed(qint64 done, qint64 total);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_message = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_showProgress = nullptr;
    bool m_finished = false;
};

} // namespace velor
