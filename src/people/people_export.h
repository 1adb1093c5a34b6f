#pragma once

#include "person_record.h"

#include <QByteArray>
#include <QList>

// The people list, or some of its people, as CSV: the batch's columns
// (first, middle, last, month, day, year) with notes and tags, so that the
// file can be imported again or read by velor-reading --batch, and if
// wanted the six core numbers.
namespace velor::people
{

QByteArray exportCsv(const QList<PersonRecord> &people, bool withNumbers);

} // namespace velor::people
