// Unit fmDlgPesquisaSituacoes: "Pesquisa Situações", the situations a
// service order goes through in the workshop, by code or description.
#pragma once

#include <fmDlgPesquisaCodDesc.h>

class TfrmDlgPesquisaSituacoes : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaSituacoes(QWidget* Owner = nullptr);

    // On Ok true with the chosen situation's code and description.
    static bool Pesquisar(int& Codigo, QString& Descricao);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("situacoes"); }
};
