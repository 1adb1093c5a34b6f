#include "frmBrowser.h"

#include "browser_controls.h"
#include "frmBrowserPage.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "web_pages.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace velor::web
{

namespace
{
const QString kInitialCaption = QStringLiteral("Velor Doduruzo Ridozovivo Software v1.90");
const QString kBlank = QStringLiteral("about:blank");
const QString kDefaultEngine = QStringLiteral("https://www.google.com");
const QString kDefaultCof = QStringLiteral("GALT:#008000;GL:1;DIV:#336699;VLC:663399;AH:center;BGC:FFFFFF;LBGC:336699;"
                                           "ALC:0000FF;LC:0000FF;T:000000;GFNT:0000FF;GIMP:0000FF;FORID:1");

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString setting(const QString &key, const QString &fallback)
{
    return platform().settings()->value(key, fallback).toString();
}
} // namespace

frmBrowser::frmBrowser(const QString &searchText, QWidget *parent) : QWidget(parent), m_searchText(searchText)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(kInitialCaption);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    addBrowserButtons(tbToolBar);

    picAddress = new QWidget(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));
    lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    cboAddress = new QComboBox(picAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);
    cboAddress->setInsertPolicy(QComboBox::NoInsert); // typing an address does nothing
    cboAddress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lblAddress->setBuddy(cboAddress);
    auto *addressLayout = new QHBoxLayout(picAddress);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    addressLayout->setSpacing(0);
    addressLayout->addWidget(lblAddress);
    addressLayout->addWidget(cboAddress);

    brwWebBrowser = new QWebEngineView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    m_page = new BrowserPage(brwWebBrowser);
    brwWebBrowser->setPage(m_page);
    brwWebBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    lblCaption = offlineNotice(this);

    Label61 = pageLabel(this, QStringLiteral("Label61"), bannerText(false), QStringLiteral("home-page"));
    Label62 = new QLabel(QStringLiteral("Velor Name Finder: pick a name whose numbers suit the life you want. "
                                        "Coming soon from the makers of this software."),
                         this);
    Label62->setObjectName(QStringLiteral("Label62"));
    Label62->setWordWrap(true);

    auto *banner = new QHBoxLayout;
    banner->addWidget(Label61, 1);
    banner->addWidget(Label62, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picAddress);
    layout->addWidget(tbToolBar);
    layout->addWidget(brwWebBrowser, 1);
    layout->addWidget(lblCaption, 1);
    layout->addLayout(banner);

    connect(m_page, &QWebEnginePage::loadingChanged, this, &frmBrowser::brwWebBrowser_DocumentComplete);
    connect(m_page, &QWebEnginePage::titleChanged, this, &frmBrowser::brwWebBrowser_TitleChanged);
    connect(m_page, &BrowserPage::navigationRefused, this, &frmBrowser::navigationRefused);
}

QString frmBrowser::searchEngine()
{
    const QUrl url = Platform::webAddress(setting(QStringLiteral("WebSearch/Engine"), kDefaultEngine));
    QString engine = url.isEmpty() ? kDefaultEngine : url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (engine.endsWith(QLatin1Char('/')))
        engine.chop(1);
    return engine;
}

QString frmBrowser::SearchFormPage()
{
    QString page = resourceText(QStringLiteral(":/web/searchform.html"));
    page.replace(QLatin1String("{{ENGINE}}"), searchEngine().toHtmlEscaped());
    page.replace(QLatin1String("{{CLIENT}}"), setting(QStringLiteral("WebSearch/Client"), QString()).toHtmlEscaped());
    page.replace(QLatin1String("{{COF}}"), setting(QStringLiteral("WebSearch/Cof"), kDefaultCof).toHtmlEscaped());
    return page;
}

void frmBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmBrowser::Form_Load()
{
    if (OnlineState() != 1) {
        brwWebBrowser->hide();
        lblCaption->show();
        return;
    }
    brwWebBrowser->show();
    lblCaption->hide();
    SearchSubmitted = false;
    QueryString.clear();
    if (!TrimSpaces(m_searchText).isEmpty())
        QueryString = m_searchText;
    brwWebBrowser->load(QUrl(kBlank));
}

void frmBrowser::brwWebBrowser_DocumentComplete(const QWebEngineLoadingInfo &info)
{
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus)
        return;
    if (!SearchSubmitted) {
        SearchSubmitted = true;
        if (info.url().toString() == kBlank)
            submitSearchForm();
    }
    if (info.url().toString().contains(kBlank))
        return;
    const QString address = m_page->url().toString();
    setWindowTitle(m_page->title());
    for (int i = 0; i < cboAddress->count(); ++i) {
        if (cboAddress->itemText(i) == address) {
            cboAddress->removeItem(i);
            break;
        }
    }
    cboAddress->insertItem(0, address);
    cboAddress->setCurrentIndex(0);
}

void frmBrowser::brwWebBrowser_TitleChanged(const QString &title)
{
    if (!m_page->url().toString().contains(kBlank))
        setWindowTitle(title);
}

void frmBrowser::submitSearchForm()
{
    const QByteArray args = QJsonDocument(QJsonArray{SearchFormPage(), QueryString}).toJson(QJsonDocument::Compact);
    QString script = resourceText(QStringLiteral(":/web/submitform.js"));
    script.replace(QLatin1String("{{ARGS}}"), QString::fromUtf8(args));
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

} // namespace velor::web
