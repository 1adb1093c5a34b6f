#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The bundled user manual, compiled in as resources, a folder per language
// (":/manual/<language>/<page>.html", with its style sheet), and the map from
// the program's Help items and page labels to its pages (help-map.tsv, the
// same for every language). A page (or style sheet) is taken in the best of
// the program's languages that has it (velor::languages()), English last.
namespace velor::manual
{

// The address of a manual page, "page.html" or "page.html#anchor", as the
// help window loads it: "qrc:/manual/en/page.html#anchor".
QUrl address(const QString &target);
// The address of a file of the manual, "qrc:/manual/<language>/<file>", in
// the best language that has the file: for the links of a page, which lead
// into the page's own folder. Any other address is returned as it is.
QUrl inLanguage(const QUrl &url);
// The contents page.
QUrl contents();

// The manual page a control opens in place of a maker-site page: the row of
// help-map.tsv for the first of windows (object names, innermost first) with
// this control, else the row for the page key, else the contents page.
// Returns a target such as "about.html#updates".
QString target(const QStringList &windows, const QString &control, const QString &pageKey);

// Every row of the map, as "window|control|page key|target" (for checks).
QStringList rows();

} // namespace velor::manual
