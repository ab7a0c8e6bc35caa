// The ICMS and IPI registers over a month of hand-made notes, read back from
// their PDF: each CFOP line and each region's sums equal the hand sums of
// the items; a cancelled note is listed as cancelled and summed nowhere.
#include "BancoConNotas.h"

#include <DateUtils.h>
#include <repApuracaoIPI.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repApuracao_impl {

struct TItem {
    int Nota;
    const char* Cfop;
    const char* Cst;
    double Liq, Base, Icms, Isentas, NaoTrib, Outras;
    const char* CstIpi;
    double BaseIpi, Ipi, ValorIpi;
};

class TApuracaoTest : public TBancoConNotas {
protected:
    TApuracaoTest() {
        // 5102 registered both with and without the dot, as older registries have it.
        for (const char* c : {"1.102", "5.102", "5102", "6.102", "7.102"})
            Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values (:c, :c) "
                                    "matching (acodnatope)"),
                     {{QStringLiteral("c"), QLatin1String(c)}});
        const struct {
            int Id;
            const char* Tipo;
            const char* Status;
            const char* Data;
            const char* Cfop;
        } notas[] = {
            {41, "S", "E", "2026-11-03 10:00:00", "5102"},
            {42, "S", "E", "2026-11-04 10:00:00", "6102"},
            {43, "S", "C", "2026-11-05 10:00:00", "5102"},  // cancelled
            {44, "E", "E", "2026-11-06 10:00:00", "1102"},
            {45, "S", "E", "2026-11-07 10:00:00", "7102"},
            {46, "S", "E", "2026-11-08 10:00:00", "5102"},  // the branch's
            {47, "S", "E", "2026-11-30 23:59:00", "5102"},  // the last minute of the period
            {48, "S", "E", "2026-12-01 00:00:00", "5102"},  // the next month
        };
        for (const auto& n : notas)
            Nota(n.Id, n.Tipo, "55", n.Status, n.Id * 100, n.Data, 0,
                 {{QStringLiteral("cfop"), QLatin1String(n.Cfop)}, {QStringLiteral("especie"), QStringLiteral("N")}});
        Executar(QStringLiteral("update notas set acodempresa = '2' where id = 46"));
        const TItem itens[] = {
            {41, "5102", "000", 1000, 1000, 180, 0, 0, 0, "53", 0, 0, 0},
            {41, "5102", "041", 200, 0, 0, 150, 50, 0, nullptr, 0, 0, 0},
            {41, "5102", "060", 100, 0, 0, 0, 0, 100, nullptr, 0, 0, 0},
            {42, "6102", "000", 500, 500, 60, 0, 0, 0, "50", 500, 30, 20},
            {43, "5102", "000", 999, 999, 179.82, 0, 0, 0, "50", 999, 99.9, 0},
            {44, "1102", "000", 800, 800, 144, 0, 0, 0, "00", 800, 40, 0},
            {45, "7102", "041", 300, 0, 0, 300, 0, 0, "55", 0, 0, 0},
            {46, "5102", "000", 700, 700, 126, 0, 0, 0, "50", 700, 70, 0},
            {47, "5102", "000", 100, 100, 18, 0, 0, 0, nullptr, 0, 0, 0},
            {48, "5102", "000", 333, 333, 59.94, 0, 0, 0, nullptr, 0, 0, 0},
        };
        int item = 0;
        for (const TItem& i : itens)
            Executar(QStringLiteral(
                         "insert into notas_items (nota_id, item_id, acodempresa, acodproduto, astatus, cfop, cst, "
                         "vr_liq, vr_base_icms, vr_icms, vr_base_isentas_icms, vr_base_nao_trib_icms, "
                         "vr_base_outras_icms, cst_ipi, vr_base_ipi, vr_ipi, nvaloripi) values (:n, :i, '1', '1', "
                         "'E', :cfop, :cst, :liq, :base, :icms, :isentas, :naotrib, :outras, :cstipi, :baseipi, :ipi, "
                         ":valoripi)"),
                     {{QStringLiteral("n"), i.Nota},
                      {QStringLiteral("i"), ++item},
                      {QStringLiteral("cfop"), QLatin1String(i.Cfop)},
                      {QStringLiteral("cst"), QLatin1String(i.Cst)},
                      {QStringLiteral("liq"), i.Liq},
                      {QStringLiteral("base"), i.Base},
                      {QStringLiteral("icms"), i.Icms},
                      {QStringLiteral("isentas"), i.Isentas},
                      {QStringLiteral("naotrib"), i.NaoTrib},
                      {QStringLiteral("outras"), i.Outras},
                      {QStringLiteral("cstipi"), i.CstIpi ? QVariant(QLatin1String(i.CstIpi)) : QVariant()},
                      {QStringLiteral("baseipi"), i.BaseIpi},
                      {QStringLiteral("ipi"), i.Ipi},
                      {QStringLiteral("valoripi"), i.ValorIpi}});
    }
    ~TApuracaoTest() override { QRSetPreviewInterface(nullptr); }

    QString Texto(TqrCustomApuracao& R, int D1 = 1, int D2 = 30) {
        R.DataInicial = QVariant::fromValue(EncodeDate(2026, 11, Word(D1)));
        R.DataFinal = QVariant::fromValue(EncodeDate(2026, 11, Word(D2)));
        const QString pdf = FPasta.Arquivo(QStringLiteral("apuracao.pdf"));
        R.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            R.Prepare().ExportToPng(QDir(fotos).filePath(R.Titulo().right(4).trimmed() + QStringLiteral(".png")), 0, 96);
        return QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};

}  // namespace tst_repApuracao_impl

