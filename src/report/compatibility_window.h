#pragma once

#include "numerology/compatibility.h"
#include "renderer.h"
#include "report_window.h"

class QCheckBox;

namespace velor
{

struct ChartPicture;

// The pair's chart as the chart window shows it (CompatibilityWindow's
// Chart).
ChartPicture compatibilityPicture(const Compatibility &compatibility);

// The compatibility reading of two people, object name "frmCompatibility":
// the report (both people, their five numbers side by side, the texts, the
// relationship number, both Personal Years and the overall score) with the
// report window's Print, Save as PDF, Back and Exit; "Show the working",
// which writes the report again with or without its working; Chart, the
// pair's chart in a window of its own; and the two Saves, each writing one
// person's entry as an ordinary saved reading, so that the pair can be
// opened again. The title carries both names.
class CompatibilityWindow : public ReportWindow
{
    Q_OBJECT
public:
    // options.working sets "Show the working" as the window opens.
    CompatibilityWindow(Compatibility compatibility, const RenderOptions &options, QWidget *parent = nullptr);

    const Compatibility &compatibility() const { return m_compatibility; }

private slots:
    void showWorking(bool on);
    // The pair's chart in a window of its own, until it is closed.
    void showChart();
    // Saves the second person's entry as a reading (a .num file).
    void savePartnerReading();

protected:
    QString reportName() const override;
    QString pdfTitle() const override;

private:
    // Shows the report as the options ask.
    void render();

    Compatibility m_compatibility;
    RenderOptions m_options;
    QCheckBox *m_working = nullptr;
    QPushButton *m_chart = nullptr;
    QPushButton *m_savePartner = nullptr;
};

} // namespace velor
