#include "BancoNegocio.h"

#include <uComissoes.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

namespace tst_uComissoes_impl {

TEST(NumeroFaturaComissoes, FormAndPeriodAreChecked) {
    struct {
        const char* Numero;
        bool Valido;
    } const casos[] = {
        {"012-000000/A", true},  {"012-202403/B", true},  {"012-202612/I", true}, {"12-000000/A", false},
        {"012-202613/A", false}, {"012-199912/A", false}, {"012-202403/E", false}, {"012-2024O3/A", false},
        {"012_202403/A", false}, {"012-202403/a", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumeroFaturaComissoesValido(QString::fromLatin1(c.Numero)), c.Valido) << c.Numero;
}

class TFaturaComissoesTest : public TBancoNegocio {
protected:
    void NovaFatura(int Id, const char* Numero, const char* Status = "A") {
        Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, "
                                "dt_ini) values (:i, :n, 10, :s, '1', '2026-11-01')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), QString::fromLatin1(Numero)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    void NovoLancamento(int Fatura, int Titulo) {
        Executar(QStringLiteral("insert into tbl_comissoes_lanc (comissoes_fatura_id, contas_receber_id, valor) "
                                "values (:f, :t, 5)"),
                 {{QStringLiteral("f"), Fatura}, {QStringLiteral("t"), Titulo}});
    }
    QString FaturasDosTitulos() {
        return Consultar(QStringLiteral("select list(f.numero || ':' || l.contas_receber_id, ' ') from (select * "
                                        "from tbl_comissoes_lanc order by id) l join tbl_comissoes_fatura f on "
                                        "(f.id = l.comissoes_fatura_id)"))[0][0]
            .toString();
    }
    void Mover(int Titulo) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TFaturaComissoes::CreatePorNumero(sessao->Contexto(), QStringLiteral("010-000000/A"))
            ->MoverLancamentosTitulo(Titulo);
        sessao->Commit();
    }
};

// The settled title's launches leave the holding invoice for the seller's
// open one, which is opened for this month when there is none.
TEST_F(TFaturaComissoesTest, ASettledTitlesLaunchesMoveToTheOpenInvoice) {
    NovaFatura(101, "010-000000/A");
    NovaFatura(102, "010-202610/A", "F");  // closed
    NovoLancamento(101, 5);
    NovoLancamento(101, 6);
    NovoLancamento(101, 5);
    Mover(5);
    EXPECT_EQ(FaturasDosTitulos(), QStringLiteral("010-202612/I:5 010-000000/A:6 010-202612/I:5"));
    Mover(6);
    EXPECT_EQ(FaturasDosTitulos(), QStringLiteral("010-202612/I:5 010-202612/I:6 010-202612/I:5"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tbl_comissoes_fatura"))[0][0].toInt(), 3);

    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    for (const char* numero : {"010-000001/A", "ABC"}) {
        try {
            TFaturaComissoes::CreatePorNumero(sessao->Contexto(), QString::fromLatin1(numero));
            ADD_FAILURE() << numero;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Número da fatura inválido: ") + QLatin1String(numero));
        }
    }
}

}  // namespace tst_uComissoes_impl
