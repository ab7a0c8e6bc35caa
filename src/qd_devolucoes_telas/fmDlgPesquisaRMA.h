// Unit fmDlgPesquisaRMA: the search of the current company's RMAs by number,
// description, reason, dates, product, serial numbers or the keys of their
// notes; opened for a customer, it lists only that customer's.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaRMA : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaRMA(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "id" and "numero"
    // (integers) and "descricao" of the chosen RMA, and the result is true.
    static bool PesquisarTodos(IBundlePtr& Dados);
    // The same, for one customer (0: every one), named in the title.
    static bool Pesquisar(int ClienteId, IBundlePtr& Dados);

    void DefinirCliente(int ClienteId);

protected:
    QString CampoCodigo() const override { return QStringLiteral("numero"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("rma"); }
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    int FClienteId = 0;
};
