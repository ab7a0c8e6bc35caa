#include "Variants.h"

#include "Cp1252.h"
#include "DateUtils.h"
#include "SysUtils.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <limits>

namespace Variants_impl {

QString NomeDoTipo(Word Codigo) {
    if (Codigo & varArray) return QStringLiteral("Array ") + NomeDoTipo(Codigo & varTypeMask);
    switch (Codigo) {
        case varEmpty:
            return QStringLiteral("Empty");
        case varNull:
            return QStringLiteral("Null");
        case varSmallint:
            return QStringLiteral("Smallint");
        case varInteger:
            return QStringLiteral("Integer");
        case varSingle:
            return QStringLiteral("Single");
        case varDouble:
            return QStringLiteral("Double");
        case varCurrency:
            return QStringLiteral("Currency");
        case varDate:
            return QStringLiteral("Date");
        case varOleStr:
            return QStringLiteral("OleStr");
        case varError:
            return QStringLiteral("Error");
        case varBoolean:
            return QStringLiteral("Boolean");
        case varVariant:
            return QStringLiteral("Variant");
        case varShortInt:
            return QStringLiteral("ShortInt");
        case varByte:
            return QStringLiteral("Byte");
        case varWord:
            return QStringLiteral("Word");
        case varLongWord:
            return QStringLiteral("LongWord");
        case varInt64:
            return QStringLiteral("Int64");
        case varString:
            return QStringLiteral("String");
        default:
            return QStringLiteral("Unknown");
    }
}

[[noreturn]] void ErroConversao(const QVariant& V, Word Para) {
    throw EVariantError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(NomeDoTipo(VarType(V)), NomeDoTipo(Para)));
}

bool EhInteiro(Word Codigo) {
    switch (Codigo) {
        case varSmallint:
        case varInteger:
        case varShortInt:
        case varByte:
        case varWord:
        case varLongWord:
        case varInt64:
            return true;
        default:
            return false;
    }
}

bool EhNumero(Word Codigo) {
    return EhInteiro(Codigo) || Codigo == varSingle || Codigo == varDouble || Codigo == varCurrency ||
           Codigo == varDate || Codigo == varBoolean;
}

bool EhTexto(Word Codigo) { return Codigo == varString || Codigo == varOleStr; }

QString Texto(const QVariant& V) {
    if (V.metaType() == QMetaType::fromType<QByteArray>()) return Cp1252::Decode(V.toByteArray());
    return V.toString();  // QString and QChar only: no number formatting involved
}

TDateTime DataDe(const QVariant& V) {
    if (V.metaType() == QMetaType::fromType<QDate>()) return FromQDate(V.toDate());
    if (V.metaType() == QMetaType::fromType<QDateTime>()) return FromQDateTime(V.toDateTime());
    return V.value<TDateTime>();
}

// Double value of a numeric payload; Delphi's True is -1.
double Real(const QVariant& V, Word Codigo) {
    switch (Codigo) {
        case varEmpty:
            return 0;
        case varBoolean:
            return V.toBool() ? -1 : 0;
        case varCurrency:
            return V.value<Currency>().ToDouble();
        case varDate:
            return DataDe(V).Value();
        default:
            return V.toDouble();
    }
}

// Delphi rounds a real to an integer half to even.
qint64 Arredondar(double Valor, const QVariant& V, Word Para) {
    const double r = std::nearbyint(Valor);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) ErroConversao(V, Para);
    return qint64(r);
}

// A number from any numeric payload, or from text read with the decimal
// comma; Para names the target type in the error.
double ParaReal(const QVariant& V, Word Para) {
    const Word codigo = VarType(V);
    if (EhTexto(codigo)) {
        double d;
        if (!TryStrToFloat(Texto(V).trimmed(), d)) ErroConversao(V, Para);
        return d;
    }
    if (codigo != varEmpty && !EhNumero(codigo)) ErroConversao(V, Para);
    return Real(V, codigo);
}

