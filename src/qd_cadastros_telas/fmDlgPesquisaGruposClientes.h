// Unit fmDlgPesquisaGruposClientes: the search of the customer groups by code
// or name, over every company's groups.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaGruposClientes : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaGruposClientes(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (integer) and
    // "descricao", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("grupos_clientes"); }
};
