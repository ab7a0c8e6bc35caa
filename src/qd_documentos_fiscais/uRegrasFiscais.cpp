/*
 * Answers fiscal questions for the note engines: what a tax code means, how a tax base or amount
 * is computed, and how a note value is split over its lines. Most code questions go through
 * Consta, which matches a code against a list in the caller's reading. The calculations build on
 * each other, BaseICMSST on BaseIPI and MVAAplicavel on MVAAjustada. Apart from LerEmpresaAtual
 * and LevaGrupoIBSCBS, which read the application's settings, results depend on the arguments
 * alone.
 */
#include "uRegrasFiscais.h"

#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uVarConst.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

namespace RegrasFiscais {

namespace {

using TLista = std::initializer_list<const char*>;

// Against 10, 30, 70 the code "1" is not found by Exata, is found by TrechoDaLista inside
// "10,30,70", and is not found by TrechoComVirgula, which looks for "1,". The code "0" is found by
// both substring readings.
bool Consta(const QString& Codigo, TLista Lista, TLeituraCodigo Leitura) {
    if (Leitura == TLeituraCodigo::Exata) {
        for (const char* c : Lista)
            if (Codigo == QLatin1String(c)) return true;
        return false;
    }
    const bool comVirgula = Leitura == TLeituraCodigo::TrechoComVirgula;
    QString texto;
    for (const char* c : Lista) {
        if (!comVirgula && !texto.isEmpty()) texto += u',';
        texto += QLatin1String(c);
        if (comVirgula) texto += u',';
    }
    if (comVirgula) return texto.contains(Codigo + u',');
    return !Codigo.isEmpty() && texto.contains(Codigo);
}

const TLista SituacoesICMS = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};

}  // namespace

bool OrigemValida(const QString& Origem, TLeituraCodigo Leitura) {
    return Consta(Origem, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, Leitura);
}

bool CSTValido(const QString& CST, TLeituraCodigo Leitura) {
    // The size has to be tested apart: under TrechoComVirgula a CST of just "0" has an empty
    // situation, which that reading finds in any list.
    const bool tamanho = Leitura == TLeituraCodigo::Exata ? CST.size() == 3 : CST.size() > 2;
    return tamanho && OrigemValida(Origem(CST), Leitura) && Consta(Situacao(CST), SituacoesICMS, Leitura);
}

bool OrigemNacionalIBPT(const QString& Origem) { return Consta(Origem, {"0", "3", "4", "5"}, TLeituraCodigo::Exata); }

bool SituacaoComAliquotaICMS(const QString& Situacao, TLeituraCodigo Leitura) {
    return Consta(Situacao, {"00", "10", "20", "70"}, Leitura);
}

bool SituacaoComST(const QString& Situacao, TLeituraCodigo Leitura) {
    return Consta(Situacao, {"10", "30", "70"}, Leitura);
}

bool SituacaoReduzBaseST(const QString& Situacao) { return Situacao == QLatin1String("70"); }

bool SituacaoSTCobradaAnteriormente(const QString& Situacao) { return Situacao == QLatin1String("60"); }

// Row order is part of the rule. Under the substring readings "0" stands in every row and comes
// out as Propria because that row is first; moving a row would change such results.
TBaseICMS BaseICMS(const QString& Codigo, bool Situacao90ComBase, TLeituraCodigo Leitura) {
    // The first row that has the code decides: a substring of a list can stand in
    // more than one.
    const struct {
        TLista Codigos;
        TBaseICMS Base;
    } linhas[] = {
        {{"00", "20", "101"}, TBaseICMS::Propria},
        {{"10", "70", "201"}, TBaseICMS::PropriaEST},
        {{"30", "202", "203"}, TBaseICMS::ST},
        {{"40", "300"}, TBaseICMS::Isenta},
        {{"41", "400"}, TBaseICMS::NaoTributada},
        {{"60", "500"}, TBaseICMS::Outras},
        {{"90", "900"}, Situacao90ComBase ? TBaseICMS::Propria : TBaseICMS::Nenhuma},
    };
    for (const auto& l : linhas)
        if (Consta(Codigo, l.Codigos, Leitura)) return l.Base;
    // Read exactly, situations 50 and 51 stand in no row and end here.
    return TBaseICMS::Nenhuma;
}

// The two answers are independent: 10 and 70 have both bases, 00 and 20 only the own one, 30 only
// the ST one.
TBasesFCP BasesFCP(const QString& Situacao, bool Situacao90ComFCP) {
    const bool noventa = Situacao90ComFCP && Situacao == QLatin1String("90");
    return {noventa || Consta(Situacao, {"00", "10", "20", "70"}, TLeituraCodigo::Exata),
            noventa || Consta(Situacao, {"10", "30", "70"}, TLeituraCodigo::Exata)};
}

bool ContribuicaoSemBase(const QString& CST, TLeituraCodigo Leitura) {
    return Consta(CST, {"07", "08", "09"}, Leitura);
}

