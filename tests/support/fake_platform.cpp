#include "fake_platform.h"

#include <QPdfWriter>
#include <QTextDocument>

namespace velor::test
{

FakePlatform::FakePlatform()
{
    folder = m_dir.path();
    userFolder = m_dir.filePath(QStringLiteral("user/Velor"));
    sharedFolders = {m_dir.filePath(QStringLiteral("local/velor")), m_dir.filePath(QStringLiteral("system/velor"))};
}
FakePlatform::~FakePlatform() = default;

QString FakePlatform::settingsPath() const
{
    return m_dir.filePath(QStringLiteral("settings.ini"));
}
QString FakePlatform::tempPath(const QString &name) const
{
    return m_dir.filePath(name);
}

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const auto &m : messages)
        texts.append(m.text);
    return texts;
}

void FakePlatform::information(QWidget *, const QString &text)
{
    messages.append({Message::Information, text});
}
void FakePlatform::error(QWidget *, const QString &text)
{
    messages.append({Message::Error, text});
}
bool FakePlatform::question(QWidget *, const QString &text)
{
    messages.append({Message::Question, text});
    return answers.isEmpty() ? false : answers.dequeue();
}

QString FakePlatform::openFileName(QWidget *, const FileDialogOptions &options)
{
    dialogs.append(options);
    return openPaths.isEmpty() ? QString() : openPaths.dequeue();
}

QStringList FakePlatform::openFileNames(QWidget *, const FileDialogOptions &options)
{
    dialogs.append(options);
    return openPaths.isEmpty() ? QStringList() : openPaths.dequeue().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString FakePlatform::saveFileName(QWidget *, const FileDialogOptions &options)
{
    dialogs.append(options);
    return savePaths.isEmpty() ? QString() : savePaths.dequeue();
}

bool FakePlatform::printPages(const std::function<void(QPagedPaintDevice &)> &paint)
{
    if (!printerInstalled || printingFails)
        return false;
    const QString path = m_dir.filePath(QStringLiteral("print-%1.pdf").arg(printedPdfs.size() + 1));
    QPdfWriter writer(path);
    paint(writer);
    printedPdfs.append(path);
    return true;
}

std::unique_ptr<QSettings> FakePlatform::settings()
{
    return std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
}

PlatformScope::PlatformScope()
{
    resetEndProgram();
    setPlatform(&m_platform);
}

PlatformScope::~PlatformScope()
{
    setPlatform(nullptr);
    resetEndProgram();
}

} // namespace velor::test
