// The counter's sale paid half in cash, half by credit card: on "Emissão de
// Notas de Venda - Sem Pedido" the clerk types two lines with their prices,
// launches the two halves on the payment page, sends the cash to the shop's
// cash box and emits; the fake SEFAZ authorises the note. The cash half is
// one entry of the cash box; the card half is the administrator's (the demo's
// VISA means is paid by REDE CARTÕES, thirty days on, less its fee).
#include "FluxoPrograma.h"
#include "SefazEmissaoTeste.h"

#include <fmCustomEmiNotaFiscalSaiVendaSemPedido.h>
#include <fmEmiNFeSaiVendaSemPedido.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <StdCtrls.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace tst_FluxoVendaCartao_impl {

class TFluxoVendaCartao : public TFluxoPrograma {
protected:
    TFluxoVendaCartao() : TFluxoPrograma("venda_cartao") {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("estacao_sefaz.ini")));
    }
    ~TFluxoVendaCartao() override { Estacao.Desligar(); }

    // A line typed: product, quantity, price; Down ends it.
    void Linha(TfrmEmiNFeSaiVendaSemPedido* Venda, const QString& Produto, const QString& Qtde, const QString& Preco) {
        Venda->dbgItems->setFocus();
        QTest::keyClick(Venda->dbgItems, Qt::Key_Down);
        ASSERT_EQ(Venda->Itens().State(), dsInsert);
        Celula(Venda->dbgItems, 0, Produto);
        Celula(Venda->dbgItems, 3, Qtde);
        Celula(Venda->dbgItems, 4, Preco);
        QTest::keyClick(Venda->dbgItems, Qt::Key_Down);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    // The means launched with its value, as the clerk does on the page.
    void Pagar(TfrmEmiNFeSaiVendaSemPedido* Venda, const QString& Meio, const QString& Valor) {
        Escolher(Venda->dlcbFormaPgto, Meio);
        Digitar(Venda->edtValorPgto, Valor);
        Clicar(Venda->btnLancarPgto);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    // At 1366×768 the screen shows whole in the window on each of its pages.
    void CabeNaJanela(TfrmEmiNFeSaiVendaSemPedido* Venda, const char* Pagina) {
        auto* janela = qobject_cast<QMdiSubWindow*>(Venda->parentWidget());
        ASSERT_TRUE(janela) << "the screen is not in the window";
        const QWidget* area = janela->mdiArea()->viewport();
        EXPECT_GE(janela->y(), 0) << Pagina;
        EXPECT_LE(janela->geometry().bottom(), area->height() - 1) << Pagina << ": " << janela->height() << " of "
                                                                   << area->height();
        EXPECT_LE(janela->geometry().right(), area->width() - 1) << Pagina;
    }

    SefazEmissaoTeste::TEstacao Estacao;
};

}  // namespace tst_FluxoVendaCartao_impl

using namespace tst_FluxoVendaCartao_impl;

