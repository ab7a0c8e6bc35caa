// The receivables console on 200 000 titles (--titles) of 2 000 customers,
// nine in ten open (most of them overdue, so interest, fine and the open
// amount are computed for each) and the rest settled. The screen's own path
// (TfrmConRecebimentos: the search built with the company bound, the
// distinct statement over its nine joins opened, every row's calculated
// columns — status and document names, days late, interest, fine, open
// amount — read to its last row, the totals line asked of the database)
// against the same statement with the same bound value through the client
// library's cursor keeping the rows. Both sides' rows (document,
// instalment) are compared, sorted.
// Target: the console within 3x of the raw query (ratio >= 0.33).
#include <fmConRecebimentos.h>

#include "BancoBench.h"
#include "ConsoleTitulos.h"

namespace bench_con_recebimentos_impl {

void Povoar(const QString& Banco, int Titulos) {
    QStringList comandos;
    comandos << BancoBench::Laco(2000, QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, "
                                                      "tipo_cadastro, afone) values (:i, 'CLIENTE ' || :i, '1', "
                                                      "'N', '1933334444');"));
    comandos << ConsoleTitulos::Titulos("contasreceber", "cliente_id", Titulos, "0");
    BancoBench::Executar(Banco, comandos);
}

}  // namespace bench_con_recebimentos_impl

int main(int argc, char** argv) {
    return ConsoleTitulos::Executar<TfrmConRecebimentos>(
        argc, argv, "recebimentos.fdb", &bench_con_recebimentos_impl::Povoar,
        "search: the console with its interest columns against the client library's cursor");
}
