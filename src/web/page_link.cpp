#include "page_link.h"

#include "platform/core_platform.h"
#include "web_pages.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace velor::web
{

namespace
{
// What a screen reader is told about a page link: its role, its text as
// its name, and the press that opens the page.
class PageLinkAccessible : public QAccessibleWidget
{
public:
    explicit PageLinkAccessible(PageLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return link()->text();
        if (t == QAccessible::Description && own.isEmpty())
            return makerSite().isEmpty() ? PageLink::tr("Opens a page of the Velor manual.")
                                         : PageLink::tr("Opens a page of the maker's web site in your web browser.");
        return own;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            link()->open();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    PageLink *link() const { return static_cast<PageLink *>(widget()); }
};

QAccessibleInterface *pageLinkAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("velor::web::PageLink") && object && object->isWidgetType())
        return new PageLinkAccessible(static_cast<PageLink *>(object));
    return nullptr;
}
} // namespace

PageLink::PageLink(const QString &text, const QString &key, QWidget *parent) : QLabel(text, parent), m_key(key)
{
    static const bool registered = [] {
        QAccessible::installFactory(pageLinkAccessible);
        return true;
    }();
    Q_UNUSED(registered);

    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus frame around the text.
    setMargin(2);
}

void PageLink::open()
{
    // A dialog that leads to the manual makes way for it.
    if (OpenWebPage(m_key, this) == PageOpened::Manual) {
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->accept();
    }
}

void PageLink::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        open();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void PageLink::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            open();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void PageLink::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace velor::web
