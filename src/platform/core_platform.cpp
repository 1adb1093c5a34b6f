#include "core_platform.h"

#include "dictionary_location.h"
#include "platform/version.h"

namespace velor
{

namespace
{
CorePlatform *g_corePlatform = nullptr;
} // namespace

CorePlatform &corePlatform()
{
    Q_ASSERT(g_corePlatform);
    return *g_corePlatform;
}

void setCorePlatform(CorePlatform *platform)
{
    g_corePlatform = platform;
}

QString programTitle()
{
    return productName();
}

QString makerSite()
{
    QString site = corePlatform().settings()->value(QStringLiteral("MakerSite")).toString().trimmed();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

QString creditName()
{
    const QString site = makerSite();
    return site.isEmpty() ? productName() : site;
}

QString mainDictionaryPath()
{
    return findDictionary(dictionaryFolders());
}

QUrl CorePlatform::webAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    QUrl url(text, QUrl::StrictMode);
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

} // namespace velor
