// Unit fmDlgPesquisaSetor: the search of the stock sectors by code or name.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaSetor : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaSetor(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (the id, an
    // integer), "nome" and "descricao" (both the name) and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("nome"); }
    QString NomeTabela() const override { return QStringLiteral("setores_emp"); }
    // With packing slips permitted the fiscal twins (id 1000 and above) stay out.
    void MontarSQL() override;
};
