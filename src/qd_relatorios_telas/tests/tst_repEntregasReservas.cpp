// The products sold per customer, the reservations per order and the two
// delivery reports over a few rows of two companies: which rows each lists
// and how it groups and counts them, and what their dialogs refuse.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgParamRelEntregas.h>
#include <fmDlgParamRelEntregasPorPedidos.h>
#include <fmDlgParamRelReserPorPedidoVenda.h>
#include <fmDlgParamRelVendasProdutosPorCliente.h>
#include <frPeriodo.h>
#include <repEntregasReservas.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_repEntregasReservas_impl {

// The text must match this pattern exactly: fromString reports no error for anything else, it just
// returns an invalid QDateTime.
QDateTime Momento(const char* Texto) {
    return QDateTime::fromString(QString::fromLatin1(Texto), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// GoogleTest builds a new fixture object for each test, so the constructor's rows are in place
// before a test body runs. The helpers insert straight into the tables with SQL, which lets a test
// set up rows in states that no dialog is asked to produce.
class TEntregasReservasTest : public TBancoRelatoriosVendas {
protected:
    // Code 0001 is registered in both companies under different names, so a report that joined
    // products by code alone would print PARAFUSO DA FILIAL or double its lines.
    TEntregasReservasTest() {
        Vendedor(1, QStringLiteral("CARLOS"));
        Produto("1", "0001", QStringLiteral("PARAFUSO SEXTAVADO"));
        Produto("1", "0002", QStringLiteral("MARTELO DE UNHA"));
        Produto("1", "0003", QStringLiteral("INSTALACAO"));
        Produto("2", "0001", QStringLiteral("PARAFUSO DA FILIAL"));
        // Runs after the products exist because it rewrites all their rows: 0003 becomes type 2,
        // which the reservations test uses as its service, and the others type 1. References are
        // derived from the code, so 0001 gets R0001.
        Executar(QStringLiteral("update produtos set tipoproduto = iif(acodproduto = '0003', '2', '1'), "
                                "areferencia = 'R' || acodproduto"));
    }
    // The order carries its own copy of the customer's name: MARIA whenever an id is given,
    // CONSUMIDOR when it is null. It is not looked up, so a test that passes a customer registers
    // that id as MARIA to keep the two in step. Date, value and seller 1 are the same for every
    // order, so none of them can explain why a row is listed or left out.
    void Pedido(int Id, int Numero, const char* Tipo, const char* Status, const char* Faturado,
                const QVariant& Cliente = {}, const char* Empresa = "1", const char* TipoEntrega = "E") {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, lfaturado, acodempresa, cliente_id, "
                                "nomecliente, vendedor_id, dataemissao, tipo_entrega, valorpedido) values (:id, :n, :t, "
                                ":s, :f, :e, :c, :nc, 1, '2026-03-09 10:00:00', :te, 100)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), Numero},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("f"), QString::fromLatin1(Faturado)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("nc"), Cliente.isNull() ? QStringLiteral("CONSUMIDOR") : QStringLiteral("MARIA")},
                  {QStringLiteral("te"), QString::fromLatin1(TipoEntrega)}});
    }
    // Id fills both id and item_id, so the tests number items on across orders instead of
    // restarting at 1 for each. Inside this body the parameters Pedido and Produto hide the
    // helpers of the same names.
    void ItemPedido(int Id, int Pedido, const char* Produto, double Qtde, const char* Status = "E") {
        Executar(QStringLiteral("insert into itemspedido (id, item_id, pedido_id, produto_id, qtde, aunidade, status) values "
                                "(:id, :id, :p, :pr, :q, 'UN', :s)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("pr"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    // A reservation is tied to an order and a product, not to an item line. Two items of one
    // product therefore share a single reservation, which the report has to compare with their
    // sum.
    void Reserva(int Pedido, const char* Produto, double Qtde, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values "
                                "(:e, :p, :q, :pe)"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("pe"), Pedido}});
    }
    void Entregador(int Codigo, const char* Nome) {
        Executar(QStringLiteral("insert into entregadores (acodentregador, acodempresa, anome, aapelido) values "
                                "(:c, '1', :n, :n)"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("n"), QString::fromLatin1(Nome)}});
    }
    // The id doubles as the document number, and all documents get both series 1 and the same
    // equipment serial. Which of the two a delivery line prints then depends on the model alone.
    void NotaEntrega(int Id, const char* Modelo, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas (id, documento, acodempresa, tipo, modelo, serie, numero_serie_ecf) "
                                "values (:id, :id, :e, 'S', :m, '1', 'SAT900004019')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("m"), QString::fromLatin1(Modelo)}});
    }
    // Filled with designated initializers, which must follow the order of declaration. Number,
    // deliverer, status and creation have no default and are given by every caller; the rest may
    // be left out.
    struct TEntrega {
        int Numero;
        // A delivery hangs on a document or on an order. The one left out stays an empty QVariant,
        // and with both empty the delivery belongs to neither.
        QVariant Nota = {}, Pedido = {};
        int Entregador;
        const char* Status;
        const char* Criacao;
        const char* Saida = nullptr;
        const char* Conclusao = nullptr;
    };
    // Numero is stored as the id too, so delivery numbers must not repeat within a test.
    void Entrega(const TEntrega& E) {
        // A date left at nullptr goes in as an empty QVariant rather than as an invalid date, so a
        // delivery that has not left or not finished has no value in that column.
        const auto momento = [](const char* T) { return T ? QVariant(Momento(T)) : QVariant(); };
        Executar(QStringLiteral("insert into entregas (id, numero, status, nota_id, pedido_id, entregador_id, caixa_id, "
                                "dh_criacao, dh_saida, dh_conclusao) values (:n, :n, :s, :nota, :p, :e, 1, :c, :sa, :co)"),
                 {{QStringLiteral("n"), E.Numero},
                  {QStringLiteral("s"), QString::fromLatin1(E.Status)},
                  {QStringLiteral("nota"), E.Nota},
                  {QStringLiteral("p"), E.Pedido},
                  {QStringLiteral("e"), E.Entregador},
                  {QStringLiteral("c"), momento(E.Criacao)},
                  {QStringLiteral("sa"), momento(E.Saida)},
                  {QStringLiteral("co"), momento(E.Conclusao)}});
    }
    // Each detail line's texts; the first Colunas of each, sorted when asked.
    static QStringList Linhas(const TPrevisto& P, int Colunas, bool Ordenar = false) {
        QStringList l;
        // A band comes as one text with its cells parted by '|'. Keeping the first cells lets a
        // test ignore the later columns: with Colunas at 1, "000020|..." becomes "000020". A line
        // with fewer cells is kept whole, as mid stops at the end.
        for (const QString& b : Bandas(P.Preparado, QStringLiteral("qrbDetail")))
            l << b.split(u'|').mid(0, Colunas).join(u'|');
        // Without the sort the lines stay in printed order, so a caller that compares them
        // unsorted is checking the report's ordering as well.
        if (Ordenar) l.sort();
        return l;
    }
};

