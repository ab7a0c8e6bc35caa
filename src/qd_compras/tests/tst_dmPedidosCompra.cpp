/*
 * Exercises the purchase order from its first field to the printed page: defaults and field
 * reactions, the checks before a save, the rows and history a save writes, and the links to
 * purchase requests. Most tests build an order with NovoPedido, change one thing, then compare
 * either an error text or the rows read back from the database. Lines and request links are
 * datasets held by the order and are saved with it. The last fixture works on an order that
 * already exists and covers printing.
 */
#include "BancoPedido123.h"

#include <dmPedidosCompra.h>
#include <dmSolicitacoesCompras.h>

#include <DateUtils.h>
#include <SysUtils.h>

#include <QJsonObject>
#include <QScopeGuard>

namespace {

class TPedidosCompraTest : public TBancoCompras {
protected:
    // Payment method 01 is inserted before the order object is built; NovoPedido uses it for every
    // order it makes.
    TPedidosCompraTest() {
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, linativo, flags) values (1, '01', "
                                "'A VISTA', 'F', 0)"));
        Pedido = std::make_unique<TPedidosCompra>(nullptr, Ctx);
    }
    // Releases the order before the base fixture is torn down, while the Ctx it was built with
    // still exists.
    ~TPedidosCompraTest() override { Pedido.reset(); }

    // A new order of supplier 7 with one line per (product, quantity, price), not yet saved.
    void NovoPedido(const QList<std::tuple<QString, double, double>>& Linhas) {
        // Looking up a null key first lets a repeated call begin without the order of the call
        // before. The new order stays in insert state, and an empty list gives one with no lines,
        // which some tests fill by hand.
        Pedido->FindByKey(QVariant());
        Pedido->Append();
        Pedido->SetFornecedor(7);
        Pedido->SetFormaPgto(QStringLiteral("01"));
        Pedido->FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(Date() + 3);
        for (const auto& [produto, qtde, preco] : Linhas) {
            TClientDataSet& itens = Pedido->Itens();
            itens.Append();
            // Setting the product makes the line fill in its unit and description, so it comes
            // before quantity and price.
            itens.FieldByName(QStringLiteral("produto_id")).SetAsString(produto);
            itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(qtde);
            itens.FieldByName(QStringLiteral("valorunit")).SetAsFloat(preco);
            itens.Post();
        }
    }

    std::unique_ptr<TPedidosCompra> Pedido;
};

// A new order takes its number from the company's sequence and writes one
// history entry for itself and one per line; a line filled from the product
// brings its unit and description.
TEST_F(TPedidosCompraTest, GravarNovoPedidoComItens) {
    NovoPedido({{QStringLiteral("0010"), 3, 10}, {QStringLiteral("0020"), 2, 5.5}});
    // The cursor is still on the line posted last, so the values read here belong to 0020.
    EXPECT_EQ(Pedido->Itens().FieldByName(QStringLiteral("aunidade")).AsString(), u"UN");
    EXPECT_EQ(Pedido->Itens().FieldByName(QStringLiteral("adescricao")).AsString(), u"PRODUTO 0020");
    Pedido->Post();
    const QString id = NaSessaoLinhas(QStringLiteral("select id from pedidos where tipo = 'C'"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select numero, status, status_atend, tipo_frete, acodfornecedor from pedidos "
                                            "where tipo = 'C'")),
              QStringLiteral("1:A:A:1:7"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select item_id, produto_id, qtde from itemspedido where pedido_id = %1 "
                                            "order by item_id")
                                 .arg(id)),
              QStringLiteral("1:0010:3;2:0020:2"));
    const QString hist = NaSessaoLinhas(
        QStringLiteral("select observacoes from pedidos_hist where pedido_id = %1 order by row_id").arg(id));
    // NaSessaoLinhas joins rows with ";" and columns with ":", so splitting on ";" gives one entry
    // per history row. The size is asserted first, since the entries are then read by index: one
    // for the order and two for its lines.
    const QStringList linhas = hist.split(u';');
    ASSERT_EQ(linhas.size(), 3) << hist.toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QString::fromUtf8("LANÇAMENTO DE PEDIDO INICIADO\r\nFORMA DE PGTO: 01-A VISTA\r\n"
                                                       "FORNECEDOR: 007-DISTRIBUIDORA SETE")))
        << linhas[0].toStdString();
    // The total is quantity times price less the discount: 3 x 10,00 gives 30,00, and 2 x 5,50
    // gives 11,00.
    EXPECT_EQ(linhas[1], QStringLiteral("INCL. ITEM 001: 0010 3 UN x 10,00 - 0,00% = 30,00"));
    EXPECT_EQ(linhas[2], QStringLiteral("INCL. ITEM 002: 0020 2 UN x 5,50 - 0,00% = 11,00"));

    // Only the notes changed: no history.
    Pedido->FindByKey(id.toInt());
    Pedido->Edit();
    Pedido->FieldByName(QStringLiteral("observacao")).SetAsString(QStringLiteral("ENTREGAR NA DOCA 2"));
    Pedido->Post();
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from pedidos_hist where pedido_id = %1").arg(id)), u"3");
}

