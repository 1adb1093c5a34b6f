#include "dictionary_window.h"

#include "dictionary_pane.h"
#include "dictionary_store.h"
#include "dictionary_update.h"
#include "key_list_model.h"
#include "key_matching.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"
#include "term_page.h"
#include "web/about_dialog.h"
#include "web/browser_controls.h"
#include "web/web_pages.h"
#include "web/web_search_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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
#include <QTreeView>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace velor
{

namespace
{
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

DictionaryWindow::DictionaryWindow(DictionaryStore dictionary, QWidget *firstWindow, QWidget *parent)
    : QMainWindow(parent), m_dictionary(std::move(dictionary)), m_firstWindow(firstWindow)
{
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(productCaption());

    buildMenus();
    buildToolBar();
    buildLeftPane();
    buildBands();

    m_clientArea = new QMdiArea(this);
    m_clientArea->setObjectName(QStringLiteral("mdiArea"));
    m_clientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_clientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0, 0, 0);
    middle->addWidget(m_leftPane);
    middle->addWidget(m_clientArea, 1);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_topBand);
    layout->addLayout(middle, 1);
    layout->addWidget(m_bottomBand);
    setCentralWidget(central);
    // The page takes the room the bands and the left pane leave, and the
    // window opens as large as a comfortable page, as far as the screen allows.
    holdWrappedText(central, 96);
    const QFontMetrics metrics = fontMetrics();
    keepOnScreen(this, QSize(metrics.averageCharWidth() * 150, metrics.lineSpacing() * 50));

    listKeys(KeyMatch::All);

    m_pane = new DictionaryPane(this);
    m_paneWindow = m_clientArea->addSubWindow(m_pane, Qt::SubWindow | Qt::FramelessWindowHint);
    m_paneWindow->showMaximized();
    connectWaysBack();
    enterPressesButtons(this);
}

void DictionaryWindow::connectWaysBack()
{
    // Choosing a local search mode (by a click, or by the arrow keys, which
    // move the choice without one) brings the term pages back in front of
    // the web-search window, as a term, Display and Home do.
    for (QRadioButton *option : {m_exactOption, m_wildCardOption}) {
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                showTermPages();
        });
    }
}

void DictionaryWindow::showTermPages()
{
    // The web-search window steps back, kept for the web mode.
    if (m_webSearchWindow)
        m_webSearchWindow->hide();
    m_paneWindow->showMaximized();
    m_clientArea->setActiveSubWindow(m_paneWindow);
}

DictionaryWindow::~DictionaryWindow() = default;

void DictionaryWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *backItem = menuItem(file, QStringLiteral("mnuBack"), tr("&Back"));
    file->addSeparator();
    QAction *updateItem = menuItem(file, QStringLiteral("mnuUpdate"), tr("&Update"));
    file->addSeparator();
    QAction *exitItem = menuItem(file, QStringLiteral("mnuExit"), tr("E&xit"));

    const web::HelpMenu help =
        web::addHelpMenu(menuBar(), tr("Check for Software &Update"), QStringLiteral("mnuUpdateCheck"));

    connect(backItem, &QAction::triggered, this, &DictionaryWindow::goBack);
    connect(updateItem, &QAction::triggered, this, &DictionaryWindow::updateDictionary);
    connect(exitItem, &QAction::triggered, this, &DictionaryWindow::exitDictionary);
    connect(help.about, &QAction::triggered, this, &DictionaryWindow::showAbout);
}

void DictionaryWindow::buildToolBar()
{
    m_toolBar = addToolBar(tr("TB", "the title of the browser's toolbar"));
    m_toolBar->setObjectName(QStringLiteral("TB"));
    m_toolBar->setMovable(false);
    web::addBrowserButtons(m_toolBar);
    connect(m_toolBar, &QToolBar::actionTriggered, this, &DictionaryWindow::runBrowserButton);
}

