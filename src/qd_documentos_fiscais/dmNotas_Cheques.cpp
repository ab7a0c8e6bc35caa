/*
 * Reads the rows of NOTAS_CHEQUES in two ways, both ending in AbrirComCondicoes: FindByNotaCheque
 * for a note number, optionally narrowed to one row, and FindByNota for a note that may be Null.
 * The getters read the current row of the opened query, so a search has to come first.
 */
#include "dmNotas_Cheques.h"

#include "uCondicoesNotas.h"

#include <uAppCore.h>

TNotas_Cheques::TNotas_Cheques(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from NOTAS_CHEQUES"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("NOTAS_CHEQUES");
}

TNotas_Cheques::~TNotas_Cheques() { qryDados.Close(); }

bool TNotas_Cheques::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TNotas_Cheques: FindByKey is not provided"));
}

bool TNotas_Cheques::FindAll(const QString&, int) { return false; }
bool TNotas_Cheques::CheckExist(const QVariant&) { return false; }

bool TNotas_Cheques::FindByNotaCheque(int NotaID, const QVariant& ID) {
    const TCondicoesNotas c =
        TCondicoesNotas().Igual(QStringLiteral("NOTA_ID"), NotaID).IgualSeDado(QStringLiteral("ID"), ID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TNotas_Cheques::FindByNota(const QVariant& NotaID) {
    // A Null note must match no row at all; FindByNotaCheque needs no such rule because its NotaID
    // is an int.
    const TCondicoesNotas c = TCondicoesNotas().IgualOuNenhum(QStringLiteral("NOTA_ID"), NotaID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

TDateTime TNotas_Cheques::GetDataVencimento() { return FieldByName(QStringLiteral("datavencimento")).AsDateTime(); }
Currency TNotas_Cheques::GetValorNominal() { return Dinheiro("valornominal"); }
