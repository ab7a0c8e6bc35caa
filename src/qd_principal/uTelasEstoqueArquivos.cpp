// Initial stock balance, the product transfer database, stock-count and scale files.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgAlterarSaldoInicialProd.h>
#include <fmDlgContagemBalanco.h>
#include <fmSincProdutos.h>

void RegistrarTelasEstoqueArquivos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgAlterarSaldoInicialProd"),
                          [](TAction&) { TfrmDlgAlterarSaldoInicialProd::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmSincProdutos"), [](TAction&) { TfrmSincProdutos::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgExpContagemBalanco"),
                          [](TAction&) { TfrmDlgExpContagemBalanco::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgImpContagemBalanco"),
                          [](TAction&) { TfrmDlgImpContagemBalanco::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgExportarItensMGV"),
                          [](TAction&) { TfrmDlgExportarItensMGV::Exibir(); });
}
