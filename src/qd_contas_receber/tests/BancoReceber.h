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

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSignalSpy>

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

    // Titles LOTE100 to LOTE259 of Tabela held by Titular (column TitularColuna)
    // for a search larger than a packet: due from a month ahead to two months
    // back, one in ten settled on 01/12, one in thirteen cancelled, amounts
    // with cents, some stored interest, fines, discounts and abatements, one
    // in eleven without its real due day, one in twenty-nine of company 2.
    void LoteDeTitulos(const char* Tabela, const char* TitularColuna, int Titular) {
        Executar(QStringLiteral(R"(execute block as
declare i integer = 100;
begin
  while (i < 260) do
  begin
    insert into %1 (id, documento, desdobramento, tipo_doc, %2, data_emissao, data_vencto, data_vencto_real,
                    data_pgto, status, situacao, valor_nominal, valor_original, valor_pago, juros, multa, desconto,
                    vr_abatimento, acodempresa)
    values (:i, 'LOTE' || :i, 'A', 'D', %3, date '2026-09-01', dateadd(30 - mod(:i * 7, 95) day to date '2026-12-13'),
            iif(mod(:i, 11) = 0, null, dateadd(31 - mod(:i * 7, 95) day to date '2026-12-13')),
            iif(mod(:i, 10) = 0, date '2026-12-01', null), iif(mod(:i, 10) = 0, 'B', iif(mod(:i, 13) = 0, 'C', 'A')),
            'E', 100 + mod(:i * 37, 1000) / 100.00, 100, iif(mod(:i, 10) = 0, 50, 0), mod(:i, 5) * 0.13,
            iif(mod(:i, 7) = 0, 2.2, 0), mod(:i, 4) * 0.25, mod(:i, 3) * 0.5, iif(mod(:i, 29) = 0, '2', '1'));
    i = i + 1;
  end
end)")
                     .arg(QLatin1String(Tabela), QLatin1String(TitularColuna), QString::number(Titular)));
    }

    // The event loop run until the console's totals line is filled: the grid
    // paints its first rows first.
    template <class TTela>
    static void EsperarTotais(TTela& T) {
        for (int i = 0; i < 50 && T.edtQtde->text().isEmpty(); ++i) QCoreApplication::processEvents();
    }

    // A titles console's search (T) larger than one packet, made again on
    // its open result: it reaches the grid as one reset; the grid holds the
    // first rows while the rest wait at the database; the totals line is
    // empty until the event loop has shown them, then it holds the count and
    // the stored columns' sums of every title of Tabela in the company, as a
    // plain query gives them (the stored interest and fine too when
    // JurosGravados: the receivables compute theirs).
    template <class TTela>
    void PesquisarAlemDeUmPacote(TTela& T, const char* Tabela, bool JurosGravados) {
        T.btnPesquisarClick();
        QSignalSpy resets(&T.dbgResultados->Model(), &QAbstractItemModel::modelReset);
        T.btnPesquisarClick();
        EXPECT_EQ(resets.count(), 1);
        EXPECT_TRUE(T.ztQuery1.MoreRows());
        EXPECT_LE(T.dbgResultados->Model().rowCount(), 100);
        EXPECT_GT(T.dbgResultados->Model().rowCount(), 0);
        EXPECT_TRUE(T.edtQtde->text().isEmpty());
        EsperarTotais(T);
        const auto Soma = [&](const char* Expressao) {
            return VarToStr(Consultar(QStringLiteral("select cast(%1 as varchar(20)) from %2 where acodempresa = '1'")
                                          .arg(QLatin1String(Expressao), QLatin1String(Tabela)))
                                .value(0)
                                .value(0));
        };
        const auto Valor = [](const auto* Edit) { return QString::number(Edit->AsFloat(), 'f', 2); };
        EXPECT_EQ(QString::number(T.edtQtde->AsInteger()), Soma("count(*)"));
        EXPECT_EQ(Valor(T.edtTotal), Soma("sum(valor_nominal)"));
        EXPECT_EQ(Valor(T.edtDescAbat), Soma("sum(desconto) + sum(vr_abatimento)"));
        EXPECT_EQ(Valor(T.edtTotalPago), Soma("sum(valor_pago)"));
        if (JurosGravados) { EXPECT_EQ(Valor(T.edtJurosMulta), Soma("sum(juros) + sum(multa)")); }
    }
};
