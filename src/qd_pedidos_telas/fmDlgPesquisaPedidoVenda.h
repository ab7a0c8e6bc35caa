// Unit fmDlgPesquisaPedidoVenda: the sales-order search the note emission and
// entry forms, the consumer receipt, payment reversal and the order queries
// call: by number, customer name, issue or conclusion date, within a set of
// order types, statuses and invoicing.
#pragma once

#include <fmDlgPesquisa.h>

#include <QString>

class TDBEdit;

class TfrmDlgPesquisaPedidoVenda : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoNumero, CampoNomeCliente, CampoDataEmissao, CampoDataConclusao };

    explicit TfrmDlgPesquisaPedidoVenda(QWidget* Owner = nullptr);

    // Faturado: 1 invoiced only, -1 not invoiced only, other values both.
    // On Ok the chosen row's number, customer name and status.
    static bool Pesquisar(int& Numero, QString& NomeCliente, QString& Status, quint8 Tipos, int Faturado,
                          int StatusSet);

    quint8 Tipos = 0;
    int StatusSet = -1;
    int Faturado = 0;

protected:
    void FormShow() override;
    void MontarSQL() override;
    void CampoAlterado() override;
    QString CampoOrdenacao(TColumn& Column) override;

private:
    void CriarComponentes();
};
