// A data transfer file ("*.qd") of one inventory of 100 000 products
// imported by the program (TQuindoraFileImporter: every line read and checked
// against its layout, then TImpInventarioImportStrategy: the inventory and its
// items in one transaction, values bound as parameters) against the file
// split by hand and its rows inserted with one prepared statement through the
// client library. Each round starts from no inventory; both sides' items are
// compared. Figures: rows per second of each side and the ratio. Target: the
// import within 2x of the bare writes (ratio >= 0.5).
#include <SysUtils.h>
#include <uQuindoraFileImporter.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_arquivo_qd_impl {

namespace fbc = ClienteFirebird;
using BancoBench::Executar;

// Products "000001" … of company 1.
void Povoar(const QString& Banco, int Produtos) {
    Executar(Banco, {BancoBench::Laco(
                        Produtos, QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, "
                                                 "tipoproduto, aunidade, alegendaaliquota, aposicaoaliquota, "
                                                 "lbalanco, linativo) values (:i, '1', lpad(:i, 6, '0'), "
                                                 "'PRODUTO ' || :i, '1', 'UN', 'F', '00', 'F', 'F');"))});
}

void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("delete from inventarios_items"), QStringLiteral("delete from inventarios")});
}

// CAB, one INV, an IIV line per product, TRA: as the inventory export writes it.
void Escrever(const QString& Arquivo, int Produtos) {
    QByteArray texto = "CAB|1\r\nINV|CONTAGEM D'ANUAL|20261231|importado|1\r\n";
    for (int i = 1; i <= Produtos; ++i)
        texto += QStringLiteral("IIV|%1|%2.%3|%4.1234|%4.5|%4.25|%5.90\r\n")
                     .arg(i, 6, 10, QLatin1Char('0'))
                     .arg(i % 41)
                     .arg(i % 1000, 3, 10, QLatin1Char('0'))
                     .arg(1 + i % 97)
                     .arg(2 + i % 89)
                     .toLatin1();
    texto += "TRA|" + QByteArray::number(Produtos + 3) + "\r\n";
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(texto);
}

// What both sides must leave, read after each round (not timed).
QByteArray Resultado(const QString& Banco) {
    return BancoBench::Linhas(
        Banco, {QStringLiteral("select i.acodempresa, i.acodproduto, cast(i.quant as varchar(30)), "
                               "cast(i.preco_venda as varchar(30)), cast(i.preco_compra as varchar(30)), "
                               "cast(i.preco_custo as varchar(30)), cast(i.preco_contabil as varchar(30)), "
                               "v.descricao, cast(v.data as varchar(24)), v.acodempresa from inventarios_items i "
                               "join inventarios v on v.id = i.inventario_id order by i.acodproduto")});
}

Comparacao::TRodada RodarNosso(const QString& Banco, const QString& Arquivo) {
    Limpar(Banco);
    QElapsedTimer relogio;
    relogio.start();
    TQuindoraFileImporter importador(std::make_shared<TImpInventarioImportStrategy>());
    if (!importador.Execute(Arquivo, false)) std::printf("the file has errors\n");
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

Comparacao::TRodada RodarBare(const QString& Banco, const QString& Arquivo) {
    Limpar(Banco);
    const double segundos = fbc::GravarLinhas(
        Banco, Arquivo,
        "insert into inventarios (id, descricao, data, observacoes, acodempresa) values "
        "(gen_id(inventarios_idgen, 1), 'CONTAGEM D''ANUAL', '2026-12-31', 'importado', '1')",
        "insert into inventarios_items (id, inventario_id, acodproduto, quant, preco_compra, preco_custo, "
        "preco_contabil, preco_venda, acodempresa) values (gen_id(inventarios_items_idgen, 1), "
        "gen_id(inventarios_idgen, 0), cast(? as varchar(14)), cast(cast(? as varchar(20)) as double precision), "
        "cast(cast(? as varchar(20)) as double precision), cast(cast(? as varchar(20)) as double precision), "
        "cast(cast(? as varchar(20)) as double precision), cast(cast(? as varchar(20)) as double precision), '1')",
        [](const QByteArray& Linha, const fbc::TDefinir& Definir) {
            if (!Linha.startsWith("IIV|")) return false;
            const QList<QByteArray> c = Linha.trimmed().split('|');
            for (int p = 0; p < 6; ++p) Definir(p, c.value(p + 1));
            return true;
        });
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_arquivo_qd_impl

int main(int argc, char** argv) {
    using namespace bench_arquivo_qd_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int produtos = int(Comparacao::Argumento(app.arguments(), "--products", 100000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("qd.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, produtos);
    const QString arquivo = pasta.filePath(QStringLiteral("inventario.qd"));
    Escrever(arquivo, produtos);

    TEstacaoBench estacao(pasta.path(), banco);
    std::vector<double> nossos, bare;
    const bool ok = Comparacao::Comparar(
        "a \"*.qd\" inventory of 100 000 products: TQuindoraFileImporter against bare inserts",
        {"ours", [&] { return RodarNosso(banco, arquivo); }}, {"bare", [&] { return RodarBare(banco, arquivo); }},
        rodadas, "target >= 0.5: the import within 2x of the bare writes", nossos, bare);
    std::printf("\"*.qd\" import: %d rows; ours %.0f rows/s, bare %.0f rows/s (medians)\n", produtos,
                produtos / Comparacao::Mediana(nossos), produtos / Comparacao::Mediana(bare));
    return ok ? 0 : 1;
}
