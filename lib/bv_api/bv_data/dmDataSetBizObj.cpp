#include "dmDataSetBizObj.h"

#include "dmConsulta.h"
#include "ztDBUtils.h"

#include <DBClient.h>
#include <System.h>
#include <fbIdentifier.h>
#include <uAppCore.h>

namespace dmDataSetBizObj_impl {

// Table and column names come from code; refuse anything that is not a plain name.
const QString& Identificador(const QString& Nome) {
    if (!fb::IsPlainIdentifier(Nome))
        throw EArgumentoInvalido(QStringLiteral("TDataSetBizObj: not a plain identifier: %1").arg(Nome));
    return Nome;
}

// A text key is compared as text of its own length: bound straight, it would
// take the column's type, and a key longer than the column would raise
// "string right truncation" where it simply matches no row.
QString ParametroChave(const QVariant& Key) {
    if (Key.typeId() != QMetaType::QString) return QStringLiteral(":key");
    return QStringLiteral("cast(:key as varchar(%1))").arg(qMax<qsizetype>(1, Key.toString().size()));
}

}  // namespace dmDataSetBizObj_impl

TDataSetBizObj::TDataSetBizObj(QObject* Owner, TDBContext Ctx) : TBizObj(Owner, Ctx) {
    trsConsulta.setObjectName(QStringLiteral("trsConsulta"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    IBUpdateSQL1.setObjectName(QStringLiteral("IBUpdateSQL1"));
    qryFind.setObjectName(QStringLiteral("qryFind"));
    dspDados.setObjectName(QStringLiteral("dspDados"));

    trsConsulta.SetDefaultDatabase(this->Ctx.Database);
    trsConsulta.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
    trsConsulta.SetAutoStopAction(saRollback);

    for (TIBQuery* q : {static_cast<TIBQuery*>(&qryDados), &qryFind}) {
        q->SetDatabase(this->Ctx.Database);
        q->SetTransaction(this->Ctx.Transaction);
    }
    qryDados.SetCachedUpdates(true);
    qryDados.SetUpdateObject(&IBUpdateSQL1);
    qryDados.AfterCancel = [this](TDataSet& D) { qryDadosAfterCancel(D); };
    qryDados.AfterDelete = [this](TDataSet& D) { qryDadosAfterDelete(D); };
    qryDados.AfterPost = [this](TDataSet& D) { qryDadosAfterPost(D); };
    qryDados.OnUpdateError = [this](TDataSet& D, EDatabaseError& E, TUpdateKind K, TIBUpdateAction& A) {
        qryDadosUpdateError(D, E, K, A);
    };

    dspDados.SetOptions(dspDados.Options() | poIncFieldProps | poPropogateChanges);
    dspDados.BeforeUpdateRecord = [this](QObject* S, TDataSet& Src, TDeltaDataSet& Delta, TUpdateKind K, bool& A) {
        dspDadosBeforeUpdateRecord(S, Src, Delta, K, A);
    };
    dspDados.BeforeApplyUpdates = [this](QObject* S, QVariant& O) { dspDadosBeforeApplyUpdates(S, O); };
    dspDados.AfterApplyUpdates = [this](QObject* S, QVariant& O) { dspDadosAfterApplyUpdates(S, O); };
}

TDataSetBizObj::~TDataSetBizObj() {
    // The handlers reach into this object; descendants are already gone.
    qryDados.AfterCancel = nullptr;
    qryDados.AfterDelete = nullptr;
    qryDados.AfterPost = nullptr;
    qryDados.OnUpdateError = nullptr;
}

TDataSet& TDataSetBizObj::GetDataSet() { return qryDados; }

void TDataSetBizObj::First() { GetDataSet().First(); }
void TDataSetBizObj::Prior() { GetDataSet().Prior(); }
void TDataSetBizObj::Next() { GetDataSet().Next(); }
void TDataSetBizObj::Last() { GetDataSet().Last(); }

// The working dataset decides: an object that edits through its client
// dataset has fetched everything and closed qryDados, and must keep its rows.
void TDataSetBizObj::Append() {
    if (!GetDataSet().Active()) FindByKey(QVariant());
    GetDataSet().Append();
}

void TDataSetBizObj::Insert() {
    if (!GetDataSet().Active()) FindByKey(QVariant());
    GetDataSet().Insert();
}

void TDataSetBizObj::Edit() { GetDataSet().Edit(); }
void TDataSetBizObj::Delete() { GetDataSet().Delete(); }
void TDataSetBizObj::Cancel() { GetDataSet().Cancel(); }
void TDataSetBizObj::Refresh() { GetDataSet().Refresh(); }
void TDataSetBizObj::Open() { GetDataSet().Open(); }
void TDataSetBizObj::Close() { GetDataSet().Close(); }

void TDataSetBizObj::Post() {
    TDataSet& ds = GetDataSet();
    if (EmEdicao(ds)) ds.Post();
    if (UsaCachedUpdates() && TemAlteracoesPendentes()) {
        if (ApplyUpdates() != 0) Abort();
    }
}

bool TDataSetBizObj::UsaCachedUpdates() {
    if (auto* q = dynamic_cast<TIBQuery*>(&GetDataSet())) return q->CachedUpdates();
    return true;
}

bool TDataSetBizObj::TemAlteracoesPendentes() {
    TDataSet& ds = GetDataSet();
    if (dynamic_cast<TIBQuery*>(&ds) || dynamic_cast<TClientDataSet*>(&ds)) return EmEdicao(ds) || ds.ChangeCount() > 0;
    return EmEdicao(ds);
}

int TDataSetBizObj::ApplyUpdates() {
    TDataSet& ds = GetDataSet();
    if (auto* q = dynamic_cast<TIBQuery*>(&ds)) {
        q->ApplyUpdates();  // a refused row raises
        return 0;
    }
    if (auto* c = dynamic_cast<TClientDataSet*>(&ds)) return c->ApplyUpdates(0);
    return 0;
}

void TDataSetBizObj::CancelarAtualizacoes() {
    TDataSet& ds = GetDataSet();
    if (dynamic_cast<TIBQuery*>(&ds) || dynamic_cast<TClientDataSet*>(&ds)) ds.CancelUpdates();
}

TParam& TDataSetBizObj::ParamByName(const QString& Name) { return GetDataSet().ParamByName(Name); }

QVariant TDataSetBizObj::GetData() { return QVariant::fromValue(dspDados.GetData(TParams())); }

bool TDataSetBizObj::IsEmpty() { return DataSetVazio(GetDataSet()); }
bool TDataSetBizObj::Bof() { return GetDataSet().Bof(); }
bool TDataSetBizObj::Eof() { return GetDataSet().Eof(); }
int TDataSetBizObj::RecordCount() { return GetDataSet().RecordCount(); }
TField& TDataSetBizObj::FieldByName(const QString& Name) { return GetDataSet().FieldByName(Name); }
::Currency TDataSetBizObj::Dinheiro(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsCurrency(); }
void TDataSetBizObj::DefinirDinheiro(const char* Coluna, ::Currency Valor) {
    FieldByName(QLatin1String(Coluna)).SetAsCurrency(Valor);
}
TField* TDataSetBizObj::FindField(const QString& Name) { return GetDataSet().FindField(Name); }
TFields& TDataSetBizObj::Fields() { return GetDataSet().Fields(); }
QVariant TDataSetBizObj::GetFieldValue(const QString& Name) { return FieldByName(Name).Value(); }
void TDataSetBizObj::SetFieldValue(const QString& Name, const QVariant& Value) { FieldByName(Name).SetValue(Value); }
void TDataSetBizObj::EnableControls() { GetDataSet().EnableControls(); }
void TDataSetBizObj::DisableControls() { GetDataSet().DisableControls(); }

void TDataSetBizObj::Execute() {
    throw EOperacaoInvalida(QStringLiteral("Ainda não há suporte a essa função. Desculpe"));
}

bool TDataSetBizObj::PesquisarPorCriterios() {
    // The criteria factory is set by the service registration at start-up;
    // without it there is no criteria object to render.
    Assert(Criteria != nullptr, QStringLiteral("TDataSetBizObj: criteria services not registered"));
    const QString Condicao = Criteria->GetWhere();
    qryDados.Ordem = Criteria->GetOrderBy();
    return AbrirComCondicoes(Condicao.isEmpty() ? QStringList() : QStringList{Condicao});
}

int TDataSetBizObj::CarregarTodos() {
    if (qryDados.IsEmpty()) return 0;
    qryDados.First();  // every row is fetched on open
    return qryDados.RecordCount();
}

bool TDataSetBizObj::AbrirPorChave(const QString& CampoChave, const QVariant& Key) {
    using namespace dmDataSetBizObj_impl;
    // Key columns are never null: a Null key opens no row, ready for insertion.
    if (Key.isNull()) return AbrirComCondicoes({Identificador(CampoChave) + QStringLiteral(" is null")});
    return AbrirComCondicoes({Identificador(CampoChave) + QStringLiteral(" = ") + ParametroChave(Key)},
                             {{QStringLiteral("key"), Key}});
}

bool TDataSetBizObj::AbrirComCondicoes(const QStringList& Condicoes, const QVariantMap& Parametros) {
    return AbrirConsultaComCondicoes(qryDados, GetDataSet(), Condicoes, Parametros);
}

bool TDataSetBizObj::AbrirTodos(const QString& Ordem) {
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({});
}

bool TDataSetBizObj::ExisteChave(const QString& Tabela, const QString& CampoChave, const QVariant& Key) {
    using namespace dmDataSetBizObj_impl;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select count(*) as qtd from %1 where %2 = %3")
                            .arg(Identificador(Tabela), Identificador(CampoChave), ParametroChave(Key)));
    Q->ParamByName(QStringLiteral("key")).SetValue(Key);
    Q->Open();
    return Q->GetFieldValue(QStringLiteral("qtd")).toLongLong() > 0;
}

IConsultaPtr TDataSetBizObj::NovaConsultaNoContexto() { return ::NovaConsultaNoContexto(Ctx); }

void TDataSetBizObj::qryDadosAfterPost(TDataSet&) {
    if (UsaCachedUpdates()) ApplyUpdates();
}

void TDataSetBizObj::qryDadosAfterDelete(TDataSet&) {
    if (UsaCachedUpdates()) ApplyUpdates();
}

void TDataSetBizObj::qryDadosAfterCancel(TDataSet&) {
    if (UsaCachedUpdates()) CancelarAtualizacoes();
}

void TDataSetBizObj::qryDadosUpdateError(TDataSet&, EDatabaseError&, TUpdateKind, TIBUpdateAction& UpdateAction) {
    UpdateAction = uaFail;  // the database's error reaches the caller
}

void TDataSetBizObj::dspDadosBeforeUpdateRecord(QObject*, TDataSet&, TDeltaDataSet&, TUpdateKind UpdateKind, bool&) {
    dspDados.SetUpdateMode(UpdateKind == ukDelete ? upWhereKeyOnly : upWhereChanged);
}

void TDataSetBizObj::dspDadosBeforeApplyUpdates(QObject*, QVariant&) { trsConsulta.SetAutoStopAction(saNone); }

void TDataSetBizObj::dspDadosAfterApplyUpdates(QObject*, QVariant&) { trsConsulta.SetAutoStopAction(saRollback); }