// Services, cancelled items, invoiced orders, other statuses and the other
// company's orders never show; one product twice on an order is summed; an
// item without a reservation reserves 0; the orders of one number share a
// group; only the differences leave out what is reserved in full; open
// orders come in with the reserve-on-save setting.
TEST_F(TEntregasReservasTest, ReservationsListThePendingItemsAgainstTheirReservations) {
    Cliente(10, QStringLiteral("MARIA"));
    // The two items of 0001 add up to 2 + 3 = 5 against a reservation of 5, which gives 5|5. The
    // 0002 item has no reservation row and gives 1|0.
    Pedido(1, 100, "V", "P", "F", 10);
    ItemPedido(1, 1, "0001", 2);
    ItemPedido(2, 1, "0001", 3);
    ItemPedido(3, 1, "0002", 1);
    ItemPedido(4, 1, "0003", 1);       // a service
    ItemPedido(5, 1, "0002", 7, "C");  // cancelled
    Reserva(1, "0001", 5);
    // Product 0002 is also on order 1, but the two lines must stay apart: this one reads 4|1, and
    // merging by product would give 5|1.
    Pedido(2, 100, "P", "S", "F");  // no customer, the same number
    ItemPedido(6, 2, "0002", 4);
    Reserva(2, "0002", 1);
    Pedido(3, 300, "V", "P", "T");  // invoiced
    ItemPedido(7, 3, "0001", 1);
    // Reserved in full, 2 against 2, so when the setting lets it in it shows as 2|2 in a group of
    // its own, number 400.
    Pedido(4, 400, "V", "A", "F");  // open
    ItemPedido(8, 4, "0001", 2);
    Reserva(4, "0001", 2);
    Pedido(5, 500, "V", "C", "F");
    ItemPedido(9, 5, "0001", 1);
    // Shares number 100 with the first two orders and has its own reservation of 9. If the company
    // were not checked, it would slip into their group and change the quantities without adding a
    // heading.
    Pedido(6, 100, "V", "P", "F", {}, "2");
    ItemPedido(10, 6, "0001", 9);
    Reserva(6, "0001", 9, "2");

    const QStringList todos = {QStringLiteral("00001|PARAFUSO SEXTAVADO|5|5"), QStringLiteral("00002|MARTELO DE UNHA|1|0"),
                               QStringLiteral("00002|MARTELO DE UNHA|4|1")};
    struct Caso {
        const char* Nome;
        bool SomenteDif, ReservarNoSalvar;
        QStringList Esperado;
    };
    const Caso casos[] = {
        {"all", false, false, todos},
        {"differences", true, false, {todos[1], todos[2]}},
        {"open orders too", false, true, todos + QStringList{QStringLiteral("00001|PARAFUSO SEXTAVADO|2|2")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The cases share one database, so each writes the setting both ways, T or F, instead of
        // relying on what the case before left there.
        Executar(QStringLiteral("update tabparam set reservar_pedido_no_salvar = :r"),
                 {{QStringLiteral("r"), c.ReservarNoSalvar ? QStringLiteral("T") : QStringLiteral("F")}});
        AjustesRelatorio(false, false, false);
        const TPrevisto p = Previsto(QStringLiteral("reservas_por_pedido"),
                                     [&] { TqrReservasPorPedidoDeVenda::ExecutarTodos(c.SomenteDif); });
        QStringList linhas;
        for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) {
            const QStringList t = l.split(u'|');
            // Keeps the code, the name, the ordered and the reserved quantity, skipping cells 1
            // and 3. value() yields an empty text for a missing cell, so a short line fails the
            // comparison instead of stopping the program.
            linhas << QStringList{t.value(0), t.value(2), t.value(4), t.value(5)}.join(u'|');
        }
        // Both sides are sorted because the order of the lines is not part of what this test
        // promises.
        linhas.sort();
        QStringList esperado = c.Esperado;
        esperado.sort();
        EXPECT_EQ(linhas, esperado);
        const QStringList grupos = Bandas(p.Preparado, QStringLiteral("qrgPedido"));
        // Number 100 belongs to a V and a P order that share the group. The heading takes its
        // prefix from one of them, and either is accepted.
        EXPECT_TRUE(grupos.value(0).startsWith(QStringLiteral("DAV 0000000100")) ||
                    grupos.value(0).startsWith(QStringLiteral("PV 0000000100")))
            << grupos.join(u'\n').toStdString();
        // Orders 1 and 2 make one group because the number is the key; the open order 400 adds the
        // second when the setting is on.
        EXPECT_EQ(grupos.size(), c.ReservarNoSalvar ? 2 : 1) << grupos.join(u'\n').toStdString();
    }
    // One order: its type and number.
    const TPrevisto p = Previsto(QStringLiteral("reservas_um_pedido"),
                                 [] { TqrReservasPorPedidoDeVenda::ExecutarPedido(QStringLiteral("P"), QStringLiteral("100"), false); });
    // The P order has no customer id, so the heading shows (N/C) in its place, next to the name
    // stored on the order itself.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgPedido")).value(0).split(u'|').value(2),
              QStringLiteral("(N/C) - CONSUMIDOR"));
    // The V order has the same number 100; had the type been ignored, its 00001 and its own 00002
    // would be listed here too.
    EXPECT_EQ(Linhas(p, 1), QStringList{QStringLiteral("00002")});
}

