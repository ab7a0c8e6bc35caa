// Delphi's System unit as the rest of the tree needs it: the plain integer
// names, the exception root with the run-time library's own exceptions, and
// the two value types every layer passes around (Currency, TDateTime).
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <exception>

using Byte = quint8;
using ShortInt = qint8;
using Word = quint16;
using SmallInt = qint16;
using Cardinal = quint32;
using Int64 = qint64;

// Root of every exception the program raises. Message() is what users see;
// ClassName() is what the error report and logs print.
class Exception : public std::exception {
public:
    Exception() = default;
    explicit Exception(const QString& Msg, int HelpContext = 0);
    ~Exception() override = default;

    QString Message() const { return FMessage; }
    void SetMessage(const QString& Msg);
    int HelpContext() const { return FHelpContext; }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override;

private:
    QString FMessage;
    int FHelpContext = 0;
    QByteArray FWhat;   // UTF-8 copy of FMessage for std::exception users
};

// Declares an exception class with its Delphi parent and name.
#define QD_DECLARE_EXCEPTION(Name, Parent)                                   \
    class Name : public Parent {                                             \
    public:                                                                  \
        Name() = default;                                                    \
        explicit Name(const QString& Msg, int HelpContext = 0)               \
            : Parent(Msg, HelpContext) {}                                    \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

QD_DECLARE_EXCEPTION(EAbort, Exception)
QD_DECLARE_EXCEPTION(EConvertError, Exception)
QD_DECLARE_EXCEPTION(EInvalidOperation, Exception)
QD_DECLARE_EXCEPTION(EInvalidArgument, Exception)
QD_DECLARE_EXCEPTION(EAssertionFailed, Exception)
QD_DECLARE_EXCEPTION(EListError, Exception)
QD_DECLARE_EXCEPTION(EStringListError, EListError)
QD_DECLARE_EXCEPTION(EStreamError, Exception)
QD_DECLARE_EXCEPTION(EReadError, EStreamError)
QD_DECLARE_EXCEPTION(EWriteError, EStreamError)
QD_DECLARE_EXCEPTION(EFOpenError, EStreamError)
QD_DECLARE_EXCEPTION(EFCreateError, EStreamError)
QD_DECLARE_EXCEPTION(EInOutError, Exception)
QD_DECLARE_EXCEPTION(EVariantError, Exception)
QD_DECLARE_EXCEPTION(EMathError, Exception)
QD_DECLARE_EXCEPTION(EOverflow, EMathError)
QD_DECLARE_EXCEPTION(EZeroDivide, EMathError)
QD_DECLARE_EXCEPTION(EInvalidOp, EMathError)
QD_DECLARE_EXCEPTION(EIntError, Exception)
QD_DECLARE_EXCEPTION(EIntOverflow, EIntError)
QD_DECLARE_EXCEPTION(EDivByZero, EIntError)

// Silent cancel: raises EAbort ("Operation aborted"), which Guard swallows.
[[noreturn]] void Abort();
// Delphi's Assert: raises EAssertionFailed with Msg (never aborts the process).
void Assert(bool Condition, const QString& Msg = QStringLiteral("Assertion failed"));

// Delphi TDateTime: days since 1899-12-30, fraction = time of day. Arithmetic
// is on the double, so "Date() + 30" and "DataFin + 0.99999" read as in Delphi.
// Conversion to double is explicit so that a TDateTime never silently becomes
// a double QVariant.
class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr TDateTime(double Value) : FValue(Value) {}   // NOLINT: implicit like Delphi
    constexpr double Value() const { return FValue; }
    constexpr explicit operator double() const { return FValue; }

    friend constexpr TDateTime operator+(TDateTime a, double Days) { return TDateTime(a.FValue + Days); }
    friend constexpr TDateTime operator-(TDateTime a, double Days) { return TDateTime(a.FValue - Days); }
    friend constexpr double operator-(TDateTime a, TDateTime b) { return a.FValue - b.FValue; }
    TDateTime& operator+=(double Days) { FValue += Days; return *this; }
    TDateTime& operator-=(double Days) { FValue -= Days; return *this; }
    friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.FValue == b.FValue; }
    friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.FValue <=> b.FValue; }

private:
    double FValue = 0.0;
};

Q_DECLARE_METATYPE(TDateTime)
