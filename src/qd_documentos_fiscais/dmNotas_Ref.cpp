#include "dmNotas_Ref.h"

#include "uCondicoesNotas.h"

#include <uAppCore.h>

#include <Variants.h>

namespace dmNotas_Ref_impl {

const QStringList Colunas{QStringLiteral("NOTA_ID"),      QStringLiteral("REF_ID"),      QStringLiteral("TIPO"),
                          QStringLiteral("CHAVE_ACESSO"), QStringLiteral("NOTA_ID_REF"), QStringLiteral("MODELO"),
                          QStringLiteral("SERIE"),        QStringLiteral("DOCUMENTO"),   QStringLiteral("AAMM"),
                          QStringLiteral("CNPJ"),         QStringLiteral("CPF"),         QStringLiteral("IE"),
                          QStringLiteral("UF"),           QStringLiteral("NUM_ECF"),     QStringLiteral("NUM_COO")};

// Every column is written by each statement; the row is found by its old
// document and number, so a reference can be renumbered.
void DefinirInstrucoes(TIBUpdateSQL& Atualizacao) {
    QStringList parametros, atribuicoes;
    for (const QString& coluna : Colunas) {
        parametros << u':' + coluna;
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    const QString onde = QStringLiteral(" where NOTA_ID = :OLD_NOTA_ID and REF_ID = :OLD_REF_ID");
    Atualizacao.SetSQL(ukInsert, QStringLiteral("insert into NOTAS_REF (%1) values (%2)")
                                     .arg(Colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))));
    Atualizacao.SetSQL(ukModify,
                       QStringLiteral("update NOTAS_REF set ") + atribuicoes.join(QStringLiteral(", ")) + onde);
    Atualizacao.SetSQL(ukDelete, QStringLiteral("delete from NOTAS_REF") + onde);
}

}  // namespace dmNotas_Ref_impl

TNotas_Ref::TNotas_Ref(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from NOTAS_REF"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("NOTAS_REF");
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    dmNotas_Ref_impl::DefinirInstrucoes(IBUpdateSQL1);
}

TNotas_Ref::~TNotas_Ref() {
    qryDados.Close();
    qryDados.AfterOpen = nullptr;
}

bool TNotas_Ref::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TNotas_Ref: FindByKey is not provided"));
}

bool TNotas_Ref::FindAll(const QString&, int) { return false; }
bool TNotas_Ref::CheckExist(const QVariant&) { return false; }

bool TNotas_Ref::FindByNotaRef(int NotaID, const QVariant& RefID) {
    const TCondicoesNotas c =
        TCondicoesNotas().Igual(QStringLiteral("NOTA_ID"), NotaID).IgualSeDado(QStringLiteral("REF_ID"), RefID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TNotas_Ref::FindByNota(const QVariant& NotaID) {
    const TCondicoesNotas c = TCondicoesNotas().IgualOuNenhum(QStringLiteral("NOTA_ID"), NotaID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

void TNotas_Ref::SetNotaID(int Value) { FieldByName(QStringLiteral("nota_id")).SetAsInteger(Value); }
void TNotas_Ref::SetRefID(int Value) { FieldByName(QStringLiteral("ref_id")).SetAsInteger(Value); }
QString TNotas_Ref::GetTipo() { return FieldByName(QStringLiteral("tipo")).AsString(); }
void TNotas_Ref::SetTipo(const QVariant& Value) { FieldByName(QStringLiteral("tipo")).SetValue(Value); }
QVariant TNotas_Ref::GetChaveAcesso() { return FieldByName(QStringLiteral("chave_acesso")).Value(); }
void TNotas_Ref::SetChaveAcesso(const QVariant& Value) { FieldByName(QStringLiteral("chave_acesso")).SetValue(Value); }
void TNotas_Ref::SetNotaIDRef(int Value) { FieldByName(QStringLiteral("nota_id_ref")).SetAsInteger(Value); }
QVariant TNotas_Ref::GetModelo() { return FieldByName(QStringLiteral("modelo")).Value(); }
QVariant TNotas_Ref::GetSerie() { return FieldByName(QStringLiteral("serie")).Value(); }
QVariant TNotas_Ref::GetDocumento() { return FieldByName(QStringLiteral("documento")).Value(); }
QVariant TNotas_Ref::GetAAMM() { return FieldByName(QStringLiteral("aamm")).Value(); }
QVariant TNotas_Ref::GetCNPJ() { return FieldByName(QStringLiteral("cnpj")).Value(); }
QVariant TNotas_Ref::GetCPF() { return FieldByName(QStringLiteral("cpf")).Value(); }
QVariant TNotas_Ref::GetIE() { return FieldByName(QStringLiteral("ie")).Value(); }
QVariant TNotas_Ref::GetUF() { return FieldByName(QStringLiteral("uf")).Value(); }
QVariant TNotas_Ref::GetNumECF() { return FieldByName(QStringLiteral("num_ecf")).Value(); }
QVariant TNotas_Ref::GetNumCOO() { return FieldByName(QStringLiteral("num_coo")).Value(); }

void TNotas_Ref::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
}
