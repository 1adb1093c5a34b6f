#include "reading_window.h"

#include "forecast_window.h"
#include "numerology/errors.h"
#include "numerology/reading.h"
#include "partner_dialog.h"
#include "people/people_open.h"
#include "people/people_reading.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"
#include "reading_form_table.h"
#include "report/chart_window.h"
#include "report/compatibility_window.h"
#include "report/renderer.h"
#include "web/web_pages.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <vector>

namespace velor
{

namespace
{
// Marks a letter of each caption as its mnemonic, one that none of taken
// is and no other caption has: as many captions as the letters allow get
// one (the earlier ones first), each preferring the first letter of a word.
// A caption left without a letter stays as it is.
void giveMnemonics(const QList<QAbstractButton *> &buttons, const QString &taken)
{
    // The letters a caption may take, in its order of preference.
    QList<QList<qsizetype>> choices;
    for (QAbstractButton *button : buttons) {
        const QString text = button->text();
        QList<qsizetype> starts;
        QList<qsizetype> others;
        QString seen = taken;
        for (qsizetype i = 0; i < text.size() && !text.contains(QLatin1Char('&')); ++i) {
            const QChar c = text[i];
            if (!c.isLetter() || c.unicode() >= 128 || seen.contains(c, Qt::CaseInsensitive))
                continue;
            seen += c;
            (i == 0 || !text[i - 1].isLetter() ? starts : others).append(i);
        }
        choices.append(starts + others);
    }
    // A matching of captions to letters, grown one caption at a time along
    // a chain of captions that give their letter up for another.
    QMap<QChar, int> owner;
    QList<qsizetype> chosen(buttons.size(), -1);
    std::function<bool(int, QString &)> place = [&](int b, QString &visited) {
        for (const qsizetype i : std::as_const(choices[b])) {
            const QChar letter = buttons[b]->text()[i].toUpper();
            if (visited.contains(letter))
                continue;
            visited += letter;
            if (!owner.contains(letter) || place(owner.value(letter), visited)) {
                owner.insert(letter, b);
                chosen[b] = i;
                return true;
            }
        }
        return false;
    };
    for (int b = 0; b < buttons.size(); ++b) {
        QString visited;
        place(b, visited);
    }
    for (int b = 0; b < buttons.size(); ++b) {
        if (chosen[b] >= 0)
            buttons[b]->setText(buttons[b]->text().insert(chosen[b], QLatin1Char('&')));
    }
}
} // namespace

ReadingWindow::ReadingWindow(ReadingServices services, QWidget *parent)
    : QMainWindow(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmNumerology"));
    setAttribute(Qt::WA_DeleteOnClose);

    // On a screen too short for the form, the form scrolls.
    QWidget *central = scrollingCentralWidget(this);

    // The panel names the maker's site when there is one.
    const QString site = makerSite();
    m_buttonPanel = new QGroupBox(productName() + (site.isEmpty() ? QString() : QStringLiteral(" - ") + site), central);
    m_buttonPanel->setObjectName(QStringLiteral("fraButtons"));
    auto *grid = new QGridLayout(m_buttonPanel);
    // One button per number, in their places on the form, made row by row
    // so that Tab follows the rows.
    std::vector<const NumberButton *> byPlace;
    for (const NumberButton &info : numberButtons())
        byPlace.push_back(&info);
    std::sort(byPlace.begin(), byPlace.end(),
              [](const NumberButton *a, const NumberButton *b) { return a->place < b->place; });
    for (const NumberButton *info : byPlace) {
        auto *button = new QPushButton(tr(info->caption), m_buttonPanel);
        button->setObjectName(QString::fromLatin1(info->objectName));
        button->setAccessibleDescription(
            //: %1 the name of a number ("Life Path")
            tr("Shows the %1 of the person in a report window.")
                .arg(QCoreApplication::translate("Working", numberInfo(info->id).name)));
        grid->addWidget(button, info->place / 2, info->place % 2);
        m_buttons.insert(button->objectName(), button);
        const NumberId id = info->id;
        connect(button, &QPushButton::clicked, this, [this, id] { showNumber(id); });
    }
    const int index = int(byPlace.size());
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    m_comprehensive = new QPushButton(tr("Comprehensive Reading"), m_buttonPanel);
    m_comprehensive->setObjectName(QStringLiteral("cmdComprehensiveReading"));
    grid->addWidget(m_comprehensive, (index + 1) / 2, 0);
    // The reading at a glance, beside it.
    m_chart = new QPushButton(tr("Chart"), m_buttonPanel);
    m_chart->setObjectName(QStringLiteral("cmdChart"));
    m_chart->setToolTip(tr("The reading at a glance: the core numbers, the life timeline, the planes "
                           "and the Karmic Lessons on one page"));
    grid->addWidget(m_chart, (index + 1) / 2, 1);
    connect(m_chart, &QPushButton::clicked, this, &ReadingWindow::showChart);
    // The years, months and days ahead, on the row below.
    m_forecast = new QPushButton(tr("Forecast"), m_buttonPanel);
    m_forecast->setObjectName(QStringLiteral("cmdForecast"));
    m_forecast->setToolTip(tr("The years, months and days ahead: a forecast year by year, the Personal Months "
                              "and a calendar of Personal Days"));
    grid->addWidget(m_forecast, (index + 1) / 2 + 1, 0);
    connect(m_forecast, &QPushButton::clicked, this, &ReadingWindow::showForecast);
    // The working under every report; off unless the user asked for it.
    m_showWorking = new QCheckBox(tr("Show the &working"), m_buttonPanel);
    m_showWorking->setObjectName(QStringLiteral("chkShowWorking"));
    m_showWorking->setToolTip(tr("Add \"How it was calculated\" to every report: the letters, digits and "
                                 "reductions each number was computed from"));
    m_showWorking->setChecked(platform().settings()->value(QStringLiteral("Reading/ShowWorking"), false).toBool());
    grid->addWidget(m_showWorking, (index + 1) / 2 + 2, 0, 1, 2);
    connect(m_showWorking, &QCheckBox::toggled, this, &ReadingWindow::rememberShowWorking);

    // Whose reading this is, above the buttons.
    m_person = new QLabel(central);
    m_person->setObjectName(QStringLiteral("lblPerson"));
    m_person->setWordWrap(true);
    // The name as typed, never as markup.
    m_person->setTextFormat(Qt::PlainText);
    QFont personFont = m_person->font();
    personFont.setBold(true);
    m_person->setFont(personFont);

    // The result labels: never visible, starting from their captions.
    m_labelPanel = new QGroupBox(tr("All Labels"), central);
    m_labelPanel->setObjectName(QStringLiteral("fraAllLabels"));
    m_labelPanel->setVisible(false);
    auto *labelsLayout = new QVBoxLayout(m_labelPanel);
    for (const ResultLabel &label : resultLabels()) {
        auto *widget = new QLabel(tr(label.caption), m_labelPanel);
        widget->setObjectName(QString::fromLatin1(label.objectName));
        labelsLayout->addWidget(widget);
        m_labels.insert(widget->objectName(), widget);
    }

    m_keep = new QPushButton(tr("Keep in People"), central);
    m_keep->setObjectName(QStringLiteral("cmdKeepInPeople"));
    m_keep->setAccessibleDescription(tr("Keeps the person in People, the list of everyone you read."));
    // The person's numbers beside another's: a second entry, then the
    // compatibility reading.
    m_compatibility = new QPushButton(tr("Compatibility…"), central);
    m_compatibility->setObjectName(QStringLiteral("cmdCompatibility"));
    m_compatibility->setAccessibleDescription(
        tr("Asks for a second person and shows how the two people's numbers meet."));
    m_back = new QPushButton(tr("&Back"), central);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_exit = new QPushButton(tr("E&xit"), central);
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    m_banner = web::pageLabel(central, QStringLiteral("Label8"), web::bannerText(true), QStringLiteral("home-page"));
    m_cobrand = web::pageLabel(central, QStringLiteral("lblCobrand"), web::cobrandText(), QStringLiteral("co-brand"));
    m_fullBrand =
        web::pageLabel(central, QStringLiteral("lblFullBrand"), web::fullBrandText(), QStringLiteral("fully-branded"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_keep);
    buttons->addWidget(m_compatibility);
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(m_banner);
    layout->addWidget(m_person);
    layout->addWidget(m_buttonPanel);
    layout->addWidget(m_labelPanel);
    layout->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(m_cobrand);
    layout->addWidget(m_fullBrand);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *backItem = file->addAction(tr("&Back"));
    backItem->setObjectName(QStringLiteral("mnuBack"));
    QAction *keepItem = file->addAction(tr("&Keep in People"));
    keepItem->setObjectName(QStringLiteral("mnuKeepInPeople"));
    keepItem->setShortcut(Qt::CTRL | Qt::Key_K);
    file->addSeparator();
    // The other tools of the program, without leaving it.
    QAction *dictionaryItem = file->addAction(tr("Numerology &Dictionary"));
    dictionaryItem->setObjectName(QStringLiteral("mnuDictionary"));
    QAction *firstWindowItem = file->addAction(tr("Back to the &First Window"));
    firstWindowItem->setObjectName(QStringLiteral("mnuFirstWindow"));
    file->addSeparator();
    QAction *exitItem = file->addAction(tr("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnuExit"));
    const web::HelpMenu help = web::addHelpMenu(menuBar(), tr("Check for Software &Update"));

    connect(m_comprehensive, &QPushButton::clicked, this, &ReadingWindow::runComprehensiveReading);
    connect(m_back, &QPushButton::clicked, this, &ReadingWindow::goBack);
    connect(m_keep, &QPushButton::clicked, this, &ReadingWindow::keepInPeople);
    connect(m_compatibility, &QPushButton::clicked, this, &ReadingWindow::showCompatibility);
    connect(keepItem, &QAction::triggered, this, &ReadingWindow::keepInPeople);
    connect(backItem, &QAction::triggered, this, &ReadingWindow::goBackKeepingNames);
    connect(m_exit, &QPushButton::clicked, this, &ReadingWindow::exitProgram);
    connect(exitItem, &QAction::triggered, this, &ReadingWindow::exitProgram);
    connect(dictionaryItem, &QAction::triggered, this, [this] { emit dictionaryRequested(this); });
    connect(firstWindowItem, &QAction::triggered, this, &ReadingWindow::goToFirstWindow);
    connect(help.about, &QAction::triggered, this, &ReadingWindow::aboutRequested);

    m_comprehensive->setAccessibleDescription(tr("Writes every number of the reading into one document."));
    m_back->setAccessibleDescription(tr("Returns to the entry form with its names emptied."));
    m_exit->setAccessibleDescription(tr("Ends the program."));
    m_chart->setAccessibleDescription(m_chart->toolTip());
    m_forecast->setAccessibleDescription(m_forecast->toolTip());

    // Alt and a letter presses a button: the number buttons, the
    // Comprehensive Reading and the Chart get the letters nothing else of
    // the window uses.
    QList<QAbstractButton *> unmarked;
    for (const NumberButton *info : byPlace)
        unmarked.append(m_buttons.value(QString::fromLatin1(info->objectName)));
    unmarked << m_comprehensive << m_chart << m_forecast << m_keep << m_compatibility;
    QStringList marked;
    for (QAction *title : menuBar()->actions())
        marked << title->text();
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_back), static_cast<QAbstractButton *>(m_exit),
                                    static_cast<QAbstractButton *>(m_showWorking)})
        marked << button->text();
    QString taken;
    for (const QString &text : std::as_const(marked)) {
        // The letter after a single "&".
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size())
            taken += text[at + 1].toUpper();
    }
    giveMnemonics(unmarked, taken);

    // The form is made for one person: Back closes it, and Next makes it
    // anew.
    showPerson();

    enterPressesButtons(this);
    holdWrappedText(central, 56);
    keepOnScreen(this);
}

