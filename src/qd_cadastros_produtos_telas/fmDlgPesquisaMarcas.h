// Unit fmDlgPesquisaMarcas: the search of the product brands by code, name,
// manufacturer's name or the name of a supplier that sells the brand.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaMarcas : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaMarcas(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "id" and "codigo" (both
    // the brand's id, integer) and "descricao", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

    enum { CampoPorFabricante = 2, CampoPorFornecedor = 3 };

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("marcas"); }
    void CampoAlterado() override;
    void MontarSQL() override;
};
