// A month of fixed receipts: N entries (--entries, default 2 000) of 200
// customers, each with its account, in April 2026 (Tiradentes on Tuesday
// the 21st). TFixos::Gerar (the business objects: the entries' working
// query, the title object with its update statements, the account credit
// with its history row, the own-number look-ups and the business-day rule)
// against the same rows written bare through the wrapper in one transaction:
// the entries read with one select, each title, balance and history row by
// a statement prepared once, the effective due date from the holidays read
// once. Each side starts from no titles, no history and zero balances; the
// titles (document, suffix, due and effective dates, value, customer) and
// the balances are compared. The figure is titles per second.
// Target: the generation within 3x of the bare inserts.
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmFeriados.h>
#include <dmFixos.h>
#include <fbScript.h>
#include <fbapi.h>
#include <uEmpresaAtual.h>

#include "Comparacao.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace bench_fixos_impl {

constexpr int Clientes = 200;

void Executar(fb::Attachment& Att, const QString& Sql) {
    auto tra = Att.Start();
    Att.ExecuteImmediate(*tra, Sql);
    tra->Commit();
}

void Semear(fb::Attachment& Att, int Entradas) {
    auto tra = Att.Start();
    Att.ExecuteImmediate(*tra, QStringLiteral("insert into feriados (id, acodempresa, adescricao, data) values "
                                              "(1, '1', 'TIRADENTES', '2026-04-21')"));
    auto cliente = Att.Prepare(*tra, QStringLiteral("insert into cliente (acodcliente, anome) values (:c, :n)"));
    auto conta = Att.Prepare(*tra, QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, cliente_id, "
                                                  "acodempresa, bloqueada) values (:c, :n, :c, 0, 'D', :c, '1', 'F')"));
    for (int c = 1; c <= Clientes; ++c) {
        fb::ParamValues p;
        p.Set(QStringLiteral("c"), c);
        p.Set(QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(c));
        cliente->Execute(*tra, p);
        conta->Execute(*tra, p);
    }
    auto fixo = Att.Prepare(*tra, QStringLiteral("insert into recbtos_fixos (id, acodempresa, descricao, documento, "
                                                 "cliente_id, valor, dia_vencto, tipo_doc, inativo) values (:i, '1', "
                                                 ":d, :doc, :c, :v, :dia, 'O', 'F')"));
    for (int i = 1; i <= Entradas; ++i) {
        fb::ParamValues p;
        p.Set(QStringLiteral("i"), i);
        p.Set(QStringLiteral("d"), QStringLiteral("MENSALIDADE %1").arg(i));
        p.Set(QStringLiteral("doc"), QStringLiteral("M%1").arg(i));
        p.Set(QStringLiteral("c"), 1 + i % Clientes);
        p.Set(QStringLiteral("v"), 100 + i % 97 + (i % 100) / 100.0);
        p.Set(QStringLiteral("dia"), 1 + i % 31);
        fixo->Execute(*tra, p);
    }
    tra->Commit();
}

void Zerar(fb::Attachment& Att) {
    Executar(Att, QStringLiteral("delete from contasreceber"));
    Executar(Att, QStringLiteral("delete from historicocontas"));
    Executar(Att, QStringLiteral("update contas set saldo = 0"));
}

// What both sides must leave: the titles and the balances, as text.
QByteArray Canonico(fb::Attachment& Att) {
    auto tra = Att.Start();
    QByteArray texto;
    auto titulos = Att.Prepare(*tra, QStringLiteral("select documento, desdobramento, data_vencto, data_vencto_real, "
                                                    "valor_nominal, cliente_id, observacao from contasreceber "
                                                    "order by documento"));
    auto cursor = titulos->Open(*tra);
    for (fb::Row r; cursor->Fetch(r);) {
        QStringList campos;
        for (const QVariant& v : r) campos << v.toString();
        texto += campos.join(u'|').toUtf8() + '\n';
    }
    cursor->Close();
    auto saldos = Att.Prepare(*tra, QStringLiteral("select id, saldo from contas order by id"));
    cursor = saldos->Open(*tra);
    for (fb::Row r; cursor->Fetch(r);) texto += (r[0].toString() + u'=' + r[1].toString()).toUtf8() + '\n';
    cursor->Close();
    tra->Commit();
    return texto;
}

struct TEntrada {
    int Id, Cliente, Dia;
    QString Descricao, Documento;
    QVariant Valor;
};

