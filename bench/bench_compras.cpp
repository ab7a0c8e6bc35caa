// Two purchasing jobs against the same work done bare through the client
// wrapper (fbapi: prepared statements, no datasets).
//
// First, a purchase order of 200 lines, each linked to a request, opened as
// the entry screen opens it (TPedidosCompra::FindByKey, then the lines' grid
// model read cell by cell and the first line's links) and saved with every
// line's quantity changed (a history line per change) — against the same
// three reads fetched bare and the same updates and history inserts with
// prepared statements, one commit.
//
// Second, a finished quotation of 500 items offered by 5 suppliers: the
// winners by the lowest price (TCotacao::DefinirGanhadoresPeloMenorPreco)
// and one order per winning supplier (TCotacao::CriarPedidosDeCompra) —
// against the same two merges and, per winning offer, the line, its history
// line and the order's running total written bare (a header and its history
// per supplier, the number from the company's sequence), one commit.
//
// Both sides' outputs (what was read; what was left: quantities, totals and
// the lines' history texts) are compared each round, and every round of
// either side starts from the same rows.
// Figures: the ratio of the bare time over ours (above 1: ours is faster).
// No target is set for these jobs; the bench shows where the time goes.
#include <dmCotacao.h>
#include <dmPedidosCompra.h>

#include <DataSetModel.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_compras_impl {

namespace fbc = ClienteFirebird;
using BancoBench::Executar;

constexpr int PedidoId = 5000;
constexpr int CotacaoId = 6000;

// Company "1", Produtos products "000001" …, 5 suppliers with CNPJ and
// e-mail, a request per product in process and approved, an order of the
// first Linhas products linked to their requests, and a finished quotation
// of every product offered by every supplier at prices that vary.
void Povoar(const QString& Banco, int Produtos, int Linhas) {
    QStringList comandos{
        QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', 'LOJA UM LTDA', "
                       "'LOJA UM', '12345678000195')"),
        QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (1, 'UN', 'UNIDADE')"),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= 5) do begin "
                       "insert into fornecedor (acodfornecedor, arazaosocial, afantasia, acgc, aemail, acodempresa, "
                       "atipo) values (:i, 'FORNECEDOR ' || :i, 'FORN ' || :i, '11222333000181', 'f' || :i || "
                       "'@forn.com.br', '1', 'J'); i = i + 1; end end"),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                       "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv, nipi) "
                       "values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', 'F', '00', 'F', 'F', 0, 0, "
                       "mod(:i, 3)); "
                       "insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('1', lpad(:i, 6, "
                       "'0'), 1); i = i + 1; end end")
            .arg(Produtos),
        // The requests of the order's lines only: the quotation's products have none on no order, so
        // every round of the orders from winners starts from the same rows.
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into solicitacoes_compras (id, codigo, acodempresa, descricao, dh_criacao, "
                       "dh_necessidade, dh_limite, tipo, origem, status, status_aprov, codigo_produto, "
                       "descricao_produto, unidade_produto, qtde, usuario_id, nome_solicitador) values (:i, :i, '1', "
                       "'REPOSICAO', '2026-12-01', '2026-12-02', '2026-12-03', 'R', 'L', 'P', 'A', lpad(:i, 6, '0'), "
                       "'PRODUTO ' || :i, 'UN', 1 + mod(:i, 4), 0, 'COMPRAS'); i = i + 1; end end")
            .arg(Linhas),
        QStringLiteral("insert into formas_pgto (id, codigo, descricao, linativo, flags) values (1, '00', 'A VISTA', "
                       "'F', 0)"),
        QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, "
                       "formapgto, tipo_frete, dataemissao) values (%1, 900, 'C', 'A', 'A', 1, '1', '00', '1', "
                       "'2026-12-01')")
            .arg(PedidoId),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into itemspedido (pedido_id, item_id, produto_id, descr_servico, qtde, quant_atend, "
                       "valorunit, nunid_trans, aunidade, status, acodempresa, desconto, npercipi) values (%2, :i, "
                       "lpad(:i, 6, '0'), 'PRODUTO ' || :i, 10, 0, 2.5 + mod(:i, 7), 1, 'UN', 'E', '1', 0, 0); "
                       "insert into itemspedido_solicitacoes (id, solicitacao_compra_id, pedido_id, acodproduto) "
                       "values (:i, :i, %2, lpad(:i, 6, '0')); i = i + 1; end end")
            .arg(Linhas)
            .arg(PedidoId),
        QStringLiteral("insert into cotacao (row_id, codigo, descricao, status, acodempresa, datahora, data_termino, "
                       "ganhadores_definidos) values (%1, 1, 'BENCH', 'F', '1', '2026-12-01', '2026-12-31', 'F')")
            .arg(CotacaoId),
        QStringLiteral("execute block as declare i integer = 1; declare f integer; begin while (i <= %1) do begin "
                       "insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, adescricao, aunidade, "
                       "qtde) values (:i, %2, :i, lpad(:i, 6, '0'), 'PRODUTO ' || :i, 'UN', 5 + mod(:i, 3)); "
                       "f = 1; while (f <= 5) do begin "
                       "insert into cotacao_forn (row_id, cotacao_item_id, cod_fornecedor, vr_unit, qtde_disponivel, "
                       "ganhador) values (:i * 10 + :f, :i, :f, 10 + mod(:i * 7 + :f * 13, 29) / 4.0, 3 + mod(:i + "
                       ":f, 5), 'F'); f = f + 1; end i = i + 1; end end")
            .arg(Produtos)
            .arg(CotacaoId),
        QStringLiteral("set generator gen_pedidos_id to 10000"),
        QStringLiteral("set generator gen_solicitacoes_compras_id to 100000"),
        QStringLiteral("set generator gen_itemspedido_solicitacoes_id to 100000")};
    Executar(Banco, comandos);
}

