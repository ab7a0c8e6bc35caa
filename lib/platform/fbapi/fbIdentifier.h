// The one check for names that code splices into statement text (generators,
// tables, columns, procedures): values always travel as parameters, names
// cannot, so only plain names may pass.
#pragma once

#include <QStringView>

namespace fb {

// Firebird 3 stores names of at most 31 characters.
inline constexpr qsizetype MaxIdentifierLength = 31;

// An ASCII letter or "_", then ASCII letters, digits, "_" and "$"; at most
// MaxIdentifierLength characters. Nothing else: no blanks, quotes, dots or
// line breaks.
bool IsPlainIdentifier(QStringView Name);

}  // namespace fb
