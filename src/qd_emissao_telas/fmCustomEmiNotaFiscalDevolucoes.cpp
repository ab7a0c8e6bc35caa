// The ANP fuel code of a note line: its description follows the code, and F3
// on the code column searches the ANP table.
#include "fmCustomEmiNotaFiscal.h"

#include "dmANP.h"

#include <fmDlgPesquisaANP.h>

void TfrmCustomEmiNotaFiscal::CodANPAlterado() {
    TField& codigo = cdsItens.FieldByName(QStringLiteral("cod_anp"));
    TField& descricao = cdsItens.FieldByName(QStringLiteral("desc_anp"));
    if (codigo.IsNull()) {
        descricao.Clear();
        return;
    }
    if (!Connection || FRecuperando) return;
    TANP anp;
    if (anp.FindByKey(codigo.AsString()))
        descricao.SetAsString(anp.GetDescricao().left(descricao.Size()));
    else
        descricao.Clear();
}

void TfrmCustomEmiNotaFiscal::PesquisarANP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaANP::Pesquisar(dados)) return;
    if (cdsItens.State() != dsEdit && cdsItens.State() != dsInsert) cdsItens.Edit();
    cdsItens.FieldByName(QStringLiteral("cod_anp")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}
