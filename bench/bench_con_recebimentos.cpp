// The receivables console on 200 000 titles (--titles) of 2 000 customers,
// nine in ten open (most of them overdue, so interest, fine and the open
// amount are computed for each) and the rest settled. The screen's own path
// (TfrmConRecebimentos: the search built with the company bound, the
// distinct statement over its nine joins opened, every row's calculated
// columns — status and document names, days late, interest, fine, open
// amount — and the totals line walked) against the same statement with the
// same bound value through the client library's cursor keeping the rows.
// Both sides' rows (document, instalment) are compared, sorted.
// Target: the console within 3x of the raw query (ratio >= 0.33).
#include <fmConRecebimentos.h>

#include "BancoBench.h"
#include "ConsoleTitulos.h"

namespace bench_con_recebimentos_impl {

void Povoar(const QString& Banco, int Titulos) {
    QStringList comandos;
    comandos << QStringLiteral(
        "update or insert into tabparam (acodempresa, njurosmora, npercmulta) "
        "values ('1', 3, 2) matching (acodempresa)");
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= 2000) do
  begin
    insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, afone)
    values (:i, 'CLIENTE ' || :i, '1', 'N', '1933334444');
    i = i + 1;
  end
end)");
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, cliente_id, data_emissao,
                               data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal,
                               valor_original, valor_pago, juros, multa, desconto, vr_abatimento, categoria_id)
    values (:i, '1', 'DOC' || :i, 'A', 'D', mod(:i, 2000) + 1, dateadd(-200 day to date '2026-12-13'),
            dateadd(mod(:i, 365) - 300 day to date '2026-12-13'), dateadd(mod(:i, 365) - 300 day to date '2026-12-13'),
            iif(mod(:i, 10) = 0, date '2026-12-01', null), iif(mod(:i, 10) = 0, 'B', 'A'), 'E',
            100 + mod(:i, 900), 100 + mod(:i, 900), iif(mod(:i, 10) = 0, 100 + mod(:i, 900), 0), 0, 0, 0, 0, null);
    i = i + 1;
  end
end)")
                    .arg(Titulos);
    BancoBench::Executar(Banco, comandos);
}

}  // namespace bench_con_recebimentos_impl

int main(int argc, char** argv) {
    return ConsoleTitulos::Executar<TfrmConRecebimentos>(
        argc, argv, "recebimentos.fdb", &bench_con_recebimentos_impl::Povoar,
        "search: the console with its interest columns against the client library's cursor");
}
