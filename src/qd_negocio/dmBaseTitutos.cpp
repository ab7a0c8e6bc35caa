#include "dmBaseTitutos.h"

#include "dmEmpresas.h"
#include "uSQLNegocio.h"

namespace dmBaseTitutos_impl {

const QStringList& ColunasComuns() {
    static const QStringList Colunas =
        QStringLiteral(
            "ID DOCUMENTO DESDOBRAMENTO TIPO_DOC BANCO AGENCIA CONTA_NO CHEQUE_NO DATA_EMISSAO "
            "DATA_VENCTO DATA_VENCTO_REAL DATA_PGTO STATUS SITUACAO VALOR_NOMINAL VALOR_ORIGINAL "
            "VALOR_PAGO JUROS MULTA DESCONTO VR_ABATIMENTO OBSERVACAO AOBS_ADICIONAL CATEGORIA_ID "
            "CONTA_ID PARENT_ID PEDIDO_ID ACODEMPRESA LENVIARCONTA DATA_HORA_ATUAL LANC_AUTOM "
            "CONTA_CRED_ID CONTA_DEB_ID")
            .split(u' ');
    return Colunas;
}

}  // namespace dmBaseTitutos_impl

using namespace dmBaseTitutos_impl;

TBaseTitulos::TBaseTitulos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASRECEBER"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
}

TBaseTitulos::~TBaseTitulos() { qryDados.OnNewRecord = nullptr; }

void TBaseTitulos::DefinirTabela(const QString& Tabela, const QStringList& ColunasProprias) {
    qryDados.Close();
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = Tabela;
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM ") + Tabela);
    qryFind.SQL().SetText(QStringLiteral("SELECT * FROM %1 WHERE ID = :ID").arg(Tabela));
    DefinirAtualizacao(IBUpdateSQL1, Tabela, ColunasComuns() + ColunasProprias, QStringLiteral("ID"));
}

// Values are bound, so a quote in a typed document is just a character; cast
// to their own length, a document longer than the column finds nothing
// instead of raising a truncation error.
bool TBaseTitulos::FindByDocumento(const QStringList& Chave) {
    Assert(Chave.size() >= 2, QStringLiteral("TBaseTitulos::FindByDocumento: expects the document and its suffix"));
    return AbrirComCondicoes(
        {QStringLiteral("ACODEMPRESA = :acodempresa"),
         QStringLiteral("DOCUMENTO = ") + ParametroTexto(QStringLiteral("documento"), Chave[0]),
         QStringLiteral("DESDOBRAMENTO = ") + ParametroTexto(QStringLiteral("desdobramento"), Chave[1])},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()},
         {QStringLiteral("documento"), Chave[0]},
         {QStringLiteral("desdobramento"), Chave[1]}});
}

void TBaseTitulos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("A"));
    for (const char* Valor : {"MULTA", "JUROS", "DESCONTO", "VALOR_PAGO", "VALOR_NOMINAL", "VR_ABATIMENTO"})
        DataSet.FieldByName(QString::fromLatin1(Valor)).SetAsCurrency(Currency());
    DataSet.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("E"));
    DataSet.FieldByName(QStringLiteral("LENVIARCONTA")).SetAsString(QStringLiteral("T"));
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
}

TField& TBaseTitulos::Campo(const char* Nome) { return qryDados.FieldByName(QString::fromLatin1(Nome)); }

