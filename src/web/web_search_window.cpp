#include "web_search_window.h"

#include "browser_controls.h"
#include "browser_page.h"
#include "numerology/trim.h"
#include "page_focus.h"
#include "platform/accessibility.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "web_pages.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace velor::web
{

namespace
{
const QString kBlank = QStringLiteral("about:blank");
const QString kDefaultEngine = QStringLiteral("https://www.google.com");
const QString kDefaultCof = QStringLiteral("GALT:#008000;GL:1;DIV:#336699;VLC:663399;AH:center;BGC:FFFFFF;LBGC:336699;"
                                           "ALC:0000FF;LC:0000FF;T:000000;GFNT:0000FF;GIMP:0000FF;FORID:1");

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString setting(const QString &key, const QString &fallback)
{
    return platform().settings()->value(key, fallback).toString();
}
} // namespace

WebSearchWindow::WebSearchWindow(const QString &searchText, QWidget *parent) : QWidget(parent), m_searchText(searchText)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(productCaption());
    nameDropDownLists();

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    addBrowserButtons(m_toolBar);

    m_addressBar = new QWidget(this);
    m_addressBar->setObjectName(QStringLiteral("picAddress"));
    m_addressLabel = new QLabel(tr("&Address:"), m_addressBar);
    m_addressLabel->setObjectName(QStringLiteral("lblAddress"));
    m_addresses = new QComboBox(m_addressBar);
    m_addresses->setObjectName(QStringLiteral("cboAddress"));
    m_addresses->setEditable(true);
    m_addresses->setInsertPolicy(QComboBox::NoInsert); // typing an address does nothing
    m_addresses->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_addressLabel->setBuddy(m_addresses);
    auto *addressLayout = new QHBoxLayout(m_addressBar);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    addressLayout->setSpacing(0);
    addressLayout->addWidget(m_addressLabel);
    addressLayout->addWidget(m_addresses);

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    m_page = new BrowserPage(m_view);
    m_view->setPage(m_page);
    // A page that cannot be shown gives the window's own notice, never the
    // engine's error page; and the keyboard can leave the page.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    letKeyboardLeave(m_view);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_offlineNotice = offlineNotice(this);

    m_bannerBand = new QWidget(this);
    m_bannerBand->setObjectName(QStringLiteral("picBanner"));
    m_banner = pageLabel(m_bannerBand, QStringLiteral("Label61"), bannerText(false), QStringLiteral("home-page"));
    m_guide = new QLabel(webSearchGuideText(), m_bannerBand);
    m_guide->setObjectName(QStringLiteral("Label62"));
    m_guide->setWordWrap(true);
    auto *banner = new QHBoxLayout(m_bannerBand);
    banner->setContentsMargins(0, 0, 0, 0);
    banner->addWidget(m_banner, 1);
    banner->addWidget(m_guide, 1);

    m_addresses->setAccessibleName(tr("Address history"));
    m_addresses->setAccessibleDescription(tr("The addresses of the pages shown, the latest first."));
    m_addresses->lineEdit()->setAccessibleName(tr("Address"));
    m_view->setAccessibleName(tr("Web search page"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_addressBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_offlineNotice, 1);
    layout->addWidget(m_bannerBand);

    connect(m_toolBar, &QToolBar::actionTriggered, this, [this](QAction *button) {
        runBrowserButton(m_view, button->data().toString(), [this](const QString &address) {
            if (const QUrl url = QUrl::fromUserInput(address); !url.isEmpty())
                m_view->load(url);
        });
    });

    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebSearchWindow::pageLoaded);
    connect(m_page, &QWebEnginePage::titleChanged, this, &WebSearchWindow::showTitle);
    connect(m_page, &BrowserPage::navigationRefused, this, &WebSearchWindow::navigationRefused);
}

void runBrowserButton(QWebEngineView *view, const QString &key, const std::function<void(const QString &)> &go)
{
    if (key == QLatin1String("Back"))
        view->history()->back();
    else if (key == QLatin1String("Forward"))
        view->history()->forward();
    else if (key == QLatin1String("Refresh"))
        view->reload();
    else if (key == QLatin1String("Stop"))
        view->stop();
    else if (key == QLatin1String("Home"))
        // Home is the maker's site; with none set, the search page.
        go(makerSite().isEmpty() ? WebSearchWindow::searchEngine() : makerSite());
    else if (key == QLatin1String("Search"))
        go(WebSearchWindow::searchEngine());
}

