// The purchase-request advanced query over 50 000 requests: the model's
// search (statement built from the filters, the provider's packet into the
// client dataset, every row and field read as the grid shows them) against
// the same statement prepared bare through the client wrapper and every row
// fetched. Filters: open or in process, pending or approved, routine or
// emergency (about two requests in three pass).
//
// Both sides' outputs (each row's code, product, quantity, status texts,
// stock, order number and average, as text) are compared each round, and the
// sides alternate.
// Figure: the ratio of the bare time over ours (above 1: ours is faster).
// No target is set; the bench shows what the dataset layers cost.
#include <dmConAvanSolicitacoesComprasModel.h>

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_solicitacoes_compras_impl {

namespace fbc = ClienteFirebird;

// Company "1", 2 000 products (every fifth with a sales average, stock in
// sector 1), Solicitacoes requests over them in every status, one in ten on
// a purchase order.
void Povoar(const QString& Banco, int Solicitacoes) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', 'LOJA UM LTDA', "
                        "'LOJA UM', '12345678000195')"),
         QStringLiteral("insert into usuarios (acodusuario, anomeusuario) values (1, 'COMPRAS')"),
         QStringLiteral("execute block as declare i integer = 1; begin while (i <= 2000) do begin "
                        "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                        "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv, "
                        "nprecocompra, nestoquemin) values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', "
                        "'F', '00', 'F', 'F', 0, 0, 1 + mod(:i, 50) / 4.0, mod(:i, 7)); "
                        "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', "
                        "lpad(:i, 6, '0'), 1, mod(:i, 13)); "
                        "if (mod(:i, 5) = 0) then insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, "
                        "m_02, m_03, m_04, media) values ('1', lpad(:i, 6, '0'), 1, 2, 3, 4, 2.5); "
                        "i = i + 1; end end"),
         QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, "
                        "formapgto, tipo_frete, dataemissao) values (1, 900, 'C', 'A', 'A', 1, '1', '00', '1', "
                        "'2026-12-01')"),
         QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                        "insert into solicitacoes_compras (id, codigo, acodempresa, descricao, dh_criacao, "
                        "dh_necessidade, dh_limite, tipo, origem, status, status_aprov, codigo_produto, "
                        "descricao_produto, unidade_produto, qtde, usuario_id, nome_solicitador) values (:i, :i, '1', "
                        "'REPOSICAO ' || :i, '2026-12-01', '2026-12-02', '2026-12-03', substring('REN' from mod(:i, 3) "
                        "+ 1 for 1), 'L', substring('APCF' from mod(:i, 4) + 1 for 1), substring('PAR' from mod(:i, 3) "
                        "+ 1 for 1), lpad(mod(:i, 2000) + 1, 6, '0'), 'PRODUTO ' || (mod(:i, 2000) + 1), 'UN', "
                        "1 + mod(:i, 9), 1, 'COMPRAS'); "
                        "if (mod(:i, 10) = 0) then insert into itemspedido_solicitacoes (id, solicitacao_compra_id, "
                        "pedido_id, acodproduto) values (:i, :i, 1, lpad(mod(:i, 2000) + 1, 6, '0')); "
                        "i = i + 1; end end")
             .arg(Solicitacoes)});
}

const char* const Campos[] = {"codigo", "codigo_produto", "qtde", "desc_status", "desc_status_aprov", "desc_tipo",
                              "nestoqatual", "num_pedido_compra", "media"};

void Filtrar(TConAvanSolicitacoesComprasModel& M) {
    M.Limpar();
    M.Status = QStringList{QStringLiteral("A"), QStringLiteral("P")};
    M.StatusAprov = QStringList{QStringLiteral("P"), QStringLiteral("A")};
    M.Tipo = QStringList{QStringLiteral("R"), QStringLiteral("E")};
}

Comparacao::TRodada Nosso() {
    QElapsedTimer relogio;
    relogio.start();
    TConAvanSolicitacoesComprasModel m;
    Filtrar(m);
    m.Pesquisar();
    TClientDataSet& d = m.GetDados();
    QByteArray texto;
    for (d.First(); !d.Eof(); d.Next()) {
        QStringList linha;
        for (const char* c : Campos) {
            const TField& f = d.FieldByName(QLatin1String(c));
            linha << (f.IsNull() ? QString() : VarToStr(f.Value()).trimmed());
        }
        texto += linha.join(u'|').toUtf8() + '\n';
    }
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(texto)};
}

// The model's own statement and values, run bare.
Comparacao::TRodada Bare(fb::Attachment& Att, const QString& Sql, const fb::ParamValues& Valores) {
    QElapsedTimer relogio;
    relogio.start();
    auto tra = Att.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait,read")));
    auto st = Att.Prepare(*tra, Sql);
    auto cur = st->Open(*tra, Valores);
    std::vector<int> indices;
    const auto colunas = st->Columns();
    for (const char* c : Campos)
        for (int i = 0; i < int(colunas.size()); ++i)
            if (colunas[i].Name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
                indices.push_back(i);
                break;
            }
    QByteArray texto;
    fb::Row r;
    while (cur->Fetch(r)) {
        QStringList linha;
        for (int i : indices) linha << (r[i].isNull() ? QString() : VarToStr(r[i]).trimmed());
        texto += linha.join(u'|').toUtf8() + '\n';
    }
    tra->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(texto)};
}

}  // namespace bench_solicitacoes_compras_impl

int main(int argc, char** argv) {
    using namespace bench_solicitacoes_compras_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int solicitacoes = int(Comparacao::Argumento(app.arguments(), "--requests", 50000));
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("solicitacoes.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, solicitacoes);
    TEstacaoBench estacao(pasta.path(), banco);
    auto bare = fb::Attachment::Open(BancoBench::Conexao(banco));
    // The statement and values the model builds, taken once for the bare side.
    QString sql;
    fb::ParamValues valores;
    {
        TConAvanSolicitacoesComprasModel m;
        Filtrar(m);
        m.Pesquisar();
        sql = m.SQL();
        TParams& p = m.GetDados().Params();
        for (int i = 0; i < p.Count(); ++i) valores.Set(p[i].Name(), p[i].Value());
    }
    const bool ok = Comparacao::Comparar("the request query over 50 000 requests", {"ours", [&] { return Nosso(); }},
                                         {"bare", [&] { return Bare(*bare, sql, valores); }}, rodadas,
                                         "no target: ours against the same statement fetched bare");
    return ok ? 0 : 1;
}
