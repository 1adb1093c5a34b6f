#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

namespace velor
{

// A run-time error of a calculation, carrying the number and description the
// reading form shows (6 "Overflow", 11 "Division by zero", 13 "Type mismatch").
class NumerologyError : public std::exception
{
public:
    NumerologyError(int number, QString description)
        : m_number(number), m_description(std::move(description)), m_what(m_description.toStdString())
    {
    }
    int number() const { return m_number; }
    QString description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

    // The descriptions in the user's language.
    static NumerologyError overflow() { return {6, QCoreApplication::translate("NumerologyError", "Overflow")}; }
    static NumerologyError divisionByZero()
    {
        return {11, QCoreApplication::translate("NumerologyError", "Division by zero")};
    }
    static NumerologyError typeMismatch()
    {
        return {13, QCoreApplication::translate("NumerologyError", "Type mismatch")};
    }

private:
    int m_number;
    QString m_description;
    std::string m_what;
};

} // namespace velor