// Every line of the valid sale documents of the whole period, customer by
// customer (two of one name apart), the document's discount share added to
// the line's; cancelled documents, other kinds of document, the other
// company and the next day stay out.
TEST_F(TEntregasReservasTest, ProductsPerCustomerTotalsEachCustomerAndTheWhole) {
    // Grouping by name would melt the first two customers into one group of 84,00 instead of 74,00
    // and 10,00.
    Cliente(10, QStringLiteral("ANA"));
    Cliente(20, QStringLiteral("ANA"));
    Cliente(30, QStringLiteral("BETO"));
    // Dated at the first instant of the period, while document 2 sits at its last second. Both
    // must count, which holds the two ends of the range as inclusive.
    Nota({.Id = 1, .Valor = 69, .Data = "2026-03-01 00:00:00", .Cliente = 10});
    Item({.Id = 1, .Nota = 1, .Produto = "0002", .Qtde = 1, .Preco = 45, .Liquido = 45});
    // The line's own status C does not take it out: its 24 is part of the customer's 45 + 24 + 5 =
    // 74. What decides is the status of the document.
    Item({.Id = 2, .Nota = 1, .Produto = "0001", .Qtde = 10, .Preco = 2.5, .Liquido = 24, .Status = "C"});
    Nota({.Id = 2, .Valor = 10, .Data = "2026-03-31 23:59:59", .Cliente = 20});
    Item({.Id = 3, .Nota = 2, .Produto = "0001", .Qtde = 4, .Preco = 2.5, .Liquido = 10});
    // Status T is a valid sale as well, and its 5 goes to customer 10 along with document 1.
    Nota({.Id = 3, .Valor = 5, .Data = "2026-03-15 10:00:00", .Status = "T", .Cliente = 10});
    Item({.Id = 4, .Nota = 3, .Produto = "0001", .Qtde = 2, .Preco = 2.5, .Liquido = 5});
    // This and the next three documents each break one condition: status, kind, company or date.
    // All belong to customer 30 and are worth 100, so if one got through, a BETO group would
    // appear and the grand total would leave 84,00.
    Nota({.Id = 4, .Valor = 100, .Status = "C", .Cliente = 30});
    Item({.Id = 5, .Nota = 4, .Produto = "0001", .Qtde = 40, .Preco = 2.5, .Liquido = 100});
    Nota({.Id = 5, .Valor = 100, .Tipo = 3, .Cliente = 30});
    Item({.Id = 6, .Nota = 5, .Produto = "0001", .Qtde = 40, .Preco = 2.5, .Liquido = 100});
    Nota({.Id = 6, .Valor = 100, .Empresa = "2", .Cliente = 30});
    Item({.Id = 7, .Nota = 6, .Produto = "0001", .Qtde = 40, .Preco = 2.5, .Liquido = 100, .Empresa = "2"});
    Nota({.Id = 7, .Valor = 100, .Data = "2026-04-01 00:00:00", .Cliente = 30});
    Item({.Id = 8, .Nota = 7, .Produto = "0001", .Qtde = 40, .Preco = 2.5, .Liquido = 100});
    // Gives all lines a subtotal equal to their net value, that is, no discount. It has to run
    // before the next statement, or it would overwrite the 25 set there with 24.
    Executar(QStringLiteral("update notas_items set nsubtotal = vr_liq"));
    Executar(QStringLiteral("update notas_items set nsubtotal = 25, nvalordesc = 0.5, vr_rateio_desc = 0.5 where id = 2"));

    // An empty Linhas means that the case does not compare detail lines, not that none are
    // expected.
    struct Caso {
        const char* Nome;
        QVariant Cliente;
        QStringList Grupos, Totais, Linhas;
        const char* Geral;
        const char* Filtro;
    };
    // A null customer and customer 0 both mean everybody, so they share the same groups and the
    // same 74 + 10 = 84 total. Customer 20 also shows that the chosen filter is named in the
    // printed text.
    const Caso casos[] = {
        {"every customer", QVariant(), {QStringLiteral("000010 ANA"), QStringLiteral("000020 ANA")},
         {QStringLiteral("Total do Cliente:|74,00"), QStringLiteral("Total do Cliente:|10,00")},
         {QStringLiteral("00002|MARTELO DE UNHA|45,00|0,00|45,00"), QStringLiteral("00001|PARAFUSO SEXTAVADO|25,00|1,00|24,00"),
          QStringLiteral("00001|PARAFUSO SEXTAVADO|5,00|0,00|5,00"), QStringLiteral("00001|PARAFUSO SEXTAVADO|10,00|0,00|10,00")},
         "84,00", "Filtros:"},
        {"customer 0", 0, {QStringLiteral("000010 ANA"), QStringLiteral("000020 ANA")},
         {QStringLiteral("Total do Cliente:|74,00"), QStringLiteral("Total do Cliente:|10,00")}, {}, "84,00", "Filtros:"},
        {"customer 20", 20, {QStringLiteral("000020 ANA")}, {QStringLiteral("Total do Cliente:|10,00")},
         {QStringLiteral("00001|PARAFUSO SEXTAVADO|10,00|0,00|10,00")}, "10,00", "Filtros: Cliente: 20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("vendas_produtos_por_cliente"), [&] {
            TqrVendasProdutosPorCliente::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList{c.Cliente});
        });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgCliente")), c.Grupos);
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgClienteRodape")), c.Totais);
        if (!c.Linhas.isEmpty()) {
            QStringList linhas;
            for (const QString& b : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) {
                const QStringList t = b.split(u'|');
                // Cells 0 and 2 are the code and the name; 6, 7 and 8 are subtotal, discount and
                // net value, the figures that the updates above prepared.
                linhas << QStringList{t.value(0), t.value(2), t.value(6), t.value(7), t.value(8)}.join(u'|');
            }
            // Lines of one product of a customer come in any order.
            QStringList esperado = c.Linhas;
            linhas.sort();
            esperado.sort();
            EXPECT_EQ(linhas, esperado);
        }
        // The gap between the label and the amount depends on the layout, so the pattern accepts
        // any run of white space there.
        EXPECT_TRUE(p.Texto.contains(QRegularExpression(QStringLiteral("Total Geral:\\s+") + QLatin1String(c.Geral))))
            << p.Texto.toStdString();
        EXPECT_TRUE(p.Texto.contains(QLatin1String(c.Filtro))) << p.Texto.toStdString();
    }
}

