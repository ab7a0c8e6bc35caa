#include "BancoNegocio.h"

#include <uContabil.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_uContabil_impl {

class TTransacaoContabilTest : public TBancoNegocio {
protected:
    TTransacaoContabilTest() {
        for (int id : {1, 2, 3})
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, classificacao) values "
                                    "(:i, :c, 'CONTA', 'A')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("c"), QStringLiteral("1.%1").arg(id)}});
        NovoUsuario(7, QStringLiteral("CONTADOR"));
        Logar(7);
    }
    int Gravar(const QString& Status, const QVariant& Pedido, int Debito, int Credito, const char* Cartao) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TTransacaoContabil t(sessao->Contexto(), QStringLiteral("BAIXA TITULO 10 - X"), QVariant(), Pedido,
                             EncodeDate(2026, 12, 10) + 0.5, Status);
        if (Debito) t.AdicionarLancamento(Debito, Credito, Currency(102.5), QString::fromLatin1(Cartao), true);
        const int id = t.GravarTransacao();
        sessao->Commit();
        return id;
    }
    QStringList Lancamentos() {
        QStringList linhas;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select t.descricao, t.usuario_id, t.empresa_id, t.pedido_id, l.conta_deb_id, "
                                      "l.conta_cred_id, cast(l.valor as varchar(20)), coalesce(l.tipo_operacao_cartao, '<null>'), "
                                      "l.lancado_por_baixa_titulo, coalesce(l.status, '<null>'), "
                                      "cast(l.data as varchar(10)) "
                                      "from contas_contabeis_lanc l join contas_contabeis_trans t on "
                                      "(t.row_id = l.transacao_id) order by l.row_id")))
            linhas << QStringLiteral("%1|%2|%3|%4|%5>%6|%7|%8|%9|%10|%11")
                          .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                               r[5].toString(), r[6].toString(), r[7].toString(), r[8].toString())
                          .arg(r[9].toString(), r[10].toString());
        return linhas;
    }
};

// A transaction without entries writes nothing; one with entries writes its
// row and one row per entry, a blank card type as null; a reversal marks
// every movement of its order cancelled, itself included.
TEST_F(TTransacaoContabilTest, GravarTransacaoWritesTheMovementAndItsEntries) {
    EXPECT_EQ(Gravar(QString(), 33, 0, 0, ""), 0);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), 0);

    EXPECT_GT(Gravar(QString(), 33, 1, 2, "  "), 0);
    EXPECT_GT(Gravar(QString(), 34, 2, 3, "CREDITO"), 0);
    EXPECT_EQ(Lancamentos(), (QStringList{"BAIXA TITULO 10 - X|7|1|33|1>2|102.50|<null>|T|<null>|2026-12-10",
                                          "BAIXA TITULO 10 - X|7|1|34|2>3|102.50|CREDITO|T|<null>|2026-12-10"}));

    Gravar(QStringLiteral("C"), 33, 2, 1, "");
    const auto status =
        Consultar(QStringLiteral("select list(coalesce(status, '-'), '') from (select status from contas_contabeis_lanc "
                                 "order by row_id)"));
    EXPECT_EQ(status[0][0].toString(), QStringLiteral("C-C"));
}

}  // namespace tst_uContabil_impl
