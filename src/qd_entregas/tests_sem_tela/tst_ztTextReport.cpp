// The text-report component as the delivery module keeps it: its defaults,
// which column changes are told to the collection, and what a copy takes.
#include "BancoEntregas.h"

#include <dmOrdens_Entrega.h>
#include <ztTextReport.h>

#include <gtest/gtest.h>

namespace {

TEST(TztTextReport, PadroesEAvisosDasColunas) {
    TztTextReport r;
    EXPECT_EQ(r.ColSep(), QStringLiteral("|"));
    EXPECT_EQ(r.PageWidth(), 0);
    EXPECT_EQ(r.LinesPerPage(), 60);
    EXPECT_EQ(r.Options(), 0);
    TztTRColumn& a = r.Columns().Add();
    TztTRColumn& b = r.Columns().Add();
    EXPECT_EQ(a.Width(), 10);
    EXPECT_EQ(a.DataType(), TTRCDataType::dtInteger);
    EXPECT_EQ(a.DateTimeFormat(), QStringLiteral("dd/mm/yy"));
    EXPECT_FALSE(a.Value().isValid());
    EXPECT_EQ(b.GetDisplayName(), QStringLiteral("TztTRColumn1"));
    QList<int> avisos;
    r.Columns().OnUpdate = [&avisos](int Indice) { avisos << Indice; };
    b.SetAlignment(TztTRColumn::taRightJustify);
    b.SetAlignment(TztTRColumn::taRightJustify);  // unchanged: no notice
    a.SetWidth(20);
    EXPECT_EQ(avisos, (QList<int>{1, -1}));
    b.SetTitle(QStringLiteral("VALOR"));
    a.Assign(b);
    EXPECT_EQ(a.Alignment(), TztTRColumn::taRightJustify);
    EXPECT_EQ(a.Width(), 10);
    EXPECT_EQ(a.Title(), QString());  // a copy takes alignment and width only
    EXPECT_EQ(b.GetDisplayName(), QStringLiteral("VALOR"));
    TztTextReport copia;
    copia.SetColumns(r.Columns());
    EXPECT_EQ(copia.Columns().Count(), 2);
    EXPECT_EQ(copia.Columns().Items(1).Title(), QStringLiteral("VALOR"));
    EXPECT_THROW(copia.Columns().Items(2), EListError);
}

class TTextReportOrdemTest : public TBancoEntregas {};

TEST_F(TTextReportOrdemTest, ComoAOrdemDeEntregaOConfigura) {
    TOrdens_Entrega o(nullptr, Sessao->Contexto());
    TztTextReport& r = o.ztTextReport();
    QStringList titulos;
    for (int i = 0; i < r.Columns().Count(); ++i) titulos << r.Columns().Items(i).Title();
    EXPECT_EQ(titulos.join(u','), QStringLiteral("PEDIDO,CLIENTE,VALOR,FORMAPGTO,EMISSAO"));
    EXPECT_EQ(r.PageWidth(), 132);
    EXPECT_EQ(r.Options(), troPrintHeader | troPrintColHeader | troPrintFooter | troPrintColSep);
}

}  // namespace
