#include "term_page_handler.h"

#include "term_page.h"
#include "web/page_scheme.h"
#include "web/web_pages.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace velor
{

TermPageHandler::TermPageHandler(DictionaryStore dictionary, QObject *parent)
    : QWebEngineUrlSchemeHandler(parent), m_dictionary(std::move(dictionary))
{
}

void TermPageHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    std::optional<QString> key;
    if (job->requestMethod() != "GET" || !termpage::parse(job->requestUrl(), key)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    web::CheckOnline();
    const bool online = web::OnlineState() == 1;
    const QString html = key ? termpage::termHtml(*key, m_dictionary.find(*key), online) : termpage::startHtml(online);
    auto *body = new QBuffer(job);
    body->setData(html.toUtf8());
    body->open(QIODevice::ReadOnly);
    job->reply("text/html", body);
}

} // namespace velor
