// The production planning screens of the hub on the demo database: each
// opens from its action, loads the demo's rows and saves through its own
// button; the figures shown are those a plain query over the demo gives.
#include "HubDemo.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DBClient.h>
#include <QdFotos.h>
#include <DateUtils.h>
#include <dmConfigEmpresa.h>
#include <dmPedidosCompra.h>
#include <fmCadProdutosComposicao.h>
#include <fmConCustosProducao.h>
#include <fmConNecesCompraProducao.h>
#include <fmConTemposProducao.h>
#include <fmDlgManMapaProducao.h>
#include <fmLanPedidosCompra.h>
#include <ztDBUtils.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uTelasPlanejamentoProducao_impl {

class TPlanejamentoProducaoHubTest : public THubDemo {};

TEST_F(TPlanejamentoProducaoHubTest, MapaAbrePelaAcaoMostraAsVendasDaDemoELanca) {
    // The map counts months back from today, the demo its sales from the day
    // it was made.
    HojeNoDiaDoBanco();
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirMapaProducao"))->Execute());
    std::unique_ptr<TfrmDlgManMapaProducao> tela(Aberta<TfrmDlgManMapaProducao>("frmDlgManMapaProducao"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodProduto->SetText(QStringLiteral("230010"));
    tela->cboPeriodos->setCurrentIndex(3);
    tela->edtCodProdutoExit();
    ASSERT_EQ(tela->dbgMapaProducao->rowCount(), 12);
    // The quantities sold per month, read plainly from the demo's sale notes.
    const QDate hoje = ToQDate(Date());
    for (int i = 0; i < 12; ++i) {
        const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-i);
        const QVariant vendido =
            Consultar(QStringLiteral("select cast(sum(ni.nqtde) as integer) from notas n join notas_items ni on ni.nota_id = n.id "
                                     "where n.acodempresa = '1' and n.tipo_nota_id = 1 and n.astatus in ('E', 'T') "
                                     "and ni.acodproduto = '230010' and extract(year from n.dvenda) = :a and "
                                     "extract(month from n.dvenda) = :m"),
                      {{QStringLiteral("a"), mes.year()}, {QStringLiteral("m"), mes.month()}})
                .value(0)
                .value(0);
        EXPECT_EQ(tela->dbgMapaProducao->item(i, 1)->text(), QString::number(mes.month())) << i;
        EXPECT_EQ(tela->dbgMMS->item(i, 0)->text(), vendido.isNull() ? QString() : QString::number(vendido.toInt()))
            << i;
    }
    EXPECT_EQ(tela->dbgMapaProducao->item(0, 2)->text(), QStringLiteral("30"));
    tela->btnCalcMMSClick();
    tela->rgDefinirMMS->button(3)->click();
    EXPECT_EQ(tela->chtMMS->Description().Series.size(), 4u);
    EXPECT_EQ(tela->chtMMS->Description().Series[3].Points.size(), 7u);
    FotografarWidget(*tela, QStringLiteral("fmDlgManMapaProducao_demo"));
    tela->edtQtdProduzir->SetAsInteger(36);
    Caixas.Responder(IDYES);
    tela->btnLancar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso."));
    EXPECT_EQ(tela->dbgMapaProducao->item(0, 2)->text(), QStringLiteral("36"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from pcp_mapa_producao where acodempresa = '1' and "
                                       "acodproduto = '230010' and cast(qtde_produzir as integer) = 36"))
                  .value(0)
                  .value(0)
                  .toInt(),
              1);
}

