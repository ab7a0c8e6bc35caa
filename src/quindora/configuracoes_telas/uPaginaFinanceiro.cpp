#include "uPaginaFinanceiro.h"

TPaginaFinanceiro::TPaginaFinanceiro(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsFinanceiro"), QStringLiteral("Configurações relativas ao setor Financeiro"), true)
{
}

void TPaginaFinanceiro::Carregar() {}

void TPaginaFinanceiro::GravarEmpresa() {}
