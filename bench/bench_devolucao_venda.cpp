// A 100-line sales return saved by TGravacaoDevolucaoVenda (the reason,
// the checks, the return and its lines, the quantity returned on each sale
// line, the sale's delivery, the stock entry, the commissions, the products'
// open purchase requests, the store credit and the rows of the return's NF-e,
// one commit; the sale has no delivery, commission or request, so those are
// reads only) against the same rows written bare through the client wrapper
// in one transaction: the return number from the same sequence procedure,
// prepared statements, one commit. The note's number is left out of the
// comparison: ours takes it from the note counter, the bare side writes 1.
//
// Each round starts from the same rows, so both sides leave the same return,
// lines, stock, journal, credit and note; those are compared each round. The
// transactions each side started are counted once. Figures: the ratio of the
// bare time over ours (above 1: ours is faster). No target is set.
#include <uDevolucaoVenda.h>

#include <dmConnection.h>

#include "BancadaGravacao.h"
#include "BancoBench.h"

namespace bench_devolucao_venda_impl {

using BancoBench::Executar;

// Sets the size of the sale and of both loops in Bare; the totals follow it: 2930,00 sold and
// 1953,00 returned.
constexpr int Linhas = 100;
// The same digits are typed into the SQL of Povoar and Bare, so a change here has to be made there
// too.
const QString Cpf = QStringLiteral("52998224725");

// Company "1", customer 7, a sale NF-e 900 of Linhas products "000001" …
// (3 units each at 10,00 less 1,00, 0,30 of freight), paid in cash; a reason
// that gives credit and issues the note, into sector 1.
void Povoar(const QString& Banco) {
    // Each line is worth 30 - 1 + 0,30 = 29,30, and the note and its payment carry Linhas times
    // that. A note line's id equals its item_id (1 to 100), which lets Bare use one number for
    // both. The two sequences are moved past the ids written by hand, 1 to 100 and 900, so the ids
    // of a save cannot collide with them.
    Executar(Banco, {
        QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, auf) values ('1', 'LOJA UM "
                       "LTDA', 'LOJA UM', '12345678000195', 'SP')"),
        QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, acpf, auf) values (7, '1', 'MARIA', "
                       "'52998224725', 'SP')"),
        QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, gera_credito, "
                       "emite_nfe, exige_rma, cfop_dentro_trib, cfop_dentro_subst, tipo_nota_id) values (5, '1', '5', "
                       "'DEFEITO', 1, 'T', 'T', 'F', '1202', '1411', 3)"),
        QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1.411', 'DEVOLUCAO DE VENDA ST')"),
        QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, chave_acesso, astatus, "
                       "dvenda, acodcliente, acgc, valor_contabil) values (900, '1', 'S', '55', 900, '1', "
                       "'35261212345678000195550010000009001000009001', 'E', '2026-12-10', 7, '52998224725', %1)")
            .arg(Linhas * 29.30),
        QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (1, 900, '00', %1)").arg(Linhas * 29.30),
        BancoBench::Laco(Linhas,
                         QStringLiteral(
                             "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                             "linativo, nestoqatual) values (:i, '1', lpad(:i, 6, '0'), 'ITEM ' || :i, 'P', 'UN', 'F', "
                             "0); insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                             "('1', lpad(:i, 6, '0'), 1, 0); insert into notas_items (id, nota_id, item_id, acodproduto, "
                             "descr_servico, aunidade, astatus, cst, cod_ncm, nqtde, npreco, nsubtotal, nvalordesc, "
                             "vr_frete, nvalorliquido, qtde_dev) values (:i, 900, :i, lpad(:i, 6, '0'), 'ITEM ' || :i, "
                             "'UN', 'E', '060', '82055900', 3, 10, 30, 1, 0.30, 29, 0);")),
        QStringLiteral("set generator notas_items_idgen to 100000"),
        QStringLiteral("set generator notas_idgen to 1000")});
}

// Back to the rows Povoar left.
void Restaurar(const QString& Banco) {
    // Lines go before their header: note lines before notes, credit entries before credits, return
    // lines before returns. Note 900 and its lines stay, with only the returned quantity cleared.
    // The sequences are not wound back, so ids and return numbers keep rising from round to round.
    Executar(Banco, {QStringLiteral("delete from notas_ref"), QStringLiteral("delete from notas_items where nota_id <> 900"),
                     QStringLiteral("delete from notas where id <> 900"), QStringLiteral("delete from creditos_lanc"),
                     QStringLiteral("delete from creditos"), QStringLiteral("delete from movestoq"),
                     QStringLiteral("delete from devolucoes_items"), QStringLiteral("delete from devolucoes"),
                     QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"),
                     QStringLiteral("update produtos_estoque set nestoqatual = 0"),
                     QStringLiteral("update produtos set nestoqatual = 0")});
}