// A line whose product the company's registry lacks (the other company's
// code, an import) was sold all the same: it prints and counts.
TEST_F(TEntregasReservasTest, ProductsPerCustomerCountALineTheRegistryLacks) {
    Cliente(10, QStringLiteral("ANA"));
    Nota({.Id = 1, .Valor = 57, .Data = "2026-03-02 10:00:00", .Cliente = 10});
    Item({.Id = 1, .Nota = 1, .Produto = "0002", .Qtde = 1, .Preco = 45, .Liquido = 45});
    // The constructor registers no product 0099. A report that dropped lines without a matching
    // product would total 45,00 here instead of 45 + 12 = 57,00.
    Item({.Id = 2, .Nota = 1, .Produto = "0099", .Qtde = 3, .Preco = 4, .Liquido = 12});
    Executar(QStringLiteral("update notas_items set nsubtotal = vr_liq"));
    const TPrevisto p = Previsto(QStringLiteral("vendas_produtos_sem_cadastro"), [] {
        TqrVendasProdutosPorCliente::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList{QVariant()});
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgClienteRodape")), QStringList{QStringLiteral("Total do Cliente:|57,00")});
    EXPECT_TRUE(p.Texto.contains(QRegularExpression(QStringLiteral("Total Geral:\\s+57,00")))) << p.Texto.toStdString();
    // With no registered name to show, the code from the sale line is what identifies the product
    // on paper.
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("0099"))) << p.Texto.toStdString();
}

