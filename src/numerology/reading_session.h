#pragma once

#include "profile.h"
#include "reading_state.h"
#include "report_target.h"
#include "result_labels.h"

#include <QDate>
#include <functional>

namespace velor
{

// Everything the calculations share during one program run: the stored
// values, the two flags, the result labels, and where the inputs and the
// report blocks come from and go to.
class ReadingSession
{
public:
    ReadingState state;
    ResultLabels labels;
    bool ComprehensiveMode = false;
    bool CalculateOnly = false;

    // The person as the entry form holds it right now.
    std::function<PersonProfile()> profile;
    // Today's local date, read afresh at every calculation.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // The single-reading window (frmDisp) and the comprehensive document
    // (frmSaveDocument).
    ReportTarget *singleReading = nullptr;
    ReportTarget *comprehensiveDocument = nullptr;
    // The maker's web address, shown in every credit line.
    QString makerSite;
    // Receives a message that a calculation shows in the single-reading
    // window while no window can be shown (the command line).
    std::function<void(const QString &)> notice;

    ReportTarget &target() { return ComprehensiveMode ? *comprehensiveDocument : *singleReading; }
    bool targetIsSingleReading() const { return !ComprehensiveMode; }
};

} // namespace velor
