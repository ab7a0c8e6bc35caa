// The purchase NF-e entry opens from "Lançamento de NF-e de Entrada - Compra"
// on the demo database, loads the demo's purchase order 1870 and records the
// supplier's note with it: the goods enter stock, the order is closed as
// fully served and the request behind it is finished.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmLanNFeEntCompra.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasLancamentoEntrada_impl {

// The access key of the supplier's NF-e: SP, December 2026, the supplier's
// CNPJ, model 55, series 1, the number, issued normally, the check digit by
// modulo 11.
QString ChaveDaNota(const QString& Numero9) {
    const QString base = QStringLiteral("352612456789010001755500") + QStringLiteral("1") + Numero9 +
                         QStringLiteral("1") + QStringLiteral("20261210");
    int soma = 0, peso = 2;
    for (int k = int(base.size()) - 1; k >= 0; --k) {
        soma += base[k].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

class TTelasLancamentoEntradaTest : public TEstacaoDemo {
protected:
    TTelasLancamentoEntradaTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasLancamentoEntradaTest() override {
        // A form may take other top-level windows with it: each is deleted only if still alive.
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLanNFeEntCompra")) telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
        FDm.reset();
    }
    static TfrmLanNFeEntCompra* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLanNFeEntCompra")) return dynamic_cast<TfrmLanNFeEntCompra*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasLancamentoEntradaTest, ThePurchaseOfOrder1870IsRecorded) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanNFeEntCompra"))->Execute());
    TfrmLanNFeEntCompra* tela = Aberta();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Caption(), QString::fromUtf8("Lançamento de NF-e de Entrada  - COMPRA"));
    TDataSet& d = tela->Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("MODELO")).AsString() + u'|' + d.FieldByName(QStringLiteral("ESPECIE")).AsString(),
              QStringLiteral("55|N"));

    // What the user types from the supplier's note: the operation, the order,
    // number, series, key and dates, and each item's CFOP, the note's CST and
    // the PIS/COFINS codes and rates.
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1102"));
    tela->edtPedCompra->setText(QStringLiteral("1870"));
    tela->CarregarPedidoCompra();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Pedido de compra carregado com sucesso!"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(),
              QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"));
    ASSERT_EQ(tela->Itens().RecordCount(), 2);
    d.FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
    d.FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 11)));
    d.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(ChaveDaNota(QStringLiteral("000004567")));
    tela->edtNumNota->setText(QStringLiteral("000004567"));
    tela->edtSerie->setText(QStringLiteral("001"));
    TDataSet& i = tela->Itens();
    for (i.First(); !i.Eof(); i.Next()) {
        i.Edit();
        i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("1102"));
        i.FieldByName(QStringLiteral("cst_a_nf")).SetAsString(QStringLiteral("0"));
        i.FieldByName(QStringLiteral("cst_b_nf")).SetAsString(QStringLiteral("60"));
        i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("50"));
        i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("50"));
        i.FieldByName(QStringLiteral("perc_pis")).SetAsFloat(1.65);
        i.FieldByName(QStringLiteral("perc_cofins")).SetAsFloat(7.6);
        i.Post();
    }
    tela->PageControl1->setCurrentWidget(tela->tsItens);
    FotografarWidget(*tela, QStringLiteral("fmLanNFeEntCompra_pedido_1870"));
    tela->PageControl1->setCurrentWidget(tela->tsGeral);
    FotografarWidget(*tela, QStringLiteral("fmLanNFeEntCompra_geral"));

    const double antes = Linhas(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '100007' "
                                              "and setor_id = 1"))
                             .toDouble();
    tela->GravarLancamento();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select n.documento, n.modelo, n.tipo, n.acodfornecedor, n.pedido_id, count(ni.id) "
                                    "from notas n join notas_items ni on (ni.nota_id = n.id) where n.chave_acesso = :c "
                                    "group by 1, 2, 3, 4, 5"),
                     {{QStringLiteral("c"), ChaveDaNota(QStringLiteral("000004567"))}}),
              QStringLiteral("4567:55:E:1:18700:2"));
    EXPECT_DOUBLE_EQ(Linhas(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '100007' and "
                                          "setor_id = 1"))
                         .toDouble(),
                     antes + 6);
    EXPECT_EQ(Linhas(QStringLiteral("select status, status_atend from pedidos where id = 18700")), QStringLiteral("B:T"));
    EXPECT_EQ(Linhas(QStringLiteral("select status from solicitacoes_compras where id = 18700")), QStringLiteral("F"));
}

}  // namespace tst_uTelasRegistradasLancamentoEntrada_impl
