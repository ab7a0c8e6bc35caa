// The ledger extract of a year over --postings entries (default 200 000;
// --rounds, default 2), every account:
//   ours: TqrLivroRazao ("LIVRO RAZÃO": its statement through the datasets on
//         the shared connection, each account's balance before the year from
//         the balance procedure, the report engine's layout with the account
//         groups, the running balance and the totals, the PDF export);
//   bare: the same statement text through the client library and the same
//         procedure per account, each line's texts formatted as the report
//         prints them and the running balance kept, nothing drawn.
// Both sides start from an open attachment; the lines each produced (every
// text of a detail line) are compared. The ratio is what the report costs
// over the query alone.
//
// Measured on the release build, 200 000 postings over 12 accounts, 4 rounds
// (the machine shared with a clean build): 646 pages; ours median 7,93 s
// (6,79-9,80), bare 4,88 s (4,42-5,20), ratio 0,62 (0,45-0,76), output equal
// in every round. The time over the statement is the layout and the PDF.
#include <repLivroRazao.h>

#include <Currency.h>
#include <Math.h>
#include <QRPrntr.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uLivroRazao.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "LinhasImpressas.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace bench_livro_razao_impl {

namespace fbc = ClienteFirebird;

constexpr int Contas = 12;

// Twelve analytic accounts (half of debit nature) and the entries spread
// over 2026, each between two different accounts, with four histories, and
// a tenth of them before the year so the opening balances are not zero.
void Povoar(const QString& Banco, int Lancamentos) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                        "'12345678000195')"),
         BancoBench::Laco(Contas, QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, "
                                                 "classificacao, dt_abertura) values (:i, '9.' || lpad(:i, 2, '0'), "
                                                 "'CONTA ' || :i, iif(mod(:i, 2) = 0, 'D', 'C'), 'A', '2025-01-01');")),
         BancoBench::Laco(
             Lancamentos,
             QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, empresa_id) values "
                            "(:i, 'HISTÓRICO ' || mod(:i, 4), dateadd(mod(:i * 7, 400) - 35 day to timestamp "
                            "'2026-01-01 09:00') + mod(:i, 600) / 1440.0, 1); "
                            "insert into contas_contabeis_lanc (row_id, codempresa, data, valor, conta_deb_id, "
                            "conta_cred_id, transacao_id) values (:i, 1, dateadd(mod(:i * 7, 400) - 35 day to date "
                            "'2026-01-01'), 10 + mod(:i * 13, 9000) / 100.0, 1 + mod(:i, 12), 1 + mod(:i + 1 + mod(:i, "
                            "11), 12), :i);"))});
}

TDateTime Inicio() { return EncodeDate(2026, 1, 1); }
TDateTime Fim() { return EncodeDate(2026, 12, 31); }

QString Valor(double V) { return FormatFloat(QStringLiteral(",0.00"), V); }

Comparacao::TRodada RodarNosso(const QString& Pdf) {
    QElapsedTimer relogio;
    relogio.start();
    TqrLivroRazao relatorio;
    relatorio.Definir(Inicio(), Fim(), 0);
    const TQRPreparedReport preparado = relatorio.Prepare();
    preparado.ExportToPdf(Pdf);
    const double segundos = Comparacao::Segundos(relogio);
    std::printf("  ours: %d pages\n", int(preparado.Pages.size()));
    return {segundos, Comparacao::Resumo(LinhasImpressas(preparado))};
}

