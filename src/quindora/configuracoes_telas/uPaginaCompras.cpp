#include "uPaginaCompras.h"

TPaginaCompras::TPaginaCompras(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsCompras"), QStringLiteral("Configurações relativas as compras"), true)
{
}

void TPaginaCompras::Carregar() {}

void TPaginaCompras::GravarEmpresa() {}
