// Unit fmDlgPesquisaCategoria: the search of the financial categories of every
// company, by code or description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaCategoria : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCategoria(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (integer), "nome"
    // and "descricao" (both the description) and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("acodcategoria"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("categoria"); }
};
