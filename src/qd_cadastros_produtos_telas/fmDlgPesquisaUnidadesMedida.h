// Unit fmDlgPesquisaUnidadesMedida: the search of the units of measure by
// unit code or description.
#pragma once

#include <fmDlgPesquisaCodigoExato.h>

#include <uAppCore.h>

class TfrmDlgPesquisaUnidadesMedida : public TfrmDlgPesquisaCodigoExato {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaUnidadesMedida(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "unidade" and "descricao",
    // and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("unidade"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("unidades_medida"); }
    void CampoAlterado() override;
};
