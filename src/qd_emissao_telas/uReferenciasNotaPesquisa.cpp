// The note search of a reference view (ReferenciasNota::PreencherDaNota,
// declared beside the rules of the references in uReferenciasNota.h).
#include "uReferenciasNota.h"

#include "fmDlgPesquisaNotas.h"

namespace ReferenciasNota {

void PreencherDaNota(TDataSet& Visao) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotas::Pesquisar(dados)) return;
    PreencherDaNota(Visao, dados->GetVariant(QStringLiteral("id")));
}

}  // namespace ReferenciasNota
