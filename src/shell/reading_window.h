#pragma once

#include <QMainWindow>
#include <QMap>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velor
{

class ReadingSession;

// The reading form: one button per number, the Comprehensive Reading button,
// and the never-visible panel of result labels the calculations write.
class frmNumerology : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmNumerology(ReadingSession &session, QWidget *parent = nullptr);

    QGroupBox *fraButtons = nullptr;
    QGroupBox *fraAllLabels = nullptr;
    QPushButton *cmdComprehensiveReading = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *lblCobrand = nullptr;
    QLabel *lblFullBrand = nullptr;
    QAction *mnuBack = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuMakeMoney = nullptr;

    QPushButton *button(const QString &name) const { return m_buttons.value(name); }
    QLabel *resultLabel(const QString &name) const { return m_labels.value(name); }

    // Runs one calculation as its button does: an error it raises is shown
    // with its number and description, the calculation (or a comprehensive
    // reading in progress) is abandoned and the form stays usable.
    void runCalculation(void (*calculation)(ReadingSession &));

signals:
    // Back (the button, or the menu): the entry form is to be shown;
    // emptyNames tells whether its name boxes are to be emptied.
    void backRequested(bool emptyNames);
    void aboutRequested();
    // The comprehensive document is complete and is to be shown.
    void comprehensiveReadingFinished();

public slots:
    void cmdComprehensiveReading_Click();
    void cmdBack_Click();
    void mnuBack_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void mirrorLabels();
    void closeForBack(bool emptyNames);
    bool guarded(const std::function<void()> &step);

    ReadingSession &m_session;
    QMap<QString, QPushButton *> m_buttons;
    QMap<QString, QLabel *> m_labels;
    bool m_closingForBack = false;
};

} // namespace velor
