#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velor
{

// The short progress window shown after a dictionary update (object name
// "frmPB"): the bar runs through 50 steps of one timer tick each, then the
// window closes itself.
class UpdateProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateProgressDialog(QWidget *parent = nullptr);

    // The timer's interval in milliseconds for windows made from now on
    // (100 by default); tests shorten or lengthen it.
    static void setTickInterval(int milliseconds);
    static int tickInterval();

private:
    // Sets the button's caption and starts the bar and its timer.
    void start();
    // One timer tick: the bar's next step, or the end.
    void advance();

    QLabel *m_message = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_showProgress = nullptr;
    QTimer *m_timer = nullptr;
    int m_ticks = 0;
};

} // namespace velor
