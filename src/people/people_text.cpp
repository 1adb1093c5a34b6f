#include "people_text.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <mutex>
#include <unicode/ucol.h>

namespace velor::people
{

namespace
{

// The collators made so far, by the name of their language; each is made
// once and kept for the program's life.
struct Collators {
    std::mutex lock;
    QHash<QString, UCollator *> made;
};

Collators &collators()
{
    static Collators shared;
    return shared;
}

// The collator of the language; the root collation (the Unicode order every
// language starts from) where ICU has none. Called under the lock.
UCollator *collatorFor(const QString &name)
{
    Collators &all = collators();
    if (const auto found = all.made.constFind(name); found != all.made.cend())
        return *found;
    UErrorCode status = U_ZERO_ERROR;
    UCollator *made = ucol_open(name.toLatin1().constData(), &status);
    if (U_SUCCESS(status))
        ucol_setAttribute(made, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    if (U_FAILURE(status))
        made = nullptr;
    all.made.insert(name, made);
    return made;
}

} // namespace

QString searchFolded(QStringView text)
{
    // Quick for text without marks, which most is.
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text.toString().toLower();
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

QStringList searchWords(const QString &search)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return searchFolded(search).split(spaces, Qt::SkipEmptyParts);
}

QString collationName()
{
    const QString name = QLocale().name();
    return name == QLatin1String("C") ? QStringLiteral("en_US_POSIX") : name;
}

QByteArray nameSortKey(QStringView name, const QString &collation)
{
    Collators &all = collators();
    const std::lock_guard<std::mutex> hold(all.lock);
    UCollator *made = collatorFor(collation);
    if (!made)
        return searchFolded(name).toUtf8();
    const auto *text = reinterpret_cast<const UChar *>(name.utf16());
    QByteArray bytes(64, Qt::Uninitialized);
    int32_t length = ucol_getSortKey(made, text, int32_t(name.size()), reinterpret_cast<uint8_t *>(bytes.data()),
                                     int32_t(bytes.size()));
    if (length > bytes.size()) {
        bytes.resize(length);
        length = ucol_getSortKey(made, text, int32_t(name.size()), reinterpret_cast<uint8_t *>(bytes.data()),
                                 int32_t(bytes.size()));
    }
    // The key ends with a zero byte, which comparisons do not need.
    bytes.resize(std::max(0, length - 1));
    return bytes;
}

} // namespace velor::people
