// The consumer-receipt registration's tests: the purchasing fixture's company
// "1" (CNPJ 11222333000181, São Paulo, user 1 logged on) with what the demo
// receipts of db/demo/cfe name: products 900001 and 900002, payment forms
// "01" and "03", seller 1, sale type 1 listing CFOP 5102, and DAV 456 of
// R$ 87,50 with the receipt's two lines. Message boxes are recorded and
// answered from a list; the receipt's session is the fixture's.
#pragma once

#include "../../qd_compras/tests/BancoCompras.h"

#include <uLancamentoCFe.h>

#include <MessageHook.h>

#include <QRegularExpression>
#include <QStringList>

#include <deque>
#include <memory>

// Sets up a database in which the demo receipt can be registered, and a TLancamentoCFe whose
// pages, questions and message boxes are all captured. The rows are inserted first, then the
// message hook is installed, and the object under test is created last; the destructor undoes the
// last two in reverse order. A test usually puts its answers in Respostas, calls CarregarCompleto,
// runs an operation, and then checks the recorded messages, the inconsistency list or the tables.
class TLancamentoCFeTeste : public TBancoCompras {
protected:
    TLancamentoCFeTeste() {
        // Matching on the company code updates the row if the base fixture already has it and
        // inserts it otherwise, so the CNPJ is the expected one in both cases.
        Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc, auf) values ('1', "
                                "'FERRAGENS SAO JOAO', '11222333000181', 'SP') matching (acodemp)"));
        Parametro(QStringLiteral("cfop_venda_cons_st = '5405'"));
        NovoProduto(QStringLiteral("900001"), {{QStringLiteral("aunidade"), QStringLiteral("UN")},
                                               {QStringLiteral("alegendaaliquota"), QStringLiteral("F")}});
        NovoProduto(QStringLiteral("900002"), {{QStringLiteral("aunidade"), QStringLiteral("LT")},
                                               {QStringLiteral("alegendaaliquota"), QStringLiteral("F")}});
        // The row id and the code are different things: id 1 has code '01'. CarregarCompleto links
        // the payment by the code.
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (3, '03', 'CARTAO')"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, acodempresa) values "
                                "(1, 'CARLOS', 'V', '1')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        // The link between the sale type and CFOP 5102 is a row of its own; without it the type
        // would list no CFOP.
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (1, '5102')"));
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('5102', 'VENDA')"));
        // The order has id 45 and number 456. Its items and reservations refer to the id, while
        // CarregarCompleto enters the number, as a user would.
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, valorpedido, lfaturado, "
                                "vendedor_id, modify) values (45, 456, 'V', 'A', '1', 87.50, 'F', 1, 0)"));
        // The two lines add up to the order's value: 50 x 0.35 is 17.50 and 0.25 x 280.00 is
        // 70.00, together 87.50. A change to a line has to be made in the header too.
        for (const auto& [item, produto, qtde, preco] :
             {std::tuple{1, "900001", 50.0, 0.35}, std::tuple{2, "900002", 0.25, 280.0}})
            Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, "
                                    "status, acodempresa) values (45, :i, :p, :q, :v, 'E', '1')"),
                     {{QStringLiteral("i"), item},
                      {QStringLiteral("p"), QString::fromLatin1(produto)},
                      {QStringLiteral("q"), qtde},
                      {QStringLiteral("v"), preco}});
        // The DAV reserved its goods when it was saved.
        for (const auto& [produto, reservado] : {std::pair{"900001", 50.0}, std::pair{"900002", 0.25}}) {
            // The same two values go into three statements, so the reserved quantity agrees in
            // both stock tables and in the reservation row. For 900001 that means 100 in stock
            // with 50 reserved.
            const fb::ParamValues p = {{QStringLiteral("p"), QString::fromLatin1(produto)},
                                       {QStringLiteral("q"), reservado}};
            Executar(QStringLiteral("update produtos_estoque set nestoqatual = 100, nestoqreserv = :q where "
                                    "acodproduto = :p"),
                     p);
            Executar(QStringLiteral("update produtos set nestoqatual = 100, nestoqreserv = :q where acodproduto = :p"),
                     p);
            Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, sestacao, quant, pedido_id) "
                                    "values ('1', :p, 1, :q, 45)"),
                     p);
            // A movement of 100 with a balance of 100, so the movement history starts from the
            // same quantity as the stock columns.
            Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                                    "estoqueatual, setor_id) values ('2026-12-01', '1', :p, 100, 'I', 100, 1)"),
                     {{QStringLiteral("p"), QString::fromLatin1(produto)}});
        }
        // Fixes the starting point of the note numbers: the next value drawn from this generator
        // in steps of 1 is 501, whatever ran before.
        Executar(QStringLiteral("set generator notas_idgen to 500"));
        // The hook is global to the process, so the previous one is kept for the destructor to put
        // back.
        FAnterior = SetMessageBoxHook([this](const QString& Texto, const QString& Titulo, int) {
            Mensagens << Titulo + u'|' + Texto;
            // A box the test did not foresee is answered No, and its text is still in Mensagens.
            // Answers are used up in the order they were queued, one for each box.
            if (Respostas.empty()) return IDNO;
            const int r = Respostas.front();
            Respostas.pop_front();
            return r;
        });
        Lancamento = std::make_unique<TLancamentoCFe>(Sessao);
        // Page changes are only recorded, since there is no screen here to switch.
        Lancamento->MostrarPagina = [this](const QString& Pagina) { Paginas << Pagina; };
        // Asked as the screen asks: the boxes the hook above records.
        Lancamento->OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
            return MessageBox(Texto, Titulo, Flags);
        };
    }
    ~TLancamentoCFeTeste() override {
        // The object goes first, while the hook is still in place, so a box shown during its
        // destruction would still be recorded and not opened on the screen.
        Lancamento.reset();
        SetMessageBoxHook(FAnterior);
    }

    static QString Arquivo(const char* Nome) {
        // The path depends on the environment variable QD_SOURCE_DIR. If it is not set the path
        // starts at "/db" and the receipt is not found.
        return qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/cfe/") + QLatin1String(Nome);
    }
    static constexpr const char* CupomDAV = "cfe_000123_dav.xml";
    static constexpr const char* CupomOutraEmpresa = "cfe_000124_outra_empresa.xml";

    // The demo receipt of DAV 456 loaded and completed as a user would:
    // the payment linked to form "01", seller 1 with a commission.
    void CarregarCompleto(bool ComPedido = true) {
        // Must come first: the payment and header records edited below are the ones the load
        // creates.
        Lancamento->CarregarXML(Arquivo(CupomDAV));
        TClientDataSet& p = Lancamento->cdsPgtos;
        // Only the first payment is linked, so a receipt with more than one would keep the others
        // without a form.
        p.First();
        p.Edit();
        p.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(QStringLiteral("01"));
        p.Post();
        TClientDataSet& d = Lancamento->cdsDados;
        d.Edit();
        // With ComPedido false the order number stays as the load left it, for tests of a receipt
        // that the user did not tie to the order.
        if (ComPedido) d.FieldByName(QStringLiteral("NUM_PEDIDO")).SetAsInteger(456);
        d.FieldByName(QStringLiteral("COD_VENDEDOR")).SetAsInteger(1);
        d.FieldByName(QStringLiteral("VR_COMISSAO_VEND")).SetAsCurrency(Currency(2.19));
        d.Post();
    }
    // The inconsistency rows as "tipo|descricao", in the list's order.
    QStringList Inconsistencias() {
        // Walks the object's own list and leaves its cursor at the end. An empty list gives no
        // lines.
        QStringList linhas;
        TClientDataSet& i = Lancamento->cdsInconsistencias;
        for (i.First(); !i.Eof(); i.Next())
            linhas << i.FieldByName(QStringLiteral("tipo")).AsString() + u'|' +
                          i.FieldByName(QStringLiteral("descricao")).AsString();
        return linhas;
    }
    // The pattern is anchored and includes the separator, so only rows whose type is exactly "E"
    // are kept; an "E" in the description does not count.
    QStringList Erros() { return Inconsistencias().filter(QRegularExpression(QStringLiteral("^E\\|"))); }

    std::unique_ptr<TLancamentoCFe> Lancamento;
    QStringList Mensagens, Paginas;
    // Filled by the test before the action that asks, with the answer to the first box at the
    // front.
    std::deque<int> Respostas;
    TMessageBoxHook FAnterior;
};
