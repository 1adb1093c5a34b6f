#pragma once

#include "numerology/compatibility.h"
#include "renderer.h"
#include "report_document.h"

// The compatibility reading as a report document.
namespace velor
{

// The compatibility reading as a document: both people (name and birth date),
// the table of the five numbers side by side with relation and score, the texts,
// the relationship number, both Personal Years, the overall score and its band,
// the pair chart, and the working of each when options.working. caption: for
// the window title, carrying both names.
ReportDocument compatibilityDocument(const Compatibility &c, const RenderOptions &options);

} // namespace velor
