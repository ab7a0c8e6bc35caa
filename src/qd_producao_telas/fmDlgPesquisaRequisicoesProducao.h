// Unit fmDlgPesquisaRequisicoesProducao: "Pesquisa de Requisições da
// Produção": the current company's production requisitions by number, by
// the day they were launched, served or cancelled, by the name of who
// asked, served or approved, by status or by kind (the text typed is the
// start of the status' or kind's name), with the chosen row's details
// below the grid; it hands back the chosen number.
#pragma once

#include <fmDlgPesquisa.h>

class TfrmDlgPesquisaRequisicoesProducao : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum {
        CampoNumero,
        CampoLancamento,
        CampoAtendimento,
        CampoCancelamento,
        CampoSolicitante,
        CampoAtendente,
        CampoAprovador,
        CampoStatus,
        CampoTipo
    };
    explicit TfrmDlgPesquisaRequisicoesProducao(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaRequisicoesProducao() override;
    static bool Pesquisar(int& Id);

    // The current row below the grid, read only.
    QList<QWidget*> Detalhes;

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
