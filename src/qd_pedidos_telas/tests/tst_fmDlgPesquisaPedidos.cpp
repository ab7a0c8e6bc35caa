/*
 * Exercises four ways of finding an order: the sales order search, the search by order type, the
 * quote and service order search, and the prompt for an order number. They share ten orders
 * inserted by the fixture, chosen so that type, status, invoicing and date each change the result.
 * For the search dialogs a handler is queued in FModal before the static Pesquisar is called, and
 * it usually collects the listed numbers with Numeros and cancels. The number prompt is instead
 * created directly and its event methods are called by hand.
 */
#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"
#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <dmPedidos.h>
#include <fmDlgGetNumPedido.h>
#include <fmDlgPesquisaOrcamento.h>
#include <fmDlgPesquisaPedido.h>
#include <fmDlgPesquisaPedidoVenda.h>

#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDBCtrls.h>

#include <dmImageLists.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>
#include <QDateTime>

namespace tst_fmDlgPesquisaPedidos_impl {

class TPesquisaPedidosTest : public TBancoPesquisa {
protected:
    // Number 10 exists twice, as type V and as type C, so a search that ignored the type would
    // list it twice. The doubled quote in D''ÁVILA is the SQL escape for one, because these rows
    // are pasted into the statement as text.
    TPesquisaPedidosTest() {
        // id, number, type, status, customer, invoiced, issue day
        const char* const linhas[] = {
            "1, 10, 'V', 'A', 'ANA', 'F', '2024-03-01 09:00'",
            "2, 11, 'V', 'P', 'BRUNO', 'T', '2024-03-01 17:30'",
            "3, 12, 'V', 'B', 'CARLA', 'T', '2024-03-02 08:00'",
            "4, 13, 'V', 'C', 'DAVI', 'F', '2024-03-02 10:00'",
            "5, 10, 'C', 'A', 'EVA', 'F', '2024-03-01 10:00'",
            "6, 14, 'P', 'P', 'D''ÁVILA LTDA', 'F', '2024-03-03 11:00'",
            "7, 20, 'R', 'A', 'FABIO', 'F', '2024-03-04 09:00'",
            "8, 21, 'R', 'Y', 'GABI', 'F', '2024-03-04 10:00'",
            "9, 22, 'R', 'B', 'HUGO', 'F', '2024-03-05 10:00'",
            "10, 23, 'X', 'A', 'IARA', 'F', '2024-03-05 11:00'",
        };
        for (const char* l : linhas)
            Executar(
                QStringLiteral("insert into pedidos (id, numero, tipo, status, nomecliente, lfaturado, dataemissao, "
                               "acodempresa, valorpedido) values (%1, '1', 100)")
                    .arg(QString::fromUtf8(l)));
    }
    // The numbers a search dialog lists after Pesquisar, in its order.
    static QList<int> Numeros(TfrmDlgPesquisa& Dialogo) {
        QList<int> numeros;
        // A search that was refused or never ran gives an empty list instead of an error on a
        // closed query.
        if (!Dialogo.Query1.Active()) return numeros;
        // The walk leaves the query at its end, with no current row. The handlers that use this
        // cancel right afterwards, so no choice depends on the position.
        for (Dialogo.Query1.First(); !Dialogo.Query1.Eof(); Dialogo.Query1.Next())
            numeros << Dialogo.Query1.FieldByName(QStringLiteral("NUMERO")).AsInteger();
        return numeros;
    }

