#include "web_pages.h"

#include "content/manual.h"
#include "help_window.h"
#include "language_menu.h"
#include "page_link.h"
#include "platform/platform.h"
#include "platform/shift.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace velor::web
{

namespace
{
const QString kReminderKey = QStringLiteral("LastReminderDate");

// The words of the Help menu, the update reminder and the promotional texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::web::Pages)
};
} // namespace

QString PageAddress(const QString &key)
{
    return makerSite() + QStringLiteral("/velor-free-doduruzo-ridozovivo/ssd.php?page=") + key;
}

PageOpened OpenWebPage(const QString &key, const QObject *control)
{
    QStringList windows;
    QWidget *asking = nullptr;
    for (const QObject *up = control ? control->parent() : nullptr; up; up = up->parent()) {
        if (!up->objectName().isEmpty())
            windows.append(up->objectName());
        // The window the control is in; a menu's is the one of its bar.
        auto *widget = qobject_cast<QWidget *>(const_cast<QObject *>(up));
        if (!asking && widget && widget->window()->windowType() != Qt::Popup)
            asking = widget->window();
    }
    if (auto *widget = qobject_cast<const QWidget *>(control); widget && widget->windowType() != Qt::Popup)
        asking = const_cast<QWidget *>(widget)->window();
    return OpenWebPage(key, windows, control ? control->objectName() : QString(), asking);
}

PageOpened OpenWebPage(const QString &key, const QStringList &windows, const QString &control, QWidget *asking)
{
    // A site that is no web address is never handed on; the manual stands
    // in for its pages.
    if (!makerSite().isEmpty() && platform().openUrl(PageAddress(key)))
        return PageOpened::WebPage;
    HelpWindow::showManual(manual::target(windows, control, key), asking);
    return PageOpened::Manual;
}

int OnlineState()
{
    return platform().lastConnectionState();
}

void CheckOnline()
{
    platform().checkConnection();
}

void UpdateReminder(QWidget *parent)
{
    Platform &p = platform();
    auto settings = p.settings();
    const QString key = QStringLiteral("Settings/") + ShiftEncode(kReminderKey);
    const QDate today = p.today();
    const QString stored = ShiftDecode(settings->value(key).toString());
    auto storeToday = [&] {
        settings->setValue(key, ShiftEncode(today.toString(Qt::ISODate)));
        settings->sync();
    };
    if (stored.isEmpty()) {
        storeToday();
        return;
    }
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return; // not a date: the reminder ends here, storing nothing
    const qint64 days = today.daysTo(last);
    if (days >= -14 && days <= 14)
        return;
    const bool yes = p.question(parent, Words::tr("There maybe an update to this software available\r"
                                                  "Do you want to check for an update?"));
    storeToday();
    if (yes)
        OpenWebPage(QStringLiteral("download-web-page"), {parent ? parent->objectName() : QString()},
                    QStringLiteral("UpdateReminder"), parent);
}

void connectPage(QAction *action, const QString &key)
{
    QObject::connect(action, &QAction::triggered, action, [action, key] { OpenWebPage(key, action); });
}

QLabel *pageLabel(QWidget *parent, const QString &objectName, const QString &text, const QString &key)
{
    auto *label = new PageLink(text, key, parent);
    label->setObjectName(objectName);
    return label;
}

HelpMenu addHelpMenu(QMenuBar *bar, const QString &updateCaption, const QString &updateObjectName)
{
    QMenu *help = bar->addMenu(Words::tr("&Help"));
    auto item = [help](const QString &caption, const QString &name) {
        QAction *action = help->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    HelpMenu menu;
    menu.onlineHelp = item(Words::tr("&Online Help"), QStringLiteral("mnuOnline"));
    menu.quickStart = item(Words::tr("&Quick Start"), QStringLiteral("mnuQuickStart"));
    menu.otherCalculators = item(Words::tr("&Why Another Calculator Differs"), QStringLiteral("mnuOtherCalculators"));
    menu.visit = item(Words::tr("&Visit Us Online"), QStringLiteral("mnuVisit"));
    help->addSeparator();
    addLanguageMenu(help);
    help->addSeparator();
    menu.update = item(updateCaption, updateObjectName);
    help->addSeparator();
    menu.about = item(Words::tr("&About Software"), QStringLiteral("mnuAbout"));
    menu.makeMoney = item(Words::tr("Make &Money Online"), QStringLiteral("mnuMakeMoney"));
    connectPage(menu.onlineHelp, QStringLiteral("help-web-page"));
    connectPage(menu.visit, QStringLiteral("home-page"));
    connectPage(menu.update, QStringLiteral("download-web-page"));
    connectPage(menu.makeMoney, QStringLiteral("fully-branded"));
    // Two pages of the bundled manual that answer what new users ask first;
    // they have no page on a maker's site, so they always open the manual.
    QObject::connect(menu.quickStart, &QAction::triggered, menu.quickStart,
                     [] { HelpWindow::showManual(QStringLiteral("quick-start.html")); });
    QObject::connect(menu.otherCalculators, &QAction::triggered, menu.otherCalculators,
                     [] { HelpWindow::showManual(QStringLiteral("other-calculators.html")); });
    return menu;
}

QString bannerText(bool discussionBoard, bool link)
{
    if (link) {
        return discussionBoard ? Words::tr("The Most Popular Online Numerology Discussion Board. Best Resource For "
                                           "Everything Numerology. Click here to visit us online.")
                               : Words::tr("The Most Popular Online Numerology Forum. Best Resource For Everything "
                                           "Numerology. Click here to visit us online.");
    }
    // A label that is no link names the maker's site, and says nothing of
    // one when there is none.
    const QString site = makerSite();
    if (site.isEmpty()) {
        return discussionBoard ? Words::tr("The Most Popular Online Numerology Discussion Board. Best Resource For "
                                           "Everything Numerology.")
                               : Words::tr("The Most Popular Online Numerology Forum. Best Resource For Everything "
                                           "Numerology.");
    }
    return discussionBoard ? Words::tr("The Most Popular Online Numerology Discussion Board. Best Resource For "
                                       "Everything Numerology. Visit us online at %1.")
                                 .arg(site)
                           : Words::tr("The Most Popular Online Numerology Forum. Best Resource For Everything "
                                       "Numerology. Visit us online at %1.")
                                 .arg(site);
}

QString cobrandText()
{
    return Words::tr("Co-brand this software for your site. Put your own name and logo on the readings your "
                     "visitors take home. Click here for more information on co-branding.");
}

QString dictionaryGuideText()
{
    return Words::tr("Pick a term from the key list, or type one and press Search. "
                     "Google Search looks the term up on the web.");
}

QString webSearchGuideText()
{
    return Words::tr("The pages shown here come from the web, not from the Velor Numerology dictionary.");
}

QString fullBrandText()
{
    return Words::tr("Home Business Opportunity. Start your own Internet business and make money online. Get "
                     "this software fully branded for your website. Click here for more details.");
}

} // namespace velor::web
