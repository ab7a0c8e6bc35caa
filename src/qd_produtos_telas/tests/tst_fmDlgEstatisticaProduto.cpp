#include "BancoEstatisticas.h"

#include <ActnList.h>
#include <Chart.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgEstatisticaProduto.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgEstatisticaProduto_impl {

// Point k of the line is the mean of the three months before month k + 1
// of this year.
TEST(TConsumoMensal, MovingAverageOfTheThreeMonthsBefore) {
    const struct {
        const char* Nome;
        const char* Resposta;
        std::array<double, 13> MM3;
    } casos[] = {
        {"March alone: April, May and June", R"({"2025":[],"2026":[{"mes_3":9}]})",
         {0, 0, 0, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"last year's last quarter opens the line", R"({"2025":[{"mes_10":3},{"mes_11":6},{"mes_12":9}],"2026":[]})",
         {6, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"December closes it", R"({"2025":[{"mes_12":30}],"2026":[{"mes_12":12}]})",
         {10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
        {"no exits", R"({"2025":[],"2026":[]})", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TConsumoMensal consumo =
            TConsumoMensal::Ler(QJsonDocument::fromJson(QByteArray(c.Resposta)).object(), 2026);
        const std::array<double, 13> mm3 = consumo.MM3();
        for (size_t k = 0; k < mm3.size(); ++k) EXPECT_DOUBLE_EQ(mm3[k], c.MM3[k]) << "point " << k;
    }
}

TEST(TConsumoMensal, ExitsGoToTheirYearAndMonth) {
    const TConsumoMensal c = TConsumoMensal::Ler(
        QJsonDocument::fromJson(R"({"2025":[{"mes_3":5},{"mes_5":7}],"2026":[{"mes_1":2}],"2024":[{"mes_1":9}]})")
            .object(),
        2026);
    EXPECT_EQ(c.AnoPassado, (std::array<double, 12>{0, 0, 5, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.AnoCorrente, (std::array<double, 12>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

class TfrmDlgEstatisticaProdutoTest : public TBancoEstatisticas {
protected:
    TfrmDlgEstatisticaProdutoTest() {
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values "
                                "(1, 'LOJA', '1', 'LJ', '01')"));
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values "
                                "(2, 'DEPOSITO', '1', 'DP', '01')"));
        Executar(QStringLiteral("update produtos set nprecocusto = 8.5, nprecocontabil = 9.25, nestoquemin = 5 "
                                "where acodproduto = :p"),
                 {{QStringLiteral("p"), Produto}});
        NovoUsuario(0, QStringLiteral("ADMINISTRADOR"));
        NovoUsuario(5, QStringLiteral("BALCAO"));
        Logar(0);  // user 0 holds every right
    }
    // User 5 logged on with access to exactly these programs.
    void Direitos(std::initializer_list<const char*> Programas) {
        for (const char* p : Programas)
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                                    "values (5, :p, 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Logar(5);
    }
    // The dialog once every started task reported.
    static bool Carregado(TfrmDlgEstatisticaProduto& F) {
        return QdTeste::EsperarAte([&] { return !F.pbCarregando->isVisible(); });
    }

    QdTeste::TModalRoteirizado FModal;
    QdTeste::TCaixasRoteirizadas FCaixas;
};

}  // namespace tst_fmDlgEstatisticaProduto_impl

using namespace tst_fmDlgEstatisticaProduto_impl;

// Everything arrives: the registry data at once, the figures of every task,
// the stock grids with their totals; then the indicator hides, and a refresh
// reloads without showing it again.
TEST_F(TfrmDlgEstatisticaProdutoTest, EveryFigureArrivesAndTheIndicatorHides) {
    for (const auto& [meses, qtde] : {std::pair{-1, 4.0}, {-2, 2.0}}) Nota({.Tipo = Venda, .Data = Mes(meses), .Qtde = qtde});
    Nota({.Tipo = Compra, .Data = Hoje + 0.1, .Qtde = 12});
    Movimento("S", EncodeDate(YearOf(Hoje), 1, 10) + 0.5, -6);
    Executar(QStringLiteral("update produtos set nprecovenda = 22 where acodproduto = :p"),
             {{QStringLiteral("p"), Produto}});
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                            "nestoqreserv, nestoqbloq) values ('1', :p, 1, 7, 1, 0)"),
             {{QStringLiteral("p"), Produto}});
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                            "nestoqreserv, nestoqbloq) values ('1', :p, 2, 3.5, 0, 2)"),
             {{QStringLiteral("p"), Produto}});
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao, vendedor_id, "
                            "acodfornecedor, data_entrega, tipo_frete) values (9, 77, 'C', 'P', '1', :d, 1, 7, :e, '1')"),
             {{QStringLiteral("d"), QVariant::fromValue(Hoje - 2)}, {QStringLiteral("e"), QVariant::fromValue(Hoje + 8)}});
    Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, status, acodempresa, "
                            "nunid_trans) values (91, 9, 1, :p, 2, 'E', '1', 6)"),
             {{QStringLiteral("p"), Produto}});
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values "
                            "('1', :p, 1, 9)"),
             {{QStringLiteral("p"), Produto}});
    // The branch's product of the same code is another product.
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, nprecovenda) values ('2', :p, "
                            "'PRODUTO DA FILIAL', 99)"),
             {{QStringLiteral("p"), Produto}});
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgEstatisticaProduto&>(Form);
        EXPECT_EQ(f.findChild<TDBEdit*>(QStringLiteral("edt_adescricao"))->text(), QStringLiteral("PRODUTO DE TESTE"));
        EXPECT_EQ(f.qryProduto->GetDataSet()->RecordCount(), 1);
        EXPECT_TRUE(Carregado(f));
        EXPECT_EQ(f.Contador, 12);
        EXPECT_EQ(f.edtMesVenda[3]->Text(), QStringLiteral("4"));
        EXPECT_EQ(f.edtMesVenda[2]->Text(), QStringLiteral("2"));
        EXPECT_EQ(f.edtMediaVendas->Text(), QStringLiteral("1,5"));
        EXPECT_EQ(f.lblMesVenda[3]->text(), FormatDateTime(QStringLiteral("mmm/yy"), IncMonth(Hoje, -1)));
        EXPECT_EQ(f.lblMesCompra[3]->text(), FormatDateTime(QStringLiteral("mmm/yy"), Hoje));
        EXPECT_EQ(f.edtMesCompra[3]->Text(), QStringLiteral("12"));
        EXPECT_EQ(f.edtDataUltNFEntrada->Text(), FormatDateTime(QStringLiteral("dd/mm/yyyy"), Hoje));
        EXPECT_EQ(f.edtQtdeUltNFEntrada->Text(), QStringLiteral("12"));
        EXPECT_EQ(f.edtDataUltPedCompra->Text(), FormatDateTime(QStringLiteral("dd/mm/yyyy"), Hoje - 2));
        EXPECT_EQ(f.edtQtdeUltPedCompra->Text(), QStringLiteral("2"));
        EXPECT_EQ(f.edtDataUltPedVenda->Text(), QString());
        EXPECT_EQ(f.edtQtdeUltPedVenda->Text(), QStringLiteral("0"));
        EXPECT_EQ(f.lblTotalDisponivel->text(), QStringLiteral("10,5"));
        EXPECT_EQ(f.lblTotalReservado->text(), QStringLiteral("1"));
        EXPECT_EQ(f.lblTotalBloqueado->text(), QStringLiteral("2"));
        EXPECT_EQ(f.lblTotalAguardando->text(), QStringLiteral("12"));
        EXPECT_EQ(f.qryReservas->GetDataSet()->FieldByName(QStringLiteral("NUMERO")).AsString(),
                  QStringLiteral("C00000000077"));
        EXPECT_EQ(f.cdsHistVendas.RecordCount(), 2);
        EXPECT_EQ(f.edtCusto->text(), QStringLiteral("8,50"));
        // The charts: the months with movement, in order; the price change;
        // January's exits and the moving average over the three months after.
        const TChartDescription& cv = f.chtComprasVendas->Description();
        EXPECT_EQ(cv.Series[0].Points.size(), 3u);
        EXPECT_EQ(cv.Categories().last(), FormatSettings.ShortMonthNames[MonthOf(Hoje) - 1] + u'/' +
                                              QString::number(YearOf(Hoje)));
        EXPECT_EQ(cv.Series[0].Points.at(2).Value, 12);
        EXPECT_EQ(cv.Series[1].Points.at(1).Value, 4);
        EXPECT_EQ(cv.BackColor, QColor(Qt::white));
        const TChartDescription& precos = f.chtHistPrecos->Description();
        EXPECT_EQ(precos.Series[1].Points.size(), 1u);
        EXPECT_EQ(precos.Series[1].Points.at(0).Value, 22);
        EXPECT_EQ(precos.Series[0].Points.at(0).Value, 10);
        const TChartDescription& consumo = f.chtConsumo->Description();
        EXPECT_EQ(consumo.Series[1].Points.size(), 12u);
        EXPECT_EQ(consumo.Series[1].Points.at(0).Value, 6);
        EXPECT_EQ(consumo.Series[2].Points.size(), 13u);
        EXPECT_EQ(consumo.Series[2].Points.at(1).Value, 2);
        EXPECT_EQ(consumo.Series[2].Points.at(4).Value, 0);
        for (QWidget* pagina : {f.tabComprasVendas, f.tabHistPrecos, f.tabConsumo, f.tabEstoque,
                                f.tabCaracteristicas, f.tabUltimasComprasVendas}) {
            f.pgcEstatisticas->setCurrentWidget(pagina);
            FotografarWidget(f, QStringLiteral("estatisticas_") + pagina->objectName());
        }

        f.findChild<TztButton*>(QStringLiteral("btnAjuda"))->click();
        EXPECT_FALSE(f.pbCarregando->isVisible());
        EXPECT_TRUE(QdTeste::EsperarAte([&] { return f.Contador == 24; }));
        EXPECT_FALSE(f.pbCarregando->isVisible());
        return int(mrOk);
    });
    TfrmDlgEstatisticaProduto::Exibir(Produto);
    EXPECT_EQ(FModal.Executados(), 1);
}

