// The products without sales on the demo with a few products aged on
// purpose: the limit date against the last sale and the last counted order
// line, cancelled orders and lines left out, orders after the limit not
// looked at; the minimum stock zeroed, copied, undone and saved alone.
#include "BancoConsultas.h"

#include <fmConAvanProdutosSemSaida.h>

#include <DBGrids.h>
#include <Math.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <dmConAvanProdutosSemSaidaModel.h>
#include <frCustomFiltrosProduto.h>
#include <uCriteriaImpl.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmConAvanProdutosSemSaida_impl {

using TT = TfrmConAvanProdutosSemSaida;

class ConAvanProdutosSemSaidaTest : public TBancoConsultas {
protected:
    ConAvanProdutosSemSaidaTest() {
        // The product filter frame renders its conditions through them, as the program starts them.
        RegistrarClassesCriteria();
        // Days before today of each product's last sale, and its orders:
        // (days since issue, days since the line, order status, line status).
        struct TPedido {
            int Emissao, Linha;
            const char *StatusPedido, *StatusLinha;
        };
        const struct {
            int Produto, Venda;
            std::vector<TPedido> Pedidos;
        } produtos[] = {
            {100001, 91, {{95, 91, "B", "B"}}},                      // listed
            {100003, 91, {{95, 89, "B", "B"}}},                      // a line after the limit
            {100009, 200, {{150, 150, "B", "B"}, {10, 10, "A", "A"}}},  // the recent order not looked at
            {100004, 120, {{120, 120, "B", "B"}}},                   // inactive
            {100006, 100, {{100, 100, "C", "B"}}},                   // cancelled order
            {100007, 100, {{100, 100, "B", "C"}}},                   // cancelled line
            {100002, 300, {{300, 300, "B", "B"}}},                   // bought after its last sale
            {100005, 30, {{120, 120, "B", "B"}}},                    // sold lately
        };
        int pedido = 990000, linha = 9900000;
        for (const auto& p : produtos) {
            Executar(QStringLiteral("update produtos set dultimavenda = :d where acodproduto = :p and acodempresa = '1'"),
                     {{QStringLiteral("d"), Dia(p.Venda)}, {QStringLiteral("p"), p.Produto}});
            for (const TPedido& o : p.Pedidos) {
                ++pedido;
                Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao) "
                                        "values (:id, :id, 'P', :s, '1', :d)"),
                         {{QStringLiteral("id"), pedido},
                          {QStringLiteral("s"), QLatin1String(o.StatusPedido)},
                          {QStringLiteral("d"), Dia(o.Emissao)}});
                Executar(QStringLiteral("insert into itemspedido (id, pedido_id, produto_id, status, qtde, "
                                        "datainclusao) values (:id, :pedido, :p, :s, 1, :d)"),
                         {{QStringLiteral("id"), ++linha},
                          {QStringLiteral("pedido"), pedido},
                          {QStringLiteral("p"), QString::number(p.Produto)},
                          {QStringLiteral("s"), QLatin1String(o.StatusLinha)},
                          {QStringLiteral("d"), Dia(o.Linha)}});
            }
        }
    }
    // Today minus Dias, as the screen counts it (the station's day, not the server's).
    static QVariant Dia(int Dias) { return ToQDate(IncDay(DateOf(Date()), -Dias)); }
    std::unique_ptr<TT> Abrir() {
        std::unique_ptr<TT> t(TForm::Create<TT>());
        t->show();
        return t;
    }
};

