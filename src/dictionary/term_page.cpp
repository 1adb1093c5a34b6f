#include "term_page.h"

#include "platform/platform.h"
#include "web/page_scheme.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <vector>

namespace velor::termpage
{

namespace
{

const QString kPath = QStringLiteral("dictionary");
const QString kTermQuery = QStringLiteral("term=");
const QString kNoticeQuery = QStringLiteral("unavailable=");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// The words of the pages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::TermPage)
};

// A paragraph of this class, its text escaped.
QString paragraph(const QString &className, const QString &text)
{
    return QStringLiteral("<p class=\"%1\">%2</p>\n").arg(className, escaped(text));
}

// A link to a page of the dictionary, its text escaped.
QString pageLink(const QUrl &url, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped(url.toString(QUrl::FullyEncoded)), escaped(text));
}

// Up to how many single-character slips a text of this length may be from a
// term and still be near it.
int slipsAllowed(qsizetype length)
{
    return length < 4 ? 0 : length < 7 ? 1 : 2;
}

// The number of single-character slips (a character left out, added,
// changed, or two swapped) between two texts.
int slips(const QString &a, const QString &b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// The frame of every page. Nothing is fetched and no script runs: the
// page stands alone.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"%3\"><head><meta charset=\"utf-8\">"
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
        .arg(escaped(title), body,
             Words::tr("en", "the language of the pages, as the lang attribute of HTML names it (such as en or es)"));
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
    url.setQuery(kTermQuery + encoded(key), QUrl::StrictMode);
    return url;
}

QUrl noticeUrl(const QUrl &page, bool offline, const QUrl &back)
{
    QUrl url = startUrl();
    QString query = kNoticeQuery + encoded(page.toString(QUrl::FullyEncoded));
    if (!back.isEmpty())
        query += QStringLiteral("&back=") + encoded(back.toString(QUrl::FullyEncoded));
    if (offline)
        query += QStringLiteral("&offline=1");
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

std::optional<Request> parse(const QUrl &url)
{
    if (!web::isOwnPage(url) || url.path() != kPath)
        return std::nullopt;
    const QString query = url.query(QUrl::FullyEncoded);
    Request request;
    if (query.isEmpty())
        return request;
    if (query.startsWith(kTermQuery)) {
        request.kind = Request::Term;
        request.key = decoded(query.mid(kTermQuery.size()));
        return request;
    }
    if (!query.startsWith(kNoticeQuery))
        return std::nullopt;
    request.kind = Request::Notice;
    for (const QString &item : query.split(QLatin1Char('&'))) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const QString value = decoded(item.section(QLatin1Char('='), 1));
        if (name == QLatin1String("unavailable"))
            request.page = QUrl(value, QUrl::StrictMode);
        else if (name == QLatin1String("back"))
            request.back = QUrl(value, QUrl::StrictMode);
        else if (name == QLatin1String("offline"))
            request.offline = value == QLatin1String("1");
    }
    return request;
}

QString termHtml(const QString &key, const std::optional<DictionaryRecord> &record, bool online,
                 const QStringList &nearest)
{
    QString body = QStringLiteral("<h1>%1</h1>\n").arg(escaped(key));
    if (!record) {
        if (nearest.isEmpty()) {
            body += paragraph(QStringLiteral("note"), Words::tr("No term named %1. Try a shorter part of it with Use "
                                                                "WildCard, or look it up with Google Search.")
                                                          .arg(key));
        } else {
            body += QStringLiteral("<p class=\"note\">%1</p>\n<ul class=\"nearest\">\n")
                        .arg(escaped(Words::tr("No term named %1. Did you mean:").arg(key)));
            for (const QString &term : nearest)
                body += QStringLiteral("<li>%1</li>\n").arg(pageLink(termUrl(term), term));
            body += QStringLiteral("</ul>\n");
        }
        return page(key, body);
    }
    if (record->definition.isEmpty())
        body += paragraph(QStringLiteral("note"), Words::tr("The dictionary holds no definition of this term yet."));
    else
        body += paragraph(QStringLiteral("definition"), record->definition);

    const QStringList related = record->relatedTerms();
    if (!related.isEmpty()) {
        body += QStringLiteral("<h2>%1</h2>\n<ul class=\"related\">\n").arg(escaped(Words::tr("Related terms")));
        for (const QString &term : related)
            body += QStringLiteral("<li>%1</li>\n").arg(pageLink(termUrl(term), term));
        body += QStringLiteral("</ul>\n");
    }

    const QUrl web = Platform::webAddress(record->link);
    if (!web.isEmpty()) {
        if (online)
            body += QStringLiteral("<p class=\"web\">%1</p>\n").arg(pageLink(web, Words::tr("Read more on the web")));
        else
            body += paragraph(QStringLiteral("web unavailable"),
                              Words::tr("Read more on the web: not available while offline."));
    }
    return page(key, body);
}

