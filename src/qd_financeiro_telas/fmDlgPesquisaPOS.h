// Unit fmDlgPesquisaPOS: the search of the card terminals by code or by the
// beginning of the name.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaPOS : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaPOS(QWidget* Owner = nullptr);

    // On Ok: "id" (integer), "nome", "serial" and "inativo" (Boolean).
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("nome"); }
    QString NomeTabela() const override { return QStringLiteral("pos"); }
    void MontarSQL() override;
};
