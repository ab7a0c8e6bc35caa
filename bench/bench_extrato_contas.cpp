// The accounts manager opening an account with 200 000 movements
// (--movements) in the statement's default period (the last seven days),
// beside another account's 50 000. The screen's own path (TfrmDlgMovContas,
// what the manager's "Abrir" shows: the account found, the lists of the
// posting page filled, the statement's newest page read backwards from the
// period's end and put into the grid's dataset, the opening and closing
// balances asked, the dialog shown and painted) against the same three
// statements with the same bound values through the client library: the
// newest page from the procedure and the two balances. Both sides' page
// (moment, balance after it) and balances are compared. The whole period
// read as the dialog read it before is timed once beside them.
// Target: the first page within 3x of the raw statements (ratio >= 0.33).
#include <fmDlgMovContas.h>

#include <DateUtils.h>
#include <Forms.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <fbapi.h>
#include <uMovimentacaoContas.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <vector>

namespace bench_extrato_contas_impl {

namespace fbc = ClienteFirebird;

constexpr int Conta = 1;

// Two seconds apart backwards from now: 200 000 movements span about four
// and a half days. The other account's movements lie between them.
void Povoar(const QString& Banco, int Movimentos) {
    QStringList comandos;
    comandos << QStringLiteral(
        "insert into contas (id, nome, tipo, saldoinicial, saldo, datacriacao, acodempresa) values "
        "(1, 'BANCO MOVIMENTADO', 'D', 1000, 0, dateadd(-30 day to current_timestamp), '1')");
    comandos << QStringLiteral(
        "insert into contas (id, nome, tipo, saldoinicial, saldo, datacriacao, acodempresa) values "
        "(2, 'OUTRO BANCO', 'D', 0, 0, dateadd(-30 day to current_timestamp), '1')");
    comandos << BancoBench::Laco(Movimentos, QStringLiteral(R"(
    insert into historicocontas (id, acodempresa, conta_id, datahora, descricao, valor, operacao)
    values (:i, '1', 1, dateadd(-2 * :i second to current_timestamp), 'MOVIMENTO ' || :i,
            iif(mod(:i, 3) = 0, -mod(:i, 997) - 0.25, mod(:i, 1013) + 0.5), iif(mod(:i, 3) = 0, 'D', 'R'));)"));
    comandos << BancoBench::Laco(Movimentos / 4, QStringLiteral(R"(
    insert into historicocontas (id, acodempresa, conta_id, datahora, descricao, valor, operacao)
    values (1000000 + :i, '1', 2, dateadd(-8 * :i - 1 second to current_timestamp), 'OUTRO ' || :i, 10, 'R');)"));
    comandos << QStringLiteral("set generator historicocontas_idgen to 2000000");
    BancoBench::Executar(Banco, comandos);
}

QString Linha(TDateTime Quando, double Saldo) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), Quando) + u'|' + QString::number(Saldo, 'f', 2);
}

// The page as the grid holds it, then the two balances' labels.
Comparacao::TRodada Tela() {
    QElapsedTimer t;
    t.start();
    auto* f = TForm::Create<TfrmDlgMovContas>();
    if (!f->CarregarConta(Conta)) return {};
    f->show();
    QApplication::processEvents();  // the grid paints its rows
    const double segundos = Comparacao::Segundos(t);
    QStringList linhas;
    TDataSet& d = f->cdsMovimentos;
    for (d.First(); !d.Eof(); d.Next())
        linhas << Linha(d.FieldByName(QStringLiteral("DATA")).AsDateTime(),
                        d.FieldByName(QStringLiteral("SALDO")).AsFloat());
    linhas << f->lblSaldoAnt->text() << f->lblSaldoFinal->text();
    f->close();
    delete f;
    return {segundos, Comparacao::Resumo(linhas.join(u'\n').toLatin1())};
}

ISC_TIMESTAMP Momento(const QDate& Dia, int Hora, int Minuto, int Segundo, int DecimosDeMilesimo) {
    Firebird::IUtil* u = fbc::Mestre()->getUtilInterface();
    return {u->encodeDate(unsigned(Dia.year()), unsigned(Dia.month()), unsigned(Dia.day())),
            u->encodeTime(unsigned(Hora), unsigned(Minuto), unsigned(Segundo), unsigned(DecimosDeMilesimo))};
}

TDateTime DeMomento(const ISC_TIMESTAMP& M) {
    unsigned a, m, d, h, mi, s, f;
    Firebird::IUtil* u = fbc::Mestre()->getUtilInterface();
    u->decodeDate(M.timestamp_date, &a, &m, &d);
    u->decodeTime(M.timestamp_time, &h, &mi, &s, &f);
    return EncodeDate(Word(a), Word(m), Word(d)) + EncodeTime(Word(h), Word(mi), Word(s), Word(f / 10)).Value();
}

