#include "page_focus.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace velor::web
{

namespace
{
// Moves the focus to the page's next (or previous) link or field, in the
// order Tab takes; answers false, with the focus taken off the page's
// controls, when there is none left that way.
const char MoveFocusScript[] = R"JS(
(function (forward) {
  var all = Array.prototype.filter.call(document.querySelectorAll(
      'a[href], area[href], button, input, select, textarea, iframe, [tabindex], [contenteditable]'),
    function (e) {
      if (e.disabled || e.tabIndex < 0 || (e.type === 'hidden')) return false;
      var style = getComputedStyle(e);
      return e.getClientRects().length > 0 && style.visibility !== 'hidden';
    });
  var ordered = all.filter(function (e) { return e.tabIndex > 0; })
    .sort(function (a, b) { return a.tabIndex - b.tabIndex; })
    .concat(all.filter(function (e) { return e.tabIndex === 0; }));
  var at = ordered.indexOf(document.activeElement);
  var next = at < 0 ? (forward ? 0 : ordered.length - 1) : at + (forward ? 1 : -1);
  if (next < 0 || next >= ordered.length) {
    if (document.activeElement && document.activeElement.blur) document.activeElement.blur();
    return false;
  }
  ordered[next].focus();
  return true;
})(%1)
)JS";

class KeyboardExit : public QObject
{
public:
    explicit KeyboardExit(QWebEngineView *view) : QObject(view), m_view(view)
    {
        view->installEventFilter(this);
        watch(view->focusProxy());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The page is drawn by a child the view makes (and may make anew):
        // the keys reach that child.
        if (watched == m_view && event->type() == QEvent::ChildAdded) {
            if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                watch(child);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool shift = modifiers == Qt::ShiftModifier;
        if (key->key() == Qt::Key_F6 && (modifiers == Qt::NoModifier || shift)) {
            leave(!shift);
            return true;
        }
        const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
        const bool backtab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
        if (!tab && !backtab)
            return false;
        const QPointer<KeyboardExit> self(this);
        m_view->page()->runJavaScript(QString::fromLatin1(MoveFocusScript).arg(tab ? "true" : "false"),
                                      QWebEngineScript::ApplicationWorld, [self, tab](const QVariant &moved) {
                                          if (self && !moved.toBool())
                                              self->leave(tab);
                                      });
        return true;
    }

private:
    void watch(QWidget *child)
    {
        if (child && child != m_view && !m_watched.contains(child)) {
            child->installEventFilter(this);
            m_watched.append(child);
        }
    }

    // The focus goes to the window's next (or previous) control that takes
    // Tab, outside the view.
    void leave(bool forward)
    {
        QWidget *next = m_view;
        // Once round the chain at most.
        for (int steps = 0; steps < 10000; ++steps) {
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
            if (!next || next == m_view)
                return;
            // Not the view's own parts, nor what holds it (which would hand
            // the focus back to it).
            if (!m_view->isAncestorOf(next) && !next->isAncestorOf(m_view) && next->window() == m_view->window() &&
                (next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }

    QWebEngineView *m_view;
    QList<QPointer<QWidget>> m_watched;
};
} // namespace

void letKeyboardLeave(QWebEngineView *view)
{
    new KeyboardExit(view);
}

} // namespace velor::web
