// Unit fmDlgPesquisaAliqIcms: the search of the ICMS rate table by code or by
// the percentage's text.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaAliqIcms : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaAliqIcms(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" and "aliquota"
    // (the percentage) as texts, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("aliquota"); }
    QString CampoDescricao() const override { return QStringLiteral("percentual"); }
    QString NomeTabela() const override { return QStringLiteral("aliquotas"); }
    void CampoAlterado() override;
    void MontarSQL() override;
};