void ReadingWindow::showPerson()
{
    const Person person = m_services.person();
    setWindowTitle(personCaption(person.DisplayName()));
    //: The person above the buttons: %1 the names, %2 the date of birth
    m_person->setText(tr("%1, born %2").arg(person.DisplayName(), person.BirthDate()));
    for (const ResultLabel &label : resultLabels())
        m_labels.value(QLatin1String(label.objectName))->setText(tr(label.caption));
}

void ReadingWindow::showError(int number, const QString &description)
{
    //: A calculation that failed: %1 the error's number, %2 its description
    platform().error(this, tr("Error %1: %2").arg(number).arg(description));
}

void ReadingWindow::showLabels(const QList<LabelId> &labels, const Reading &reading)
{
    for (const LabelId id : labels) {
        // A label the reading gives no text (Maturity without a Life Path or
        // a Destiny) keeps its caption.
        if (hasLabelText(reading, id))
            m_labels.value(QLatin1String(velor::resultLabel(id).objectName))->setText(labelText(reading, id));
    }
}

namespace
{
// A number's message, alone in the single-reading window: one plain line.
ReportDocument noticeReport(const ReportDocument &document, const QString &notice)
{
    ReportDocument shown;
    shown.person = document.person;
    ReportBuilder(shown).paragraph(notice, report_style::plain, 0);
    return shown;
}
} // namespace

