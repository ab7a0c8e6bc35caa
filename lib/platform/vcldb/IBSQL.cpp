#include "IBSQL.h"

namespace IBSQL_impl {
QString SCursorClosed() { return QStringLiteral("Cursor is not open"); }
QString SEmptyQuery() { return QStringLiteral("Empty query"); }
QString SDatabaseNotAssigned() { return QStringLiteral("Database not assigned"); }
QString STransactionNotAssigned() { return QStringLiteral("Transaction not assigned"); }
}  // namespace IBSQL_impl

TIBSQL::TIBSQL(QObject* Owner) : QObject(Owner) {
    FSQL.OnChange = [this](TStrings&) {
        Close();
        TParams fresh;
        for (const QString& n : fb::ConvertNamedParams(FSQL.Text()).Names) {
            if (n.isEmpty() || fresh.FindParam(n)) continue;
            if (const TParam* old = FParams.FindParam(n))
                fresh.CreateParam(ftUnknown, n) = *old;
            else
                fresh.CreateParam(ftUnknown, n);
        }
        FParams = fresh;
    };
}

TIBSQL::~TIBSQL() = default;

void TIBSQL::SetDatabase(TIBDatabase* Value) {
    Close();
    FDatabase = Value;
    if (Value && !FTransaction) FTransaction = Value->DefaultTransaction();
}

void TIBSQL::SetTransaction(TIBTransaction* Value) {
    Close();
    FTransaction = Value;
    if (Value && !FDatabase) FDatabase = Value->DefaultDatabase();
}

fb::Transaction& TIBSQL::Begin() {
    using namespace IBSQL_impl;
    if (FSQL.Text().trimmed().isEmpty()) throw EIBClientError(SEmptyQuery());
    if (!FDatabase) throw EIBClientError(SDatabaseNotAssigned());
    if (!FTransaction) throw EIBClientError(STransactionNotAssigned());
    if (!FTransaction->DefaultDatabase()) FTransaction->SetDefaultDatabase(FDatabase);
    if (!FDatabase->Connected()) FDatabase->Open();
    return FTransaction->Handle();
}

void TIBSQL::Prepare() {
    fb::Transaction& tra = Begin();
    IBCall([&] { FDatabase->Attachment().Prepare(tra, FSQL.Text()); });
}

void TIBSQL::ExecQuery() {
    Close();
    fb::Transaction& tra = Begin();
    fb::ParamValues values;
    for (int i = 0; i < FParams.Count(); ++i) values.Set(FParams[i].Name(), FParams[i].Value(), FParams[i].DataType());
    IBCall([&] {
        auto stmt = FDatabase->Attachment().Prepare(tra, FSQL.Text());
        if (stmt->StatementType() == fb::Statement::Select || stmt->StatementType() == fb::Statement::SelectForUpdate) {
            FCursor = stmt->Open(tra, values);
            FFields.Clear();
            for (const fb::ColumnInfo& c : stmt->Columns()) FFields.CreateParam(c.FieldType, c.Name, ptOutput);
            FEof = false;
            FRowsAffected = -1;
            Next();
            return;
        }
        fb::Row out;
        FRowsAffected = int(stmt->Execute(tra, values, &out));
        FFields.Clear();
        for (size_t i = 0; i < stmt->Columns().size(); ++i)
            FFields.CreateParam(stmt->Columns()[i].FieldType, stmt->Columns()[i].Name, ptOutput)
                .SetValue(out.value(qsizetype(i)));
    });
}

void TIBSQL::Next() {
    if (!FCursor) throw EIBClientError(IBSQL_impl::SCursorClosed());
    if (FEof) return;
    fb::Row row;
    const bool got = IBCall([&] { return FCursor->Fetch(row); });
    if (!got) {
        FEof = true;
        return;
    }
    for (int i = 0; i < FFields.Count() && i < row.size(); ++i) FFields[i].SetValue(row[i]);
}

void TIBSQL::Close() {
    FCursor.reset();
    FEof = true;
}

const TParam& TIBSQL::FieldByName(const QString& Name) const {
    if (const TParam* p = FFields.FindParam(Name)) return *p;
    throw EIBClientError(QStringLiteral("Field '%1' not found").arg(Name));
}