TEST_F(TPedidosCompraTest, NumeroDoItemDepoisDeExcluir) {
    NovoPedido({{QStringLiteral("0010"), 1, 1}, {QStringLiteral("0020"), 1, 1}, {QStringLiteral("0010"), 1, 1}});
    TClientDataSet& itens = Pedido->Itens();
    // The lines are numbered 1, 2 and 3. After number 2 goes, two lines remain, and numbering by
    // count would give 3 again. The new line takes the highest number plus one, 4.
    ASSERT_TRUE(itens.Locate(QStringLiteral("item_id"), 2, {}));
    itens.Delete();
    itens.Append();
    EXPECT_EQ(itens.FieldByName(QStringLiteral("item_id")).AsInteger(), 4);
}

TEST_F(TPedidosCompraTest, CodigoDoProdutoDigitado) {
    Parametro(QStringLiteral("qtdedigcodproduto = 6"));
    GetLocalConfig().SetUsarCodBarras(false);
    NovoProduto(QStringLiteral("000025"));
    NovoPedido({});
    TClientDataSet& itens = Pedido->Itens();
    itens.Append();
    // SetText is the path of typed input, unlike SetAsString in the other tests. With a code
    // length of 6, the typed 25 is filled with zeros to 000025 and then finds the product.
    itens.FieldByName(QStringLiteral("produto_id")).SetText(QStringLiteral("25"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("produto_id")).AsString(), u"000025");
    EXPECT_EQ(itens.FieldByName(QStringLiteral("adescricao")).AsString(), u"PRODUTO 000025");
}

