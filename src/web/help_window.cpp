#include "help_window.h"

#include "content/manual.h"
#include "platform/platform.h"
#include "platform/window_fit.h"

#include <QAction>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

namespace velor::web
{

namespace
{
QPointer<HelpWindow> g_window;

// A page's links, pictures and style sheet come from the page's language
// folder, or from the best language that has them (English last), so that a
// manual translated in part still shows every page.
class ManualBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        QUrl url = name;
        if (url.isRelative()) {
            const QUrl page(document()->metaInformation(QTextDocument::DocumentUrl));
            url = (page.isEmpty() ? source() : page).resolved(name);
        }
        return QTextBrowser::loadResource(type, manual::inLanguage(url));
    }
};
} // namespace

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Velor Manual"));

    m_browser = new ManualBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtManual"));
    m_browser->setAccessibleName(tr("Page of the manual"));
    m_browser->setOpenLinks(false);
    setCentralWidget(m_browser);

    QToolBar *bar = addToolBar(tr("Manual"));
    bar->setObjectName(QStringLiteral("tbManual"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    m_back->setObjectName(QStringLiteral("cmdManualBack"));
    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    m_forward->setObjectName(QStringLiteral("cmdManualForward"));
    m_contents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"));
    m_contents->setObjectName(QStringLiteral("cmdManualContents"));
    // A toolbar shows no mnemonic of its own: the keys are given here, with
    // the browser's usual ones.
    const auto keys = [](QAction *action, const QList<QKeySequence> &sequences, const QString &tip) {
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(tr("%1 (%2)", "a button's tip and its key")
                               .arg(tip, sequences.constFirst().toString(QKeySequence::NativeText)));
    };
    keys(m_back, {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_B)},
         tr("Back to the page shown before"));
    keys(m_forward, {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::ALT | Qt::Key_F)},
         tr("Forward to the next page"));
    keys(m_contents, {QKeySequence(Qt::ALT | Qt::Key_C), QKeySequence(Qt::ALT | Qt::Key_Home)},
         tr("The contents of the manual"));
    auto *close = new QAction(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdManualClose"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QAction::triggered, this, [this] { go(manual::contents()); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateActions);
    connect(m_browser, &QTextBrowser::backwardAvailable, this, &HelpWindow::updateActions);
    connect(m_browser, &QTextBrowser::forwardAvailable, this, &HelpWindow::updateActions);
    keepOnScreen(this, QSize(760, 640));
}

HelpWindow *HelpWindow::showManual(const QString &target, QWidget *asking)
{
    if (!g_window)
        g_window = new HelpWindow;
    g_window->go(manual::address(target));
    // Opened over the window that asked, as far as the screen allows.
    if (!g_window->isVisible() && asking)
        centreOver(g_window, asking);
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

HelpWindow *HelpWindow::instance()
{
    return g_window;
}

QUrl HelpWindow::source() const
{
    return m_browser->source();
}

void HelpWindow::go(const QUrl &url)
{
    m_browser->setSource(url);
    updateActions();
}

void HelpWindow::followLink(const QUrl &link)
{
    const QUrl url = m_browser->source().resolved(link);
    if (url.scheme() == QLatin1String("qrc"))
        go(manual::inLanguage(url));
    else
        platform().openUrl(link.toString()); // web pages only; anything else is refused
}

void HelpWindow::updateActions()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Velor Manual") : title);
}

} // namespace velor::web
