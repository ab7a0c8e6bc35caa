// The sale without an order: the payment page that splits the note over the
// payment means, the checks before the save, and the save end to end on the
// NF-e screen against the fake SEFAZ (instalments and their receivables,
// the cash posting, the commission, the stock, the DANFE).
#include "EmissaoSaiTeste.h"
#include "SefazEmissaoTeste.h"

#include <CustomEdit.h>
#include <Math.h>
#include <QdFotos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <fmCustomEmiNotaFiscalSaiVendaSemPedido.h>
#include <fmEmiNFeSaiVendaSemPedido.h>
#include <frLancarChequesCompleto.h>
#include <uAppCore.h>
#include <ztDBEdits.h>

#include <DBGrids.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTabWidget>

namespace tst_fmCustomEmiNotaFiscalSaiVendaSemPedido_impl {

// The layer with the test values: an NF-e of number 123, nothing sent.
class TfrmTesteSemPedido : public TValoresNotaTeste<TfrmCustomEmiNotaFiscalSaiVendaSemPedido> {
public:
    using TValoresNotaTeste::TValoresNotaTeste;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::FSessao;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::GravarTitulos;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::InserirNota;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::BaixarEstoque;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::Validar;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ValidarCFOPItemUF;
    using TfrmCustomEmiNotaFiscalSaiVendaSemPedido::AplicarCondicaoPagamento;
};

class TfrmNFeSemPedidoTeste : public TfrmEmiNFeSaiVendaSemPedido {
public:
    using TfrmEmiNFeSaiVendaSemPedido::TfrmEmiNFeSaiVendaSemPedido;
};

class TSemPedidoTest : public TEmissaoSaiTeste {
protected:
    TSemPedidoTest() {
        // Cash: "00" (the fixture's) and "04"; term: "02" (titles) and "05" (cheques).
        NovoMeio(QStringLiteral("02"), QStringLiteral("DUPLICATA"), QStringLiteral("15"), 0);
        NovoMeio(QStringLiteral("04"), QStringLiteral("PIX"), QStringLiteral("17"), 4);
        NovoMeio(QStringLiteral("05"), QStringLiteral("CHEQUE PRE"), QStringLiteral("02"), 0);
        NovoMeio(QStringLiteral("06"), QStringLiteral("BOLETO"), QStringLiteral("15"), 0);
        Executar(QStringLiteral("update formas_pgto set tipo_doc = 'D' where codigo = '02'"));
        Executar(QStringLiteral("update formas_pgto set tipo_doc = 'C' where codigo = '05'"));
        Executar(QStringLiteral("update formas_pgto set tipo_doc = 'B' where codigo = '06'"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, conta, dig_conta, agencia, "
                                "dig_agencia, nosso_numero) values (3, 'COBRANCA BB', '001', '12345', '6', '0987', "
                                "'1', 40)"));
        // The shop's cash account, and seller 10 at 2 % to his own account.
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa) values (500, 'CAIXA LOJA', '1', 0, 0, "
                                "'D', 'T', 0, 'F', 'F', '1')"));
        VendedorComConta(10, 2);
        Executar(QStringLiteral("update produtos set acodbarras = '7891234567895' where acodproduto = '0001'"));
        Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, tabela, aliq_nac_fed, "
                                "aliq_imp_fed, aliq_est, aliq_mun) values (1, 1, '73181500', '0', 10, 12, 18, 0)"));
    }
    ~TSemPedidoTest() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmTesteSemPedido& Tela() {
        if (!FTela) {
            DescartarBackups();
            FTela = TForm::Create<TfrmTesteSemPedido>();
            FTela->Show();
        }
        return *FTela;
    }
    // Customer 1, seller 10 and 10 units at 10,00 on F: a note of 100,00.
    static void Nota100(TfrmCustomEmiNotaFiscalSaiVendaSemPedido& F) {
        TDataSet& d = F.Dados();
        d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
        d.FieldByName(QStringLiteral("ACODVENDEDOR")).SetAsInteger(10);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5102"));
        d.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("1"));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
        ItemNaNota(F.Itens(), 10, Currency(10));
    }
    // Value on the means Meio, as the user types it and clicks "Lançar".
    static void Lancar(TfrmCustomEmiNotaFiscalSaiVendaSemPedido& F, const char* Meio, double Valor) {
        F.EscolherFormaPgto(QLatin1String(Meio));
        F.edtValorPgto->SetAsFloat(Valor);
        F.btnLancarPgtoClick();
    }
    // Instalments due in 30 and 60 days, split equally.
    static void DuasParcelas(TfrmLancarChequesCompleto& P) {
        P.radGerarCheques->setChecked(true);
        P.radAutoClick();
        for (int dias : {30, 60}) {
            P.edtData->SetAsDateTime(Date() + dias);
            P.btnAdicionarChqClick();
        }
        P.btnGerarParcelasClick();
        for (int i = 0; i < P.dlcbBanco->count(); ++i) {
            P.dlcbBanco->setCurrentIndex(i);
            if (P.dlcbBanco->KeyValue().toString() == QStringLiteral("001")) break;
        }
    }
    // The payment rows "means=value" and the page's four totals.
    static QString Pagamentos(TfrmCustomEmiNotaFiscalSaiVendaSemPedido& F) {
        QStringList linhas;
        TDataSet& p = F.Pgtos();
        for (p.First(); !p.Eof(); p.Next())
            linhas << p.FieldByName(QStringLiteral("PGTO_ID")).AsString() + u'=' +
                          FormatCurr(QStringLiteral(",0.00"), p.FieldByName(QStringLiteral("VALOR")).AsCurrency());
        QStringList totais;
        for (TNumEdit* e : {F.edtVrPgtoAVista, F.edtVrPgtoAPrazo, F.edtVrPgtoTotal, F.edtVrRestantePgto})
            totais << FormatFloat(QStringLiteral(",0.00"), e->AsFloat());
        return linhas.join(u';') + QStringLiteral(" | ") + totais.join(u' ');
    }

    // Customer 1, seller 10 and a sale CFOP on the header; no line yet.
    static void Cabecalho(TfrmCustomEmiNotaFiscalSaiVendaSemPedido& F) {
        TDataSet& d = F.Dados();
        d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
        d.FieldByName(QStringLiteral("ACODVENDEDOR")).SetAsInteger(10);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5102"));
        d.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("1"));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    }
    // The editor of the items grid's cell of Campo on the current row, opened
    // and emptied as the clerk's typing finds it.
    static QLineEdit* Editar(TfrmCustomEmiNotaFiscalSaiVendaSemPedido& F, const char* Campo) {
        TDBGrid& g = *F.dbgItems;
        int coluna = -1;
        for (int c = 0; c < g.Model().columnCount(); ++c)
            if (g.ColumnOf(c) && g.ColumnOf(c)->FieldName() == QLatin1String(Campo)) coluna = c;
        if (coluna < 0) return nullptr;
        const int linha = g.currentIndex().isValid() ? g.currentIndex().row() : 0;
        g.setCurrentIndex(g.Model().index(linha, coluna));
        g.edit(g.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor) editor->selectAll();
        return editor;
    }
    // A new line typed by keys: the product's barcode, the code the sale's
    // grid shows (Tab takes it), and the quantity, whose editor is left
    // open, the cursor still on it.
    static QLineEdit* DigitarLinha(TfrmCustomEmiNotaFiscalSaiVendaSemPedido& F, const char* CodBarras,
                                   const char* Qtde) {
        F.PageControl1->setCurrentWidget(F.tsItens);
        F.dbgItems->setFocus();
        QTest::keyClick(F.dbgItems, Qt::Key_Down);  // an empty list's first row
        QLineEdit* codigo = Editar(F, "acodbarras");
        if (!codigo) return nullptr;
        QTest::keyClicks(codigo, QLatin1String(CodBarras));
        QTest::keyClick(codigo, Qt::Key_Tab);
        if (!Qtde) return nullptr;
        QLineEdit* qtde = Editar(F, "nqtde");
        if (qtde) QTest::keyClicks(qtde, QLatin1String(Qtde));
        return qtde;
    }

    QPointer<TfrmTesteSemPedido> FTela;
};

