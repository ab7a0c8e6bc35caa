// The invoice reports read back from their PDF: the order with its lines (the
// cancelled one in the list, out of the sum) and the seller's launches on it,
// the totals equal to a plain query's; the instalment report by due month;
// the dialog's refusals keep what was typed.
#include "BancoComissoesTelas.h"

#include <CustomEdit.h>
#include <fmDlgParamRelFaturaComissoes.h>
#include <fmDlgPesquisaFaturaComissoes.h>
#include <repFaturaComissoes.h>
#include <repFaturaComissoesCR.h>
#include <ztButton.h>

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_repFaturaComissoes_impl {

class TqrFaturaComissoesTest : public TBancoComissoesTelas {
protected:
    QString SomaDoBanco(const QString& Sql) {
        return FormatFloat(QStringLiteral(",0.00"), Consultar(Sql)[0][0].toDouble());
    }
};

TEST_F(TqrFaturaComissoesTest, OrdersLinesAndLaunchesWithTheirTotals) {
    const QList<TPrevisto> p =
        Previstos(QStringLiteral("repFaturaComissoes"), [] { TqrFaturaComissoes::Visualizar(QStringLiteral("007-202612/I")); });
    ASSERT_EQ(p.size(), 1);
    const QString texto = p[0].Texto;
    EXPECT_TRUE(texto.contains(QString::fromUtf8("FATURA DE COMISSÕES")));
    EXPECT_TRUE(texto.contains(QStringLiteral("007 - CARLOS VENDEDOR")));
    EXPECT_TRUE(texto.contains(QStringLiteral("01/12/2026 a ...")));
    // The order, then the launch without order as a row of its own.
    const QStringList pedidos = Bandas(p[0].Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos.contains(QStringLiteral("02/12/26 10:00:00|DAV|0000001234|MARIA||01||200,00|190,00|5")))
        << pedidos.join(u'\n').toStdString();
    const QStringList itens = Bandas(p[0].Preparado, QStringLiteral("qrsItens"));
    EXPECT_EQ(itens.size(), 3);
    // Lines 100 + 100, the cancelled 80 left out; the same as the database's sum.
    const QString totalItens =
        QStringLiteral("Total|") +
        SomaDoBanco(QStringLiteral("select cast(sum(qtde * valorunit) as double precision) from itemspedido where status <> 'C'")) + u'|' +
        SomaDoBanco(QStringLiteral("select cast(sum(qtde * valorunit - vr_desconto) as double precision) from itemspedido where status <> 'C'"));
    EXPECT_TRUE(Bandas(p[0].Preparado, QStringLiteral("qrbRodapeItens")).contains(totalItens))
        << Bandas(p[0].Preparado, QStringLiteral("qrbRodapeItens")).join(u'\n').toStdString();
    const QStringList lancamentos = Bandas(p[0].Preparado, QStringLiteral("qrsLancamentos"));
    ASSERT_EQ(lancamentos.size(), 2);
    EXPECT_TRUE(lancamentos[1].contains(QStringLiteral("Estorno"))) << lancamentos[1].toStdString();
    // The commissions' total: the launches printed, those of the invoice's orders.
    EXPECT_TRUE(Bandas(p[0].Preparado, QStringLiteral("qrbSummary"))
                    .value(0)
                    .contains(QStringLiteral("Total Comiss:|") +
                              FormatFloat(QStringLiteral("0.00"),
                                          Consultar(QStringLiteral("select cast(sum(valor) as double precision) from tbl_comissoes_lanc where "
                                                                   "comissoes_fatura_id = 70 and pedido_id is not "
                                                                   "null"))[0][0]
                                              .toDouble())))
        << Bandas(p[0].Preparado, QStringLiteral("qrbSummary")).join(u'\n').toStdString();
}

TEST_F(TqrFaturaComissoesTest, InstalmentReportGroupsByDueMonth) {
    Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, valor, "
                            "dt_ini) values (71, '007-000000/A', 7, 'A', '1', 0, '2026-01-01')"));
    for (const auto& [id, vencto, valor] : {std::tuple{901, "2027-01-10", 4.0}, std::tuple{902, "2027-01-20", 6.0},
                                            std::tuple{903, "2027-02-10", 5.0}}) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, status, "
                                "valor_nominal, data_emissao, data_vencto) values (:i, '1', :i, 'A', 'A', 100, "
                                "'2026-12-02', :d)"),
                 {{QStringLiteral("i"), id}, {QStringLiteral("d"), QString::fromLatin1(vencto)}});
        Executar(QStringLiteral("insert into tbl_comissoes_lanc (comissoes_fatura_id, dh_lanc, observacao, origem, "
                                "tipo_op, percentual, valor, contas_receber_id) values (71, '2026-12-02 10:00:00', '', "
                                "'03', '01', 2, :v, :i)"),
                 {{QStringLiteral("v"), valor}, {QStringLiteral("i"), id}});
    }
    const QList<TPrevisto> p =
        Previstos(QStringLiteral("repFaturaComissoesCR"), [] { TqrFaturaComissoesCR::Visualizar(7); });
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrbTotalMes")),
              (QStringList{QString::fromUtf8("Total Mês|10,00"), QString::fromUtf8("Total Mês|5,00")}));
    EXPECT_TRUE(p[0].Texto.contains(QString::fromUtf8("Comissão de 2.00% (grupos de produtos)")) ||
                p[0].Texto.contains(QString::fromUtf8("Comissão de 2,00% (grupos de produtos)")))
        << p[0].Texto.toStdString();
    EXPECT_TRUE(Bandas(p[0].Preparado, QStringLiteral("qrbSummary")).value(0).contains(QStringLiteral("Total|15,00")));
}

