// The payables screens on the screens' fixture database: the receivables'
// fixture (GERENTE (8) with every right, category 3, bank 237) plus the
// payables' rights, supplier 42 with its bank data and a paying account
// (900, CAIXA GERAL, 1.000,00); scripted boxes and modals.
#pragma once

#include "../../qd_contas_receber/tests/BancoReceber.h"

class TBancoPagar : public TBancoReceber {
protected:
    static constexpr int ContaPagadora = 900;

    TBancoPagar() {
        for (const char* p : {"BAIXAPAGAMENTOS", "CADPAGAMENTOS", "LANFATURASPAGA"}) Direito(p);
        Fornecedor(42, "METALURGICA SOUZA LTDA");
        Executar(
            QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, permite_saldo_negat, bloqueada, "
                           "acodempresa) values (900, 'CAIXA GERAL', '900', 1000, 'D', 'T', 'F', '1')"));
    }

    void Direito(const char* Programa) {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                "matching (acodprograma)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (8, :p) "
                                "matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        Direitos("TTTTTT", 8);
    }
    // A supplier of the company, with the bank data its titles copy.
    void Fornecedor(int Codigo, const char* Nome) {
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, "
                                "atipocadastro, acodempresa, cod_pais, linativo, nnumero, acodbanco, aagencia, aconta) "
                                "values (:c, :n, :n, 'J', 'F', '1', '1058', 'F', 0, '237', '1234', '55555-1')"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("n"), QString::fromUtf8(Nome)}});
    }
    // The supplier's account "F/0042" (id 500 + code) holding Saldo.
    void ContaDoFornecedor(int Codigo, Currency Saldo) {
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa, fornecedor_id) values (:id, :n, :c, 0, "
                                ":s, 'C', 'F', 0, 'F', 'F', '1', :c)"),
                 {{QStringLiteral("id"), 500 + Codigo},
                  {QStringLiteral("n"), QStringLiteral("F/%1").arg(Codigo, 4, 10, QLatin1Char('0'))},
                  {QStringLiteral("c"), Codigo},
                  {QStringLiteral("s"), Saldo.ToDouble()}});
    }
    // The audit lines "type|text", oldest first.
    QStringList Auditoria() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select tipo, observacoes from log_sys order by 1, 2")))
            linhas << VarToStr(l[0]) + QStringLiteral("|") + VarToStr(l[1]);
        return linhas;
    }
};
