#include "IBTable.h"

#include <fbIdentifier.h>

namespace IBTable_impl {
// The stored name of a table: plain identifiers upper-cased, quoted ones as written.
QString StoredName(const QString& Name) {
    const QString n = Name.trimmed();
    if (n.isEmpty()) return {};
    if (n.size() > 2 && n.startsWith(u'"') && n.endsWith(u'"'))
        return n.mid(1, n.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    if (!fb::IsPlainIdentifier(n)) DatabaseError(QStringLiteral("Invalid table name '%1'").arg(Name));
    return n.toUpper();
}
}  // namespace IBTable_impl

TIBTable::TIBTable(QObject* Owner) : TIBQuery(Owner) {}

void TIBTable::SetTableName(const QString& Value) {
    const QString stored = IBTable_impl::StoredName(Value);
    Close();
    FTableName = Value;
    FStoredName = stored;
    SQL().SetText(
        stored.isEmpty()
            ? QString()
            : QStringLiteral("select * from \"%1\"").arg(QString(stored).replace(u'"', QLatin1String("\"\""))));
}

QString TIBTable::PSGetTableName() const { return FStoredName; }
