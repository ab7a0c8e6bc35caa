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

#include <QString>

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
// The origin followed by the CSOSN the situation maps to; empty for a
// situation that has none. A situation 41 is 103 below the exemption limit,
// else 102 without a credit rate, else 101. Origem7Imune: whether origin 7
// with situation 41 is 300 (the outbound engine's reading; the entry engine
// maps it as any other origin).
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

// The CFOP of a sale line that has none: in the company's state 5403 for an
// ST charged before (situation 60), else 5102; to another state's contributor
// 6403 or 6102; to another state's non-contributor 6108.
QString CFOPVendaSugerido(const QString& Situacao, bool MesmaUF, bool Contribuinte);

}  // namespace RegrasFiscais