// ---- the order of 200 lines ---------------------------------------------------------------------

// The rows as a screen shows them: each row's values as text joined by "|".
QByteArray TextoDe(const QStringList& Linhas) { return Linhas.join(u'\n').toUtf8(); }

// What both sides leave: the lines' quantities, the header's value and the
// history lines the save wrote.
QByteArray Gravado(const QString& Banco) {
    return BancoBench::Linhas(
        Banco, {QStringLiteral("select item_id, cast(qtde as varchar(30)) from itemspedido where pedido_id = %1 "
                               "order by item_id")
                    .arg(PedidoId),
                QStringLiteral("select cast(valorpedido as varchar(30)) from pedidos where id = %1").arg(PedidoId),
                QStringLiteral("select observacoes, status from pedidos_hist where pedido_id = %1 order by row_id")
                    .arg(PedidoId)});
}

// Every round of either side starts from the order as it was made.
void RestaurarPedido(const QString& Banco) {
    Executar(Banco, {QStringLiteral("update itemspedido set qtde = 10 where pedido_id = %1").arg(PedidoId),
                     QStringLiteral("delete from pedidos_hist where pedido_id = %1").arg(PedidoId)});
}

Comparacao::TRodada AbrirEGravar(const QString& Banco, int Linhas) {
    RestaurarPedido(Banco);
    QElapsedTimer relogio;
    relogio.start();
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    QStringList lido;
    {
        TPedidosCompra pedido(nullptr, sessao->Contexto());
        pedido.FindByKey(PedidoId);
        TClientDataSet& itens = pedido.Itens();
        // The grid filled: every cell of every line as the screen asks for it.
        TDataSource fonte;
        fonte.SetDataSet(&itens);
        TDataSetModel grade;
        grade.SetDataSource(&fonte);
        qint64 celulas = 0;
        for (int r = 0; r < grade.rowCount(); ++r)
            for (int c = 0; c < grade.columnCount(); ++c) celulas += grade.data(grade.index(r, c)).toString().size();
        TDataSource fonteVinculos;
        fonteVinculos.SetDataSet(&pedido.Solicitacoes());
        TDataSetModel vinculos;
        vinculos.SetDataSource(&fonteVinculos);
        for (int r = 0; r < vinculos.rowCount(); ++r)
            for (int c = 0; c < vinculos.columnCount(); ++c)
                celulas += vinculos.data(vinculos.index(r, c)).toString().size();
        if (celulas == 0) std::printf("ours showed nothing\n");
        for (itens.First(); !itens.Eof(); itens.Next())
            lido << QStringList{itens.FieldByName(QStringLiteral("item_id")).AsString(),
                                itens.FieldByName(QStringLiteral("produto_id")).AsString().trimmed(),
                                itens.FieldByName(QStringLiteral("descr_servico")).AsString().trimmed(),
                                FormatFloat(QStringLiteral("0.00##"), itens.FieldByName(QStringLiteral("valorunit")).AsFloat())}
                        .join(u'|');
        itens.First();
        TClientDataSet& sc = pedido.Solicitacoes();
        if (!sc.IsEmpty())
            lido << QStringLiteral("%1").arg(sc.FieldByName(QStringLiteral("cod_sc")).AsInteger(), 9, 10, QLatin1Char('0'));
        pedido.Edit();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(itens.FieldByName(QStringLiteral("qtde")).AsFloat() + 1);
            itens.Post();
        }
        pedido.Post();
    }
    sessao->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    if (lido.size() != Linhas + 1) std::printf("ours read %lld rows\n", qint64(lido.size()));
    return {segundos, Comparacao::Resumo(TextoDe(lido) + QByteArray::number(Linhas) + '\n' + Gravado(Banco))};
}