// What a save leaves, without ids, times or the note's number.
QByteArray Deixado(const QString& Banco) {
    // The amounts are cast to text, so they are compared digit by digit with their scale. The
    // queries that give a row per product or line are sorted, since the two sides may store them
    // in a different physical order.
    return BancoBench::Linhas(
        Banco,
        {QStringLiteral("select status, cast(valor as varchar(30)), credito_gerado, estoque_baixado from devolucoes"),
         QStringLiteral("select item_id, nota_item_id, acodproduto, cast(nqtde as varchar(30)), cast(nvalordesc as "
                        "varchar(30)), cast(vr_frete as varchar(30)), cast(nsubtotal as varchar(30)) from "
                        "devolucoes_items order by item_id"),
         QStringLiteral("select id, cast(qtde_dev as varchar(30)) from notas_items where nota_id = 900 order by id"),
         QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as varchar(30)) from produtos_estoque order by "
                        "acodproduto"),
         QStringLiteral("select acodproduto, setor_id, cast(nqtdemov as varchar(30)), atipomov from movestoq order by "
                        "acodproduto"),
         QStringLiteral("select cpf_cnpj, cast(vr_saldo as varchar(30)), cast(vr_ressarcivel as varchar(30)) from "
                        "creditos"),
         QStringLiteral("select cod_op, cast(valor as varchar(30)), cast(vr_ressarcivel as varchar(30)) from "
                        "creditos_lanc"),
         QStringLiteral("select tipo, modelo, fin_nfe, cfop, cast(valor_contabil as varchar(30)) from notas where id "
                        "<> 900"),
         QStringLiteral("select item_id, acodproduto, cast(nqtde as varchar(30)), cast(nsubtotal as varchar(30)) from "
                        "notas_items where nota_id <> 900 order by item_id"),
         QStringLiteral("select tipo, chave_acesso, nota_id_ref from notas_ref")});
}

// Finds the sale by its access key and takes 2 of the 3 units of each line. The amounts come from
// CalcularLinha, and the figures fixed in Bare have to agree with them, or the rounds will not
// compare equal.
TDevolucaoVenda Devolucao() {
    TFiltroDocVenda f;
    f.Chave = QStringLiteral("35261212345678000195550010000009001000009001");
    const TDocVenda doc = uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), QStringLiteral("1"), f, Cpf);
    TDevolucaoVenda d;
    d.Empresa = QStringLiteral("1");
    d.ClienteId = 7;
    d.CpfCnpj = Cpf;
    d.MotivoId = 5;
    d.UsuarioId = 0;
    for (const TItemDocVenda& i : doc.Itens) d.Itens << uDevolucaoVenda::CalcularLinha(i, 2, doc);
    return d;
}

// Saves through a session from NovaSessao, while the search in Devolucao used the shared context.
void Nosso(const TDevolucaoVenda& D) { TGravacaoDevolucaoVenda(Connection->NovaSessao()).Gravar(D); }

