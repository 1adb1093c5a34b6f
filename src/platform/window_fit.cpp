#include "window_fit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace velor
{

namespace
{
// What a window manager's frame usually takes, while the real frame is not
// known yet (before the window is first shown).
QMargins likelyFrame(const QWidget *window)
{
    const int border = 4;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border;
    return {border, title, border, border};
}

// The window's frame, when the window system has told it.
std::optional<QMargins> knownFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frame == inner)
        return std::nullopt;
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

class WindowKeeper : public QObject
{
public:
    WindowKeeper(QWidget *window, QSize preferred) : QObject(window), m_window(window), m_preferred(preferred)
    {
        window->installEventFilter(this);
    }

    static WindowKeeper *of(QWidget *window)
    {
        for (QObject *child : window->children()) {
            if (auto *keeper = dynamic_cast<WindowKeeper *>(child))
                return keeper;
        }
        return nullptr;
    }

    void setPreferred(QSize preferred) { m_preferred = preferred; }
    void addContainer(QWidget *container, int characters) { m_containers.append({container, characters}); }
    void setEnterButton(QAbstractButton *button) { m_enterButton = button; }
    void setCentreOver(QWidget *over) { m_centreOver = over; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // The focus frame shows from the start, not only after a Tab.
            m_window->setAttribute(Qt::WA_KeyboardFocusChange);
            fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The real frame arrives after the window is shown: the window
            // fits once more with it.
            if (m_frameGuessed && knownFrame(m_window))
                fit();
            break;
        case QEvent::KeyPress:
            return enter(static_cast<QKeyEvent *>(event));
        default:
            break;
        }
        return false;
    }

private:
    void holdContainers()
    {
        for (const Container &held : std::as_const(m_containers)) {
            QWidget *container = held.widget;
            QLayout *layout = container ? container->layout() : nullptr;
            if (!layout)
                continue;
            layout->invalidate();
            const QSize minimum = layout->totalMinimumSize();
            const int width = qMax(minimum.width(), container->fontMetrics().averageCharWidth() * held.characters);
            int height = minimum.height();
            if (layout->hasHeightForWidth())
                height = qMax(height, layout->totalMinimumHeightForWidth(width));
            container->setMinimumSize(width, height);
        }
    }

    void fit()
    {
        if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        holdContainers();
        if (QLayout *layout = m_window->layout()) {
            layout->invalidate();
            layout->activate();
        }
        QScreen *screen = m_window->screen();
        if (!screen)
            return;
        const std::optional<QMargins> known = knownFrame(m_window);
        const QMargins frame = known.value_or(likelyFrame(m_window));
        const bool frameWasGuessed = m_frameGuessed;
        m_frameGuessed = !known;
        const QRect area = screen->availableGeometry();
        const QSize room = area.size().shrunkBy(frame);
        const QSize minimum = m_window->minimumSize();

        QSize size = m_window->size();
        if (m_firstShow) {
            size = m_preferred.isValid() ? m_preferred : preferredSize();
            size = size.boundedTo(room);
        } else if (frameWasGuessed && known) {
            // Sized with a guessed frame: the real one may leave less room.
            size = size.boundedTo(room);
        }
        size = size.expandedTo(minimum);
        if (size != m_window->size())
            m_window->resize(size);

        // Where the frame goes: centred the first time (a dialog is placed
        // over its parent by Qt), then wherever it is, but on the area.
        const QRect outer(QPoint(), size.grownBy(frame));
        QPoint topLeft = m_window->frameGeometry().topLeft();
        if (m_firstShow && !m_window->testAttribute(Qt::WA_Moved) && !m_window->parentWidget())
            topLeft = area.center() - outer.center();
        if (m_centreOver)
            topLeft = m_centreOver->window()->frameGeometry().center() - outer.center();
        m_centreOver = nullptr;
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - outer.width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - outer.height())));
        if (topLeft != m_window->frameGeometry().topLeft()) {
            // Until the frame is known, a window system takes a position as
            // the inside's: place the inside where the frame leaves it.
            if (known)
                m_window->move(topLeft);
            else
                m_window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), size));
        }
        m_firstShow = false;
    }

    // The size hint, as tall as wrapped text needs at the hinted width.
    QSize preferredSize() const
    {
        QSize size = m_window->sizeHint().expandedTo(m_window->minimumSize());
        if (QLayout *layout = m_window->layout(); layout && layout->hasHeightForWidth())
            size.setHeight(layout->totalHeightForWidth(size.width()));
        return size;
    }

    bool enter(QKeyEvent *event)
    {
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (!isEnter || modifiers != Qt::NoModifier || !m_enterButton)
            return false;
        if (!m_enterButton->isVisible() || !m_enterButton->isEnabled())
            return false;
        event->accept();
        m_enterButton->click();
        return true;
    }

    QWidget *m_window;
    QSize m_preferred;
    struct Container {
        QPointer<QWidget> widget;
        int characters = 0;
    };
    QList<Container> m_containers;
    QPointer<QAbstractButton> m_enterButton;
    QPointer<QWidget> m_centreOver;
    bool m_firstShow = true;
    // The last fit guessed the frame, which the window system had yet to
    // tell.
    bool m_frameGuessed = false;
};

// Asks for the whole of its content's room, and scrolls when it gets less.
class FittingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QWidget *content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        // Room for the vertical scroll bar too, so that a scrolling
        // content never needs a horizontal one.
        const int frame = 2 * frameWidth();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return content->sizeHint().expandedTo(content->minimumSize()) + QSize(frame + bar, frame);
    }
};

WindowKeeper *keeperOf(QWidget *window)
{
    WindowKeeper *keeper = WindowKeeper::of(window);
    return keeper ? keeper : new WindowKeeper(window, QSize());
}
} // namespace

void keepOnScreen(QWidget *window, QSize preferred)
{
    keeperOf(window)->setPreferred(preferred);
}

void centreOver(QWidget *window, QWidget *over)
{
    keeperOf(window)->setCentreOver(over);
}

void holdWrappedText(QWidget *container, int minimumCharacters)
{
    keeperOf(container->window())->addContainer(container, minimumCharacters);
}

void acceptEnter(QWidget *window, QAbstractButton *button)
{
    keeperOf(window)->setEnterButton(button);
    // A focused button takes Enter for itself, wherever it is.
    enterPressesButtons(window);
}

QWidget *scrollingCentralWidget(QMainWindow *window)
{
    auto *scroll = new FittingScrollArea(window);
    scroll->setObjectName(QStringLiteral("scrollContent"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    window->setCentralWidget(scroll);
    return content;
}

void enterPressesButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(true);
}

} // namespace velor
