#pragma once

#include "dictionary_store.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The dictionary's own pages, made from the database and shown in the
// browser pane without a network: the start page, one page per term (or the
// page that says there is no such term, with the nearest terms), and the
// notice shown in place of a web page that cannot be shown.
namespace velor::termpage
{

// The start page: "velor:dictionary".
QUrl startUrl();
// The page of a term: "velor:dictionary?term=" and the term, percent-encoded.
QUrl termUrl(const QString &key);
// The notice for a web page that cannot be shown, offline or because its
// load failed; back is the page to go back to (may be empty).
QUrl noticeUrl(const QUrl &page, bool offline, const QUrl &back);

// What an address of the dictionary's own pages asks for.
struct Request {
    enum Kind { Start, Term, Notice };
    Kind kind = Start;
    QString key;          // Term: the term
    QUrl page;            // Notice: the web page that cannot be shown
    QUrl back;            // Notice: the page to go back to; may be empty
    bool offline = false; // Notice: offline, rather than a failed load
};
// What the address asks for; nothing when it is no page of the dictionary.
std::optional<Request> parse(const QUrl &url);

// The page of a term: its name as the heading, its definition, its related
// terms as links to their pages and its web page as "Read more on the web"
// (a link when online, marked unavailable when not). record is empty when
// the dictionary has no term key: the page then says so and offers the
// nearest terms as links. Every text is escaped.
QString termHtml(const QString &key, const std::optional<DictionaryRecord> &record, bool online,
                 const QStringList &nearest = {});
// The start page.
QString startHtml(bool online);
// The notice in place of a web page, with the ways back.
QString noticeHtml(const Request &notice);

// The terms among keys nearest to a text that is no term, nearest first, at
// most count, each once: the same term in another letter case, a term that
// begins with the text or has it as a word, a term that contains it, then a
// term (or a word of one) a few typing slips away. Far ones are left out.
QStringList nearestTerms(const QString &text, const QStringList &keys, int count = 5);

} // namespace velor::termpage