// The checks before a save, each from an order that passes them.
TEST_F(TPedidosCompraTest, ValidarPedido) {
    // Every case begins with a new valid order, so an error can come only from the one change the
    // case makes.
    const auto valido = [this] { NovoPedido({{QStringLiteral("0010"), 10, 2}}); };
    struct TCaso {
        const char* Nome;
        std::function<void()> Alterar;
        const char* Erro;
    };
    // Freight kinds 0 and 3 demand a carrier, while 1 and 9 do not. Delivery today is accepted, so
    // the check looks at the day although its message speaks of date and hour. A price of zero can
    // be posted on the line and is refused when the whole order is checked.
    const TCaso casos[] = {
        {"valido", [] {}, "<nada>"},
        {"frete 1 sem transportadora", [this] { Pedido->FieldByName(QStringLiteral("tipo_frete")).SetAsString(QStringLiteral("1")); }, "<nada>"},
        {"frete 9 sem transportadora", [this] { Pedido->FieldByName(QStringLiteral("tipo_frete")).SetAsString(QStringLiteral("9")); }, "<nada>"},
        {"frete 0 sem transportadora", [this] { Pedido->FieldByName(QStringLiteral("tipo_frete")).SetAsString(QStringLiteral("0")); },
         "Informe uma transportadora válida e tente novamente"},
        {"frete 3 sem transportadora", [this] { Pedido->FieldByName(QStringLiteral("tipo_frete")).SetAsString(QStringLiteral("3")); },
         "Informe uma transportadora válida e tente novamente"},
        {"entrega hoje", [this] { Pedido->FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(Date()); }, "<nada>"},
        {"entrega ontem",
         [this] {
             // The issue date moves back first because the delivery field itself refuses a date
             // before it. Without this step the assignment would raise outside the Erro call, and
             // the check meant here would not be reached.
             Pedido->FieldByName(QStringLiteral("dataemissao")).SetAsDateTime(Date() - 5);
             Pedido->FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(Date() - 1);
         },
         "A data da entrega não pode ser inferior a data/hora atual"},
        {"sem fornecedor", [this] { Pedido->FieldByName(QStringLiteral("acodfornecedor")).Clear(); },
         "Informe um fornecedor válido e tente novamente"},
        {"sem forma", [this] { Pedido->FieldByName(QStringLiteral("formapgto")).Clear(); },
         "Informe uma forma de pagamento válida e tente novamente"},
        {"preco zero", [this] { Pedido->Itens().Edit(); Pedido->Itens().FieldByName(QStringLiteral("valorunit")).SetAsFloat(0); Pedido->Itens().Post(); },
         "Erro: O valor unitário do item 0010-PRODUTO 0010 não pode ser zero. Verifique e tente novamente"},
        {"sem itens", [this] { Pedido->Itens().Delete(); },
         "Não é possível lançar um pedido de compras sem itens. Verifique e tente novamente"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        valido();
        c.Alterar();
        EXPECT_EQ(Erro([this] { Pedido->ValidarPedido(); }), QString::fromUtf8(c.Erro));
        // The order was never saved, so cancelling discards it with its lines before the next
        // case.
        Pedido->Cancel();
    }
}

// A line of 10 units against requests of 6 and 5 is short; in boxes of 12 it is not.
TEST_F(TPedidosCompraTest, QuantidadeContraSolicitacoesVinculadas) {
    // The arguments are the status, the approval, the product and the quantity; Situacao later
    // returns the first two as "status:approval".
    const int seis = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0010"), 6);
    const int cinco = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0010"), 5);
    NovoPedido({{QStringLiteral("0010"), 10, 2}});
    TClientDataSet& links = Pedido->Solicitacoes();
    // Both requests are linked to the one line of the order, so their quantities add up: 6 + 5 =
    // 11 against 10.
    for (int s : {seis, cinco}) {
        links.Append();
        links.FieldByName(QStringLiteral("solicitacao_compra_id")).SetAsInteger(s);
        links.FieldByName(QStringLiteral("qtde")).SetAsFloat(s == seis ? 6 : 5);
        links.Post();
    }
    EXPECT_EQ(Erro([this] { Pedido->ValidarPedido(); }),
              QString::fromUtf8("A quantidade: 10 informada no item 0010-PRODUTO 0010, é insuficiente para atender a "
                                "soma das quantidades: 11 das solicitações vinculadas.\r\nVerifique e tente novamente"));
    Pedido->Itens().Edit();
    // The check multiplies the quantity by the units per package: 10 * 12 = 120 covers the 11. The
    // price rises to 24, which keeps it at 2 per unit.
    Pedido->Itens().FieldByName(QStringLiteral("nunid_trans")).SetAsFloat(12);
    Pedido->Itens().FieldByName(QStringLiteral("valorunit")).SetAsFloat(24);
    Pedido->Itens().Post();
    EXPECT_EQ(Erro([this] { Pedido->ValidarPedido(); }), QStringLiteral("<nada>"));

    // Saved, the links take the order's id and put the open requests in process.
    Pedido->Post();
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select count(*) from itemspedido_solicitacoes i join pedidos p on "
                                            "(p.id = i.pedido_id) where p.numero = 1 and p.tipo = 'C'")),
              u"2");
    // The request was open and is now P, in process, with its approval unchanged. The other
    // request shows the history this leaves: one entry for the change of status and one naming the
    // order, its number filled to 11 digits.
    EXPECT_EQ(Situacao(seis), QStringLiteral("P:A"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select observacoes from solicitacoes_compras_hist where "
                                            "solicitacao_compra_id = %1 order by id")
                                 .arg(cinco)),
              QString::fromUtf8("Status alterado: De Aberta para Em processo;"
                                "Solicitação vinculada ao item do pedido de compra No.: 00000000001"));
}

