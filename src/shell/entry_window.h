#pragma once

#include <QMainWindow>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAction;

namespace velor
{

struct PersonProfile;

// The birth-data entry form: names, date of birth, Next to the reading form,
// Open for a saved reading.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);

    QLineEdit *txtFirstName = nullptr;
    QLineEdit *txtMiddleName = nullptr;
    QLineEdit *txtLastName = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *Label61 = nullptr;
    QLabel *lblCobrand = nullptr;
    QLabel *lblFullBrand = nullptr;
    QAction *mnuNext = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuMakeMoney = nullptr;

    // The person as the controls hold it right now.
    PersonProfile profile() const;
    // The six trimmed entry texts captured by the last successful Next.
    const QStringList &EntrySnapshot() const { return m_snapshot; }

    bool ValidateEntry();
    // Runs the form's load steps (lists, presets, reminder); the constructor
    // calls it once.
    void Form_Load();

signals:
    // Next succeeded: the reading form is to be shown.
    void nextAccepted();
    // A control asked for the page of the maker's site with this key.
    void webPageRequested(const QString &key);
    void aboutRequested();

public slots:
    void cmdNext_Click();
    void cmdOpen_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_snapshot;
};

} // namespace velor
