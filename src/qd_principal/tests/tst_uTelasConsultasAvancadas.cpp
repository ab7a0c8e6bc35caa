// The advanced queries of the hub on the demo database: the sales-order and
// service-order queries open from their actions and list the company's
// orders of a day.
#include "HubDemo.h"

#include <DateUtils.h>
#include <dmConAvanPedidosVendaModel.h>
#include <dmConAvanServicosModel.h>
#include <fmConAvanPedidosVenda.h>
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

}  // namespace tst_uTelasConsultasAvancadas_impl