// Deliveries of the period with a deliverer and a document of the company,
// the whole last day included; a CF-e prints its equipment's serial as
// series; the deliverer and the status restrict; each group counts its own.
TEST_F(TEntregasReservasTest, DeliveryListingsByDayAndByDeliverer) {
    Entregador(1, "ANA");
    Entregador(2, "BRUNO");
    NotaEntrega(1, "59");
    NotaEntrega(2, "55");
    // Belongs to company 2. Delivery 13 uses it with a deliverer of company 1, so it is the
    // document's company that must keep that delivery out.
    NotaEntrega(3, "65", "2");
    Entrega({.Numero = 10, .Nota = 1, .Entregador = 1, .Status = "F", .Criacao = "2026-03-10 08:00:00"});
    // The last second of the period, which must be listed, while delivery 14 at midnight of April
    // 1st must not.
    Entrega({.Numero = 11, .Nota = 2, .Entregador = 2, .Status = "A", .Criacao = "2026-03-31 23:59:59"});
    Entrega({.Numero = 12, .Entregador = 1, .Status = "F", .Criacao = "2026-03-10 09:00:00"});  // no document
    Entrega({.Numero = 13, .Nota = 3, .Entregador = 1, .Status = "F", .Criacao = "2026-03-10 09:00:00"});
    Entrega({.Numero = 14, .Nota = 2, .Entregador = 1, .Status = "C", .Criacao = "2026-04-01 00:00:00"});
    Entrega({.Numero = 15, .Nota = 2, .Entregador = 1, .Status = "D", .Criacao = "2026-03-10 10:00:00"});

    // Document 1 is model 59, so its line reads CFE and ends in the equipment serial. Document 2
    // is model 55 and its lines read NFE and end in series 1. The stored status letters F, D and A
    // come out as words.
    const QString l10 = QStringLiteral("000010|001-ANA|Finalizada|001|1|CFE|SAT900004019");
    const QString l15 = QStringLiteral("000015|001-ANA|Ag. Devolução|001|2|NFE|1");
    const QString l11 = QStringLiteral("000011|002-BRUNO|Aberta|001|2|NFE|1");
    struct Caso {
        const char* Nome;
        QVariantList Parametros;
        QStringList Linhas, Grupos, Rodapes;
    };
    // The parameters are grouping, deliverer and status, in the order in which the deliveries
    // dialog sends them. An empty one filters nothing, and deliverer 0 counts as empty. No
    // delivery here has status E, so the last case expects nothing at all.
    const Caso casos[] = {
        {"by day", {0, {}, {}}, {l10, l15, l11}, {QStringLiteral("10/03/2026"), QStringLiteral("31/03/2026")},
         {QStringLiteral("Qtde: 2"), QStringLiteral("Qtde: 1")}},
        {"deliverer 2", {0, 2, {}}, {l11}, {QStringLiteral("31/03/2026")}, {QStringLiteral("Qtde: 1")}},
        {"deliverer 0 is all", {0, 0, QStringLiteral("F")}, {l10}, {QStringLiteral("10/03/2026")}, {QStringLiteral("Qtde: 1")}},
        {"status", {0, {}, QStringLiteral("E")}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Previstos returns a list because a run may open no preview at all, which the empty case
        // has to allow for.
        const QList<TPrevisto> p = Previstos(QStringLiteral("entregas_por_data"), [&] {
            TqrListagemEntregasPorData::Executar(Periodo(2026, 3, 1, 3, 31), c.Parametros);
        });
        if (c.Linhas.isEmpty()) {
            // A search that finds nothing may either open no report or open one without detail
            // lines; both pass.
            EXPECT_TRUE(p.isEmpty() || Bandas(p[0].Preparado, QStringLiteral("qrbDetail")).isEmpty());
            continue;
        }
        // ASSERT leaves the test when the count is wrong, which keeps p[0] below from reading past
        // an empty list.
        ASSERT_EQ(p.size(), 1);
        // Compared unsorted, so the order counts too: by day, and within March 10th delivery 10 of
        // 08:00 before delivery 15 of 10:00.
        EXPECT_EQ(Linhas(p[0], 7), c.Linhas);
        EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrgData")), c.Grupos);
        EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrgDataRodape")), c.Rodapes);
    }
    // The same three deliveries regrouped: ANA has 10 and 15, BRUNO has 11, so the footers count 2
    // and 1.
    const TPrevisto p = Previsto(QStringLiteral("entregas_por_entregador"), [] {
        TqrListagemEntregasPorEntregador::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList{1, {}, {}});
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgEntregador")),
              (QStringList{QStringLiteral("001-ANA"), QStringLiteral("002-BRUNO")}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgEntregadorRodape")),
              (QStringList{QStringLiteral("Qtde: 2"), QStringLiteral("Qtde: 1")}));
    // The creation time is cut to the minute, not rounded: 23:59:59 prints as 23:59.
    EXPECT_EQ(Linhas(p, 2), (QStringList{QStringLiteral("000010|10/03/2026 08:00"), QStringLiteral("000015|10/03/2026 10:00"),
                                         QStringLiteral("000011|31/03/2026 23:59")}));

    // A document of a model the code book lacks stops the printing.
    NotaEntrega(4, "99");
    // Added last on purpose: this delivery lies inside the period, so it would also stop the
    // listings checked above.
    Entrega({.Numero = 16, .Nota = 4, .Entregador = 1, .Status = "F", .Criacao = "2026-03-11 08:00:00"});
    // The preview is replaced by a callback that just prepares the report, so the pages are
    // produced without opening a window and the exception can reach the check below.
    QRSetPreviewInterface([](TQuickRep& R, bool) { R.Prepare(); });
    // The callback is set through a free function and would outlive this test. The guard clears it
    // on every way out, and it needs a name: an unnamed one would be destroyed, and clear the
    // callback, right here.
    const auto semPrevia = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [] { TqrListagemEntregasPorData::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList{0, {}, {}}); },
        QStringLiteral("Modelo de documento inexistente")));
}

