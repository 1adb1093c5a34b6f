#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QWebEngineView;

namespace velor
{

class MDI;

namespace web
{
class BrowserPage;
}

// The dictionary's child window: the browser pane that shows the page of a
// term, or the offline notice in its place.
class frmMainDict : public QWidget
{
    Q_OBJECT
public:
    explicit frmMainDict(MDI *frame, QWidget *parent = nullptr);

    QWebEngineView *WB = nullptr;
    QLabel *lblCaption = nullptr;
    // Hidden: holds the web-search form page.
    QPlainTextEdit *Text1 = nullptr;

    // Runs when the window is first shown: the connection check and the
    // first page.
    void Form_Load();

    // Sends the pane to an address as the user would type it. Only web pages
    // (and the blank page) are ever loaded; anything else is left alone.
    // Returns whether the pane was sent anywhere.
    bool navigate(const QString &address);

signals:
    // The pane was sent to this address.
    void navigated(const QUrl &url);
    // An address that is not a web page was kept out of the pane.
    void navigationRefused(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void submitSearchForm(const QString &query);

    MDI *m_frame;
    web::BrowserPage *m_page = nullptr;
    bool m_loaded = false;
};

} // namespace velor
