#pragma once

#include "platform/platform.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>

namespace velor::test
{

// The platform of the tests: records every message, URL and dialog, answers
// questions and dialogs from queues, and keeps settings in a temp file.
class FakePlatform : public Platform
{
public:
    struct Message {
        enum Kind { Information, Error, Question } kind;
        QString text;
    };

    FakePlatform();
    ~FakePlatform() override;

    QList<Message> messages;
    QQueue<bool> answers;             // for question(); No when empty
    QQueue<QString> openPaths;        // for openFileName(); cancel when empty
    QQueue<QString> savePaths;        // for saveFileName(); cancel when empty
    QList<FileDialogOptions> dialogs; // every dialog shown
    QList<QUrl> openedUrls;
    QDate fixedToday = QDate(2026, 12, 7);
    int online = 1;
    QStringList printedPdfs; // every print, as a PDF file in the temp folder
    bool printerInstalled = true;
    bool printingFails = false; // the printer is there but the job fails
    QString folder;             // the program folder
    QString userFolder;         // the user's data folder (not created)
    QStringList sharedFolders;  // the shipped data folders (not created)
    int endProcessCalls = 0;

    QString settingsPath() const;
    QString tempPath(const QString &name) const;
    QStringList messageTexts() const;

    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    // The next of openPaths, its lines being the files chosen together.
    QStringList openFileNames(QWidget *parent, const FileDialogOptions &options) override;
    QDate today() override { return fixedToday; }
    int connectionState() override { return online; }
    bool hasPrinter() override { return printerInstalled; }
    bool printPages(const std::function<void(QPagedPaintDevice &)> &paint) override;
    std::unique_ptr<QSettings> settings() override;
    QString programFolder() override { return folder; }
    QString userDataFolder() override { return userFolder; }
    QStringList sharedDataFolders() override { return sharedFolders; }
    void endProcess() override { ++endProcessCalls; }

protected:
    void launchUrl(const QUrl &url) override { openedUrls.append(url); }

private:
    QTemporaryDir m_dir;
};

// Installs a fresh FakePlatform for the life of the object.
class PlatformScope
{
public:
    PlatformScope();
    ~PlatformScope();
    FakePlatform *operator->() { return &m_platform; }
    FakePlatform &operator*() { return m_platform; }

private:
    FakePlatform m_platform;
};

} // namespace velor::test
