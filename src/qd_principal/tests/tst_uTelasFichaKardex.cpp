// "Ficha Kardex" opened from its action on the demo database: a product of
// the test's own, with an inventory before the start, a purchase, a sales
// return, a sale and notes the card must leave out, is valued at the moving
// average cost; the demo's busiest product shows every eligible note line
// and ends at its inventory plus entries less exits.
#include "HubDemo.h"

#include <Currency.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <fmConAvanFichaKardex.h>
#include <frPeriodo.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QPointer>

#include <algorithm>

#include <gtest/gtest.h>

namespace tst_uTelasFichaKardex_impl {

class TFichaKardexTest : public THubDemo {
protected:
    ~TFichaKardexTest() override { delete FTela.data(); }
    TfrmConAvanFichaKardex* Abrir() {
        TAction* a = MainFormController->Acao(QStringLiteral("actAbrirConAvanFichaKardex"));
        a->SetVisible(true);
        a->SetEnabled(true);
        EXPECT_TRUE(a->Execute());
        auto* f = Aberta<TfrmConAvanFichaKardex>("frmConAvanFichaKardex");
        FTela = f;
        return f;
    }
    void Pesquisar(TfrmConAvanFichaKardex& F, const QString& Produto, const QDate& Inicio) {
        F.edtCodProduto->SetText(Produto);
        F.fmePeriodo->SetDataInicial(
            QVariant::fromValue(TDateTime(EncodeDate(Word(Inicio.year()), Word(Inicio.month()), Word(Inicio.day())))));
        F.btnPesquisarClick();
    }
    // A note of one line of product KDX01: Tipo 'E' or 'S', its kind's id,
    // quantity and net value.
    void Nota(int Id, const char* Tipo, int TipoNota, const char* Data, double Qtde, double Liquido,
              const char* Status = "E", const char* Cfop = "5102", const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas (id, tipo, tipo_nota_id, astatus, dentsaid, dvenda, acodempresa, "
                                "especie, documento) values (:id, :t, :tn, :s, :d, :d, :e, 'N', :doc)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("tn"), TipoNota},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("d"), QDateTime(QDate::fromString(QLatin1String(Data), Qt::ISODate), QTime(10, 0))},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("doc"), QString::number(Id)}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, astatus, nqtde, nunid_trans, cst, "
                                "cfop, vr_liq, vr_icms, vr_frete, vr_frete_ct, vr_icms_st, vr_despesas, vr_seguro, "
                                "nvaloripi, vr_custo_adic, vr_custo_adic_frete) values (:id, :id, 'KDX01', 'E', :q, 1, "
                                "'000', :cfop, :v, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("cfop"), QString::fromLatin1(Cfop)},
                  {QStringLiteral("v"), Liquido}});
    }

    QPointer<QWidget> FTela;
};

QString Linha(const TLinhaFichaKardex& L) {
    const auto n = [](double V) { return QString::number(V, 'f', 2); };
    const auto r = [](Currency V) { return FormatCurr(QStringLiteral("0.00"), V).replace(u',', u'.'); };
    return QStringList{FormatDateTime(QStringLiteral("dd/mm/yyyy"), L.Data),
                       L.Descricao,
                       n(L.QtdEnt),
                       n(L.VrUnitEnt),
                       r(L.VrTotEnt),
                       n(L.QtdSai),
                       n(L.VrUnitSai),
                       r(L.VrTotSai),
                       n(L.QtdSaldo),
                       n(L.VrCustoMedio),
                       r(L.VrSaldo)}
        .join(u'|');
}

}  // namespace tst_uTelasFichaKardex_impl

using namespace tst_uTelasFichaKardex_impl;