// The split on a note of 100,00 and the page's rules, step by step:
// the remaining value, a means launched again replacing its row (0 removes
// it), one term means only, and nothing above the note's value.
TEST_F(TSemPedidoTest, ThePaymentPageSplitsTheNoteOverItsMeans) {
    Nota100(Tela());
    ASSERT_EQ(Tela().Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), Currency(100));
    const QString excede = QString::fromUtf8("O valor informado excede o valor total da nota.");
    const struct {
        const char* Meio;
        double Valor;
        QString Erro;
        const char* Esperado;  // rows | cash term total remaining
    } passos[] = {
        {"00", 40, {}, "00=40,00 | 40,00 0,00 40,00 60,00"},
        {"02", 60, {}, "00=40,00;02=60,00 | 40,00 60,00 100,00 0,00"},
        {"04", 10, excede, "00=40,00;02=60,00 | 40,00 60,00 100,00 0,00"},
        {"02", 70, excede, "00=40,00;02=60,00 | 40,00 60,00 100,00 0,00"},
        {"00", 0, {}, "02=60,00 | 0,00 60,00 60,00 40,00"},
        {"05", 10, QString::fromUtf8("Só é permitido uma forma de pagamento a prazo."),
         "02=60,00 | 0,00 60,00 60,00 40,00"},
        {"04", 0, QString::fromUtf8("Valor inválido"), "02=60,00 | 0,00 60,00 60,00 40,00"},
        {"04", 15, {}, "02=60,00;04=15,00 | 15,00 60,00 75,00 25,00"},
        {"00", 25, {}, "02=60,00;04=15,00;00=25,00 | 40,00 60,00 100,00 0,00"},
        // Launched again lower on a full note: its old value is not counted twice.
        {"02", 50, {}, "02=50,00;04=15,00;00=25,00 | 40,00 50,00 90,00 10,00"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(std::string(p.Meio) + " " + std::to_string(p.Valor));
        QString erro;
        try {
            Lancar(Tela(), p.Meio, p.Valor);
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, p.Erro);
        EXPECT_EQ(Pagamentos(Tela()), QLatin1String(p.Esperado));
    }
    // The term total is what the instalment frame splits.
    EXPECT_EQ(Tela().frmLancarCheques->GetValorTotal(), Currency(50));
    EXPECT_EQ(Tela().Pgtos().FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("DINHEIRO"));

    Tela().EscolherConta(500);
    Tela().PageControl1->setCurrentWidget(Tela().tbsContasReceber);
    FotografarWidget(Tela(), QStringLiteral("emissao_venda_sem_pedido_pagamento"));
}

