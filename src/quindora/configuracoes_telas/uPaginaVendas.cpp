#include "uPaginaVendas.h"

TPaginaVendas::TPaginaVendas(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsVendas"), QStringLiteral("Configurações relativas ao setor de Vendas"), true)
{
}

void TPaginaVendas::Carregar() {}

void TPaginaVendas::GravarEmpresa() {}
