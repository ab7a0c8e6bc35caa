#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgParamRelComprasVendas.h>
#include <fmDlgParamRelQuantProd.h>
#include <repSubClasses.h>

void RegistrarTelasListagensProdutos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelQuantProd"), [](TAction&) { TfrmDlgParamRelQuantProd::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TqrClasses"), [](TAction&) { TqrClasses::Visualizar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelProdutosSemelhantes"),
                          [](TAction&) { TfrmDlgParamRelProdutosSemelhantes::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelProdutosSemSaida"),
                          [](TAction&) { TfrmDlgParamRelProdutosSemSaida::Abrir(); });
}
