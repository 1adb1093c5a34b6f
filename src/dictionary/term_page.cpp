#include "term_page.h"

#include "platform/platform.h"
#include "web/page_scheme.h"

namespace velor::termpage
{

namespace
{

const QString kPath = QStringLiteral("dictionary");
const QString kTermQuery = QStringLiteral("term=");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The frame of every page. Nothing is fetched and no script runs: the
// page stands alone.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">"
               "<title>%1</title><style>"
               "body{font-family:sans-serif;margin:1.2em 2em;max-width:44em;line-height:1.5;color:#222}"
               "h1{color:#006d6f;font-size:1.6em;margin-bottom:.4em}"
               "h2{font-size:1em;margin:1.4em 0 .3em}"
               "ul.related{margin:0;padding-left:1.2em}"
               "a{color:#0645ad}"
               ".unavailable{color:#777}"
               ".note{color:#555;font-style:italic}"
               "</style></head><body>\n%2</body></html>\n")
        .arg(escaped(title), body);
}

} // namespace

QUrl startUrl()
{
    QUrl url;
    url.setScheme(QString::fromLatin1(web::PageScheme));
    url.setPath(kPath);
    return url;
}

QUrl termUrl(const QString &key)
{
    QUrl url = startUrl();
    url.setQuery(kTermQuery + QString::fromLatin1(QUrl::toPercentEncoding(key)), QUrl::StrictMode);
    return url;
}

bool parse(const QUrl &url, std::optional<QString> &key)
{
    if (!web::isOwnPage(url) || url.path() != kPath)
        return false;
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty()) {
        key.reset();
        return true;
    }
    if (!query.startsWith(kTermQuery))
        return false;
    key = QUrl::fromPercentEncoding(query.mid(kTermQuery.size()).toLatin1());
    return true;
}

QString termHtml(const QString &key, const std::optional<DictionaryRecord> &record, bool online)
{
    QString body = QStringLiteral("<h1>%1</h1>\n").arg(escaped(key));
    if (!record) {
        body += QStringLiteral("<p class=\"note\">This term is not in the dictionary.</p>\n");
        return page(key, body);
    }
    if (record->definition.isEmpty())
        body += QStringLiteral("<p class=\"note\">The dictionary holds no definition of this term yet.</p>\n");
    else
        body += QStringLiteral("<p class=\"definition\">%1</p>\n").arg(escaped(record->definition));

    const QStringList related = record->relatedTerms();
    if (!related.isEmpty()) {
        body += QStringLiteral("<h2>Related terms</h2>\n<ul class=\"related\">\n");
        for (const QString &term : related)
            body += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                        .arg(escaped(termUrl(term).toString(QUrl::FullyEncoded)), escaped(term));
        body += QStringLiteral("</ul>\n");
    }

    const QUrl web = Platform::webAddress(record->link);
    if (!web.isEmpty()) {
        if (online)
            body += QStringLiteral("<p class=\"web\"><a href=\"%1\">Read more on the web</a></p>\n")
                        .arg(escaped(web.toString(QUrl::FullyEncoded)));
        else
            body += QStringLiteral("<p class=\"web unavailable\">Read more on the web: not available while "
                                   "offline.</p>\n");
    }
    return page(key, body);
}

QString startHtml(bool online)
{
    QString body = QStringLiteral(
        "<h1>Numerology Dictionary</h1>\n"
        "<p>Type a term into the box on the left and choose Search, or pick a term from the list, to read what it "
        "means here. A term's page links to related terms, and to a page on the web for further reading.</p>\n"
        "<p>Exact Search lists the terms that begin with what you type; Use WildCard lists the terms that contain "
        "it anywhere. Google Search looks the words up on the web.</p>\n");
    if (!online)
        body += QStringLiteral("<p class=\"note\">You are offline. Every definition in the dictionary is still here; "
                               "pages on the web open once you are connected.</p>\n");
    return page(QStringLiteral("Numerology Dictionary"), body);
}

} // namespace velor::termpage
