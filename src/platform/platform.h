#pragma once

#include "core_platform.h"

#include <functional>

class QPagedPaintDevice;
class QWidget;
class QTextDocument;

namespace velor
{

struct FileDialogOptions {
    QString title;
    QString filter;        // Qt filter text, e.g. "Velor Reading (*.num)"
    QString defaultSuffix; // added when the user types a name without one
    bool confirmOverwrite = false;
    QString fileName; // the name suggested in the dialog's folder; may be empty
};

// Every service the windows take from the operating system goes through this
// interface (the core services included): set once in main(), replaced by a
// double in tests.
class Platform : public CorePlatform
{
public:
    // Message boxes with an OK button (information or error icon), and a
    // Yes/No question with the information icon; true means Yes.
    virtual void information(QWidget *parent, const QString &text) = 0;
    virtual void error(QWidget *parent, const QString &text) = 0;
    virtual bool question(QWidget *parent, const QString &text) = 0;

    // File dialogs; an empty path means the user cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    // An open dialog that takes several files at once; none when the user
    // cancelled. By default the one file openFileName() gives.
    virtual QStringList openFileNames(QWidget *parent, const FileDialogOptions &options);

    // Opens a web address in the user's browser. Only http and https
    // addresses (and "www." ones, read as http) are ever handed on: a file,
    // a program or any other scheme is refused. Returns whether it was.
    bool openUrl(const QString &address);

    // The connection state; 1 means online.
    virtual int connectionState() = 0;
    // Asks for the connection state and keeps it as the last check's result.
    int checkConnection() { return m_lastConnectionState = connectionState(); }
    // The result of the last check; 0 (offline) until the first one.
    int lastConnectionState() const { return m_lastConnectionState; }
    // Whether the computer has a default printer.
    virtual bool hasPrinter() = 0;
    // Prints on the default printer, without a dialog: paint draws the pages
    // on the printer (QPagedPaintDevice::newPage between pages). With no
    // printer nothing happens. Returns whether it printed.
    virtual bool printPages(const std::function<void(QPagedPaintDevice &)> &paint) = 0;
    // Prints the formatted document, as printPages does.
    bool print(const QTextDocument &document);
    // Ends the process once control returns to the event loop.
    virtual void endProcess() = 0;

protected:
    virtual void launchUrl(const QUrl &url) = 0;

private:
    int m_lastConnectionState = 0;
};

Platform &platform();
// Installs the platform, as the core services too; the caller keeps
// ownership.
void setPlatform(Platform *platform);

// Closes every window (each window's own closing step runs), then ends the
// process. Runs at most once: a closing step that reaches it again while it
// runs does nothing.
void EndProgram();
bool endProgramStarted();
// For tests: lets EndProgram run again.
void resetEndProgram();

} // namespace velor
