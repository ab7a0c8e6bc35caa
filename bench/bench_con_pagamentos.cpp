// The payables console on 200 000 titles (--titles) of 2 000 suppliers,
// nine in ten open (most of them overdue) and the rest settled, a third with
// a note. The screen's own path (TfrmConPagamentos: the search built with
// the company bound, the statement over its four joins opened, every row's
// calculated columns — status and priority names, days late, interest,
// fine, open amount — and the totals line walked) against the same
// statement with the same bound value through the client library's cursor
// keeping the rows. Both sides' rows (document, instalment) are compared,
// sorted. Target: the console within 3x of the raw query (ratio >= 0.33).
#include <fmConPagamentos.h>

#include "BancoBench.h"
#include "ConsoleTitulos.h"

namespace bench_con_pagamentos_impl {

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
    insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, atipocadastro, acodempresa, cod_pais,
                            linativo, nnumero)
    values (:i, 'FORNECEDOR ' || :i, 'FORN ' || :i, 'J', 'F', '1', '1058', 'F', 0);
    insert into notas (id, documento, acodempresa) values (:i, 100000 + :i, '1');
    i = i + 1;
  end
end)");
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into contaspagar (id, acodempresa, documento, desdobramento, tipo_doc, fornecedor_id, data_emissao,
                             data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal,
                             valor_original, valor_pago, juros, multa, desconto, vr_abatimento, categoria_id,
                             prioridade, nota_id, observacao, aobs_adicional, lanc_autom)
    values (:i, '1', 'DOC' || :i, 'A', 'D', mod(:i, 2000) + 1, dateadd(-200 day to date '2026-12-13'),
            dateadd(mod(:i, 365) - 300 day to date '2026-12-13'), dateadd(mod(:i, 365) - 300 day to date '2026-12-13'),
            iif(mod(:i, 10) = 0, date '2026-12-01', null), iif(mod(:i, 10) = 0, 'B', 'A'), 'E',
            100 + mod(:i, 900), 100 + mod(:i, 900), iif(mod(:i, 10) = 0, 100 + mod(:i, 900), 0), mod(:i, 3), 0, 0, 0,
            null, mod(:i, 3) + 1, iif(mod(:i, 3) = 0, mod(:i, 2000) + 1, null), 'PAGAMENTO ' || :i, null, 'T');
    i = i + 1;
  end
end)")
                    .arg(Titulos);
    BancoBench::Executar(Banco, comandos);
}

}  // namespace bench_con_pagamentos_impl

int main(int argc, char** argv) {
    return ConsoleTitulos::Executar<TfrmConPagamentos>(
        argc, argv, "pagamentos.fdb", &bench_con_pagamentos_impl::Povoar,
        "search: the console with its calculated columns against the client library's cursor");
}