void DictionaryWindow::buildLeftPane()
{
    m_leftPane = new QWidget(this);
    m_leftPane->setObjectName(QStringLiteral("picLeft"));
    m_leftPane->setFixedWidth(m_leftPane->fontMetrics().averageCharWidth() * 32);

    m_searchLabel = bandLabel(m_leftPane, QStringLiteral("lblKey"), tr("Type in the Key&word to find:"));
    m_searchBox = new QLineEdit(m_leftPane);
    m_searchBox->setObjectName(QStringLiteral("txtKey"));
    m_searchLabel->setBuddy(m_searchBox);
    m_searchBox->setAccessibleName(tr("Search term"));
    m_searchBox->setAccessibleDescription(
        tr("Type a term and press Enter to search for it. Down goes to the key list."));
    m_search = button(m_leftPane, QStringLiteral("cmdSearch"), tr("&Search"));

    m_exactOption = new QRadioButton(tr("Exact Search"), m_leftPane);
    m_exactOption->setObjectName(QStringLiteral("optExact"));
    m_wildCardOption = new QRadioButton(tr("Use WildCard (*)"), m_leftPane);
    m_wildCardOption->setObjectName(QStringLiteral("optWildCard"));
    m_webOption = new QRadioButton(tr("Google Search"), m_leftPane);
    m_webOption->setObjectName(QStringLiteral("optGoogle"));
    auto *options = new QButtonGroup(m_leftPane);
    options->setExclusive(true);
    for (QRadioButton *option : {m_exactOption, m_wildCardOption, m_webOption}) {
        options->addButton(option);
        connect(option, &QRadioButton::clicked, m_searchBox, [this] { m_searchBox->setFocus(); });
    }
    m_exactOption->setChecked(true);
    m_exactOption->setAccessibleDescription(tr("Lists the terms that begin with the search text."));
    m_wildCardOption->setAccessibleDescription(tr("Lists the terms that contain the search text."));
    m_webOption->setAccessibleDescription(tr("Searches the web for the search text."));

    m_keyList = new QTreeView(m_leftPane);
    m_keyList->setObjectName(QStringLiteral("lstKeys"));
    m_keys = new KeyListModel(m_dictionary, m_keyList);
    m_keyList->setModel(m_keys);
    m_keyList->setRootIsDecorated(false);
    m_keyList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_keyList->setUniformRowHeights(true);
    m_keyList->setSortingEnabled(false);
    m_keyList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_keyList->header()->setStretchLastSection(true);
    m_keyList->header()->setSectionsClickable(false);
    m_keyList->setAccessibleName(tr("Key list"));
    m_keyList->setAccessibleDescription(
        tr("The terms of the dictionary. The arrow keys put the selected term in the search box; Enter displays it."));
    m_keyList->installEventFilter(this);
    m_searchBox->installEventFilter(this);
    m_display = button(m_leftPane, QStringLiteral("cmdDisplay"), tr("&Display"));
    m_display->setAccessibleDescription(tr("Shows the page of the term in the search box."));
    m_search->setAccessibleDescription(
        tr("Lists the terms that match the search text, or searches the web in the web mode."));

    auto *layout = new QVBoxLayout(m_leftPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_searchLabel);
    layout->addWidget(m_searchBox);
    layout->addWidget(m_search);
    layout->addWidget(m_exactOption);
    layout->addWidget(m_wildCardOption);
    layout->addWidget(m_webOption);
    layout->addWidget(m_keyList, 1);
    layout->addWidget(m_display);

    connect(m_searchBox, &QLineEdit::textChanged, this, &DictionaryWindow::searchTextChanged);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &DictionaryWindow::searchByEnter);
    connect(m_search, &QPushButton::clicked, this, &DictionaryWindow::search);
    connect(m_display, &QPushButton::clicked, this, &DictionaryWindow::display);
    connect(m_keyList, &QTreeView::clicked, this, &DictionaryWindow::showClickedKey);
    connect(m_keyList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DictionaryWindow::followKeyList);
    connect(m_keyList, &QTreeView::doubleClicked, this, &DictionaryWindow::displaySelected);
}

