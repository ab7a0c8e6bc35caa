// The product query screen on 100 000 products (--products): a description
// prefix (--prefix, default PARAFUSO: one product in twenty) with the
// ever-present active-product condition. The screen's own path
// (TfrmConProdutos: the conditions built with their bound value, the
// statement assembled, opened into the provider's packet and the client
// dataset, shown in the grid with the current product's stock per sector)
// against the same statement with the same bound value through the client
// library's cursor keeping the rows. Both sides' rows (code, description)
// are compared, sorted.
// Target: the screen's search within 3x of the cursor (ratio >= 0.33).
#include <fmConProdutos.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <fbapi.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "PesquisaTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bench_con_produtos_impl {

namespace fbc = ClienteFirebird;

// Products of twenty first words, each with a row of stock, a group and a
// supplier; one in seven inactive.
void Povoar(const QString& Banco, int Produtos) {
    QStringList comandos;
    comandos << QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)");
    comandos << QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'GERAL')");
    comandos << QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (1, 'LOJA', '1')");
    comandos << BancoBench::Produtos(Produtos, "iif(mod(:i, 7) = 0, 'T', 'F')", ", aclasse", ", 1");
    BancoBench::Executar(Banco, comandos);
}

}  // namespace bench_con_produtos_impl

int main(int argc, char** argv) {
    using namespace bench_con_produtos_impl;
    TBancadaTela bancada(argc, argv);
    const int produtos = bancada.Argumento("--products", 100000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    const QString prefixo = bancada.Prefixo("PARAFUSO");
    if (!bancada.Preparar("produtos.fdb", [&](const QString& Banco) { Povoar(Banco, produtos); })) return 2;
    const bool ok = PesquisaTela::CompararComCursor<TfrmConProdutos>(
        bancada, prefixo, rodadas,
        {"search: the screen's path against the client library's cursor", "products", produtos, 1 /* Descrição */,
         "ACODPRODUTO", "ADESCRICAO", true});
    return ok ? 0 : 1;
}
