#include "dmDocumentoBizObj.h"

#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include "uSQLNegocio.h"
#include <ztDBUtils.h>

#include <QScopeGuard>

namespace dmDocumentoBizObj_impl {

// The keys name the row; the read-only columns are written by no one.
void MarcarColunas(TDeltaDataSet& Nivel, const QStringList& Chaves, const QStringList& SoLeitura) {
    for (const QString& c : Chaves) Nivel.FieldByName(c).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    for (const QString& c : SoLeitura)
        if (TField* f = Nivel.FindField(c)) f->SetProviderFlags({});
}

// Every handler of the dataset: its owner's are going away with it.
void Desligar(TDataSet& D) {
    for (TDataSetNotifyEvent* e :
         {&D.BeforeOpen,   &D.AfterOpen,    &D.BeforeClose,   &D.AfterClose,   &D.BeforeInsert,
          &D.AfterInsert,  &D.OnNewRecord,  &D.BeforeEdit,    &D.AfterEdit,    &D.BeforePost,
          &D.AfterPost,    &D.BeforeCancel, &D.AfterCancel,   &D.BeforeDelete, &D.AfterDelete,
          &D.BeforeScroll, &D.AfterScroll,  &D.BeforeRefresh, &D.AfterRefresh, &D.OnCalcFields})
        *e = nullptr;
    D.OnFilterRecord = nullptr;
}

}  // namespace dmDocumentoBizObj_impl

using namespace dmDocumentoBizObj_impl;

TDocumentoBizObj::TDocumentoBizObj(QObject* Owner, TDBContext Ctx, const QString& Tabela, TUpdateMode Modo,
                                   const QStringList& Chaves, const QStringList& SoLeitura)
    : TDataSetBizObj(Owner, Ctx),
      FTabela(Tabela),
      FChaves(Chaves),
      FSoLeitura(SoLeitura),
      FTituloRecusa(QStringLiteral("Erro")) {
    // The provider reads and writes through the object's transaction.
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);
    DSMD.SetDataSet(&qryDados);

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(Modo);
    cdsDados.SetProvider(&dspDados);

    cdsDados.OnReconcileError = [this](TClientDataSet& Dados, EReconcileError& E, TUpdateKind,
                                       TReconcileAction& Action) {
        MostrarRecusa(TextoRecusa(Dados, E));
        Action = raAbort;
    };
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        Tabela = FTabela;
        for (const TDetalhe& d : FDetalhes)
            if (&D == d.Consulta) Tabela = d.Tabela;
    };
    dspDados.OnUpdateData = [this](QObject*, TDeltaDataSet& D) {
        MarcarColunas(D, FChaves, FSoLeitura);
        for (const TDetalhe& d : FDetalhes) MarcarColunas(D.NestedDataSet(d.Nome), d.Chaves, d.SoLeitura);
    };
}

TDocumentoBizObj::~TDocumentoBizObj() {
    for (const TDetalhe& d : FDetalhes)
        if (d.Aninhado) Desligar(*d.Aninhado);
    Desligar(cdsDados);
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
}

TDataSet& TDocumentoBizObj::GetDataSet() { return cdsDados; }

TIBQuery& TDocumentoBizObj::AdicionarDetalhe(const QString& Nome, const QString& Tabela, const QString& Sql,
                                             const QString& Parametro, const QStringList& Chaves,
                                             const QStringList& SoLeitura) {
    TIBQuery& q = FConsultas.emplace_back();
    q.SetDatabase(qryDados.Database());
    q.SetTransaction(qryDados.Transaction());
    q.SQL().SetText(Sql);
    q.SetDataSource(&DSMD);
    q.ParamByName(Parametro).SetDataType(ftInteger);
    dspDados.AddNestedDetail(q, Nome);
    FDetalhes.push_back({Nome, Tabela, Chaves, SoLeitura, &q, nullptr});
    return q;
}

void TDocumentoBizObj::DefinirMensagemRecusa(const QString& Titulo, const QString& Prefixo) {
    FTituloRecusa = Titulo;
    FPrefixoRecusa = Prefixo;
}

void TDocumentoBizObj::LigarDetalhes() {
    for (TDetalhe& d : FDetalhes) {
        TClientDataSet& aninhado = cdsDados.NestedDataSet(d.Nome);
        if (d.Aninhado == &aninhado) continue;
        d.Aninhado = &aninhado;
        LigarDetalhe(d.Nome, aninhado);
    }
    for (const TDetalhe& d : FDetalhes)
        if (d.Aninhado->Active() && d.Aninhado->AfterOpen) d.Aninhado->AfterOpen(*d.Aninhado);
}

void TDocumentoBizObj::EditarCabecalho() {
    if (!FExcluindo && cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
}

bool TDocumentoBizObj::AbrirPorId(const QString& Coluna, const QVariant& Key, const QStringList& Outras,
                                  const QVariantMap& Parametros) {
    bool numero = false;
    const int id = VarIsNull(Key) ? 0 : VarToStr(Key).trimmed().toInt(&numero);
    FExcluindo = false;
    QVariantMap parametros = Parametros;
    if (numero) parametros.insert(QStringLiteral("id"), id);
    return AbrirComCondicoes(
        Outras + QStringList{Coluna + (numero ? QStringLiteral(" = :id") : QStringLiteral(" is null"))}, parametros);
}

bool TDocumentoBizObj::AbrirDaEmpresa(const QString& Coluna) {
    FExcluindo = false;
    return AbrirComCondicoes({Coluna + QStringLiteral(" = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TDocumentoBizObj::ExisteId(const QString& Tabela, const QVariant& Key) {
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    return numero && ExisteChave(Tabela, QStringLiteral("id"), id);
}

int TDocumentoBizObj::ProximoValorGerador(const QString& Gerador) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(Gerador));
    q->Open();
    return q->Fields()[0].AsInteger();
}

void TDocumentoBizObj::ExcluirComDetalhes() {
    if (cdsDados.IsEmpty()) return;
    FExcluindo = true;
    try {
        for (const TDetalhe& d : FDetalhes) {
            if (!d.Aninhado) continue;
            d.Aninhado->First();
            while (!d.Aninhado->IsEmpty()) d.Aninhado->Delete();
        }
        cdsDados.Delete();
    } catch (...) {
        FExcluindo = false;
        throw;
    }
}

int TDocumentoBizObj::AplicarDocumento() {
    for (const TDetalhe& d : FDetalhes)
        if (d.Aninhado && EmEdicao(*d.Aninhado)) d.Aninhado->Post();
    if (EmEdicao(cdsDados)) cdsDados.Post();
    if (!FExcluindo) AntesDeAplicar();
    const auto fim = qScopeGuard([this] { FExcluindo = false; });
    return TDataSetBizObj::ApplyUpdates();
}

void TDocumentoBizObj::MostrarRecusa(const QString& Texto) {
    Perguntar(FPrefixoRecusa + Texto, FTituloRecusa, MB_OK | MB_ICONERROR);
}

void TDocumentoBizObj::AplicarCabecalho(TDeltaDataSet&, TUpdateKind) {}

void TDocumentoBizObj::AplicarDetalhe(const QString&, TDeltaDataSet&, TUpdateKind) {}

void TDocumentoBizObj::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                                  TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    for (const TDetalhe& d : FDetalhes)
        if (&SourceDS == d.Consulta) return AplicarDetalhe(d.Nome, DeltaDS, UpdateKind);
    AplicarCabecalho(DeltaDS, UpdateKind);
}
