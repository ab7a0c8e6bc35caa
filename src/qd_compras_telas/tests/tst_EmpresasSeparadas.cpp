// Two companies on one database, each with its own product 0001 (another
// description, stock, subclass), purchase order, quotation, approved request
// and purchase note: every path below, run for each company, sees only that
// company's rows.
#include "../../qd_compras/tests/BancoCotacao.h"

#include <dmCotacao.h>
#include <dmInventario.h>
#include <dmPedidosCompra.h>
#include <dmSolicitacoesCompras.h>
#include <fmDlgSelecionarSolicitacoesCompras.h>
#include <repPedidoCompra.h>
#include <repResumoComprasPorSubClasse.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <TeEngine.h>

#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace tst_EmpresasSeparadas_impl {

// Both companies share the product code 0001 and the request number 5, but their figures differ,
// so a query that leaves out the company gives a wrong, doubled or summed value. Row ids end in
// the company digit: order 61 or 62, quotation 71 or 72, purchase note 81 or 82. The paths find
// their rows by that arithmetic (60 + E, 70 + E), so a new seeded row should keep to it.
class TEmpresasSeparadasTest : public TBancoCotacao {
protected:
    // Runs in dependency order: company 2, its sectors and its products come first, then the loop
    // gives both companies matching rows. Company 1's own 0001 is not inserted here; the loop only
    // updates it, so it has to exist already.
    TEmpresasSeparadasTest() {
        Executar(
            QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('2', "
                           "'LOJA DOIS LTDA', 'LOJA DOIS', '12345678000276')"));
        Executar(
            QStringLiteral("insert into formas_pgto (id, codigo, descricao, linativo, flags) values (1, '00', "
                           "'A DEFINIR', 'F', 0)"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '02')"));
        // Supplier 2 is company 2's.
        Executar(QStringLiteral("update fornecedor set acodempresa = '2' where acodfornecedor = 2"));
        // Each company's store and its fiscal twin, as in the demo.
        for (const auto& [setor, empresa] : {std::pair{1, "1"}, {1001, "1"}, {21, "2"}, {1021, "2"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:s, 'LOJA', :e)"),
                     {{QStringLiteral("s"), setor}, {QStringLiteral("e"), QLatin1String(empresa)}});
        // Only sector 21 is passed for 0001, because the loop below inserts the row of sector 1021
        // itself with a quantity of its own. Product 0099 is given both sectors.
        NovoProduto(
            QStringLiteral("0001"),
            {{QStringLiteral("acodempresa"), QStringLiteral("2")}, {QStringLiteral("aunidade"), QStringLiteral("UN")}},
            {21});
        // Company 2 alone has product 0099.
        NovoProduto(QStringLiteral("0099"),
                    {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                     {QStringLiteral("aunidade"), QStringLiteral("UN")},
                     {QStringLiteral("nestoquemin"), 5},
                     {QStringLiteral("npontoressup"), 0}},
                    {21, 1021});
        // Puts 0099 below its minimum of 5. No company filter is needed, since only company 2 has
        // this code.
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 1 where acodproduto = '0099'"));
        Executar(
            QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (901, "
                           "'0001', 'UN', 1)"));
        Executar(
            QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (902, "
                           "'0099', 'UN', 1)"));
        // The first letter is the request's status (A open, P in process) and the second its
        // approval (A approved, P pending). The 6 units come back as the quantity of the quotation
        // item in the minimum-stock path.
        Aberta0099 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0099"), 6,
                                     {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
        // Company 1 has a quotation in progress.
        Executar(
            QStringLiteral("insert into cotacao (row_id, codigo, acodempresa, status, datahora, data_termino) values "
                           "(73, 11, '1', 'E', '2026-12-01', '2026-12-10')"));
        // Every statement in this loop that touches product 0001 names the company, because the
        // code alone matches the rows of both.
        for (const int e : {1, 2}) {
            const QString empresa = QString::number(e);
            // Puts the company digit wherever {e} stands, inside numbers too: for company 2, 6{e}
            // becomes 62, {e}0 becomes 20 and {e}00 becomes 200. This works only while the company
            // code is a single digit.
            const auto sql = [&](const char* Texto) {
                Executar(QString::fromLatin1(Texto).replace(QStringLiteral("{e}"), empresa));
            };
            sql("insert into subclasses (acodsubclasse, adescricao) values ({e}, 'SUBCLASSE {e}')");
            // The description carries the company number, so text taken from the wrong product row
            // is recognisable. The supplier code is the company number as well, which the
            // last-supplier checks rely on.
            sql("update produtos set adescricao = 'PARAFUSO DA EMPRESA {e}', nestoqatual = {e}0, asubclasse = {e}, "
                "icodforn = {e} where acodproduto = '0001' and acodempresa = '{e}'");
            // Sets all of the company's existing stock rows of 0001, whatever their sector. It has
            // to run before the insert of the fiscal twin's row below, or that row's 2 or 50 would
            // be overwritten with 10 or 20.
            sql("update produtos_estoque set nestoqatual = {e}0 where acodproduto = '0001' and acodempresa = '{e}'");
            // The minimum stock of 0001: company 1 below it, company 2 above.
            sql("update produtos set nestoquemin = 5, npontoressup = 0 where acodproduto = '0001' and acodempresa = "
                "'{e}'");
            // The fiscal twin's quantity decides which company is below the minimum of 5: company
            // 1 has 2 here and company 2 has 50, while the store rows, 10 and 20, are above it for
            // both. Paths that show the store's stock must give 10 or 20, so a twin's figure mixed
            // in would be noticed.
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                    "values (:e, '0001', :s, :q)"),
                     {{QStringLiteral("e"), empresa},
                      {QStringLiteral("s"), e == 1 ? 1001 : 1021},
                      {QStringLiteral("q"), e == 1 ? 2 : 50}});
            // Purchase order 6e.
            sql("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, formapgto, "
                "tipo_frete, dataemissao) values (6{e}, 6{e}, 'C', 'P', 'A', 1, '{e}', '00', '1', '2026-12-10 09:30')");
            sql("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, desconto, npercipi, "
                "aunidade, "
                "status, acodempresa) values (6{e}, 1, '0001', 3, 10, 0, 0, 'UN', 'E', '{e}')");
            // Quotation 7e, finished, supplier 1 the winner of its one item.
            sql("insert into cotacao (row_id, codigo, acodempresa, status, datahora, data_termino, "
                "ganhadores_definidos) "
                "values (7{e}, {e}, '{e}', 'F', '2026-12-01', '2026-12-10', 'T')");
            // The 4 units equal those of the in-process request created below for the same
            // product, which the path that creates the winners' orders expects to see finished.
            sql("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, adescricao, aunidade, qtde) "
                "values (7{e}, 7{e}, 1, '0001', 'PARAFUSO', 'UN', 4)");
            sql("insert into cotacao_forn (row_id, cotacao_item_id, cod_fornecedor, vr_unit, ganhador) values (7{e}, "
                "7{e}, 1, 2.5, 'T')");
            // An approved request in process, on no order, of the number both companies use.
            Solicitacao[e] = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0001"), 4,
                                             {{QStringLiteral("acodempresa"), empresa}, {QStringLiteral("codigo"), 5}});
            // An open approved request of 0001: 3 units for company 1, 7 for company 2.
            Aberta[e] = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0001"),
                                        e == 1 ? 3 : 7, {{QStringLiteral("acodempresa"), empresa}});
            // A purchase note of e00,00.
            sql("insert into notas (id, acodempresa, tipo, modelo, especie, documento, astatus, dentsaid, "
                "tipo_nota_id) "
                "values (8{e}, '{e}', 'E', '55', 'N', 8{e}, 'E', '2026-12-05', 1)");
            sql("insert into notas_items (nota_id, item_id, acodproduto, astatus, vr_liq, vr_frete, vr_seguro, "
                "vr_despesas, vr_icms_st, vr_ipi, nvaloripi) values (8{e}, 1, '0001', 'E', {e}00, 0, 0, 0, 0, 0, 0)");
        }
        // Commits the seed and opens a new transaction, so a later rollback in a path cannot take
        // these rows away.
        Sessao->Commit();
        Sessao->StartTransaction();
    }
    // The loop of the test ends on company 2, so company 1 is put back as the current one for
    // whatever runs next.
    ~TEmpresasSeparadasTest() override { DefinirEmpresa("1", QStringLiteral("SP")); }

    // Of either company: what Acao raised ("aceito" when nothing).
    static QString Recusa(const std::function<void()>& Acao) {
        // Only Exception is turned into text. Anything else thrown by the action passes through
        // and ends the test.
        try {
            Acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("aceito");
    }

    // Product 0001 typed into Campo of a new line of Itens, as "description/
    // Outra" of the line it filled, then "|" and what typing company 2's own
    // product 0099 in another line raised.
    static QString DigitarProdutos(TDataSet& Itens, const QString& Campo, const QString& Outra) {
        // Setting the product field is what makes the data set look the product up and fill the
        // rest of the line, so the other fields are read straight after it, before any Post.
        Itens.Append();
        Itens.FieldByName(Campo).SetAsString(QStringLiteral("0001"));
        const QString r =
            Itens.FieldByName(QStringLiteral("adescricao")).AsString() + u'/' + Itens.FieldByName(Outra).AsString();
        // The typed line is dropped rather than posted, which leaves the document as it was and
        // lets the second product start on a fresh line.
        Itens.Cancel();
        Itens.Append();
        const QString outro = Recusa([&] { Itens.FieldByName(Campo).SetAsString(QStringLiteral("0099")); });
        // Needed in both outcomes: whether 0099 was refused or accepted, the appended line is
        // still being edited.
        Itens.Cancel();
        return r + u'|' + outro;
    }
    // What company E must see of a typed product: its own 0001 (Resto follows
    // the description), and 0099 refused but for company 2.
    static QString ProdutosDaEmpresa(int E, const QString& Resto) {
        // For company 1 with "/1" as Resto this gives "PARAFUSO DA EMPRESA 1/1|Produto não
        // cadastrado"; for company 2, "PARAFUSO DA EMPRESA 2/1|aceito". The three texts are
        // replaced in one call, so a percent sign inside Resto would not be taken for a
        // placeholder.
        return QStringLiteral("PARAFUSO DA EMPRESA %1%2|%3")
            .arg(QString::number(E), Resto,
                 E == 1 ? QStringLiteral("Produto não cadastrado") : QStringLiteral("aceito"));
    }

    // Indexed by company number, 1 or 2, with slot 0 unused. That also makes 3 - E the index of
    // the other company.
    int Solicitacao[3] = {};
    // Same indexing. The units differ, 3 for company 1 and 7 for company 2, so a quantity taken
    // from the wrong request is visible.
    int Aberta[3] = {};
    int Aberta0099 = 0;
    // In-process requests of 0001 and 0005, one per company.
    int EmProcesso[3] = {};
    // Filled during company 1's run of its path and read again in company 2's, so it has to
    // outlive a single call of the lambda. EmProcesso and Trocada work the same way.
    int Removida[3] = {};
    // Requests of 0001 still pending approval, one per company, which the last path tries to
    // change to product 0007.
    int Trocada[3] = {};
};

}  // namespace tst_EmpresasSeparadas_impl

