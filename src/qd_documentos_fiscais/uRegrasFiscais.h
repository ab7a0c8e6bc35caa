// Unit uRegrasFiscais: what a line's tax codes mean, read the same way by the
// outbound engine (uMotorFiscalNota), the entry engine (uItensNotaEntrada),
// the note's save roads and its screen checks: which situations carry their
// own ICMS, ST, a reduced ST base, FCP, which PIS/COFINS codes have no base,
// the CSOSN a Simples Nacional company shows for a CST, and the CFOP a sale
// line takes when it has none.
//
// A CST here is the origin digit followed by the two-digit situation ("060").
// Where the two engines read a code differently today the difference is a
// parameter, so each keeps its result.
#pragma once

#include <Currency.h>
#include <Dinheiro.h>

#include <QString>

#include <vector>

namespace RegrasFiscais {

// How a caller reads a code against a rule's list of codes.
enum class TLeituraCodigo {
    // The code is one of the list.
    Exata,
    // The entry screens' stored lists: the code is a substring of the list written
    // "10,30,70", so "0" or "1" reads as in it, and an empty code never is.
    TrechoDaLista,
    // The entry screens' base table: the code followed by a comma is a substring
    // of the list written "10,30,70," (an empty code reads as in any list).
    TrechoComVirgula,
};

inline QString Origem(const QString& CST) { return CST.left(1); }
inline QString Situacao(const QString& CST) { return CST.mid(1, 2); }

// The origin digits 0 to 8.
bool OrigemValida(const QString& Origem, TLeituraCodigo Leitura = TLeituraCodigo::Exata);
// An origin and one of the eleven ICMS situations. Read exactly, the CST has
// three characters; as a stored list, at least three (the first three count).
bool CSTValido(const QString& CST, TLeituraCodigo Leitura = TLeituraCodigo::Exata);
// The origins whose goods take the IBPT table's national federal rate.
bool OrigemNacionalIBPT(const QString& Origem);

// 00, 10, 20, 70: the line needs its own ICMS rate.
bool SituacaoComAliquotaICMS(const QString& Situacao, TLeituraCodigo Leitura = TLeituraCodigo::Exata);
// 10, 30, 70: ST is charged on this operation (an MVA, an ST rate and base).
bool SituacaoComST(const QString& Situacao, TLeituraCodigo Leitura = TLeituraCodigo::Exata);
// 70: the ST base takes the line's reduction factor too.
bool SituacaoReduzBaseST(const QString& Situacao);
// 60: the ST was charged before (a sale line's CFOP is the ST one).
bool SituacaoSTCobradaAnteriormente(const QString& Situacao);

// Where a line's value goes among the ICMS bases.
enum class TBaseICMS { Nenhuma, Propria, PropriaEST, ST, Isenta, NaoTributada, Outras };
// By situation, or by a Simples Nacional company's CSOSN (101 as 00, 201 as
// 10, 202/203 as 30, 300 as 40, 400 as 41, 500 as 60, 900 as 90).
// Situacao90ComBase: whether 90 and 900 have an own base (the entry engine
// always; the outbound one only for the customer personalisation 33).
TBaseICMS BaseICMS(const QString& Codigo, bool Situacao90ComBase, TLeituraCodigo Leitura = TLeituraCodigo::Exata);

// Which FCP bases a situation has. Situacao90ComFCP: whether 90 has both (the
// entry engine's reading; the outbound one gives 90 none).
struct TBasesFCP {
    bool Propria = false;
    bool ST = false;
};
TBasesFCP BasesFCP(const QString& Situacao, bool Situacao90ComFCP);

// PIS or COFINS codes 07, 08, 09: the contribution has no base.
bool ContribuicaoSemBase(const QString& CST, TLeituraCodigo Leitura = TLeituraCodigo::Exata);

// What the CSOSN of a Simples Nacional company depends on besides the CST.
struct TSimplesNacional {
    Currency Faturamento12Meses;  // fat_12_meses
    Currency LimiteIsencao;       // lim_isencao_sn
    double AliqCredito = 0;       // aliq_cred_sn
};
// The origin followed by the CSOSN the situation maps to (the NF-e takes one
// on every line of a CRT 1 company). Taxed situations 00, 20 and 41 are 103
// below the exemption limit, else 102 without a credit rate, else 101; the
// ST ones 10 and 70 the same three as 203, 202, 201; 30 is 202, 40 400, 60
// 500; 50 (suspension), 51 (deferral) and 90 are 900. Origem7Imune: whether
// origin 7 with situation 41 is 300 (the outbound engine's reading; the
// entry engine maps it as any other origin).
QString CSOSN(const QString& CST, const TSimplesNacional& Simples, bool Origem7Imune);

// The company's settings both note engines compute with; each engine's
// parameters add their own.
struct TEmpresaFiscal {
    QString CodEmpresa;                 // acodempresa of the company in use
    QString UFEmpresa;                  // its state
    QString CRT;                        // tax regime; "1" Simples Nacional (the CSOSN shows)
    Currency Faturamento12Meses;        // fat_12_meses (CSOSN 101/102/103)
    Currency LimiteIsencaoSN;           // lim_isencao_sn
    double AliqCredSN = 0;              // aliq_cred_sn
    int MetodoCalcVrICMS = 0;           // metodo_calc_vr_icms: 1 truncates tax values, else rounds
    QString TiposNFIncluirIPIBaseICMS;  // tp_nf_incluir_ipi_bicms: note types whose ICMS base has the IPI
    bool ComissaoPorClasse = false;     // gerar_comiss_sob_classe_prod

