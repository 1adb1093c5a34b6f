#include "browser_controls.h"

#include <QAction>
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
    const struct {
        const char *key;
        QStyle::StandardPixmap icon;
        const char *tip;
    } buttons[] = {{"Back", QStyle::SP_ArrowBack, "Back to the previous page"},
                   {"Forward", QStyle::SP_ArrowForward, "Forward to the next page"},
                   {"Stop", QStyle::SP_BrowserStop, "Stop loading the page"},
                   {"Refresh", QStyle::SP_BrowserReload, "Load the page again"},
                   {"Home", QStyle::SP_DirHomeIcon, "Go to the Velor Numerology web site"},
                   {"Search", QStyle::SP_FileDialogContentsView, "Go to the web search page"}};
    for (const auto &button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        QAction *action = toolBar->addAction(toolBar->style()->standardIcon(button.icon), key);
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(button.tip));
        if (QWidget *widget = toolBar->widgetForAction(action))
            widget->setAccessibleDescription(QString::fromLatin1(button.tip));
    }
}

QLabel *offlineNotice(QWidget *parent)
{
    auto *label =
        new QLabel(QStringLiteral("You must be connected to the internet in order to use this software."), parent);
    label->setObjectName(QStringLiteral("lblCaption"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->hide();
    return label;
}

} // namespace velor::web