void DictionaryWindow::buildBands()
{
    m_topBand = new QWidget(this);
    m_topBand->setObjectName(QStringLiteral("picTop"));
    // The banner names the forum; here it only informs.
    m_banner = bandLabel(m_topBand, QStringLiteral("Label61"), web::bannerText(false, false));
    m_guide = bandLabel(m_topBand, QStringLiteral("Label62"), web::dictionaryGuideText());
    auto *top = new QHBoxLayout(m_topBand);
    top->addWidget(m_banner, 1);
    top->addWidget(m_guide, 1);

    m_bottomBand = new QWidget(this);
    m_bottomBand->setObjectName(QStringLiteral("picBottom"));
    m_cobrand =
        web::pageLabel(m_bottomBand, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    m_fullBrand = web::pageLabel(m_bottomBand, QStringLiteral("lblFullBrand"), web::fullBrandText(),
                                 QStringLiteral("fully-branded"));
    m_back = button(m_bottomBand, QStringLiteral("cmdBack"), tr("&Back"));
    m_back->setAccessibleDescription(tr("Closes the dictionary and returns to the window it was opened from."));
    m_exit = button(m_bottomBand, QStringLiteral("cmdExit"), tr("E&xit"));
    m_exit->setAccessibleDescription(tr("Closes the dictionary."));
    auto *bottom = new QHBoxLayout(m_bottomBand);
    bottom->addWidget(m_cobrand, 1);
    bottom->addWidget(m_fullBrand, 1);
    bottom->addWidget(m_back);
    bottom->addWidget(m_exit);

    connect(m_back, &QPushButton::clicked, this, &DictionaryWindow::goBack);
    connect(m_exit, &QPushButton::clicked, this, &DictionaryWindow::exitDictionary);
}

QString DictionaryWindow::searchText() const
{
    return m_searchBox->text();
}

web::WebSearchWindow *DictionaryWindow::webSearchWindow() const
{
    return m_webSearchWindow ? qobject_cast<web::WebSearchWindow *>(m_webSearchWindow->widget()) : nullptr;
}

// The key list -----------------------------------------------------------

bool DictionaryWindow::listKeys(KeyMatch match, const QString &term)
{
    return !reportProblem(m_keys->list(match, term));
}

std::optional<QString> DictionaryWindow::selectedKey() const
{
    const QModelIndexList selected = m_keyList->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    return m_keys->keyAt(selected.first().row());
}

bool DictionaryWindow::reportProblem(const DictionaryStatus &status)
{
    if (status.ok())
        return false;
    const QString file = QDir::toNativeSeparators(m_dictionary.path());
    if (status.kind == DictionaryStatus::InUse)
        platform().error(this, tr("The dictionary file %1 is in use by another program.\r"
                                  "Please close that program and try again.")
                                   .arg(file));
    else
        platform().error(this, tr("The dictionary file %1 could not be read.\r%2").arg(file, status.reason));
    m_searchBox->setFocus();
    return true;
}

bool DictionaryWindow::listIsEmpty() const
{
    return m_keys->rowCount() == 0;
}

void DictionaryWindow::searchTextChanged()
{
    // A blank box lists every term again; a list that already holds every
    // term keeps its place (the arrow keys bring the empty Key here too).
    if (!TrimSpaces(m_searchBox->text()).isEmpty() || m_keys->listsAll())
        return;
    listKeys(KeyMatch::All);
}

void DictionaryWindow::showClickedKey(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_searchBox->setText(m_keys->keyAt(index.row()));
    // A blank entry empties the box, which lists every term again.
    if (!TrimSpaces(m_searchBox->text()).isEmpty())
        displaySelected();
}

void DictionaryWindow::followKeyList()
{
    // The selection moved without the mouse (by the arrow keys): the term
    // goes into the search box, as a click puts it there; Enter then shows
    // its page. A click is left to showClickedKey, when the button is
    // released.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    if (const std::optional<QString> key = selectedKey())
        m_searchBox->setText(*key);
}

bool DictionaryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return QMainWindow::eventFilter(watched, event);
    if (watched == m_keyList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        // Enter on an entry displays it, as a double-click does.
        if (m_keyList->currentIndex().isValid()) {
            m_keyList->selectionModel()->select(m_keyList->currentIndex(),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            displaySelected();
        }
        return true;
    }
    if (watched == m_searchBox && key->key() == Qt::Key_Down && !listIsEmpty()) {
        // Down leaves the search box for the key list, on its selected entry.
        m_keyList->setFocus(Qt::TabFocusReason);
        if (!m_keyList->currentIndex().isValid())
            m_keyList->setCurrentIndex(m_keys->index(0));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Searching --------------------------------------------------------------

void DictionaryWindow::finishSearch()
{
    if (listIsEmpty()) {
        reportNotFound();
        return;
    }
    // Only a search text that is itself a web address takes the pane there,
    // and only where there is a network to take it; offline the pane keeps
    // its page.
    const QString text = TrimSpaces(m_searchBox->text());
    web::CheckOnline();
    if (dictsearch::isWebAddress(text) && web::OnlineState() == 1) {
        showTermPages();
        m_pane->navigate(text);
    }
}

void DictionaryWindow::search()
{
    const QString term = TrimSpaces(m_searchBox->text().toLower());
    if (term.isEmpty()) {
        askForTerm();
        return;
    }
    if (m_webOption->isChecked()) {
        showWebSearch(false);
        m_paneWindow->hide();
        return;
    }
    if (!m_exactOption->isChecked())
        m_pendingPage = term;
    if (listKeys(m_exactOption->isChecked() ? KeyMatch::Start : KeyMatch::Anywhere, term))
        finishSearch();
}

void DictionaryWindow::searchByEnter()
{
    if (m_webOption->isChecked())
        showWebSearch(true);
    if (m_searchBox->text().isEmpty()) {
        if (listKeys(KeyMatch::All))
            askForTerm();
        return;
    }
    const QString term = TrimSpaces(m_searchBox->text().toLower());
    bool listed = true;
    if (m_exactOption->isChecked()) {
        listed = listKeys(KeyMatch::Start, term);
    } else if (m_wildCardOption->isChecked()) {
        m_pendingPage = term;
        listed = listKeys(KeyMatch::Anywhere, term);
    }
    if (listed)
        finishSearch();
}

// Displaying -------------------------------------------------------------

void DictionaryWindow::display()
{
    if (m_webOption->isChecked()) {
        showWebSearch(false);
        m_paneWindow->hide();
        return;
    }
    if (m_searchBox->text().isEmpty()) {
        if (listKeys(KeyMatch::All))
            askForTerm();
        return;
    }
    displaySelected();
}

void DictionaryWindow::displaySelected()
{
    if (const std::optional<QString> key = selectedKey())
        m_searchBox->setText(*key);
    m_pendingPage = TrimSpaces(m_searchBox->text());
    DictionaryStatus status;
    const std::optional<DictionaryRecord> record = m_dictionary.find(m_pendingPage, &status);
    if (reportProblem(status))
        return;
    m_pendingPage = displayedPage(m_pendingPage, record);
    if (listIsEmpty()) {
        reportNotFound();
        return;
    }
    showTermPages();
    m_pane->navigate(m_pendingPage);
}

QString DictionaryWindow::displayedPage(const QString &text, const std::optional<DictionaryRecord> &record)
{
    // A term of the dictionary shows its own page, made from the database;
    // a web address typed as such goes to the pane as typed; any other text
    // shows the page that says there is no such term, with the nearest
    // ones. Text is never looked up as a host.
    if (record)
        return termpage::termUrl(record->Key).toString();
    if (dictsearch::isWebAddress(text))
        return text;
    return termpage::termUrl(text).toString();
}

// Messages and the web mode ----------------------------------------------

void DictionaryWindow::askForTerm()
{
    platform().information(this, tr("Please Enter Search Term"));
    m_searchBox->setFocus();
}

void DictionaryWindow::reportNotFound()
{
    platform().information(this, tr("Keyword not found - Please search in google\r"
                                    "Or write to us so that we can add the term in our dictionary"));
    m_searchBox->setFocus();
}

void DictionaryWindow::showWebSearch(bool again)
{
    if (m_webSearchWindow && !again) {
        m_webSearchWindow->showMaximized();
        m_clientArea->setActiveSubWindow(m_webSearchWindow);
        m_webSearchWindow->raise();
        return;
    }
    if (m_webSearchWindow) {
        QMdiSubWindow *old = m_webSearchWindow;
        old->close();
        delete old;
    }
    auto *window = new web::WebSearchWindow(m_searchBox->text());
    // The frame's toolbar and banners serve the web-search window too.
    window->setEmbedded(true);
    m_webSearchWindow = m_clientArea->addSubWindow(window, Qt::SubWindow | Qt::FramelessWindowHint);
    m_webSearchWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_webSearchWindow->showMaximized();
}

// Toolbar, menus and the bottom band --------------------------------------

QWebEngineView *DictionaryWindow::visibleView() const
{
    // Once open, the web-search window stands in front of the pane.
    if (web::WebSearchWindow *webSearch = webSearchWindow(); webSearch && m_webSearchWindow->isVisible())
        return webSearch->view();
    return m_pane->view();
}

void DictionaryWindow::runBrowserButton(QAction *button)
{
    const QString key = button ? button->data().toString() : QString();
    if (key == QLatin1String("Home")) {
        // Home is the dictionary's, whichever page is in front.
        showTermPages();
        m_pane->goHome();
        return;
    }
    QWebEngineView *view = visibleView();
    if (view != m_pane->view()) {
        web::runBrowserButton(view, key, [view](const QString &address) {
            if (const QUrl url = QUrl::fromUserInput(address); !url.isEmpty())
                view->load(url);
        });
        return;
    }
    QWebEngineView *pane = view;
    // Back and Forward go through the history: the view's own commands
    // ignore a step between the dictionary's pages.
    if (key == QLatin1String("Back"))
        m_pane->goBack();
    else if (key == QLatin1String("Forward"))
        m_pane->goForward();
    else if (key == QLatin1String("Refresh"))
        pane->reload();
    else if (key == QLatin1String("Stop"))
        pane->stop();
    else if (key == QLatin1String("Search"))
        m_pane->navigate(web::WebSearchWindow::searchEngine());
}

void DictionaryWindow::goBack()
{
    if (m_firstWindow)
        m_firstWindow->show();
    close();
}

void DictionaryWindow::exitDictionary()
{
    close();
}

void DictionaryWindow::updateDictionary()
{
    RunDictionaryUpdate(this, m_dictionary, [this] { m_searchBox->setFocus(); });
}

void DictionaryWindow::showAbout()
{
    web::showAbout(this);
}

void DictionaryWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The program ends with its last window.
    if (!endProgramStarted() && !otherWindowOpen(this))
        EndProgram();
}

} // namespace velor
