#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velor
{

// The short progress window shown after a dictionary update: the bar runs
// through 50 steps of one timer tick each, then the window closes itself.
class frmPB : public QDialog
{
    Q_OBJECT

public:
    explicit frmPB(QWidget *parent = nullptr);

    // The timer's interval in milliseconds for windows made from now on
    // (100 by default); tests shorten or lengthen it.
    static void setTickInterval(int milliseconds);
    static int tickInterval();

    QLabel *Label1 = nullptr;
    QProgressBar *PB = nullptr;
    QPushButton *cmdPB = nullptr;
    QTimer *Timer1 = nullptr;

private:
    void Form_Load();
    void Timer1_Timer();

    int m_ticks = 0;
};

} // namespace velor
