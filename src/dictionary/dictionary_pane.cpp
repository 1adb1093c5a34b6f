#include "dictionary_pane.h"

#include "dictionary_window.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "web/browser_controls.h"
#include "web/browser_page.h"
#include "web/web_pages.h"
#include "web/web_search_window.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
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
    m_page = new web::BrowserPage(m_view);
    m_view->setPage(m_page);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_offlineNotice = web::offlineNotice(this);

    m_searchFormPage = new QPlainTextEdit(this);
    m_searchFormPage->setObjectName(QStringLiteral("Text1"));
    m_searchFormPage->setPlainText(web::WebSearchWindow::searchFormPage());
    m_searchFormPage->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_offlineNotice, 1);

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
    if (web::OnlineState() != 1) {
        m_view->hide();
        m_offlineNotice->show();
        return;
    }
    m_view->show();
    m_offlineNotice->hide();
    const QString pending = m_window->pendingPage();
    if (pending.isEmpty()) {
        navigate(makerSite());
    } else if (pending == web::WebSearchWindow::searchEngine()) {
        const QString query = TrimSpaces(m_window->searchText());
        submitSearchForm(query);
        navigate(query);
    } else {
        navigate(pending);
    }
    m_window->setPendingPage(QString());
}

bool DictionaryPane::navigate(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isEmpty())
        return false;
    if (!web::BrowserPage::isAllowed(url)) {
        emit navigationRefused(url);
        return false;
    }
    m_view->load(url);
    emit navigated(url);
    return true;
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
