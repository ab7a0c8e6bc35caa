// What the sales-order and the service queries share: the grid menu each
// builds over the one base, in the order and with the captions each screen
// always had, its tracking separator the one before the tracking steps, and
// the row actions idle while the grid is empty.
#include "BancoConsultas.h"

#include <fmConAvanPedidosVenda.h>
#include <fmConAvanServicos.h>

#include <ActnList.h>

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_fmCustomConAvanPedidosClientes_impl {

class ConAvanPedidosClientesTest : public TBancoConsultas {};

// The menu's first Quantos items, "-" for a separator, "nome=caption" for
// an action: the screen's come before the base's.
QString InicioDoMenu(TfrmCustomConAvanPedidosClientes& T, int Quantos) {
    QStringList itens;
    for (QAction* a : T.popGrid->actions().mid(0, Quantos))
        itens << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    return itens.join(u' ');
}

TEST_F(ConAvanPedidosClientesTest, CadaConsultaMontaSeuMenuSobreABase) {
    const struct {
        const char* Caso;
        std::function<TfrmCustomConAvanPedidosClientes*()> Criar;
        const char* Menu;
    } casos[] = {
        {"servicos", [] { return TForm::Create<TfrmConAvanServicos>(); },
         "actAbrirDetalhesPedido=Informações Detalhadas actAbrirCadCliente=Cadastro do Cliente - "
         "actLancarHistorico=Lançar Histórico actVerHistorico=Ver Histórico -"},
        {"pedidos de venda", [] { return TForm::Create<TfrmConAvanPedidosVenda>(); },
         "actAbrirDetalhesPedido=Informações detalhadas actAbrirCadCliente=Cadastro do Cliente "
         "actAbrirCadTransportador=Cadastro do Transportador - actLancarHistorico=Lancar Histórico "
         "actVerHistorico=Ver Histórico - actIniciarSeparacao=Iniciar Separação "
         "actFinalizarSeparacao=Finalizar Separação actIniciarConferencia=Iniciar Conferência "
         "actFinalizarConferencia=Finalizar Conferência -"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        std::unique_ptr<TfrmCustomConAvanPedidosClientes> t(c.Criar());
        t->show();
        const QList<QAction*> todas = t->popGrid->actions();
        const QString menu = QString::fromUtf8(c.Menu);
        EXPECT_EQ(InicioDoMenu(*t, int(menu.count(QStringLiteral(" act")) + menu.count(QStringLiteral(" -")) + 1)),
                  menu);
        EXPECT_EQ(t->popGrid->defaultAction(), t->actAbrirDetalhesPedido);
        t->ActionList1.UpdateActions();
        for (TAction* a : {t->actAbrirDetalhesPedido, t->actAbrirCadCliente, t->actLancarHistorico, t->actVerHistorico})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        if (auto* venda = dynamic_cast<TfrmConAvanPedidosVenda*>(t.get())) {
            const int separador = int(todas.indexOf(venda->sepAcompanhamento));
            ASSERT_GE(separador, 0);
            EXPECT_EQ(todas.value(separador + 1), venda->actIniciarSeparacao);
        }
    }
}

}  // namespace tst_fmCustomConAvanPedidosClientes_impl
