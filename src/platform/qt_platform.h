#pragma once

#include "platform.h"
#include "qt_core_platform.h"

namespace velor
{

// The platform of the desktop program.
class QtPlatform : public Platform
{
public:
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    QStringList openFileNames(QWidget *parent, const FileDialogOptions &options) override;
    QDate today() override;
    int connectionState() override;
    bool hasPrinter() override;
    bool printPages(const std::function<void(QPagedPaintDevice &)> &paint) override;
    std::unique_ptr<QSettings> settings() override;
    QString programFolder() override;
    QString userDataFolder() override;
    QStringList sharedDataFolders() override;
    void endProcess() override;

protected:
    void launchUrl(const QUrl &url) override;

private:
    QtCorePlatform m_core;
};

} // namespace velor