TEST_F(ConAvanProdutosSemSaidaTest, ListaOQueNaoSaiDesdeOLimite) {
    auto tela = Abrir();
    const struct {
        const char* Nome;
        int Dias;
        bool CompradosDepois;
        int Inativos;  // the product frame's choice: 0 any, 1 inactive, 2 active
        const char* Produtos;
    } casos[] = {
        {"90 days", 90, false, 2, "100001,100002,100009"},
        {"95 days leave the sale of 91 days ago out", 95, false, 2, "100002,100009"},
        {"bought after the last sale", 90, true, 2, "100002,100009"},
        {"the product frame's condition: inactive ones", 90, false, 1, "100004"},
        {"a year", 365, false, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        tela->edtDias->setValue(c.Dias);
        tela->chkApenasProdutosCompradosAposUltSaida->setChecked(c.CompradosDepois);
        tela->fmeFiltrosProduto->cboInativos->setCurrentIndex(c.Inativos);
        tela->btnPesquisarClick();
        TClientDataSet& d = tela->Model().GetDados();
        QStringList produtos = Coluna(d, "ACODPRODUTO").split(u',', Qt::SkipEmptyParts);
        produtos.sort();
        EXPECT_EQ(produtos.join(u','), QLatin1String(c.Produtos));
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
    tela->edtDias->setValue(90);
    tela->chkApenasProdutosCompradosAposUltSaida->setChecked(false);
    tela->fmeFiltrosProduto->cboInativos->setCurrentIndex(2);
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    ASSERT_TRUE(d.Locate(QStringLiteral("ACODPRODUTO"), 100009, {}));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DT_ULT_PEDIDO")).DisplayText(),
              FormatDateTime(QStringLiteral("dd/mm/yyyy"), IncDay(DateOf(Date()), -150)));
    const double estoque = d.FieldByName(QStringLiteral("QTDE_DISP")).AsFloat();
    EXPECT_NEAR(d.FieldByName(QStringLiteral("VR_TOTAL")).AsFloat(),
                d.FieldByName(QStringLiteral("PR_CUSTO")).AsFloat() * estoque, 0.005);
    EXPECT_DOUBLE_EQ(estoque, Plano(QStringLiteral("select cast(nestoqatual as double precision) from produtos_estoque where acodempresa = '1' "
                                                   "and acodproduto = 100009 and setor_id = 1"))
                                  .toDouble());
    FotografarWidget(*tela, QStringLiteral("fmConAvanProdutosSemSaida_resultados"));

    // The groups over the columns, and under the cost the stock's value of
    // the products shown: a plain sum over their sector stock.
    TDBGrid& grade = *tela->dbgResultados;
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Identificação do produto|Última venda|Última compra|Último pedido|"
                                                   "Outras informações|Estoque|Custo da Mercadoria|Outras informações|"
                                                   "Estoque"));
    const QString mostrados = Coluna(d, "ACODPRODUTO");
    ASSERT_FALSE(mostrados.isEmpty());
    const Currency valor = Currency::FromUnits(
        Plano(QStringLiteral("select cast(coalesce(sum(iif(pe.nestoqatual > 0, coalesce(nullif(p.nprecocontabil, 0), "
                             "p.nprecocusto) * pe.nestoqatual, 0)), 0) * 100 as bigint) from produtos p "
                             "join produtos_estoque pe on (pe.acodproduto = p.acodproduto and pe.acodempresa = "
                             "p.acodempresa and pe.setor_id = 1) where p.acodempresa = '1' and p.acodproduto in (%1)")
                  .arg(mostrados))
            .toLongLong() *
        (Currency::Scale / 100));
    TColumn& total = grade.Columns()[grade.Columns().IndexOf(QStringLiteral("VR_TOTAL"))];
    EXPECT_GT(valor, Currency());
    EXPECT_EQ(grade.ValorRodape(total).value<Currency>(), valor);
    EXPECT_EQ(grade.TextoRodape(total), FormatCurr(QStringLiteral(",0.00"), valor));
    FotografarWidget(*tela, QStringLiteral("fmConAvanProdutosSemSaida_grupos"));
}