using namespace tst_repApuracao_impl;

TEST_F(TApuracaoTest, RegistersSumEachCfopAndRegionAsTheItemsByHand) {
    TqrApuracaoICMS icms;
    TqrApuracaoIPI ipi;
    const struct {
        const char* Nome;
        TqrCustomApuracao* Relatorio;
        std::vector<const char*> Linhas;
    } casos[] = {
        {"ICMS",
         &icms,
         {"REGISTRO DE APURAÇÃO DO ICMS", "ICMS - Valores Fiscais", "Operações COM crédito do imposto",
          "Operações COM débito do imposto", "Imp. Creditado", "Imp. Debitado",
          // Entries: one CFOP, in-state.
          "1102 800,00 800,00 144,00 0,00 0,00", "Estado 800,00 800,00 144,00 0,00 0,00",
          "Total 800,00 800,00 144,00 0,00 0,00",
          // Exits: taxed, exempt plus not taxed, other; the last minute counts.
          "5102 1.400,00 1.100,00 198,00 200,00 100,00", "6102 500,00 500,00 60,00 0,00 0,00",
          "7102 300,00 0,00 0,00 300,00 0,00", "5102 0,00 0,00 0,00 0,00 0,00 NF 4300/1 CANCELADA",
          "Estado 1.400,00 1.100,00 198,00 200,00 100,00", "Fora do Estado 500,00 500,00 60,00 0,00 0,00",
          "Exterior 300,00 0,00 0,00 300,00 0,00", "Total 2.200,00 1.600,00 258,00 500,00 100,00",
          "Qtde de itens listados: 5"}},
        {"IPI",
         &ipi,
         {"REGISTRO DE APURAÇÃO DO IPI", "IPI - Valores Fiscais", "1102 800,00 800,00 40,00 0,00 0,00",
          // CST 53 exempt at its net value; 50 taxed with both IPI columns; 55
          // other, and so the items without IPI.
          "5102 1.400,00 0,00 0,00 1.000,00 400,00", "6102 500,00 500,00 50,00 0,00 0,00",
          "7102 300,00 0,00 0,00 0,00 300,00", "NF 4300/1 CANCELADA",
          "Total 2.200,00 500,00 50,00 1.000,00 700,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString t = Texto(*c.Relatorio);
        for (const char* l : c.Linhas) EXPECT_TRUE(t.contains(QString::fromUtf8(l))) << l << '\n' << t.toStdString();
        // The cancelled note's 999,00 and the branch's and next month's notes
        // are nowhere (the branch's 700,00 would make 5102's line 2.100,00).
        for (const char* l : {"999,00", "2.100,00", "333,00", "1.499,00"})
            EXPECT_FALSE(t.contains(QLatin1String(l))) << l << '\n' << t.toStdString();
    }
}

// A period of exits only: one block, debited; a period of nothing: the
// count line with zero and the end mark.
TEST_F(TApuracaoTest, BlocksFollowWhatThePeriodHolds) {
    TqrApuracaoICMS icms;
    const QString saidas = Texto(icms, 7, 7);
    EXPECT_TRUE(saidas.contains(QStringLiteral("Imp. Debitado"))) << saidas.toStdString();
    EXPECT_FALSE(saidas.contains(QStringLiteral("Imp. Creditado"))) << saidas.toStdString();
    EXPECT_TRUE(saidas.contains(QStringLiteral("Exterior 300,00 0,00 0,00 300,00 0,00")));
    TqrApuracaoICMS vazio;
    const QString nada = Texto(vazio, 20, 21);
    EXPECT_TRUE(nada.contains(QStringLiteral("Qtde de itens listados: 0"))) << nada.toStdString();
    EXPECT_TRUE(nada.contains(QStringLiteral("******* FIM *******")));
    EXPECT_FALSE(nada.contains(QStringLiteral("Subtotais")));
}

// October's note as older screens and imports leave its items: a reduced
// base (020), an exempt item (040) and a deferred one (050) without their
// exempt or other bases, a taxed item worth more than its base (010). Each
// line's base, exempt and other add up to its accounting value.
TEST_F(TApuracaoTest, EveryLineSplitsItsWholeAccountingValue) {
    Nota(51, "S", "55", "E", 5100, "2026-10-05 10:00:00", 0,
         {{QStringLiteral("cfop"), QStringLiteral("5102")}, {QStringLiteral("especie"), QStringLiteral("N")}});
    const struct {
        const char* Cst;
        double Liq;
        QVariant Base, Icms;
    } itens[] = {{"020", 400, 240, 28.80}, {"040", 150, {}, {}}, {"050", 90, {}, {}}, {"010", 330, 300, 54}};
    int item = 0;
    for (const auto& i : itens)
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodempresa, acodproduto, astatus, cfop, "
                                "cst, vr_liq, vr_base_icms, vr_icms) values (51, :i, '1', '1', 'E', '5102', :cst, "
                                ":liq, :base, :icms)"),
                 {{QStringLiteral("i"), ++item},
                  {QStringLiteral("cst"), QLatin1String(i.Cst)},
                  {QStringLiteral("liq"), i.Liq},
                  {QStringLiteral("base"), i.Base},
                  {QStringLiteral("icms"), i.Icms}});
    TqrApuracaoICMS icms;
    TqrApuracaoIPI ipi;
    const struct {
        const char* Nome;
        TqrCustomApuracao* Relatorio;
        const char* Linha;
    } casos[] = {
        // 240 + 300 taxed; 160 reduced and 150 exempt; 90 deferred and the 30 above the base.
        {"ICMS", &icms, "5102 970,00 540,00 82,80 310,00 120,00"},
        {"IPI", &ipi, "5102 970,00 0,00 0,00 0,00 970,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Relatorio->DataInicial = QVariant::fromValue(EncodeDate(2026, 10, 1));
        c.Relatorio->DataFinal = QVariant::fromValue(EncodeDate(2026, 10, 31));
        const QString pdf = FPasta.Arquivo(QStringLiteral("outubro.pdf"));
        c.Relatorio->ExportToPdf(pdf);
        const QString t =
            QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        EXPECT_TRUE(t.contains(QLatin1String(c.Linha))) << c.Linha << '\n' << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Total ") + QLatin1String(c.Linha).mid(5))) << t.toStdString();
    }
}
