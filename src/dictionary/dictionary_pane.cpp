#include "dictionary_pane.h"

#include "dictionary_window.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "term_page.h"
#include "term_page_handler.h"
#include "web/browser_controls.h"
#include "web/browser_page.h"
#include "web/page_focus.h"
#include "web/page_scheme.h"
#include "web/web_pages.h"
#include "web/web_search_window.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace velor
{

DictionaryPane::DictionaryPane(DictionaryWindow *window, QWidget *parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("frmMainDict"));
    setWindowTitle(productCaption());

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("WB"));
    m_view->setAccessibleName(tr("Page of the term"));
    // The pane's own profile serves the pages of this window's dictionary.
    // It belongs to the page, and so outlives it.
    auto *profile = new QWebEngineProfile(m_view);
    profile->installUrlSchemeHandler(web::PageScheme, new TermPageHandler(window->dictionary(), profile));
    m_page = new web::BrowserPage(profile, m_view);
    profile->setParent(m_page);
    m_view->setPage(m_page);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A page that cannot be shown gives the dictionary's own notice, never
    // the engine's error page; and the keyboard can leave the page.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A term's page links to its page on the web; the engine lets a page of
    // the program's own go there only when told so. The term pages fetch
    // nothing (their policy allows no outside resource).
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &DictionaryPane::pageLoaded);
    web::letKeyboardLeave(m_view);

    m_searchFormPage = new QPlainTextEdit(this);
    m_searchFormPage->setObjectName(QStringLiteral("Text1"));
    m_searchFormPage->setPlainText(web::WebSearchWindow::searchFormPage());
    m_searchFormPage->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);

    connect(m_page, &web::BrowserPage::navigationRefused, this, &DictionaryPane::navigationRefused);
}

void DictionaryPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        loadFirstPage();
    }
}

void DictionaryPane::loadFirstPage()
{
    web::CheckOnline();
    const QString pending = m_window->pendingPage();
    m_window->setPendingPage(QString());
    // Offline the pane shows the dictionary's own start page: definitions
    // need no network.
    if (web::OnlineState() != 1 || pending.isEmpty()) {
        goHome();
    } else if (pending == web::WebSearchWindow::searchEngine()) {
        const QString query = TrimSpaces(m_window->searchText());
        submitSearchForm(query);
        navigate(query);
    } else {
        navigate(pending);
    }
}

void DictionaryPane::goHome()
{
    web::CheckOnline();
    const QString site = makerSite();
    if (!site.isEmpty() && web::OnlineState() == 1)
        navigate(site);
    else
        load(termpage::startUrl());
}

void DictionaryPane::showTerm(const QString &key)
{
    load(termpage::termUrl(key));
}

bool DictionaryPane::navigate(const QString &address)
{
    const QUrl url = web::isOwnPage(QUrl(address)) ? QUrl(address) : QUrl::fromUserInput(address);
    if (url.isEmpty())
        return false;
    if (!web::BrowserPage::isAllowed(url)) {
        emit navigationRefused(url);
        return false;
    }
    // Offline, a web page is not even tried: the notice says why.
    web::CheckOnline();
    if (isWebPage(url) && web::OnlineState() != 1) {
        load(termpage::noticeUrl(url, true, m_lastShown));
        return true;
    }
    load(url);
    return true;
}

bool DictionaryPane::isWebPage(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

void DictionaryPane::pageLoaded(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        m_failed.remove(info.url());
        const std::optional<termpage::Request> own = termpage::parse(info.url());
        if (!own || own->kind != termpage::Request::Notice)
            m_lastShown = info.url();
        return;
    }
    // A page delivered with an HTTP error status is a page all the same; a
    // load that was stopped, or replaced by another, is no failure.
    constexpr int Aborted = -3;
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus ||
        info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain || info.errorCode() == Aborted ||
        !isWebPage(info.url()))
        return;
    m_failed.insert(info.url());
    web::CheckOnline();
    load(termpage::noticeUrl(info.url(), web::OnlineState() != 1, m_lastShown));
}

void DictionaryPane::goBack()
{
    step(-1);
}

void DictionaryPane::goForward()
{
    step(1);
}

void DictionaryPane::step(int direction)
{
    // Past the notices and the pages that failed: going back never lands on
    // a page that fails again and brings the notice back.
    QWebEngineHistory *history = m_view->history();
    const QList<QWebEngineHistoryItem> items = history->items();
    for (int i = history->currentItemIndex() + direction; i >= 0 && i < items.size(); i += direction) {
        const QUrl url = items[i].url();
        const std::optional<termpage::Request> own = termpage::parse(url);
        if ((own && own->kind == termpage::Request::Notice) || m_failed.contains(url))
            continue;
        history->goToItem(items[i]);
        return;
    }
}

void DictionaryPane::load(const QUrl &url)
{
    m_view->load(url);
    emit navigated(url);
}

void DictionaryPane::submitSearchForm(const QString &query)
{
    QFile file(QStringLiteral(":/web/submitform.js"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString script = QString::fromUtf8(file.readAll());
    const QByteArray args =
        QJsonDocument(QJsonArray{m_searchFormPage->toPlainText(), query}).toJson(QJsonDocument::Compact);
    script.replace(QLatin1String("{{ARGS}}"), QString::fromUtf8(args));
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

} // namespace velor