// Zeroed and copied minimums stay unsaved until "Salvar", then only the
// minimum stock of those products changes; undone they come back.
TEST_F(ConAvanProdutosSemSaidaTest, EstoqueMinimoAlteradoESalvo) {
    Executar(QStringLiteral("update produtos set nestoquemin = 7 where acodempresa = '1' and acodproduto in "
                            "(100001, 100002, 100009)"));
    const auto minimos = [this] {
        return Plano(QStringLiteral("select cast(nestoquemin as integer) from produtos where acodempresa = '1' and "
                                    "acodproduto in (100001, 100002, 100009) order by acodproduto"));
    };
    const QString descricoes = Plano(QStringLiteral("select adescricao from produtos where acodempresa = '1' and "
                                                    "acodproduto in (100001, 100002, 100009) order by acodproduto"));
    auto tela = Abrir();
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    Caixas.Responder(IDYES);
    tela->actZerarEstoqueMinimoExecute();
    EXPECT_EQ(Coluna(d, "NESTOQUEMIN"), QStringLiteral("0,0,0"));
    EXPECT_TRUE(tela->Model().TemAlteracoes());
    EXPECT_EQ(minimos(), QStringLiteral("7,7,7")) << "nothing written before Salvar";
    tela->Model().DesfazerTudo();
    EXPECT_EQ(Coluna(d, "NESTOQUEMIN"), QStringLiteral("7,7,7"));

    d.First();
    d.Next();
    d.Edit();
    d.FieldByName(QStringLiteral("NESTOQUEMIN")).SetAsFloat(3);
    d.Post();
    tela->Model().CopiarValorParaTodos(QStringLiteral("NESTOQUEMIN"));
    EXPECT_EQ(d.RecNo(), 2) << "the row stays";
    tela->actSalvarExecute();
    EXPECT_EQ(minimos(), QStringLiteral("3,3,3"));
    EXPECT_FALSE(tela->Model().TemAlteracoes());
    EXPECT_EQ(Plano(QStringLiteral("select adescricao from produtos where acodempresa = '1' and acodproduto in "
                                   "(100001, 100002, 100009) order by acodproduto")),
              descricoes);
}

TEST_F(ConAvanProdutosSemSaidaTest, ExportadoEListado) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    TColumns& colunas = tela->dbgResultados->Columns();
    TColumn& descricao = colunas[colunas.IndexOf(QStringLiteral("ADESCRICAO"))];
    tela->dbgResultadosTitleClick(descricao);
    const QString ordenadas = Coluna(tela->Model().GetDados(), "ADESCRICAO");
    QStringList esperadas = ordenadas.split(u',');
    std::sort(esperadas.begin(), esperadas.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(ordenadas, esperadas.join(u','));
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("sem_saida.xlsx"));
        // The groups' line, the titles, the three products, the footer's total.
        ASSERT_EQ(celulas.size(), 6);
        EXPECT_TRUE(celulas[0].contains(QString::fromUtf8("Custo da Mercadoria")));
        EXPECT_TRUE(celulas[1].contains(QString::fromUtf8("Descrição")));
        TColumn& total = colunas[colunas.IndexOf(QStringLiteral("VR_TOTAL"))];
        EXPECT_TRUE(celulas[5].contains(tela->dbgResultados->TextoRodape(total).trimmed()));
    }
    for (int i = 0; i < colunas.Count(); ++i)
        colunas[i].SetVisible(QStringList{"ACODPRODUTO", "ADESCRICAO", "DT_ULT_VENDA"}.contains(colunas[i].FieldName()));
    std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QString::fromUtf8("PRODUTOS SEM SAÍDA"));
    const QString texto = TextoDoPdf(*listagem, QStringLiteral("sem_saida"));
    for (const QString& t : {QString::fromUtf8("PRODUTOS SEM SAÍDA"), QStringLiteral("100009"),
                             FormatDateTime(QStringLiteral("dd/mm/yyyy"), IncDay(DateOf(Date()), -200))})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

}  // namespace tst_fmConAvanProdutosSemSaida_impl
