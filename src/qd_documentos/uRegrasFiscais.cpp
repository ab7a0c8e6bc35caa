#include "uRegrasFiscais.h"

#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>

#include <cmath>
#include <initializer_list>

namespace RegrasFiscais {

namespace {

using TLista = std::initializer_list<const char*>;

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
    return TBaseICMS::Nenhuma;
}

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
    if (s == QLatin1String("41")) {
        if (Origem7Imune && o == QLatin1String("7")) return o + QStringLiteral("300");
        // Within a ten-thousandth, as money and rates compare everywhere else.
        if (Simples.Faturamento12Meses < Simples.LimiteIsencao - Currency::FromUnits(1))
            return o + QStringLiteral("103");
        if (std::fabs(Simples.AliqCredito) <= 0.0001) return o + QStringLiteral("102");
        return o + QStringLiteral("101");
    }
    const struct {
        const char* Situacao;
        const char* CSOSN;
    } mapa[] = {{"40", "400"}, {"60", "500"}, {"30", "202"}, {"90", "900"}};
    for (const auto& m : mapa)
        if (s == QLatin1String(m.Situacao)) return o + QLatin1String(m.CSOSN);
    return {};
}

void TEmpresaFiscal::LerEmpresaAtual() {
    CodEmpresa = CodigoEmpresaAtual();
    if (EmpresaAtual) CRT = EmpresaAtual->GetCRT();
    if (!Config) return;
    UFEmpresa = Config->GetUF();
    Faturamento12Meses = Currency(Config->GetFat12Meses());
    LimiteIsencaoSN = Currency(Config->GetLimIsencaoSN());
    AliqCredSN = Config->GetAliqCredSN();
    MetodoCalcVrICMS = Config->GetMetodoCalcVrICMS();
    TiposNFIncluirIPIBaseICMS = Config->GetTpNFIncluirIPIBICMS();
    ComissaoPorClasse = Config->GetGerarComissSobClasseProd();
}

QString CFOPVendaSugerido(const QString& Situacao, bool MesmaUF, bool Contribuinte) {
    const bool st = SituacaoSTCobradaAnteriormente(Situacao);
    if (MesmaUF) return st ? QStringLiteral("5403") : QStringLiteral("5102");
    if (Contribuinte) return st ? QStringLiteral("6403") : QStringLiteral("6102");
    return QStringLiteral("6108");
}

}  // namespace RegrasFiscais
