#include "uPaginaGeral.h"

TPaginaGeral::TPaginaGeral(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsGeral"), QStringLiteral("Configurações Gerais do Sistema"), true)
{
}

void TPaginaGeral::Carregar() {}

void TPaginaGeral::GravarEmpresa() {}
