// The bulk product editing over 50 000 products (--products; --rounds,
// default 2), every round from the same state (discount 0 everywhere):
//   ours: TManProdutos with every product listed (the reading is timed
//         apart), the discount copied to every row (the cell rules and the
//         change log) and saved in one transaction through the provider
//         (the save-time checks per row, the statement per row);
//   bare: the same updates alone through the client library, one prepared
//         "update produtos set noutros = ? where id = ?" per product, one
//         transaction.
// Each side's output is what the table holds afterwards (the products with
// the new discount and their sum); the ratio is what the editing adds to
// the updates. Measured 18/12/2026 on the release build, 50 000 products,
// 4 rounds, outputs equal, the machine shared with other builds: bare/ours
// median 0.33 (0.32-0.33), ours 1.64 s (1.63-1.74), bare 0.54 s
// (0.53-0.57); listing the 50 000 products, untimed above, 0.61 s. The
// difference is the provider's per-row work: the delta row, the save-time
// checks and a statement located by key and the changed field.
#include <uManProdutos.h>

#include <SysUtils.h>
#include <dmConfigEmpresa.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace bench_edicao_produtos_impl {

void Povoar(const QString& Banco, int Produtos) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                        "'12345678000195')"),
         BancoBench::Laco(Produtos,
                          QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                         "aunidade, tipoproduto, alegendaaliquota, aposicaoaliquota, noutros, "
                                         "ncomisvend, nicmsvenda, lbalanco, linativo) values (:i, '1', lpad(:i, 6, "
                                         "'0'), 'PRODUTO ' || :i, 'REF-' || :i, 'UN', '1', 'F', 'FF', 0, 0, 0, "
                                         "'F', 'F');")),
         QStringLiteral("execute block as declare n varchar(63); begin for select trim(rdb$index_name) from "
                        "rdb$indices where rdb$relation_name = 'PRODUTOS' into :n do execute statement "
                        "'set statistics index ' || :n; end")});
}

// What the table holds after a side: the products with the new discount and their sum.
QByteArray Resultado(const QString& Banco) {
    auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
    auto tra = att->Start();
    auto cur = att->Prepare(*tra, QStringLiteral("select count(*), sum(noutros) from produtos where noutros = 5"))
                   ->Open(*tra);
    fb::Row linha;
    QByteArray texto;
    if (cur->Fetch(linha)) texto = linha.value(0).toString().toUtf8() + ' ' + linha.value(1).toString().toUtf8();
    tra->Commit();
    return texto;
}

void Zerar(const QString& Banco) { BancoBench::Executar(Banco, {QStringLiteral("update produtos set noutros = 0")}); }

Comparacao::TRodada RodarNosso(const QString& Banco, std::vector<double>& Leituras) {
    Zerar(Banco);
    TManProdutos man;
    QElapsedTimer leitura;
    leitura.start();
    man.Pesquisar(QString());
    Leituras.push_back(Comparacao::Segundos(leitura));
    QElapsedTimer relogio;
    relogio.start();
    man.cdsDados.First();
    man.AlterarTodos(QStringLiteral("noutros"), 5.0);
    man.Salvar();
    const double segundos = Comparacao::Segundos(relogio);
    const QByteArray saida = Resultado(Banco);
    std::printf("  ours: %s\n", saida.constData());
    return {segundos, Comparacao::Resumo(saida)};
}

Comparacao::TRodada RodarBare(const QString& Banco) {
    Zerar(Banco);
    std::vector<int> ids;
    {
        auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
        auto tra = att->Start();
        auto cur = att->Prepare(*tra, QStringLiteral("select id from produtos"))->Open(*tra);
        fb::Row linha;
        while (cur->Fetch(linha)) ids.push_back(linha.value(0).toInt());
        tra->Commit();
    }
    QElapsedTimer relogio;
    relogio.start();
    auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
    auto tra = att->Start();
    auto st = att->Prepare(*tra, QStringLiteral("update produtos set noutros = :v where id = :i"));
    for (int id : ids) {
        fb::ParamValues p;
        p.Set(QStringLiteral("v"), 5.0);
        p.Set(QStringLiteral("i"), id);
        st->Execute(*tra, p);
    }
    tra->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    const QByteArray saida = Resultado(Banco);
    return {segundos, Comparacao::Resumo(saida)};
}

}  // namespace bench_edicao_produtos_impl

int main(int argc, char** argv) {
    using namespace bench_edicao_produtos_impl;
    namespace fbc = ClienteFirebird;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 2));
    const int produtos = int(Comparacao::Argumento(app.arguments(), "--products", 50000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("edicao.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QElapsedTimer povoar;
    povoar.start();
    Povoar(banco, produtos);
    std::printf("%d products, filled in %.1f s\n", produtos, Comparacao::Segundos(povoar));

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        TConfigBench config;
        std::vector<double> nossos, bare, leituras;
        ok = Comparacao::Comparar(
            "the discount copied to every product and saved: TManProdutos against the same updates alone",
            {"ours", [&] { return RodarNosso(banco, leituras); }}, {"bare", [&] { return RodarBare(banco); }},
            rodadas, "below 1: the cell rules, the change log and the checks per row over the updates", nossos,
            bare);
        std::printf("ours %s; bare %s; listing all products (ours, untimed above) %s\n",
                    Comparacao::Faixa(nossos).toLatin1().constData(), Comparacao::Faixa(bare).toLatin1().constData(),
                    Comparacao::Faixa(leituras).toLatin1().constData());
    }
    return ok ? 0 : 1;
}