// What the quotation does: every reaction silent, the caller fills every column.
TEST_F(TPedidosCompraTest, CriacaoPelaCotacao) {
    const int s = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 4);
    // With the events off, choosing a product no longer fills the line. That is why unit, units
    // per package, description and both totals are set by hand below.
    Pedido->IgnorarEventos = true;
    Pedido->FindByKey(QVariant());
    Pedido->Insert();
    Pedido->SetFormaPgto(QStringLiteral("00"));
    Pedido->SetStatus(QStringLiteral("A"));
    Pedido->SetDataEmissao(Now());
    Pedido->SetFornecedor(7);
    TClientDataSet& itens = Pedido->Itens();
    itens.Append();
    itens.FieldByName(QStringLiteral("produto_id")).SetAsString(QStringLiteral("0010"));
    itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(4);
    itens.FieldByName(QStringLiteral("valorunit")).SetAsFloat(9.5);
    itens.FieldByName(QStringLiteral("nunid_trans")).SetAsFloat(1);
    itens.FieldByName(QStringLiteral("aunidade")).SetAsString(QStringLiteral("UN"));
    itens.FieldByName(QStringLiteral("descr_servico")).SetAsString(QStringLiteral("PRODUTO 0010"));
    itens.Post();
    Pedido->Edit();
    // The totals must match the line, 4 * 9.5 = 38, because with the events off they are whatever
    // the caller writes.
    Pedido->SetValorPedido(38);
    Pedido->SetValorBruto(38);
    Pedido->Post();
    // The order is saved once before the link is added, then opened again and saved a second time
    // with the link.
    Pedido->Edit();
    TClientDataSet& links = Pedido->Solicitacoes();
    links.Append();
    links.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0010"));
    links.FieldByName(QStringLiteral("solicitacao_compra_id")).SetAsInteger(s);
    links.Post();
    Pedido->Post();
    // Comes after the last Post, when the order has its id. The request goes from P to F, as the
    // last check shows.
    TSolicitacoesCompras::FinalizarPorPedido(s, Pedido->GetId(), Ctx, QString::fromUtf8("Criação de pedido de compra"));
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select numero, valorpedido, nvalorbruto from pedidos where tipo = 'C'")),
              QStringLiteral("1:38:38"));
    // The difference is 0 when the link carries the id of the stored order. The join has no
    // condition, so a single "0" also means one order and one link.
    EXPECT_EQ(NaSessaoLinhas(QStringLiteral("select i.pedido_id - p.id from itemspedido_solicitacoes i, pedidos p "
                                            "where p.tipo = 'C'")),
              u"0");
    EXPECT_EQ(Situacao(s), QStringLiteral("F:A"));
}

}  // namespace