// Inventory 10 at 5,00; a purchase of 10 for 70,00 makes the average 6,00; a
// sales return of 2 enters at that average, not at its own 100,00; a sale of
// 5 leaves at it. A cancelled sale, a sale of CFOP 5929, a note of kind "09"
// and the branch's note are not on the card.
TEST_F(TFichaKardexTest, CardIsValuedAtTheMovingAverage) {
    Executar(
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, "
                       "alegendaaliquota, aposicaoaliquota, lbalanco, linativo) values (99001, '1', 'KDX01', "
                       "'PRODUTO DA FICHA', '1', 'F', '00', 'F', 'F')"));
    for (const auto& [id, tipo] :
         {std::pair{99001, "02"}, std::pair{99002, "03"}, std::pair{99003, "01"}, std::pair{99004, "09"}})
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (:id, :t, 'FICHA')"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
    Executar(QStringLiteral("insert into inventarios (id, data, acodempresa) values (99001, '2025-01-31', '1')"));
    Executar(
        QStringLiteral("insert into inventarios_items (id, inventario_id, acodproduto, quant, preco_custo) values "
                       "(99001, 99001, 'KDX01', 10, 5)"));
    Nota(99011, "E", 99001, "2025-02-03", 10, 70);
    Nota(99012, "E", 99002, "2025-02-05", 2, 100);
    Nota(99013, "S", 99003, "2025-02-07", 5, 150);
    Nota(99014, "S", 99003, "2025-02-08", 3, 90, "C");
    Nota(99015, "S", 99003, "2025-02-08", 4, 120, "E", "5929");
    Nota(99016, "E", 99004, "2025-02-09", 6, 60);
    Nota(99017, "S", 99003, "2025-02-09", 1, 30, "E", "5102", "2");
    auto* f = Abrir();
    ASSERT_NE(f, nullptr);
    Pesquisar(*f, QStringLiteral("KDX01"), QDate(2025, 2, 1));
    QStringList linhas;
    for (const TLinhaFichaKardex& l : f->Linhas()) linhas << Linha(l);
    const QString compra = TTiposDocFiscal::DescricaoDoCodigo(QStringLiteral("02"));
    const QString devolucao = TTiposDocFiscal::DescricaoDoCodigo(QStringLiteral("03"));
    const QString venda = TTiposDocFiscal::DescricaoDoCodigo(QStringLiteral("01"));
    EXPECT_EQ(
        linhas,
        (QStringList{
            QStringLiteral("31/01/2025|Saldo Inicial|10.00|5.00|50.00|0.00|0.00|0.00|10.00|5.00|50.00"),
            QStringLiteral("03/02/2025|%1 NF 99011|10.00|7.00|70.00|0.00|0.00|0.00|20.00|6.00|120.00").arg(compra),
            QStringLiteral("05/02/2025|%1 NF 99012|2.00|6.00|12.00|0.00|0.00|0.00|22.00|6.00|132.00").arg(devolucao),
            QStringLiteral("07/02/2025|%1 NF 99013|0.00|0.00|0.00|5.00|6.00|30.00|17.00|6.00|102.00").arg(venda)}));
    EXPECT_EQ(f->cdsKardex.RecordCount(), 4);
    FotografarWidget(*f, QStringLiteral("demo_con_ficha_kardex"));

    // From after the inventory's day on, there is no starting line: the
    // card opens at the purchase, and with no stock before it the sale that
    // follows still leaves at the average.
    Pesquisar(*f, QStringLiteral("KDX01"), QDate(2025, 1, 31));
    ASSERT_FALSE(f->Linhas().isEmpty());
    EXPECT_EQ(f->Linhas().first().Descricao, QStringLiteral("%1 NF 99011").arg(compra));
}

