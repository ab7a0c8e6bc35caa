// Unit fmDlgPesquisaConta: the search of the company's financial accounts by
// code or name, restricted to the kinds TContas::FindAll takes.
#pragma once

#include <fmDlgPesquisaCodDesc.h>

#include <QVariant>

class TfrmDlgPesquisaConta : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaConta(QWidget* Owner = nullptr);

    // Tipos as for TContas::FindAll (12: credit accounts linked to nobody).
    // On Ok ID gets the chosen account's id and the result is true; ID is
    // untouched otherwise.
    static bool Pesquisar(QVariant& ID, int Tipos);

    int Tipos = -1;

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("nome"); }
    QString NomeTabela() const override { return QStringLiteral("contas"); }
    void MontarSQL() override;
};
