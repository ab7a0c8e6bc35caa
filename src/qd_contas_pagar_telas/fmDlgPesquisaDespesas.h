// Unit fmDlgPesquisaDespesas: "Pesquisa de Despesas", the current company's
// expenses by number, description, payee, category or cost centre, with the
// chosen one's details below the grid.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TDBEdit;

class TfrmDlgPesquisaDespesas : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaDespesas(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "numero" (integer) and
    // "descricao" and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

    enum { CampoPorFornecedor = 2, CampoPorCategoria = 3, CampoPorCentroCustos = 4 };

protected:
    QString CampoCodigo() const override { return QStringLiteral("d.numero"); }
    QString CampoDescricao() const override { return QStringLiteral("d.descricao"); }
    QString NomeTabela() const override { return QStringLiteral("despesas"); }
    void MontarSQL() override;
    void AposPesquisar() override;

private:
    void CriarComponentes();
};
