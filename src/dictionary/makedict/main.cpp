// Builds a dictionary database from a list of terms, one a line, its fields
// separated by tabs: the term, the term's web address and, optionally, its
// definition and its related terms (separated by "; "). Every record gets
// the category "numerology".
//
//     velor_makedict terms.tsv numerology.dll

#include "dictionary/dictionary_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

using velor::DictionaryRecord;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: velor_makedict TERMS.tsv OUTPUT\n");
        return 2;
    }
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "velor_makedict: cannot read %s: %s\n", qPrintable(args.at(1)),
                     qPrintable(input.errorString()));
        return 1;
    }
    QList<DictionaryRecord> records;
    QTextStream stream(&input);
    int lineNumber = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2 || fields.size() > 4 || fields.at(0).trimmed().isEmpty() ||
            fields.at(1).trimmed().isEmpty()) {
            std::fprintf(stderr,
                         "%s:%d: expected a term, a tab and a web address, then optionally a tab and a "
                         "definition, and a tab and related terms\n",
                         qPrintable(args.at(1)), lineNumber);
            return 1;
        }
        records.append({QString::fromUtf16(velor::DictionaryCategory), fields.at(0).trimmed(), fields.at(1).trimmed(),
                        fields.value(2).trimmed(), fields.value(3).trimmed()});
    }
    const QString failure = velor::DictionaryStore::create(args.at(2), records);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "velor_makedict: cannot write %s: %s\n", qPrintable(args.at(2)), qPrintable(failure));
        return 1;
    }
    return 0;
}
