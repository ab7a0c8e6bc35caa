// Two inventory jobs against the same rows written bare through the client
// library. First, the monthly inventory of a shop of 20 000 products (the
// start-up's job: TGeradorInventarios::GerarInventarioAutomatico in a session
// of its own: the year's schedule, the header, every product's stock and
// prices, the open "A Faturar" sales, the schedule's mark, commit) against
// the same steps bare: the schedule rows, the header, a cursor over the
// products fetched straight into the insert's message, the same merge and
// mark, one commit. Second, a SPED file of 50 000 H010 lines imported
// (TImportadorInventarioSped: every line read and checked, one transaction)
// against the file split by hand and its rows inserted with one prepared
// statement. Each round starts from no inventory; both sides' items (and the
// schedule) are compared. Figures: rows per second of each side and the
// ratio. Target: each job within 2x of the bare writes (ratio >= 0.5).
#include <dmInventario.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConnection.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_inventario_impl {

namespace fbc = ClienteFirebird;

// The company's number, written by Povoar into cademp, by EscreverSped into the file's |0000|
// record and by RodarSped into the import context, so the three agree.
constexpr const char* Cnpj = "12345678000195";

using BancoBench::Executar;

// The company and Produtos products "000001" … with stock and prices that vary.
void Povoar(const QString& Banco, int Produtos) {
    // One company, '1', and Produtos rows whose figures depend on :i alone, so each run builds the
    // same data. Product 40 gets stock 40 mod 37 = 3, reserved 1, blocked 0 and a sale price of 10
    // + 40 / 4.0 = 20. The codes are padded to six digits, the same form EscreverSped writes, and
    // stay distinct up to 999999.
    Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', '%1')")
             .arg(QLatin1String(Cnpj)),
         BancoBench::Laco(
             Produtos,
             QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                            "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv, "
                            "nestoqbloq, nprecovenda, nprecocompra, nprecocusto, nprecocontabil) values (:i, '1', "
                            "lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', 'F', '00', 'F', 'F', mod(:i, 37), "
                            "mod(:i, 3), mod(:i, 2), 10 + mod(:i, 91) / 4.0, 5 + mod(:i, 53) / 8.0, 6 + mod(:i, 53) "
                            "/ 8.0, 5.5 + mod(:i, 53) / 8.0);"))});
}

// Items go before the headers they point to through inventario_id. The schedule goes too, so that
// the next round has to write the year's twelve months again. The generator inventarios_idgen is
// not reset, so inventory ids keep rising from round to round.
void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("delete from inventarios_items"), QStringLiteral("delete from inventarios"),
                     QStringLiteral("delete from agenda_inventario")});
}

// What both sides must leave, read after each round (not timed).
QByteArray Resultado(const QString& Banco) {
    // The inventory's id is left out because it differs in each round, and a summary holding it
    // would never match. Quantities, prices and dates are cast to text in the query, and both
    // selects are ordered, so equal rows give equal bytes whatever order they were inserted in.
    return BancoBench::Linhas(
        Banco, {QStringLiteral("select i.acodempresa, i.acodproduto, cast(i.quant as varchar(30)), "
                               "cast(i.preco_venda as varchar(30)), cast(i.preco_compra as varchar(30)), "
                               "cast(i.preco_custo as varchar(30)), cast(i.preco_contabil as varchar(30)), "
                               "i.qtde_a_faturar, i.qtde_reservado, i.qtde_bloqueado, cast(v.data as varchar(24)), "
                               "v.acodempresa from inventarios_items i join inventarios v on v.id = i.inventario_id "
                               "order by i.acodproduto"),
                QStringLiteral("select ano, ames, anomemes, bgerado, cast(ddatagerado as varchar(24)) "
                               "from agenda_inventario order by ano, ames")});
}

// ---- the monthly inventory --------------------------------------------------------------------

Comparacao::TRodada RodarMensal(const QString& Banco, int& Linhas) {
    // Clearing stays outside the clock here and in the other rounds.
    Limpar(Banco);
    QElapsedTimer relogio;
    relogio.start();
    // With nowait, a lock held by another transaction makes the statement fail at once instead of
    // stalling the round and spoiling its time.
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    TGeradorInventarios gerador(*sessao, QStringLiteral("1"));
    // A negative result is only reported: the round still commits, and its summary then shows what
    // the database holds.
    if (gerador.GerarInventarioAutomatico() < 0) std::printf("the month was generated before\n");
    sessao->Commit();
    // The clock stops after the commit but before Resultado, whose reading must not count. The
    // bare side is timed the same way.
    const double segundos = Comparacao::Segundos(relogio);
    const QByteArray r = Resultado(Banco);
    // Resultado ends with the year's twelve schedule rows, which are not items: 20 012 line ends
    // mean 20 000 products.
    Linhas = int(r.count('\n')) - 12;
    return {segundos, Comparacao::Resumo(r)};
}

