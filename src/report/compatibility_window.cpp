/*
 * Builds the compatibility window on top of ReportWindow, and the chart picture of a pair. The
 * constructor adds a working checkbox, a Chart button and a second save button to the inherited
 * layout. It then sets the tab order, connects the signals and renders once. Each render builds
 * the whole report again from m_compatibility and m_options. Toggling the checkbox changes
 * m_options.working and renders again; Chart opens a modal ChartWindow over a newly built picture;
 * the partner save writes person b through the platform's save dialog. reportName and pdfTitle
 * build their names from both people.
 */
#include "compatibility_window.h"

#include "chart_window.h"
#include "compatibility_chart.h"
#include "compatibility_report.h"
#include "platform/file_writing.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "report_pdf.h"
#include "saved_reading.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace velor
{

namespace
{
QString nameOf(const Reading &reading)
{
    return reading.person.DisplayName();
}

} // namespace

ChartPicture compatibilityPicture(const Compatibility &compatibility)
{
    // The chart is built once and shared by pointer, so every painting and export callback below
    // draws the same chart, which stays alive as long as any copy of those callbacks does.
    auto chart = std::make_shared<const CompatibilityChart>(compatibilityChartOf(compatibility));
    //: The two people of a compatibility reading: %1 the first, %2 the second
    const QString pair = CompatibilityWindow::tr("%1 and %2").arg(nameOf(compatibility.a), nameOf(compatibility.b));
    ChartPicture picture;
    picture.name = pair;
    picture.caption = personCaption(pair, CompatibilityWindow::tr("Compatibility Chart"));
    //: The accessible name of the drawn chart of a pair; %1 both names
    picture.spokenName = CompatibilityWindow::tr("Compatibility chart of %1").arg(pair);
    picture.description = compatibilityChartDescription(*chart);
    picture.shape = compatibilityChartSize();
    // paint draws into a given rectangle, while paintPage lays the chart out on a paged device;
    // both only read the shared chart.
    picture.paint = [chart](QPainter &painter, const QRectF &area) { paintCompatibilityChart(painter, area, *chart); };
    picture.paintPage = [chart](QPainter &painter, QPagedPaintDevice &device) {
        paintCompatibilityChartPage(painter, device, *chart);
    };
    picture.pdf = [chart] { return ChartPdf(*chart); };
    picture.svg = [chart] { return compatibilityChartSvg(*chart); };
    return picture;
}

CompatibilityWindow::CompatibilityWindow(Compatibility compatibility, const RenderOptions &options, QWidget *parent)
    : ReportWindow(QStringLiteral("frmCompatibility"), parent), m_compatibility(std::move(compatibility)),
      m_options(options)
{
    setWindowTitle(
        personCaption(CompatibilityWindow::tr("%1 and %2").arg(nameOf(m_compatibility.a), nameOf(m_compatibility.b)),
                      tr("Compatibility")));
    // The person callback gets a copy of the first person, so it does not read m_compatibility
    // when it is called.
    const Person first = m_compatibility.a.person;
    person = [first] { return first; };

    m_working = new QCheckBox(tr("Show the &working"), this);
    m_working->setObjectName(QStringLiteral("chkShowWorking"));
    m_working->setToolTip(tr("Add \"How it was calculated\" under every pair: the values compared, how they meet, "
                             "and how the score was weighed"));
    // The toggled signal is connected only further down, so setting the initial state here does
    // not cause a render before the one at the end of the constructor.
    m_working->setChecked(m_options.working);
    m_chart = new QPushButton(tr("C&hart"), this);
    m_chart->setObjectName(QStringLiteral("cmdChart"));
    m_chart->setAccessibleDescription(tr("Shows the pair at a glance: the core numbers side by side, the two "
                                         "timelines and the score."));
    saveButton()->setText(tr("&Save Reading…"));
    //: %1 the name of the reading form's person
    saveButton()->setAccessibleDescription(
        tr("Saves the entry of %1, so that the pair can be opened again.").arg(nameOf(m_compatibility.a)));
    m_savePartner = new QPushButton(tr("Save P&artner's Reading…"), this);
    m_savePartner->setObjectName(QStringLiteral("cmdSavePartner"));
    //: %1 the name of the second person
    m_savePartner->setAccessibleDescription(
        tr("Saves the entry of %1, so that the pair can be opened again.").arg(nameOf(m_compatibility.b)));
    backButton()->setAccessibleDescription(tr("Returns to the reading form."));

    // The insert positions count widgets already in the inherited layouts; Chart's position 4 is
    // counted after the partner button has been added at 1, so reordering these inserts moves
    // Chart.
    windowLayout()->insertWidget(1, m_working);
    buttonRow()->insertWidget(1, m_savePartner);
    buttonRow()->insertWidget(4, m_chart);
    // Tab goes down the window and along the row of buttons.
    setTabOrder(textBox(), m_working);
    setTabOrder(m_working, saveButton());
    setTabOrder(saveButton(), m_savePartner);
    setTabOrder(m_savePartner, printButton());
    setTabOrder(printButton(), pdfButton());
    setTabOrder(pdfButton(), m_chart);
    setTabOrder(m_chart, backButton());
    setTabOrder(backButton(), exitButton());

    connect(m_working, &QCheckBox::toggled, this, &CompatibilityWindow::showWorking);
    connect(m_chart, &QPushButton::clicked, this, &CompatibilityWindow::showChart);
    connect(m_savePartner, &QPushButton::clicked, this, &CompatibilityWindow::savePartnerReading);

    // Rendering comes last, once every widget exists and m_options holds the flag the checkbox
    // shows.
    render();
}

void CompatibilityWindow::render()
{
    // render reads only the pair and m_options, so any option change has to be stored in m_options
    // before this is called.
    showReport(compatibilityDocument(m_compatibility, m_options));
}

void CompatibilityWindow::showWorking(bool on)
{
    // The flag is stored first because render takes the working setting from m_options, not from
    // the checkbox.
    m_options.working = on;
    render();
}

void CompatibilityWindow::showChart()
{
    // exec runs the chart window modally, so this slot returns only after that window closes, and
    // the window on the stack ends with the slot.
    ChartWindow window(compatibilityPicture(m_compatibility), this);
    window.exec();
}

void CompatibilityWindow::savePartnerReading()
{
    const Person partner = m_compatibility.b.person;
    FileDialogOptions options;
    options.title = tr("Save the Partner's Reading");
    options.filter = tr("Velor Reading (*.num)");
    options.defaultSuffix = QStringLiteral("num");
    options.confirmOverwrite = true;
    // The suggested name is built from the partner's display name with the "num" suffix, and the
    // second argument is empty.
    options.fileName = suggestedFileName(partner.DisplayName(), QString(), options.defaultSuffix);
    const QString path = platform().saveFileName(this, options);
    // An empty path ends the save without writing anything.
    if (path.isEmpty())
        return;
    // WriteSavedReading returns an empty string on success and a message otherwise; the error
    // shows the path with native separators, then a CR, then that message.
    const QString failure = WriteSavedReading(path, partner);
    if (!failure.isEmpty())
        //: %1 the file's path
        platform().error(this, tr("The reading could not be saved to %1.").arg(QDir::toNativeSeparators(path)) +
                                   QLatin1Char('\r') + failure);
}

// Used as the start of file names, for example "Ann and Ben compatibility".
QString CompatibilityWindow::reportName() const
{
    //: The start of a file name: %1 and %2 the two people's names
    return tr("%1 and %2 compatibility").arg(nameOf(m_compatibility.a), nameOf(m_compatibility.b));
}

QString CompatibilityWindow::pdfTitle() const
{
    return tr("Compatibility reading of %1 and %2").arg(nameOf(m_compatibility.a), nameOf(m_compatibility.b));
}

} // namespace velor
