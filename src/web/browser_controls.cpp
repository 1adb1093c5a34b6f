#include "browser_controls.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

namespace velor::web
{

void addBrowserButtons(QToolBar *toolBar)
{
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char *key;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"Back", QStyle::SP_ArrowBack},   {"Forward", QStyle::SP_ArrowForward},
                   {"Stop", QStyle::SP_BrowserStop}, {"Refresh", QStyle::SP_BrowserReload},
                   {"Home", QStyle::SP_DirHomeIcon}, {"Search", QStyle::SP_FileDialogContentsView}};
    for (const auto &button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        QAction *action = toolBar->addAction(toolBar->style()->standardIcon(button.icon), key);
        action->setObjectName(key);
        action->setData(key);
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
