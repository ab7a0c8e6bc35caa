/*
 * Reads the rows of NOTAS_ITEMS_DI_ADICOES through the query inherited from the base class:
 * FindByDI chooses the rows, and the getters then read the current one. The general searches are
 * turned off, FindByKey by raising and the other two by answering false.
 */
#include "dmNotasItensDIAdicoes.h"

#include "uCondicoesNotas.h"

#include <uAppCore.h>

TNotas_Itens_DI_Adicoes::TNotas_Itens_DI_Adicoes(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from NOTAS_ITEMS_DI_ADICOES"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("NOTAS_ITEMS_DI_ADICOES");
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
}

TNotas_Itens_DI_Adicoes::~TNotas_Itens_DI_Adicoes() {
    // qryDados belongs to the base class and outlives this part of the object, so the handler that
    // captures this must not stay attached.
    qryDados.Close();
    qryDados.OnNewRecord = nullptr;
}

bool TNotas_Itens_DI_Adicoes::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TNotas_Itens_DI_Adicoes: FindByKey is not provided"));
}

bool TNotas_Itens_DI_Adicoes::FindAll(const QString&, int) { return false; }
bool TNotas_Itens_DI_Adicoes::CheckExist(const QVariant&) { return false; }

bool TNotas_Itens_DI_Adicoes::FindByDI(const QVariant& DIID, const QVariant& ID) {
    // Declaration 7 with a Null ID gives one condition, DI_ID = 7; with ID 3 the row must also
    // have ID = 3.
    const TCondicoesNotas c =
        TCondicoesNotas().Igual(QStringLiteral("DI_ID"), DIID).IgualSeDado(QStringLiteral("ID"), ID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

int TNotas_Itens_DI_Adicoes::GetNumero() { return FieldByName(QStringLiteral("numero")).AsInteger(); }
int TNotas_Itens_DI_Adicoes::GetNumSeq() { return FieldByName(QStringLiteral("num_seq")).AsInteger(); }
QString TNotas_Itens_DI_Adicoes::GetCodFabrEstrang() {
    return FieldByName(QStringLiteral("cod_fabr_estrang")).AsString();
}
Currency TNotas_Itens_DI_Adicoes::GetVrDesconto() { return Dinheiro("vr_desconto"); }
QString TNotas_Itens_DI_Adicoes::GetNumDrawback() { return FieldByName(QStringLiteral("num_drawback")).AsString(); }

void TNotas_Itens_DI_Adicoes::qryDadosNewRecord(TDataSet& DataSet) {
    // Only the discount gets a starting value here.
    DataSet.FieldByName(QStringLiteral("vr_desconto")).SetAsFloat(0);
}
