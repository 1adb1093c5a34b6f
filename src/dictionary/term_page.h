#pragma once

#include "dictionary_store.h"

#include <QString>
#include <QUrl>
#include <optional>

// The dictionary's own pages, made from the database and shown in the
// browser pane without a network: the start page and one page per term.
namespace velor::termpage
{

// The start page: "velor:dictionary".
QUrl startUrl();
// The page of a term: "velor:dictionary?term=" and the term, percent-encoded.
QUrl termUrl(const QString &key);
// Whether the address is the start page or a term page; key receives the
// term of a term page, or is emptied for the start page.
bool parse(const QUrl &url, std::optional<QString> &key);

// The page of a term: its name as the heading, its definition, its related
// terms as links to their pages and its web page as "Read more on the web"
// (a link when online, marked unavailable when not). record is empty when
// the dictionary has no term key. Every text is escaped.
QString termHtml(const QString &key, const std::optional<DictionaryRecord> &record, bool online);
// The start page.
QString startHtml(bool online);

} // namespace velor::termpage
