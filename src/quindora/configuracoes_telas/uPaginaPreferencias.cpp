#include "uPaginaPreferencias.h"

TPaginaPreferencias::TPaginaPreferencias(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsPreferencias"), QStringLiteral("Configurações do Sistema Relativas a Estação Local"), true)
{
}

void TPaginaPreferencias::Carregar() {}

void TPaginaPreferencias::GravarEmpresa() {}
