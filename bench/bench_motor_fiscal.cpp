// A rate change on a note of N lines (--lines, default 300; --rounds,
// default 9) until its totals are ready to show: the tax engine writing the
// new ICMS rate on every line of the in-memory note, each write running its
// chain (ICMS value, IBS/CBS base and values), then the note's totals,
// against the same arithmetic written plainly over an array of the lines'
// values. Both sides give every line's ICMS and the note's totals, compared
// as text. Target: the engine within 0,1 s for 300 lines (a keystroke's
// feel), whatever the ratio to the bare arithmetic.
#include <DBClient.h>
#include <Dinheiro.h>
#include <uDadosNota.h>
#include <uMotorFiscalNota.h>

#include "Comparacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace bench_motor_fiscal_impl {

constexpr double AliqIBS = 0.1, AliqCBS = 0.9, PercPIS = 1.65, PercCOFINS = 7.6;

// The price and quantity of line I.
Currency Preco(int I) { return Currency::FromUnits(10000 + (I * 7919) % 990000); }
double Qtde(int I) { return 1 + I % 7; }
Currency Frete(int I) { return Currency::FromUnits((I % 5) * 1250); }

QByteArray Texto(const std::vector<Currency>& ICMS, const std::vector<Currency>& Totais) {
    QByteArray t;
    for (Currency c : ICMS) t += CurrToStr(c).toLatin1() + ';';
    t += '|';
    for (Currency c : Totais) t += CurrToStr(c).toLatin1() + ';';
    return t;
}

// The note in memory with its engine, as the emission form holds it.
class TNotaMotor {
public:
    explicit TNotaMotor(int Linhas) {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, Seriais);
        TParametrosFiscais p;
        p.CodEmpresa = QStringLiteral("1");
        p.UFEmpresa = QStringLiteral("SP");
        p.CRT = QStringLiteral("3");
        p.AliqBaseIBSUF = AliqIBS;
        p.AliqBaseCBS = AliqCBS;
        Motor = std::make_unique<TMotorFiscalNota>(Dados, Itens, p);
        Motor->Ligar();
        Dados.Append();
        for (const auto& [c, v] : {std::pair{"FIN_NFE", "1"}, {"AUF", "SP"}, {"MODELO", "55"}, {"TIPO", "S"},
                                   {"ATIPO", "01"}, {"IND_FINAL", "F"}, {"IND_IE", "1"}})
            Dados.FieldByName(QString::fromLatin1(c)).SetAsString(QString::fromLatin1(v));
        for (int i = 0; i < Linhas; ++i) {
            Itens.Append();
            Campo("cst").SetAsString(QStringLiteral("000"));
            Campo("cst_ibs_cbs").SetAsString(QStringLiteral("000"));
            Campo("cst_pis").SetAsString(QStringLiteral("01"));
            Campo("cst_cofins").SetAsString(QStringLiteral("01"));
            Campo("perc_pis").SetAsFloat(PercPIS);
            Campo("perc_cofins").SetAsFloat(PercCOFINS);
            Campo("npercicms").SetAsFloat(18);
            Campo("nqtde").SetAsFloat(Qtde(i));
            Campo("npreco").SetAsCurrency(Preco(i));
            Campo("vr_frete").SetAsCurrency(Frete(i));
            Itens.Post();
        }
        Motor->AtualizarTotais();
    }
    TField& Campo(const char* Nome) { return Itens.FieldByName(QString::fromLatin1(Nome)); }

    QByteArray MudarAliquota(double Aliquota) {
        for (Itens.First(); !Itens.Eof(); Itens.Next()) {
            Itens.Edit();
            Campo("npercicms").SetAsFloat(Aliquota);
            Itens.Post();
        }
        Motor->AtualizarTotais();
        std::vector<Currency> icms;
        for (Itens.First(); !Itens.Eof(); Itens.Next()) icms.push_back(Campo("vr_icms").AsCurrency());
        std::vector<Currency> totais;
        for (const char* c : {"BASE_ICMS_NORMAL", "VR_ICMS_NORMAL", "VR_PIS", "VR_COFINS", "VR_BASE_IBS_CBS",
                              "VR_IBS_UF", "VR_CBS", "NTOTAL", "VALOR_FRETE", "VALOR_CONTABIL"})
            totais.push_back(Dados.FieldByName(QString::fromLatin1(c)).AsCurrency());
        return Texto(icms, totais);
    }

    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, Seriais;
    std::unique_ptr<TMotorFiscalNota> Motor;
};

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

}  // namespace bench_motor_fiscal_impl

int main(int argc, char** argv) {
    using namespace bench_motor_fiscal_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int linhas = int(Comparacao::Argumento(args, "--lines", 300));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 9));
    TNotaMotor motor(linhas);
    TNotaDireta direta(linhas);
    // Each round starts from 18 % (untimed) and times the change to 12 %.
    const Comparacao::TLado ladoMotor{"engine", [&] {
                                          motor.MudarAliquota(18);
                                          QElapsedTimer t;
                                          t.start();
                                          const QByteArray s = motor.MudarAliquota(12);
                                          return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                      }};
    const Comparacao::TLado ladoDireto{"plain", [&] {
                                           direta.MudarAliquota(18);
                                           QElapsedTimer t;
                                           t.start();
                                           const QByteArray s = direta.MudarAliquota(12);
                                           return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                       }};
    const QByteArray titulo = QStringLiteral("ICMS rate changed on a %1-line note, until the totals").arg(linhas).toLatin1();
    const bool ok = Comparacao::Comparar(titulo.constData(), ladoMotor, ladoDireto, rodadas,
                                         "target: the engine within 0,1 s for 300 lines");
    return ok ? 0 : 1;
}
