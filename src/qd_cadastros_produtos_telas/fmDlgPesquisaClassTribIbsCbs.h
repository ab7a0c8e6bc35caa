// Unit fmDlgPesquisaClassTribIbsCbs: the search of the tax-reform
// classifications of the IBS and CBS (cClassTrib, table class_trib_ibs_cbs),
// by code or description, with the full text of the row shown below.
#pragma once

#include <fmDlgPesquisaCodDesc.h>

class TDBEdit;
class TDBMemo;

class TfrmDlgPesquisaClassTribIbsCbs : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaClassTribIbsCbs(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaClassTribIbsCbs() override;

    // Dados is always a new bundle; on Ok it holds "codigo", "descricao" and
    // "descricao_completa" of the chosen row, as texts, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

    TDBEdit* edtCodigo{};
    TDBEdit* edtDescricao{};
    TDBMemo* memDescricaoCompleta{};

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("class_trib_ibs_cbs"); }
};
