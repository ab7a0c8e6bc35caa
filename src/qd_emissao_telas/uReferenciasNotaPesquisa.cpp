// The note and freight-bill searches of a reference view
// (ReferenciasNota::PreencherDaNota and PreencherDoConhecimento, declared
// beside the rules of the references in uReferenciasNota.h).
#include "uReferenciasNota.h"

#include "fmDlgPesquisaNotas.h"

#include <DB.h>
#include <uAppCore.h>
#include <uQD_Classes.h>

namespace ReferenciasNota {

void PreencherDaNota(TDataSet& Visao) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotas::Pesquisar(dados)) return;
    PreencherDaNota(Visao, dados->GetVariant(QStringLiteral("id")));
}

std::function<bool(IBundlePtr& Dados)> PesquisarConhecimentoTransp;

void PreencherDoConhecimento(TDataSet& Visao) {
    if (!PesquisarConhecimentoTransp)
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("A pesquisa de conhecimentos de transporte não está disponível."));
    IBundlePtr dados;
    if (!PesquisarConhecimentoTransp(dados)) return;
    EditarVisao(Visao);
    Visao.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(dados->GetString(QStringLiteral("chave_acesso")));
}

}  // namespace ReferenciasNota
