// The receivables screens on the screens' fixture database: GERENTE (8)
// logged on with every right, a customer with a financial account, a
// category, a bank and a collection agent; scripted boxes and modals.
#pragma once

#include "../../qd_cadastros_telas/tests/BancoCadastros.h"

#include <Currency.h>
#include <Forms.h>
#include <QdTelas.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QCoreApplication>

class TBancoReceber : public TBancoCadastros {
protected:
    TBancoReceber() {
        for (const char* p : {"CADRECEBIMENTOS", "APROVARCRED", "BAIXARECEBIMENT"}) {
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (8, :p) "
                                    "matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        }
        Direitos("TTTTTT", 8);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) "
                                "values (7, 'MARIA APARECIDA DOS SANTOS LTDA', '1', 'N')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) "
                                "values (3, 'VENDAS A PRAZO', '1')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                                "dig_conta) values (1, 'BRADESCO COBRANCA', '237', '1234', '5', '98765', '0')"));
    }

    // The customer's financial account: limit checked when Limite is above 0.
    void ContaDoCliente(int Cliente, Currency Limite = Currency()) {
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa, cliente_id) values (:id, :n, :c, 0, 0, "
                                "'D', 'F', :l, :k, 'F', '1', :c)"),
                 {{QStringLiteral("id"), 500 + Cliente},
                  {QStringLiteral("n"), QStringLiteral("C/%1").arg(Cliente, 4, 10, QLatin1Char('0'))},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("l"), Limite.ToDouble()},
                  {QStringLiteral("k"), Limite > Currency() ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    // The account's balance and its history rows "operation|value|description", oldest first.
    Currency Saldo(int Conta) {
        return VarToCurr(
            Consultar(QStringLiteral("select saldo from contas where id = :id"), {{QStringLiteral("id"), Conta}})
                .value(0)
                .value(0));
    }
    QStringList Historico(int Conta) {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select operacao, valor, descricao from historicocontas where "
                                                      "conta_id = :id order by id"),
                                       {{QStringLiteral("id"), Conta}}))
            linhas << QStringLiteral("%1|%2|%3").arg(VarToStr(l[0]), FormatFloat(QStringLiteral("0.00"), VarToFloat(l[1])),
                                                     VarToStr(l[2]));
        return linhas;
    }
};
