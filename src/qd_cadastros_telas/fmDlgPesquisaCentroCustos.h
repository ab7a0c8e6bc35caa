// Unit fmDlgPesquisaCentroCustos: the search of the cost centres of every
// company, by code or description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaCentroCustos : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCentroCustos(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (the visible code,
    // integer) and "descricao" and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("centro_custos"); }
};