using namespace tst_EmpresasSeparadas_impl;

// All paths share one database and run in table order, with nothing reset between them, so the
// order is part of the test. The dialog path expects the seeded requests before later paths finish
// them, and the open-quotation path needs the quotation saved by the one above it. Insert a new
// path only after checking which rows it changes for those below.
TEST_F(TEmpresasSeparadasTest, CadaCaminhoVeSoAEmpresaAtual) {
    const struct {
        // Names the path in the failure trace; it holds accented UTF-8 text and is decoded as such
        // in the loop.
        const char* Caminho;
        // What the path gives for company E, and what it must give.
        std::function<QString(int E)> Executar;
        // Called after the path itself, for the same company. Results are compared as plain text,
        // with fields and rows joined by separators, so an extra or missing row changes the
        // string.
        std::function<QString(int E)> Esperado;
    } caminhos[] = {
        {"solicitações para um pedido novo",
         [this](int) {
             const QString anterior = QDir::currentPath();
             QDir::setCurrent(Pasta.Caminho());  // where the dialog keeps its station choice
             // Declared before the dialog, so the dialog is destroyed first, while the temporary
             // folder is still current. The guard also restores the directory when something below
             // throws.
             const auto voltar = qScopeGuard([&] { QDir::setCurrent(anterior); });
             std::unique_ptr<TfrmDlgSelecionarSolicitacoesCompras> dlg(
                 TForm::Create<TfrmDlgSelecionarSolicitacoesCompras>());
             // The -1 stands for an order that has no row yet, so no request is already linked to
             // it.
             dlg->LerParametros(
                 QJsonObject{{QStringLiteral("pedido_id"), -1}, {QStringLiteral("selecionar_todos"), true}});
             dlg->Carregar();
             dlg->AplicarFiltro();
             QList<int> ids;
             TClientDataSet& d = dlg->cdsSolicitacoes;
             for (d.First(); !d.Eof(); d.Next()) ids << d.FieldByName(QStringLiteral("ID_SC")).AsInteger();
             // Both sides are sorted by id, which keeps the check independent of the order in
             // which the dialog lists the requests.
             std::sort(ids.begin(), ids.end());
             QStringList r;
             for (const int i : ids) r << QString::number(i);
             return r.join(u',');
         },
         [this](int E) {
             // The dialog offers in-process requests as well as open ones, so each company expects
             // two ids, and company 2 a third for 0099.
             QList<int> ids{Solicitacao[E], Aberta[E]};
             if (E == 2) ids << Aberta0099;
             std::sort(ids.begin(), ids.end());
             QStringList r;
             for (const int i : ids) r << QString::number(i);
             return r.join(u',');
         }},
        {"aprovação de solicitação de um produto da outra empresa",
         [this](int E) {
             // The request belongs to company E but names a product that only company 2 has. The
             // validation must therefore look for the product within the company: a search by code
             // alone would find 0099 for company 1 too.
             const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0099"), 1,
                                            {{QStringLiteral("acodempresa"), QString::number(E)}});
             return Recusa([&] { TSolicitacoesCompras::ValidarAprovacao(id, Sessao->Contexto()); });
         },
         [](int E) {
             // Company 1 gets the same message as for a product that does not exist, and company
             // 2's request passes.
             return E == 1 ? QStringLiteral("Produto: 0099, não informado e/ou é inválido. Verifique e tente novamente")
                           : QStringLiteral("aceito");
         }},
        {"solicitação digitada no vínculo do pedido",
         [this](int E) {
             TPedidosCompra pedido(nullptr, Sessao->Contexto());
             EXPECT_TRUE(pedido.FindByKey(60 + E));
             pedido.Edit();
             pedido.Solicitacoes().Append();
             // Number 5 is used by one request in each company, so the id filled in by the lookup
             // shows which company's request was taken.
             pedido.Solicitacoes().FieldByName(QStringLiteral("cod_sc")).SetAsInteger(5);
             const QString id = pedido.Solicitacoes().FieldByName(QStringLiteral("solicitacao_compra_id")).AsString();
             // Both the link and the order's edit are cancelled, so the request stays on no order.
             // The path that creates the winners' orders later needs it unlinked.
             pedido.Solicitacoes().Cancel();
             pedido.Cancel();
             return id;
         },
         [this](int E) { return QString::number(Solicitacao[E]); }},
        {"produto digitado no pedido de compra",
         [this](int E) {
             TPedidosCompra pedido(nullptr, Sessao->Contexto());
             EXPECT_TRUE(pedido.FindByKey(60 + E));
             pedido.Edit();
             // The extra field is expected to be 1 for either company although their open requests
             // hold 3 and 7 units, so it is not a sum of units.
             const QString r =
                 DigitarProdutos(pedido.Itens(), QStringLiteral("produto_id"), QStringLiteral("qtde_solicit_desvinc"));
             pedido.Cancel();
             return r;
         },
         [](int E) { return ProdutosDaEmpresa(E, QStringLiteral("/1")); }},
        {"produto digitado na solicitação de compra",
         [this](int E) {
             TSolicitacoesCompras solicitacao(nullptr, Sessao->Contexto());
             // A null key opens the request without a current record, ready for the Append.
             solicitacao.FindByKey(QVariant());
             solicitacao.Append();
             solicitacao.SetCodigoProduto(QStringLiteral("0001"));
             const QString r = solicitacao.GetDescricaoProduto();
             // The second code is typed into the same unsaved request, after the first description
             // was read, so the refusal cannot disturb that result.
             const QString outro = Recusa([&] { solicitacao.SetCodigoProduto(QStringLiteral("0099")); });
             solicitacao.Cancel();
             return r + u'|' + outro;
         },
         [](int E) { return ProdutosDaEmpresa(E, QString()); }},
        {"cotação em andamento",
         [this](int) { return QString::number(TCotacao(nullptr, Sessao->Contexto()).CotacaoEmAndamento()); },
         [](int E) { return E == 1 ? QStringLiteral("11") : QStringLiteral("0"); }},
        {"cotação nova com os itens abaixo do mínimo",
         [this](int E) {
             TCotacao cotacao(nullptr, Sessao->Contexto());
             // Opens the quotation on a key that no seeded row has, so that Insert starts a new
             // one instead of working beside an existing record.
             cotacao.Localizar(-1);
             cotacao.Insert();
             cotacao.FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("ABAIXO DO MINIMO"));
             cotacao.IncluirItensAbaixoDoMinimo(true);
             // Each item is written as product:quantity:stock, which for company 1 gives
             // 0001:3:10.
             QStringList itens;
             TDataSet& i = cotacao.Itens();
             for (i.First(); !i.Eof(); i.Next())
                 itens << i.FieldByName(QStringLiteral("acodproduto")).AsString() + u':' +
                              i.FieldByName(QStringLiteral("qtde")).AsString() + u':' +
                              i.FieldByName(QStringLiteral("nestoqatual_disp_vendas")).AsString();
             // ApplyUpdates returns the number of rows that failed, so 0 means everything was
             // saved.
             EXPECT_EQ(cotacao.ApplyUpdates(), 0);
             // Keeps the saved quotation for the next path, which looks for 0001 in an open
             // quotation.
             Sessao->Commit();
             Sessao->StartTransaction();
             // Saved, the quotation takes its company's open requests of its products into process.
             return itens.join(u';') + u'|' +
                    Linhas(QStringLiteral("select acodempresa, codigo_produto, status from solicitacoes_compras where "
                                          "id in (:a, :b, :c) order by 1, 2"),
                           {{QStringLiteral("a"), Aberta[1]},
                            {QStringLiteral("b"), Aberta[2]},
                            {QStringLiteral("c"), Aberta0099}});
         },
         [](int E) {
             // Company 1 quotes the 3 units it requested, and only its own request goes from A to
             // P. Company 2 then quotes 0099 with the 6 approved units, without the pending unit
             // added by the approval path. Its request of 0001 stays A, because that product is
             // above its minimum, and the P of company 1 is left over from the first run.
             return E == 1 ? QStringLiteral("0001:3:10|1:0001:P;2:0001:A;2:0099:A")
                           : QStringLiteral("0099:6:1|1:0001:P;2:0001:A;2:0099:P");
         }},
        {"produto numa cotação em aberto",
         [this](int) {
             // Company 2's quotation 72 also holds 0001, but it is finished and must not count as
             // open.
             return TCotacao(nullptr, Sessao->Contexto()).ProdutoEmCotacaoAberta(QStringLiteral("0001"))
                        ? QStringLiteral("sim")
                        : QStringLiteral("não");
         },
         // The quotation just saved by company 1 holds it; company 2's holds 0099 only.
         [](int E) { return E == 1 ? QStringLiteral("sim") : QStringLiteral("não"); }},
        {"impressão do pedido de compra",
         [this](int E) {
             const QString pdf = Pasta.Arquivo(QStringLiteral("pedido%1.pdf").arg(E));
             TqrPedidoCompra::Imprimir(QJsonObject{{QStringLiteral("id"), 60 + E}}, false, pdf, true);
             const QString texto = QdTeste::TextoDoPdf(pdf);
             // The order has one item. A product join on the code alone would print it once per
             // company and give 2 lines. The second figure is 0 when the description printed is
             // not that of company E.
             return QStringLiteral("%1 linha(s), empresa %2")
                 .arg(texto.count(QStringLiteral("PARAFUSO DA EMPRESA")))
                 .arg(texto.contains(QStringLiteral("PARAFUSO DA EMPRESA %1").arg(E)) ? E : 0);
         },
         [](int E) { return QStringLiteral("1 linha(s), empresa %1").arg(E); }},
        {"itens da cotação",
         [this](int E) {
             TCotacao cotacao(nullptr, Sessao->Contexto());
             EXPECT_TRUE(cotacao.FindByKey(70 + E));
             TDataSet& itens = cotacao.Itens();
             QStringList r;
             // Each quotation has a single item, so a second group after a semicolon would mean
             // that the other company's 0001 was joined in.
             for (itens.First(); !itens.Eof(); itens.Next())
                 r << itens.FieldByName(QStringLiteral("nestoqatual")).AsString() + u'/' +
                          itens.FieldByName(QStringLiteral("nestoqatual_disp_vendas")).AsString() + u'/' +
                          itens.FieldByName(QStringLiteral("nome_ult_forn")).AsString();
             return r.join(u';');
         },
         [](int E) {
             // Both stock fields must show the store's 10 or 20 without the fiscal twin's 2 or 50.
             // The supplier name comes from the code set on each company's product, 1 or 2.
             const QString estoque = QString::number(10 * E);
             return estoque + u'/' + estoque + u'/' +
                    (E == 1 ? QStringLiteral("ACME LTDA") : QStringLiteral("BETA DISTRIBUIDORA"));
         }},
        {"pedidos dos ganhadores da cotação",
         [this](int E) {
             EXPECT_TRUE(TCotacao::CriarPedidosDeCompra(70 + E));
             // The left joins keep the request's row even when no order was linked to it, so a
             // failure shows as an empty company instead of an empty result.
             return Linhas(QStringLiteral("select s.acodempresa, s.status, p.acodempresa from solicitacoes_compras s "
                                          "left join itemspedido_solicitacoes i on i.solicitacao_compra_id = s.id "
                                          "left join pedidos p on p.id = i.pedido_id where s.id = :s"),
                           {{QStringLiteral("s"), Solicitacao[E]}}) +
                    u'|' +
                    Valor(QStringLiteral("select status from solicitacoes_compras where id = :s"),
                          {{QStringLiteral("s"), Solicitacao[3 - E]}});
         },
         // This company's request finished by its own order; the other's as it
         // was: still in process after company 1 ran, finished by its own run
         // after company 2 ran.
         [](int E) {
             return QStringLiteral("%1:F:%1|%2").arg(E).arg(E == 1 ? QStringLiteral("P") : QStringLiteral("F"));
         }},
        {"resumo de compras por subgrupo",
         [](int E) {
             TqrResumoComprasPorSubClasse r;
             // The period covers the whole of December 2026, the month of both seeded purchase
             // notes, so only the company can separate them.
             r.SetPeriodo(QVariant::fromValue(EncodeDate(2026, 12, 1)), QVariant::fromValue(EncodeDate(2026, 12, 31)));
             // The report has to be prepared before its chart and total are read.
             const TQRPreparedReport p = r.Prepare();
             QStringList barras;
             for (const TChartPoint& b : r.Grafico().Series.at(0).Points)
                 barras << QStringLiteral("%1=%2").arg(b.Label).arg(b.Value);
             // The bars are numbered: the subgroups printed are read from the page.
             QStringList subclasses;
             for (int s = 1; s <= 2; ++s)
                 if (p.DumpText().contains(QStringLiteral("SUBCLASSE %1").arg(s)))
                     subclasses << QStringLiteral("SUBCLASSE %1").arg(s);
             // Company 1 gives "100|1=100|SUBCLASSE 1" and company 2 "200|1=200|SUBCLASSE 2". A
             // total of 300 would mean that both notes were added up.
             return QString::number(r.Total().ToDouble()) + u'|' + barras.join(u',') + u'|' + subclasses.join(u',');
         },
         [](int E) { return QStringLiteral("%1|1=%1|SUBCLASSE %2").arg(100 * E).arg(E); }},
        {"inventário automático do mês",
         [this](int E) {
             // The generator receives the company as an argument here, unlike the paths that take
             // it from the session's context.
             TGeradorInventarios gerador(*Sessao, QString::number(E));
             const int id = gerador.GerarInventarioAutomatico();
             Sessao->Commit();
             Sessao->StartTransaction();
             // An id of zero or less means there is no inventory to query; returning it as text
             // makes the comparison fail with that value in view.
             if (id <= 0) return QString::number(id);
             // The inventory may list other products, so only 0001 is read: 10 units for company 1
             // and 20 for company 2, the store's stock without the twin's.
             return Linhas(QStringLiteral("select i.acodempresa, it.acodproduto, it.quant from inventarios i join "
                                          "inventarios_items it on it.inventario_id = i.id where i.id = :id and "
                                          "it.acodproduto = '0001'"),
                           {{QStringLiteral("id"), id}});
         },
         [](int E) { return QStringLiteral("%1:0001:%2").arg(E).arg(10 * E); }},
        {"produto digitado na cotação",
         [this](int) {
             TCotacao cotacao(nullptr, Sessao->Contexto());
             cotacao.Localizar(-1);
             cotacao.Insert();
             // The same two products are typed as on the purchase order, but the extra field is
             // the stock available for sale, 10 or 20.
             const QString r = DigitarProdutos(cotacao.Itens(), QStringLiteral("acodproduto"),
                                               QStringLiteral("nestoqatual_disp_vendas"));
             cotacao.Cancel();
             return r;
         },
         [](int E) { return ProdutosDaEmpresa(E, QStringLiteral("/%1").arg(10 * E)); }},
        {"último fornecedor como participante automático",
         [this](int) {
             Parametro(QStringLiteral("tipo_inc_forn_auto_cotacao = 1"));
             // The parameter is shared by the paths that follow, so the guard puts it back to 0
             // even if this one throws.
             const auto restaurar =
                 qScopeGuard([this] { Parametro(QStringLiteral("tipo_inc_forn_auto_cotacao = 0")); });
             TCotacao cotacao(nullptr, Sessao->Contexto());
             cotacao.Localizar(-1);
             cotacao.Insert();
             TDataSet& itens = cotacao.Itens();
             itens.Append();
             itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
             itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(2);
             // The participants are read only after the item is posted with a product and a
             // quantity.
             itens.Post();
             QStringList codigos;
             TDataSet& f = cotacao.Fornecedores();
             for (f.First(); !f.Eof(); f.Next()) codigos << f.FieldByName(QStringLiteral("cod_fornecedor")).AsString();
             // Nothing is saved, so this quotation does not show up in later paths.
             cotacao.Cancel();
             codigos.sort();
             return codigos.join(u',');
         },
         // Each company's product 0001 was last bought from supplier E.
         [](int E) { return QString::number(E); }},
        {"finalização com item sem preço",
         [this](int E) {
             // Both requests are created in company 1's run, so company 2's is already in process
             // while company 1 finishes its quotation and could be reopened by mistake.
             if (E == 1)
                 for (const int e : {1, 2})
                     EmProcesso[e] = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0001"),
                                                     2, {{QStringLiteral("acodempresa"), QString::number(e)}});
             // The quotation is 91 or 92 and its items are numbered from it: for company 1, 91 *
             // 10 + 1 = 911 is the item without a price and 912 the priced one.
             const fb::ParamValues v{{QStringLiteral("e"), QString::number(E)}, {QStringLiteral("c"), 90 + E}};
             Executar(QStringLiteral("insert into cotacao (row_id, codigo, acodempresa, status, datahora, "
                                     "data_termino) values (:c, :c, :e, 'E', '2026-12-01', '2026-12-10')"),
                      v);
             // 0001 without a price, 0003 priced.
             Executar(QStringLiteral("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, "
                                     "adescricao, aunidade, qtde) values (:c * 10 + 1, :c, 1, '0001', 'PARAFUSO', "
                                     "'UN', 2)"),
                      v);
             Executar(QStringLiteral("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, "
                                     "adescricao, aunidade, qtde) values (:c * 10 + 2, :c, 2, '0003', 'PORCA', 'UN', "
                                     "2)"),
                      v);
             Executar(QStringLiteral("insert into cotacao_forn (row_id, cotacao_item_id, cod_fornecedor, vr_unit) "
                                     "values (:c * 10 + 1, :c * 10 + 1, 1, null)"),
                      v);
             Executar(QStringLiteral("insert into cotacao_forn (row_id, cotacao_item_id, cod_fornecedor, vr_unit) "
                                     "values (:c * 10 + 2, :c * 10 + 2, 1, 5)"),
                      v);
             // Commits the rows written by hand before the quotation is opened and finished.
             Sessao->Commit();
             Sessao->StartTransaction();
             TCotacao cotacao(nullptr, Sessao->Contexto());
             EXPECT_TRUE(cotacao.FindByKey(90 + E));
             cotacao.Finalizar();
             // Both requests are read by id, so a change to the other company's row is seen as
             // well as one to its own.
             return Linhas(QStringLiteral("select acodempresa, status from solicitacoes_compras where id in (:a, :b) "
                                          "order by 1"),
                           {{QStringLiteral("a"), EmProcesso[1]}, {QStringLiteral("b"), EmProcesso[2]}});
         },
         // Only this company's request of the unpriced product is open again.
         [](int E) { return E == 1 ? QStringLiteral("1:A;2:P") : QStringLiteral("1:A;2:A"); }},
        {"item removido da cotação",
         [this](int E) {
             if (E == 1) {
                 // Company 2's request comes first.
                 for (const int e : {2, 1})
                     Removida[e] = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0005"), 2,
                                                   {{QStringLiteral("acodempresa"), QString::number(e)}});
                 // Each company gets an open quotation, 101 or 102, whose only item is 0005, so
                 // the Delete below needs no search for the right line.
                 for (const int e : {1, 2}) {
                     const fb::ParamValues v{{QStringLiteral("e"), QString::number(e)}, {QStringLiteral("c"), 100 + e}};
                     Executar(QStringLiteral("insert into cotacao (row_id, codigo, acodempresa, status, datahora, "
                                             "data_termino) values (:c, :c, :e, 'A', '2026-12-01', '2026-12-10')"),
                              v);
                     Executar(
                         QStringLiteral("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, "
                                        "adescricao, aunidade, qtde) values (:c, :c, 1, '0005', 'BUCHA', 'UN', 2)"),
                         v);
                 }
                 Sessao->Commit();
                 Sessao->StartTransaction();
             }
             TCotacao cotacao(nullptr, Sessao->Contexto());
             EXPECT_TRUE(cotacao.FindByKey(100 + E));
             cotacao.Itens().Delete();
             // The deletion reaches the database, and the request is opened again, only when the
             // updates are applied.
             EXPECT_EQ(cotacao.ApplyUpdates(), 0);
             Sessao->Commit();
             Sessao->StartTransaction();
             // After company 1's run its request is A and the other still P; after company 2's run
             // both are A.
             return Linhas(QStringLiteral("select acodempresa, status from solicitacoes_compras where id in (:a, :b) "
                                          "order by 1"),
                           {{QStringLiteral("a"), Removida[1]}, {QStringLiteral("b"), Removida[2]}});
         },
         [](int E) { return E == 1 ? QStringLiteral("1:A;2:P") : QStringLiteral("1:A;2:A"); }},
        {"solicitação trocada para um produto com solicitação aberta",
         [this](int E) {
             if (E == 1) {
                 // Both companies hold 0007; company 2 alone has an open request of it.
                 for (const char* e : {"1", "2"})
                     NovoProduto(QStringLiteral("0007"), {{QStringLiteral("acodempresa"), QLatin1String(e)},
                                                          {QStringLiteral("aunidade"), QStringLiteral("UN")}});
                 NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0007"), 1,
                                 {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
                 // These requests start on 0001 and pending, so the change to 0007 is the only
                 // thing that can clash with the open request above.
                 for (const int e : {1, 2})
                     Trocada[e] = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0001"), 1,
                                                  {{QStringLiteral("acodempresa"), QString::number(e)}});
             }
             TSolicitacoesCompras solicitacao(nullptr, Sessao->Contexto());
             EXPECT_TRUE(solicitacao.FindByKey(Trocada[E]));
             solicitacao.Edit();
             solicitacao.SetCodigoProduto(QStringLiteral("0007"));
             const QString r = Recusa([&] {
                 // Validation and posting share one guarded action, so a refusal from either is
                 // captured.
                 solicitacao.Validar();
                 solicitacao.Post();
             });
             // A refused change leaves the record in edit mode and has to be cancelled; an
             // accepted one is back in browse after the Post.
             if (solicitacao.GetDataSet().State() != dsBrowse) solicitacao.Cancel();
             Sessao->Rollback();
             Sessao->StartTransaction();
             // Only the start of the message is compared. Any other error is returned in full, so
             // the failure shows it.
             return r.startsWith(QStringLiteral("Já existe uma solicitação")) ? QStringLiteral("recusada") : r;
         },
         [](int E) { return E == 1 ? QStringLiteral("aceito") : QStringLiteral("recusada"); }},
    };
    for (const auto& c : caminhos) {
        // Company 1 always goes first. Several paths create the rows of both companies in that
        // run, and company 2's expected text includes what company 1's run left behind.
        for (const int e : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, empresa %2").arg(QString::fromUtf8(c.Caminho)).arg(e).toStdString());
            // The company is switched before the path runs, because each path takes the session's
            // context only when it builds its objects.
            DefinirEmpresa(e == 1 ? "1" : "2", QStringLiteral("SP"));
            const QString r = c.Executar(e);
            const QString esperado = c.Esperado(e);
            // EXPECT rather than ASSERT lets the remaining paths run after a mismatch, though a
            // path that depends on the failed one may then fail too.
            EXPECT_EQ(r, esperado);
        }
    }
}