RenderOptions ReadingWindow::renderOptions() const
{
    RenderOptions options;
    options.makerSite = m_services.makerSite;
    options.working = m_showWorking->isChecked();
    return options;
}

void ReadingWindow::showNumber(NumberId id)
{
    const Reading reading = calculate(m_services.person(), m_services.today());
    if (const auto &error = reading.error(id)) {
        showError(error->number(), error->description());
        return;
    }
    showLabels(numberButton(id).labels, reading);
    const ReportDocument document = renderNumber(reading, id, renderOptions());
    // A number that gives a message instead of its section shows the
    // message.
    m_services.showSingle(document.notices.isEmpty() ? document
                                                     : noticeReport(document, document.notices.join(QString())));
}

void ReadingWindow::runComprehensiveReading()
{
    const Reading reading = calculate(m_services.person(), m_services.today());
    if (const auto error = reading.firstError()) {
        showError(error->number(), error->description());
        return;
    }
    for (const NumberButton &button : numberButtons())
        showLabels(button.labels, reading);
    const ReportDocument document = renderComprehensive(reading, renderOptions());
    for (const QString &notice : document.notices)
        m_services.showSingle(noticeReport(document, notice));
    m_services.showDocument(document);
}

void ReadingWindow::showChart()
{
    const Reading reading = calculate(m_services.person(), m_services.today(), false);
    if (const auto error = reading.firstError()) {
        showError(error->number(), error->description());
        return;
    }
    ChartWindow window(reading, this);
    window.exec();
}

