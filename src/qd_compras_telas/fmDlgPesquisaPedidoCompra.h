// Unit fmDlgPesquisaPedidoCompra: the purchase-order search by number,
// supplier or issue date, filtered by status and service status; it hands
// back the chosen order's number.
#pragma once

#include <fmDlgCustomPesquisaDataSet.h>

class QListWidget;
class TDBEdit;

class TfrmDlgPesquisaPedidoCompra : public TfrmDlgCustomPesquisaDataSet {
    Q_OBJECT
public:
    enum { CampoNumero, CampoFornecedor, CampoDataEmissao };

    explicit TfrmDlgPesquisaPedidoCompra(QWidget* Owner = nullptr);

    // On OK the number of the current row.
    static bool Pesquisar(int& Numero);

    QListWidget* chkStatus{};
    QListWidget* chkStatusAtend{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
    void FormCreate() override;

private:
    void CriarComponentes();
};
