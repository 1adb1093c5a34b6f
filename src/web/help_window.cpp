#include "help_window.h"

#include "content/manual.h"
#include "platform/platform.h"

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
} // namespace

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velor Manual"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtManual"));
    m_browser->setOpenLinks(false);
    setCentralWidget(m_browser);

    QToolBar *bar = addToolBar(QStringLiteral("Manual"));
    bar->setObjectName(QStringLiteral("tbManual"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Back"));
    m_back->setObjectName(QStringLiteral("cmdManualBack"));
    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Forward"));
    m_forward->setObjectName(QStringLiteral("cmdManualForward"));
    m_contents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Contents"));
    m_contents->setObjectName(QStringLiteral("cmdManualContents"));

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QAction::triggered, this, [this] { go(manual::contents()); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateActions);
    connect(m_browser, &QTextBrowser::backwardAvailable, this, &HelpWindow::updateActions);
    connect(m_browser, &QTextBrowser::forwardAvailable, this, &HelpWindow::updateActions);
    resize(760, 640);
}

HelpWindow *HelpWindow::showManual(const QString &target)
{
    if (!g_window)
        g_window = new HelpWindow;
    g_window->go(manual::address(target));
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
        go(url);
    else
        platform().openUrl(link.toString()); // web pages only; anything else is refused
}

void HelpWindow::updateActions()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Velor Manual") : title);
}

} // namespace velor::web