    // Collects the message boxes raised during a test, so that their texts can be compared or
    // their absence checked.
    QdTeste::TCaixasRoteirizadas Caixas;
    // Holds the handlers that answer modal forms in place of a user.
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgPesquisaPedidos_impl

using namespace tst_fmDlgPesquisaPedidos_impl;

TEST_F(TPesquisaPedidosTest, SalesOrderSearchKeepsToItsTypesStatusesAndInvoicing) {
    using D = TfrmDlgPesquisaPedidoVenda;
    const struct {
        const char* Nome;
        // Zero does not restrict the type: the search by name then reaches order 14, which is of
        // type P.
        quint8 Tipos;
        // A set of status bits, with -1 for no restriction. For example 6 is 2 + 4 and lets
        // through P and B, which gives orders 11 and 12 and leaves out 10 (A) and 13 (C).
        int StatusSet;
        // 1 keeps invoiced orders, -1 those not invoiced, and 0 accepts both.
        int Faturado;
        int Campo;
        const char* Texto;
        // Compared in order. Searches by number list the highest first; the search by day takes in
        // the whole day, so the order issued at 17:30 is found along with those of 09:00 and
        // 10:00.
        QList<int> Numeros;
        const char* Titulo;
    } casos[] = {
        {"purchase orders only", TBasePedidos::tpCompra, -1, 0, D::CampoNumero, "", {10}, "Pesquisa Pedidos"},
        {"statuses P and B", TBasePedidos::tpDAV, 6, 0, D::CampoNumero, "", {12, 11}, "Pesquisa de Pedidos - DAV"},
        {"invoiced only", TBasePedidos::tpDAV, -1, 1, D::CampoNumero, "", {12, 11}, "Pesquisa de Pedidos - DAV"},
        {"not invoiced", TBasePedidos::tpDAV, 95, -1, D::CampoNumero, "", {13, 10}, "Pesquisa de Pedidos - DAV"},
        {"a name with a quote", 0, -1, 0, D::CampoNomeCliente, "D'ÁV", {14}, "Pesquisa Pedidos"},
        {"a day",
         TBasePedidos::tpDAV | TBasePedidos::tpCompra,
         -1,
         0,
         D::CampoDataEmissao,
         "01/03/2024",
         {10, 10, 11},
         "Pesquisa de Pedidos - DAV"},
        {"DAT before pre-sale in the title",
         TBasePedidos::tpPreVenda | TBasePedidos::tpDAT,
         -1,
         0,
         D::CampoNumero,
         "14",
         {14},
         "Pesquisa de Pedidos - DAT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        QString titulo;
        FModal.Esperar([&](TForm& f) {
            auto& d = static_cast<D&>(f);
            titulo = d.Caption();
            d.cboCampo->setCurrentIndex(c.Campo);
            // Decoded as UTF-8 because of the accented letter in "D'ÁV"; read as Latin-1 it would
            // become two wrong characters and match no customer.
            d.edtWhat->SetText(QString::fromUtf8(c.Texto));
            d.btnPesquisar->Click();
            vistos = Numeros(d);
            return int(mrCancel);
        });
        int numero = 0;
        QString nome, status;
        EXPECT_FALSE(D::Pesquisar(numero, nome, status, c.Tipos, c.Faturado, c.StatusSet));
        EXPECT_EQ(vistos, c.Numeros);
        EXPECT_EQ(titulo, QString::fromUtf8(c.Titulo));
    }
    // An empty text is accepted here, unlike in a search with a minimum length, and no case may
    // have raised a message.
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// All three out parameters must come from the chosen row: its number, the customer's name and the
// status letter.
TEST_F(TPesquisaPedidosTest, SalesOrderSearchReturnsTheChosenRow) {
    PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaPedidoVenda::CampoNomeCliente, QStringLiteral("BR"),
                                  QStringLiteral("NUMERO"), 11, nullptr, QStringLiteral("fmDlgPesquisaPedidoVenda"));
    int numero = 0;
    QString nome, status;
    ASSERT_TRUE(TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, TBasePedidos::tpDAV, 0, -1));
    EXPECT_EQ(numero, 11);
    EXPECT_EQ(nome, QStringLiteral("BRUNO"));
    EXPECT_EQ(status, QStringLiteral("P"));
}

// Set 95 lets through A, P, B and C, so all four orders of type V appear. Number 10 is listed
// once, which shows that the purchase order with the same number stays out.
TEST_F(TPesquisaPedidosTest, OrderSearchByTypeListsOnlyThatType) {
    QList<int> vistos;
    PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaPedido::CampoNumero, QString(), QStringLiteral("NUMERO"), 13,
                                  &vistos);
    int numero = 0;
    ASSERT_TRUE(TfrmDlgPesquisaPedido::Pesquisar(QStringLiteral("V"), numero, 95));
    EXPECT_EQ(vistos, (QList<int>{13, 12, 11, 10}));
    EXPECT_EQ(numero, 13);
}

// Status set 31 names the letters itself (A, P, B, C: Y is bit 32); -1 and
// 95 leave it to the radio group ("Concluido" is B, "Ag. Pgto Serviços" Y).
TEST_F(TPesquisaPedidosTest, QuoteSearchStatusComesFromTheSetOrTheRadioGroup) {
    using D = TfrmDlgPesquisaOrcamento;
    const struct {
        // True searches the service orders, type R, and false the quotes, type X, whose only row
        // is 23.
        bool OrdemServico;
        // 33 is 32 + 1, so it selects Y and A and lists 21 and 20, although the radio button says
        // "Concluido", which on its own would give 22.
        int StatusSet;
        int Radio;
        QList<int> Numeros;
    } casos[] = {
        {true, 31, D::StatusConcluido, {20, 22}}, {true, 33, D::StatusConcluido, {20, 21}},
        {true, -1, D::StatusConcluido, {22}},     {true, -1, D::StatusAgPgtoServicos, {21}},
        {true, 95, D::StatusTodos, {20, 21, 22}}, {false, -1, D::StatusTodos, {23}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.StatusSet).arg(c.Radio).toStdString());
        QList<int> vistos;
        FModal.Esperar([&](TForm& f) {
            auto& d = static_cast<D&>(f);
            d.grpStatus->button(c.Radio)->setChecked(true);
            // Unlike setChecked, click also emits the clicked signal, as a real press would.
            d.grpCampo->button(D::CampoNoControle)->click();
            d.btnPesquisar->Click();
            vistos = Numeros(d);
            return int(mrCancel);
        });
        int numero = 0;
        D::Pesquisar(c.OrdemServico, numero, c.StatusSet);
        EXPECT_EQ(vistos, c.Numeros);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// FABIO has a service order and matches "FA", so a closed query can only mean that the search was
// refused, not that nothing was found.
TEST_F(TPesquisaPedidosTest, QuoteSearchByCustomerNeedsItsRight) {
    NovoUsuario(5, QStringLiteral("BALCAO"));
    Direitos("FFFFFF", 5);
    FModal.Esperar([&](TForm& f) {
        auto& d = static_cast<TfrmDlgPesquisaOrcamento&>(f);
        d.grpCampo->button(TfrmDlgPesquisaOrcamento::CampoCliente)->click();
        d.edtWhat->SetText(QStringLiteral("FA"));
        d.btnPesquisar->Click();
        EXPECT_FALSE(d.Query1.Active());
        return int(mrCancel);
    });
    int numero = 0;
    TfrmDlgPesquisaOrcamento::Pesquisar(true, numero, -1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Usuário sem permissão para pesquisar pelo nome do cliente"));
}

// With sellers' passwords on, panel 3 shows the closed padlock until the
// search opens a seller's access, then the open one beside the seller's name.
TEST_F(TPesquisaPedidosTest, QuoteSearchPadlockOpensWithTheSellersAccess) {
    using D = TfrmDlgPesquisaOrcamento;
    Executar(QStringLiteral("update tabparam set usarsenhaparavendedor = 'T'"));
    TabEnter(false);
    NovoUsuario(5, QStringLiteral("BALCAO"));
    Direitos("TTTTTT", 5);
    // The password prompt is a static hook shared by all instances of the dialog. The guard puts
    // the former one back however the test ends; otherwise later tests would be answered by seller
    // 7.
    const auto antes = D::PedirSenhaVendedor;
    const auto restaurar = qScopeGuard([&] { D::PedirSenhaVendedor = antes; });
    D::PedirSenhaVendedor = [](int& Codigo, QString& Nome) {
        Codigo = 7;
        Nome = QStringLiteral("ZE");
        return true;
    };
    // Compared as images because QPixmap has no equality operator, while QImage compares content.
    // Index 1 is the closed padlock and index 0 the open one.
    const auto Cadeado = [](QLabel* Painel, int Indice) {
        return Painel->pixmap().toImage() == ImageLists->ilCadeado.Imagem(Indice).toImage();
    };
    bool fechadoAoAbrir = false, abertoAposPesquisa = false;
    QString acesso;
    FModal.Esperar([&](TForm& f) {
        auto& d = static_cast<D&>(f);
        auto* painel = d.StatusBar1->findChild<QLabel*>(QStringLiteral("Panel3"));
        // An ASSERT macro returns without a value and would not compile in a handler that returns
        // int, so the failure is recorded and the dialog cancelled before the null pointer is
        // used.
        if (!painel) {
            ADD_FAILURE() << "no panel 3";
            return int(mrCancel);
        }
        // Has to be read before the search, which is what changes the padlock.
        fechadoAoAbrir = Cadeado(painel, 1);
        d.grpCampo->button(D::CampoNoControle)->click();
        d.btnPesquisar->Click();
        abertoAposPesquisa = Cadeado(painel, 0);
        acesso = d.TextoStatus(4);
        FotografarWidget(d, QStringLiteral("pesquisa_orcamento_cadeado"));
        return int(mrCancel);
    });
    int numero = 0;
    D::Pesquisar(false, numero, -1);
    EXPECT_TRUE(fechadoAoAbrir);
    EXPECT_TRUE(abertoAposPesquisa);
    // The code is padded to three digits, so 7 is shown as 007.
    EXPECT_EQ(acesso, QStringLiteral("Acesso liberado para: 007-ZE"));
}

TEST_F(TPesquisaPedidosTest, NumberPromptOffersItsKindsAndNamesTheCustomer) {
    TFormPtr<TfrmDlgGetNumPedido> f(TForm::Create<TfrmDlgGetNumPedido>(nullptr, quint8(211)));
    QStringList tipos;
    for (int i = 0; i < f->cboTipoPedido->count(); ++i) tipos << f->cboTipoPedido->itemText(i);
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("PV (Pré-venda)"), QStringLiteral("DAV (Documento Auxiliar de Venda)"),
                                  QStringLiteral("DAV-ORC (Orçamento)"), QStringLiteral("Ordem de serviço (Service)"),
                                  QStringLiteral("Orçamento (Service)")}));
    // Index 1 is the DAV entry, which stands for type V; together with number 11 it identifies
    // BRUNO's order.
    f->cboTipoPedido->setCurrentIndex(1);
    f->edtPedido->SetText(QStringLiteral("11"));
    // Called directly because the form is never shown and no focus change triggers it. This is the
    // step that looks up the order and fills in the customer's name.
    f->edtPedidoExit();
    EXPECT_EQ(f->edtNomeCliente->Text(), QStringLiteral("BRUNO"));
    QString confirmado;
    // Set before the OK click, which calls it; type letter and number are joined so that one
    // comparison covers both.
    f->SetOnConfirmar([&](TfrmDlgGetNumPedido& d) { confirmado = d.GetTipoPedido() + QString::number(d.GetNumero()); });
    f->btnOkClick();
    EXPECT_EQ(confirmado, QStringLiteral("V11"));
    FotografarWidget(*f, QStringLiteral("fmDlgGetNumPedido"));
    f->edtPedido->SetText(QStringLiteral("99"));
    try {
        f->edtPedidoExit();
        // Reached only when no exception was thrown, so an unknown number that is accepted counts
        // as a failure.
        ADD_FAILURE() << "a number that does not exist passed";
    } catch (const uAppCore::ERecNotFoundError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pedido/OS não cadastrado(a) (99)"));
    }
}
