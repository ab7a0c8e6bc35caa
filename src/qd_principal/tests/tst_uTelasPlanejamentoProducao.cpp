// The production planning screens of the hub on the demo database: each
// opens from its action, loads the demo's rows and saves through its own
// button; the figures shown are those a plain query over the demo gives.
#include "HubDemo.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmConfigEmpresa.h>
#include <fmConNecesCompraProducao.h>
#include <fmDlgManMapaProducao.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_uTelasPlanejamentoProducao_impl {

class TPlanejamentoProducaoHubTest : public THubDemo {};

TEST_F(TPlanejamentoProducaoHubTest, MapaAbrePelaAcaoMostraAsVendasDaDemoELanca) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirMapaProducao"))->Execute());
    std::unique_ptr<TfrmDlgManMapaProducao> tela(Aberta<TfrmDlgManMapaProducao>("frmDlgManMapaProducao"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodProduto->SetText(QStringLiteral("230010"));
    tela->cboPeriodos->setCurrentIndex(3);
    tela->edtCodProdutoExit();
    ASSERT_EQ(tela->dbgMapaProducao->rowCount(), 12);
    // The quantities sold per month, read plainly from the demo's sale notes.
    const QDate hoje = QDate::currentDate();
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
        "c.item_id and e.acodempresa = '1' and e.setor_id = 6) from pcp_composicao c group by c.item_id order by 1"));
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

}  // namespace tst_uTelasPlanejamentoProducao_impl