// "Lançar" is the button the user clicks: it launches the typed value from
// the screen's first moment, before any account was chosen.
TEST_F(TSemPedidoTest, TheLaunchButtonClickedLaunchesTheValue) {
    Nota100(Tela());
    Tela().EscolherFormaPgto(QStringLiteral("00"));
    Tela().edtValorPgto->SetAsFloat(40);
    Tela().btnLancarPgto->click();
    EXPECT_EQ(Pagamentos(Tela()), QStringLiteral("00=40,00 | 40,00 0,00 40,00 60,00"));
}

// The clerk types a line and, the cursor still on its quantity, goes to the
// payment: by F10, by the tab, or (the line put back into edit) straight to
// "Lançar". The line goes in first, so the page shows the note's value and
// "Lançar" takes the whole of it instead of saying it exceeds the note.
TEST_F(TSemPedidoTest, TheLineStillBeingTypedCountsOnThePaymentPage) {
    const struct {
        const char* Caso;
        std::function<void(TfrmTesteSemPedido&, QLineEdit*)> IrAoPagamento;
    } casos[] = {
        {"F10", [](TfrmTesteSemPedido&, QLineEdit* Qtde) { QTest::keyClick(Qtde, Qt::Key_F10); }},
        {"aba",
         [](TfrmTesteSemPedido& F, QLineEdit*) {
             QTabBar* abas = F.PageControl1->tabBar();
             QTest::mouseClick(abas, Qt::LeftButton, {},
                               abas->tabRect(F.PageControl1->indexOf(F.tbsContasReceber)).center());
         }},
        {"Lançar",
         [](TfrmTesteSemPedido& F, QLineEdit* Qtde) {
             QTest::keyClick(Qtde, Qt::Key_Return);
             QTest::keyClick(Qtde, Qt::Key_F10);
             // Back in edit, as a cell changed and not left keeps it.
             F.Itens().Edit();
             F.Itens().FieldByName(QStringLiteral("nqtde")).SetAsFloat(3);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Cabecalho(Tela());
        ASSERT_TRUE(QdTeste::Ativar(&Tela()));
        QLineEdit* qtde = DigitarLinha(Tela(), "7891234567895", c.Caso[0] == 'L' ? "2" : "3");
        ASSERT_TRUE(qtde);
        c.IrAoPagamento(Tela(), qtde);
        EXPECT_EQ(Tela().PageControl1->currentWidget(), Tela().tbsContasReceber);
        if (c.Caso[0] != 'L') {
            EXPECT_EQ(Tela().Itens().State(), dsBrowse);
            EXPECT_EQ(Pagamentos(Tela()), QStringLiteral(" | 0,00 0,00 0,00 30,00"));
        }
        QdTeste::TCaixasRoteirizadas caixas;
        Tela().EscolherFormaPgto(QStringLiteral("00"));
        Tela().edtValorPgto->setFocus();
        Tela().edtValorPgto->selectAll();
        QTest::keyClicks(Tela().edtValorPgto, QStringLiteral("30,00"));
        QTest::mouseClick(Tela().btnLancarPgto, Qt::LeftButton);
        EXPECT_TRUE(caixas.Caixas().isEmpty()) << qPrintable(caixas.Ultima().Texto);
        EXPECT_EQ(Tela().Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), Currency(30));
        EXPECT_EQ(Pagamentos(Tela()), QStringLiteral("00=30,00 | 30,00 0,00 30,00 0,00"));
    }
    FotografarWidget(Tela(), QStringLiteral("emissao_venda_sem_pedido_linha_digitada"));
}

// A payment row goes by Ctrl+Del on the grid or by the button beside
// "Lançar", each after the user confirms; the remaining value follows.
TEST_F(TSemPedidoTest, APaymentRowIsRemovedByCtrlDelOrTheButtonAfterConfirming) {
    const struct {
        const char* Caso;
        bool Botao;
        int Resposta;
        const char* Esperado;
    } casos[] = {
        {"Ctrl+Del, sim", false, IDYES, "00=40,00 | 40,00 0,00 40,00 60,00"},
        {"Ctrl+Del, não", false, IDNO, "00=40,00;02=60,00 | 40,00 60,00 100,00 0,00"},
        {"botão, sim", true, IDYES, "00=40,00 | 40,00 0,00 40,00 60,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Nota100(Tela());
        Lancar(Tela(), "00", 40);
        Lancar(Tela(), "02", 60);
        ASSERT_TRUE(QdTeste::Ativar(&Tela()));
        Tela().PageControl1->setCurrentWidget(Tela().tbsContasReceber);
        TDBGrid& g = *Tela().dbgPgtos;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.Model().index(1, 0)).center());
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(c.Resposta);
        if (c.Botao)
            QTest::mouseClick(Tela().btnExcluirPgto, Qt::LeftButton);
        else
            QTest::keyClick(&g, Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(caixas.Caixas().size(), 1);
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Excluir o pagamento em DUPLICATA de R$ 60,00?"));
        EXPECT_EQ(Pagamentos(Tela()), QLatin1String(c.Esperado));
        EXPECT_EQ(Tela().frmLancarCheques->GetValorTotal(), Currency(c.Resposta == IDYES ? 0 : 60));
    }
    EXPECT_TRUE(Tela().btnExcluirPgto->toolTip().contains(QStringLiteral("Ctrl+Del")));
    // Delete alone removes nothing: a slip of the key costs no payment.
    QTest::keyClick(Tela().dbgPgtos, Qt::Key_Delete);
    EXPECT_EQ(Tela().Pgtos().RecordCount(), 1);
    Tela().EscolherConta(500);
    FotografarWidget(Tela(), QStringLiteral("emissao_venda_sem_pedido_excluir_pagamento"));
}

// A product registered without its sale price is not sold at 0,00 unnoticed:
// the typed line asks, naming it; No leaves the line without the product's
// data, Yes takes it at 0,00.
TEST_F(TSemPedidoTest, AProductWithoutASalePriceAsksBeforeTheLineTakesIt) {
    Executar(QStringLiteral("update produtos set nprecovenda = 0 where acodproduto = '0001'"));
    for (const int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta);
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Cabecalho(Tela());
        ASSERT_TRUE(QdTeste::Ativar(&Tela()));
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(resposta);
        DigitarLinha(Tela(), "7891234567895", nullptr);
        ASSERT_EQ(caixas.Caixas().size(), 1);
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("O produto 0001 - PARAFUSO está com o preço de venda em "
                                                           "0,00. Deseja incluí-lo na nota assim mesmo?"));
        TDataSet& i = Tela().Itens();
        EXPECT_EQ(i.FieldByName(QStringLiteral("descr_servico")).IsNull(), resposta == IDNO);
        EXPECT_EQ(i.FieldByName(QStringLiteral("npreco")).IsNull(), resposta == IDNO);
        if (resposta == IDYES) {
            EXPECT_EQ(i.FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency());
        }
    }
}

