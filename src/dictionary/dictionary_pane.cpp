#include "dictionary_pane.h"

#include "dictionary_window.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "term_page.h"
#include "term_page_handler.h"
#include "web/browser_controls.h"
#include "web/browser_page.h"
#include "web/page_scheme.h"
#include "web/web_pages.h"
#include "web/web_search_window.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace velor
{

DictionaryPane::DictionaryPane(DictionaryWindow *window, QWidget *parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("frmMainDict"));
    setWindowTitle(productCaption());

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("WB"));
    m_view->setAccessibleName(QStringLiteral("Page of the term"));
    // The pane's own profile serves the pages of this window's dictionary.
    // It belongs to the page, and so outlives it.
    auto *profile = new QWebEngineProfile(m_view);
    profile->installUrlSchemeHandler(web::PageScheme, new TermPageHandler(window->dictionary(), profile));
    m_page = new web::BrowserPage(profile, m_view);
    profile->setParent(m_page);
    m_view->setPage(m_page);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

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
    load(url);
    return true;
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
