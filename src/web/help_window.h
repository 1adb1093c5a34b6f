#pragma once

#include <QMainWindow>
#include <QUrl>

class QAction;
class QTextBrowser;

namespace velor::web
{

// The bundled manual in a window of its own (object name "frmHelp"): the
// page in a text browser ("txtManual") with Back (Alt+Left or Alt+B),
// Forward (Alt+Right or Alt+F) and Contents (Alt+C or Alt+Home); Escape and
// Ctrl+W close it.
// Links between the manual's pages stay in the window; a link to a web page
// opens in the user's browser.
class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Shows the manual at target ("page.html" or "page.html#anchor") in the
    // program's one help window, which it opens when there is none, and
    // brings to the front. A window that opens is centred on asking, the
    // window that asked for it (when given).
    static HelpWindow *showManual(const QString &target, QWidget *asking = nullptr);
    // The help window while it is open, otherwise null.
    static HelpWindow *instance();

    QUrl source() const;
    QTextBrowser *browser() const { return m_browser; }

private:
    HelpWindow();
    void go(const QUrl &url);
    void followLink(const QUrl &link);
    void updateActions();

    QTextBrowser *m_browser = nullptr;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_contents = nullptr;
};

} // namespace velor::web
