#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmConAvanProdutosSemSaida.h>
#include <fmConAvanVendasPorHoraNoPeriodo.h>
#include <fmConVolVendasVendedores.h>
#include <fmConVolVendasVendedores2.h>

void RegistrarTelasConsultasVendas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanProdutosSemSaida"),
                          [](TAction&) { TForm::Create<TfrmConAvanProdutosSemSaida>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanVendasPorHoraNoPeriodo"),
                          [](TAction&) { TForm::Create<TfrmConAvanVendasPorHoraNoPeriodo>()->Show(); });
    // The daily averages are customer 30's; everyone else has the basic screen.
    Hub.RegistrarAbertura(QStringLiteral("actAbrirConVolVendasVendedores"), [](TAction&) {
        if (Config && Config->GetCodCliente() == 30)
            TForm::Create<TfrmConVolVendasVendedores>()->Show();
        else
            TForm::Create<TfrmConVolVendasVendedores2>()->Show();
    });
}
