#include "person_dialog.h"

#include "numerology/entry.h"
#include "numerology/person.h"
#include "people_reading.h"
#include "platform/accessibility.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace velor::people
{

namespace
{
// Letters reach a name box in capitals however they come, as on the entry
// form.
class NameCapitals : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = entry::typedText(input);
        return Acceptable;
    }
};
} // namespace

PersonDialog::PersonDialog(const PersonRecord &person, QWidget *parent) : QDialog(parent), m_person(person)
{
    setObjectName(QStringLiteral("frmPerson"));
    setWindowTitle(person.id > 0 ? personCaption(person.displayName(), tr("Edit Person"))
                                 : personCaption(QString(), tr("New Person")));
    nameDropDownLists();

    auto *names = new QGroupBox(tr("Name"), this);
    names->setObjectName(QStringLiteral("fraPersonName"));
    auto *nameForm = new QFormLayout(names);
    auto *capitals = new NameCapitals(this);
    auto addName = [&](const QString &caption, const QString &objectName, const QString &spoken, const QString &text) {
        auto *box = new QLineEdit(text, names);
        box->setObjectName(objectName);
        box->setAccessibleName(spoken);
        box->setAccessibleDescription(tr("Letters typed here become capitals."));
        box->setValidator(capitals);
        nameForm->addRow(caption, box);
        return box;
    };
    m_first = addName(tr("* &First name:"), QStringLiteral("txtFirstName"), tr("First name (required)"), person.first);
    m_middle = addName(tr("&Middle name:"), QStringLiteral("txtMiddleName"), tr("Middle name"), person.middle);
    m_last = addName(tr("* &Last name:"), QStringLiteral("txtLastName"), tr("Last name (required)"), person.last);

    auto *birth = new QGroupBox(tr("* Date of Birth"), this);
    birth->setObjectName(QStringLiteral("fraPersonBirth"));
    auto *dateGrid = new QGridLayout(birth);
    auto addList = [&](int column, const QString &caption, const QString &objectName, const QString &spoken,
                       const QStringList &items, int selected) {
        auto *label = new QLabel(caption, birth);
        auto *list = new QComboBox(birth);
        list->setObjectName(objectName);
        list->setAccessibleName(spoken);
        // Each entry with its number (a month by its name in the user's
        // language).
        for (int i = 0; i < items.size(); ++i)
            list->addItem(items.at(i), i + 1);
        list->setCurrentIndex(selected);
        label->setBuddy(list);
        dateGrid->addWidget(label, 0, column);
        dateGrid->addWidget(list, 1, column);
        return list;
    };
    const QStringList years = entry::yearTexts();
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months.append(standaloneMonthName(month));
    m_month = addList(0, tr("M&onth"), QStringLiteral("cboMonth"), tr("Month of birth"), months,
                      person.month >= 1 ? person.month - 1 : 0);
    m_day = addList(1, tr("&Day"), QStringLiteral("cboDate"), tr("Day of birth"), entry::dayTexts(),
                    person.day >= 1 ? person.day - 1 : 0);
    m_year = addList(2, tr("&Year"), QStringLiteral("cboYear"), tr("Year of birth"), years,
                     std::max(0, int(years.indexOf(QString::number(person.year)))));

    auto *more = new QFormLayout;
    m_notes = new QPlainTextEdit(person.notes, this);
    m_notes->setObjectName(QStringLiteral("txtNotes"));
    m_notes->setAccessibleName(tr("Notes"));
    m_notes->setAccessibleDescription(tr("Anything to keep about the person; searches find it."));
    m_notes->setTabChangesFocus(true);
    m_tags = new QLineEdit(person.tags, this);
    m_tags->setObjectName(QStringLiteral("txtTags"));
    m_tags->setAccessibleName(tr("Tags"));
    m_tags->setAccessibleDescription(tr("Words that group people, separated by commas: client, family."));
    more->addRow(tr("&Notes:"), m_notes);
    more->addRow(tr("&Tags:"), m_tags);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setDefault(true);
    save->setAccessibleDescription(tr("Checks the entry and keeps the person in People."));
    // The program's own word, in its catalogues.
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAccessibleDescription(tr("Closes the window without keeping anything."));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(birth);
    layout->addLayout(more, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &PersonDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PersonDialog::reject);
    m_first->setFocus();
    holdWrappedText(this, 40);
    keepOnScreen(this);
}

void PersonDialog::accept()
{
    const auto checked =
        checkedEntry({m_first->text(), m_middle->text(), m_last->text(),
                      QString::number(m_month->currentData().toInt()), m_day->currentText(), m_year->currentText()});
    if (const entry::Refusal *refusal = std::get_if<entry::Refusal>(&checked)) {
        platform().information(this, refusal->message);
        QWidget *focus = nullptr;
        switch (refusal->focus) {
        case entry::Field::FirstName:
            focus = m_first;
            break;
        case entry::Field::LastName:
            focus = m_last;
            break;
        case entry::Field::Date:
            focus = m_day;
            break;
        case entry::Field::Month:
            focus = m_month;
            break;
        case entry::Field::Year:
            focus = m_year;
            break;
        case entry::Field::None:
            break;
        }
        if (focus)
            focus->setFocus();
        return;
    }
    PersonRecord kept = std::get<PersonRecord>(checked);
    kept.id = m_person.id;
    kept.added = m_person.added;
    kept.lastOpened = m_person.lastOpened;
    kept.notes = m_notes->toPlainText();
    kept.tags = normalTags(m_tags->text());
    m_person = kept;
    QDialog::accept();
}

} // namespace velor::people
