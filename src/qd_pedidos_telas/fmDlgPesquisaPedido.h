// Unit fmDlgPesquisaPedido: the search over the orders of one type, by
// number, customer name or issue date, that the order-number prompt opens.
#pragma once

#include <fmDlgPesquisa.h>

#include <QString>

class TfrmDlgPesquisaPedido : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoNumero, CampoNomeCliente, CampoDataEmissao };

    TfrmDlgPesquisaPedido(QWidget* Owner, const QString& Tipo);

    // On Ok the chosen row's number.
    static bool Pesquisar(const QString& Tipo, int& Numero, int StatusSet);

    int StatusSet = -1;

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    QString CampoOrdenacao(TColumn& Column) override;

private:
    void CriarComponentes();
    QString FTipo;
};
