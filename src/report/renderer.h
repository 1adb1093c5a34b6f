#pragma once

#include "numerology/reading.h"
#include "numerology/report_target.h"

#include <functional>

// Turns a reading and the interpretation texts into report blocks.
namespace velor
{

inline const QString CRLF = QStringLiteral("\r\n");

struct RenderOptions {
    // A block for the single-reading window (its caption, a blank line after
    // the heading) or for the comprehensive reading.
    bool single = true;
    // The maker's web address, in every credit line.
    QString makerSite;
    // Adds "How it was calculated" to every block.
    bool working = false;
    // Receives a message a number gives instead of its block (Maturity
    // without a Life Path or a Destiny).
    std::function<void(const QString &)> notice;
};

// One number's block. A number whose arithmetic failed throws its error
// before anything is written.
void renderBlock(const Reading &reading, NumberId id, ReportTarget &target, const RenderOptions &options);

// The whole comprehensive reading: the chart (for a target with pages), the
// person, every block in the table's order, the closing lines. Throws the first number's error, if any, before
// anything is written.
void renderComprehensive(const Reading &reading, ReportTarget &target, const RenderOptions &options);

// "Weak", "Average" or "Strong".
QString planeRatingText(PlaneRating rating);

// The text a result label shows once its number is computed.
QString labelText(const Reading &reading, LabelId id);

} // namespace velor
