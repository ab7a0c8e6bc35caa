// Delphi Variant conventions over QVariant. Null is an invalid QVariant;
// Unassigned is the registered tag TUnassigned. Conversions follow Delphi
// (decimal comma from FormatSettings), never QVariant::toString/toDouble.
#pragma once

#include "Currency.h"
#include "System.h"

#include <QMetaType>
#include <QVariant>

struct TUnassigned {
    friend constexpr bool operator==(TUnassigned, TUnassigned) { return true; }
};
Q_DECLARE_METATYPE(TUnassigned)

// Delphi variant type codes (VarType) used by serialisation and field mapping.
enum : Word {
    varEmpty = 0x0000, varNull = 0x0001, varSmallint = 0x0002, varInteger = 0x0003, varSingle = 0x0004,
    varDouble = 0x0005, varCurrency = 0x0006, varDate = 0x0007, varOleStr = 0x0008, varError = 0x000A,
    varBoolean = 0x000B, varVariant = 0x000C, varShortInt = 0x0010, varByte = 0x0011, varWord = 0x0012,
    varLongWord = 0x0013, varInt64 = 0x0014, varString = 0x0100, varArray = 0x2000, varTypeMask = 0x0FFF
};
// A payload with no Delphi counterpart (a pointer, a Qt type) reports this code.
constexpr Word varUnknown = 0x000D;

QVariant Null();
QVariant Unassigned();
bool VarIsNull(const QVariant& V);               // !V.isValid()
bool VarIsEmpty(const QVariant& V);              // holds TUnassigned
bool VarIsClear(const QVariant& V);              // Null or Unassigned
bool VarIsArray(const QVariant& V);              // a QVariantList
Word VarType(const QVariant& V);                 // Delphi code of the payload (varArray | element for lists)
QVariant VarArrayOf(const QVariantList& Values);

QString VarToStr(const QVariant& V);             // Null → ""
QString VarToStrDef(const QVariant& V, const QString& Default);
double VarToFloat(const QVariant& V);            // text parsed with the decimal comma; EVariantError on failure
qint64 VarToInt(const QVariant& V);
Currency VarToCurr(const QVariant& V);
TDateTime VarToDateTime(const QVariant& V);
bool VarToBool(const QVariant& V);
// Converts to the payload of the Delphi type code; EVariantError
// "Could not convert variant of type (%s) into type (%s)" when impossible.
QVariant VarAsType(const QVariant& V, Word VarTypeCode);
bool VarSameValue(const QVariant& A, const QVariant& B);
