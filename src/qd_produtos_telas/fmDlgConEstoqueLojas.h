// Unit fmDlgConEstoqueLojas: "Estoque das lojas", the stock of one product in
// this store and in the company's other stores.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class TfmeEstoqueLojas;

class TfrmDlgConEstoqueLojas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConEstoqueLojas(QWidget* Owner = nullptr);

    // Starts the query, shows the dialog modally and frees it. A failure to
    // start (a remote store without an address) reaches the caller and the
    // dialog is not shown.
    static void Executar(const QString& CodProduto);

    TfmeEstoqueLojas* fmeEstoqueLojas{};
};