TEST_F(TFluxoVendaCartao, HalfInCashHalfByCardGivesAnAuthorisedNoteACashEntryAndTheAdministratorsTitle) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* venda = Abrir<TfrmEmiNFeSaiVendaSemPedido>("actEmiNFeVendaSemPedido");
    ASSERT_TRUE(venda);
    ASSERT_NO_FATAL_FAILURE(CabecalhoDaVendaDeMaria(venda));

    Aba(venda->PageControl1, venda->dbgItems);
    Linha(venda, QStringLiteral("100004"), QStringLiteral("3"), QStringLiteral("9,90"));
    if (HasFatalFailure()) return;
    Linha(venda, QStringLiteral("100005"), QStringLiteral("2"), QStringLiteral("12,35"));
    if (HasFatalFailure()) return;
    CabeNaJanela(venda, "itens");
    Passo(QStringLiteral("itens"));
    // 3 × 9,90 + 2 × 12,35, as typed.
    const qint64 total = 3 * 990 + 2 * 1235;
    ASSERT_EQ(venda->Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(),
              Currency::FromUnits(total * 100));

    // F10 opens the payment page; the card half first, then the cash.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_EQ(venda->PageControl1->currentWidget(), venda->tbsContasReceber);
    const qint64 cartao = total / 2, dinheiro = total - cartao;
    const auto reais = [](qint64 Centavos) {
        return QStringLiteral("%1,%2").arg(Centavos / 100).arg(Centavos % 100, 2, 10, QChar(u'0'));
    };
    Pagar(venda, QStringLiteral("CARTAO DE CREDITO"), reais(cartao));
    Pagar(venda, QStringLiteral("DINHEIRO"), reais(dinheiro));
    EXPECT_EQ(venda->Pgtos().RecordCount(), 2);
    EXPECT_EQ(venda->edtVrRestantePgto->text(), QStringLiteral("0,00"));
    Escolher(venda->dlcbContas, QStringLiteral("CAIXA DA LOJA"));
    CabeNaJanela(venda, "pagamento");
    Passo(QStringLiteral("pagamento"));

    // The general page lists the note's means as launched.
    ASSERT_TRUE(venda->dbgMeiosPgto);
    Aba(venda->PageControl1, venda->dbgMeiosPgto);
    EXPECT_TRUE(venda->dbgMeiosPgto->isVisible());
    ASSERT_EQ(venda->dbgMeiosPgto->model()->rowCount(), 2);
    QStringList meios;
    for (int r = 0; r < 2; ++r)
        meios << venda->dbgMeiosPgto->model()->index(r, 1).data().toString().trimmed() + QLatin1Char('=') +
                     venda->dbgMeiosPgto->model()->index(r, 2).data().toString();
    EXPECT_EQ(meios, (QStringList{QStringLiteral("CARTAO DE CREDITO=") + reais(cartao),
                                  QStringLiteral("DINHEIRO=") + reais(dinheiro)}));
    CabeNaJanela(venda, "geral");
    Passo(QStringLiteral("geral_meios_de_pagamento"));

    Caixas.Limpar();
    Clicar(venda->MainToolBar, venda->actEmitir);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"))
        << Estacao.Sefaz.Log().toStdString();
    Passo(QStringLiteral("nota_autorizada"));

    // The note of the two lines typed, authorised, of the typed prices' sum.
    const QString nota = Linhas(QStringLiteral(
        "select n.id || '|' || n.astatus || '|' || cast(n.valor_contabil * 100 as integer) from notas n where "
        "n.acodempresa = '1' and n.modelo = '55' and (select list(i.acodproduto || '=' || cast(i.nqtde as integer)) "
        "from notas_items i where i.nota_id = n.id) in ('100004=3,100005=2', '100005=2,100004=3')"));
    ASSERT_EQ(nota.section(QLatin1Char('|'), 1), QStringLiteral("E|%1").arg(total)) << nota.toStdString();
    const fb::ParamValues id{{QStringLiteral("id"), nota.section(QLatin1Char('|'), 0, 0).toInt()}};
    // One entry of the cash half in the cash box, tied to the note.
    EXPECT_EQ(Linhas(QStringLiteral("select c.nome || '=' || cast(h.valor * 100 as integer) from historicocontas h "
                                    "join contas c on c.id = h.conta_id where h.nota_id = :id"),
                     id),
              QStringLiteral("CAIXA DA LOJA=%1").arg(dinheiro));
    // The card half: REDE CARTÕES's receipt at its VISA credit fee (2,99 %),
    // and its title of the net, due thirty days after the sale.
    const qint64 liquido = cartao - std::llround(cartao * 2.99 / 100);
    EXPECT_EQ(Linhas(QStringLiteral("select adm_id || '|' || tipo || '|' || cast(vr_venda * 100 as integer) || '|' || "
                                    "cast(perc_taxa_adm * 100 as integer) || '|' || cast(vr_liq * 100 as integer) from "
                                    "recbto_eletr where nota_id = :id"),
                     id),
              QStringLiteral("15600|CC|%1|299|%2").arg(cartao).arg(liquido));
    const QString vencimento = QDate(2026, 12, 13).addDays(30).toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(Linhas(QStringLiteral("select cliente_id || '|' || tipo_doc || '|' || cast(valor_nominal * 100 as "
                                    "integer) || '|' || cast(data_vencto as varchar(10)) from contasreceber "
                                    "where venda_id = :id"),
                     id),
              QStringLiteral("15600|T|%1|%2").arg(liquido).arg(vencimento));
}
