/*
 * Fits the shared code-or-description search to the ANP table. CampoAlterado limits what can be
 * typed for the chosen field, MontarSQL turns the text into a condition and an order for Query1,
 * and Pesquisar copies the chosen record into the caller's bundle. All three rely on members
 * inherited from the base dialog.
 */
#include "fmDlgPesquisaANP.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaANP::TfrmDlgPesquisaANP(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaANP"));
    SetCaption(QStringLiteral("Pesquisa ANP (Combustíveis e Lubrificantes)"));
    DBGrid1->Columns()[0].SetFieldName(QStringLiteral("CODIGO"));
    DBGrid1->Columns()[1].SetFieldName(QStringLiteral("DESCRICAO"));
    DBGrid1->Columns()[1].SetWidth(520);
}

void TfrmDlgPesquisaANP::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    if (cboCampo->currentIndex() == CampoPorCodigo) {
        edtWhat->SetOptions(foNumeric);
        // Nine digits keep the later StrToInt within a 32-bit integer: 999999999 fits, while a
        // ten-digit code could exceed 2147483647.
        edtWhat->SetMaxLength(9);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(100);
    }
}

// Descriptions run past the base's 100 characters: they are searched on
// their first 5000.
void TfrmDlgPesquisaANP::MontarSQL() {
    Query1.Campos = QStringLiteral("*");
    Query1.Tabelas = NomeTabela();
    // The same Query1 serves every search of the dialog, so the conditions of the previous one
    // must go first. With empty text none is added and the whole table is listed.
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    if (!texto.isEmpty()) {
        if (porCodigo) {
            // A code has to match exactly, as a number; a description is matched by pattern.
            Query1.Condicoes.Add(QStringLiteral("(codigo = :codigo)"));
            DefinirParametro(QStringLiteral("codigo"), StrToInt(texto));
        } else {
            Query1.Condicoes.Add(
                QStringLiteral("((cast(substring(descricao from 1 for 5000) as varchar(5000) character set "
                               "ISO8859_1) collate PT_BR) like :descricao)"));
            DefinirParametro(QStringLiteral("descricao"), TextoLike(edtWhat->Text()));
        }
    }
    OrdemAtual = porCodigo ? CampoCodigo() : CampoDescricao();
}

bool TfrmDlgPesquisaANP::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaANP>(Dados, [](TfrmDlgPesquisaANP& Dialogo, IBundle& D) {
        D.SetInteger(QStringLiteral("id"), Dialogo.Query1.FieldByName(QStringLiteral("id")).AsInteger());
        D.SetString(QStringLiteral("codigo"), Dialogo.GetCodigo().toString());
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}
