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
    const std::optional<termpage::Request> request =
        job->requestMethod() == "GET" ? termpage::parse(job->requestUrl()) : std::nullopt;
    if (!request) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    web::CheckOnline();
    const bool online = web::OnlineState() == 1;
    QString html;
    switch (request->kind) {
    case termpage::Request::Start:
        html = termpage::startHtml(online);
        break;
    case termpage::Request::Term: {
        const std::optional<DictionaryRecord> record = m_dictionary.find(request->key);
        // No such term: the nearest ones, to choose from.
        const QStringList nearest = record ? QStringList() : termpage::nearestTerms(request->key, m_dictionary.keys());
        html = termpage::termHtml(request->key, record, online, nearest);
        break;
    }
    case termpage::Request::Notice:
        html = termpage::noticeHtml(*request);
        break;
    }
    auto *body = new QBuffer(job);
    body->setData(html.toUtf8());
    body->open(QIODevice::ReadOnly);
    job->reply("text/html", body);
}

} // namespace velor
