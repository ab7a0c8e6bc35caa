// The supplier console on 50 000 suppliers (--suppliers), each with two
// supplied-group lines and a contact: a name prefix (--prefix, default ALFA:
// one supplier in ten, listed once per group line). The screen's own path
// (TfrmConFornecedores: the conditions built with their bound value, the
// statement assembled, opened into the provider's packet and the client
// dataset, shown in the grid with the current party's groups, subgroups and
// contacts) against the same statement with the same bound value through the
// client library's cursor keeping the rows. Both sides' rows (code, name)
// are compared, sorted.
// Target: the screen's search within 3x of the cursor (ratio >= 0.33).
#include <fmConFornecedores.h>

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

namespace bench_con_fornecedores_impl {

namespace fbc = ClienteFirebird;

// Suppliers of ten first words, each supplying two of five groups and with
// one contact; one in seven inactive.
void Povoar(const QString& Banco, int Fornecedores) {
    QStringList comandos;
    comandos << QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)");
    for (int i = 1; i <= 5; ++i)
        comandos << QStringLiteral("insert into classes (acodclasse, adescricao) values (%1, 'GRUPO %1')").arg(i);
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
declare palavras varchar(100) = 'ALFA    BETA    GAMA    DELTA   EPSILON ZETA    ETA     TETA    IOTA    CAPA    ';
begin
  while (i <= %1) do
  begin
    insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, afantasia, atipo, atipocadastro, linativo,
                            acgc, aendereco, acidade, auf, afone, cod_pais, nnumero)
    values (:i, '1', trim(substring(:palavras from mod(:i, 10) * 8 + 1 for 8)) || ' COMERCIO ' || :i || ' LTDA',
            'FANTASIA ' || :i, iif(mod(:i, 3) = 0, 'F', 'J'), iif(mod(:i, 4) = 0, 'B', 'F'),
            iif(mod(:i, 7) = 0, 'T', 'F'), lpad(:i, 14, '0'), 'RUA ' || :i, 'CAMPINAS', 'SP', '1933334444', '1058', :i);
    insert into fornecedores_classes (id, fornecedor_id, classe_id) values (2 * :i, :i, mod(:i, 5) + 1);
    insert into fornecedores_classes (id, fornecedor_id, classe_id) values (2 * :i + 1, :i, mod(:i + 2, 5) + 1);
    insert into fornecedores_contatos (id, fornecedor_id, nome, cargo, fone)
    values (:i, :i, 'CONTATO ' || :i, 'VENDAS', '1933335555');
    i = i + 1;
  end
end)")
                    .arg(Fornecedores);
    BancoBench::Executar(Banco, comandos);
}

}  // namespace bench_con_fornecedores_impl

int main(int argc, char** argv) {
    using namespace bench_con_fornecedores_impl;
    TBancadaTela bancada(argc, argv);
    const int fornecedores = bancada.Argumento("--suppliers", 50000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    const QString prefixo = bancada.Prefixo("ALFA");
    if (!bancada.Preparar("fornecedores.fdb", [&](const QString& Banco) { Povoar(Banco, fornecedores); })) return 2;
    const bool ok = PesquisaTela::CompararComCursor<TfrmConFornecedores>(
        bancada, prefixo, rodadas,
        {"search: the console's path against the client library's cursor", "suppliers", fornecedores,
         TFiltroConFornecedores::PorRazaoSocial, "ACODFORNECEDOR", "ARAZAOSOCIAL", false});
    return ok ? 0 : 1;
}