// A price typed over with 0,00 is not taken unnoticed: posting the line
// asks, naming the product; No keeps the line in edit at 0,00 and says what
// to do, Yes takes it, and the same line posted again asks nothing more.
TEST_F(TSemPedidoTest, APriceTypedAsZeroIsTakenOnlyOnTheUsersYes) {
    const QString pergunta = QString::fromUtf8("O preço unitário do produto 0001 - PARAFUSO está em 0,00. Deseja "
                                               "vendê-lo por 0,00 assim mesmo?");
    for (const int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta);
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Cabecalho(Tela());
        ASSERT_TRUE(QdTeste::Ativar(&Tela()));
        QdTeste::TCaixasRoteirizadas caixas;
        ASSERT_TRUE(DigitarLinha(Tela(), "7891234567895", "2"));
        QLineEdit* preco = Editar(Tela(), "npreco");
        ASSERT_TRUE(preco);
        QTest::keyClicks(preco, QStringLiteral("0,00"));
        caixas.Responder(resposta);
        QTest::keyClick(preco, Qt::Key_Return);
        QTest::keyClick(Tela().dbgItems, Qt::Key_Down);
        ASSERT_GE(caixas.Caixas().size(), 1);
        EXPECT_EQ(caixas.Caixas()[0].Texto, pergunta);
        TDataSet& i = Tela().Itens();
        EXPECT_EQ(i.FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency());
        if (resposta == IDNO) {
            ASSERT_EQ(caixas.Caixas().size(), 2);
            EXPECT_EQ(caixas.Caixas()[1].Texto, QString::fromUtf8("O produto 0001 - PARAFUSO está com o preço "
                                                                  "unitário em 0,00. Informe o preço de venda."));
            EXPECT_NE(i.State(), dsBrowse);
            EXPECT_EQ(Tela().Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), Currency());
            FotografarWidget(Tela(), QStringLiteral("emissao_venda_sem_pedido_preco_zero_recusado"));
            continue;
        }
        EXPECT_EQ(caixas.Caixas().size(), 1) << qPrintable(caixas.Ultima().Texto);
        EXPECT_EQ(i.State(), dsBrowse);
        EXPECT_EQ(i.RecordCount(), 1);
        // Changed and posted again, the line taken at 0,00 asks no more.
        i.First();
        i.Edit();
        i.FieldByName(QStringLiteral("nqtde")).SetAsFloat(3);
        i.Post();
        EXPECT_EQ(caixas.Caixas().size(), 1) << qPrintable(caixas.Ultima().Texto);
    }
}

// The account the cash goes to is one of the current company's: the other
// company's cash of the same kind is neither listed nor chosen.
TEST_F(TSemPedidoTest, TheAccountListHoldsOnlyTheCompanysOwnAccounts) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                            "(501, 'CAIXA DA FILIAL', '501', 0, 'D', 'F', '2')"));
    QStringList contas;
    for (int i = 0; i < Tela().dlcbContas->count(); ++i) contas << Tela().dlcbContas->itemText(i);
    EXPECT_TRUE(contas.contains(QStringLiteral("CAIXA LOJA"))) << qPrintable(contas.join(u'|'));
    EXPECT_FALSE(contas.contains(QStringLiteral("CAIXA DA FILIAL"))) << qPrintable(contas.join(u'|'));
}

