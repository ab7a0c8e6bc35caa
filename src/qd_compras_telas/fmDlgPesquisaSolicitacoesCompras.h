// Unit fmDlgPesquisaSolicitacoesCompras: the search over the current
// company's purchase requests, filtered by status and approval status; it
// hands back the chosen request's id, code and description.
#pragma once

#include <fmDlgCustomPesquisaDataSet.h>
#include <uAppCore.h>

class QCheckBox;

class TfrmDlgPesquisaSolicitacoesCompras : public TfrmDlgCustomPesquisaDataSet {
    Q_OBJECT
public:
    enum {
        CampoCodigo,
        CampoDescricao,
        CampoCodigoProduto,
        CampoDescricaoProduto,
        CampoReferenciaProduto,
        CampoCodBarrasProduto,
        CampoDataCriacao,
        CampoDataNecessidade,
        CampoDataLimite
    };

    explicit TfrmDlgPesquisaSolicitacoesCompras(QWidget* Owner = nullptr);

    // On OK Dados (created when empty) holds "id", "codigo" and "descricao"
    // of the current row. Opcoes is kept, and restricts nothing.
    static bool Pesquisar(IBundlePtr& Dados, int Opcoes);

    int Opcoes = 0;

    QCheckBox* chkAberta{};
    QCheckBox* chkEmProcesso{};
    QCheckBox* chkFinalizada{};
    QCheckBox* chkCancelada{};
    QCheckBox* chkAprovada{};
    QCheckBox* chkPendente{};
    QCheckBox* chkRecusada{};

protected:
    void ValidarPesquisa() override;
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