// A purchase of 3 for 10,00 leaves one by one: each exit is cut to centavos
// from the average (the second at 6,67 / 2 = 3,335, so 3,34) and the last
// takes what is left, so the card ends at 0,00 and its exits add up to the
// purchase (through doubles each read 3,33, and the three 9,99).
TEST_F(TFichaKardexTest, ExitsAddUpToTheValueThatEntered) {
    Executar(
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, "
                       "alegendaaliquota, aposicaoaliquota, lbalanco, linativo) values (99001, '1', 'KDX01', "
                       "'PRODUTO DA FICHA', '1', 'F', '00', 'F', 'F')"));
    for (const auto& [id, tipo] : {std::pair{99001, "02"}, std::pair{99003, "01"}})
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (:id, :t, 'FICHA')"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
    Nota(99021, "E", 99001, "2025-03-03", 3, 10);
    Nota(99022, "S", 99003, "2025-03-04", 1, 5);
    Nota(99023, "S", 99003, "2025-03-05", 1, 5);
    Nota(99024, "S", 99003, "2025-03-06", 1, 5);
    auto* f = Abrir();
    ASSERT_NE(f, nullptr);
    Pesquisar(*f, QStringLiteral("KDX01"), QDate(2025, 3, 1));
    QStringList linhas;
    for (const TLinhaFichaKardex& l : f->Linhas()) linhas << Linha(l).section(u'|', 2);
    EXPECT_EQ(linhas, (QStringList{"3.00|3.33|10.00|0.00|0.00|0.00|3.00|3.33|10.00",
                                   "0.00|0.00|0.00|1.00|3.33|3.33|2.00|3.33|6.67",
                                   "0.00|0.00|0.00|1.00|3.33|3.34|1.00|3.33|3.33",
                                   "0.00|0.00|0.00|1.00|3.33|3.33|0.00|0.00|0.00"}));
}

// The demo's product with most note lines in the last year: the card holds
// each eligible line once, its quantities are the notes', and it ends at
// the inventory line plus entries less exits.
TEST_F(TFichaKardexTest, DemoProductShowsItsStockMovements) {
    HojeNoDiaDoBanco();
    const QDate inicio = ToQDate(Date()).addYears(-1);
    const QString filtro = QStringLiteral(
        "from notas n join notas_items i on (i.nota_id = n.id) join tipos_nota tn on (tn.id = n.tipo_nota_id) "
        "where n.acodempresa = '1' and tn.atipo not in ('09', '10') and n.astatus not in ('C', 'D') and "
        "i.astatus = 'E' and ((n.tipo = 'E' and n.dentsaid >= :ini) or (n.tipo = 'S' and n.dvenda >= :ini and "
        "i.cfop not in ('5929', '6929')))");
    const fb::ParamValues ini{{QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))}};
    const QString produto = Linhas(QStringLiteral("select first 1 i.acodproduto ") + filtro +
                                       QStringLiteral(" group by i.acodproduto order by count(*) desc, i.acodproduto"),
                                   ini);
    ASSERT_FALSE(produto.isEmpty());
    const fb::ParamValues params{{QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))},
                                 {QStringLiteral("p"), produto}};
    const QString itens = Linhas(
        QStringLiteral("select i.id ") + filtro + QStringLiteral(" and i.acodproduto = :p order by i.id"), params);
    const auto soma = [&](const char* Tipo) {
        return Linhas(QStringLiteral("select cast(coalesce(sum(i.nqtde * i.nunid_trans), 0) as numeric(18,3)) ") +
                          filtro + QStringLiteral(" and i.acodproduto = :p and n.tipo = '%1'").arg(QLatin1String(Tipo)),
                      params)
            .toDouble();
    };
    auto* f = Abrir();
    ASSERT_NE(f, nullptr);
    Pesquisar(*f, produto, inicio);
    QStringList ids;
    double entradas = 0, saidas = 0, inicial = 0;
    for (const TLinhaFichaKardex& l : f->Linhas()) {
        if (l.NotaItemId.isNull()) {
            inicial = l.QtdEnt;
            continue;
        }
        ids << QString::number(l.NotaItemId.toInt());
        entradas += l.QtdEnt;
        saidas += l.QtdSai;
    }
    std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(ids.join(u';'), itens);
    EXPECT_NEAR(entradas, soma("E"), 0.001);
    EXPECT_NEAR(saidas, soma("S"), 0.001);
    ASSERT_FALSE(f->Linhas().isEmpty());
    EXPECT_NEAR(f->Linhas().last().QtdSaldo, inicial + entradas - saidas, 0.001);
    EXPECT_EQ(f->cdsKardex.RecordCount(), f->Linhas().size());
}