// Writes with the amounts already worked out: no checks, and no reads beyond the new numbers. The
// steps run in the order in which ids become known: return, lines and stock, credit, note, and
// last the link from the return to its note.
void Bare(fb::Attachment& Att) {
    // With no_auto_undo the server keeps no transaction-wide undo log, which spares work when many
    // rows are written. With no_rec_version and wait, a read that meets another transaction's
    // uncommitted row waits for it.
    auto tra = Att.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,no_rec_version,wait,no_auto_undo")));
    // Taken once, so the return, the movements, the credit entry and the note share one time.
    const QDateTime agora = QDateTime::currentDateTime();
    // Runs a statement without a cursor. Its one use is the closing update, where the value is
    // ignored.
    const auto um = [&](const QString& Sql, const fb::ParamValues& P = {}) {
        auto st = Att.Prepare(*tra, Sql);
        fb::Row l;
        st->Execute(*tra, P, &l);
        return l.value(0).toInt();
    };
    // For selects that give a single value: it opens a cursor and reads the first row only. The
    // generator selects go through rdb$database because that table has exactly one row.
    const auto umSelect = [&](const QString& Sql) {
        auto st = Att.Prepare(*tra, Sql);
        auto cur = st->Open(*tra);
        fb::Row l;
        cur->Fetch(l);
        return l.value(0).toInt();
    };
    // Two different numbers: numero is the return's number within the company, dev the key that
    // its lines, movements and credit entry point to. The generator behind dev works outside
    // transactions, so a value drawn is not given back on a rollback.
    const int numero = umSelect(QStringLiteral("select * from obter_valor_sequencia('1', 'devolucoes', 1)"));
    const int dev = umSelect(QStringLiteral("select gen_id(gen_devolucoes_id, 1) from rdb$database"));
    // 0,67 is two thirds of the line's 1,00 discount, rounded, and 0,20 two thirds of its 0,30
    // freight. For 100 lines the total is 1953,00, written to the return, the credit, its entry
    // and the note.
    const double total = Linhas * 19.53;  // 2 of 3: 20,00 - 0,67 + 0,20
    // Goes in first, with its flags already at their final values. The note has no id yet, so
    // nota_id is left out here and set by the last update.
    Att.Prepare(*tra, QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, motivo_id, "
                                     "status, valor, estoque_baixado, comissao_estornada, credito_gerado) values (:id, "
                                     "'1', :n, :dh, 7, 5, 'A', :v, 'T', 'F', 'T')"))
        ->Execute(*tra, {{QStringLiteral("id"), dev}, {QStringLiteral("n"), numero}, {QStringLiteral("dh"), agora},
                         {QStringLiteral("v"), total}});
    // The where clause refuses to return more than was sold: 0 + 2 <= 3 finds the row, but a
    // second run without Restaurar would test 2 + 2 <= 3 and change nothing. The coalesce lets a
    // null count as zero.
    auto qtde = Att.Prepare(*tra, QStringLiteral("update notas_items set qtde_dev = coalesce(qtde_dev, 0) + 2 where id = "
                                                 ":id and coalesce(qtde_dev, 0) + 2 <= nqtde"));
    auto linha = Att.Prepare(*tra, QStringLiteral(
        "insert into devolucoes_items (id, devolucao_id, nota_id, nota_item_id, item_id, acodproduto, nqtde, npreco, "
        "nvalordesc, vr_frete, nsubtotal, aunidade) values (gen_id(gen_devolucoes_items_id, 1), :d, 900, :i, :i, :p, "
        "2, 10, 0.67, 0.20, 19.53, 'UN')"));
    // Stock is kept twice, by sector here and as the product's total in the next statement. Both
    // start at 0 and must rise by the same 2.
    auto setor = Att.Prepare(*tra, QStringLiteral("update produtos_estoque set nestoqatual = nestoqatual + 2 where "
                                                  "acodproduto = :p and acodempresa = '1' and setor_id = 1"));
    auto prod = Att.Prepare(*tra, QStringLiteral("update produtos set nestoqatual = nestoqatual + 2 where acodproduto "
                                                 "= :p and acodempresa = '1'"));
    auto mov = Att.Prepare(*tra, QStringLiteral("insert into movestoq (dimplantacao, data_hora, acodempresa, "
                                                "acodproduto, nqtdemov, aobservacao, acodusuario, acodcliente, "
                                                "atipomov, setor_id, devolucao_id) values (:dh, :dh, '1', :p, 2, :o, "
                                                "0, 7, 'E', 1, :d)"));
    // The statements are prepared once above and only executed here, five for each line, so the
    // server does not parse them again 100 times.
    for (int i = 1; i <= Linhas; ++i) {
        // Pads the number to six digits, as lpad does in Povoar: 7 becomes "000007". Without the
        // zeros the stock updates would find no product.
        const QString p = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        qtde->Execute(*tra, {{QStringLiteral("id"), i}});
        linha->Execute(*tra, {{QStringLiteral("d"), dev}, {QStringLiteral("i"), i}, {QStringLiteral("p"), p}});
        setor->Execute(*tra, {{QStringLiteral("p"), p}});
        prod->Execute(*tra, {{QStringLiteral("p"), p}});
        mov->Execute(*tra, {{QStringLiteral("dh"), agora},
                            {QStringLiteral("p"), p},
                            {QStringLiteral("o"), QStringLiteral("DEV. No.: %1").arg(numero, 6, 10, QLatin1Char('0'))},
                            {QStringLiteral("d"), dev}});
    }
    // The id is drawn before the insert because the credit's entry below needs it too.
    const int credito = umSelect(QStringLiteral("select gen_id(gen_creditos_id, 1) from rdb$database"));
    // A plain insert is enough, since Restaurar has emptied creditos and the customer has no
    // earlier balance to add to. The whole total goes into both amounts.
    Att.Prepare(*tra, QStringLiteral("insert into creditos (id, cpf_cnpj, vr_saldo, vr_ressarcivel) values (:id, "
                                     "'52998224725', :v, :v)"))
        ->Execute(*tra, {{QStringLiteral("id"), credito}, {QStringLiteral("v"), total}});
    Att.Prepare(*tra, QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                                     "vr_ressarcivel, devolucao_id) values (gen_id(gen_creditos_lanc_id, 1), :c, '00', "
                                     "'1', :dh, :v, :v, :d)"))
        ->Execute(*tra, {{QStringLiteral("c"), credito}, {QStringLiteral("dh"), agora}, {QStringLiteral("v"), total},
                         {QStringLiteral("d"), dev}});
    // Povoar set this sequence to 1000, so the new id is above 900, and the queries that filter on
    // 900 can tell the return's note from the sale.
    const int nota = umSelect(QStringLiteral("select gen_id(notas_idgen, 1) from rdb$database"));
    Att.Prepare(*tra, QStringLiteral("insert into notas (id, acodempresa, especie, tipo, modelo, serie, documento, "
                                     "dvenda, cfop, fin_nfe, acodcliente, acgc, astatus, valor_contabil) values (:n, "
                                     "'1', 'N', 'E', '55', '1', 1, :dh, '1202', '4', 7, '52998224725', 'V', :v)"))
        ->Execute(*tra, {{QStringLiteral("n"), nota}, {QStringLiteral("dh"), agora}, {QStringLiteral("v"), total}});
    // The amounts are split differently from devolucoes_items: there nsubtotal is 19,53, net and
    // with freight, while here it is the gross 20, and nvalorliquido is 20 - 0,67 = 19,33, without
    // the freight.
    auto item = Att.Prepare(*tra, QStringLiteral(
        "insert into notas_items (id, nota_id, item_id, acodempresa, acodproduto, aunidade, astatus, cfop, nqtde, "
        "npreco, nsubtotal, nvalordesc, vr_frete, nvalorliquido, item_ref_id) values (gen_id(notas_items_idgen, 1), :n, "
        ":i, '1', :p, 'UN', 'E', '1202', 2, 10, 20, 0.67, 0.20, 19.33, :i)"));
    for (int i = 1; i <= Linhas; ++i)
        item->Execute(*tra, {{QStringLiteral("n"), nota}, {QStringLiteral("i"), i},
                             {QStringLiteral("p"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}});
    // Ties the new note to the sale both by its access key and by its id, 900.
    Att.Prepare(*tra, QStringLiteral("insert into notas_ref (nota_id, ref_id, tipo, chave_acesso, nota_id_ref, modelo, "
                                     "serie, documento) values (:n, 1, 'NFE', "
                                     "'35261212345678000195550010000009001000009001', 900, '55', '1', 900)"))
        ->Execute(*tra, {{QStringLiteral("n"), nota}});
    // Closes the circle: the return was written before its note existed, so the link can only be
    // set now.
    um(QStringLiteral("update devolucoes set nota_id = :n where id = :d"),
       {{QStringLiteral("n"), nota}, {QStringLiteral("d"), dev}});
    // Until here nothing is permanent; the rows of the save appear to other transactions together.
    tra->Commit();
}

}  // namespace bench_devolucao_venda_impl