QString CSOSN(const QString& CST, const TSimplesNacional& Simples, bool Origem7Imune) {
    const QString o = Origem(CST), s = Situacao(CST);
    // Picks one of three codes by turnover and credit rate. With a limit of 1000.0000, a turnover
    // of 999.9999 already counts as having reached it and 999.9998 is still exempt. The exemption
    // is tested first, so a credit rate does not matter below the limit.
    const auto porFaixa = [&](const char* Isento, const char* SemCredito, const char* ComCredito) {
        // Within a ten-thousandth, as money and rates compare everywhere else.
        if (Simples.Faturamento12Meses < Simples.LimiteIsencao - Currency::FromUnits(1))
            return o + QLatin1String(Isento);
        if (std::fabs(Simples.AliqCredito) <= 0.0001) return o + QLatin1String(SemCredito);
        return o + QLatin1String(ComCredito);
    };
    // Handled ahead of the ranges because of its origin 7 exception: "741" gives "7300" when
    // Origem7Imune is set, and otherwise goes by range like 00 and 20.
    if (s == QLatin1String("41")) {
        if (Origem7Imune && o == QLatin1String("7")) return o + QStringLiteral("300");
        return porFaixa("103", "102", "101");
    }
    if (Consta(s, {"00", "20"}, TLeituraCodigo::Exata)) return porFaixa("103", "102", "101");
    if (Consta(s, {"10", "70"}, TLeituraCodigo::Exata)) return porFaixa("203", "202", "201");
    const struct {
        const char* Situacao;
        const char* CSOSN;
    } mapa[] = {{"40", "400"}, {"60", "500"}, {"30", "202"}, {"50", "900"}, {"51", "900"}, {"90", "900"}};
    for (const auto& m : mapa)
        if (s == QLatin1String(m.Situacao)) return o + QLatin1String(m.CSOSN);
    // An unknown situation gives an empty string, without even the origin digit.
    return {};
}

// Linha.IPI stays out, since this is the base the IPI is computed on; BaseICMSST adds it
// afterwards.
Currency BaseIPI(const TValoresLinha& Linha) { return Linha.Valor + Linha.Frete + Linha.Seguro + Linha.Despesas; }

double MVAAjustada(double MVAOriginal, double AliqInter, double AliqIntra) {
    // For 40, 12 and 20.5: 1.4 × 0.88 ÷ 0.795 is 1.54969, so 54.969 percent, rounded below to
    // 54.97. An AliqIntra of 100 would divide by zero, which MVAAplicavel keeps from getting here.
    const double ajustada = ((1 + MVAOriginal / 100) * (1 - AliqInter / 100) / (1 - AliqIntra / 100) - 1) * 100;
    return std::round(ajustada * 100) / 100;
}

double MVAAplicavel(double MVAOriginal, bool Interestadual, bool SimplesNacional, double AliqInter,
                    double AliqIntra) {
    // With equal rates the two factors cancel out, and with a higher interstate rate the formula
    // would lower the margin, so both keep the original. The 0.0001 absorbs floating-point noise
    // between equal rates.
    if (!Interestadual || SimplesNacional || AliqIntra >= 100 || AliqInter >= AliqIntra - 0.0001) return MVAOriginal;
    return MVAAjustada(MVAOriginal, AliqInter, AliqIntra);
}

Currency BaseICMSST(const TValoresLinha& Linha, double MVA, double FatorReducao) {
    const Currency soma = BaseIPI(Linha) + Linha.IPI;
    // Goods of 100.00 with 10.00 of IPI, a margin of 40 and a factor of 1 give 154.00. The factor
    // multiplies the sum after the margin, and it is applied whatever the situation, so a line
    // without reduction must pass 1.
    return AplicarTaxa(soma, (1 + MVA / 100) * FatorReducao, TRegraDinheiro::Truncar);
}

Currency ValorFCPST(Currency BaseFCPST, double PercFCPST, Currency FCPProprio, TRegraDinheiro Regra) {
    if (BaseFCPST <= Currency()) return Currency();
    // Exact before the one cut, as the ST over the own ICMS.
    const Currency v = DiferencaDePercentuais(BaseFCPST, PercFCPST, FCPProprio, 100, Regra);
    // The own FCP goes in at 100 percent, that is, whole: a base of 150.00 at 2 percent less 2.00
    // gives 1.00. If the own FCP is the larger, the result is zero.
    return std::max(v, Currency());
}

TDIFAL CalcularDIFAL(Currency ValorOperacao, double AliqInter, double AliqInterna, bool BaseDupla,
                     TRegraDinheiro Regra) {
    if (!BaseDupla)
        return {ValorOperacao, DiferencaDePercentuais(ValorOperacao, AliqInterna, ValorOperacao, AliqInter, Regra)};
    const Currency origem = AplicarPercentual(ValorOperacao, AliqInter, Regra);
    // For 1000.00 with 12 and 18 percent: origem is 120.00, the base 880 ÷ 0.82 = 1073.17, destino
    // 193.17 and the DIFAL 73.17; the single base above gives 60.00. AliqInterna must be below 100
    // for the divisor to be positive.
    const Currency base = DividirPorTaxa(ValorOperacao - origem, 1 - AliqInterna / 100, Regra);
    const Currency destino = AplicarPercentual(base, AliqInterna, Regra);
    return {base, std::max(destino - origem, Currency())};
}

