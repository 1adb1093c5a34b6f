#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velor
{

// The about box: the product's picture, name and description, two links to
// the maker's site and OK.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblFullBrandText = nullptr;
    QLabel *lblCoBrand = nullptr;
    QLabel *lblHomePage = nullptr;
    QPushButton *cmdOK = nullptr;
};

namespace web
{
// Shows the about box modally over parent.
void showAbout(QWidget *parent);
} // namespace web

} // namespace velor
