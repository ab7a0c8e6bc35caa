// Unit fmDlgPesquisaCstIbsCbs: the search of the IBS/CBS situation codes by
// code, description or purpose, the current row's three texts shown below.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TDBEdit;

class TfrmDlgPesquisaCstIbsCbs : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCstIbsCbs(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaCstIbsCbs() override;

    enum { CampoPorFinalidade = 2 };

    // Dados is always a new bundle; on Ok it holds "codigo", "descricao" and
    // "finalidade" of the chosen row, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

    TDBEdit* edtCodigo{};
    TDBEdit* edtDescricao{};
    TDBEdit* edtFinalidade{};

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("tbl_cst_ibs_cbs"); }
    void CampoAlterado() override;
    void MontarSQL() override;
};
