#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velor
{

class Calculator;
namespace people
{
class PeopleWindow;
}

// The first window: the choice between the numerology calculator and the
// numerology dictionary. Object name "frmAtFirst".
class StartWindow : public QWidget
{
    Q_OBJECT
public:
    explicit StartWindow(QWidget *parent = nullptr);
    ~StartWindow() override;

    // The calculator, once Proceed has started it.
    Calculator *calculator() const { return m_calculator.get(); }
    // The People window, once Proceed has opened it.
    people::PeopleWindow *peopleWindow() const;

signals:
    // Proceed (or the reading form's menu) found the dictionary file: the
    // dictionary is to be opened, and its Back returns to returnTo (this
    // window, or the reading form). This window has closed already when it
    // asked; a dictionary that cannot open shows returnTo again.
    void dictionaryRequested(QWidget *returnTo);

private slots:
    // Proceed: starts the chosen part of the program and closes the window.
    void proceed();
    // The reading form asked for the dictionary.
    void requestDictionary(QWidget *returnTo);
    // The calculator went back to the first window.
    void showAgain();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Whether the dictionary file is there; if not, says so over parent.
    bool dictionaryFound(QWidget *parent);
    // Closes the window without ending the program, and resets its choice.
    void leave();
    // The calculator, made on first use.
    Calculator &calculatorMade();
    void openPeople();

    QGroupBox *m_choice = nullptr;
    QRadioButton *m_calculatorOption = nullptr;
    QRadioButton *m_dictionaryOption = nullptr;
    QRadioButton *m_peopleOption = nullptr;
    QPushButton *m_proceed = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;

    std::unique_ptr<Calculator> m_calculator;
    QPointer<people::PeopleWindow> m_people;
    bool m_leavingByProceed = false;
};

} // namespace velor
