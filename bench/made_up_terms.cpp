#include "made_up_terms.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>

namespace velor::bench
{

QString term(quint32 i)
{
    static const char *syllables[] = {"ka",  "lo", "mi", "ra", "ve", "su", "ti", "no",
                                      "shi", "de", "ar", "el", "om", "ur", "an", "is"};
    quint32 seed = i * 2654435761u + 12345u;
    QString text;
    for (int word = 0; word < 2; ++word) {
        const int count = 2 + int(seed % 3);
        for (int s = 0; s < count; ++s) {
            seed = seed * 1103515245u + 12345u;
            QString syllable = QString::fromLatin1(syllables[(seed >> 16) % 16]);
            if (s == 0)
                syllable[0] = syllable[0].toUpper();
            text += syllable;
        }
        text += QLatin1Char(' ');
    }
    return text + QString::number(i);
}

bool writeTerms(const QString &path, quint32 first, quint32 count)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT)")) &&
             db.transaction() &&
             query.prepare(QStringLiteral("INSERT INTO numerology (Names, Key, link) VALUES ('numerology', ?, ?)"));
        for (quint32 i = first; ok && i < first + count; ++i) {
            query.bindValue(0, term(i));
            query.bindValue(1, QStringLiteral("https://www.velor.example/terms/") + QString::number(i));
            ok = query.exec();
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

} // namespace velor::bench