QString startHtml(bool online)
{
    QString body = QStringLiteral("<h1>%1</h1>\n").arg(escaped(Words::tr("Numerology Dictionary")));
    body += QStringLiteral("<p>%1</p>\n")
                .arg(escaped(Words::tr("Type a term into the box on the left and choose Search, or pick a term from "
                                       "the list, to read what it means here. A term's page links to related terms, "
                                       "and to a page on the web for further reading.")));
    body += QStringLiteral("<p>%1</p>\n")
                .arg(escaped(Words::tr("Exact Search lists the terms that begin with what you type; Use WildCard lists "
                                       "the terms that contain it anywhere. Google Search looks the words up on the "
                                       "web.")));
    if (!online)
        body += paragraph(QStringLiteral("note"), Words::tr("You are offline. Every definition in the dictionary is "
                                                            "still here; pages on the web open once you are "
                                                            "connected."));
    return page(Words::tr("Numerology Dictionary"), body);
}

QString noticeHtml(const Request &notice)
{
    const QString address = notice.page.toDisplayString();
    QString body = QStringLiteral("<h1>%1</h1>\n").arg(escaped(Words::tr("Page not available")));
    if (notice.offline)
        body += paragraph(QStringLiteral("note"), Words::tr("This computer is offline, so the web page %1 cannot be "
                                                            "shown. Every definition of the dictionary is still here.")
                                                      .arg(address));
    else
        body += paragraph(QStringLiteral("note"), Words::tr("The web page %1 could not be loaded. The computer may "
                                                            "be offline, or the site may not be answering.")
                                                      .arg(address));
    body += QStringLiteral("<ul class=\"ways\">\n");
    if (!notice.back.isEmpty())
        body += QStringLiteral("<li>%1</li>\n").arg(pageLink(notice.back, Words::tr("Back to the page before")));
    body += QStringLiteral("<li>%1</li>\n</ul>\n").arg(pageLink(startUrl(), Words::tr("The dictionary's start page")));
    return page(Words::tr("Page not available"), body);
}

QStringList nearestTerms(const QString &text, const QStringList &keys, int count)
{
    const QString wanted = text.simplified().toLower();
    if (wanted.isEmpty() || count <= 0)
        return {};
    const int allowed = slipsAllowed(wanted.size());
    // How near each term is: the kind of match first, then the slips.
    struct Near {
        int kind;
        int slips;
        QString key;
    };
    std::vector<Near> found;
    QSet<QString> seen;
    for (const QString &key : keys) {
        const QString term = key.simplified().toLower();
        if (term.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        const QStringList words = term.split(QLatin1Char(' '));
        if (term == wanted) {
            found.push_back({0, 0, key});
        } else if (term.startsWith(wanted) || words.contains(wanted)) {
            found.push_back({1, 0, key});
        } else if (wanted.size() >= 3 && term.contains(wanted)) {
            found.push_back({2, 0, key});
        } else if (allowed > 0) {
            int best = std::abs(int(term.size() - wanted.size())) <= allowed ? slips(term, wanted) : allowed + 1;
            for (const QString &word : words) {
                if (std::abs(int(word.size() - wanted.size())) <= allowed)
                    best = std::min(best, slips(word, wanted));
            }
            if (best <= allowed)
                found.push_back({3, best, key});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Near &a, const Near &b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.slips != b.slips)
            return a.slips < b.slips;
        return a.key.size() < b.key.size();
    });
    QStringList nearest;
    for (const Near &near : found) {
        if (nearest.size() == count)
            break;
        nearest.append(near.key);
    }
    return nearest;
}

} // namespace velor::termpage