// The bare side: one attachment of its own for every round, as ours keeps
// the program's connection; exact numerics come from the client wrapper as
// Currency and are read as numbers through the same conversion ours uses.
Comparacao::TRodada AbrirEGravarBare(const QString& Banco, fb::Attachment& Att, int Linhas) {
    RestaurarPedido(Banco);
    QElapsedTimer relogio;
    relogio.start();
    auto tra = Att.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait")));
    const auto ler = [&](const QString& Sql, const std::function<void(const fb::Row&)>& Linha) {
        auto st = Att.Prepare(*tra, Sql);
        auto cur = st->Open(*tra, {{QStringLiteral("pedido_id"), PedidoId}});
        fb::Row linha;
        while (cur->Fetch(linha)) Linha(linha);
    };
    QStringList lido;
    ler(QStringLiteral("select p.*, f.arazaosocial, f.acgc, f.afone, tp.arazaosocial from pedidos p left join "
                       "fornecedor f on (p.acodfornecedor = f.acodfornecedor) left join fornecedor tp on (p.transp_id "
                       "= tp.acodfornecedor) where p.id = :pedido_id"),
        [](const fb::Row&) {});
    QList<std::pair<int, double>> itens;
    ler(QStringLiteral("select i.item_id, i.produto_id, i.descr_servico, i.valorunit, i.qtde, p.adescricao, "
                       "p.dultimacompra, p.areferencia, p.acodbarras from itemspedido i left join produtos p on "
                       "(i.produto_id = p.acodproduto) where i.pedido_id = :pedido_id order by i.item_id"),
        [&](const fb::Row& L) {
            itens << std::pair{L[0].toInt(), VarToFloat(L[4])};
            lido << QStringList{L[0].toString(), L[1].toString().trimmed(), L[2].toString().trimmed(),
                                FormatFloat(QStringLiteral("0.00##"), VarToFloat(L[3]))}
                        .join(u'|');
        });
    bool primeiro = true;
    ler(QStringLiteral("select s.codigo, i.acodproduto, s.descricao, s.qtde, s.status, u.anomeusuario from "
                       "itemspedido_solicitacoes i inner join solicitacoes_compras s on (i.solicitacao_compra_id = "
                       "s.id) left join usuarios u on (s.usuario_id = u.acodusuario) where i.pedido_id = :pedido_id "
                       "order by i.acodproduto, i.id"),
        [&](const fb::Row& L) {
            if (primeiro) lido << QStringLiteral("%1").arg(L[0].toInt(), 9, 10, QLatin1Char('0'));
            primeiro = false;
        });
    auto alterar = Att.Prepare(*tra, QStringLiteral("update itemspedido set qtde = :qtde where pedido_id = :pedido_id "
                                                    "and item_id = :item_id"));
    auto historico = Att.Prepare(
        *tra, QStringLiteral("insert into pedidos_hist (pedido_id, data_hora, observacoes, status, usuario_id) "
                             "values (:pedido_id, current_timestamp, :texto, 'A', null)"));
    const QString formato = QStringLiteral(",0.###");
    for (const auto& [item, qtde] : itens) {
        alterar->Execute(*tra, {{QStringLiteral("pedido_id"), PedidoId},
                                {QStringLiteral("item_id"), item},
                                {QStringLiteral("qtde"), qtde + 1}});
        historico->Execute(*tra, {{QStringLiteral("pedido_id"), PedidoId},
                                  {QStringLiteral("texto"), QStringLiteral("ALTERAÇÃO DO ITEM %1: QTDE ALTERADA DE %2 PARA %3")
                                                                .arg(item, 6, 10, QLatin1Char('0'))
                                                                .arg(FormatFloat(formato, qtde), FormatFloat(formato, qtde + 1))}});
    }
    tra->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(TextoDe(lido) + QByteArray::number(Linhas) + '\n' + Gravado(Banco))};
}