// The list offers the active means a sale is paid by, by code: not the
// system's own (change, the cash desk's opening) nor inactive ones. It starts
// on cash, and on the customer's means when the list offers it.
TEST_F(TSemPedidoTest, TheMeansListOffersActiveSaleMeansAndStartsOnTheCustomersOrCash) {
    NovoMeio(QStringLiteral("03"), QStringLiteral("ABERTURA DE CAIXA"), {}, 2);
    NovoMeio(QStringLiteral("07"), QStringLiteral("VALE ANTIGO"), {}, 4);
    Executar(QStringLiteral("update formas_pgto set linativo = case codigo when '07' then 'T' else 'F' end"));
    Executar(QStringLiteral("update formas_pgto set flags = 0 where codigo = '00'"));
    // "00" is no cash means here: the first cash means offered is "04".
    EXPECT_EQ(Tela().dlcbFormaPgto->KeyValue().toString(), QStringLiteral("04"));
    QStringList oferecidas, vistas;
    const int escolhida = Tela().dlcbFormaPgto->currentIndex();
    for (int i = 0; i < Tela().dlcbFormaPgto->count(); ++i) {
        Tela().dlcbFormaPgto->setCurrentIndex(i);
        oferecidas << Tela().dlcbFormaPgto->KeyValue().toString();
        vistas << Tela().dlcbFormaPgto->currentText();
    }
    Tela().dlcbFormaPgto->setCurrentIndex(escolhida);
    QStringList esperadas, textos;
    for (const fb::Row& r : Consultar(QStringLiteral("select codigo, descricao from formas_pgto where linativo = 'F' "
                                                     "and bin_and(flags, 2) = 0 order by codigo"))) {
        esperadas << r[0].toString();
        textos << r[0].toString().trimmed() + QStringLiteral(" - ") + r[1].toString().trimmed();
    }
    ASSERT_EQ(esperadas, (QStringList{"00", "02", "04", "05", "06"}));
    EXPECT_EQ(oferecidas, esperadas);
    // Each means by its code and its description.
    EXPECT_EQ(vistas, textos);
    const struct {
        const char* DoCliente;
        const char* Escolhida;
    } casos[] = {{"05", "05"}, {"03", "04"}, {"07", "04"}, {"", "04"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.DoCliente);
        Tela().AplicarCondicaoPagamento(QString::fromLatin1(c.DoCliente));
        EXPECT_EQ(Tela().dlcbFormaPgto->KeyValue().toString(), QLatin1String(c.Escolhida));
    }
}

// The frame takes instalments only once a term means is on the note.
TEST_F(TSemPedidoTest, InstalmentsNeedATermMeansFirst) {
    Nota100(Tela());
    Lancar(Tela(), "00", 40);
    TfrmLancarChequesCompleto& p = *Tela().frmLancarCheques;
    p.radLancar->setChecked(true);
    p.radAutoClick();
    p.edtData->SetAsDateTime(Date() + 30);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { p.btnAdicionarChqClick(); },
        QString::fromUtf8("Não foi informado nenhuma forma de pagamento a prazo, informe e tente novamente.")));
    EXPECT_TRUE(p.cdsCheques.IsEmpty());
    Lancar(Tela(), "02", 60);
    p.edtValorCheque->SetAsFloat(60);
    p.btnAdicionarChqClick();
    EXPECT_EQ(p.cdsCheques.RecordCount(), 1);
}

// The checks before the save: the seller, the account of a cash share, a
// note without payment, and the instalments of a term share, whichever row
// it is on (a cash first row does not skip them).
TEST_F(TSemPedidoTest, TheSaveChecksTheSellerTheAccountAndTheInstalments) {
    const struct {
        const char* Caso;
        std::function<void(TfrmTesteSemPedido&)> Preparar;
        const char* Erro;     // an error raised, or
        const char* Caixa;    // the box shown before a silent stop ("" none)
        int Resposta;         // to the question, when the box asks one
    } casos[] = {
        {"sem vendedor", [](TfrmTesteSemPedido& F) { F.Dados().FieldByName(QStringLiteral("ACODVENDEDOR")).Clear(); },
         "Vendedor não informado. Informe corretamente", "", 0},
        {"sem conta", [](TfrmTesteSemPedido& F) { Lancar(F, "00", 100); }, "Escolha a conta", "", 0},
        // The card's administrator pays it: no account is asked for.
        {"cartao sem conta", [](TfrmTesteSemPedido& F) { Lancar(F, "08", 100); }, "", "", 0},
        {"cartao e dinheiro sem conta",
         [](TfrmTesteSemPedido& F) {
             Lancar(F, "08", 60);
             Lancar(F, "00", 40);
         },
         "Escolha a conta", "", 0},
        {"sem pagamento", [](TfrmTesteSemPedido&) {}, "",
         "É obrigatório informar os detalhes do pagamento para a emissão da Nota Fiscal", 0},
        {"prazo na segunda linha",
         [](TfrmTesteSemPedido& F) {
             Lancar(F, "00", 40);
             Lancar(F, "02", 60);
             F.EscolherConta(500);
         },
         "", "O contas a receber não foi informado. Deseja continuar mesmo assim?", IDNO},
        {"parcelado diferente",
         [](TfrmTesteSemPedido& F) {
             // Split at 100,00, then the term share lowered to 90,00.
             Lancar(F, "02", 100);
             DuasParcelas(*F.frmLancarCheques);
             Lancar(F, "02", 90);
         },
         "", "O total parcelado não corresponde ao valor da nota, deseja continuar mesmo assim?", IDNO},
    };
    NovoMeio(QStringLiteral("08"), QStringLiteral("CARTAO VISA"), QStringLiteral("03"), 20);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Nota100(Tela());
        c.Preparar(Tela());
        QdTeste::TCaixasRoteirizadas caixas;
        if (c.Resposta) caixas.Responder(c.Resposta);
        QString erro;
        bool abortado = false;
        try {
            Tela().Validar();
        } catch (const EAbort&) {
            abortado = true;
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(abortado, *c.Caixa != 0);
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8(c.Caixa));
        delete FTela;
    }
}

