// Unit fmDlgPesquisaOcorrencias: "Pesquisa Ocorrências": the stock
// occurrences by number, customer or user name, launch or expected return
// day, justification or observation.
#pragma once

#include <fmDlgPesquisa.h>

class TfrmDlgPesquisaOcorrencias : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum {
        CampoNumero = 0,
        CampoNomeCliente,
        CampoNomeUsuario,
        CampoDataLanc,
        CampoPrevRetorno,
        CampoJustificativa,
        CampoObservacao
    };

    explicit TfrmDlgPesquisaOcorrencias(QWidget* Owner = nullptr);
    // On Ok, true and the chosen occurrence's id.
    static bool Pesquisar(int& Id);

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    void AposPesquisar() override;
};
