// Unit fmDlgListaOcorrProd: "Lista de ocorrências Pendentes p/ produto": the
// lines of one product in occurrences still waiting (state 0).
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <IBQuery.h>

class TztDBGrid;

class TfrmDlgListaOcorrProd : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgListaOcorrProd(QWidget* Owner = nullptr);
    ~TfrmDlgListaOcorrProd() override;

    void SetCodProduto(const QString& CodProduto);
    static void Exibir(const QString& CodProduto);

    TIBQuery qryOcorrencias;
    TDataSource dsOcorrencias;
    TztDBGrid* dbgOcorrencias{};

protected:
    void FormShow() override;

private:
    QString FCodProduto;
};