// A line's CFOP must be a sale's, except for customer profile 34.
TEST_F(TSemPedidoTest, OnlySaleCFOPsUnlessTheProfileIs34) {
    const struct {
        int Perfil;
        const char* CFOP;
        const char* Erro;
    } casos[] = {{0, "5102", ""},
                 {0, "5949", "Informe um CFOP de venda e tente novamente."},
                 {0, "5152", "Informe um CFOP de venda e tente novamente."},
                 {34, "5949", ""}};
    Tela().Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);  // in the company's state
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.CFOP) + " " + std::to_string(c.Perfil));
        Parametro(QStringLiteral("cod_cliente = :c"), {{QStringLiteral("c"), c.Perfil}});
        QString erro;
        try {
            Tela().ValidarCFOPItemUF(QLatin1String(c.CFOP));
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
    }
}

// The write-off by the note's finality: a complementary or adjustment note
// moves only its lines with a quantity, a return-finality note none.
TEST_F(TSemPedidoTest, TheWriteOffFollowsTheFinality) {
    const struct {
        const char* Fin;
        double Primeira, Segunda;  // the two lines' quantities
        double Estoque;
    } casos[] = {{"1", 7, 3, 990}, {"2", 0, 3, 997}, {"3", 0, 3, 997}, {"4", 7, 3, 1000}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Fin);
        TfrmTesteSemPedido& t = Tela();
        t.Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
        t.Dados().FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QLatin1String(c.Fin));
        ItemNaNota(t.Itens(), c.Primeira, Currency(10));
        ItemNaNota(t.Itens(), c.Segunda, Currency(10));
        t.FSessao->StartTransaction();
        t.Dados().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000000123"));
        t.BaixarEstoque(t.InserirNota(t.Dados()));
        IConsultaPtr q = t.FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = '0001' and "
                                           "setor_id = 1"));
        q->Open();
        EXPECT_DOUBLE_EQ(q->Fields()[0].AsFloat(), c.Estoque);
        q->Close();
        t.FSessao->Rollback();
        delete FTela;
    }
}

// The lines stay in the note's order; their stock rows are written product
// by product, as every save writes them.
TEST_F(TSemPedidoTest, TheWriteOffWritesTheStockRowsInProductOrder) {
    OutroProduto(QStringLiteral("0000"));
    RastrearEstoque();
    TfrmTesteSemPedido& t = Tela();
    t.Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
    t.Dados().FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("1"));
    ItemNaNota(t.Itens(), 7, Currency(10));
    ItemNaNota(t.Itens(), 3, Currency(10));
    t.Itens().Edit();
    t.Itens().FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0000"));
    t.Itens().Post();
    t.FSessao->StartTransaction();
    t.Dados().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000000123"));
    t.BaixarEstoque(t.InserirNota(t.Dados()));
    EXPECT_EQ(ProdutosEscritos(), QStringLiteral("0000 0001"));
    QStringList linhas;
    for (t.Itens().First(); !t.Itens().Eof(); t.Itens().Next())
        linhas << t.Itens().FieldByName(QStringLiteral("acodproduto")).AsString();
    EXPECT_EQ(linhas.join(u' '), QStringLiteral("0001 0000"));
    t.FSessao->Rollback();
}

// Bank slips: each title reserves its own number in a transaction of its
// own, so the numbers stay used when the note is rolled back.
TEST_F(TSemPedidoTest, BankSlipNumbersStayReservedWhenTheNoteIsRolledBack) {
    Nota100(Tela());
    Lancar(Tela(), "06", 100);
    TfrmLancarChequesCompleto& p = *Tela().frmLancarCheques;
    ASSERT_EQ(p.GetTipoDoc(), QStringLiteral("B"));
    p.dlcbAgentesCobranca->setCurrentIndex(0);
    p.dlcbAgentesCobrancaExit();
    DuasParcelas(p);
    Tela().FSessao->StartTransaction();
    Tela().Dados().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("000000123"));
    const int id = Tela().InserirNota(Tela().Dados());
    Tela().GravarTitulos(Tela().Pgtos(), id);
    IConsultaPtr q = Tela().FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select list(desdobramento || ':' || nosso_numero || ':' || banco || ':' || "
                                       "agencia || ':' || conta_no || ':' || agente_cobranca_id, ' ') from "
                                       "contasreceber where venda_id = :id"));
    q->Params().ParamByName(QStringLiteral("id")).SetAsInteger(id);
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsString(), QStringLiteral("A:41:001:09871:123456:3 B:42:001:09871:123456:3"));
    q->Close();
    Tela().FSessao->Rollback();
    EXPECT_EQ(Valor(QStringLiteral("select nosso_numero from agentes_cobranca where id = 3")), QStringLiteral("42"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contasreceber where venda_id = :id"),
                    {{QStringLiteral("id"), id}}),
              QStringLiteral("0"));
}

