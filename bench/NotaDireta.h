// A note of N lines for the rate-change benches: each line's price,
// quantity and freight, the engine's settings, and the arithmetic a rate
// change asks for written plainly over an array of the lines' values.
#pragma once

#include <DB.h>
#include <Dinheiro.h>
#include <uMotorFiscalNota.h>

#include <QByteArray>

#include <vector>

namespace NotaDireta {

constexpr double AliqIBS = 0.1, AliqCBS = 0.9, PercPIS = 1.65, PercCOFINS = 7.6;

// The price and quantity of line I.
inline Currency Preco(int I) { return Currency::FromUnits(10000 + (I * 7919) % 990000); }
inline double Qtde(int I) { return 1 + I % 7; }
inline Currency Frete(int I) { return Currency::FromUnits((I % 5) * 1250); }

inline QByteArray Texto(const std::vector<Currency>& ICMS, const std::vector<Currency>& Totais) {
    QByteArray t;
    for (Currency c : ICMS) t += CurrToStr(c).toLatin1() + ';';
    t += '|';
    for (Currency c : Totais) t += CurrToStr(c).toLatin1() + ';';
    return t;
}

// The settings both sides compute with.
inline TParametrosFiscais Parametros() {
    TParametrosFiscais p;
    p.CodEmpresa = QStringLiteral("1");
    p.UFEmpresa = QStringLiteral("SP");
    p.CRT = QStringLiteral("3");
    p.AliqBaseIBSUF = AliqIBS;
    p.AliqBaseCBS = AliqCBS;
    return p;
}

// The header columns a rate change shows.
inline const char* const Totais[] = {"BASE_ICMS_NORMAL", "VR_ICMS_NORMAL", "VR_PIS", "VR_COFINS", "VR_BASE_IBS_CBS",
                                     "VR_IBS_UF", "VR_CBS", "NTOTAL", "VALOR_FRETE", "VALOR_CONTABIL"};

// Line I's values written on the current row of Itens (appended, not posted).
inline void EscreverLinha(TDataSet& Itens, int I) {
    auto campo = [&](const char* Nome) -> TField& { return Itens.FieldByName(QString::fromLatin1(Nome)); };
    campo("cst").SetAsString(QStringLiteral("000"));
    campo("cst_ibs_cbs").SetAsString(QStringLiteral("000"));
    campo("cst_pis").SetAsString(QStringLiteral("01"));
    campo("cst_cofins").SetAsString(QStringLiteral("01"));
    campo("perc_pis").SetAsFloat(PercPIS);
    campo("perc_cofins").SetAsFloat(PercCOFINS);
    campo("npercicms").SetAsFloat(18);
    campo("nqtde").SetAsFloat(Qtde(I));
    campo("npreco").SetAsCurrency(Preco(I));
    campo("vr_frete").SetAsCurrency(Frete(I));
}

// Every line's ICMS and the note's totals as the in-memory note holds them.
inline QByteArray Resultado(TDataSet& Dados, TDataSet& Itens) {
    std::vector<Currency> icms;
    for (Itens.First(); !Itens.Eof(); Itens.Next())
        icms.push_back(Itens.FieldByName(QStringLiteral("vr_icms")).AsCurrency());
    std::vector<Currency> totais;
    for (const char* c : Totais) totais.push_back(Dados.FieldByName(QString::fromLatin1(c)).AsCurrency());
    return Texto(icms, totais);
}

// The same lines as plain values, and the arithmetic a rate change asks for.
class TNotaDireta {
public:
    struct TLinha {
        Currency Subtotal, Frete, Base, ICMS, PIS, COFINS, BaseIBS, IBS, CBS;
    };
    explicit TNotaDireta(int Linhas) {
        for (int i = 0; i < Linhas; ++i) {
            TLinha l;
            l.Subtotal = AplicarTaxa(Preco(i), Qtde(i), TRegraDinheiro::ABNT);
            l.Frete = Frete(i);
            l.Base = TruncarDinheiro(l.Subtotal + l.Frete, 2);
            l.PIS = AplicarPercentual(l.Subtotal, PercPIS, TRegraDinheiro::ABNT);
            l.COFINS = AplicarPercentual(l.Subtotal, PercCOFINS, TRegraDinheiro::ABNT);
            FLinhas.push_back(l);
        }
    }
    QByteArray MudarAliquota(double Aliquota) {
        std::vector<Currency> icms;
        Currency base, valor, pis, cofins, baseIBS, ibs, cbs, total, frete;
        for (TLinha& l : FLinhas) {
            l.ICMS = AplicarPercentual(l.Base, Aliquota, TRegraDinheiro::ABNT);
            l.BaseIBS = l.Subtotal + l.Frete - l.PIS - l.COFINS - l.ICMS;
            l.IBS = AplicarPercentual(l.BaseIBS, AliqIBS, TRegraDinheiro::ABNT);
            l.CBS = AplicarPercentual(l.BaseIBS, AliqCBS, TRegraDinheiro::ABNT);
            icms.push_back(l.ICMS);
            base += l.Base;
            valor += l.ICMS;
            pis += l.PIS;
            cofins += l.COFINS;
            baseIBS += l.BaseIBS;
            ibs += l.IBS;
            cbs += l.CBS;
            total += l.Subtotal;
            frete += l.Frete;
        }
        const Currency contabil = TruncarDinheiro(total + frete, 2);
        return Texto(icms, {base, valor, pis, cofins, baseIBS, ibs, cbs, total, frete, contabil});
    }

private:
    std::vector<TLinha> FLinhas;
};

}  // namespace NotaDireta
