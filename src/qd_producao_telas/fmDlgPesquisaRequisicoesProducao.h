// Unit fmDlgPesquisaRequisicoesProducao: "Pesquisa de Requisições da
// Produção": the current company's production requisitions by number, by
// the day they were launched, served or cancelled, or by the name of who
// asked or served; it hands back the chosen requisition's number.
#pragma once

#include <fmDlgPesquisa.h>

class TfrmDlgPesquisaRequisicoesProducao : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoNumero, CampoLancamento, CampoAtendimento, CampoCancelamento, CampoSolicitante, CampoAtendente };
    explicit TfrmDlgPesquisaRequisicoesProducao(QWidget* Owner = nullptr);
    static bool Pesquisar(int& Id);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
