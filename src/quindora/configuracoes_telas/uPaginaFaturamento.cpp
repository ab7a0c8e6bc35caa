#include "uPaginaFaturamento.h"

TPaginaFaturamento::TPaginaFaturamento(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsFaturamento"), QStringLiteral("Configurações relativas ao setor de Faturamento"), true)
{
}

void TPaginaFaturamento::Carregar() {}

void TPaginaFaturamento::GravarEmpresa() {}
