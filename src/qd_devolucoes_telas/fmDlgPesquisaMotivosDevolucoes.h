// Unit fmDlgPesquisaMotivosDevolucoes: the search of the return reasons by
// code or by the beginning of the description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaMotivosDevolucoes : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaMotivosDevolucoes(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" and "descricao"
    // of the chosen reason, and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("motivos_devolucoes"); }
    // The code is text: typed digits look for it as stored.
    void MontarSQL() override;
};
