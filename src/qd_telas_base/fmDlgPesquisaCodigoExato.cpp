/*
 * Replaces the inherited code search with one that binds whatever ValorCodigo returns, and leaves
 * description and blank searches to the base.
 */
#include "fmDlgPesquisaCodigoExato.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>

void TfrmDlgPesquisaCodigoExato::MontarSQL() {
    const QString texto = edtWhat->Text().trimmed();
    // The base would pass the code through StrToInt, which rejects "KG" and numbers past 32 bits
    // such as 3000000000.
    if (cboCampo->currentIndex() != CampoPorCodigo || texto.isEmpty()) {
        TfrmDlgPesquisaCodDesc::MontarSQL();
        return;
    }
    Query1.Campos = CampoCodigo() + QStringLiteral(", ") + CampoDescricao();
    Query1.Tabelas = NomeTabela();
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(%1 = :codigo)").arg(CampoCodigo()));
    DefinirParametro(QStringLiteral("codigo"), ValorCodigo(texto));
    OrdemAtual = CampoCodigo();
}

void TfrmDlgPesquisaCodigoExato::LimitarCodigoNumerico(int TamanhoCodigo, int TamanhoDescricao) {
    // Acts on the field selected at the time of the call, so it must run again after each change
    // of field.
    if (cboCampo->currentIndex() == CampoPorCodigo) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(TamanhoCodigo);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(TamanhoDescricao);
    }
}
