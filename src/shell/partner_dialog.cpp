/*
 * Collects the second person for a compatibility reading, with the same PersonEntry controls as
 * the entry form. A person can be typed and then Compared, opened from a saved reading, or chosen
 * from People. The last two fill the controls and then call accept, so every path passes the same
 * check before m_partner is set and the dialog closes as accepted. A refused check leaves the
 * dialog open with the controls as they are, for correction.
 */
#include "partner_dialog.h"

#include "people/people_open.h"
#include "people/people_reading.h"
#include "person_entry.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor
{

PartnerDialog::PartnerDialog(const Person &first, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPartner"));
    //: The title of the partner's entry; %1 the name of the reading form's person
    setWindowTitle(personCaption(first.DisplayName(), tr("Compatibility")));

    //: %1 the name of the reading form's person
    m_intro = new QLabel(tr("Enter the person to compare with %1, open their saved reading, or choose them "
                            "from People.")
                             .arg(first.DisplayName()),
                         this);
    m_intro->setObjectName(QStringLiteral("lblPartnerIntro"));
    // Plain text, so the first person's name is shown as written and never read as markup.
    m_intro->setTextFormat(Qt::PlainText);
    m_intro->setWordWrap(true);

    // The entry owns the name, date and note frames that are laid out below.
    m_entry = std::make_unique<PersonEntry>(this);

    m_open = new QPushButton(tr("&Open a Saved Reading…"), this);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_open->setAccessibleDescription(tr("Opens a reading saved earlier as the second person."));
    m_choose = new QPushButton(tr("Choose from &People…"), this);
    m_choose->setObjectName(QStringLiteral("cmdChooseFromPeople"));
    m_choose->setAccessibleDescription(tr("Takes a person kept in People as the second person."));
    m_compare = new QPushButton(tr("&Compare"), this);
    m_compare->setObjectName(QStringLiteral("cmdCompare"));
    m_compare->setAccessibleDescription(tr("Checks the entry and shows the compatibility reading."));
    // Compare is the default button, so Enter in any box compares.
    m_compare->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAccessibleDescription(tr("Returns to the reading form."));

    auto *earlier = new QVBoxLayout;
    earlier->addWidget(m_open);
    earlier->addWidget(m_choose);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(earlier);
    buttons->addStretch();
    buttons->addWidget(m_compare, 0, Qt::AlignBottom);
    buttons->addWidget(m_cancel, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(m_entry->nameFrame());
    layout->addWidget(m_entry->dateFrame());
    layout->addWidget(m_entry->noteFrame());
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(m_open, &QPushButton::clicked, this, &PartnerDialog::openSavedReading);
    connect(m_choose, &QPushButton::clicked, this, &PartnerDialog::chooseFromPeople);
    connect(m_compare, &QPushButton::clicked, this, &PartnerDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PartnerDialog::reject);

    holdWrappedText(this, 56);
    keepOnScreen(this);
    m_entry->firstName()->setFocus();
}

PartnerDialog::~PartnerDialog() = default;

void PartnerDialog::fill(const Person &person)
{
    m_entry->fill(person);
}

void PartnerDialog::accept()
{
    // The person is made from the controls and checked with this dialog as the parent of any
    // refusal. m_partner changes only once the check has accepted.
    const Person person = m_entry->person();
    if (!m_entry->accepts(this, person))
        return;
    m_partner = person;
    QDialog::accept();
}

void PartnerDialog::openSavedReading()
{
    const std::optional<QStringList> read = openSavedEntry(this);
    // No reading opened (std::nullopt) leaves the controls as they were.
    if (!read)
        return;
    // Filled, then checked at once; a refused entry stays in the controls, with the dialog open.
    m_entry->fill(*read);
    accept();
}

void PartnerDialog::chooseFromPeople()
{
    const std::optional<people::PersonRecord> person = people::choosePerson(this, tr("Choose the Second Person"));
    // No person chosen leaves the controls as they were, and the dialog open.
    if (!person)
        return;
    m_entry->fill(people::personOf(*person));
    accept();
}

} // namespace velor
