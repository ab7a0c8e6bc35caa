#include "dmNotas_Pgtos.h"

#include "uCondicoesNotas.h"

#include <dmEmpresas.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uSQLNegocio.h>
#include <uUtilidades.h>

namespace dmNotas_Pgtos_impl {

const QStringList ColunasAssinatura{QStringLiteral("nota_id"), QStringLiteral("pgto_id"), QStringLiteral("valor")};
const QString CondicaoSemTroco = QStringLiteral("PGTO_ID <> '%1'").arg(QLatin1String(PgtoTroco));

}  // namespace dmNotas_Pgtos_impl

TNotas_Pgtos::TNotas_Pgtos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from NOTAS_PGTOS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("NOTAS_PGTOS");
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

TNotas_Pgtos::~TNotas_Pgtos() {
    qryDados.Close();
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

bool TNotas_Pgtos::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TNotas_Pgtos: FindByKey is not provided"));
}

bool TNotas_Pgtos::FindAll(const QString&, int) { return false; }
bool TNotas_Pgtos::CheckExist(const QVariant&) { return false; }

bool TNotas_Pgtos::FindByNota(int NotaID, const QVariant& PgtoID, bool IncluirTroco) {
    TCondicoesNotas c;
    c.Igual(QStringLiteral("NOTA_ID"), NotaID);
    if (!PgtoID.isNull()) {
        // A form longer than the column matches no row instead of raising.
        const QString pgto = PgtoID.toString();
        c.Condicao(QStringLiteral("PGTO_ID = ") + ParametroTexto(QStringLiteral("PGTO_ID"), pgto));
        c.Parametros.insert(QStringLiteral("PGTO_ID"), pgto);
    }
    if (!IncluirTroco) c.Condicao(dmNotas_Pgtos_impl::CondicaoSemTroco);
    qryDados.Ordem = QStringLiteral("pgto_id");
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TNotas_Pgtos::FindByNotaVariant(const QVariant& NotaID, bool IncluirTroco) {
    TCondicoesNotas c;
    if (!IncluirTroco) c.Condicao(dmNotas_Pgtos_impl::CondicaoSemTroco);
    c.IgualOuNenhum(QStringLiteral("NOTA_ID"), NotaID);
    qryDados.Ordem = QStringLiteral("pgto_id");
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

QString TNotas_Pgtos::CalcularHash(TDataSet& DataSet) {
    return AssinaturaRegistro(DataSet, dmNotas_Pgtos_impl::ColunasAssinatura);
}

QString TNotas_Pgtos::GerarHash() { return CalcularHash(qryDados); }

void TNotas_Pgtos::SetNotaID(int Value) { FieldByName(QStringLiteral("nota_id")).SetAsInteger(Value); }
QString TNotas_Pgtos::GetPgtoID() { return FieldByName(QStringLiteral("pgto_id")).AsString(); }
void TNotas_Pgtos::SetPgtoID(const QString& Value) { FieldByName(QStringLiteral("pgto_id")).SetAsString(Value); }
Currency TNotas_Pgtos::GetValor() { return Dinheiro("valor"); }
void TNotas_Pgtos::SetValor(Currency Value) { DefinirDinheiro("valor", Value); }
void TNotas_Pgtos::SetNSU(const QString& Value) { FieldByName(QStringLiteral("nsu")).SetAsString(Value); }
QString TNotas_Pgtos::GetNumAut() { return FieldByName(QStringLiteral("num_aut")).AsString(); }
void TNotas_Pgtos::SetNumAut(const QString& Value) { FieldByName(QStringLiteral("num_aut")).SetAsString(Value); }
QString TNotas_Pgtos::GetRedeAdq() { return FieldByName(QStringLiteral("rede_adq")).AsString(); }
void TNotas_Pgtos::SetRedeAdq(const QString& Value) { FieldByName(QStringLiteral("rede_adq")).SetAsString(Value); }
QString TNotas_Pgtos::GetNomeCartao() { return FieldByName(QStringLiteral("nome_cartao")).AsString(); }
void TNotas_Pgtos::SetNSUVFPE(const QString& Value) { FieldByName(QStringLiteral("nsu_vfpe")).SetAsString(Value); }
void TNotas_Pgtos::SetQtdParc(int Value) { FieldByName(QStringLiteral("qtd_parc")).SetAsInteger(Value); }
void TNotas_Pgtos::SetPOSID(int Value) { FieldByName(QStringLiteral("pos_id")).SetAsInteger(Value); }

// The update statements decide what is required; the id comes from the table.
void TNotas_Pgtos::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
}

// A payment is its note's: another company's note takes none from here,
// and gives none up (the note before a change and after it are both looked at).
void TNotas_Pgtos::ExigirNotaDaEmpresa(TDataSet& DataSet, TUpdateKind UpdateKind) {
    TField& nota = DataSet.FieldByName(QStringLiteral("nota_id"));
    QVariantList notas;
    if (UpdateKind != ukInsert) notas << nota.OldValue();
    if (UpdateKind != ukDelete) notas << nota.Value();
    for (const QVariant& id : notas) {
        if (VarIsNull(id) || !id.isValid()) continue;
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select trim(acodempresa), documento from notas where id = :id"));
        q->ParamByName(QStringLiteral("id")).SetValue(id);
        q->Open();
        if (!q->IsEmpty() && q->Fields()[0].AsString() != CodigoEmpresaAtual())
            throw EOperacaoInvalida(QString::fromUtf8("O pagamento é da nota nº %1, de outra empresa, e não pode ser "
                                                      "gravado aqui.")
                                        .arg(q->Fields()[1].AsString().trimmed()));
    }
}

void TNotas_Pgtos::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    ExigirNotaDaEmpresa(DataSet, UpdateKind);
    DataSet.FieldByName(QStringLiteral("md5")).SetNewValue(CalcularHash(DataSet));
    TTableDataUpdater::UpdateRecord(QStringLiteral("NOTAS_PGTOS"), DataSet, UpdateKind, UpdateAction,
                                    QStringLiteral("ID"), QStringLiteral("ID"));
}