TEST_F(TPlanejamentoProducaoHubTest, NecessidadeAbrePelaAcaoEExplodeAsComposicoesDaDemo) {
    // The hub offers the analysis to the factories' personalisation only.
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConNecesCompraProducao"))->Execute());
    std::unique_ptr<TfrmConNecesCompraProducao> tela(Aberta<TfrmConNecesCompraProducao>("frmConNecesCompraProducao"));
    ASSERT_NE(tela, nullptr);
    for (const auto& [codigo, qtde] : {std::pair{"230010", 100}, std::pair{"230011", 50}}) {
        tela->edtCodProduto->SetText(QLatin1String(codigo));
        tela->edtCodProdutoExit();
        tela->edtQtdProduzir->SetAsInteger(qtde);
        tela->btnLancar->click();
    }
    tela->btnAnalisar->click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // Each material's need read plainly: the two bills times their
    // quantities, in the purchase unit, less the stock of sector 6.
    const auto linhas = Consultar(QStringLiteral(
        "select c.item_id, cast(sum(c.qtde * iif(c.acodproduto = '230010', 100, 50)) as double precision), "
        "coalesce((select first 1 u.fator_conv from produtos_unidades u where u.acodproduto = c.item_id order by "
        "u.id), 1), (select cast(e.nestoqatual as double precision) from produtos_estoque e where e.acodproduto = "
        "c.item_id and e.acodempresa = '1' and e.setor_id = 6) from pcp_composicao c where c.acodproduto in ('230010', "
        "'230011') group by c.item_id order by 1"));
    ASSERT_EQ(tela->dbgNecesCompra->rowCount(), linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const double fator = linhas[i].value(2).toDouble();
        const double composicao = linhas[i].value(1).toDouble() / fator, atual = linhas[i].value(3).toDouble() / fator;
        EXPECT_EQ(tela->dbgNecesCompra->item(i, 0)->text(), linhas[i].value(0).toString().trimmed());
        EXPECT_EQ(tela->Necessidade.Necessidades[i].QtdComposicao, composicao) << i;
        EXPECT_EQ(tela->Necessidade.Necessidades[i].QtdNecessaria, std::max(0.0, composicao - atual)) << i;
    }
    EXPECT_EQ(tela->dbgNecesCompra->item(1, TfrmConNecesCompraProducao::colUnd)->text(), QStringLiteral("CX"));
    FotografarWidget(*tela, QStringLiteral("fmConNecesCompraProducao_demo"));
}

// From the analysis to a purchase order: the demo's tables and benches
// analysed, the boards and varnish ordered from the wood supplier (whose
// name has an apostrophe) through its analytic summary; the purchase-order
// screen opens with those lines, and once the user completes and saves it
// the order holds the quantities typed.
TEST_F(TPlanejamentoProducaoHubTest, NecessidadeGeraOPedidoDeCompraDoFornecedor) {
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConNecesCompraProducao"))->Execute());
    std::unique_ptr<TfrmConNecesCompraProducao> tela(Aberta<TfrmConNecesCompraProducao>("frmConNecesCompraProducao"));
    ASSERT_NE(tela, nullptr);
    for (const auto& [codigo, qtde] : {std::pair{"230010", 10}, std::pair{"230011", 5}}) {
        tela->edtCodProduto->SetText(QLatin1String(codigo));
        tela->edtCodProdutoExit();
        tela->edtQtdProduzir->SetAsInteger(qtde);
        tela->btnLancar->click();
    }
    tela->btnAnalisar->click();
    // Boards: 10 × 2 + 5 × 4 = 40; varnish: 10 × 0,25 + 5 × 0,5 = 5 LT.
    const auto linha = [&](const char* Codigo) {
        for (int i = 0; i < tela->Necessidade.Necessidades.size(); ++i)
            if (tela->Necessidade.Necessidades[i].CodProd == QLatin1String(Codigo)) return i;
        return -1;
    };
    const int tabua = linha("230001"), verniz = linha("230003"), parafuso = linha("230002");
    ASSERT_GE(tabua, 0);
    ASSERT_GE(verniz, 0);
    ASSERT_GE(parafuso, 0);
    EXPECT_EQ(tela->Necessidade.Necessidades[tabua].QtdComposicao, 40);
    EXPECT_EQ(tela->Necessidade.Necessidades[tabua].DescFornecedor, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    const auto digitar = [&](int Linha, int Coluna, const char* Texto) {
        tela->dbgNecesCompra->item(Linha, Coluna)->setText(QLatin1String(Texto));
    };
    digitar(tabua, TfrmConNecesCompraProducao::colAPedir, "40");
    digitar(tabua, TfrmConNecesCompraProducao::colPreco, "14,90");
    digitar(tabua, TfrmConNecesCompraProducao::colRefForn, "PIN-30");
    digitar(verniz, TfrmConNecesCompraProducao::colAPedir, "5");
    digitar(verniz, TfrmConNecesCompraProducao::colPreco, "89");
    digitar(verniz, TfrmConNecesCompraProducao::colIPI, "5");
    digitar(parafuso, TfrmConNecesCompraProducao::colAPedir, "2");
    digitar(parafuso, TfrmConNecesCompraProducao::colPreco, "12");
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    tela->pgcNecessidade->setCurrentWidget(tela->tbsResumoAnalitico);
    const int madeireira = tela->cboFornecedor->findText(QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    ASSERT_GE(madeireira, 0);
    tela->cboFornecedor->setCurrentIndex(madeireira);
    tela->cboFornecedorChange();
    ASSERT_EQ(tela->dbgResumo->rowCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmConNecesCompraProducao_analitico_demo"));

    tela->btnGerarPedidoCompra->click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    TfrmLanPedidosCompra* pedido = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* p = dynamic_cast<TfrmLanPedidosCompra*>(w)) pedido = p;
    ASSERT_NE(pedido, nullptr);
    std::unique_ptr<TfrmLanPedidosCompra> dono(pedido);
    EXPECT_TRUE(tela->mmoResumo->toPlainText().startsWith(QStringLiteral("3091 - MADEIREIRA D'OESTE LTDA - ")))
        << tela->mmoResumo->toPlainText().toStdString();
    TDataSet& cabecalho = pedido->Pedido().GetDataSet();
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(), 3091);
    TClientDataSet& itens = pedido->Pedido().Itens();
    ASSERT_EQ(itens.RecordCount(), 2);
    ASSERT_TRUE(itens.Locate(QStringLiteral("produto_id"), QStringLiteral("230001")));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("qtde")).AsFloat(), 40);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("valorunit")).AsCurrency(), Currency(14.9));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("areferencia2")).AsString().trimmed(), QStringLiteral("PIN-30"));
    pedido->pgcPrincipal->setCurrentWidget(pedido->tsItens);
    FotografarWidget(*pedido, QStringLiteral("fmLanPedidosCompra_necessidade"));

    // What the user completes on the order screen, then saves there.
    if (!EmEdicao(cabecalho)) cabecalho.Edit();
    cabecalho.FieldByName(QStringLiteral("formapgto")).SetAsString(QStringLiteral("01"));
    cabecalho.FieldByName(QStringLiteral("tipo_frete")).SetAsString(QStringLiteral("9"));
    cabecalho.FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(Date() + 10);
    Caixas.Responder(IDNO);  // no print
    ASSERT_TRUE(pedido->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Caixas().value(0).Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Linhas(QStringLiteral("select trim(i.produto_id), cast(i.qtde * 100 as integer), "
                                    "cast(i.valorunit * 100 as integer), cast(i.npercipi as integer) from pedidos p "
                                    "join itemspedido i on i.pedido_id = p.id where p.tipo = 'C' and p.acodempresa = "
                                    "'1' and p.acodfornecedor = 3091 order by 1")),
              QStringLiteral("230001:4000:1490:0;230003:500:8900:5"));
}

