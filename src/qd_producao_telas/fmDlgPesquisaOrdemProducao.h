// Unit fmDlgPesquisaOrdemProducao: "Pesquisa de Ordem de Produção": the
// current company's orders by number, product or lot, each with its lot,
// status, phase and launch date; it hands back the chosen order's number.
#pragma once

#include <fmDlgPesquisa.h>

class TfrmDlgPesquisaOrdemProducao : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoCodigo, CampoProduto, CampoLote };
    explicit TfrmDlgPesquisaOrdemProducao(QWidget* Owner = nullptr);
    // On OK the order's number as text.
    static bool Pesquisar(QString& CodOrdem);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