// A statement of integer and timestamp parameters read through a cursor,
// Cada(row, columns) run on each row as it comes.
template <class TCada>
void Ler(fbc::TStatus& St, Firebird::IAttachment* Att, Firebird::ITransaction* Tra, const char* Sql,
         const std::vector<std::pair<int, ISC_TIMESTAMP>>& Parametros, TCada Cada) {
    auto* stmt = Att->prepare(&St, Tra, 0, Sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* entrada = stmt->getInputMetadata(&St);
    std::vector<unsigned char> p(entrada->getMessageLength(&St));
    const std::vector<fbc::TColuna> colunasEntrada = fbc::Colunas(&St, entrada);
    for (size_t i = 0; i < colunasEntrada.size(); ++i) {
        const fbc::TColuna& c = colunasEntrada[i];
        fbc::DefinirNulo(p.data(), c, false);
        if (c.Tipo == SQL_TIMESTAMP)
            fbc::Gravar(p.data(), c, Parametros[i].second);
        else if (c.Tipo == SQL_INT64)
            fbc::Gravar<qint64>(p.data(), c, Parametros[i].first);
        else
            fbc::Gravar<qint32>(p.data(), c, Parametros[i].first);
    }
    auto* meta = stmt->getOutputMetadata(&St);
    std::vector<unsigned char> linha(meta->getMessageLength(&St));
    const std::vector<fbc::TColuna> colunas = fbc::Colunas(&St, meta);
    auto* rs = stmt->openCursor(&St, Tra, entrada, p.data(), meta, 0);
    while (rs->fetchNext(&St, linha.data()) == Firebird::IStatus::RESULT_OK)
        if (!Cada(linha.data(), colunas)) break;
    rs->close(&St);
    meta->release();
    entrada->release();
    stmt->free(&St);
}

double Valor(const unsigned char* Linha, const fbc::TColuna& C) {
    if (fbc::Nulo(Linha, C)) return 0;
    const qint64 v = C.Tipo == SQL_INT64 ? fbc::Ler<qint64>(Linha, C) : fbc::Ler<qint32>(Linha, C);
    double r = double(v);
    for (int e = C.Escala; e < 0; ++e) r /= 10;
    return r;
}

// The same page and balances through the client library.
Comparacao::TRodada Cliente(Firebird::IAttachment* Att) {
    const QDate hoje = QDate::currentDate();
    const int pagina = TfrmDlgMovContas::PaginaExtrato;
    QElapsedTimer t;
    t.start();
    fbc::TStatus st;
    auto* tra = fbc::Iniciar(&st, Att, false);
    const ISC_TIMESTAMP ini = Momento(hoje.addDays(-7), 0, 0, 0, 0), fim = Momento(hoje, 23, 59, 59, 9990);
    QStringList linhas;
    Ler(st, Att, tra,
        "select first (?) datahora, saldo from sp_get_mov_contas_recentes(?, ?, ?)",
        {{pagina + 1, {}}, {Conta, {}}, {0, ini}, {0, fim}},
        [&](const unsigned char* L, const std::vector<fbc::TColuna>& C) {
            if (linhas.size() == pagina) return false;
            linhas.prepend(Linha(DeMomento(fbc::Ler<ISC_TIMESTAMP>(L, C[0])), Valor(L, C[1])));
            return true;
        });
    const auto saldo = [&](const ISC_TIMESTAMP& Antes) {
        double s = 0;
        Ler(st, Att, tra, "select saldo from sp_get_saldo_ant(?, ?)", {{Conta, {}}, {0, Antes}},
            [&](const unsigned char* L, const std::vector<fbc::TColuna>& C) {
                s = Valor(L, C[0]);
                return false;
            });
        return s;
    };
    const double anterior = saldo(ini);
    const double final = saldo(Momento(hoje.addDays(1), 0, 0, 0, 0));
    tra->commit(&st);
    const double segundos = Comparacao::Segundos(t);
    const QString mascara = QStringLiteral("##,###,##0.00");
    linhas << FormatFloat(mascara, anterior) << FormatFloat(mascara, final);
    return {segundos, Comparacao::Resumo(linhas.join(u'\n').toLatin1())};
}

}  // namespace bench_extrato_contas_impl

int main(int argc, char** argv) {
    using namespace bench_extrato_contas_impl;
    TBancadaTela bancada(argc, argv);
    const int movimentos = bancada.Argumento("--movements", 200000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("contas.fdb", [&](const QString& Banco) { Povoar(Banco, movimentos); })) return 2;
    std::printf("%d movements of the account opened, %d of another; the first page holds %d\n", movimentos,
                movimentos / 4, TfrmDlgMovContas::PaginaExtrato);
    {
        QElapsedTimer t;
        t.start();
        const auto todos = ExtratoConta(TDBContext::Compartilhado(), Conta, IncDay(Date(), -7), Date());
        std::printf("the whole period read as the statement was before (%lld rows): %.4f s\n",
                    static_cast<long long>(todos.size()), Comparacao::Segundos(t));
    }
    const bool ok = Comparacao::Comparar(
        "opening an account: the statement dialog's first page against the client library's statements",
        {"dialog", [] { return Tela(); }}, {"client", [&] { return Cliente(bancada.Anexo()); }}, rodadas,
        "target: ratio >= 0.33, the dialog within 3x of the raw statements");
    return ok ? 0 : 1;
}
