#include "people_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <mutex>
#include <unicode/ucol.h>

namespace velor::people
{

namespace
{

struct Collator {
    QString name;
    UCollator *collator = nullptr;
};

// One collator for the program, for the user's language when it starts.
const Collator &collator()
{
    static const Collator shared = [] {
        Collator made;
        made.name = QLocale().name();
        if (made.name == QLatin1String("C"))
            made.name = QStringLiteral("en_US_POSIX");
        UErrorCode status = U_ZERO_ERROR;
        made.collator = ucol_open(made.name.toLatin1().constData(), &status);
        if (U_SUCCESS(status))
            ucol_setAttribute(made.collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
        if (U_FAILURE(status))
            made.collator = nullptr;
        return made;
    }();
    return shared;
}

std::mutex &collatorLock()
{
    static std::mutex lock;
    return lock;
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
    return collator().name;
}

QByteArray nameSortKey(QStringView name)
{
    UCollator *made = collator().collator;
    if (!made)
        return searchFolded(name).toUtf8();
    const auto *text = reinterpret_cast<const UChar *>(name.utf16());
    QByteArray bytes(64, Qt::Uninitialized);
    const std::lock_guard<std::mutex> hold(collatorLock());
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
