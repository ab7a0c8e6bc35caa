// Unit uDRE: the income statement ("Demonstração do Resultado do Exercício")
// of a period, built from the movement of the ledger accounts that hold the
// statement's roles (contas_contabeis.uid). Thirty-three lines in print
// order: twenty roles, seven groups that add their members as the ledger
// gives them (a "(-)" in a caption is text only) and six results. Each
// member of a group carries its share of the group.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <array>
#include <vector>

struct TLinhaDRE {
    int Ordem = 0;          // 1 to 33, the print position
    QString Descricao;
    Currency Valor;
    double Percentual = 0;  // the share in percent; 0 where the line has none
    bool TemPercentual = false;  // groups and their members; results and lines 30, 32 have none
    QString UID;            // the role, role lines only
    QString TipoConta;      // "GR" revenue group or result, "GD" deduction, "GC" non-operating, "" member
};

class TDRE {
public:
    TDRE();

    // Builds the statement of the whole days DataIni to DataFim of the current
    // company. uAppCore::EValidationError "Período inválido" when the start
    // comes after the end, and "Não há conta contábil configurada com o CICC:
    // %s " naming the first role no account holds, ExigirLancamentos' when
    // the period has no posting; nothing is kept then.
    void Gerar(TDateTime DataIni, TDateTime DataFim);

    // Refuses with uAppCore::EValidationError "Não há lançamentos contábeis
    // nesse período" when the current company posted nothing to the ledger
    // over the whole days Inicio to Fim: a statement of such a period would
    // print zeros that read as a month without sales.
    static void ExigirLancamentos(TDateTime Inicio, TDateTime Fim);

    // The movement of the account holding role UID in company EmpresaID
    // over the whole days DataIni to DataFim: its balance at the end of the
    // last day less its balance before the first.
    static Currency ObterValorEspecie(int EmpresaID, const QString& UID, TDateTime DataIni, TDateTime DataFim);

    // "(100%)", "(0%)" or the share as ",0.00" between brackets: what the
    // statement prints beside the amount.
    static QString TextoPercentual(const TLinhaDRE& Linha);

    bool Gerado() const { return FGerado; }
    // The 33 lines in print order; empty values before Gerar.
    const std::array<TLinhaDRE, 33>& Dados() const { return FLinhas; }
    const TLinhaDRE& Linha(int Ordem) const { return FLinhas.at(size_t(Ordem - 1)); }

    const TLinhaDRE& ReceitaOperacionalBruta() const { return Linha(1); }
    const TLinhaDRE& ReceitaVendaProdutos() const { return Linha(2); }
    const TLinhaDRE& ReceitaVendaMercadorias() const { return Linha(3); }
    const TLinhaDRE& ReceitaVendaServicos() const { return Linha(4); }
    const TLinhaDRE& DeducoesReceitaBruta() const { return Linha(5); }
    const TLinhaDRE& DevolucoesVendas() const { return Linha(6); }
    const TLinhaDRE& DescontosVendas() const { return Linha(7); }
    const TLinhaDRE& ImpostosSobreVendas() const { return Linha(8); }
    const TLinhaDRE& ReceitaOperacionalLiquida() const { return Linha(9); }
    const TLinhaDRE& CustoVendas() const { return Linha(10); }
    const TLinhaDRE& CustoVendaProdutos() const { return Linha(11); }
    const TLinhaDRE& CustoVendaMercadorias() const { return Linha(12); }
    const TLinhaDRE& CustoVendaServicos() const { return Linha(13); }
    const TLinhaDRE& ResultadoOperacionalBruto() const { return Linha(14); }
    const TLinhaDRE& DespesasOperacionais() const { return Linha(15); }
    const TLinhaDRE& DespesasVendas() const { return Linha(16); }
    const TLinhaDRE& DespesasGeraisAdministrativas() const { return Linha(17); }
    const TLinhaDRE& DespesasOperacionaisOutras() const { return Linha(18); }
    const TLinhaDRE& DespesasFinanceirasLiquidas() const { return Linha(19); }
    const TLinhaDRE& DespesasFinanceiras() const { return Linha(20); }
    const TLinhaDRE& ReceitasFinanceiras() const { return Linha(21); }
    const TLinhaDRE& ResultadoOperacional() const { return Linha(22); }
    const TLinhaDRE& ReceitasEDespesasNaoOperacioanais() const { return Linha(23); }
    const TLinhaDRE& ReceitasNaoOperacionais() const { return Linha(24); }
    const TLinhaDRE& DespesasNaoOperacionais() const { return Linha(25); }
    const TLinhaDRE& OutrasReceitasDespesas() const { return Linha(26); }
    const TLinhaDRE& VendaBensDireitosAtivoNaoCirculante() const { return Linha(27); }
    const TLinhaDRE& CustoVendaBensDireitosAtivoNaoCirculante() const { return Linha(28); }
    const TLinhaDRE& ResultadoOperacionalAntesImpostoRenda() const { return Linha(29); }
    const TLinhaDRE& ProvisaoImpostoRendaContribuicaoSocialLucro() const { return Linha(30); }
    const TLinhaDRE& LucroLiquidoAntesParticipacoes() const { return Linha(31); }
    const TLinhaDRE& DeducaoParticipacoesContrib() const { return Linha(32); }
    const TLinhaDRE& ResultadoLiquido() const { return Linha(33); }

    // The shares of a group's members, in order: each positive member but
    // the last its rounded share (halves to even), the last positive one
    // what remains of 100, any other 0. A group of zero gives every member 0.
    static std::vector<double> Partilhar(Currency Grupo, const std::vector<Currency>& Membros);

private:
    std::array<TLinhaDRE, 33> FLinhas;
    bool FGerado = false;
};
