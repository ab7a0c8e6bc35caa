// The launch of a production order whose bill of materials explodes to 500
// raw materials (TLancamentoOrdemProducao::Lancar in one session, one
// commit) against the same rows written bare through the client wrapper:
// the bill read with its factors and stock in one join, then the
// requisition with its lines, the two stock postings of each line (sector
// rows, product totals and journal rows), the lot and order numbers, the
// order with its materials and resource, and both history rows, prepared
// statements, one commit.
//
// Each round starts from the same rows and the same generators, so both
// sides leave the same requisition, stock and journal; those are compared
// each round. The transactions each side started are counted once.
// Figures: the ratio of the bare time over ours (above 1: ours is faster).
// No target is set: the bench shows what the rules' object layers cost.
#include <uLancamentoOrdemProducao.h>

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>

#include "BancadaGravacao.h"
#include "BancoBench.h"

#include <memory>

namespace bench_producao_impl {

using BancoBench::Executar;

constexpr int Quantidade = 10;

// Company "1", product "900000" made of Materiais raw materials "000001" …
// (1 to 3 units each), each with 100 000 in sector 6 and its initial
// stock in sectors 6 and 10, a line of one stage, one LA+PP situation.
void Povoar(const QString& Banco, int Materiais) {
    Executar(Banco, {
        QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', 'LOJA UM LTDA', "
                       "'LOJA UM', '12345678000195')"),
        QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                       "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv, "
                       "linha_producao_id) values (900000, '1', '900000', 'PRODUTO ACABADO', 'A', 'UN', 'F', '00', "
                       "'F', 'F', 0, 0, 1)"),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                       "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv) values "
                       "(:i, '1', lpad(:i, 6, '0'), 'MATERIA ' || :i, 'P', 'UN', 'F', '00', 'F', 'F', 100000, 0); "
                       "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', "
                       "lpad(:i, 6, '0'), 6, 100000); "
                       "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', "
                       "lpad(:i, 6, '0'), 10, 0); "
                       "insert into movestoq (dimplantacao, data_hora, acodempresa, acodproduto, nqtdemov, aobservacao, "
                       "acodusuario, atipomov, setor_id) values ('2026-01-02', '2026-01-02', '1', lpad(:i, 6, '0'), "
                       "100000, 'INICIALIZACAO DO ESTOQUE', 0, 'I', 6); "
                       "insert into movestoq (dimplantacao, data_hora, acodempresa, acodproduto, nqtdemov, aobservacao, "
                       "acodusuario, atipomov, setor_id) values ('2026-01-02', '2026-01-02', '1', lpad(:i, 6, '0'), 0, "
                       "'INICIALIZACAO DO ESTOQUE', 0, 'I', 10); "
                       "insert into pcp_composicao (id, acodproduto, item_id, qtde, unid) values (:i, '900000', "
                       "lpad(:i, 6, '0'), 1 + mod(:i, 3), 'UN'); "
                       "insert into produtos_unidades_composicao (id, acodproduto, unidade, fator_conv) values (:i, "
                       "lpad(:i, 6, '0'), 'UN', 1); i = i + 1; end end")
            .arg(Materiais),
        QStringLiteral("insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, tipo) values (1, 1, "
                       "'MONTADOR', 'HOR', 1, 30, 'MO')"),
        QStringLiteral("insert into pcp_linhas (id, codigo, descricao, producao_min) values (1, 1, 'LINHA', 1)"),
        QStringLiteral("insert into pcp_processos (id, descricao, linha_id, qtde_producao, sequencia) values (1, "
                       "'MONTAGEM', 1, 1, 1)"),
        QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) values "
                       "(1, 'MONTAR', 1, 1, 30, 'MIN', 1)"),
        QStringLiteral("insert into pcp_ordem_situacoes (id, descricao, status_op, fase_op) values (1, 'LANCADA', "
                       "'LA', 'PP')"),
        QStringLiteral("update or insert into ultimos_numeros (acodempresa, ult_ordem_producao, "
                       "ult_lote_ordem_producao) values ('1', 0, 0) matching (acodempresa)")});
}

// Back to the rows Povoar left, generators included.
void Restaurar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("delete from pcp_ordem_historico"), QStringLiteral("delete from pcp_ordem_recursos"),
                     QStringLiteral("delete from pcp_ordem_materiais"), QStringLiteral("delete from pcp_ordem"),
                     QStringLiteral("delete from produtos_lotes"), QStringLiteral("delete from pcp_requisicoes_hist"),
                     QStringLiteral("delete from pcp_requisicoes_items"), QStringLiteral("delete from pcp_requisicoes"),
                     QStringLiteral("delete from movestoq where atipomov <> 'I'"),
                     QStringLiteral("update produtos_estoque set nestoqatual = case setor_id when 6 then 100000 else "
                                    "0 end where acodproduto <> '900000'"),
                     QStringLiteral("update produtos set nestoqatual = 100000 where acodproduto <> '900000'"),
                     QStringLiteral("update ultimos_numeros set ult_ordem_producao = 0, ult_lote_ordem_producao = 0"),
                     QStringLiteral("set generator pcp_requisicoes_idgen to 0"),
                     QStringLiteral("set generator pcp_ordem_idgen to 0"),
                     QStringLiteral("set generator produtos_lotes_idgen to 0")});
}