TEST_F(TqrFaturaComissoesTest, DialogRefusesBadInputAndKeepsIt) {
    auto* d = Abrir<TfrmDlgParamRelFaturaComissoes>();
    auto* ok = d->findChild<TztButton*>(QStringLiteral("btnOk"));
    d->edtNumero->SetText(QStringLiteral("007-202613/I"));
    ok->click();
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Número da fatura inválido. Verifique e tente novamente"),
                                                QString::fromUtf8("Fatura de comissões"), MB_OK | MB_ICONERROR}));
    EXPECT_EQ(d->edtNumero->Text(), QStringLiteral("007-202613/I"));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelFaturaComissoes"));
    d->rbParcelada->setChecked(true);
    EXPECT_FALSE(d->edtNumero->isEnabled());
    ok->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("O código do vendedor não foi informado. Verifique e tente novamente"));
    d->edtVendedor->SetText(QStringLiteral("99"));
    ok->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("O vendedor informado é inválido. Verifique e tente novamente"));
    EXPECT_EQ(d->edtVendedor->Text(), QStringLiteral("99"));
    d->edtVendedor->SetText(QStringLiteral("7"));
    d->edtVendedorExit();
    EXPECT_EQ(d->edtNomeVendedor->Text(), QStringLiteral("CARLOS VENDEDOR"));
    // A good number previews the invoice and leaves the dialog open.
    d->rbVista->setChecked(true);
    d->edtNumero->SetText(QStringLiteral("007-202612/I"));
    EXPECT_EQ(Previstos(QStringLiteral("repFaturaComissoes_dialogo"), [ok] { ok->click(); }).size(), 1);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(TqrFaturaComissoesTest, SearchListsOpenInvoicesByName) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& p = dynamic_cast<TfrmDlgPesquisaFaturaComissoes&>(F);
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaFaturaComissoes::CampoNomeVendedor);
        emit p.cboCampo->activated(TfrmDlgPesquisaFaturaComissoes::CampoNomeVendedor);
        p.edtWhat->SetText(QStringLiteral("CAR"));
        p.btnPesquisar->Click();
        EXPECT_EQ(p.Query1.RecordCount(), 1);
        FotografarWidget(p, QStringLiteral("fmDlgPesquisaFaturaComissoes"));
        return int(mrOk);
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaFaturaComissoes::Pesquisar(dados));
    EXPECT_EQ(dados->GetString(QStringLiteral("numero")), QStringLiteral("007-202612/I"));
    EXPECT_EQ(dados->GetInteger(QStringLiteral("id")), 70);
}

}  // namespace tst_repFaturaComissoes_impl