int main(int argc, char** argv) {
    using namespace bench_devolucao_venda_impl;
    TBancadaGravacao bancada(argc, argv);
    // Code 2 means the database could not be made ready; 1 is kept for a comparison that fails.
    if (!bancada.Preparar("devolucao.fdb", Povoar)) return 2;
    bancada.Abrir();
    const QString banco = bancada.Banco();
    // Declared outside the lambdas because one fills it and another saves it; both hold it by
    // reference, so it must live until Comparar returns.
    TDevolucaoVenda d;  // what the screen holds when Gravar is pressed
    // Three calls a side: put the rows back, save, read what was left. The search for the sale
    // sits in the first, so it is not part of the save.
    const TBancadaGravacao::TLado nosso{[&] {
                                            Restaurar(banco);
                                            d = Devolucao();
                                        },
                                        [&] { Nosso(d); }, [&] { return Deixado(banco); }};
    // Starts from the same reset and is read by the same Deixado, so a difference in the output
    // can only come from the writes.
    const TBancadaGravacao::TLado nu{[&] { Restaurar(banco); }, [&] { Bare(bancada.Bare()); },
                                     [&] { return Deixado(banco); }};
    return bancada.Comparar("a 100-line sales return with its stock, credit and note rows", "save", nosso, nu,
                            bancada.Argumento("--rounds", 7), "no target: ours against the same writes bare, one commit each")
               ? 0
               : 1;
}