// ---- winners and orders of a quotation ----------------------------------------------------------

void LimparPedidosDaCotacao(const QString& Banco) {
    Executar(Banco,
             {QStringLiteral("delete from pedidos_hist where pedido_id in (select id from pedidos where cotacao_id = "
                             "%1)")
                  .arg(CotacaoId),
              QStringLiteral("delete from itemspedido where pedido_id in (select id from pedidos where cotacao_id = %1)")
                  .arg(CotacaoId),
              QStringLiteral("delete from pedidos where cotacao_id = %1").arg(CotacaoId),
              QStringLiteral("update cotacao_forn set ganhador = 'F'")});
}

QByteArray Pedidos(const QString& Banco) {
    return BancoBench::Linhas(
        Banco,
        {QStringLiteral("select p.acodfornecedor, cast(p.valorpedido as varchar(30)), cast(p.nvalorbruto as "
                        "varchar(30)), p.status, p.formapgto, (select count(*) from pedidos_hist h where h.pedido_id = "
                        "p.id) from pedidos p where p.cotacao_id = %1 order by p.acodfornecedor")
             .arg(CotacaoId),
         QStringLiteral("select p.acodfornecedor, i.produto_id, cast(i.qtde as varchar(30)), cast(i.valorunit as "
                        "varchar(30)), i.cotacao_item_id, cast(i.npercipi as varchar(30)) from itemspedido i "
                        "inner join pedidos p on (i.pedido_id = p.id) where p.cotacao_id = %1 order by "
                        "p.acodfornecedor, i.produto_id")
             .arg(CotacaoId),
         QStringLiteral("select p.acodfornecedor, h.observacoes from pedidos_hist h inner join pedidos p on "
                        "(h.pedido_id = p.id) where p.cotacao_id = %1 and h.observacoes starting with 'INCL.' order "
                        "by p.acodfornecedor, h.row_id")
             .arg(CotacaoId)});
}

Comparacao::TRodada Ganhadores(const QString& Banco) {
    LimparPedidosDaCotacao(Banco);
    QElapsedTimer relogio;
    relogio.start();
    TCotacao::DefinirGanhadoresPeloMenorPreco(CotacaoId);
    TCotacao::CriarPedidosDeCompra(CotacaoId);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Pedidos(Banco))};
}

const char* const MergePerdedores =
    "merge into cotacao_forn d using (select cf.row_id cotacao_forn_id from cotacao_forn cf inner join cotacao_itens "
    "ci on (ci.row_id = cf.cotacao_item_id) where ci.cotacao_id = :cotacao_id) s on (d.row_id = s.cotacao_forn_id) "
    "when matched then update set ganhador = 'F'";