// The deliveries of the orders by the chosen date: one line per delivery
// under its deliverer, each filter of the array restricting its column.
TEST_F(TEntregasReservasTest, DeliveriesByOrdersFollowEveryFilter) {
    Entregador(1, "ANA");
    Entregador(2, "BRUNO");
    Cliente(10, QStringLiteral("MARIA"));
    // Orders 500 and 501 differ in type, status, invoicing and delivery type. Each of those
    // filters therefore splits deliveries 20 and 21 from delivery 22.
    Pedido(1, 500, "V", "B", "T", 10, "1", "E");
    Pedido(2, 501, "P", "P", "F", 10, "1", "B");
    Pedido(3, 502, "V", "P", "F", 10);  // no delivery
    // Belongs to company 2, so its delivery 23 must be missing from every case, whatever the
    // filter.
    Pedido(4, 503, "V", "P", "F", 10, "2");
    // Has left but not finished; delivery 21 has done both and 22 neither. Choosing creation,
    // departure or conclusion as the date thus finds 3, 2 and 1 deliveries.
    Entrega({.Numero = 20, .Pedido = 1, .Entregador = 1, .Status = "E", .Criacao = "2026-03-10 08:00:00",
             .Saida = "2026-03-10 09:00:00"});
    Entrega({.Numero = 21, .Pedido = 1, .Entregador = 2, .Status = "F", .Criacao = "2026-03-11 08:00:00",
             .Saida = "2026-03-11 09:00:00", .Conclusao = "2026-03-11 11:00:00"});
    Entrega({.Numero = 22, .Pedido = 2, .Entregador = 1, .Status = "A", .Criacao = "2026-03-12 08:00:00"});
    Entrega({.Numero = 23, .Pedido = 4, .Entregador = 1, .Status = "A", .Criacao = "2026-03-12 08:00:00"});

    // Builds the 14 parameters with one of them set and the others empty, which means no filter.
    // Element 10 picks the date (0 is creation) and 12 shows the order's details. Both defaults
    // are written before element I, so filtro(10, 1) replaces the 0 instead of being overwritten
    // by it.
    const auto filtro = [](int I, const QVariant& V) {
        QVariantList p(14);
        p[10] = 0;
        p[12] = true;
        p[I] = V;
        return p;
    };
    struct Caso {
        const char* Nome;
        QVariantList Parametros;
        QStringList Entregas;
    };
    // Delivery 22 comes first although it was created last: lines are grouped by delivery type,
    // counter before own delivery, and then by deliverer. Elements 5 and 6 take lists whose values
    // are alternatives, so statuses A and F find 22 and 21.
    const Caso casos[] = {
        {"creation", filtro(10, 0), {"000000022", "000000020", "000000021"}},
        {"departure", filtro(10, 1), {"000000020", "000000021"}},
        {"conclusion", filtro(10, 2), {"000000021"}},
        {"deliverer", filtro(0, QStringLiteral("2")), {"000000021"}},
        {"customer", filtro(1, QStringLiteral("10")), {"000000022", "000000020", "000000021"}},
        {"order type", filtro(4, QStringLiteral("P")), {"000000022"}},
        {"order statuses", filtro(5, QVariantList{QStringLiteral("B")}), {"000000020", "000000021"}},
        {"delivery statuses", filtro(6, QVariantList{QStringLiteral("A"), QStringLiteral("F")}), {"000000022", "000000021"}},
        {"not invoiced", filtro(7, 1), {"000000022"}},
        {"invoiced", filtro(7, 2), {"000000020", "000000021"}},
        {"delivery number", filtro(8, QStringLiteral("21")), {"000000021"}},
        {"delivery type", filtro(11, QStringLiteral("E")), {"000000020", "000000021"}},
        {"order number", filtro(13, 501), {"000000022"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QList<TPrevisto> p = Previstos(QStringLiteral("entregas_por_pedidos"), [&] {
            TqrEntregasPorPedidos::Executar(Periodo(2026, 3, 1, 3, 31), c.Parametros);
        });
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(Linhas(p[0], 1), c.Entregas);
        // The total at the end must equal the number of lines the filter let through, not the
        // number of deliveries in the period.
        EXPECT_TRUE(p[0].Texto.contains(QStringLiteral("Qtde Entregas Total: %1").arg(c.Entregas.size())))
            << p[0].Texto.toStdString();
    }
    const TPrevisto p = Previsto(QStringLiteral("entregas_por_pedidos"), [&] {
        TqrEntregasPorPedidos::Executar(Periodo(2026, 3, 1, 3, 31), filtro(10, 0));
    });
    // Type B covers delivery 22 and type E covers 20 and 21, hence 1 and 2.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgTipoEntregaRodape")),
              (QStringList{QString::fromUtf8("Qtde Entregas (Balcão (Entrega imediata)): 1"),
                           QString::fromUtf8("Qtde Entregas (Entrega Própria): 2")}));
    // The deliverer's count starts again within each delivery type. ANA therefore has two footers
    // of 1, for deliveries 22 and 20, rather than a single one of 2.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgEntregadorRodape")),
              (QStringList{QStringLiteral("Qtde Entregas (001-ANA): 1"), QStringLiteral("Qtde Entregas (001-ANA): 1"),
                           QStringLiteral("Qtde Entregas (002-BRUNO): 1")}));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("DAV0000000500"))) << p.Texto.toStdString();
    // Same deliveries and same date as the run before, with just element 12 turned off, so a
    // difference in the text comes from hiding the order's details.
    QVariantList semPedido = filtro(10, 0);
    semPedido[12] = false;
    const TPrevisto s = Previsto(QStringLiteral("entregas_sem_pedido"), [&] {
        TqrEntregasPorPedidos::Executar(Periodo(2026, 3, 1, 3, 31), semPedido);
    });
    EXPECT_FALSE(s.Texto.contains(QStringLiteral("DAV0000000500")));
    EXPECT_FALSE(s.Texto.contains(QStringLiteral("Pedido -->")));
}

