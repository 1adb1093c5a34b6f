#include "helpers.h"

#include "web/help_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>

namespace velor::test
{

void withModal(const std::function<void()> &action, const std::function<void(QWidget *)> &inspect)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || seen)
            return;
        seen = true;
        timer.stop();
        QPointer<QWidget> guard(modal);
        inspect(modal);
        if (guard && guard->isVisible())
            guard->close();
    });
    timer.start();
    action();
    timer.stop();
    if (!seen)
        QFAIL("no modal window appeared");
}

QString takeManualPage()
{
    web::HelpWindow *window = web::HelpWindow::instance();
    if (!window || !window->isVisible())
        return {};
    QString page = window->source().toString();
    // The page's name, whatever its language.
    page.remove(QRegularExpression(QStringLiteral("^qrc:/manual/[^/]+/")));
    if (window->browser()->toPlainText().trimmed().isEmpty())
        page.prepend(QStringLiteral("<empty page>"));
    delete window;
    return page;
}

void fillEntry(QWidget *entry, const EntryFields &fields)
{
    child<QLineEdit>(entry, QStringLiteral("txtFirstName"))->setText(fields.first);
    child<QLineEdit>(entry, QStringLiteral("txtMiddleName"))->setText(fields.middle);
    child<QLineEdit>(entry, QStringLiteral("txtLastName"))->setText(fields.last);
    const std::pair<const char *, const QString *> lists[] = {
        {"cboMonth", &fields.month}, {"cboDate", &fields.day}, {"cboYear", &fields.year}};
    for (const auto &[name, text] : lists) {
        if (!text->isEmpty())
            child<QComboBox>(entry, QString::fromLatin1(name))->setCurrentText(*text);
    }
}

} // namespace velor::test