const char* const MergeGanhadores =
    "merge into cotacao_forn d using (select cotacao_forn_id from (select cf.row_id cotacao_forn_id, row_number() "
    "over(partition by cf.cotacao_item_id order by vr_unit) ranking from cotacao_forn cf inner join cotacao_itens ci "
    "on (ci.row_id = cf.cotacao_item_id) where cf.vr_unit > 0 and ci.cotacao_id = :cotacao_id) ofertas where ranking "
    "= 1) ganhadores on (d.row_id = ganhadores.cotacao_forn_id) when matched then update set ganhador = 'T'";

Comparacao::TRodada GanhadoresBare(const QString& Banco, fb::Attachment& Att) {
    LimparPedidosDaCotacao(Banco);
    QElapsedTimer relogio;
    relogio.start();
    fb::Attachment* const att = &Att;
    const fb::TransactionParams params = fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait"));
    {
        auto tra = att->Start(params);
        const fb::ParamValues id{{QStringLiteral("cotacao_id"), CotacaoId}};
        att->Prepare(*tra, QLatin1String(MergePerdedores))->Execute(*tra, id);
        att->Prepare(*tra, QLatin1String(MergeGanhadores))->Execute(*tra, id);
        att->Prepare(*tra, QStringLiteral("update cotacao set ganhadores_definidos = 'T' where row_id = :cotacao_id"))
            ->Execute(*tra, id);
        tra->Commit();
    }
    auto tra = att->Start(params);
    auto ofertas = att->Prepare(
        *tra, QStringLiteral("select cf.cod_fornecedor, ci.row_id, ci.acodproduto, ci.qtde, cf.qtde_disponivel, "
                             "ci.aunidade, cf.vr_unit, coalesce(pu.fator_conv, 1), ci.adescricao, p.nipi from "
                             "cotacao_forn cf inner join cotacao_itens ci on (cf.cotacao_item_id = ci.row_id) inner "
                             "join cotacao c on (ci.cotacao_id = c.row_id) inner join produtos p on (ci.acodproduto = "
                             "p.acodproduto) left join produtos_unidades pu on (p.acodproduto = pu.acodproduto and "
                             "ci.aunidade = pu.unidade) where c.row_id = :cotacao_id and c.status = 'F' and "
                             "cf.ganhador = 'T' order by cf.cod_fornecedor, ci.acodproduto"));
    auto emProcesso = att->Prepare(
        *tra, QStringLiteral("select sum(sc.qtde) from solicitacoes_compras sc left join itemspedido_solicitacoes i on "
                             "(sc.id = i.solicitacao_compra_id) where sc.codigo_produto = :p and sc.status = 'P' and "
                             "sc.status_aprov = 'A' and i.pedido_id is null"));
    auto numero = att->Prepare(*tra, QStringLiteral("select * from obter_valor_sequencia('1', 'pedidos_compra', 1)"));
    auto cabecalho = att->Prepare(
        *tra, QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, "
                             "formapgto, dataemissao, cotacao_id, valorpedido, nvalorbruto) values (:id, :numero, 'C', "
                             "'A', 'A', :f, '1', '00', current_timestamp, :cotacao_id, 0, 0)"));
    auto linha = att->Prepare(
        *tra, QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                             "nunid_trans, aunidade, descr_servico, cotacao_item_id, npercipi, status, acodempresa, "
                             "desconto) values (:pedido_id, :item_id, :p, :q, 0, :v, :n, :u, :d, :ci, :ipi, 'E', '1', "
                             "0)"));
    auto total = att->Prepare(*tra, QStringLiteral("update pedidos set valorpedido = :t, nvalorbruto = :t where id = "
                                                   ":id"));
    auto historico = att->Prepare(
        *tra, QStringLiteral("insert into pedidos_hist (pedido_id, data_hora, observacoes, status, usuario_id) values "
                             "(:id, current_timestamp, :texto, 'A', null)"));
    auto cur = ofertas->Open(*tra, {{QStringLiteral("cotacao_id"), CotacaoId}});
    fb::Row o, r;
    int fornecedor = -1, pedido = 0, item = 0;
    qint64 centavos = 0;
    while (cur->Fetch(o)) {
        if (o[0].toInt() != fornecedor) {
            fornecedor = o[0].toInt();
            pedido = int(att->GenId(*tra, QStringLiteral("gen_pedidos_id"), 1));
            numero->Execute(*tra, {}, &r);
            cabecalho->Execute(*tra, {{QStringLiteral("id"), pedido},
                                      {QStringLiteral("numero"), r[0]},
                                      {QStringLiteral("f"), fornecedor},
                                      {QStringLiteral("cotacao_id"), CotacaoId}});
            historico->Execute(*tra, {{QStringLiteral("id"), pedido},
                                      {QStringLiteral("texto"), QStringLiteral("LANÇAMENTO DE PEDIDO INICIADO")}});
            item = 0;
            centavos = 0;
        }
        const double disponivel = VarToFloat(o[4]) <= 0 ? 1 : VarToFloat(o[4]);
        emProcesso->Execute(*tra, {{QStringLiteral("p"), o[2]}}, &r);
        const double qtde = std::max(std::min(VarToFloat(o[3]), disponivel), r[0].isNull() ? 0.0 : VarToFloat(r[0]));
        linha->Execute(*tra, {{QStringLiteral("pedido_id"), pedido},
                              {QStringLiteral("item_id"), ++item},
                              {QStringLiteral("p"), o[2]},
                              {QStringLiteral("q"), qtde},
                              {QStringLiteral("v"), o[6]},
                              {QStringLiteral("n"), o[7]},
                              {QStringLiteral("u"), o[5]},
                              {QStringLiteral("d"), o[8]},
                              {QStringLiteral("ci"), o[1]},
                              {QStringLiteral("ipi"), o[9]}});
        const qint64 centavosLinha = qRound64(qtde * VarToFloat(o[6]) * 100);
        historico->Execute(*tra, {{QStringLiteral("id"), pedido},
                                  {QStringLiteral("texto"), QStringLiteral("INCL. ITEM %1: %2 %3 %4 x %5 - 0,00% = %6")
                                                                .arg(item, 3, 10, QLatin1Char('0'))
                                                                .arg(o[2].toString().trimmed(),
                                                                     FormatFloat(QStringLiteral(",0.###"), qtde),
                                                                     o[5].toString().trimmed(),
                                                                     FormatFloat(QStringLiteral(",0.00"), VarToFloat(o[6])),
                                                                     FormatFloat(QStringLiteral(",0.00"),
                                                                                 double(centavosLinha) / 100))}});
        centavos += centavosLinha;
        total->Execute(*tra, {{QStringLiteral("t"), double(centavos) / 100}, {QStringLiteral("id"), pedido}});
    }
    tra->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Pedidos(Banco))};
}

}  // namespace bench_compras_impl

int main(int argc, char** argv) {
    using namespace bench_compras_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int linhas = int(Comparacao::Argumento(app.arguments(), "--lines", 200));
    const int itens = int(Comparacao::Argumento(app.arguments(), "--items", 500));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("compras.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, std::max(itens, linhas), linhas);

    TEstacaoBench estacao(pasta.path(), banco);
    auto bare = fb::Attachment::Open(BancoBench::Conexao(banco));
    // The lines' history values their discount through the company's settings.
    const TConfigBench config;
    bool ok = Comparacao::Comparar("a purchase order of 200 linked lines opened to its grid and saved",
                                   {"ours", [&] { return AbrirEGravar(banco, linhas); }},
                                   {"bare", [&] { return AbrirEGravarBare(banco, *bare, linhas); }}, rodadas,
                                   "no target: ours against the same reads and writes bare");
    ok = Comparacao::Comparar("winners and orders of 500 items x 5 suppliers",
                              {"ours", [&] { return Ganhadores(banco); }},
                              {"bare", [&] { return GanhadoresBare(banco, *bare); }}, rodadas,
                              "no target: ours against the same merges and inserts bare") &&
         ok;
    return ok ? 0 : 1;
}