// What a launch leaves, without ids or times.
QByteArray Deixado(const QString& Banco) {
    return BancoBench::Linhas(
        Banco,
        {QStringLiteral("select acodproduto, cast(qtde as varchar(30)), un from pcp_requisicoes_items order by item_id"),
         QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as varchar(30)) from produtos_estoque where "
                        "acodproduto <> '900000' order by acodproduto, setor_id"),
         QStringLiteral("select acodproduto, setor_id, cast(nqtdemov as varchar(30)), atipomov, aobservacao from "
                        "movestoq where atipomov <> 'I' order by acodproduto, setor_id"),
         QStringLiteral("select cod_ordem, status, fase, cast(qtde_produzir as varchar(30)) from pcp_ordem"),
         QStringLiteral("select acodproduto, cast(qtde_consumir as varchar(30)) from pcp_ordem_materiais order by "
                        "acodproduto"),
         QStringLiteral("select lote from produtos_lotes"),
         QStringLiteral("select observacao, status_op from pcp_ordem_historico"),
         QStringLiteral("select status from pcp_requisicoes_hist")});
}

void Nosso() {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TDadosLancamento d;
    d.CodProduto = QStringLiteral("900000");
    d.Quantidade = Quantidade;
    d.LinhaId = 1;
    d.SituacaoId = 1;
    d.PrevInicio = Now().Value() + 1;
    d.PrevFim = Now().Value() + 2;
    d.Observacao = QStringLiteral("BENCH");
    TLancamentoOrdemProducao(sessao->Contexto()).Lancar(d);
    sessao->Commit();
}