// The bare side: the same rows, computed here and written by prepared
// statements in one transaction.
void GerarDireto(fb::Attachment& Att) {
    auto tra = Att.Start();
    QList<QDate> feriados;
    {
        auto q = Att.Prepare(*tra, QStringLiteral("select data from feriados where acodempresa = '1'"));
        auto c = q->Open(*tra);
        for (fb::Row r; c->Fetch(r);) feriados << r[0].toDate();
    }
    std::vector<TEntrada> entradas;
    {
        auto q = Att.Prepare(*tra, QStringLiteral("select id, cliente_id, dia_vencto, descricao, documento, valor "
                                                  "from recbtos_fixos where acodempresa = '1' and inativo = 'F' "
                                                  "order by id"));
        auto c = q->Open(*tra);
        for (fb::Row r; c->Fetch(r);)
            entradas.push_back({r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toString(), r[4].toString(), r[5]});
    }
    auto contas = Att.Prepare(*tra, QStringLiteral("select cliente_id, id from contas where cliente_id is not null"));
    QHash<int, int> contaDoCliente;
    {
        auto c = contas->Open(*tra);
        for (fb::Row r; c->Fetch(r);) contaDoCliente.insert(r[0].toInt(), r[1].toInt());
    }
    auto titulo = Att.Prepare(
        *tra,
        QStringLiteral("insert into contasreceber (id, fixo_id, documento, desdobramento, tipo_doc, data_emissao, "
                       "data_vencto, data_vencto_real, status, situacao, valor_nominal, valor_original, "
                       "valor_pago, juros, multa, desconto, vr_abatimento, observacao, acodempresa, "
                       "lenviarconta, data_hora_atual, lanc_autom, cliente_id) values (gen_id(cr_idgen, 1), "
                       ":fixo, :doc, 'D', 'O', :emissao, :vencto, :real, 'A', 'E', :valor, :valor, 0, 0, 0, 0, "
                       "0, :obs, '1', 'T', :agora, 'T', :cliente)"));
    auto saldo = Att.Prepare(*tra, QStringLiteral("update contas set saldo = saldo + :valor where id = :id"));
    auto historico = Att.Prepare(
        *tra, QStringLiteral("insert into historicocontas (id, acodempresa, conta_id, datahora, descricao, valor, "
                             "operacao) values (gen_id(historicocontas_idgen, 1), '1', :conta, :agora, :descricao, "
                             ":valor, 'R')"));
    const QDateTime agora = QDateTime::currentDateTime();
    for (const TEntrada& e : entradas) {
        const QDate vencto(2026, 4, std::min(e.Dia, 30));
        QDate real = vencto;
        while (real.dayOfWeek() >= 6 || feriados.contains(real)) real = real.addDays(1);
        const QString documento = e.Documento + QStringLiteral("-04/26");
        fb::ParamValues p;
        p.Set(QStringLiteral("fixo"), e.Id);
        p.Set(QStringLiteral("doc"), documento);
        p.Set(QStringLiteral("emissao"), QDate::currentDate());
        p.Set(QStringLiteral("vencto"), vencto);
        p.Set(QStringLiteral("real"), real);
        p.Set(QStringLiteral("valor"), e.Valor);
        p.Set(QStringLiteral("obs"), e.Descricao);
        p.Set(QStringLiteral("agora"), agora);
        p.Set(QStringLiteral("cliente"), e.Cliente);
        titulo->Execute(*tra, p);
        fb::ParamValues s;
        s.Set(QStringLiteral("valor"), e.Valor);
        s.Set(QStringLiteral("id"), contaDoCliente.value(e.Cliente));
        saldo->Execute(*tra, s);
        fb::ParamValues h;
        h.Set(QStringLiteral("conta"), contaDoCliente.value(e.Cliente));
        h.Set(QStringLiteral("agora"), agora);
        h.Set(QStringLiteral("descricao"), QString::fromUtf8("CR DOC Nº ") + documento);
        h.Set(QStringLiteral("valor"), e.Valor);
        historico->Execute(*tra, h);
    }
    tra->Commit();
}

Comparacao::TRodada Rodar(fb::Attachment& Att, int Entradas, const std::function<int()>& Gerar) {
    Zerar(Att);
    QElapsedTimer relogio;
    relogio.start();
    const int titulos = Gerar();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    const QByteArray canonico = Canonico(Att);
    if (titulos != Entradas) std::printf("%d titles made, %d expected\n", titulos, Entradas);
    std::printf("  %.0f titles per second\n", segundos > 0 ? titulos / segundos : 0.0);
    return {segundos, Comparacao::Resumo(canonico)};
}

}  // namespace bench_fixos_impl

int main(int argc, char** argv) {
    using namespace bench_fixos_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int entradas = static_cast<int>(Comparacao::Argumento(args, "--entries", 2000));
    const int rodadas = static_cast<int>(Comparacao::Argumento(args, "--rounds", 5));

    QTemporaryDir pasta;
    fb::ConnectParams cp;
    cp.database = pasta.filePath(QStringLiteral("fixos.fdb"));
    cp.user = QStringLiteral("QUINDORA");
    auto att = fb::CreateFromScripts(cp, {QStringLiteral(QD_SOURCE_DIR "/db/schema")});
    Semear(*att, entradas);

    TEmpresaAtualCopia empresa({QStringLiteral("1"), QStringLiteral("SP"), 2, 1});
    FonteEmpresaAtual = &empresa;
    auto conexao = TConnection::CriarConexao(cp.database, cp.user, cp.password);
    Connection = conexao.get();
    RegistrarServicosDados();
    TFeriados::InicializarCache();

    const Comparacao::TLado gerar{
        "TFixos::Gerar",
        [&] { return Rodar(*att, entradas, [] { return GerarRecebimentosFixos(4, 2026, EncodeDate(2026, 4, 1)); }); }};
    const Comparacao::TLado direto{"bare inserts", [&] {
                                       return Rodar(*att, entradas, [&] {
                                           GerarDireto(*att);
                                           return entradas;
                                       });
                                   }};
    const QByteArray titulo = QStringLiteral("a month of %1 fixed receipts").arg(entradas).toUtf8();
    const bool ok = Comparacao::Comparar(titulo.constData(), gerar, direto, rodadas,
                                         "target: at most 3, the generation within 3x of the bare inserts");
    TFeriados::LiberarCache();
    LiberarServicosDados();
    Connection = nullptr;
    conexao.reset();
    FonteEmpresaAtual = nullptr;
    return ok ? 0 : 1;
}
