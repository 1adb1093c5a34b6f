#include "about_dialog.h"

#include "platform/platform.h"
#include "platform/version.h"
#include "web_pages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor
{

namespace
{
constexpr int kPictureSide = 96;

QLabel *textLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The about box shows its two links underlined.
QLabel *aboutLink(QWidget *parent, const QString &name, const QString &text, const QString &key)
{
    QLabel *label = web::pageLabel(parent, name, text, key);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}
} // namespace

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(productCaption());

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picIcon"));
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    drawPicture();

    m_title = textLabel(this, QStringLiteral("lblTitle"), productCaption());
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);

    m_description =
        textLabel(this, QStringLiteral("lblDescription"),
                  tr("Velor Numerology is a numerology reading and numerology dictionary program. "
                     "It gives free numerology readings, which gives an insight to your personality and thus helps "
                     "you overcome your weaknesses and face life positively. It is also an easy reference of words "
                     "and definitions related to the different meanings of numbers."));

    m_businessText = textLabel(this, QStringLiteral("lblFullBrandText"),
                               tr("Home Business Opportunity. Start your own Internet business and make "
                                  "money online. Get this software fully branded for your website."));
    m_businessLink = aboutLink(this, QStringLiteral("lblCoBrand"), tr("Click here for more details"),
                               QStringLiteral("fully-branded"));
    m_businessLink->setWordWrap(false);
    // With no maker's site the link leads to the manual's page about Velor.
    const QString site = makerSite();
    m_homePageLink =
        aboutLink(this, QStringLiteral("lblHomePage"),
                  site.isEmpty() ? tr("Click here to read about Velor") : tr("Click here to visit %1").arg(site),
                  QStringLiteral("home-page"));

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_picture->setAccessibleName(productName());
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->addWidget(m_title);
    text->addWidget(m_description);
    auto *business = new QHBoxLayout;
    business->addWidget(m_businessText, 1);
    business->addWidget(m_businessLink, 0, Qt::AlignBottom);
    text->addLayout(business);
    text->addWidget(m_homePageLink);
    text->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(m_picture, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Wrapped labels need a width to work out their height from.
    m_description->setMinimumWidth(420);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::drawPicture()
{
    m_picture->setPixmap(web::productIcon().pixmap(QSize(kPictureSide, kPictureSide), devicePixelRatioF()));
}

void AboutDialog::showEvent(QShowEvent *event)
{
    drawPicture();
    QDialog::showEvent(event);
}

QIcon web::productIcon()
{
    return QIcon(QStringLiteral(":/icons/org.velor.Velor.svg"));
}

void web::showAbout(QWidget *parent)
{
    AboutDialog box(parent);
    box.exec();
}

} // namespace velor
