#pragma once

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velor
{

class Calculator;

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

signals:
    // Proceed found the dictionary file: the dictionary is to be opened.
    void dictionaryRequested();

private slots:
    // Proceed: starts the chosen part of the program and closes the window.
    void proceed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QGroupBox *m_choice = nullptr;
    QRadioButton *m_calculatorOption = nullptr;
    QRadioButton *m_dictionaryOption = nullptr;
    QPushButton *m_proceed = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;

    std::unique_ptr<Calculator> m_calculator;
    bool m_leavingByProceed = false;
};

} // namespace velor