// Without a right its page is gone and its key does nothing; without both
// history rights the histories are not read and the last page is gone, and
// without "PRODUTOS" the cost and book prices stay empty.
TEST_F(TfrmDlgEstatisticaProdutoTest, RightsHidePagesAndTasks) {
    Direitos({"VER_CONSUMO_PRD", "VER_HIST_PR_PRD"});
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgEstatisticaProduto&>(Form);
        QTabWidget& p = *f.pgcEstatisticas;
        EXPECT_TRUE(Carregado(f));
        EXPECT_EQ(f.Contador, 10);  // no history task
        EXPECT_FALSE(p.isTabVisible(p.indexOf(f.tabComprasVendas)));
        EXPECT_FALSE(p.isTabVisible(p.indexOf(f.tabUltimasComprasVendas)));
        EXPECT_TRUE(p.isTabVisible(p.indexOf(f.tabConsumo)));
        EXPECT_EQ(p.currentWidget(), f.tabEstoque);
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(p.currentWidget(), f.tabEstoque);
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(p.currentWidget(), f.tabConsumo);
        EXPECT_FALSE(f.cdsHistCompras.Active());
        EXPECT_EQ(f.edtCusto->text(), QString());
        EXPECT_EQ(f.edtContabil->text(), QString());
        return int(mrCancel);
    });
    TfrmDlgEstatisticaProduto::Exibir(Produto);
}

TEST_F(TfrmDlgEstatisticaProdutoTest, ProductWithNothingShowsEmptyGridsAndZeroTotals) {
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgEstatisticaProduto&>(Form);
        EXPECT_TRUE(Carregado(f));
        EXPECT_TRUE(FCaixas.Caixas().isEmpty()) << FCaixas.Ultima().Texto.toStdString();
        EXPECT_TRUE(f.qryReservas->IsEmpty());
        EXPECT_TRUE(f.qryEstoqueSetor->IsEmpty());
        EXPECT_TRUE(f.qryAguardandoChegada->IsEmpty());
        for (QLabel* l : {f.lblTotalDisponivel, f.lblTotalReservado, f.lblTotalBloqueado, f.lblTotalAguardando})
            EXPECT_EQ(l->text(), QStringLiteral("0")) << l->objectName().toStdString();
        EXPECT_EQ(f.edtDataUltNFSaida->Text(), QString());
        return int(mrCancel);
    });
    TfrmDlgEstatisticaProduto::Exibir(Produto);
}
