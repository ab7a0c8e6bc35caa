// Unit fmDlgPesquisaBanco: the search of the banks by code or name.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaBanco : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaBanco(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (the bank's code as
    // text), "nome" and "descricao" (both the name) and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("acodbanco"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("bancos"); }
    // The codes are stored with three digits: "1" looks for "001".
    void MontarSQL() override;
};