qint64 ParaInteiro(const QVariant& V, Word Para) {
    const Word codigo = VarType(V);
    if (EhInteiro(codigo)) return V.toLongLong();
    if (EhTexto(codigo)) {
        qint64 n;
        if (TryStrToInt64(Texto(V).trimmed(), n)) return n;
    }
    return Arredondar(ParaReal(V, Para), V, Para);
}

template <class T>
QVariant Inteiro(const QVariant& V, Word Para) {
    const qint64 n = ParaInteiro(V, Para);
    if (n < qint64(std::numeric_limits<T>::min()) || n > qint64(std::numeric_limits<T>::max()))
        throw EVariantError(QStringLiteral("Variant overflow"));
    return QVariant::fromValue(T(n));
}

}  // namespace Variants_impl

QVariant Null() { return QVariant(); }

QVariant Unassigned() { return QVariant::fromValue(TUnassigned{}); }

bool VarIsNull(const QVariant& V) { return !V.isValid(); }

bool VarIsEmpty(const QVariant& V) { return V.metaType() == QMetaType::fromType<TUnassigned>(); }

bool VarIsClear(const QVariant& V) { return VarIsNull(V) || VarIsEmpty(V); }

bool VarIsArray(const QVariant& V) { return V.metaType() == QMetaType::fromType<QVariantList>(); }

Word VarType(const QVariant& V) {
    if (!V.isValid()) return varNull;
    const QMetaType t = V.metaType();
    if (t == QMetaType::fromType<TUnassigned>()) return varEmpty;
    if (t == QMetaType::fromType<Currency>()) return varCurrency;
    if (t == QMetaType::fromType<TDateTime>()) return varDate;
    switch (t.id()) {
        case QMetaType::Bool:
            return varBoolean;
        case QMetaType::Char:
        case QMetaType::SChar:
            return varShortInt;
        case QMetaType::UChar:
            return varByte;
        case QMetaType::Short:
            return varSmallint;
        case QMetaType::UShort:
            return varWord;
        case QMetaType::Int:
            return varInteger;
        case QMetaType::UInt:
            return varLongWord;
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return varInt64;
        case QMetaType::Float:
            return varSingle;
        case QMetaType::Double:
            return varDouble;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return varDate;
        case QMetaType::QString:
        case QMetaType::QChar:
        case QMetaType::QByteArray:
            return varString;
        case QMetaType::QVariantList:
            return varArray | varVariant;
        default:
            return varUnknown;
    }
}

QVariant VarArrayOf(const QVariantList& Values) { return QVariant(Values); }

QString VarToStr(const QVariant& V) {
    const Word codigo = VarType(V);
    switch (codigo) {
        case varNull:
        case varEmpty:
            return QString();
        case varBoolean:
            return V.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case varSingle:
            return FloatToStrF(V.toFloat(), ffGeneral, 7, 0);
        case varDouble:
            return FloatToStr(V.toDouble());
        case varCurrency:
            return CurrToStr(V.value<Currency>());
        case varDate:
            return DateTimeToStr(Variants_impl::DataDe(V));
        case varString:
            return Variants_impl::Texto(V);
        default:
            if (Variants_impl::EhInteiro(codigo)) {
                if (V.metaType().id() == QMetaType::ULongLong || V.metaType().id() == QMetaType::ULong)
                    return QString::number(V.toULongLong());
                return IntToStr(V.toLongLong());
            }
            Variants_impl::ErroConversao(V, varString);
    }
}

QString VarToStrDef(const QVariant& V, const QString& Default) { return VarIsClear(V) ? Default : VarToStr(V); }

double VarToFloat(const QVariant& V) { return Variants_impl::ParaReal(V, varDouble); }

qint64 VarToInt(const QVariant& V) { return Variants_impl::ParaInteiro(V, varInt64); }

