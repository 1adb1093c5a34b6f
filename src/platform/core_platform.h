#pragma once

#include "platform/version.h"

#include <QDate>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace velor
{

// The services of the operating system that a program without a screen
// needs: today's date, the settings and the program's folder. Set once in
// main(), replaced by a double in tests. The windows' services build on it
// (Platform).
class CorePlatform
{
public:
    virtual ~CorePlatform() = default;

    virtual QDate today() = 0;
    // The per-user settings store under the program's name.
    virtual std::unique_ptr<QSettings> settings() = 0;
    // The folder of the running program.
    virtual QString programFolder() = 0;
    // The user's own data folder for the program (it may not exist yet).
    virtual QString userDataFolder() = 0;
    // The folders an installed program keeps its shipped data in, in the
    // order they are searched.
    virtual QStringList sharedDataFolders() = 0;

    // The web address a text names: http and https addresses, and "www."
    // ones read as http; empty for anything else (a file, a program, any
    // other scheme).
    static QUrl webAddress(const QString &address);
};

CorePlatform &corePlatform();
// Installs the core services; the caller keeps ownership. setPlatform()
// installs a full platform as the core services too.
void setCorePlatform(CorePlatform *platform);

// The program's title, used on message boxes: the product's name.
QString programTitle();
// The maker's web address (the setting MakerSite), with no trailing slash;
// empty when no site is set, which is how the program comes.
QString makerSite();
// The name a report's credit line gives: the maker's site, or the program's
// own name when there is none.
QString creditName();
// The main dictionary: the file findDictionary() finds in the folders of
// the running program (see dictionary_location.h).
QString mainDictionaryPath();

} // namespace velor
