// The advanced queries of the hub on the demo database: the sales-order and
// service-order queries open from their actions and list the company's
// orders of a day; the documents by product going out and coming in, the
// document items and the electronic receipts list 21/10/2026 as plain
// queries do.
#include "HubDemo.h"

#include <DateUtils.h>
#include <dmConAvanDocPorProdutosModel.h>
#include <dmConAvanNotasItemsModel.h>
#include <dmConAvanPedidosVendaModel.h>
#include <dmConAvanRecbtoEletrModel.h>
#include <dmConAvanServicosModel.h>
#include <fmConAvanDocPorProdutos.h>
#include <fmConAvanNotasItems.h>
#include <fmConAvanPedidosVenda.h>
#include <fmConAvanRecbtoEletr.h>
#include <fmConAvanServicos.h>
#include <frPeriodo.h>

#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasConsultasAvancadas_impl {

class TConsultasAvancadasHubTest : public THubDemo {
protected:
    template <class T>
    std::unique_ptr<T> Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->TemAbridor(QLatin1String(Acao)));
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        std::unique_ptr<T> tela(Aberta<T>(Nome));
        if (tela) {
            tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 2)));
            tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 6)));
            tela->chkStatus->setChecked(false);
        }
        return tela;
    }
    int Contar(const char* Tipos) {
        return Linhas(QStringLiteral("select count(*) from pedidos p where p.acodempresa = '1' and p.tipo in (%1) and "
                                     "p.dataemissao >= '2026-12-02' and p.dataemissao < '2026-12-07'")
                          .arg(QLatin1String(Tipos)))
            .toInt();
    }
};

TEST_F(TConsultasAvancadasHubTest, PedidosDeVendaAbremPelaAcao) {
    auto tela = Abrir<TfrmConAvanPedidosVenda>("actAbrirConAvanPedidosVenda", "frmConAvanPedidosVenda");
    ASSERT_NE(tela, nullptr);
    for (QCheckBox* c : {tela->chkTipoFrete, tela->chkIndPres, tela->chkTipoEntrega, tela->chkIntermediador})
        c->setChecked(false);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    // Order 32103 went out twice: one row per delivery.
    EXPECT_EQ(tela->Model().GetDados().RecordCount(), Contar("'P', 'V'") + 1);
}

TEST_F(TConsultasAvancadasHubTest, ServicosAbremPelaAcao) {
    auto tela = Abrir<TfrmConAvanServicos>("actAbrirConAvanServico", "frmConAvanServicos");
    ASSERT_NE(tela, nullptr);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    EXPECT_EQ(tela->Model().GetDados().RecordCount(), Contar("'R', 'X'"));
}

class TConsultasDocumentosHubTest : public THubDemo {
protected:
    TConsultasDocumentosHubTest() {
        // The documents-by-product queries are shown to two customers only; the test opens them here.
        for (const char* a : {"actAbrirConAvanDocSaidaPorProdutos", "actAbrirConAvanDocEntradaPorProdutos"}) {
            TAction* acao = MainFormController->Acao(QString::fromLatin1(a));
            acao->SetVisible(true);
            acao->SetEnabled(true);
        }
    }
    template <class T>
    std::unique_ptr<T> Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->TemAbridor(QLatin1String(Acao))) << Acao;
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute()) << Acao;
        return std::unique_ptr<T>(Aberta<T>(Nome));
    }
    static void Dia(TfmePeriodo& P) {
        P.SetDataInicial(QVariant::fromValue(EncodeDate(2026, 10, 21)));
        P.SetDataFinal(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    }
    int Contar(const char* Sql) { return Linhas(QLatin1String(Sql)).toInt(); }
};

TEST_F(TConsultasDocumentosHubTest, ConsultasDeDocumentosAbremPelaAcao) {
    {
        auto tela = Abrir<TfrmConAvanDocSaidaPorProdutos>("actAbrirConAvanDocSaidaPorProdutos",
                                                           "frmConAvanDocSaidaPorProdutos");
        ASSERT_NE(tela, nullptr);
        Dia(*tela->fmePeriodo);
        tela->btnPesquisarClick();
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
        // Regular NF-e, NFC-e and CF-e lines going out, a product once per document.
        EXPECT_EQ(tela->Model().GetDados().RecordCount(),
                  Contar("select count(distinct n.id || '-' || ni.acodproduto || '-' || ni.cfop) from notas n "
                         "join notas_items ni on ni.nota_id = n.id join tipos_nota tn on tn.id = n.tipo_nota_id "
                         "join operacoes o on o.acodnatope = ni.cfop join operacoes od on od.acodnatope = n.cfop "
                         "where n.acodempresa = '1' and n.tipo = 'S' and n.astatus in ('E', 'T') "
                         "and n.modelo in ('00', '55', '59', '65') and tn.atipo in ('01', '05', '08') "
                         "and n.dvenda >= '2026-10-21' and n.dvenda < '2026-10-22'"));
    }
    {
        auto tela = Abrir<TfrmConAvanDocEntradaPorProdutos>("actAbrirConAvanDocEntradaPorProdutos",
                                                             "frmConAvanDocEntradaPorProdutos");
        ASSERT_NE(tela, nullptr);
        Dia(*tela->fmePeriodo);
        tela->btnPesquisarClick();
        EXPECT_EQ(tela->Model().GetDados().RecordCount(), 2) << "the purchase NF-e's two products";
    }
    {
        auto tela = Abrir<TfrmConAvanNotasItems>("actAbrirConAvanNotasItems", "frmConAvanNotasItems");
        ASSERT_NE(tela, nullptr);
        Dia(*tela->fmePeriodo1);
        tela->btnPesquisarClick();
        EXPECT_EQ(tela->Model().GetDataSet().RecordCount(),
                  Contar("select count(*) from notas n join notas_items ni on ni.nota_id = n.id "
                         "join produtos p on p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa "
                         "where n.acodempresa = '1' and n.astatus in ('E', 'T', 'C', 'D', 'M') and n.modelo <> '00' "
                         "and n.dvenda >= '2026-10-21' and n.dvenda < '2026-10-22'"));
    }
    {
        auto tela = Abrir<TfrmConAvanRecebEletr>("actAbrirConAvanRecbtosEletr", "frmConAvanRecebEletr");
        ASSERT_NE(tela, nullptr);
        Dia(*tela->Filtros()->fmePeriodo);
        tela->btnPesquisarClick();
        EXPECT_EQ(tela->Model().GetDataSet().RecordCount(),
                  Contar("select count(*) from recbto_eletr r left join notas_pgtos np on np.nota_id = r.nota_id "
                         "where r.dh_transacao >= '2026-10-21' and r.dh_transacao < '2026-10-22'"));
    }
}

}  // namespace tst_uTelasConsultasAvancadas_impl
