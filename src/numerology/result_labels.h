#pragma once

#include <QList>
#include <QString>

namespace velor
{

// The result labels of the reading form: one text slot per number, starting
// from its design-time caption whenever the reading form loads.
class ResultLabels
{
public:
    struct Label {
        QString name;
        QString caption;
    };

    ResultLabels();

    static const QList<Label> &all();
    static QString caption(const QString &name);

    QString text(const QString &name) const;
    void set(const QString &name, const QString &text);
    void reset();

private:
    QList<QString> m_texts;
    static int indexOf(const QString &name);
};

} // namespace velor
