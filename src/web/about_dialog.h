#pragma once

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;

namespace velor
{

// The about box (object name "frmAbout"): the product's picture, name and
// description, two links to the maker's site and OK.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Draws the picture for the screen the box is on.
    void drawPicture();

    QLabel *m_picture = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
    QLabel *m_businessText = nullptr;
    QLabel *m_businessLink = nullptr;
    QLabel *m_homePageLink = nullptr;
    QPushButton *m_ok = nullptr;
};

namespace web
{
// Shows the about box modally over parent.
void showAbout(QWidget *parent);
// The application icon (an SVG drawing): every window's icon and the about
// box's picture.
QIcon productIcon();
} // namespace web

} // namespace velor
