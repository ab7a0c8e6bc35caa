// Unit fmDlgPesquisaCnae: the search of the economic activities (table
// cnae), by code or description, that the company registry's activity grid
// opens with F3.
#pragma once

#include <fmDlgPesquisaCodDesc.h>

class TfrmDlgPesquisaCnae : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCnae(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" and "descricao"
    // of the chosen row, as texts, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("cnae"); }
    void CampoAlterado() override;
    void MontarSQL() override;
};