// The model-1 screen: a customer without CPF/CNPJ is accepted, the note is
// numbered on the model-1 counter with the company's AIDF and its own
// history text, and a print given up (no printer) leaves it issued.
TEST_F(TSemPedidoTest, TheModel1ScreenSavesWithoutTheCustomersDocumentAndKeepsTheNoteWhenThePrintIsGivenUp) {
    Parametro(QStringLiteral("aidf = '123456789'"));
    Executar(QStringLiteral("update cliente set acpf = null, acgc = null where acodcliente = 1"));
    QPointer<TfrmEmiNF1SaiVENDASemPedido> tela = TForm::Create<TfrmEmiNF1SaiVENDASemPedido>();
    auto fechar = qScopeGuard([&] { delete tela; });
    tela->Show();
    Nota100(*tela);
    Lancar(*tela, "00", 100);
    tela->EscolherConta(500);
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDNO);  // no printer for notes: try again?
    tela->actEmitirExecute();
    EXPECT_EQ(Valor(QStringLiteral("select documento || '|' || serie || '|' || aidf || '|' || astatus || '|' || "
                                   "coalesce(acgc, '-') from notas where modelo = '01'")),
              QStringLiteral("1|1|123456789|E|-"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist h join notas n on n.id = h.nota_id where n.modelo = "
                                   "'01' and h.observacoes = 'NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE VENDA'")),
              QStringLiteral("1"));
    ASSERT_EQ(caixas.Caixas().size(), 2);
    EXPECT_EQ(caixas.Caixas()[0].Texto, QString::fromUtf8("Operação executada com sucesso"));
    EXPECT_TRUE(caixas.Caixas()[1].Texto.startsWith(QString::fromUtf8("Atenção! A impressora p/ impressão de notas")));
    EXPECT_EQ(tela->Itens().RecordCount(), 0);
}

// ---------------------------------------------------------------------------------------------------------------
// The NF-e screen end to end.
class TSemPedidoNFeTest : public TSemPedidoTest {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        Parametro(QStringLiteral("registrar_comissoes = 'T', gerar_comiss_sob_classe_prod = 'F', serie_nfe = 1, "
                                 "ambiente = 2"));
    }
    void TearDown() override {
        delete FNFe;
        Estacao.Desligar();
    }
    TfrmNFeSemPedidoTeste& NFe() {
        if (!FNFe) {
            FNFe = TForm::Create<TfrmNFeSemPedidoTeste>();
            FNFe->Show();
        }
        return *FNFe;
    }
    QString Nota(const QString& Sql, int Id) { return Valor(Sql, {{QStringLiteral("id"), Id}}); }

    SefazEmissaoTeste::TEstacao Estacao;
    QPointer<TfrmNFeSemPedidoTeste> FNFe;
};

// 40,00 cash and 60,00 in two titles: the NF-e authorised inside the save,
// the titles and their receivables, the cash in the account, the seller's
// commission, the stock out, the DANFE after the commit, the page reset.
TEST_F(TSemPedidoNFeTest, ANoteWithCashAndTitlesIsAuthorisedAndPosted) {
    Nota100(NFe());
    Lancar(NFe(), "00", 40);
    Lancar(NFe(), "02", 60);
    NFe().EscolherConta(500);
    DuasParcelas(*NFe().frmLancarCheques);
    QdTeste::TCaixasRoteirizadas caixas;
    NFe().actEmitirExecute();

    const int id = Valor(QStringLiteral("select max(id) from notas where modelo = '55' and pedido_id is null")).toInt();
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Nota(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || valor_contabil || '|' "
                                  "|| documento || '|' || is_venda from notas where id = :id"),
                   id),
              QStringLiteral("E|44|100.00|1|T"));
    EXPECT_EQ(Nota(QStringLiteral("select list(pgto_id || '=' || valor, ' ') from (select pgto_id, valor from "
                                  "notas_pgtos where nota_id = :id order by pgto_id)"),
                   id),
              QStringLiteral("00=40.0000 02=60.0000"));
    const QString vence30 = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + 30);
    const QString vence60 = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + 60);
    EXPECT_EQ(Nota(QStringLiteral("select list(documento || '/' || desdobramento || '=' || valornominal || '@' || "
                                  "cast(datavencimento as date), ' ') from (select * from notas_cheques where nota_id "
                                  "= :id order by desdobramento)"),
                   id),
              QStringLiteral("L000000001/A=30.0000@%1 L000000001/B=30.0000@%2").arg(vence30, vence60));
    EXPECT_EQ(Nota(QStringLiteral("select list(documento || desdobramento || ':' || tipo_doc || ':' || banco || ':' || "
                                  "valor_nominal || ':' || cliente_id || ':' || observacao || ':' || "
                                  "iif(data_vencto_real >= data_vencto, 'T', 'F'), ' ') from (select * from contasreceber where "
                                  "venda_id = :id order by desdobramento)"),
                   id),
              QStringLiteral("L000000001A:D:001:30.00:1:CR REF. NF No 000000001:T "
                             "L000000001B:D:001:30.00:1:CR REF. NF No 000000001:T"));
    EXPECT_EQ(Valor(QStringLiteral("select list(descricao || '=' || valor) from historicocontas where conta_id = 500")),
              QStringLiteral("RC EM DINHEIRO NF No: 000000001 =40.00"));
    EXPECT_EQ(Valor(QStringLiteral("select list(descricao || '=' || valor) from historicocontas where conta_id = 610")),
              QStringLiteral("COMIS VENDEDOR NF 000000001 Cliente: MARIA DA SILVA=2.00"));
    // Both postings name the note: SEFAZ's denial, settled by whichever station, gives them back.
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from historicocontas where nota_id = :id"), id), QStringLiteral("2"));
    EXPECT_EQ(Nota(QStringLiteral("select nvalorcomissao from notas where id = :id"), id), QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("990"));
    EXPECT_TRUE(Estacao.TextoPdf().contains(QStringLiteral("VALOR TOTAL: R$ 100,00")));
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    EXPECT_TRUE(NFe().frmLancarCheques->cdsCheques.IsEmpty());
    EXPECT_EQ(NFe().edtVrPgtoTotal->AsFloat(), 0);
    EXPECT_EQ(NFe().Itens().RecordCount(), 0);
}

