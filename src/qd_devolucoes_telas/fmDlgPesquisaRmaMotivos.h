// Unit fmDlgPesquisaRmaMotivos: the search of the RMA reasons of every
// company by code or by the beginning of the description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaRmaMotivos : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaRmaMotivos(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "id", "codigo" (integers)
    // and "descricao" of the chosen reason, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("rma_motivos"); }
    // The id travels with the code: an RMA points at the reason's id.
    void MontarSQL() override;
};
