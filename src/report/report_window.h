#pragma once

#include "document_target.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;
class QTextEdit;

namespace velor
{

// A report window: a rich-text box RTB and its Save, Print, Back and Exit
// buttons. Web addresses in the text open in the user's browser on a left
// click; every change, click and mouse movement over the box empties the
// clipboard.
class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    QTextEdit *RTB = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdExit = nullptr;

    DocumentTarget &target() { return *m_target; }

    // The six entry texts that Save writes (first, middle, last name, month,
    // day, year), as the entry form last captured them.
    std::function<QStringList()> entrySnapshot;

    // The web address under a point of the box's viewport, if any.
    QString addressAt(const QPoint &viewportPos) const;

signals:
    void backRequested();

public slots:
    void cmdBack_Click();
    void cmdExit_Click();
    void cmdSave_Click();
    void cmdPrint_Click();

protected:
    ReportWindow(const QString &objectName, const QString &exitCaption, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<DocumentTarget> m_target;
};

// The single-reading window.
class frmDisp : public ReportWindow
{
    Q_OBJECT
public:
    explicit frmDisp(QWidget *parent = nullptr);
};

// The comprehensive-reading document.
class frmSaveDocument : public ReportWindow
{
    Q_OBJECT
public:
    explicit frmSaveDocument(QWidget *parent = nullptr);
};

} // namespace velor
