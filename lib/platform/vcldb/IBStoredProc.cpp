#include "IBStoredProc.h"

#include <fbIdentifier.h>

namespace IBStoredProc_impl {
QString SNoProcedure() { return QStringLiteral("Procedure '%1' not found"); }
QString SDatabaseNotAssigned() { return QStringLiteral("Database not assigned"); }
QString STransactionNotAssigned() { return QStringLiteral("Transaction not assigned"); }

QString Quote(const QString& Name) { return u'"' + QString(Name).replace(u'"', QLatin1String("\"\"")) + u'"'; }

QString Trimmed(const QVariant& V) {
    QString s = V.toString();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}
}  // namespace IBStoredProc_impl

TIBStoredProc::TIBStoredProc(QObject* Owner) : QObject(Owner) {}

void TIBStoredProc::SetDatabase(TIBDatabase* Value) {
    FDatabase = Value;
    if (Value && !FTransaction) FTransaction = Value->DefaultTransaction();
}

void TIBStoredProc::SetTransaction(TIBTransaction* Value) {
    FTransaction = Value;
    if (Value && !FDatabase) FDatabase = Value->DefaultDatabase();
}

void TIBStoredProc::SetStoredProcName(const QString& Value) {
    const QString n = Value.trimmed();
    QString stored;
    if (n.size() > 2 && n.startsWith(u'"') && n.endsWith(u'"'))
        stored = n.mid(1, n.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    else if (fb::IsPlainIdentifier(n))
        stored = n.toUpper();
    else if (!n.isEmpty())
        DatabaseError(QStringLiteral("Invalid procedure name '%1'").arg(Value), this);
    FStoredProcName = Value;
    FStoredName = stored;
    FPrepared = false;
}

fb::Transaction& TIBStoredProc::Begin() {
    using namespace IBStoredProc_impl;
    if (!FDatabase) throw EIBClientError(SDatabaseNotAssigned());
    if (!FTransaction) throw EIBClientError(STransactionNotAssigned());
    if (!FTransaction->DefaultDatabase()) FTransaction->SetDefaultDatabase(FDatabase);
    if (!FDatabase->Connected()) FDatabase->Open();
    return FTransaction->Handle();
}

void TIBStoredProc::Prepare() {
    using namespace IBStoredProc_impl;
    fb::Transaction& tra = Begin();
    TParams fresh;
    IBCall([&] {
        auto cursor = FDatabase->Attachment()
                          .Prepare(tra, QStringLiteral(R"(select rdb$parameter_name, rdb$parameter_type
  from rdb$procedure_parameters
 where rdb$procedure_name = :name
 order by rdb$parameter_type, rdb$parameter_number)"))
                          ->Open(tra, {{QStringLiteral("name"), FStoredName}});
        fb::Row row;
        while (cursor->Fetch(row)) {
            const QString name = Trimmed(row[0]);
            const TParamType type = row[1].toInt() == 0 ? ptInput : ptOutput;
            TParam& p = fresh.CreateParam(ftUnknown, name, type);
            if (const TParam* old = FParams.FindParam(name); old && type == ptInput) {
                p = *old;
                p.SetParamType(type);
            }
        }
        auto exists =
            FDatabase->Attachment()
                .Prepare(tra, QStringLiteral("select count(*) from rdb$procedures where rdb$procedure_name = :name"))
                ->Open(tra, {{QStringLiteral("name"), FStoredName}});
        if (!exists->Fetch(row) || row[0].toLongLong() == 0) throw EIBClientError(SNoProcedure().arg(FStoredProcName));
    });
    FParams = fresh;
    FPrepared = true;
}

void TIBStoredProc::ExecProc() {
    using namespace IBStoredProc_impl;
    if (!FPrepared) Prepare();
    fb::Transaction& tra = Begin();
    QStringList marks;
    fb::ParamValues values;
    for (int i = 0; i < FParams.Count(); ++i) {
        if (FParams[i].ParamType() != ptInput) continue;
        marks << QStringLiteral("?");
        values.Add(FParams[i].Value(), FParams[i].DataType());
    }
    QString sql = QStringLiteral("execute procedure ") + Quote(FStoredName);
    if (!marks.isEmpty()) sql += u'(' + marks.join(QLatin1String(", ")) + u')';
    fb::Row out;
    IBCall([&] { FDatabase->Attachment().Prepare(tra, sql)->Execute(tra, values, &out); });
    int k = 0;
    for (int i = 0; i < FParams.Count(); ++i)
        if (FParams[i].ParamType() == ptOutput) FParams[i].SetValue(out.value(k++));
}