void Bare(fb::Attachment& Att) {
    auto tra = Att.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait,no_auto_undo")));
    const QDateTime agora = QDateTime::currentDateTime();
    struct TMat {
        QString Produto;
        double Qtde;
    };
    QList<TMat> mats;
    {
        auto st = Att.Prepare(*tra, QStringLiteral(
                                        "select c.item_id, c.qtde * f.fator_conv * cast(:q as double precision), e.nestoqatual "
                                        "from pcp_composicao "
                                        "c inner join produtos p on (p.acodproduto = c.item_id and p.acodempresa = '1' "
                                        "and p.tipoproduto = 'P') inner join produtos_unidades_composicao f on "
                                        "(f.acodproduto = c.item_id and f.unidade = c.unid) inner join produtos_estoque "
                                        "e on (e.acodproduto = c.item_id and e.acodempresa = '1' and e.setor_id = 6) "
                                        "where c.acodproduto = '900000' order by c.id"));
        auto cur = st->Open(*tra, {{QStringLiteral("q"), Quantidade}});
        fb::Row l;
        while (cur->Fetch(l)) {
            const double q = RoundTo(VarToFloat(l[1]), -4);
            if (VarToFloat(l[2]) < q) std::printf("bare: short of %s\n", qPrintable(l[0].toString()));
            mats << TMat{l[0].toString().trimmed(), q};
        }
    }
    // A statement with "returning": its one row's first value.
    const auto um = [&](const QString& Sql, const fb::ParamValues& P) {
        auto st = Att.Prepare(*tra, Sql);
        fb::Row l;
        st->Execute(*tra, P, &l);
        return l.value(0).toInt();
    };
    const int req = um(QStringLiteral("insert into pcp_requisicoes (setor_id, requisitante_id, status, acodempresa, "
                                      "dh_lanc, tipo) values (6, 0, 'D', '1', current_timestamp, 1) returning id"),
                       {});
    const QString n = QStringLiteral("%1").arg(req, 6, 10, QLatin1Char('0'));
    auto item = Att.Prepare(*tra, QStringLiteral("insert into pcp_requisicoes_items (requisicao_id, acodproduto, qtde, "
                                                 "qtde_atendida, un) values (:r, :p, :q, 0, 'UN')"));
    auto setor = Att.Prepare(*tra, QStringLiteral("update produtos_estoque set nestoqatual = nestoqatual + :q where "
                                                  "acodproduto = :p and acodempresa = '1' and setor_id = :s"));
    auto total = Att.Prepare(*tra, QStringLiteral("update produtos set nestoqatual = nestoqatual + :q where "
                                                  "acodproduto = :p and acodempresa = '1'"));
    auto mov = Att.Prepare(*tra, QStringLiteral("insert into movestoq (dimplantacao, data_hora, acodempresa, "
                                                "acodproduto, nqtdemov, aobservacao, acodusuario, atipomov, setor_id) "
                                                "values (:d, :d, '1', :p, :q, :o, 0, :t, :s)"));
    for (const TMat& m : mats) {
        item->Execute(*tra, {{QStringLiteral("r"), req}, {QStringLiteral("p"), m.Produto}, {QStringLiteral("q"), m.Qtde}});
        for (const auto& [s, sinal, texto] :
             {std::tuple{6, -1.0, "LANC REQ PRODUCAO Nº %1 (SAIDA MATERIA-PRIMA)"},
              std::tuple{10, 1.0, "LANC REQ PRODUCAO Nº %1 (ENTRADA PROCESSOS)"}}) {
            const double q = sinal * m.Qtde;
            setor->Execute(*tra, {{QStringLiteral("q"), q}, {QStringLiteral("p"), m.Produto}, {QStringLiteral("s"), s}});
            total->Execute(*tra, {{QStringLiteral("q"), q}, {QStringLiteral("p"), m.Produto}});
            mov->Execute(*tra, {{QStringLiteral("d"), agora},
                                {QStringLiteral("p"), m.Produto},
                                {QStringLiteral("q"), q},
                                {QStringLiteral("o"), QString::fromUtf8(texto).arg(n)},
                                {QStringLiteral("t"), sinal > 0 ? QStringLiteral("E") : QStringLiteral("S")},
                                {QStringLiteral("s"), s}});
        }
    }
    const int lote = um(QStringLiteral("update ultimos_numeros set ult_lote_ordem_producao = ult_lote_ordem_producao + "
                                       "1 where acodempresa = '1' returning ult_lote_ordem_producao"),
                        {});
    const int loteId = um(QStringLiteral("insert into produtos_lotes (acodproduto, lote, lcontrolar_validade_lote) "
                                         "values ('900000', :l, 'F') returning id"),
                          {{QStringLiteral("l"), QString::number(lote)}});
    const int numero = um(QStringLiteral("update ultimos_numeros set ult_ordem_producao = ult_ordem_producao + 1 where "
                                         "acodempresa = '1' returning ult_ordem_producao"),
                          {});
    const int ordem = um(QStringLiteral("insert into pcp_ordem (cod_ordem, acodproduto, linha_id, lote_id, "
                                        "qtde_produzir, dt_lancamento, prioridade, status, fase, situacao_id, "
                                        "observacao, requisicao_id, acodempresa) values (:c, '900000', 1, :l, :q, "
                                        "current_timestamp, '2', 'LA', 'PP', 1, 'BENCH', :r, '1') returning id"),
                         {{QStringLiteral("c"), QString::number(numero)},
                          {QStringLiteral("l"), loteId},
                          {QStringLiteral("q"), Quantidade},
                          {QStringLiteral("r"), req}});
    auto mat = Att.Prepare(*tra, QStringLiteral("insert into pcp_ordem_materiais (acodproduto, ordem_id, "
                                                "qtde_consumir, un, lote_id) values (:p, :o, :q, 'UN', :l)"));
    for (const TMat& m : mats)
        mat->Execute(*tra, {{QStringLiteral("p"), m.Produto}, {QStringLiteral("o"), ordem}, {QStringLiteral("q"), m.Qtde},
                            {QStringLiteral("l"), loteId}});
    Att.Prepare(*tra, QStringLiteral("insert into pcp_ordem_recursos (recurso_id, ordem_id, qtde_utilizar, un, lote_id) "
                                     "values (1, :o, :q, 'MIN', :l)"))
        ->Execute(*tra, {{QStringLiteral("o"), ordem}, {QStringLiteral("q"), 30 * Quantidade}, {QStringLiteral("l"), loteId}});
    Att.Prepare(*tra, QStringLiteral("insert into pcp_requisicoes_hist (requisicao_id, data_hora, observacoes, status, "
                                     "usuario_id) values (:r, 'now', 'LANCAMENTO DE REQUISICAO', 'D', 0)"))
        ->Execute(*tra, {{QStringLiteral("r"), req}});
    Att.Prepare(*tra, QStringLiteral("insert into pcp_ordem_historico (ordem_id, data_hora, observacao, status_op, "
                                     "fase_op, usuario_id, situacao_id, descricao_situacao) values (:o, "
                                     "current_timestamp, 'LANCAMENTO DA ORDEM DE PRODUCAO', 'LA', 'PP', 0, 1, "
                                     "'LANCADA')"))
        ->Execute(*tra, {{QStringLiteral("o"), ordem}});
    tra->Commit();
}

}  // namespace bench_producao_impl

int main(int argc, char** argv) {
    using namespace bench_producao_impl;
    TBancadaGravacao bancada(argc, argv);
    const int materiais = bancada.Argumento("--materials", 500);
    if (!bancada.Preparar("producao.fdb", [&](const QString& Banco) { Povoar(Banco, materiais); })) return 2;
    bancada.Abrir();
    const QString banco = bancada.Banco();
    const TBancadaGravacao::TLado nosso{[&] { Restaurar(banco); }, [] { Nosso(); }, [&] { return Deixado(banco); }};
    const TBancadaGravacao::TLado nu{[&] { Restaurar(banco); }, [&] { Bare(bancada.Bare()); },
                                     [&] { return Deixado(banco); }};
    return bancada.Comparar("launch of an order whose bill explodes to 500 raw materials", "launch", nosso, nu,
                            bancada.Argumento("--rounds", 7),
                            "no target: ours against the same reads and writes bare, one commit each")
               ? 0
               : 1;
}
