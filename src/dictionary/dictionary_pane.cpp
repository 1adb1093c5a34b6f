#include "frmMainDict.h"

#include "MDI.h"
#include "MDI_search.h"
#include "numerology/trim.h"
#include "platform/platform.h"
#include "web/browser_controls.h"
#include "web/frmBrowser.h"
#include "web/frmBrowserPage.h"
#include "web/web_pages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace velor
{

frmMainDict::frmMainDict(MDI *frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("frmMainDict"));
    setWindowTitle(QStringLiteral("Velor Doduruzo Ridozovivo Software v2.10"));

    WB = new QWebEngineView(this);
    WB->setObjectName(QStringLiteral("WB"));
    m_page = new web::BrowserPage(WB);
    WB->setPage(m_page);
    WB->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    lblCaption = web::offlineNotice(this);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlainText(web::frmBrowser::SearchFormPage());
    Text1->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WB, 1);
    layout->addWidget(lblCaption, 1);

    connect(m_page, &web::BrowserPage::navigationRefused, this, &frmMainDict::navigationRefused);
}

void frmMainDict::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmMainDict::Form_Load()
{
    web::CheckOnline();
    if (web::OnlineState() != 1) {
        WB->hide();
        lblCaption->show();
        return;
    }
    WB->show();
    lblCaption->hide();
    QString &pending = m_frame->PendingPage;
    if (pending.isEmpty()) {
        pending = makerSite();
        navigate(pending);
    } else if (pending == web::frmBrowser::searchEngine()) {
        const QString query = TrimSpaces(m_frame->txtKey->text());
        submitSearchForm(query);
        navigate(query);
    } else {
        navigate(pending);
    }
    pending.clear();
}

bool frmMainDict::navigate(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isEmpty())
        return false;
    if (!web::BrowserPage::isAllowed(url)) {
        emit navigationRefused(url);
        return false;
    }
    WB->load(url);
    emit navigated(url);
    return true;
}

void frmMainDict::submitSearchForm(const QString &query)
{
    QFile file(QStringLiteral(":/web/submitform.js"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString script = QString::fromUtf8(file.readAll());
    const QByteArray args = QJsonDocument(QJsonArray{Text1->toPlainText(), query}).toJson(QJsonDocument::Compact);
    script.replace(QLatin1String("{{ARGS}}"), QString::fromUtf8(args));
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

} // namespace velor
