#pragma once

#include <QLabel>

namespace velor::web
{

// A label that opens a page of the maker's site, or of the manual when there
// is no site (see OpenWebPage): a link that the mouse clicks, that Tab
// reaches and that Enter or Space opens. A screen reader
// meets it as a link named by its text.
class PageLink : public QLabel
{
    Q_OBJECT
public:
    PageLink(const QString &text, const QString &key, QWidget *parent = nullptr);

    QString key() const { return m_key; }

public slots:
    // Opens the page.
    void open();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_key;
};

} // namespace velor::web
