#include "MDI.h"

#include "MDI_search.h"
#include "dictionary_store.h"
#include "dictionary_update.h"
#include "frmMainDict.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "web/browser_controls.h"
#include "web/frmAbout.h"
#include "web/frmBrowser.h"
#include "web/web_pages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace velor
{

namespace
{
const QString kCaption = QStringLiteral("Velor Doduruzo Ridozovivo Software v2.10");
const QString kEnterTerm = QStringLiteral("Please Enter Search Term");

QLabel *bandLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(name);
    return result;
}

QAction *menuItem(QMenu *menu, const QString &name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

// Whether a window other than this frame and its own dialogs is on screen.
bool otherWindowOpen(const QWidget *frame)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget == frame || !widget->isVisible())
            continue;
        if (widget->windowType() != Qt::Window && widget->windowType() != Qt::Dialog)
            continue;
        bool owned = false;
        for (QWidget *up = widget->parentWidget(); up && !owned; up = up->parentWidget())
            owned = up == frame;
        if (!owned)
            return true;
    }
    return false;
}
} // namespace

MDI::MDI(QWidget *firstWindow, QWidget *parent) : QMainWindow(parent), m_firstWindow(firstWindow)
{
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(kCaption);

    buildMenus();
    buildToolBar();
    buildLeftPane();
    buildBands();

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *middle = new QHBoxLayout;
    middle->addWidget(picLeft);
    middle->addWidget(mdiArea, 1);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picTop);
    layout->addLayout(middle, 1);
    layout->addWidget(picBottom);
    setCentralWidget(central);
    resize(1000, 700);

    MDI_Load();

    m_mainDict = new frmMainDict(this);
    m_mainDictWindow = mdiArea->addSubWindow(m_mainDict, Qt::SubWindow | Qt::FramelessWindowHint);
    m_mainDictWindow->showMaximized();
}

MDI::~MDI() = default;

void MDI::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuBack = menuItem(file, QStringLiteral("mnuBack"), QStringLiteral("&Back"));
    file->addSeparator();
    mnuUpdate = menuItem(file, QStringLiteral("mnuUpdate"), QStringLiteral("&Update"));
    file->addSeparator();
    mnuExit = menuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

    const web::HelpMenu help =
        web::addHelpMenu(menuBar(), QStringLiteral("Check for Software &Update"), QStringLiteral("mnuUpdateCheck"));
    mnuOnline = help.mnuOnline;
    mnuVisit = help.mnuVisit;
    mnuUpdateCheck = help.mnuUpdate;
    mnuAbout = help.mnuAbout;
    mnuMakeMoney = help.mnuMakeMoney;

    connect(mnuBack, &QAction::triggered, this, &MDI::cmdBack_Click);
    connect(mnuUpdate, &QAction::triggered, this, &MDI::mnuUpdate_Click);
    connect(mnuExit, &QAction::triggered, this, &MDI::cmdExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &MDI::mnuAbout_Click);
}

void MDI::buildToolBar()
{
    TB = addToolBar(QStringLiteral("TB"));
    TB->setObjectName(QStringLiteral("TB"));
    TB->setMovable(false);
    web::addBrowserButtons(TB);
    connect(TB, &QToolBar::actionTriggered, this, &MDI::TB_ButtonClick);
}

