// What a truncated download, a repeated line or a hand-edited amount do to a
// good return, and where every bank's reader must say the file is wrong.
#pragma once

#include "CnabLinhaTeste.h"

#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct TRetornoValido {
    QStringList Bom;   // read whole by the bank's reader
    int Layout;        // 240 or 400
    int LinhaDetalhe;  // 1-based: a detail record, repeated and with its amount spoilt
    int PosicaoValor;  // an amount of that record, all digits in Bom
    int TamanhoValor;
    // Where the detail keeps its due date when the bank moves it (BRB: 149,
    // DDMMYYYY); 0 for the layout's usual place (74 or 147).
    int ColunaVencimento = 0;
    bool VencimentoAnoCom4 = false;
};

// Each damaged copy of R.Bom is refused by Ler (the bank's reader itself,
// not the component that puts titles back) with "Linha L, coluna C" in its
// message, and the titles, the file number and the assignor's name of
// Boleto stay as they were.
inline void ConferirRetornosAdulterados(TKitBoleto& Boleto, const TRetornoValido& R,
                                        const std::function<void(const QStringList&)>& Ler) {
    const int n = int(R.Bom.size());
    const bool c240 = R.Layout == 240;
    const int fimValor = R.PosicaoValor + R.TamanhoValor;
    // "-0000001000", or as much of it as the field holds.
    const QString sinal = u'-' + QStringLiteral("0000001000").right(qMin(10, R.TamanhoValor - 1));
    const int vencimento = R.ColunaVencimento ? R.ColunaVencimento : c240 ? 74 : 147;
    const bool ano4 = c240 || R.VencimentoAnoCom4;
    struct TCaso {
        QString Caso;
        std::function<void(QStringList&)> Estragar;
        int Linha;
        int Coluna;
    };
    const auto vencimentoEm = [&](const QString& Data) {
        return TCaso{QStringLiteral("due date ") + Data,
                     [&, Data](QStringList& l) { EscreverCnab(l[R.LinhaDetalhe - 1], vencimento, Data); },
                     R.LinhaDetalhe, vencimento};
    };
    std::vector<TCaso> casos = {
        {QStringLiteral("trailer missing"), [](QStringList& l) { l.removeLast(); }, n - 1, c240 ? 8 : 1},
        // 240: the batch trailer counts one record too many; 400: the trailer's number skips one.
        {QStringLiteral("last detail missing"), [&](QStringList& l) { l.removeAt(n - (c240 ? 3 : 2)); },
         n - (c240 ? 2 : 1), c240 ? 18 : 395},
        {QStringLiteral("detail repeated"), [&](QStringList& l) { l.insert(R.LinhaDetalhe, l[R.LinhaDetalhe - 1]); },
         R.LinhaDetalhe + 1, c240 ? 9 : 395},
        {QStringLiteral("amount blank"),
         [&](QStringList& l) { EscreverCnab(l[R.LinhaDetalhe - 1], R.PosicaoValor, QString(R.TamanhoValor, u' ')); },
         R.LinhaDetalhe, R.PosicaoValor},
        {QStringLiteral("amount signed"),
         [&](QStringList& l) { EscreverCnab(l[R.LinhaDetalhe - 1], fimValor - sinal.size(), sinal); }, R.LinhaDetalhe,
         fimValor - int(sinal.size())},
        {QStringLiteral("amount with a letter"),
         [&](QStringList& l) { EscreverCnab(l[R.LinhaDetalhe - 1], fimValor - 3, QStringLiteral("A")); },
         R.LinhaDetalhe, fimValor - 3},
        {QStringLiteral("trailer count wrong"),
         [&](QStringList& l) { EscreverCnab(l[n - 1], c240 ? 24 : 395, SequenciaCnab(n + 1)); }, n, c240 ? 24 : 395},
    };
    // The title's due date (segment T at 74, DDMMYYYY; record 1 at 147,
    // DDMMYY) on no calendar, or, where the year has four digits, out of any
    // boleto's era (07/10/1997 to 13/10/2049).
    const QStringList datas =
        ano4 ? QStringList{QStringLiteral("31022026"), QStringLiteral("15132026"), QStringLiteral("00032026"),
                           QStringLiteral("15031010"), QStringLiteral("15031705"), QStringLiteral("06101997"),
                           QStringLiteral("14102049"), QStringLiteral("15037814")}
             : QStringList{QStringLiteral("310226"), QStringLiteral("151326"), QStringLiteral("000326"),
                           QStringLiteral("290225")};
    for (const QString& data : datas) casos.push_back(vencimentoEm(data));
    ASSERT_NO_THROW(Ler(R.Bom)) << "the good return must read";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso.toStdString());
        QStringList linhas = R.Bom;
        c.Estragar(linhas);
        Boleto.ListadeBoletos().Clear();
        Boleto.CriarTituloNaLista().SeuNumero = QStringLiteral("INTACTO");
        Boleto.NumeroArquivo = -1;
        Boleto.Cedente().Nome = QStringLiteral("INTACTO");
        try {
            Ler(linhas);
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            const QString onde = QStringLiteral("Linha %1, coluna %2 ").arg(c.Linha).arg(c.Coluna);
            EXPECT_TRUE(e.Message().contains(onde)) << onde.toStdString() << " not in: " << e.Message().toStdString();
        }
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, u"INTACTO");
        EXPECT_EQ(Boleto.NumeroArquivo, -1);
        EXPECT_EQ(Boleto.Cedente().Nome, u"INTACTO");
    }
}