int TBaseTitulos::GetID() { return Campo("ID").AsInteger(); }
QString TBaseTitulos::GetDocumento() { return Campo("DOCUMENTO").AsString(); }
void TBaseTitulos::SetDocumento(const QString& Value) { Campo("DOCUMENTO").SetAsString(Value); }
QString TBaseTitulos::GetDesdobramento() { return Campo("DESDOBRAMENTO").AsString(); }
void TBaseTitulos::SetDesdobramento(const QString& Value) { Campo("DESDOBRAMENTO").SetAsString(Value); }
QString TBaseTitulos::GetTipoDoc() { return Campo("TIPO_DOC").AsString(); }
void TBaseTitulos::SetTipoDoc(const QString& Value) { Campo("TIPO_DOC").SetAsString(Value); }
void TBaseTitulos::SetBanco(const QVariant& Value) { Campo("BANCO").SetValue(Value); }
void TBaseTitulos::SetAgencia(const QVariant& Value) { Campo("AGENCIA").SetValue(Value); }
void TBaseTitulos::SetContaNo(const QVariant& Value) { Campo("CONTA_NO").SetValue(Value); }
void TBaseTitulos::SetChequeNo(const QVariant& Value) { Campo("CHEQUE_NO").SetValue(Value); }
TDateTime TBaseTitulos::GetDataEmissao() { return Campo("DATA_EMISSAO").AsDateTime(); }
void TBaseTitulos::SetDataEmissao(TDateTime Value) { Campo("DATA_EMISSAO").SetAsDateTime(Value); }
TDateTime TBaseTitulos::GetDataVencto() { return Campo("DATA_VENCTO").AsDateTime(); }
void TBaseTitulos::SetDataVencto(TDateTime Value) { Campo("DATA_VENCTO").SetAsDateTime(Value); }
void TBaseTitulos::SetDataVenctoReal(TDateTime Value) { Campo("DATA_VENCTO_REAL").SetAsDateTime(Value); }
void TBaseTitulos::SetDataPgto(const QVariant& Value) { Campo("DATA_PGTO").SetValue(Value); }
void TBaseTitulos::SetStatus(const QString& Value) { Campo("STATUS").SetAsString(Value); }
void TBaseTitulos::SetSituacao(const QString& Value) { Campo("SITUACAO").SetAsString(Value); }
Currency TBaseTitulos::GetValorNominal() { return Dinheiro("VALOR_NOMINAL"); }
void TBaseTitulos::SetValorNominal(Currency Value) { DefinirDinheiro("VALOR_NOMINAL", Value); }
void TBaseTitulos::SetValorOriginal(Currency Value) { DefinirDinheiro("VALOR_ORIGINAL", Value); }
Currency TBaseTitulos::GetValorPago() { return Dinheiro("VALOR_PAGO"); }
void TBaseTitulos::SetValorPago(Currency Value) { DefinirDinheiro("VALOR_PAGO", Value); }
void TBaseTitulos::SetJuros(Currency Value) { DefinirDinheiro("JUROS", Value); }
void TBaseTitulos::SetMulta(Currency Value) { DefinirDinheiro("MULTA", Value); }
Currency TBaseTitulos::GetDesconto() { return Dinheiro("DESCONTO"); }
void TBaseTitulos::SetDesconto(Currency Value) { DefinirDinheiro("DESCONTO", Value); }
Currency TBaseTitulos::GetVrAbatimento() { return Dinheiro("VR_ABATIMENTO"); }
void TBaseTitulos::SetVrAbatimento(Currency Value) { DefinirDinheiro("VR_ABATIMENTO", Value); }
QVariant TBaseTitulos::GetObservacao() { return Campo("OBSERVACAO").Value(); }
void TBaseTitulos::SetObservacao(const QVariant& Value) { Campo("OBSERVACAO").SetValue(Value); }
QVariant TBaseTitulos::GetObsAdicional() { return Campo("AOBS_ADICIONAL").Value(); }
void TBaseTitulos::SetObsAdicional(const QVariant& Value) { Campo("AOBS_ADICIONAL").SetValue(Value); }
void TBaseTitulos::SetCategoriaID(const QVariant& Value) { Campo("CATEGORIA_ID").SetValue(Value); }
void TBaseTitulos::SetContaID(const QVariant& Value) { Campo("CONTA_ID").SetValue(Value); }
void TBaseTitulos::SetParentID(const QVariant& Value) { Campo("PARENT_ID").SetValue(Value); }
void TBaseTitulos::SetPedidoID(const QVariant& Value) { Campo("PEDIDO_ID").SetValue(Value); }
void TBaseTitulos::SetCodEmpresa(const QString& Value) { Campo("ACODEMPRESA").SetAsString(Value); }
void TBaseTitulos::SetEnviarConta(bool Value) {
    Campo("LENVIARCONTA").SetAsString(Value ? QStringLiteral("T") : QStringLiteral("F"));
}
void TBaseTitulos::SetDataHoraAtual(TDateTime Value) { Campo("DATA_HORA_ATUAL").SetAsDateTime(Value); }
void TBaseTitulos::SetLancAutom(const QString& Value) { Campo("LANC_AUTOM").SetAsString(Value); }
void TBaseTitulos::SetContaCredID(const QVariant& Value) { Campo("CONTA_CRED_ID").SetValue(Value); }
void TBaseTitulos::SetContaDebID(const QVariant& Value) { Campo("CONTA_DEB_ID").SetValue(Value); }