Currency VarToCurr(const QVariant& V) {
    const Word codigo = VarType(V);
    if (codigo == varCurrency) return V.value<Currency>();
    if (Variants_impl::EhInteiro(codigo)) return Currency::FromInt64(V.toLongLong());
    if (Variants_impl::EhTexto(codigo)) {
        Currency c;
        if (!TryStrToCurr(Variants_impl::Texto(V).trimmed(), c)) Variants_impl::ErroConversao(V, varCurrency);
        return c;
    }
    return Currency(Variants_impl::ParaReal(V, varCurrency));
}

TDateTime VarToDateTime(const QVariant& V) {
    const Word codigo = VarType(V);
    if (codigo == varDate) return Variants_impl::DataDe(V);
    if (Variants_impl::EhTexto(codigo)) {
        TDateTime d;
        if (!TryStrToDateTime(Variants_impl::Texto(V).trimmed(), d)) Variants_impl::ErroConversao(V, varDate);
        return d;
    }
    return TDateTime(Variants_impl::ParaReal(V, varDate));
}

bool VarToBool(const QVariant& V) {
    const Word codigo = VarType(V);
    if (codigo == varBoolean) return V.toBool();
    if (Variants_impl::EhTexto(codigo)) {
        bool b;
        if (!TryStrToBool(Variants_impl::Texto(V).trimmed(), b)) Variants_impl::ErroConversao(V, varBoolean);
        return b;
    }
    return Variants_impl::ParaReal(V, varBoolean) != 0;
}

QVariant VarAsType(const QVariant& V, Word VarTypeCode) {
    const Word atual = VarType(V);
    if (VarTypeCode == varVariant || (VarTypeCode & varArray && atual == VarTypeCode)) return V;
    if (VarTypeCode == varEmpty) return Unassigned();
    if (VarTypeCode == varNull) return Null();
    if (atual == varNull) Variants_impl::ErroConversao(V, VarTypeCode);
    switch (VarTypeCode) {
        case varSmallint:
            return Variants_impl::Inteiro<qint16>(V, VarTypeCode);
        case varInteger:
            return Variants_impl::Inteiro<int>(V, VarTypeCode);
        case varShortInt:
            return Variants_impl::Inteiro<qint8>(V, VarTypeCode);
        case varByte:
            return Variants_impl::Inteiro<quint8>(V, VarTypeCode);
        case varWord:
            return Variants_impl::Inteiro<quint16>(V, VarTypeCode);
        case varLongWord:
            return Variants_impl::Inteiro<quint32>(V, VarTypeCode);
        case varInt64:
            return QVariant::fromValue(Variants_impl::ParaInteiro(V, varInt64));
        case varSingle:
            return QVariant::fromValue(float(Variants_impl::ParaReal(V, varSingle)));
        case varDouble:
            return QVariant::fromValue(VarToFloat(V));
        case varCurrency:
            return QVariant::fromValue(VarToCurr(V));
        case varDate:
            return QVariant::fromValue(VarToDateTime(V));
        case varBoolean:
            return QVariant::fromValue(VarToBool(V));
        case varOleStr:
        case varString:
            return QVariant(VarToStr(V));
        default:
            Variants_impl::ErroConversao(V, VarTypeCode);
    }
}

// Null equals only Null, Unassigned only Unassigned; text against a number is
// compared as a number when it reads as one; numbers compare by value.
bool VarSameValue(const QVariant& A, const QVariant& B) {
    const Word ta = VarType(A), tb = VarType(B);
    if (ta == varNull || tb == varNull || ta == varEmpty || tb == varEmpty) return ta == tb;
    if (Variants_impl::EhTexto(ta) && Variants_impl::EhTexto(tb))
        return Variants_impl::Texto(A) == Variants_impl::Texto(B);
    if (ta == varCurrency && tb == varCurrency) return A.value<Currency>() == B.value<Currency>();
    if (Variants_impl::EhInteiro(ta) && Variants_impl::EhInteiro(tb)) return A.toLongLong() == B.toLongLong();
    try {
        return VarToFloat(A) == VarToFloat(B);
    } catch (EVariantError&) {
        return false;
    }
}
