// Unit fmDlgPesquisaCotacao: "Pesquisa de Cotação": the quotations of the
// company at work by code, description, creation or end date, limited to the
// statuses ticked; it hands back the chosen quotation's code.
#pragma once

#include <fmDlgCustomPesquisaDataSet.h>

class QCheckBox;

class TfrmDlgPesquisaCotacao : public TfrmDlgCustomPesquisaDataSet {
    Q_OBJECT
public:
    enum { CampoCodigo, CampoDescricao, CampoDataCriacao, CampoDataTermino };

    explicit TfrmDlgPesquisaCotacao(QWidget* Owner = nullptr);

    // On OK the code of the current row.
    static bool Pesquisar(int& Codigo);

    QCheckBox* chkAberto{};
    QCheckBox* chkEmCotacao{};
    QCheckBox* chkFinalizada{};
    QCheckBox* chkCancelada{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
    void FormCreate() override;

private:
    void CriarComponentes();
};
