// The closing of the commission invoices of 20 sellers over 100 000 launches
// through TComissoesController::FecharFatura (per invoice a transaction of
// its own: the invoice read, closed with the sum of its launches, the
// seller and his account read, the account credited with its history row,
// the payable from the generator through the update object, the invoice
// tied to it, commit) against the same rows written bare through the client
// library with prepared statements, one transaction per invoice as well:
// the invoice closed with its launches' sum, the seller read, the credit and
// its history row, the payable and the tie. Each round starts from the same
// open invoices, empty payables and history and zero balances; both sides'
// invoices, payables, balances and history are compared (without ids and
// time stamps). --launches N changes the launches (100 000).
// Target: the closing within 2x of the bare writes (ratio >= 0.5).
#include <uComissoes.h>

#include <SysUtils.h>
#include <dmConfig.h>
#include <dmUsuarios.h>

#include "BancadaBanco.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <cstdio>
#include <vector>

namespace bench_fechamento_comissoes_impl {

namespace fbc = ClienteFirebird;

using BancoBench::Executar;

constexpr int Vendedores = 20;
constexpr int Categoria = 270;

// Sellers 1..20, each a supplier (1000 + code) with an account tied to it,
// their November invoices (id = code) ended and open, and the launches
// spread over them at 2,5 % of bases of 100 to 1 099.
void Povoar(const QString& Banco, int Lancamentos) {
    Executar(
        Banco,
        {QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"),
         QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                        "lsupervisordecx) values (1, 'ANA', 'U', '1', 'F', 'F')"),
         QString::fromUtf8("insert into categoria (acodcategoria, acodempresa, adescricao) values (270, '1', "
                           "'COMISSÕES DE VENDEDORES')"),
         BancoBench::Laco(
             Vendedores,
             QStringLiteral(
                 "insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro, acodempresa) values (1000 + :i, "
                 "'VENDEDOR ' || :i, 'V', '1'); "
                 "insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, limite, "
                 "check_limite, bloqueada, acodempresa, fornecedor_id) values (500 + :i, 'VENDEDOR ' || :i, 1000 + :i, "
                 "0, 0, 'C', 'T', 0, 'F', 'F', '1', 1000 + :i); "
                 "insert into vendedores (acodvendedor, anome, aapelido, atipo_vendedor, atipo, freq_pgto_fatura, "
                 "conta_id, acodfornecedor, inativo, acodempresa) values (:i, 'VENDEDOR ' || :i, 'V' || :i, 'V', 'F', "
                 "'M', 500 + :i, 1000 + :i, 'F', '1'); "
                 "insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, valor, dt_ini, dt_fin) "
                 "values (:i, lpad(:i, 3, '0') || '-202611/A', :i, 'A', '1', 0, '2026-11-01', '2026-11-30');")),
         BancoBench::Laco(
             Lancamentos,
             QStringLiteral("insert into tbl_comissoes_lanc (id, comissoes_fatura_id, dh_lanc, observacao, origem, "
                            "tipo_op, base_calculo, percentual, valor, acodusuario) values (:i, mod(:i, %1) + 1, "
                            "dateadd(mod(:i, 29) day to timestamp '2026-11-01 10:00:00'), '', '01', '01', 100 + mod(:i, "
                            "1000), 2.5, (100 + mod(:i, 1000)) * 0.025, 1);")
                 .arg(Vendedores))});
}

// Back to the open invoices of before any closing.
void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("update tbl_comissoes_fatura set status = 'A', valor = 0, contas_pagar_id = null"),
                     QStringLiteral("delete from contaspagar"), QStringLiteral("delete from historicocontas"),
                     QStringLiteral("update contas set saldo = 0")});
}

