// The sales queries of the hub on the demo database: the sales per hour and
// the sales volume per salesperson open from their actions and show the
// demo's sales.
#include "HubDemo.h"

#include <DateUtils.h>
#include <dmConAvanVendasPorHoraModel.h>
#include <dmConAvanProdutosSemSaidaModel.h>
#include <fmConAvanProdutosSemSaida.h>
#include <fmConAvanVendasPorHoraNoPeriodo.h>
#include <fmConVolVendasVendedores.h>
#include <fmConVolVendasVendedores2.h>
#include <frPlanResultados3.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <frPeriodo.h>
#include <frPlanResultados2.h>

#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasConsultasVendas_impl {

class TConsultasVendasHubTest : public THubDemo {
protected:
    template <class T>
    std::unique_ptr<T> Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->TemAbridor(QLatin1String(Acao)));
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        return std::unique_ptr<T>(Aberta<T>(Nome));
    }
};

// The sales per hour and the products without sales are offered to customers 30 and 39.
void ClienteDasConsultas() {
    Config->SetCodCliente(30);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
}

TEST_F(TConsultasVendasHubTest, VendasPorHoraAbremPelaAcao) {
    ClienteDasConsultas();
    auto tela = Abrir<TfrmConAvanVendasPorHoraNoPeriodo>("actAbrirConAvanVendasPorHora",
                                                         "frmConAvanVendasPorHoraNoPeriodo");
    ASSERT_NE(tela, nullptr);
    tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2025, 10, 1)));
    tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2025, 10, 31)));
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    TClientDataSet& d = tela->Model().GetDados();
    int documentos = 0;
    for (d.First(); !d.Eof(); d.Next()) documentos += d.FieldByName(QStringLiteral("QTDE_TOTAL")).AsInteger();
    EXPECT_EQ(documentos, Linhas(QStringLiteral("select count(*) from notas n left join tipos_nota tn on (tn.id = "
                                                "n.tipo_nota_id) where n.acodempresa = '1' and n.tipo = 'S' and "
                                                "coalesce(tn.atipo, '01') = '01' and "
                                                "n.astatus in ('E', 'T') and n.dvenda >= '2025-10-01' and "
                                                "n.dvenda < '2025-11-01'"))
                              .toInt());
}

TEST_F(TConsultasVendasHubTest, ProdutosSemSaidaAbremPelaAcao) {
    ClienteDasConsultas();
    auto tela = Abrir<TfrmConAvanProdutosSemSaida>("actAbrirConAvanProdutosSemSaida", "frmConAvanProdutosSemSaida");
    ASSERT_NE(tela, nullptr);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    EXPECT_TRUE(tela->Model().GetDados().Active());
}

// Customer 30 has the screen with daily averages, everyone else the basic one;
// both show the company's goals of the year in their TOTAL row.
TEST_F(TConsultasVendasHubTest, VolumePorVendedorAbrePelaAcao) {
    const double metas =
        Linhas(QStringLiteral("select cast(sum(mes_01 + mes_02 + mes_03 + mes_04 + mes_05 + mes_06 + mes_07 + mes_08 + "
                              "mes_09 + mes_10 + mes_11 + mes_12) as double precision) from metas_venda where "
                              "acodempresa = '1' and ano = :a"),
               {{QStringLiteral("a"), ToQDate(Date()).year()}})
            .toDouble();
    ASSERT_GT(metas, 0);
    const auto total = [](TClientDataSet& D) {
        D.Last();
        EXPECT_EQ(D.FieldByName(QStringLiteral("participante")).AsString(), QStringLiteral("TOTAL"));
        return D.FieldByName(QStringLiteral("total.planejado")).AsFloat();
    };
    {
        auto tela = Abrir<TfrmConVolVendasVendedores2>("actAbrirConVolVendasVendedores", "frmConVolVendasVendedores2");
        ASSERT_NE(tela, nullptr);
        tela->btnConsultarClick();
        EXPECT_DOUBLE_EQ(total(tela->fmePlanResultados->ClientDataSet1), metas);
    }
    Config->SetCodCliente(30);
    auto tela = Abrir<TfrmConVolVendasVendedores>("actAbrirConVolVendasVendedores", "frmConVolVendasVendedores");
    ASSERT_NE(tela, nullptr);
    tela->btnConsultarClick();
    EXPECT_DOUBLE_EQ(total(tela->fmePlanResultados->ClientDataSet1), metas);
}

}  // namespace tst_uTelasConsultasVendas_impl
