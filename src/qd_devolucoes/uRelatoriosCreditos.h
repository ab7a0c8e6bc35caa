// Unit uRelatoriosCreditos: the statements of the store-credit reports (the
// movements of a period, the holders' balances) and of the returns by
// seller and by reason. A CPF/CNPJ may be carried by more than one customer
// row (registered twice, or once per company): each holder and movement is
// listed with one of them, the lowest code, so no line or total counts twice.
#pragma once

#include <uRelatoriosDevolucoes.h>

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

namespace uRelatoriosCreditos {

using uRelatoriosDevolucoes::TConsulta;

// The "Operação" choices of the credit screens: 0 all, 1 entries ("00" to
// "09"), 2 uses ("10"-"19"), 3 reversals ("20"-"29"), 4 refunds ("30"-"39").
QStringList CodigosOperacao(int Operacao);
// The label of a movement code ("00" "Lançamento", "31" "Ressarcimento Avulso").
QString DescricaoOperacao(const QString& CodOp);

// The digits of a typed CPF (11) or CNPJ (any other length), checked:
// EValidationError "CPF inválido" / "CNPJ inválido"; empty for a blank text.
QString DigitosCpfCnpj(const QString& Texto);
// The customer that carries the number (the lowest code of several); false
// when none does.
bool ClientePorCpfCnpj(const QString& Digitos, int& Codigo, QString& Nome);

// The current company's movements of the whole days Inicio to Fim, by id;
// CpfCnpj empty for every holder, Codigos empty for every code.
TConsulta MovimentacaoCreditos(TDateTime Inicio, TDateTime Fim, const QString& CpfCnpj, const QStringList& Codigos);
// The holders whose balance is not zero, by customer name; CpfCnpj empty
// for all of them.
TConsulta ListagemCreditos(const QString& CpfCnpj);

// The refunds paid out at the company's cash registers in the whole days
// Inicio to Fim (cash movements "70" tied to a refund document), by day and
// hour. Filtros: [cash register id, cash session id, customer code], each
// Null when not filtered. Refunds the management dialog recorded took money
// from an account, not from a register, and are not here.
TConsulta ListagemRessarcimentos(TDateTime Inicio, TDateTime Fim, const QVariant& Filtros);
// "Caixa Id: 003; Sessão Id: 7; Código do Cliente: 000123" for the filters
// given, in that order; empty without any.
QString TextoFiltrosRessarcimentos(const QVariant& Filtros);
// The company's stations (id, description) by id, for choosing a register.
QList<QPair<int, QString>> EstacoesDaEmpresa();

// The current company's returned lines of the period by the seller of the
// sale note they came from; Vendedor 0 for every seller.
TConsulta DevolucoesPorVendedorSintetico(TDateTime Inicio, TDateTime Fim, int Vendedor);
TConsulta DevolucoesPorVendedorAnalitico(TDateTime Inicio, TDateTime Fim, int Vendedor);
// The summary by reason: the period's total and one row per reason, largest
// first; cancelled returns stay out.
TConsulta ResumoPorMotivoTotal(TDateTime Inicio, TDateTime Fim);
TConsulta ResumoPorMotivoLinhas(TDateTime Inicio, TDateTime Fim);

}  // namespace uRelatoriosCreditos