Comparacao::TRodada RodarMensalBare(const QString& Banco) {
    Limpar(Banco);
    // The month inventoried is the one before today's. In January this is December of the year
    // before, so the year must be taken from mes too, not from the current date.
    const QDate mes = QDate::currentDate().addMonths(-1);
    // The last millisecond of that month, with month and day padded to two digits: a run on 31
    // March 2024 gives mes = 29 February and "2024-02-29 23:59:59.999".
    const QString fim = QStringLiteral("%1-%2-%3 23:59:59.999")
                            .arg(mes.year())
                            .arg(mes.month(), 2, 10, QLatin1Char('0'))
                            .arg(mes.daysInMonth(), 2, 10, QLatin1Char('0'));
    // Indexed by month minus one. The names are stored in the schedule, which Resultado compares,
    // so they must be spelled as the program spells them.
    static const char* const meses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                        "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::IAttachment* att = fbc::Anexar(&status, Banco);
    Firebird::ITransaction* tra = fbc::Iniciar(&status, att, false);
    // For statements run once or a few times: each call has the engine prepare the text anew, with
    // no parameters. The products' insert is prepared apart because it runs once per row.
    auto executar = [&](const QString& Sql) {
        att->execute(&status, tra, 0, Sql.toLatin1().constData(), 3, nullptr, nullptr, nullptr, nullptr);
    };
    // All twelve months start with a null ddatagerado; the update near the end marks the one
    // generated.
    for (int m = 1; m <= 12; ++m)
        executar(QStringLiteral("insert into agenda_inventario (ano, ames, anomemes, ddatagerado, acodempresa) "
                                "values (%1, %2, '%3', null, '1')")
                     .arg(mes.year())
                     .arg(m)
                     .arg(QLatin1String(meses[m - 1])));
    // The id is fetched to the client because three later texts need it: the header, the products'
    // select and the merge. rdb$database holds a single row, so one fetch is enough.
    auto* gerador = att->prepare(&status, tra, 0, "select gen_id(inventarios_idgen, 1) from rdb$database", 3,
                                 Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* metaId = gerador->getOutputMetadata(&status);
    const auto colId = fbc::Colunas(&status, metaId);
    std::vector<unsigned char> bufId(metaId->getMessageLength(&status));
    auto* cur = gerador->openCursor(&status, tra, nullptr, nullptr, metaId, 0);
    cur->fetchNext(&status, bufId.data());
    cur->close(&status);
    const QString id = fbc::Texto(bufId.data(), colId[0]);
    executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values (%1, '1', "
                            "'INVENT.(AUTO) DE %2/%3', '%4')")
                 .arg(id, QLatin1String(meses[mes.month() - 1]))
                 .arg(mes.year())
                 .arg(fim));
    // The products' rows go straight from the cursor's message into the
    // insert's: the engine converts each column to the insert's type.
    auto* inserir = att->prepare(
        &status, tra, 0,
        "insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, preco_venda, preco_compra, "
        "preco_custo, preco_contabil, qtde_inicial, qtde_entrada, qtde_saida, qtde_a_faturar, qtde_reservado, "
        "qtde_bloqueado) values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?)",
        3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    // This one layout serves as the insert's input and as the cursor's output, which lets both
    // share the buffer linha. The select must therefore give its ten columns in the order of the
    // insert's ten markers; a column added to one needs its match in the other.
    auto* entrada = inserir->getInputMetadata(&status);
    std::vector<unsigned char> linha(entrada->getMessageLength(&status));
    // The quantity counted is free, reserved and blocked stock together, a null counting as zero:
    // product 40 gives 3 + 1 + 0 = 4.
    const QByteArray produtos =
        QStringLiteral(
            "select %1, p.acodempresa, p.acodproduto, coalesce(p.nestoqatual, 0) + "
            "coalesce(p.nestoqreserv, 0) + coalesce(p.nestoqbloq, 0), p.nprecovenda, p.nprecocompra, "
            "p.nprecocusto, p.nprecocontabil, coalesce(p.nestoqreserv, 0), coalesce(p.nestoqbloq, 0) "
            "from produtos p where p.acodempresa = '1'")
            .arg(id)
            .toLatin1();
    // No metadata is asked for at prepare, since the cursor is opened with the insert's layout
    // rather than the select's own.
    auto* selecao = att->prepare(&status, tra, 0, produtos.constData(), 3, 0);
    auto* cursor = selecao->openCursor(&status, tra, nullptr, nullptr, entrada, 0);
    // Each fetch overwrites linha, so the row must be inserted before the next one is read.
    while (cursor->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK)
        inserir->execute(&status, tra, entrada, linha.data(), nullptr, nullptr);
    cursor->close(&status);
    // Runs after the items exist, as it only updates: a product sold but absent from the inventory
    // gets no row. The group by leaves one source row per product, which merge needs to update an
    // item once. With 4 in stock and 2 in open sales, quant becomes 6 and qtde_a_faturar 2. A null
    // status counts as not cancelled by 'C'.
    executar(QStringLiteral(
                 "merge into inventarios_items i using (select ip.produto_id, sum(ip.qtde) as qtde from itemspedido "
                 "ip join pedidos pd on pd.id = ip.pedido_id join formas_pgto f on f.codigo = pd.formapgto where "
                 "f.tipo_doc = 'F' and pd.tipo in ('V', 'P') and coalesce(pd.status, '') <> 'C' and "
                 "pd.acodempresa = '1' group by ip.produto_id) s on i.inventario_id = %1 and i.acodproduto = "
                 "s.produto_id when matched then update set quant = i.quant + s.qtde, qtde_a_faturar = s.qtde")
                 .arg(id));
    // Finds the row the twelve-month loop inserted, so it has to come after it.
    executar(QStringLiteral("update agenda_inventario set ddatagerado = '%1', aobservacao = 'INVENT.(AUTO)', "
                            "bgerado = 'T' where ano = %2 and ames = %3")
                 .arg(fim)
                 .arg(mes.year())
                 .arg(mes.month()));
    // Header, items and schedule become visible together, and must be committed before Resultado
    // reads them.
    tra->commit(&status);
    entrada->release();
    metaId->release();
    // Statements belong to the attachment and are freed before it is detached. This clean-up is
    // inside the bare side's time.
    for (auto* s : {gerador, inserir, selecao}) s->free(&status);
    att->detach(&status);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// ---- the SPED import -------------------------------------------------------------------------

// A file of the Guia Prático's layout: the opening, block H with one
// inventory and Linhas items, the closings.
void EscreverSped(const QString& Arquivo, int Linhas) {
    // The date 31122024 in |0000| and |H005| is the one RodarSpedBare writes as 2024-12-31 in its
    // header; change them together or the two sides' results differ.
    QByteArray texto = "|0000|019|0|01122024|31122024|LOJA UM LTDA|" + QByteArray(Cnpj) +
                       "||SP|123456789012|3550308|||A|1|\r\n|0001|0|\r\n|0990|2|\r\n|H001|0|\r\n"
                       "|H005|31122024|1000,00|01|\r\n";
    for (int i = 1; i <= Linhas; ++i)
        texto += QStringLiteral("|H010|%1|UN|%2,%3|%4,%5|1,00|0||||1,00|\r\n")
                     .arg(i, 6, 10, QLatin1Char('0'))
                     .arg(i % 41)
                     .arg((i * 7) % 1000, 3, 10, QLatin1Char('0'))
                     .arg(1 + i % 97)
                     .arg(QStringLiteral("%1").arg((i * 13) % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("0000"))
                     .toLatin1();
    // The block's count covers the items plus H001, H005 and H990 itself: 50 000 items give 50003.
    texto += "|H990|" + QByteArray::number(Linhas + 3) + "|\r\n|9999|" + QByteArray::number(Linhas + 10) + "|\r\n";
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(texto);
}

Comparacao::TRodada RodarSped(const QString& Banco, const QString& Arquivo) {
    Limpar(Banco);
    TContextoImportacaoSped contexto;
    contexto.Banco = Banco;
    contexto.Usuario = QStringLiteral("QUINDORA");
    contexto.Empresa = QStringLiteral("1");
    contexto.CNPJ = QLatin1String(Cnpj);
    // The clock starts before the importer is built, so its set-up counts as well as the import.
    QElapsedTimer relogio;
    relogio.start();
    TImportadorInventarioSped importador(contexto);
    importador.Executar(Arquivo);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// "2,000" as the engine reads a number.
QByteArray Numero(const QByteArray& Campo) { return QByteArray(Campo).replace(',', '.'); }

Comparacao::TRodada RodarSpedBare(const QString& Banco, const QString& Arquivo) {
    Limpar(Banco);
    // The header draws a new id with gen_id(…, 1), and each item reads it back with gen_id(…, 0),
    // which does not advance it. This holds only while nothing else draws from the generator. The
    // inner casts declare the parameters as text, so the file's fields are bound as they are and
    // the engine turns them into numbers.
    const double segundos = fbc::GravarLinhas(
        Banco, Arquivo,
        "insert into inventarios (id, acodempresa, descricao, data) values (gen_id(inventarios_idgen, 1), "
        "'1', 'INV. DE 31/12/2024 IMP. DO SPED', '2024-12-31')",
        "insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, preco_venda, preco_compra, "
        "preco_custo, preco_contabil, qtde_inicial, qtde_entrada, qtde_saida, qtde_a_faturar, qtde_reservado, "
        "qtde_bloqueado) values (gen_id(inventarios_idgen, 0), '1', cast(? as varchar(14)), cast(cast(? as "
        "varchar(20)) as double precision), cast(cast(? as varchar(20)) as double precision), cast(cast(? as "
        "varchar(20)) as double precision), cast(cast(? as varchar(20)) as double precision), cast(cast(? as "
        "varchar(20)) as double precision), 0, 0, 0, 0, 0, 0)",
        [](const QByteArray& Linha, const fbc::TDefinir& Definir) {
            if (!Linha.startsWith("|H010|")) return false;
            const QList<QByteArray> c = Linha.split('|');
            const QByteArray preco = Numero(c.value(5));
            Definir(0, c.value(2));
            Definir(1, Numero(c.value(4)));
            // The file's single unit price fills the sale, purchase, cost and book prices alike.
            for (int p = 2; p <= 5; ++p) Definir(p, preco);
            return true;
        });
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// Rows per second of each side from the rounds' medians, beside the ratio.
void Vazao(const char* Titulo, int Linhas, std::vector<double>& A, std::vector<double>& B) {
    // For example, 20 000 rows at a median of 0.5 s print as 40000 rows/s.
    std::printf("%s: %d rows; ours %.0f rows/s, bare %.0f rows/s (medians)\n\n", Titulo, Linhas,
                Linhas / Comparacao::Mediana(A), Linhas / Comparacao::Mediana(B));
}

}  // namespace bench_inventario_impl

int main(int argc, char** argv) {
    using namespace bench_inventario_impl;
    QCoreApplication app(argc, argv);
    // Brazilian formats, with the decimal comma that the SPED file uses, are set before any of the
    // program's code runs.
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int produtos = int(Comparacao::Argumento(app.arguments(), "--products", 20000));
    const int linhasSped = int(Comparacao::Argumento(app.arguments(), "--sped-lines", 50000));

    // Holds both databases and the SPED file, and removes them when main returns, so it must
    // outlive the rounds.
    QTemporaryDir pasta;
    const QString mensal = pasta.filePath(QStringLiteral("mensal.fdb"));
    const QString sped = pasta.filePath(QStringLiteral("sped.fdb"));
    // Exit code 2 means the databases could not be set up; 1 is kept for a failed comparison.
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), mensal) ||
        !fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), sped))
        return 2;
    Povoar(mensal, produtos);
    // As many products as file lines, so that every H010 code has its product.
    Povoar(sped, linhasSped);
    const QString arquivo = pasta.filePath(QStringLiteral("sped.txt"));
    EscreverSped(arquivo, linhasSped);

    bool ok = true;
    {
        TEstacaoBench estacao(pasta.path(), mensal);
        int linhas = 0;
        std::vector<double> nossos, bare;
        // Comparar stands to the left of &&, so it runs whatever ok already holds, and an earlier
        // failure is still kept. The lambda fills linhas by reference, which is why Vazao can
        // print it only afterwards.
        ok = Comparacao::Comparar("the monthly inventory: TGeradorInventarios against bare inserts",
                                  {"ours", [&] { return RodarMensal(mensal, linhas); }},
                                  {"bare", [&] { return RodarMensalBare(mensal); }}, rodadas,
                                  "target >= 0.5: the generation within 2x of the bare writes", nossos, bare) &&
             ok;
        Vazao("monthly inventory", linhas, nossos, bare);
    }
    {
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar("a SPED block H of 50 000 H010 lines: TImportadorInventarioSped against bare inserts",
                                  {"ours", [&] { return RodarSped(sped, arquivo); }},
                                  {"bare", [&] { return RodarSpedBare(sped, arquivo); }}, rodadas,
                                  "target >= 0.5: the import within 2x of the bare writes", nossos, bare) &&
             ok;
        Vazao("SPED import", linhasSped, nossos, bare);
    }
    return ok ? 0 : 1;
}