QByteArray Resultado(const QString& Banco) {
    const QByteArray texto = BancoBench::Linhas(
        Banco,
        {QStringLiteral("select f.numero, f.status, cast(f.valor as varchar(20)), cast(f.dt_fin as varchar(10)), "
                        "p.documento, p.desdobramento, p.tipo_doc, p.fornecedor_id, cast(p.data_vencto as "
                        "varchar(10)), cast(p.data_vencto_real as varchar(24)), cast(p.valor_nominal as varchar(20)), "
                        "cast(p.valor_original as varchar(20)), p.status, p.categoria_id, p.acodempresa, p.situacao, "
                        "p.lanc_autom from tbl_comissoes_fatura f left join contaspagar p on p.id = f.contas_pagar_id "
                        "order by f.id"),
         QStringLiteral("select id, cast(saldo as varchar(20)) from contas order by id"),
         QStringLiteral("select conta_id, descricao, cast(valor as varchar(20)), operacao, acodcategoria, acodempresa "
                        "from historicocontas order by conta_id")});
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.constData());
    return texto;
}

TDateTime Vencimento() { return Date() + 1; }

Comparacao::TRodada RodarNosso(const QString& Banco) {
    Limpar(Banco);
    QElapsedTimer relogio;
    relogio.start();
    for (int v = 1; v <= Vendedores; ++v) TComissoesController::FecharFatura(v, Categoria, Vencimento());
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// A prepared statement with its parameters bound as text and its one
// output row (a singleton or "returning") read as text.
struct TComando {
    TComando(fbc::TStatus& Status, Firebird::IAttachment* Att, Firebird::ITransaction* Tra, const char* Sql)
        : St(Status), Sql(Att->prepare(&Status, Tra, 0, Sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA)),
          Entrada(this->Sql->getInputMetadata(&Status)), Saida(this->Sql->getOutputMetadata(&Status)),
          ColEntrada(fbc::Colunas(&Status, Entrada)), ColSaida(fbc::Colunas(&Status, Saida)),
          BufEntrada(Entrada->getMessageLength(&Status)), BufSaida(Saida->getMessageLength(&Status)) {}
    ~TComando() {
        Entrada->release();
        Saida->release();
        Sql->free(&St);
    }
    TComando(const TComando&) = delete;
    TComando& operator=(const TComando&) = delete;
    QStringList Rodar(Firebird::ITransaction* Tra, std::initializer_list<QByteArray> Valores) {
        size_t i = 0;
        for (const QByteArray& v : Valores) fbc::DefinirTexto(BufEntrada.data(), ColEntrada[i++], v);
        const bool linha = !ColSaida.empty();
        Sql->execute(&St, Tra, Entrada, BufEntrada.data(), linha ? Saida : nullptr, linha ? BufSaida.data() : nullptr);
        QStringList valores;
        for (const fbc::TColuna& c : ColSaida) valores << fbc::Texto(BufSaida.data(), c);
        return valores;
    }
    fbc::TStatus& St;
    Firebird::IStatement* Sql;
    Firebird::IMessageMetadata* Entrada;
    Firebird::IMessageMetadata* Saida;
    std::vector<fbc::TColuna> ColEntrada, ColSaida;
    std::vector<unsigned char> BufEntrada, BufSaida;
};

// Att is attached once before the rounds, as the program's connection is.
Comparacao::TRodada RodarBare(const QString& Banco, Firebird::IAttachment* Att) {
    Limpar(Banco);
    fbc::TStatus status;
    const QByteArray vencto = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Vencimento()).toLatin1();
    QElapsedTimer relogio;
    relogio.start();
    Firebird::ITransaction* preparo = fbc::Iniciar(&status, Att, false);
    TComando fechar(status, Att, preparo,
                    "update tbl_comissoes_fatura f set f.status = 'F', f.valor = (select sum(l.valor) from "
                    "tbl_comissoes_lanc l where l.comissoes_fatura_id = f.id) where f.id = cast(? as integer) and "
                    "f.status = 'A' returning cast(f.valor as varchar(20)), f.numero, f.vendedor_id, f.acodempresa");
    TComando vendedor(status, Att, preparo,
                      "select conta_id, acodfornecedor from vendedores where acodvendedor = cast(? as integer)");
    TComando saldo(status, Att, preparo,
                   "update contas set saldo = saldo + cast(cast(? as varchar(20)) as numeric(15,2)) where id = "
                   "cast(? as integer)");
    TComando historico(status, Att, preparo,
                       "insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao, "
                       "acodusuario, acodcategoria) values ('1', cast(? as integer), current_timestamp, cast(? as "
                       "varchar(80)), cast(cast(? as varchar(20)) as numeric(15,2)), 'R', 0, 270)");
    TComando pagar(status, Att, preparo,
                   "insert into contaspagar (id, fornecedor_id, documento, desdobramento, tipo_doc, data_emissao, "
                   "data_vencto, data_vencto_real, status, valor_original, valor_nominal, vr_abatimento, juros, "
                   "multa, desconto, valor_pago, acodempresa, categoria_id, lenviarconta, lanc_autom, situacao) "
                   "values (gen_id(cp_idgen, 1), cast(? as integer), cast(? as varchar(20)), cast(? as varchar(3)), "
                   "'O', current_date, cast(cast(? as varchar(10)) as date), cast(cast(? as varchar(10)) as date), "
                   "'A', cast(cast(? as varchar(20)) as numeric(15,2)), cast(cast(? as varchar(20)) as "
                   "numeric(15,2)), 0, 0, 0, 0, 0, cast(? as varchar(2)), 270, 'F', 'F', 'O') returning id");
    TComando vincular(status, Att, preparo,
                      "update tbl_comissoes_fatura set contas_pagar_id = cast(? as integer) where id = cast(? as "
                      "integer)");
    preparo->commit(&status);
    // The description's "º" goes as the one Latin-1 byte the connection speaks.
    const QByteArray prefixo = QString::fromUtf8("COMISSOES FATURA Nº ").toLatin1();
    for (int v = 1; v <= Vendedores; ++v) {
        Firebird::ITransaction* tra = fbc::Iniciar(&status, Att, false);
        const QByteArray id = QByteArray::number(v);
        const QStringList f = fechar.Rodar(tra, {id});
        const QStringList s = vendedor.Rodar(tra, {f[2].toLatin1()});
        const QByteArray valor = f[0].toLatin1(), numero = f[1].toLatin1();
        saldo.Rodar(tra, {valor, s[0].toLatin1()});
        historico.Rodar(tra, {s[0].toLatin1(), prefixo + numero, valor});
        const QStringList p = pagar.Rodar(tra, {s[1].toLatin1(), numero.left(numero.size() - 2), numero.right(1), vencto,
                                                vencto, valor, valor, f[3].trimmed().toLatin1()});
        vincular.Rodar(tra, {p[0].toLatin1(), id});
        tra->commit(&status);
    }
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_fechamento_comissoes_impl

int main(int argc, char** argv) {
    using namespace bench_fechamento_comissoes_impl;
    TBancadaBanco bancada(argc, argv);
    const int rodadas = bancada.Argumento("--rounds", 9);
    const int lancamentos = bancada.Argumento("--launches", 100000);
    if (!bancada.Preparar("comissoes.fdb", [&](const QString& Banco) { Povoar(Banco, lancamentos); })) return 2;
    const QString& banco = bancada.Banco();
    const TConfigBench config;
    TUsuarios usuario;
    usuario.FindByKey(1);
    UsuarioLogado = &usuario;
    fbc::TAnexo anexo(banco);
    std::printf("%d sellers' invoices over %d launches\n\n", Vendedores, lancamentos);
    std::vector<double> nossos, bare;
    const bool ok = Comparacao::Comparar(
        "closing the commission invoices of 20 sellers: FecharFatura against bare writes",
        {"ours", [&] { return RodarNosso(banco); }}, {"bare", [&] { return RodarBare(banco, anexo.get()); }}, rodadas,
        "target >= 0.5: the closing within 2x of the bare writes", nossos, bare);
    std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                Comparacao::Faixa(bare).toLatin1().constData());
    UsuarioLogado = nullptr;
    return ok ? 0 : 1;
}
