#pragma once

#include "numerology/compatibility.h"
#include "numerology/forecast.h"
#include "numerology/reading.h"
#include "report/renderer.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// velor-reading --batch: the readings of every person in a CSV file, in one
// process, row after row.
namespace velor::cli
{

// One reading in a file format (text, html, json or pdf), as velor-reading
// writes it for one person; throws the reading's first calculation error. A
// number's message goes to the last argument.
using ReadingWriter = std::function<QByteArray(const Reading &, const QString &format, const RenderOptions &,
                                               const std::function<void(const QString &)> &)>;

// One forecast in a file format (text, html, json or pdf), as velor-reading
// writes it for one person; throws the forecast's first calculation error.
using ForecastWriter = std::function<QByteArray(const Forecast &, const QString &format, const RenderOptions &)>;
// A compatibility reading in a file format, the same way.
using CompatibilityWriter = std::function<QByteArray(
    const Compatibility &, const QString &format, const RenderOptions &, const std::function<void(const QString &)> &)>;

struct BatchOptions {
    QString input;                          // a CSV file, or "-" for standard input
    QString format;                         // jsonl: one line of JSON per row; text, html, json, pdf: one file per row
    QString output;                         // jsonl: where the lines go ("-" or empty: standard output)
    QString outputDir;                      // the other formats: the folder the files go to
    bool force = false;                     // replace files already in outputDir
    bool withDocument = false;              // jsonl: add the document as plain text
    QDate today;                            // for rows without a date of their own
    int jobs = 1;                           // rows computed at once
    RenderOptions render;                   // the maker's site and the working
    ReadingWriter writeReading;             // for the files and the documents
    CompatibilityWriter writeCompatibility; // the same for a row with a partner
    // --forecast: each row's forecast over these years (both included), in
    // place of its reading.
    std::optional<std::pair<int, int>> forecastYears;
    ForecastWriter writeForecast; // for the forecasts' files
};

// Runs the batch; returns the exit status: 0 when every row was read, 1
// when a row was refused or an output failed, 2 when the input cannot be
// read or its header is unusable. Every message goes to standard error.
int runBatch(const BatchOptions &options);

} // namespace velor::cli
