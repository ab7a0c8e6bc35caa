// The payables console on 200 000 titles (--titles) of 2 000 suppliers,
// nine in ten open (most of them overdue) and the rest settled, a third with
// a note. The screen's own path (TfrmConPagamentos: the search built with
// the company bound, the statement over its four joins opened, every row's
// calculated columns — status and priority names, days late, interest,
// fine, open amount — read to its last row, the totals line asked of the
// database) against the same
// statement with the same bound value through the client library's cursor
// keeping the rows. Both sides' rows (document, instalment) are compared,
// sorted. Target: the console within 3x of the raw query (ratio >= 0.33).
#include <fmConPagamentos.h>

#include "BancoBench.h"
#include "ConsoleTitulos.h"

namespace bench_con_pagamentos_impl {

void Povoar(const QString& Banco, int Titulos) {
    QStringList comandos;
    comandos << BancoBench::Laco(2000, QStringLiteral(R"(
    insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, atipocadastro, acodempresa, cod_pais,
                            linativo, nnumero)
    values (:i, 'FORNECEDOR ' || :i, 'FORN ' || :i, 'J', 'F', '1', '1058', 'F', 0);
    insert into notas (id, documento, acodempresa) values (:i, 100000 + :i, '1');)"));
    // A third with a note.
    comandos << ConsoleTitulos::Titulos("contaspagar", "fornecedor_id", Titulos, "mod(:i, 3)",
                                        ", prioridade, nota_id, observacao, aobs_adicional, lanc_autom",
                                        ", mod(:i, 3) + 1, iif(mod(:i, 3) = 0, mod(:i, 2000) + 1, null), "
                                        "'PAGAMENTO ' || :i, null, 'T'");
    BancoBench::Executar(Banco, comandos);
}

}  // namespace bench_con_pagamentos_impl

int main(int argc, char** argv) {
    return ConsoleTitulos::Executar<TfrmConPagamentos>(
        argc, argv, "pagamentos.fdb", &bench_con_pagamentos_impl::Povoar,
        "search: the console with its calculated columns against the client library's cursor");
}
