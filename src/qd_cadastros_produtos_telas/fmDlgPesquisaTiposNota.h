// Unit fmDlgPesquisaTiposNota: the search of the invoice types (table
// tipos_nota), by code or description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>

class TfrmDlgPesquisaTiposNota : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaTiposNota(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (the id, an
    // integer), "nome" and "descricao" (both the description) and the result
    // is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("tipos_nota"); }
};
