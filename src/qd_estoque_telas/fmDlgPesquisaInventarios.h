// Unit fmDlgPesquisaInventarios: the search of the inventories by code or
// description ("Pesquisa de Inventários").
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TztEdit;

class TfrmDlgPesquisaInventarios : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaInventarios(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (the inventory's
    // id), "nome" and "descricao" (both its description) and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);
    // The search for a code edit: on Ok the chosen inventory's id goes into
    // Codigo and the result is true.
    static bool PesquisarCodigo(TztEdit& Codigo);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("inventarios"); }
};
