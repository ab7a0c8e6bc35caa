// Unit fmDlgPesquisaMFE: the search of the MF-e devices by code or by the
// beginning of the serial number; inactive devices are listed in red.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaMFE : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaMFE(QWidget* Owner = nullptr);

    // Resultado is always a new bundle; on Ok it holds "id" (integer),
    // "num_serie" (text) and "inativo" (Boolean), and the result is true.
    static bool Pesquisar(IBundlePtr& Resultado);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("num_serie"); }
    QString NomeTabela() const override { return QStringLiteral("mfe"); }
    void CampoAlterado() override;
    void MontarSQL() override;
};
