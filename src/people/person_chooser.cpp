#include "person_chooser.h"

#include "people_list.h"
#include "people_open.h"
#include "platform/version.h"
#include "platform/window_fit.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor::people
{

PersonChooser::PersonChooser(const QString &path, QWidget *parent) : QDialog(parent), m_store(path)
{
    setObjectName(QStringLiteral("frmChoosePerson"));
    setWindowTitle(personCaption(QString(), tr("Choose from People")));
    m_list = new PeopleList(m_store, this);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *choose = buttons->addButton(tr("&Choose"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("cmdChoosePerson"));
    choose->setAccessibleDescription(tr("Takes the person the cursor is on."));
    // The program's own word, in its catalogues.
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAccessibleDescription(tr("Closes the window without choosing anyone."));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &PersonChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PersonChooser::reject);
    connect(m_list, &PeopleList::activated, this, &PersonChooser::accept);
    connect(m_list, &PeopleList::currentChanged, this,
            [this, choose] { choose->setEnabled(m_list->currentPerson().has_value()); });
    m_list->searchBox()->setFocus();
    keepOnScreen(this, QSize(640, 420));
}

bool PersonChooser::openList()
{
    if (!openReporting(parentWidget(), m_store))
        return false;
    return m_list->refresh().ok();
}

void PersonChooser::accept()
{
    m_chosen = m_list->currentPerson();
    if (m_chosen)
        QDialog::accept();
}

} // namespace velor::people
