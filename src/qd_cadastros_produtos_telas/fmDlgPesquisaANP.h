// Unit fmDlgPesquisaANP: the search of the ANP codes of fuels and lubricants
// (table anp) by code or description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaANP : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaANP(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "id" (integer), "codigo"
    // and "descricao", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("anp"); }
    void CampoAlterado() override;
    void MontarSQL() override;
};
