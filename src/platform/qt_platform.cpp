#include "qt_platform.h"

#include "network_state.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QNetworkInformation>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace velor
{

namespace
{
// Two-line messages join their lines with a carriage return alone; a message
// box breaks lines at line feeds.
QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A message is text, whatever it holds: a name typed as "<b>" shows as
// typed, never as markup.
int showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, programTitle(), displayText(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}
} // namespace

void QtPlatform::information(QWidget *parent, const QString &text)
{
    showMessage(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void QtPlatform::error(QWidget *parent, const QString &text)
{
    showMessage(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool QtPlatform::question(QWidget *parent, const QString &text)
{
    return showMessage(parent, QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

static QStringList runFileDialog(QWidget *parent, const FileDialogOptions &options, QFileDialog::AcceptMode mode,
                                 bool several = false)
{
    QFileDialog dialog(parent, options.title, QString(), options.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                       : several                       ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
    if (!options.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString QtPlatform::openFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptOpen).value(0);
}

QString QtPlatform::saveFileName(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptSave).value(0);
}

QStringList QtPlatform::openFileNames(QWidget *parent, const FileDialogOptions &options)
{
    return runFileDialog(parent, options, QFileDialog::AcceptOpen, true);
}

QDate QtPlatform::today()
{
    return m_core.today();
}

int QtPlatform::connectionState()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    std::optional<QNetworkInformation::Reachability> reachability;
    if (QNetworkInformation *info = QNetworkInformation::instance())
        reachability = info->reachability();
    return connectionStateFrom(reachability, currentInterfaces());
}

bool QtPlatform::hasPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool QtPlatform::printPages(const std::function<void(QPagedPaintDevice &)> &paint)
{
    // With no printer a default QPrinter silently writes nothing.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info);
    if (!printer.isValid())
        return false;
    paint(printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

std::unique_ptr<QSettings> QtPlatform::settings()
{
    return m_core.settings();
}

QString QtPlatform::programFolder()
{
    return m_core.programFolder();
}

QString QtPlatform::userDataFolder()
{
    return m_core.userDataFolder();
}

QStringList QtPlatform::sharedDataFolders()
{
    return m_core.sharedDataFolders();
}

void QtPlatform::endProcess()
{
    QCoreApplication::exit(0);
}

void QtPlatform::launchUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace velor
