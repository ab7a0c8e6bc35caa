// Unit fmDlgPesquisaCodigoNCM: the search of the NCM table by code or
// description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaCodigoNCM : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCodigoNCM(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on OK it holds "codigo", "nome" and
    // "descricao" (both the description) and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("tabela_ncm"); }

    void FormCreate() override;
    void MontarSQL() override;
    void CampoAlterado() override;
};
