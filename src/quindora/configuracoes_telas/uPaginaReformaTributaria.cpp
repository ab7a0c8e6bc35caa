#include "uPaginaReformaTributaria.h"

TPaginaReformaTributaria::TPaginaReformaTributaria(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsReformaTributaria"), QStringLiteral("Configurações relativas à Reforma Tributária"), false)
{
}

void TPaginaReformaTributaria::Carregar() {}

void TPaginaReformaTributaria::GravarEmpresa() {}
