#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The bundled user manual, compiled in as resources (":/manual/<page>.html"),
// and the map from the program's Help items and page labels to its pages
// (help-map.tsv).
namespace velor::manual
{

// The address of a manual page, "page.html" or "page.html#anchor", as the
// help window loads it: "qrc:/manual/page.html#anchor".
QUrl address(const QString &target);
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
