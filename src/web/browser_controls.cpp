#include "browser_controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

namespace velor::web
{

void addBrowserButtons(QToolBar *toolBar)
{
    // Small icons with their words beside them: the toolbar stays one line
    // high and leaves the height to the page.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const int icon = toolBar->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, toolBar);
    toolBar->setIconSize(QSize(icon, icon));
    // The key names the button (its object name, and what it does); the
    // caption and the tip are words.
    const struct {
        const char *key;
        QStyle::StandardPixmap icon;
        const char *caption;
        const char *tip;
    } buttons[] = {{"Back", QStyle::SP_ArrowBack, QT_TRANSLATE_NOOP("velor::web::Browser", "Back"),
                    QT_TRANSLATE_NOOP("velor::web::Browser", "Back to the previous page")},
                   {"Forward", QStyle::SP_ArrowForward, QT_TRANSLATE_NOOP("velor::web::Browser", "Forward"),
                    QT_TRANSLATE_NOOP("velor::web::Browser", "Forward to the next page")},
                   {"Stop", QStyle::SP_BrowserStop, QT_TRANSLATE_NOOP("velor::web::Browser", "Stop"),
                    QT_TRANSLATE_NOOP("velor::web::Browser", "Stop loading the page")},
                   {"Refresh", QStyle::SP_BrowserReload, QT_TRANSLATE_NOOP("velor::web::Browser", "Refresh"),
                    QT_TRANSLATE_NOOP("velor::web::Browser", "Load the page again")},
                   {"Home", QStyle::SP_DirHomeIcon, QT_TRANSLATE_NOOP("velor::web::Browser", "Home"),
                    QT_TRANSLATE_NOOP("velor::web::Browser", "Go to the Velor Numerology web site")},
                   {"Search", QStyle::SP_FileDialogContentsView, QT_TRANSLATE_NOOP("velor::web::Browser", "Search"),
                    QT_TRANSLATE_NOOP("velor::web::Browser", "Go to the web search page")}};
    const auto words = [](const char *text) { return QCoreApplication::translate("velor::web::Browser", text); };
    for (const auto &button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        QAction *action = toolBar->addAction(toolBar->style()->standardIcon(button.icon), words(button.caption));
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(words(button.tip));
        if (QWidget *widget = toolBar->widgetForAction(action))
            widget->setAccessibleDescription(words(button.tip));
    }
}

QLabel *offlineNotice(QWidget *parent)
{
    auto *label =
        new QLabel(QCoreApplication::translate("velor::web::Browser",
                                               "You must be connected to the internet in order to use this software."),
                   parent);
    label->setObjectName(QStringLiteral("lblCaption"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->hide();
    return label;
}

} // namespace velor::web