void MDI::buildLeftPane()
{
    picLeft = new QWidget(this);
    picLeft->setObjectName(QStringLiteral("picLeft"));
    picLeft->setFixedWidth(230);

    lblKey = bandLabel(picLeft, QStringLiteral("lblKey"), QStringLiteral("Type in the Key&word to find:"));
    txtKey = new QLineEdit(picLeft);
    txtKey->setObjectName(QStringLiteral("txtKey"));
    lblKey->setBuddy(txtKey);
    cmdSearch = button(picLeft, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));

    optExact = new QRadioButton(QStringLiteral("Exact Search"), picLeft);
    optExact->setObjectName(QStringLiteral("optExact"));
    optWildCard = new QRadioButton(QStringLiteral("Use WildCard (*)"), picLeft);
    optWildCard->setObjectName(QStringLiteral("optWildCard"));
    optGoogle = new QRadioButton(QStringLiteral("Google Search"), picLeft);
    optGoogle->setObjectName(QStringLiteral("optGoogle"));
    auto *options = new QButtonGroup(picLeft);
    options->setExclusive(true);
    for (QRadioButton *option : {optExact, optWildCard, optGoogle}) {
        options->addButton(option);
        connect(option, &QRadioButton::clicked, txtKey, [this] { txtKey->setFocus(); });
    }
    optExact->setChecked(true);

    lstKeys = new QTreeWidget(picLeft);
    lstKeys->setObjectName(QStringLiteral("lstKeys"));
    lstKeys->setColumnCount(1);
    lstKeys->setHeaderLabels({QStringLiteral("Keywords")});
    lstKeys->setRootIsDecorated(false);
    lstKeys->setUniformRowHeights(true);
    lstKeys->setSortingEnabled(false);
    lstKeys->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKeys->header()->setStretchLastSection(true);
    lstKeys->header()->setSectionsClickable(false);
    cmdDisplay = button(picLeft, QStringLiteral("cmdDisplay"), QStringLiteral("&Display"));

    auto *layout = new QVBoxLayout(picLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblKey);
    layout->addWidget(txtKey);
    layout->addWidget(cmdSearch);
    layout->addWidget(optExact);
    layout->addWidget(optWildCard);
    layout->addWidget(optGoogle);
    layout->addWidget(lstKeys, 1);
    layout->addWidget(cmdDisplay);

    connect(txtKey, &QLineEdit::textChanged, this, &MDI::txtKey_Change);
    connect(txtKey, &QLineEdit::returnPressed, this, &MDI::txtKey_KeyPress);
    connect(cmdSearch, &QPushButton::clicked, this, &MDI::cmdSearch_Click);
    connect(cmdDisplay, &QPushButton::clicked, this, &MDI::cmdDisplay_Click);
    connect(lstKeys, &QTreeWidget::itemClicked, this, &MDI::lstKeys_Click);
    connect(lstKeys, &QTreeWidget::itemDoubleClicked, this, &MDI::lstKeys_DblClick);
}