// 10.00 over three equal weights gives 3.33, 3.33 and 3.34: 333 cents each leaves one over, and
// the tie goes to the later line.
std::vector<Currency> RatearProporcional(Currency Valor, const std::vector<Currency>& Pesos) {
    const std::size_t n = Pesos.size();
    std::vector<Currency> partes(n);
    if (n == 0) return partes;
    std::vector<qint64> pesos(n);
    for (std::size_t i = 0; i < n; ++i) pesos[i] = std::max<qint64>(Pesos[i].Units(), 0);
    const __int128 soma = std::accumulate(pesos.begin(), pesos.end(), __int128(0));
    if (soma == 0) {
        partes.back() = Valor;
        return partes;
    }
    // In cents, on the absolute value; a negative value mirrors a positive one.
    const bool negativo = Valor < Currency();
    // Division and remainder of a negative number would give negative remainders and upset the
    // ranking, so the sign is put back only at the end.
    const qint64 unidades = negativo ? -Valor.Units() : Valor.Units();
    const qint64 centavos = unidades / 100, fracao = unidades % 100;
    std::vector<__int128> restos(n);
    qint64 dados = 0;
    std::vector<qint64> cent(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Needs 128 bits: a value of ten million (10^9 cents) times a weight of ten million (10^11
        // units) is 10^20, beyond a 64-bit integer.
        const __int128 produto = __int128(centavos) * pesos[i];
        cent[i] = qint64(produto / soma);
        restos[i] = produto % soma;
        dados += cent[i];
    }
    std::vector<std::size_t> ordem(n);
    std::iota(ordem.begin(), ordem.end(), std::size_t(0));
    // The index as last criterion leaves no ties, so equal input is always split the same way.
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        if (restos[a] != restos[b]) return restos[a] > restos[b];
        if (pesos[a] != pesos[b]) return pesos[a] > pesos[b];
        return a > b;
    });
    // Each line lost less than one cent to the division, so the cents missing are fewer than the
    // lines and ordem[k] stays in range.
    qint64 faltam = centavos - dados;  // fewer than n
    // Set before the loop so that the part below the cent has a line to go to even when no cent is
    // missing.
    std::size_t ultimo = ordem.front();
    for (std::size_t k = 0; faltam > 0; ++k, --faltam) {
        ultimo = ordem[k];
        ++cent[ultimo];
    }
    for (std::size_t i = 0; i < n; ++i) {
        qint64 u = cent[i] * 100 + (i == ultimo ? fracao : 0);
        partes[i] = Currency::FromUnits(negativo ? -u : u);
    }
    return partes;
}

void TEmpresaFiscal::LerEmpresaAtual() {
    CodEmpresa = CodigoEmpresaAtual();
    if (EmpresaAtual) CRT = EmpresaAtual->GetCRT();
    // The company code and CRT are already read by now; they do not depend on Config.
    if (!Config) return;
    UFEmpresa = Config->GetUF();
    Faturamento12Meses = Currency(Config->GetFat12Meses());
    LimiteIsencaoSN = Currency(Config->GetLimIsencaoSN());
    AliqCredSN = Config->GetAliqCredSN();
    MetodoCalcVrICMS = Config->GetMetodoCalcVrICMS();
    TiposNFIncluirIPIBaseICMS = Config->GetTpNFIncluirIPIBICMS();
    ComissaoPorClasse = Config->GetGerarComissSobClasseProd();
}

// Contribuinte counts only for a sale to another state, and a non-contributor there gets 6108 even
// for situation 60.
QString CFOPVendaSugerido(const QString& Situacao, bool MesmaUF, bool Contribuinte) {
    const bool st = SituacaoSTCobradaAnteriormente(Situacao);
    if (MesmaUF) return st ? QStringLiteral("5403") : QStringLiteral("5102");
    if (Contribuinte) return st ? QStringLiteral("6403") : QStringLiteral("6102");
    return QStringLiteral("6108");
}

// Any code other than "3", an empty one included, gets the later year.
int AnoGrupoIBSCBS(const QString& CRT) { return CRT.trimmed() == QLatin1String("3") ? 2026 : 2027; }

bool LevaGrupoIBSCBS(const QString& CRT, int Ano, bool Producao) {
    const bool devido = Ano >= AnoGrupoIBSCBS(CRT);
    if (Producao) return devido;
    // In homologation CRT "1" gets no group in 2026 whatever the setting, and follows it from
    // 2027; CRT "3" follows it even in 2025.
    if (!devido && CRT.trimmed() != QLatin1String("3")) return false;
    // With no settings object loaded the group is sent, the same answer as for an unset key.
    return !ConfiguracaoAplicacao ||
           ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("fiscal.enviar_tags_reforma_tributaria"), true);
}

}  // namespace RegrasFiscais
