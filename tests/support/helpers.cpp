#include "helpers.h"

#include <QPointer>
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

} // namespace velor::test
