#pragma once

#include "numerology/number_table.h"
#include "numerology/person.h"
#include "report/report_document.h"
#include "report/result_labels.h"

#include <QDate>
#include <QMainWindow>
#include <QMap>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velor
{

struct RenderOptions;

// What the reading form reads its person from and shows its reports in.
struct ReadingServices {
    // The person whose reading the form shows, as it was made once (by the
    // entry form's Next): every button reads it afresh, never a control.
    std::function<Person()> person;
    // Today's date, read afresh for every reading.
    std::function<QDate()> today;
    // Shows one number's report (or a number's message) in the
    // single-reading window, and returns when it has been closed.
    std::function<void(const ReportDocument &)> showSingle;
    // Shows the comprehensive reading.
    std::function<void(const ReportDocument &)> showDocument;
    // The name shown in every credit line (creditName()).
    QString makerSite;
};

// The reading form: one button per number, the Comprehensive Reading button,
// the "Show the working" box, and the never-visible panel of result labels
// that show the numbers computed. Object name "frmNumerology".
class ReadingWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ReadingWindow(ReadingServices services, QWidget *parent = nullptr);

    QPushButton *button(const QString &name) const { return m_buttons.value(name); }
    QLabel *resultLabel(const QString &name) const { return m_labels.value(name); }

    // Shows one number as its button does: the reading of the person, its
    // labels, its report in the single-reading window. An error of its
    // arithmetic is shown with its number and description and the form
    // stays usable.
    void showNumber(NumberId id);
    // Shows whose reading this is (the caption, the line above the buttons),
    // the result labels back at their captions: for a new person.
    void showPerson();

signals:
    // Back (the button, or the menu): the entry form is to be shown;
    // emptyNames tells whether its name boxes are to be emptied.
    void backRequested(bool emptyNames);
    void aboutRequested();
    // File > Numerology Dictionary: the dictionary is to be opened; its Back
    // returns to this window.
    void dictionaryRequested(QWidget *returnTo);
    // File > Back to the First Window: the form has closed (as by Back, the
    // entry form staying hidden) and the first window is to be shown.
    void firstWindowRequested();

private slots:
    void runComprehensiveReading();
    // The chart of the person's reading, in a window of its own.
    void showChart();
    // The forecast of the person: years, months and a calendar of days.
    void showForecast();
    void rememberShowWorking(bool on);
    // The Back button: back to the entry form, whose names are emptied.
    void goBack();
    // File > Back: back to the entry form, which keeps its names.
    void goBackKeepingNames();
    void goToFirstWindow();
    // Compatibility: the second person, entered, opened or chosen, then
    // the compatibility reading of the two.
    void showCompatibility();
    // Keep in People: keeps the person of the reading in the people list.
    void keepInPeople();
    void exitProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showLabels(const QList<LabelId> &labels, const struct Reading &reading);
    RenderOptions renderOptions() const;
    void closeForBack(bool emptyNames);
    void showError(int number, const QString &description);

    ReadingServices m_services;
    QCheckBox *m_showWorking = nullptr;
    QGroupBox *m_buttonPanel = nullptr;
    QGroupBox *m_labelPanel = nullptr;
    QPushButton *m_comprehensive = nullptr;
    QPushButton *m_chart = nullptr;
    QPushButton *m_forecast = nullptr;
    QPushButton *m_keep = nullptr;
    QPushButton *m_compatibility = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_person = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_cobrand = nullptr;
    QLabel *m_fullBrand = nullptr;
    QMap<QString, QPushButton *> m_buttons;
    QMap<QString, QLabel *> m_labels;
    bool m_closingForBack = false;
    // The second person of the last compatibility reading.
    std::optional<Person> m_partner;
};

} // namespace velor