void MDI::buildBands()
{
    picTop = new QWidget(this);
    picTop->setObjectName(QStringLiteral("picTop"));
    // The banner names the forum; here it only informs.
    Label61 = bandLabel(picTop, QStringLiteral("Label61"), web::bannerText(false));
    Label62 = bandLabel(picTop, QStringLiteral("Label62"),
                        QStringLiteral("Velor Name Finder: pick a name whose numbers suit the life you want. "
                                       "Coming soon from the makers of this software."));
    auto *top = new QHBoxLayout(picTop);
    top->addWidget(Label61, 1);
    top->addWidget(Label62, 1);

    picBottom = new QWidget(this);
    picBottom->setObjectName(QStringLiteral("picBottom"));
    lblCobrand =
        web::pageLabel(picBottom, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    lblFullBrand = web::pageLabel(picBottom, QStringLiteral("lblFullBrand"), web::fullBrandText(),
                                  QStringLiteral("fully-branded"));
    cmdBack = button(picBottom, QStringLiteral("cmdBack"), QStringLiteral("&Back"));
    cmdExit = button(picBottom, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *bottom = new QHBoxLayout(picBottom);
    bottom->addWidget(lblCobrand, 1);
    bottom->addWidget(lblFullBrand, 1);
    bottom->addWidget(cmdBack);
    bottom->addWidget(cmdExit);

    connect(cmdBack, &QPushButton::clicked, this, &MDI::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &MDI::cmdExit_Click);
}

web::frmBrowser *MDI::browser() const
{
    return m_browserWindow ? qobject_cast<web::frmBrowser *>(m_browserWindow->widget()) : nullptr;
}

// The key list -----------------------------------------------------------

void MDI::MDI_Load()
{
    listAll(DictionaryStore::main().open());
}

void MDI::listAll(const DictionaryTable &table)
{
    lstKeys->clear();
    for (const DictionaryRecord &record : table.records())
        addKey(record.Key);
}

void MDI::addKey(const QString &key)
{
    new QTreeWidgetItem(lstKeys, QStringList{key});
}

bool MDI::listIsEmpty() const
{
    return lstKeys->topLevelItemCount() == 0;
}

void MDI::txtKey_Change()
{
    if (TrimSpaces(txtKey->text()).isEmpty())
        listAll(DictionaryStore::main().open());
}

void MDI::lstKeys_Click(QTreeWidgetItem *item)
{
    if (item)
        txtKey->setText(item->text(0));
}

// Searching --------------------------------------------------------------

void MDI::searchExact(const QString &term, const DictionaryTable &table)
{
    lstKeys->clear();
    for (const DictionaryRecord &record : table.records()) {
        if (dictsearch::matchesStart(record.Key, term))
            addKey(record.Key);
    }
}

void MDI::searchWildCard(const QString &term, const DictionaryTable &table)
{
    lstKeys->clear();
    PendingPage = term;
    for (const DictionaryRecord &record : table.records()) {
        if (dictsearch::matchesAnywhere(record.Key, term))
            addKey(record.Key);
    }
}

void MDI::finishSearch()
{
    if (listIsEmpty())
        reportNotFound();
    else
        m_mainDict->navigate(TrimSpaces(txtKey->text()));
}

void MDI::cmdSearch_Click()
{
    const QString term = TrimSpaces(txtKey->text().toLower());
    if (term.isEmpty()) {
        askForTerm();
        return;
    }
    if (optGoogle->isChecked()) {
        showBrowser(false);
        m_mainDictWindow->hide();
        return;
    }
    const DictionaryTable table = DictionaryStore::main().open();
    if (optExact->isChecked())
        searchExact(term, table);
    else
        searchWildCard(term, table);
    finishSearch();
}

void MDI::txtKey_KeyPress()
{
    if (optGoogle->isChecked())
        showBrowser(true);
    const DictionaryTable table = DictionaryStore::main().open();
    if (txtKey->text().isEmpty()) {
        listAll(table);
        askForTerm();
        return;
    }
    const QString term = TrimSpaces(txtKey->text().toLower());
    if (optExact->isChecked())
        searchExact(term, table);
    else if (optWildCard->isChecked())
        searchWildCard(term, table);
    finishSearch();
}

// Displaying -------------------------------------------------------------

void MDI::cmdDisplay_Click()
{
    if (optGoogle->isChecked()) {
        showBrowser(false);
        m_mainDictWindow->hide();
        return;
    }
    if (txtKey->text().isEmpty()) {
        listAll(DictionaryStore::main().open());
        askForTerm();
        return;
    }
    displaySelected();
}

void MDI::lstKeys_DblClick()
{
    displaySelected();
}

void MDI::displaySelected()
{
    const QList<QTreeWidgetItem *> selected = lstKeys->selectedItems();
    if (!selected.isEmpty())
        txtKey->setText(selected.first()->text(0));
    PendingPage = TrimSpaces(txtKey->text());
    if (const std::optional<DictionaryRecord> record = DictionaryStore::main().find(PendingPage))
        PendingPage = record->link;
    if (listIsEmpty())
        reportNotFound();
    else
        m_mainDict->navigate(PendingPage);
}

// Messages and the web mode ----------------------------------------------

void MDI::askForTerm()
{
    platform().information(this, kEnterTerm);
    txtKey->setFocus();
}

void MDI::reportNotFound()
{
    platform().information(this, QStringLiteral("Keyword not found - Please search in google") + QLatin1Char('\r') +
                                     QStringLiteral("Or write to us so that we can add the term in our dictionary"));
    txtKey->setFocus();
}

void MDI::showBrowser(bool again)
{
    if (m_browserWindow && !again) {
        mdiArea->setActiveSubWindow(m_browserWindow);
        m_browserWindow->raise();
        return;
    }
    if (m_browserWindow) {
        QMdiSubWindow *old = m_browserWindow;
        old->close();
        delete old;
    }
    auto *window = new web::frmBrowser(txtKey->text());
    m_browserWindow = mdiArea->addSubWindow(window, Qt::SubWindow | Qt::FramelessWindowHint);
    m_browserWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_browserWindow->showMaximized();
}

// Toolbar, menus and the bottom band --------------------------------------

void MDI::TB_ButtonClick(QAction *button)
{
    const QString key = button ? button->data().toString() : QString();
    QWebEngineView *pane = m_mainDict->WB;
    if (key == QLatin1String("Back"))
        pane->back();
    else if (key == QLatin1String("Forward"))
        pane->forward();
    else if (key == QLatin1String("Refresh"))
        pane->reload();
    else if (key == QLatin1String("Stop"))
        pane->stop();
    else if (key == QLatin1String("Home"))
        m_mainDict->navigate(makerSite());
    else if (key == QLatin1String("Search"))
        m_mainDict->navigate(web::frmBrowser::searchEngine());
}

void MDI::cmdBack_Click()
{
    if (m_firstWindow)
        m_firstWindow->show();
    close();
}

void MDI::cmdExit_Click()
{
    close();
}

void MDI::mnuUpdate_Click()
{
    RunDictionaryUpdate(this, [this] { txtKey->setFocus(); });
}

void MDI::mnuAbout_Click()
{
    web::showAbout(this);
}

void MDI::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The program ends with its last window.
    if (!endProgramStarted() && !otherWindowOpen(this))
        EndProgram();
}

} // namespace velor
