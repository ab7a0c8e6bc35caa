#include "uPaginaCustomizacao.h"

TPaginaCustomizacao::TPaginaCustomizacao(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsCustomizacao"), QStringLiteral("Configurações relativas à customização do sistema"), true)
{
}

void TPaginaCustomizacao::Carregar() {}

void TPaginaCustomizacao::GravarEmpresa() {}
