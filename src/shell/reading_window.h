#pragma once

#include <QMainWindow>
#include <QMap>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace velor
{

class ReadingSession;

// The reading form: one button per number, the Comprehensive Reading button,
// and the never-visible panel of result labels the calculations write.
// Object name "frmNumerology".
class ReadingWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ReadingWindow(ReadingSession &session, QWidget *parent = nullptr);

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

private slots:
    void runComprehensiveReading();
    // The Back button: back to the entry form, whose names are emptied.
    void goBack();
    // File > Back: back to the entry form, which keeps its names.
    void goBackKeepingNames();
    void exitProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void mirrorLabels();
    void closeForBack(bool emptyNames);
    bool guarded(const std::function<void()> &step);

    ReadingSession &m_session;
    QGroupBox *m_buttonPanel = nullptr;
    QGroupBox *m_labelPanel = nullptr;
    QPushButton *m_comprehensive = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;
    QMap<QString, QPushButton *> m_buttons;
    QMap<QString, QLabel *> m_labels;
    bool m_closingForBack = false;
};

} // namespace velor