// What each dialog refuses, the dialog staying open with what was typed.
TEST_F(TEntregasReservasTest, DialogsRefuseBadInputInPortuguese) {
    Entregador(1, "ANA");
    Vendedor(2, QStringLiteral("JOAO"));
    Cliente(10, QStringLiteral("MARIA"));
    QdTeste::TModalRoteirizado modais;  // none may open
    TFormPtr<TfrmDlgParamRelEntregasPorPedidos> f(TForm::Create<TfrmDlgParamRelEntregasPorPedidos>());
    FotografarWidget(*f, QStringLiteral("dlg_entregas_por_pedidos"));
    // Holds the parameters of the last run. Three of the dialogs below write to it, so each check
    // must follow directly on the run it is about.
    QVariant recebido;
    // The dialog hands its parameters to this function instead of printing a report, which lets
    // the test compare exactly what would be sent. The period is ignored here.
    f->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebido = P; });
    // Codigo and Texto are null for a mark that is tested without typing a code, as with the PDV.
    struct Caso {
        QCheckBox* Marca;
        TztEdit* Codigo;
        const char* Texto;
        const char* Mensagem;
    };
    // Two kinds of bad input: numbers made of zeros, which stand for no number, and codes that are
    // not registered. The sellers that exist are 1 and 2, so 077 and 088 find nobody.
    const Caso casos[] = {
        {f->chkPdv, nullptr, nullptr, "Informe um PDV válido e tente novamente"},
        {f->chkNumEntrega, f->edtNumEntrega, "000000000", "Informe um número de entrega válido e tente novamente"},
        {f->chkEntregador, f->edtCodEntregador, "009", "Informe um entregador válido e tente novamente"},
        {f->chkCliente, f->edtCodCliente, "000099", "Informe um cliente válido e tente novamente"},
        {f->chkVendedor, f->edtCodVendedor, "077", "Informe um vendedor válido e tente novamente"},
        {f->chkCorretor, f->edtCodCorretor, "088", "Informe um corretor válido e tente novamente"},
        {f->chkNumPedido, f->edtNumPedido, "0", "Informe um número de pedido válido e tente novamente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        c.Marca->setChecked(true);
        if (c.Codigo) c.Codigo->SetText(QLatin1String(c.Texto));
        // Emptied before each attempt, so that the null check below proves this very run never
        // reached the executor.
        recebido = QVariant();
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->Executar(); }, QString::fromUtf8(c.Mensagem)));
        EXPECT_TRUE(recebido.isNull());
        if (c.Codigo) { EXPECT_EQ(c.Codigo->Text(), QLatin1String(c.Texto)); }
        // The bad code stays in its field, so the mark has to come off, or the next case could be
        // refused for this filter instead of its own.
        c.Marca->setChecked(false);
    }
    // All good: each element where the report reads it.
    f->chkEntregador->setChecked(true);
    f->edtCodEntregador->SetText(QStringLiteral("001"));
    f->chkVendedor->setChecked(true);
    f->edtCodVendedor->SetText(QStringLiteral("002"));
    // The fourth status in the list is the one sent as F, inside a list because several can be
    // marked.
    f->ckbStatus->item(3)->setCheckState(Qt::Checked);
    f->cboTipoData->setCurrentIndex(2);
    f->cboStatusFaturamento->setCurrentIndex(2);
    f->cboTipoEntrega->setCurrentIndex(3);
    f->chkExibirDetalhesPed->setChecked(false);
    f->Executar();
    // The same 14 positions that filtro fills for the report. The broker and customer codes typed
    // in the loop are still in their fields but unmarked, so their elements must stay empty.
    QVariantList esperado(14);
    esperado[0] = 1;
    esperado[2] = 2;
    esperado[6] = QVariantList{QStringLiteral("F")};
    esperado[7] = 2;
    esperado[10] = 2;
    esperado[11] = QStringLiteral("T");
    esperado[12] = false;
    EXPECT_EQ(recebido, QVariant(esperado));

    TFormPtr<TfrmDlgParamRelReserPorPedidoVenda> r(TForm::Create<TfrmDlgParamRelReserPorPedidoVenda>());
    FotografarWidget(*r, QStringLiteral("dlg_reservas_por_pedido"));
    // The number is open for typing once an order type is chosen, since a number alone does not
    // identify an order: a V and a P may share it.
    EXPECT_FALSE(r->edtNumPedido->isEnabled());
    r->cboTipoPedido->setCurrentIndex(2);
    EXPECT_TRUE(r->edtNumPedido->isEnabled());
    EXPECT_EQ(r->TipoEscolhido(), QStringLiteral("V"));
    // With a type chosen and no number typed yet, confirming is refused.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { r->btnOkClick(); }, QString::fromUtf8("Informe um número válido e tente novamente")));
    r->edtNumPedido->SetText(QStringLiteral("123"));
    r->cboTipoPedido->setCurrentIndex(3);
    // Changing the type puts the number back to nine zeros, so 123 typed for one type is not
    // carried over to the other.
    EXPECT_EQ(r->edtNumPedido->Text(), QStringLiteral("000000000"));

    TFormPtr<TfrmDlgParamRelEntregas> e(TForm::Create<TfrmDlgParamRelEntregas>());
    FotografarWidget(*e, QStringLiteral("dlg_entregas"));
    e->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebido = P; });
    e->edtCodEntregador->SetText(QStringLiteral("009"));
    // An unknown deliverer is reported in the name field and raises nothing. The run below still
    // goes ahead and sends code 9, unlike in the dialog by orders, which refuses it.
    e->ValidarEntregador();
    EXPECT_EQ(e->edtNomeEntregador->Text(), QString::fromUtf8("ENTREGADOR NÃO CADASTRADO"));
    e->cboAgrupamento->setCurrentIndex(1);
    e->cboStatus->setCurrentIndex(2);
    e->Executar();
    // Grouping index 1, deliverer 9 as a number without its leading zeros, and status E for index
    // 2.
    EXPECT_EQ(recebido, QVariant(QVariantList{1, 9, QStringLiteral("E")}));
    e->edtCodEntregador->SetText(QStringLiteral("001"));
    e->ValidarEntregador();
    EXPECT_EQ(e->edtNomeEntregador->Text(), QStringLiteral("ANA"));
    e->edtCodEntregador->SetText(QStringLiteral("000"));
    e->cboStatus->setCurrentIndex(0);
    e->Executar();
    // Code 000 and the first status are sent as empty values, which the report reads as no filter.
    // The grouping is still 1 from the earlier choice.
    EXPECT_EQ(recebido, QVariant(QVariantList{1, {}, {}}));

    QdTeste::TCaixasRoteirizadas caixas;
    TFormPtr<TfrmDlgParamRelVendasProdutosPorCliente> v(TForm::Create<TfrmDlgParamRelVendasProdutosPorCliente>());
    FotografarWidget(*v, QStringLiteral("dlg_vendas_produtos_por_cliente"));
    v->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebido = P; });
    v->edtCodigoCliente->SetText(QStringLiteral("99"));
    v->edtCodigoClienteExit();
    // Leaving the field with an unknown customer opens exactly one message box. ASSERT also guards
    // the call to Ultima, which needs a box to look at.
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Cliente não cadastrado"));
    EXPECT_EQ(v->edtCodigoCliente->Text(), QStringLiteral("99"));
    // The warning does not block the report: the unknown code is kept and sent as 99.
    v->Executar();
    EXPECT_EQ(recebido, QVariant(QVariantList{99}));
    v->edtCodigoCliente->SetText(QStringLiteral("10"));
    v->edtCodigoClienteExit();
    EXPECT_EQ(v->edtNomeCliente->Text(), QStringLiteral("MARIA"));
    v->edtCodigoCliente->SetText(QStringLiteral("0"));
    v->Executar();
    // Customer 0 becomes a list holding one null value, not an empty list. It is the same
    // parameter that the products per customer test passes for everybody.
    EXPECT_EQ(recebido, QVariant(QVariantList{QVariant()}));
}

}  // namespace tst_repEntregasReservas_impl
