// A small chart of accounts on the template database: cash and a bank under
// "disponível", a synthetic group, and an expense.
#pragma once

#include "LancamentosGravados.h"

#include "../../qd_negocio/tests/BancoNegocio.h"

class TBancoContabil : public TBancoNegocio {
protected:
    TBancoContabil() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Nome;
            const char* Classificacao;
            QVariant Mae;
        } contas[] = {{1, "1.1.01", "DISPONIVEL", "S", QVariant()},
                      {2, "1.1.01.01", "CAIXA", "A", 1},
                      {3, "1.1.01.02", "BANCO", "A", 1},
                      {4, "3.1", "ALUGUEL", "A", QVariant()}};
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id, dt_abertura) values (:i, :c, :n, 'D', :k, :m, '2026-01-01')"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                      {QStringLiteral("n"), QString::fromLatin1(c.Nome)},
                      {QStringLiteral("k"), QString::fromLatin1(c.Classificacao)},
                      {QStringLiteral("m"), c.Mae}});
        NovoUsuario(7, QStringLiteral("CONTADOR"));
        // The accountant holds every right of the ledger's launches.
        for (const char* p : {"LAN_DESPESAS", "LAN_RECEITAS", "LAN_FINANCEIROS", "LAN_TRANSF_FIN", "EXC_LAN_FINAN",
                              "MOV_RECURSOS", "CONCIL_BANCARIA"})
            Conceder(7, QLatin1String(p));
        Logar(7);
    }

    QStringList Lancamentos() { return TextoLancamentos(Consultar(SqlLancamentosGravados)); }
};
