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
// numerology dictionary.
class frmAtFirst : public QWidget
{
    Q_OBJECT
public:
    explicit frmAtFirst(QWidget *parent = nullptr);
    ~frmAtFirst() override;

    QGroupBox *frmChoice = nullptr;
    QRadioButton *optChoice[2] = {nullptr, nullptr};
    QPushButton *cmdProceed = nullptr;
    QLabel *Label61 = nullptr;
    QLabel *lblCobrand = nullptr;
    QLabel *lblFullBrand = nullptr;

    // The calculator, once Proceed has started it.
    Calculator *calculator() const { return m_calculator.get(); }

signals:
    // Proceed found the dictionary file: the dictionary is to be opened.
    void dictionaryRequested();

public slots:
    void cmdProceed_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Calculator> m_calculator;
    bool m_leavingByProceed = false;
};

} // namespace velor
