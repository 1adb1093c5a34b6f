// Drives an installed velor the way a user would, without a screen: loaded
// into the program with LD_PRELOAD by scripts/check_install.sh, it chooses
// the dictionary on the first window, reports how many terms the dictionary
// window lists, and, when VELOR_DRIVE_UPDATE names an update file, runs
// File > Update with it. Every message box is reported and answered. It
// writes one line per event to standard output and ends the program when it
// is done; the program itself is not changed in any way.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

namespace
{

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QWidget *topLevel(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

class Driver : public QObject
{
public:
    Driver() : m_update(qEnvironmentVariable("VELOR_DRIVE_UPDATE"))
    {
        connect(&m_poll, &QTimer::timeout, this, &Driver::step);
        m_poll.start(50);
    }

private:
    enum State { ChooseDictionary, CountTerms, Updating, Done };

    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            answer(modal);
            return;
        }
        switch (m_state) {
        case ChooseDictionary:
            if (QWidget *first = topLevel("frmAtFirst")) {
                first->findChild<QRadioButton *>(QStringLiteral("optChoice1"))->setChecked(true);
                first->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
                m_state = CountTerms;
            }
            break;
        case CountTerms:
            if (QWidget *dictionary = topLevel("MDI")) {
                const auto *keys = dictionary->findChild<QTreeView *>(QStringLiteral("lstKeys"));
                say(QStringLiteral("dictionary: %1 terms").arg(keys->model()->rowCount()));
                if (m_update.isEmpty()) {
                    finish();
                } else {
                    m_state = Updating;
                    // Runs the update with its dialogs; this timer answers them.
                    QTimer::singleShot(0, dictionary->findChild<QAction *>(QStringLiteral("mnuUpdate")),
                                       &QAction::trigger);
                }
            }
            break;
        case Updating:
        case Done:
            break;
        }
    }

    void answer(QWidget *modal)
    {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            say(QStringLiteral("file dialog: %1").arg(m_update));
            // Typed into the file name box, as a user would: selectFile()
            // leaves the box alone while it has the focus.
            dialog->selectFile(m_update);
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_update);
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, checked as a click on Open
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            say(QStringLiteral("message: %1").arg(box->text().replace(QLatin1Char('\n'), QLatin1String(" | "))));
            QAbstractButton *button = box->button(QMessageBox::No);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
            if (m_state == Updating)
                finish();
        }
        // Anything else (the update's progress window) closes by itself.
    }

    void finish()
    {
        m_state = Done;
        QTimer::singleShot(0, qApp, [] {
            say(QStringLiteral("done"));
            QCoreApplication::exit(0);
        });
    }

    QString m_update;
    State m_state = ChooseDictionary;
    QTimer m_poll;
};

void startDriver()
{
    // Only the program itself: the browser's helper processes it starts
    // later do not load the driver.
    qunsetenv("LD_PRELOAD");
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (qobject_cast<QApplication *>(QCoreApplication::instance()))
                new Driver;
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