// Cash only: an account is all it needs; no titles, one posting per cash means.
TEST_F(TSemPedidoNFeTest, ACashNoteWritesNoTitlesAndPostsEachCashMeans) {
    Nota100(NFe());
    Lancar(NFe(), "00", 70);
    Lancar(NFe(), "04", 30);
    NFe().EscolherConta(500);
    QdTeste::TCaixasRoteirizadas caixas;
    NFe().actEmitirExecute();
    const int id = Valor(QStringLiteral("select max(id) from notas where modelo = '55' and pedido_id is null")).toInt();
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from notas_cheques where nota_id = :id"), id), QStringLiteral("0"));
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from contasreceber where venda_id = :id"), id), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select list(descricao || '=' || valor, ';') from (select * from historicocontas "
                                   "where conta_id = 500 order by id)")),
              QStringLiteral("RC EM DINHEIRO NF No: 000000001 =70.00;RC EM PIX NF No: 000000001 =30.00"));
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where id = 500")), QStringLiteral("100"));
}

// Denied (302, the customer's irregularity) with cash and two bank-slip
// titles: the note is kept as denied with its lines and payments, but no
// title, instalment, cash posting, commission or stock movement stays, no
// DANFE is printed and the user is told of the denial alone.
TEST_F(TSemPedidoNFeTest, ADeniedNoteLeavesNoTitleOrPostingAndPrintsNothing) {
    {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TSequencias(s->GetDatabase(), s->GetTransaction()).DefinirNumeroPorModelo(QStringLiteral("55"), 1, 4);
        s->Commit();
    }
    Nota100(NFe());
    Lancar(NFe(), "00", 40);
    Lancar(NFe(), "06", 60);
    NFe().EscolherConta(500);
    TfrmLancarChequesCompleto& p = *NFe().frmLancarCheques;
    p.dlcbAgentesCobranca->setCurrentIndex(0);
    p.dlcbAgentesCobrancaExit();
    DuasParcelas(p);
    QdTeste::TCaixasRoteirizadas caixas;
    NFe().actEmitirExecute();

    const int id = Valor(QStringLiteral("select id from notas where modelo = '55' and documento = 5")).toInt();
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Nota(QStringLiteral("select astatus from notas where id = :id"), id), QStringLiteral("D"));
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from notas_pgtos where nota_id = :id"), id), QStringLiteral("2"));
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from contasreceber where venda_id = :id"), id), QStringLiteral("0"));
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from notas_cheques where nota_id = :id"), id), QStringLiteral("0"));
    // The note was committed before SEFAZ answered: the cash it posted is
    // given back to the account, each posting by its opposite.
    EXPECT_EQ(Valor(QStringLiteral("select cast(coalesce(sum(valor), 0) * 100 as integer) from historicocontas")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from historicocontas where valor > 0")),
              Valor(QStringLiteral("select count(*) from historicocontas where valor < 0")));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("1000"));
    EXPECT_FALSE(QFile::exists(Estacao.Pdf()));
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Caixas()[0].Titulo, QStringLiteral("NF-e Denegada"));
    EXPECT_TRUE(caixas.Caixas()[0].Texto.startsWith(QStringLiteral("Erro: 302-Uso Denegado")))
        << caixas.Caixas()[0].Texto.toStdString();
}

// Denied with cash and a credit card: the card's receipt and its
// administrator's title go with the note's other postings.
TEST_F(TSemPedidoNFeTest, ADeniedNoteTakesTheCardsReceiptAndTitleAway) {
    {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TSequencias(s->GetDatabase(), s->GetTransaction()).DefinirNumeroPorModelo(QStringLiteral("55"), 1, 4);
        s->Commit();
    }
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, qtde_dias_ger_cr_adm, "
                            "perc_taxa_cred) values (900, '1', 'REDE CARTOES S.A.', 'A', 30, 3)"));
    NovoMeio(QStringLiteral("08"), QStringLiteral("CARTAO VISA"), QStringLiteral("03"), 20);
    Executar(QStringLiteral("update formas_pgto set adm_cartao_id = 900, tipo_doc = 'T' where codigo = '08'"));
    Nota100(NFe());
    Lancar(NFe(), "00", 40);
    Lancar(NFe(), "08", 60);
    NFe().EscolherConta(500);
    QdTeste::TCaixasRoteirizadas caixas;
    NFe().actEmitirExecute();

    const int id = Valor(QStringLiteral("select id from notas where modelo = '55' and documento = 5")).toInt();
    ASSERT_GT(id, 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(Nota(QStringLiteral("select astatus from notas where id = :id"), id), QStringLiteral("D"));
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from contasreceber where venda_id = :id"), id), QStringLiteral("0"));
    EXPECT_EQ(Nota(QStringLiteral("select count(*) from recbto_eletr where nota_id = :id"), id), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(coalesce(sum(valor), 0) * 100 as integer) from historicocontas")),
              QStringLiteral("0"));
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Caixas()[0].Titulo, QStringLiteral("NF-e Denegada"));
}

}  // namespace tst_fmCustomEmiNotaFiscalSaiVendaSemPedido_impl
