#include "uPaginaEmail.h"

TPaginaEmail::TPaginaEmail(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsEmail"), QStringLiteral("Configurações relativas ao envio de emails"), true)
{
}

void TPaginaEmail::Carregar() {}

void TPaginaEmail::GravarEmpresa() {}
