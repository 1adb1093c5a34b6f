#include "frmMain.h"

#include "numerology/entry.h"
#include "numerology/profile.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "report/saved_reading.h"
#include "web/web_pages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor
{

namespace
{
} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Velor Rareredevi Ziv Software"));

    auto *central = new QWidget(this);
    setCentralWidget(central);

    auto *fraName = new QGroupBox(QStringLiteral("Name"), central);
    fraName->setObjectName(QStringLiteral("fraName"));
    auto *nameGrid = new QGridLayout(fraName);
    auto addName = [&](int row, const QString &labelName, const QString &caption, const QString &boxName) {
        auto *label = new QLabel(caption, fraName);
        label->setObjectName(labelName);
        auto *box = new QLineEdit(fraName);
        box->setObjectName(boxName);
        box->installEventFilter(this);
        label->setBuddy(box);
        nameGrid->addWidget(label, row, 0);
        nameGrid->addWidget(box, row, 1);
        return box;
    };
    txtFirstName = addName(0, QStringLiteral("Label1"), QStringLiteral("* First Name"), QStringLiteral("txtFirstName"));
    txtMiddleName =
        addName(1, QStringLiteral("Label4"), QStringLiteral("Middle Name"), QStringLiteral("txtMiddleName"));
    txtLastName = addName(2, QStringLiteral("Label5"), QStringLiteral("* Last Name"), QStringLiteral("txtLastName"));

    auto *fraBirthDay = new QGroupBox(QStringLiteral("* Birth Day"), central);
    fraBirthDay->setObjectName(QStringLiteral("fraBirthDay"));
    auto *dateGrid = new QGridLayout(fraBirthDay);
    auto addList = [&](int column, const QString &labelName, const QString &caption, const QString &listName) {
        auto *label = new QLabel(caption, fraBirthDay);
        label->setObjectName(labelName);
        auto *list = new QComboBox(fraBirthDay);
        list->setObjectName(listName);
        list->setEditable(false);
        label->setBuddy(list);
        dateGrid->addWidget(label, 0, column);
        dateGrid->addWidget(list, 1, column);
        return list;
    };
    cboMonth = addList(0, QStringLiteral("Label6"), QStringLiteral("Month"), QStringLiteral("cboMonth"));
    cboDate = addList(1, QStringLiteral("Label3"), QStringLiteral("Date"), QStringLiteral("cboDate"));
    cboYear = addList(2, QStringLiteral("Label7"), QStringLiteral("Year"), QStringLiteral("cboYear"));

    auto *Frame1 = new QGroupBox(QStringLiteral("Note:"), central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *Label2 = new QLabel(
        QStringLiteral("This program has been designed keeping in mind date settings according to MM/DD/YYYY format"),
        Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    (new QVBoxLayout(Frame1))->addWidget(Label2);

    cmdNext = new QPushButton(QStringLiteral("&Next"), central);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), central);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    Label61 = web::pageLabel(central, QStringLiteral("Label61"), web::bannerText(true), QStringLiteral("home-page"));
    lblCobrand = web::pageLabel(central, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    lblFullBrand =
        web::pageLabel(central, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpen);
    buttons->addStretch();
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdExit);

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(Label61);
    layout->addWidget(fraName);
    layout->addWidget(fraBirthDay);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->addWidget(lblCobrand);
    layout->addWidget(lblFullBrand);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNext = file->addAction(QStringLiteral("&Next"));
    mnuNext->setObjectName(QStringLiteral("mnuNext"));
    mnuExit = file->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    const web::HelpMenu help = web::addHelpMenu(menuBar(), QStringLiteral("&Check for Software Update"));
    mnuOnline = help.mnuOnline;
    mnuVisit = help.mnuVisit;
    mnuUpdate = help.mnuUpdate;
    mnuAbout = help.mnuAbout;
    mnuMakeMoney = help.mnuMakeMoney;

    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(mnuNext, &QAction::triggered, this, &frmMain::cmdNext_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::cmdExit_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::aboutRequested);

    Form_Load();
}

void frmMain::Form_Load()
{
    cboDate->clear();
    cboDate->addItems(entry::dayTexts());
    cboMonth->clear();
    cboMonth->addItems(entry::monthTexts());
    cboYear->clear();
    cboYear->addItems(entry::yearTexts());
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    web::UpdateReminder(this);
}

PersonProfile frmMain::profile() const
{
    return {txtFirstName->text(),   txtMiddleName->text(),   txtLastName->text(),
            cboDate->currentText(), cboMonth->currentText(), cboYear->currentText()};
}

bool frmMain::ValidateEntry()
{
    const auto refusal =
        entry::validate({txtFirstName->text(), txtLastName->text(), cboDate->currentIndex(), cboDate->currentText(),
                         cboMonth->currentIndex(), cboMonth->currentText(), cboYear->currentText()});
    if (!refusal)
        return true;
    platform().information(this, refusal->message);
    QWidget *focus = nullptr;
    switch (refusal->focus) {
    case entry::Field::FirstName:
        focus = txtFirstName;
        break;
    case entry::Field::LastName:
        focus = txtLastName;
        break;
    case entry::Field::Date:
        focus = cboDate;
        break;
    case entry::Field::Month:
        focus = cboMonth;
        break;
    case entry::Field::Year:
        focus = cboYear;
        break;
    case entry::Field::None:
        break;
    }
    if (focus)
        focus->setFocus();
    return false;
}

void frmMain::cmdNext_Click()
{
    if (!ValidateEntry())
        return;
    m_snapshot = {TrimSpaces(txtFirstName->text()),   TrimSpaces(txtMiddleName->text()),
                  TrimSpaces(txtLastName->text()),    TrimSpaces(cboMonth->currentText()),
                  TrimSpaces(cboDate->currentText()), TrimSpaces(cboYear->currentText())};
    hide();
    emit nextAccepted();
}

void frmMain::cmdOpen_Click()
{
    FileDialogOptions options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("Velor Free Rareredevi Ziv (*.num)");
    options.defaultSuffix = QStringLiteral("num");
    const QString path = platform().openFileName(this, options);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String("num"))) {
        platform().error(this, QStringLiteral("Please Check The File."));
        return;
    }
    const QStringList fields = ReadSavedReading(path);
    txtFirstName->setText(fields[0]);
    txtMiddleName->setText(fields[1]);
    txtLastName->setText(fields[2]);
    // A text that is not an entry of its list leaves the list as it was.
    auto select = [](QComboBox *list, const QString &text) {
        const int index = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    select(cboMonth, fields[3]);
    select(cboDate, fields[4]);
    select(cboYear, fields[5]);
    cmdNext_Click();
}

void frmMain::cmdExit_Click()
{
    EndProgram();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    EndProgram();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Typed letters a..z become upper case; everything else passes as typed.
    if (event->type() == QEvent::KeyPress &&
        (watched == txtFirstName || watched == txtMiddleName || watched == txtLastName)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() == 1 && entry::typedCharacter(text[0]) != text[0]) {
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier,
                            QString(entry::typedCharacter(text[0])), key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &upper);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace velor
