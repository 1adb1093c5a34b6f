#include "language_menu.h"

#include "platform/language.h"
#include "platform/platform.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace velor
{

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::LanguageMenu)
};

void choose(QWidget *parent, const QString &language)
{
    if (language == languageSetting())
        return;
    setLanguageSetting(language);
    const QString message =
        language.isEmpty() ? Words::tr("Velor will speak the system's language when it is started again.")
                           : Words::tr("Velor will speak %1 when it is started again.").arg(languageName(language));
    platform().information(parent, message);
}

} // namespace

QMenu *addLanguageMenu(QMenu *menu)
{
    QMenu *languages = menu->addMenu(Words::tr("&Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    auto *group = new QActionGroup(languages);
    const QString chosen = languageSetting();
    auto item = [&](const QString &caption, const QString &name, const QString &language) {
        QAction *action = languages->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(language == chosen);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, languages, [menu, language] {
            // The message belongs to the window the menu is in.
            QWidget *owner = menu->parentWidget();
            choose(owner ? owner->window() : nullptr, language);
        });
    };
    item(Words::tr("&System Language"), QStringLiteral("mnuLanguageSystem"), QString());
    languages->addSeparator();
    for (const QString &language : availableLanguages())
        item(languageName(language), QStringLiteral("mnuLanguage_") + language, language);
    // A setting naming a language the program has no words in (typed by
    // hand) checks no item; choosing one replaces it.
    return languages;
}

} // namespace velor
