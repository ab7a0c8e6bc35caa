// Unit fmDlgPesquisaConhecimentoTransp: "Pesquisa de Conhecimento de
// Transporte": one freight bill of any company chosen by number, carrier
// name, issue day or access key.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TfrmDlgPesquisaConhecimentoTransp : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoDocumento = 0, CampoNomeTransportador, CampoDataEmissao, CampoChaveAcesso };

    explicit TfrmDlgPesquisaConhecimentoTransp(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on OK it holds the chosen bill's
    // "num_documento", "transportadora_id", "modelo" and "chave_acesso".
    static bool Pesquisar(IBundlePtr& Dados);
    void PreencherResultado(IBundle& Dados);

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    void AposPesquisar() override;
};
