// An older installation's products, notes and note lines (100 000, 200 000
// and 500 000) migrated by the program (TDatabaseMigrator: ImportarProdutos,
// ImportarNotas and ImportarNotasItens, each reading its source in key order
// and writing the target with a prepared upsert, the values mapped row by
// row, with the progress and the cancel test; the products also get their
// unit row and their digests) against a bare copy of the same rows: per
// table, the columns both databases have, read in key order and written with
// one prepared insert through the client library, the fetched message passed
// on as it came. One transaction per table on both sides. Each round starts
// from the target emptied of the three tables (not timed); the rows both
// sides write alike are compared. Figures: rows per second of each side and
// the ratio (bare over ours). Target: the migration within 3x of the bare
// copy (ratio >= 0.33).
#include <SysUtils.h>
#include <uDatabaseMigration.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_migracao_impl {

namespace fbc = ClienteFirebird;
using BancoBench::Executar;

const char* const Tabelas[] = {"PRODUTOS", "NOTAS", "NOTAS_ITEMS"};

// Products "000001" … of company 1; notes 1 … with two lines each and a
// third on every other note, their products spread over the catalogue.
void Povoar(const QString& Origem, int Produtos, int Notas) {
    Executar(Origem,
             {BancoBench::Produtos(Produtos, "'F'"),
              BancoBench::Laco(
                  Notas, QStringLiteral(
                             "insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, "
                             "valor_contabil, tipo, anomecliente) values (:i, :i, '1', 1, dateadd(mod(:i, 365) day to "
                             "timestamp '2026-01-01 10:00'), 'E', 10 + mod(:i, 90), 'S', 'CLIENTE D''AVILA ' || :i); "
                             "insert into notas_items (id, nota_id, item_id, acodempresa, acodproduto, nqtde, npreco, "
                             "nsubtotal, vr_liq, astatus) values (3 * :i, :i, 1, '1', lpad(1 + mod(:i * 7, %1), 6, "
                             "'0'), 1, 10, 10, 10, 'E'); "
                             "insert into notas_items (id, nota_id, item_id, acodempresa, acodproduto, nqtde, npreco, "
                             "nsubtotal, vr_liq, astatus) values (3 * :i + 1, :i, 2, '1', lpad(1 + mod(:i * 13, %1), "
                             "6, '0'), 2, 0.5 * (1 + mod(:i, 31)), (1 + mod(:i, 31)), (1 + mod(:i, 31)), 'E'); "
                             "if (mod(:i, 2) = 0) then insert into notas_items (id, nota_id, item_id, acodempresa, "
                             "acodproduto, nqtde, npreco, nsubtotal, vr_liq, astatus) values (3 * :i + 2, :i, 3, '1', "
                             "lpad(1 + mod(:i * 17, %1), 6, '0'), 3, 1.25, 3.75, 3.75, 'E');")
                             .arg(Produtos)),
              QStringLiteral("update tabparam set ver_major = 6, ver_minor = 109")});
}

// The indexes' selectivity as a database in use has it after a restore.
void Estatisticas(const QString& Banco) {
    Executar(Banco, {QStringLiteral("execute block as declare n varchar(63); begin for select trim(rdb$index_name) "
                                    "from rdb$indices where rdb$relation_name in ('NOTAS', 'NOTAS_ITEMS', 'PRODUTOS', "
                                    "'PRODUTOS_UNIDADES') into :n do execute statement 'set statistics index ' || :n; "
                                    "end")});
}

void Limpar(const QString& Destino) {
    Executar(Destino, {QStringLiteral("delete from notas_items"), QStringLiteral("delete from notas"),
                       QStringLiteral("delete from produtos_unidades"), QStringLiteral("delete from produtos_estoque"),
                       QStringLiteral("delete from produtos")});
    // Read once, the deleted versions go now, not inside the next round's clock.
    BancoBench::Linhas(Destino, {QStringLiteral("select count(*) from notas_items"),
                                 QStringLiteral("select count(*) from notas"),
                                 QStringLiteral("select count(*) from produtos_unidades"),
                                 QStringLiteral("select count(*) from produtos_estoque"),
                                 QStringLiteral("select count(*) from produtos")});
}

// What both sides must leave, read after each round (not timed).
QByteArray Resultado(const QString& Destino) {
    return BancoBench::Linhas(
        Destino,
        {QStringLiteral("select acodempresa, acodproduto, adescricao, cast(nprecovenda as varchar(30)), acodbarras "
                        "from produtos order by acodempresa, acodproduto"),
         QStringLiteral("select id, documento, acodempresa, cast(dvenda as varchar(24)), anomecliente, "
                        "cast(valor_contabil as varchar(30)) from notas order by id"),
         QStringLiteral("select nota_id, item_id, acodproduto, cast(nqtde as varchar(30)), cast(npreco as varchar(30)), "
                        "cast(nsubtotal as varchar(30)) from notas_items order by nota_id, item_id")});
}

// The columns of Tabela in both databases (blobs left out: a blob's id is
// its own database's), in the source's order.
QStringList Comuns(const QString& Origem, const QString& Destino, const char* Tabela) {
    const QString sql = QStringLiteral(
                            "select trim(r.rdb$field_name) from rdb$relation_fields r join rdb$fields f on "
                            "f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = '%1' and "
                            "f.rdb$computed_blr is null and f.rdb$field_type <> 261 order by r.rdb$field_position")
                            .arg(QLatin1String(Tabela));
    const QStringList origem = QString::fromUtf8(BancoBench::Linhas(Origem, {sql})).split(u'\n', Qt::SkipEmptyParts);
    const QStringList destino = QString::fromUtf8(BancoBench::Linhas(Destino, {sql})).split(u'\n', Qt::SkipEmptyParts);
    QStringList comuns;
    for (const QString& c : origem)
        if (destino.contains(c)) comuns << c;
    return comuns;
}

