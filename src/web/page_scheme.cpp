#include "page_scheme.h"

#include <QWebEngineUrlScheme>

namespace velor::web
{

void registerPageScheme()
{
    if (QWebEngineUrlScheme::schemeByName(PageScheme).name() == PageScheme)
        return;
    QWebEngineUrlScheme scheme(PageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local: pages from the web can neither load nor link to these pages.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool isOwnPage(const QUrl &url)
{
    return url.scheme().compare(QLatin1String(PageScheme), Qt::CaseInsensitive) == 0;
}

} // namespace velor::web