Comparacao::TRodada RodarBare(Firebird::IAttachment* Att, const QByteArray& Sql) {
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::ITransaction* tra = fbc::Iniciar(&status, Att, false);
    Firebird::IStatement* st =
        Att->prepare(&status, tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* saida = st->getOutputMetadata(&status);
    const std::vector<fbc::TColuna> c = fbc::Colunas(&status, saida);
    const auto col = [&](const char* Nome) { return c[fbc::Indice(saida, &status, Nome)]; };
    const fbc::TColuna data = col("DT_OCORRENCIA"), conta = col("CONTA_ID"), tipo = col("TIPO"),
                       contra = col("CONTRA_PARTIDA"), nomeContra = col("NOME_CONTRA_PARTIDA"),
                       descricao = col("DESCRICAO"), debito = col("VR_DEBITO"), credito = col("VR_CREDITO");
    std::vector<unsigned char> linha(saida->getMessageLength(&status));
    Firebird::IResultSet* rs = st->openCursor(&status, tra, nullptr, nullptr, saida, 0);

    // The balance before the year, one call a group, as the report asks it.
    Firebird::IStatement* saldo = Att->prepare(
        &status, tra, 0, "select saldo from sp_get_saldo_conta(1, ?, date '2025-12-31')", 3,
        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* entrada = saldo->getInputMetadata(&status);
    Firebird::IMessageMetadata* saidaSaldo = saldo->getOutputMetadata(&status);
    const std::vector<fbc::TColuna> ce = fbc::Colunas(&status, entrada), cs = fbc::Colunas(&status, saidaSaldo);
    std::vector<unsigned char> param(entrada->getMessageLength(&status)), valor(saidaSaldo->getMessageLength(&status));

    QByteArray canonico;
    qint32 contaAtual = -1;
    Currency corrente;
    while (rs->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK) {
        const unsigned char* l = linha.data();
        const qint32 id = fbc::Ler<qint32>(l, conta);
        if (id != contaAtual) {
            fbc::Gravar<qint32>(param.data(), ce[0], id);
            fbc::DefinirNulo(param.data(), ce[0], false);
            Firebird::IResultSet* s = saldo->openCursor(&status, tra, entrada, param.data(), saidaSaldo, 0);
            corrente = s->fetchNext(&status, valor.data()) == Firebird::IStatus::RESULT_OK
                           ? Currency(fbc::Numero(valor.data(), cs[0]))
                           : Currency();
            s->close(&status);
            contaAtual = id;
        }
        const Currency d(fbc::Numero(l, debito)), cr(fbc::Numero(l, credito));
        corrente = TLivroRazao::Acumular(corrente, fbc::Texto(l, tipo), d, cr);
        const QString textos[] = {QDate(1858, 11, 17).addDays(fbc::Ler<qint32>(l, data)).toString(u"dd/MM/yyyy"),
                                  fbc::Texto(l, contra), fbc::Texto(l, nomeContra), fbc::Texto(l, descricao),
                                  Valor(d.ToDouble()), Valor(cr.ToDouble()), Valor(corrente.ToDouble())};
        QStringList linhaCanonica;
        for (const QString& t : textos)
            if (!t.isEmpty()) linhaCanonica << t;
        canonico += linhaCanonica.join(u' ').toUtf8() + '\n';
    }
    rs->close(&status);
    st->free(&status);
    saldo->free(&status);
    tra->commit(&status);
    return {Comparacao::Segundos(relogio), Comparacao::Resumo(canonico)};
}

}  // namespace bench_livro_razao_impl

int main(int argc, char** argv) {
    using namespace bench_livro_razao_impl;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 2));
    const int lancamentos = int(Comparacao::Argumento(app.arguments(), "--postings", 200000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("razao.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QElapsedTimer povoar;
    povoar.start();
    Povoar(banco, lancamentos);
    std::printf("%d postings over %d accounts, filled in %.1f s\n", lancamentos, Contas, Comparacao::Segundos(povoar));

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        const QByteArray sql = QString(TLivroRazao::SQL(0))
                                   .replace(QStringLiteral(":empresa"), QStringLiteral("1"))
                                   .replace(QStringLiteral(":dt_ini"), QStringLiteral("timestamp '2026-01-01 00:00:00'"))
                                   .replace(QStringLiteral(":dt_fin"), QStringLiteral("timestamp '2026-12-31 23:59:59.999'"))
                                   .toUtf8();
        fbc::TStatus status;
        Firebird::IAttachment* att = fbc::Anexar(&status, banco);
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar(
            "the ledger extract of a year to PDF: TqrLivroRazao against its statement alone",
            {"ours", [&] { return RodarNosso(pasta.filePath(QStringLiteral("nosso.pdf"))); }},
            {"bare", [&] { return RodarBare(att, sql); }}, rodadas,
            "below 1: the report's layout and PDF over the statement's rows", nossos, bare);
        std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                    Comparacao::Faixa(bare).toLatin1().constData());
        att->detach(&status);
    }
    return ok ? 0 : 1;
}