    TSimplesNacional Simples() const { return {Faturamento12Meses, LimiteIsencaoSN, AliqCredSN}; }
    // From EmpresaAtual and Config (the UI thread's company and settings);
    // what a missing one holds stays as it was.
    void LerEmpresaAtual();
};

// --- How the taxes are computed: one reading for the outbound, entry and
// import engines. Where a rule follows a law its source is named; the table
// in docs/REGRAS_FISCAIS.md lists the readings chosen where the law leaves one.

// What a line's own value carries into its bases.
struct TValoresLinha {
    Currency Valor;     // goods less the line's discount
    Currency Frete, Seguro, Despesas;
    Currency IPI;
};

// RIPI (Decreto 7.212/2010) art. 190, I, "b" and § 1º: the IPI is levied on the
// value of the operation, freight and the other charges the buyer pays
// included.
Currency BaseIPI(const TValoresLinha& Linha);

// The margin the ST base takes. Interstate, with the interstate rate below the
// destination's internal one and a sender outside the Simples Nacional, the
// registered (original) margin is adjusted:
// MVA ajustada = [(1 + MVA-ST original) × (1 − ALQ inter) ÷ (1 − ALQ intra)] − 1
// (40 % from 12 % to 20,5 % is 54,97 %), kept with two decimals as the
// protocols publish it. Rates in percent.
double MVAAjustada(double MVAOriginal, double AliqInter, double AliqIntra);
double MVAAplicavel(double MVAOriginal, bool Interestadual, bool SimplesNacional, double AliqInter,
                    double AliqIntra);

// Convênio ICMS 142/2018, cláusula décima terceira: the ST base is the value of
// the goods plus IPI, freight, insurance and other charges, increased by the
// margin; a reduced situation (70) reduces it by the line's factor. Cut to
// the cent, as every ICMS base of the note is.
Currency BaseICMSST(const TValoresLinha& Linha, double MVA, double FatorReducao);

// The FCP-ST: the ST base (the same base, a final consumer's IPI included) at
// the FCP rate, less the own FCP the line already pays. Interstate no own FCP
// is due to the destination, so nothing is taken off; never below zero.
Currency ValorFCPST(Currency BaseFCPST, double PercFCPST, Currency FCPProprio, TRegraDinheiro Regra);

// The DIFAL of a sale to a non-contributor of another state (EC 87/2015,
// LC 87/1996 art. 13, § 1º, I with LC 190/2022, Convênio ICMS 236/2021
// cláusula segunda). Base única: the destination's base is the operation
// value. Base dupla: the interstate ICMS comes out and the destination's rate
// goes in, BC = (V − V × ALQ inter) ÷ (1 − ALQ intra), and the DIFAL is
// BC × ALQ intra − V × ALQ inter; the destination FCP is charged on that
// base. Regra cuts each step (metodo_calc_vr_icms).
struct TDIFAL {
    Currency Base;  // vr_base_icms_uf_dest and vr_base_fcp_uf_dest
    Currency ICMSDestino;
};
TDIFAL CalcularDIFAL(Currency ValorOperacao, double AliqInter, double AliqInterna, bool BaseDupla,
                     TRegraDinheiro Regra);

// A note value spread over lines in proportion to Pesos (each line's value):
// every line the whole cents of its exact share, then one cent each to the
// largest remainders (ties to the heavier line, then the later one) until
// the shares add up to Valor exactly; a part below the cent goes with the
// last cent given. Negative weights count as zero; with no weight at all the
// last line takes the whole value.
std::vector<Currency> RatearProporcional(Currency Valor, const std::vector<Currency>& Pesos);

// The CFOP of a sale line that has none: in the company's state 5403 for an
// ST charged before (situation 60), else 5102; to another state's contributor
// 6403 or 6102; to another state's non-contributor 6108.
QString CFOPVendaSugerido(const QString& Situacao, bool MesmaUF, bool Contribuinte);

// The year from which an issuer of the regime CRT owes the IBS/CBS group on
// every item of its NF-e (LC 214/2025, art. 348; NT 2025.002-RTC, group UB):
// 2026 for the normal regime ("3"), 2027 for the Simples Nacional and the MEI
// ("1", "2", "4").
int AnoGrupoIBSCBS(const QString& CRT);
// Whether a note of the issuer CRT dated in Ano carries the group. From the
// year it is owed a production note always does, whatever the station
// setting; homologation follows the setting "fiscal.enviar_tags_reforma_tributaria"
// (on unless set), for trials, a normal-regime issuer's also before 2026.
// Every road that writes or checks the group asks here: the emission, the
// screen, its check before sending and the sales return.
bool LevaGrupoIBSCBS(const QString& CRT, int Ano, bool Producao);

}  // namespace RegrasFiscais