// Each table's rows read in key order and inserted as fetched.
double CopiarBare(Firebird::IAttachment* Origem, Firebird::IAttachment* Destino,
                  const std::vector<std::pair<QByteArray, QByteArray>>& Comandos) {
    fbc::TStatus st;
    QElapsedTimer relogio;
    relogio.start();
    for (const auto& [ler, gravar] : Comandos) {
        Firebird::ITransaction* leitura = fbc::Iniciar(&st, Origem, false);
        Firebird::ITransaction* escrita = fbc::Iniciar(&st, Destino, false);
        Firebird::IStatement* selecao = Origem->prepare(&st, leitura, 0, ler.constData(), 3,
                                                        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* linha = selecao->getOutputMetadata(&st);
        Firebird::IStatement* insercao = Destino->prepare(&st, escrita, 0, gravar.constData(), 3,
                                                          Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        std::vector<unsigned char> buffer(linha->getMessageLength(&st));
        Firebird::IResultSet* cursor = selecao->openCursor(&st, leitura, nullptr, nullptr, linha, 0);
        while (cursor->fetchNext(&st, buffer.data()) == Firebird::IStatus::RESULT_OK)
            insercao->execute(&st, escrita, linha, buffer.data(), nullptr, nullptr);
        cursor->close(&st);
        insercao->free(&st);
        linha->release();
        selecao->free(&st);
        escrita->commit(&st);
        leitura->commit(&st);
    }
    return Comparacao::Segundos(relogio);
}

}  // namespace bench_migracao_impl

int main(int argc, char** argv) {
    using namespace bench_migracao_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 3));
    const int produtos = int(Comparacao::Argumento(args, "--products", 100000));
    const int notas = int(Comparacao::Argumento(args, "--notes", 200000));
    const int itens = notas * 2 + notas / 2;

    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("antigo.fdb"));
    const QString destino = pasta.filePath(QStringLiteral("qd.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_ORIGEM_MIGRACAO_DB), origem)) return 2;
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), destino)) return 2;
    Povoar(origem, produtos, notas);
    Estatisticas(origem);
    Estatisticas(destino);

    std::vector<std::pair<QByteArray, QByteArray>> comandos;
    for (const char* t : Tabelas) {
        const QStringList c = Comuns(origem, destino, t);
        QStringList marcas;
        for (int i = 0; i < c.size(); ++i) marcas << QStringLiteral("?");
        const QString chave = qstrcmp(t, "PRODUTOS") == 0 ? QStringLiteral("acodempresa, acodproduto")
                              : qstrcmp(t, "NOTAS") == 0 ? QStringLiteral("id")
                                                         : QStringLiteral("nota_id, item_id");
        comandos.emplace_back(QStringLiteral("select %1 from %2 order by %3")
                                  .arg(c.join(QStringLiteral(", ")), QLatin1String(t), chave)
                                  .toUtf8(),
                              QStringLiteral("insert into %1 (%2) values (%3)")
                                  .arg(QLatin1String(t), c.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))
                                  .toUtf8());
    }

    TEstacaoBench estacao(pasta.path(), destino);
    TConfigBench config;
    auto conexaoOrigem = TConnection::CriarConexao(origem, QStringLiteral("QUINDORA"), QString());
    auto conexaoDestino = TConnection::CriarConexao(destino, QStringLiteral("QUINDORA"), QString());
    fbc::TAnexo anexoOrigem(origem), anexoDestino(destino);

    std::vector<double> nossos, bare;
    TDatabaseMigrator(*conexaoOrigem, *conexaoDestino).CriarTabelaControle();
    const auto nosso = [&] {
        Limpar(destino);
        Executar(origem, {QStringLiteral("delete from migration")});
        TDatabaseMigrator migrador(*conexaoOrigem, *conexaoDestino);
        migrador.VersaoOrigem = 6109;
        QElapsedTimer relogio;
        relogio.start();
        migrador.ImportarProdutos();
        migrador.ImportarNotas();
        migrador.ImportarNotasItens();
        const double segundos = Comparacao::Segundos(relogio);
        nossos.push_back(segundos);
        return Comparacao::TRodada{segundos, Comparacao::Resumo(Resultado(destino))};
    };
    const auto referencia = [&] {
        Limpar(destino);
        const double segundos = CopiarBare(anexoOrigem.get(), anexoDestino.get(), comandos);
        bare.push_back(segundos);
        return Comparacao::TRodada{segundos, Comparacao::Resumo(Resultado(destino))};
    };
    const bool ok = Comparacao::Comparar(
        "an older installation's 100 000 products, 200 000 notes and 500 000 note lines: TDatabaseMigrator against "
        "a bare prepared copy",
        {"ours", nosso}, {"bare", referencia}, rodadas, "target >= 0.33: the migration within 3x of the bare copy");
    const int linhas = produtos + notas + itens;
    std::printf("migration: %d rows; ours %.0f rows/s, bare %.0f rows/s (medians)\n", linhas,
                linhas / Comparacao::Mediana(nossos), linhas / Comparacao::Mediana(bare));
    return ok ? 0 : 1;
}
