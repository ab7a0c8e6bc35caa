// The day's settlements, as the shop's administrator makes them: a customer
// pays duplicata 000102 at the counter and on "Consulta de Contas a Receber"
// the title is settled into the shop's cash, the account picked in the list
// with the mouse and the payment date typed over the one proposed; a
// supplier's bill 60445 is paid on "Consulta de Contas a Pagar" from the
// Banco do Brasil account, picked with F4 and the arrow keys. The side
// "Contas" window then adds the banks up as their balances do. The shop keeps
// its ledger: each title proposes its origin and destination ledger accounts,
// and the settlement posts them.
#include "FluxoPrograma.h"

#include <Math.h>
#include <fmConPagamentos.h>
#include <fmConRecebimentos.h>
#include <fmDlgPropPagamento.h>
#include <fmDlgPropRecebimento.h>
#include <fmMainVeltrano.h>
#include <fmManContas.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>

namespace tst_FluxoBaixas_impl {

class TFluxoBaixas : public TFluxoPrograma {
protected:
    explicit TFluxoBaixas(const char* Historia) : TFluxoPrograma(Historia) {}
};

class TFluxoReceber : public TFluxoBaixas {
protected:
    TFluxoReceber() : TFluxoBaixas("receber") {}
};

class TFluxoPagar : public TFluxoBaixas {
protected:
    TFluxoPagar() : TFluxoBaixas("pagar") {}
};

}  // namespace tst_FluxoBaixas_impl

using namespace tst_FluxoBaixas_impl;

TEST_F(TFluxoReceber, AReceivableIsSettledIntoTheAccountPickedInTheList) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const QString caixa = QStringLiteral("CAIXA DA LOJA");
    const qint64 antes = Saldo(caixa);
    auto* console = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
    ASSERT_TRUE(console);
    SoPeloDocumento({console->chkDataIni, console->chkDataFin}, console->chkDocumento);
    Escolher(console->cboTipoDocumento, console->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
    Digitar(console->edtDocAPesq, QStringLiteral("000102"));
    Clicar(console->btnPesquisar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
    const int titulo = console->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    Passo(QStringLiteral("titulo_encontrado"));

    QdTeste::TModalRoteirizado baixa;
    baixa.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropRecebimento&>(F);
        Passo(QStringLiteral("titulo"), F);
        QTest::mouseClick(d.hypBaixar, Qt::LeftButton);
        EXPECT_EQ(d.Dados().FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency(), Currency(80));
        // The date clicked at its start and typed over, digits only.
        TDBEdit* data = d.dbeDataPgto;
        if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
        QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(4, data->height() / 2));
        QTest::keyClick(data, Qt::Key_Home);
        QTest::keyClicks(data, QStringLiteral("12122026"));
        EXPECT_EQ(data->text(), QStringLiteral("12/12/2026"));
        Escolher(d.dlcbContas, caixa);
        Sair(d.dlcbContas);
        EXPECT_EQ(d.dlcbContas->currentText(), caixa);
        // The shop keeps its ledger: the title proposes its pair.
        EXPECT_EQ(d.dlcbContasFinanceirasOrigem->currentText(), QStringLiteral("CLIENTES DIVERSOS"));
        EXPECT_EQ(d.dlcbContasFinanceirasDestino->currentText(), QStringLiteral("CAIXA"));
        Passo(QStringLiteral("baixa"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    AbrirTitulo(console->dbgResultados);
    ASSERT_EQ(baixa.Executados(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("titulo_baixado"));
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer), conta_id, data_pgto from "
                                    "contasreceber where id = :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("B:8000:4:12/12/2026"));
    EXPECT_EQ(Saldo(caixa), antes + 8000);
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contas_contabeis_lanc where codempresa = 1 and "
                                    "conta_deb_id = 4 and conta_cred_id = 31101 and valor = 80")),
              QStringLiteral("1"));
}

TEST_F(TFluxoPagar, APayableIsPaidFromTheAccountPickedWithF4AndTheBanksAddUp) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const QString banco = QStringLiteral("BANCO DO BRASIL C/C 12345-6");
    const qint64 antes = Saldo(banco);
    auto* console = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
    ASSERT_TRUE(console);
    SoPeloDocumento({console->chkDataIni, console->chkDataFin, console->chkStatus}, console->chkDocumento);
    Digitar(console->edtDocAPesq, QStringLiteral("60445"));
    Clicar(console->btnPesquisar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
    const int titulo = console->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();

    QdTeste::TModalRoteirizado pagamento;
    pagamento.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        QTest::mouseClick(d.hypBaixar, Qt::LeftButton);
        EXPECT_EQ(d.Dados().FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency(), Currency(1980));
        // Tab by Tab to the list, F4 opens it, the arrows walk it, Enter picks.
        TDBLookupComboBox* contas = d.dlcbContas;
        if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
        for (int i = 0; i < 40 && QApplication::focusWidget() != contas; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), contas);
        if (QApplication::focusWidget() != contas) return int(mrCancel);
        QTest::keyClick(contas, Qt::Key_F4);
        QAbstractItemView* lista = contas->view();
        EXPECT_TRUE(lista->isVisible());
        for (int i = 0; i < contas->count() && !lista->currentIndex().data().toString().startsWith(banco); ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        Passo(QStringLiteral("lista_de_contas"), F);
        QTest::keyClick(lista, Qt::Key_Return);
        Sair(contas);
        EXPECT_TRUE(contas->currentText().startsWith(banco)) << contas->currentText().toStdString();
        EXPECT_EQ(d.dlcbContasFinanceirasOrigem->currentText(), QStringLiteral("FORNECEDORES DIVERSOS"));
        EXPECT_EQ(d.dlcbContasFinanceirasDestino->currentText(), QStringLiteral("BANCO DO BRASIL C/C"));
        Passo(QStringLiteral("pagamento"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    AbrirTitulo(console->dbgResultados);
    ASSERT_EQ(pagamento.Executados(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("titulo_pago"));
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer), conta_id from contaspagar where "
                                    "id = :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("B:198000:5"));
    EXPECT_EQ(Saldo(banco), antes - 198000);
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contas_contabeis_lanc where codempresa = 1 and "
                                    "conta_deb_id = 31105 and conta_cred_id = 5 and valor = 1980")),
              QStringLiteral("1"));

    // The side "Contas" button, the banks' group clicked in the tree: its
    // balance is what its accounts hold, summed here on their own rows.
    Clicar(Janela->findChild<QAbstractButton*>(QStringLiteral("btnMenuContas")));
    TfrmManContas* contas = nullptr;
    for (QMdiSubWindow* s : Janela->MDIClient()->subWindowList())
        if (auto* c = dynamic_cast<TfrmManContas*>(s->widget())) contas = c;
    ASSERT_TRUE(contas);
    QTreeWidget* arvore = contas->TreeView1;
    const auto achados = arvore->findItems(QStringLiteral("Bancos"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(achados.size(), 1);
    arvore->scrollToItem(achados[0]);
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(achados[0]).center());
    const QString soma = Linhas(QStringLiteral(
        "select cast(sum(c.saldo) * 100 as bigint) from contas c join contas g on g.id = c.grupo_id where g.nome = "
        "'BANCOS' and g.acodempresa = '1' and c.acodempresa = '1' and c.tipo <> 'G'"));
    ASSERT_GT(soma.toLongLong(), 0);
    EXPECT_EQ(contas->Label1->text(), QStringLiteral("Saldo consolidado: ") +
                                          FormatFloat(QStringLiteral("##,###,###,##0.00"), soma.toLongLong() / 100.0));
    Passo(QStringLiteral("saldo_dos_bancos"));
}
