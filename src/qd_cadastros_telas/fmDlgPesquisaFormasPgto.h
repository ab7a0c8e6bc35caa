// Unit fmDlgPesquisaFormasPgto: the search of the payment forms by code or
// description. The system's own forms (flag bit 2) are offered to the master
// user (code 0) only.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaFormasPgto : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaFormasPgto(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (text) and
    // "descricao" of the chosen form and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("formas_pgto"); }
    // Up to 30 characters of any kind by description, 2 digits by code.
    void CampoAlterado() override;
    // The code is text: "1" does not find "01".
    void MontarSQL() override;
};