void ReadingWindow::showForecast()
{
    ForecastWindow window(m_services.person(), m_services.today(), renderOptions(), this);
    window.exec();
}

void ReadingWindow::showCompatibility()
{
    const Person first = m_services.person();
    PartnerDialog entry(first, this);
    // The partner of the last compatibility reading, to compare again or
    // to change.
    if (m_partner)
        entry.fill(*m_partner);
    if (entry.exec() != QDialog::Accepted || !entry.partner())
        return;
    m_partner = entry.partner();
    // A report window closes itself for good.
    auto *window = new CompatibilityWindow(compare(first, *m_partner, m_services.today()), renderOptions(), this);
    window->exec();
}

void ReadingWindow::rememberShowWorking(bool on)
{
    platform().settings()->setValue(QStringLiteral("Reading/ShowWorking"), on);
}

void ReadingWindow::closeForBack(bool emptyNames)
{
    m_closingForBack = true;
    close();
    emit backRequested(emptyNames);
}

void ReadingWindow::goBack()
{
    closeForBack(true);
}

void ReadingWindow::goBackKeepingNames()
{
    closeForBack(false);
}

void ReadingWindow::goToFirstWindow()
{
    // Closed as by Back, without showing the entry form.
    m_closingForBack = true;
    close();
    emit firstWindowRequested();
}

void ReadingWindow::keepInPeople()
{
    people::keepInPeople(this, people::recordOf(m_services.person()));
}

void ReadingWindow::exitProgram()
{
    EndProgram();
}

void ReadingWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_closingForBack)
        EndProgram();
}

} // namespace velor