void WebSearchWindow::setEmbedded(bool embedded)
{
    m_toolBar->setVisible(!embedded);
    m_bannerBand->setVisible(!embedded);
}

QString WebSearchWindow::searchEngine()
{
    const QUrl url = Platform::webAddress(setting(QStringLiteral("WebSearch/Engine"), kDefaultEngine));
    QString engine = url.isEmpty() ? kDefaultEngine : url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (engine.endsWith(QLatin1Char('/')))
        engine.chop(1);
    return engine;
}

QString WebSearchWindow::searchFormPage()
{
    QString page = resourceText(QStringLiteral(":/web/searchform.html"));
    page.replace(QLatin1String("{{ENGINE}}"), searchEngine().toHtmlEscaped());
    page.replace(QLatin1String("{{CLIENT}}"), setting(QStringLiteral("WebSearch/Client"), QString()).toHtmlEscaped());
    page.replace(QLatin1String("{{COF}}"), setting(QStringLiteral("WebSearch/Cof"), kDefaultCof).toHtmlEscaped());
    return page;
}

void WebSearchWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        loadFirstPage();
    }
}

void WebSearchWindow::loadFirstPage()
{
    if (OnlineState() != 1) {
        m_view->hide();
        m_offlineNotice->show();
        return;
    }
    m_view->show();
    m_offlineNotice->hide();
    m_searchSubmitted = false;
    m_queryString.clear();
    if (!TrimSpaces(m_searchText).isEmpty())
        m_queryString = m_searchText;
    m_view->load(QUrl(kBlank));
}

void WebSearchWindow::pageLoaded(const QWebEngineLoadingInfo &info)
{
    if (showFailure(info))
        return;
    // A document delivered with an HTTP error status is a completed document
    // all the same; only a load that brought no document (no server, no
    // network, stopped) is passed over.
    const bool delivered = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                           (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                            info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain);
    if (!delivered)
        return;
    if (!m_searchSubmitted) {
        m_searchSubmitted = true;
        if (info.url().toString() == kBlank)
            submitSearchForm();
    }
    if (info.url().toString().contains(kBlank))
        return;
    const QString address = m_page->url().toString();
    setWindowTitle(m_page->title());
    for (int i = 0; i < m_addresses->count(); ++i) {
        if (m_addresses->itemText(i) == address) {
            m_addresses->removeItem(i);
            break;
        }
    }
    m_addresses->insertItem(0, address);
    m_addresses->setCurrentIndex(0);
}

bool WebSearchWindow::showFailure(const QWebEngineLoadingInfo &info)
{
    constexpr int Aborted = -3; // stopped, or replaced by another load
    const bool failed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                        info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain &&
                        info.errorCode() != Aborted;
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
        info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        // A page on its way: the page is shown again.
        if (m_offlineNotice->isVisible() && OnlineState() == 1) {
            m_offlineNotice->hide();
            m_view->show();
        }
        return false;
    }
    if (!failed)
        return false;
    m_view->hide();
    m_offlineNotice->setText(tr("The web page %1 could not be loaded. The computer may be offline, or the "
                                "site may not be answering. Home brings the dictionary's own pages back.")
                                 .arg(info.url().toDisplayString()));
    m_offlineNotice->show();
    return true;
}

void WebSearchWindow::showTitle(const QString &title)
{
    if (!m_page->url().toString().contains(kBlank))
        setWindowTitle(title);
}

void WebSearchWindow::submitSearchForm()
{
    const QByteArray args = QJsonDocument(QJsonArray{searchFormPage(), m_queryString}).toJson(QJsonDocument::Compact);
    QString script = resourceText(QStringLiteral(":/web/submitform.js"));
    script.replace(QLatin1String("{{ARGS}}"), QString::fromUtf8(args));
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

} // namespace velor::web