namespace {

// Same setup as its base under a suite name of its own, for what happens while an order is being
// edited.
class TEdicaoPedidoCompraTest : public TPedidosCompraTest {};

// Days and date of delivery follow each other from the issue date.
TEST_F(TEdicaoPedidoCompraTest, DiasEDataDaEntrega) {
    NovoPedido({});
    // Day numbers take today's date out of the test. The issue date is set before the delivery
    // because the delivery is measured from it: 46003 - 46000 gives 3 days, and 5 days give 46005.
    Pedido->SetDataEmissao(TDateTime(46000));
    Pedido->FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(TDateTime(46003));
    EXPECT_EQ(Pedido->FieldByName(QStringLiteral("dias_entrega")).AsInteger(), 3);
    Pedido->FieldByName(QStringLiteral("dias_entrega")).SetAsInteger(5);
    EXPECT_EQ(Pedido->FieldByName(QStringLiteral("data_entrega")).AsDateTime(), TDateTime(46005));
    // Clearing the days clears the date as well, so the two do not contradict each other.
    Pedido->FieldByName(QStringLiteral("dias_entrega")).Clear();
    EXPECT_TRUE(Pedido->FieldByName(QStringLiteral("data_entrega")).IsNull());
    // 45999.5 is noon of the day before the issue date, and the assignment itself raises; no Post
    // is needed.
    EXPECT_EQ(Erro([this] { Pedido->FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(TDateTime(45999.5)); }),
              QString::fromUtf8("Informe uma data de entrega superior a data de emissão do pedido e tente novamente"));
}

TEST_F(TEdicaoPedidoCompraTest, ServicoNaoEntraNoPedido) {
    NovoProduto(QStringLiteral("0030"), {{QStringLiteral("tipoproduto"), QStringLiteral("2")}});
    NovoPedido({});
    Pedido->Itens().Append();
    // The refusal comes as soon as the product is set on the line, before quantity or price are
    // known.
    EXPECT_EQ(Erro([this] { Pedido->Itens().FieldByName(QStringLiteral("produto_id")).SetAsString(QStringLiteral("0030")); }),
              QString::fromUtf8("Não possível adicionar serviços ao pedido de compra"));
}

// With alert kind 1 the limit is the larger of minimum and reorder point and
// an equal stock still counts as below; otherwise only a stock under the minimum does.
TEST_F(TEdicaoPedidoCompraTest, AbaixoDoEstoqueMinimo) {
    NovoProduto(QStringLiteral("0040"), {{QStringLiteral("nestoquemin"), 10}, {QStringLiteral("npontoressup"), 15}});
    struct TCaso {
        int Alerta;
        double Disponivel;
        bool Abaixo;
    };
    // The product has a minimum of 10 and a reorder point of 15. Kind 1 takes 15 as the limit: 15
    // is below, 16 is not. Kind 0 takes 10: 10 is not below, 9 is.
    for (const TCaso c : {TCaso{1, 15, true}, TCaso{1, 16, false}, TCaso{0, 10, false}, TCaso{0, 9, true}}) {
        SCOPED_TRACE(QStringLiteral("alerta %1, disponível %2").arg(c.Alerta).arg(c.Disponivel).toStdString());
        Parametro(QStringLiteral("tipo_alerta_falta_estoque = %1").arg(c.Alerta));
        DefinirEstoque(QStringLiteral("0040"), 1, c.Disponivel);
        // These are filled by the call; the test looks at the returned answer alone.
        QString descricao;
        double disponivel = 0, limite = 0;
        EXPECT_EQ(Pedido->ItemAbaixoEstoqueMinimo(QStringLiteral("0040"), descricao, disponivel, limite), c.Abaixo);
    }
}

// Answering no to the minimum-stock question takes the line out and stops the
// post without a message.
TEST_F(TEdicaoPedidoCompraTest, ItemForaDoMinimoSai) {
    NovoProduto(QStringLiteral("0040"), {{QStringLiteral("nestoquemin"), 1}});
    // A stock of 50 against a minimum of 1 is plenty, and that is what raises the question: the
    // buyer is asked about a product that does not need buying.
    DefinirEstoque(QStringLiteral("0040"), 1, 50);
    NovoPedido({{QStringLiteral("0010"), 1, 1}});
    QStringList perguntas;
    // Switched on after NovoPedido, so the line for 0010 was posted without a question and stays
    // as the one remaining line.
    Pedido->VerificarEstoqueMinimo = true;
    Pedido->OnConfirmar = [&](const QString& Mensagem) {
        // The first 20 characters reach just past "PRODUTO ", enough to show which item was asked
        // about without tying the test to the rest of the text.
        perguntas << Mensagem.left(20);
        return false;
    };
    Pedido->Itens().Append();
    Pedido->Itens().FieldByName(QStringLiteral("produto_id")).SetAsString(QStringLiteral("0040"));
    // EAbort is the silent exception: it stops the Post, but an application does not show it as an
    // error.
    EXPECT_THROW(Pedido->Itens().Post(), EAbort);
    EXPECT_EQ(perguntas.join(u'|'), QString::fromUtf8("O item 0040-PRODUTO "));
    EXPECT_EQ(Pedido->Itens().RecordCount(), 1);
}

}  // namespace

namespace {

// Uses a database fixture that already holds order 50, so nothing has to be created before
// printing.
class TImpressaoPedidoCompraTest : public TBancoPedido123 {};

// The order prints through the printer the screens give (its id, no file);
// a program without one refuses to print instead of doing nothing.
TEST_F(TImpressaoPedidoCompraTest, ImprimeComAImpressoraDasTelas) {
    TPedidosCompra pedido(nullptr, Ctx);
    pedido.FindByKey(50);
    // No printer has been registered at this point, which is the case of a program without the
    // screens.
    EXPECT_EQ(Erro([&] { pedido.Imprimir(); }),
              QString::fromUtf8("A impressão do pedido de compra não está disponível neste programa"));
    QStringList impressos;
    DefinirImprimirPedidoCompra([&](const QJsonObject& Parametros, bool, const QString& Arquivo, bool GerarPdf) {
        impressos << QStringLiteral("%1:%2:%3")
                         .arg(Parametros.value(QStringLiteral("id")).toInt())
                         .arg(Arquivo)
                         .arg(GerarPdf ? QStringLiteral("pdf") : QStringLiteral("papel"));
    });
    // The registered printer outlives this test and refers to the local list, so it must be taken
    // out again, also when the test ends early. The guard is declared after the list and therefore
    // runs before the list is destroyed.
    const auto fim = qScopeGuard([] { DefinirImprimirPedidoCompra({}); });
    pedido.Imprimir();
    // The empty middle part is the file name, and "papel" means that no PDF was asked for.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("50::papel")});
}

}  // namespace
