// Unit fmDlgPesquisaCartoesBandeiras: the search of the card brands by code
// or by the beginning of the name, with the SEFAZ code and whether in use.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaCartoesBandeiras : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCartoesBandeiras(QWidget* Owner = nullptr);

    // On Ok: "id", "codigo" (integers), "descricao" and "codigo_bandeira".
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("cartoes_bandeiras"); }
    void MontarSQL() override;
};