// The demo's bench with a back rest: three levels, each row as a plain
// query reads it; a quantity changed on the screen is saved.
TEST_F(TPlanejamentoProducaoHubTest, ComposicaoAbrePelaAcaoDesenhaATresNiveisDaDemoEGrava) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirProdutosComposicao"))->Execute());
    std::unique_ptr<TfrmCadProdutosComposicao> tela(Aberta<TfrmCadProdutosComposicao>("frmCadProdutosComposicao"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetText(QStringLiteral("230012"));
    tela->edtCodigoExit();
    EXPECT_EQ(tela->edtDescLinha->Text(), QStringLiteral("LINHA DE MÓVEIS DE MADEIRA"));
    // The tree as the rows of the demo give it, level by level.
    const std::function<QString(const QString&)> plano = [&](const QString& Pai) {
        QStringList s;
        for (const auto& l : Consultar(QStringLiteral("select c.item_id, p.adescricao from pcp_composicao c join "
                                                      "produtos p on p.acodproduto = c.item_id and p.acodempresa = "
                                                      "'1' where c.acodproduto = :p order by c.id"),
                                       {{QStringLiteral("p"), Pai}})) {
            const QString item = l.value(0).toString().trimmed();
            const QString filhos = plano(item);
            s << item + u'-' + l.value(1).toString().trimmed() + (filhos.isEmpty() ? QString() : u'(' + filhos + u')');
        }
        return s.join(u' ');
    };
    const std::function<QString(const QTreeWidgetItem*)> desenhado = [&](const QTreeWidgetItem* No) {
        QStringList s;
        for (int i = 0; i < No->childCount(); ++i) {
            const QString filhos = desenhado(No->child(i));
            s << No->child(i)->text(0) + (filhos.isEmpty() ? QString() : u'(' + filhos + u')');
        }
        return s.join(u' ');
    };
    ASSERT_EQ(tela->tvComposicao->topLevelItemCount(), 1);
    const QTreeWidgetItem* composicao = tela->tvComposicao->topLevelItem(0)->child(0);
    EXPECT_EQ(desenhado(composicao), plano(QStringLiteral("230012")));
    EXPECT_EQ(composicao->child(0)->childCount(), 2);
    tela->tvComposicao->setCurrentItem(composicao->child(0)->child(0));
    EXPECT_EQ(tela->lvComposicao->topLevelItem(0)->text(2), QStringLiteral("TAMPO"));
    FotografarWidget(*tela, QStringLiteral("fmCadProdutosComposicao_demo"));

    tela->dbgComposicao->item(2, 2)->setText(QStringLiteral("0,35"));
    tela->Salvar();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_FALSE(tela->Editando());
    EXPECT_EQ(Consultar(QStringLiteral("select cast(qtde * 100 as integer) from pcp_composicao where acodproduto = "
                                       "'230012' and item_id = '230003'"))
                  .value(0)
                  .value(0)
                  .toInt(),
              35);
}

// The demo's three-level bench on its line: the materials cost is what a
// plain query over the demo's rows and last purchase prices sums.
TEST_F(TPlanejamentoProducaoHubTest, CustoAbrePelaAcaoESomaOsTresNiveisDaDemo) {
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConCustoProducao"))->Execute());
    std::unique_ptr<TfrmConCustosProducao> tela(Aberta<TfrmConCustosProducao>("frmConCustosProducao"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodProduto->SetText(QStringLiteral("230012"));
    tela->edtCodProdutoExit();
    EXPECT_EQ(tela->edtLinha->AsInteger(), 1);
    tela->edtQtdeComp->SetAsInteger(10);
    tela->btnPesquisar->click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QString linhas = QStringLiteral(
        "from pcp_composicao c join produtos p on p.acodproduto = c.item_id and p.acodempresa = '1' join "
        "produtos_unidades_composicao f on f.acodproduto = c.item_id and f.unidade = c.unid ");
    const double diretos = Consultar(QStringLiteral("select cast(sum(c.qtde * 10 * p.nprecocompra_nf * f.fator_conv) as "
                                                    "double precision) ") +
                                     linhas + QStringLiteral("where c.acodproduto = '230012'"))
                               .value(0)
                               .value(0)
                               .toDouble();
    const double abaixo = Consultar(QStringLiteral("select cast(sum(c.qtde * k.qtde * 10 * p.nprecocompra_nf * "
                                                   "f.fator_conv) as double precision) ") +
                                    linhas +
                                    QStringLiteral("join pcp_composicao k on k.item_id = c.acodproduto where "
                                                   "k.acodproduto = '230012'"))
                              .value(0)
                              .value(0)
                              .toDouble();
    EXPECT_NEAR(tela->Resultado().CustoMateriais.ToDouble(), diretos + abaixo, 0.005);
    EXPECT_GT(abaixo, 0);
    EXPECT_EQ(tela->vstComposicao->topLevelItem(0)->child(0)->childCount(), 2);
    EXPECT_EQ(tela->Resultado().QtdeProcessos, 4);
    tela->btnExpadirArvoreComposicao->click();
    FotografarWidget(*tela, QStringLiteral("fmConCustosProducao_demo"));
}

// The demo line's time for ten benches: the mean of its stages' minutes, as
// a plain query averages them, times ten.
TEST_F(TPlanejamentoProducaoHubTest, TemposAbrePelaAcaoEMedeALinhaDaDemo) {
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConTemposProducao"))->Execute());
    std::unique_ptr<TfrmConTemposProducao> tela(Aberta<TfrmConTemposProducao>("frmConTemposProducao"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodProduto->SetText(QStringLiteral("230010"));
    tela->edtCodProdutoExit();
    tela->edtQtdeComp->SetAsInteger(10);
    tela->btnPesquisar->click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const double minutos = Consultar(QStringLiteral("select cast(avg(e.qtde * p.qtde_producao) * 10 as double "
                                                    "precision) from pcp_etapas e join pcp_processos p on p.id = "
                                                    "e.processo_id where p.linha_id = 1"))
                               .value(0)
                               .value(0)
                               .toDouble();
    EXPECT_NEAR(tela->Resultado().Minutos, minutos, 1e-4);
    EXPECT_EQ(tela->mmoResumo->toPlainText().split(u'\n').value(6),
              QStringLiteral("Em min.: %1 min").arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(minutos, 'f', 2)));
    FotografarWidget(*tela, QStringLiteral("fmConTemposProducao_demo"));
}

}  // namespace tst_uTelasPlanejamentoProducao_impl
