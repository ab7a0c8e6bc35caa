// Card fee tables: saved through the business object, then read as brand ×
// administrator × instalments → fee and days; what is missing says so; each
// write asks its right.
#include "BancoFinanceiro.h"

#include <SysUtils.h>
#include <dmCartoesTaxas.h>
#include <uLancamentosFinanceiros.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmCartoesTaxas_impl {

// Administrator 100 pays in 30 days, one instalment a month; 101 the next
// day, all on the same day; 102 is a plain customer. Brands 1 VISA,
// 2 MASTERCARD, 3 ELO. The manager logged on holds both families' rights.
class TCartoesTaxasTest : public TBancoFinanceiro {
protected:
    TCartoesTaxasTest() {
        NovoUsuario(4, QStringLiteral("GERENTE"));
        Conceder(4, QStringLiteral("CARTOES_ANTECIP"));
        Conceder(4, QStringLiteral("CARTOES_PARC"));
        Logar(4);
        NovoCliente(100, QStringLiteral("REDE"), {{QStringLiteral("tipo_cadastro"), QStringLiteral("A")},
                                                   {QStringLiteral("qtde_dias_ger_cr_adm"), 0},
                                                   {QStringLiteral("tipo_parcelamento"), QStringLiteral("S")}});
        NovoCliente(101, QStringLiteral("CIELO"), {{QStringLiteral("tipo_cadastro"), QStringLiteral("A")},
                                                    {QStringLiteral("qtde_dias_ger_cr_adm"), 1},
                                                    {QStringLiteral("tipo_parcelamento"), QStringLiteral("D")}});
        NovoCliente(102, QStringLiteral("JOSE"), {{QStringLiteral("tipo_cadastro"), QStringLiteral("N")}});
        int codigo = 0;
        for (const char* b : {"VISA", "MASTERCARD", "ELO"}) {
            ++codigo;
            Executar(QStringLiteral("insert into cartoes_bandeiras (id, codigo, descricao) values (:i, :i, :d)"),
                     {{QStringLiteral("i"), codigo}, {QStringLiteral("d"), QString::fromLatin1(b)}});
        }
    }

    static TTabelaTaxasCartoes Tabela(int Adm, int Bandeira, const QString& Inicio,
                                      std::initializer_list<std::pair<int, double>> Taxas) {
        TTabelaTaxasCartoes t;
        t.Descricao = QStringLiteral("TABELA %1 %2").arg(Adm).arg(Bandeira);
        t.AdmId = Adm;
        t.BandeiraId = Bandeira;
        t.DtIni = StrToDate(Inicio);
        for (const auto& [n, taxa] : Taxas) t.Taxas << TTaxaParcelaCartao{n, taxa};
        return t;
    }

    void Gravar(const TCartoesTaxas& Familia, TTabelaTaxasCartoes& T) {
        GravarNumaTransacao([&](TDBContext Ctx) {
            Familia.Gravar(Ctx, T);
            return 0;
        });
    }

    static QString Recusa(const std::function<void()>& F) {
        try {
            F();
            return {};
        } catch (const Exception& e) {
            return e.Message();
        }
    }
};

}  // namespace tst_dmCartoesTaxas_impl

using namespace tst_dmCartoesTaxas_impl;

TEST_F(TCartoesTaxasTest, FeeAndDaysByBrandAdministratorAndInstalments) {
    TCartoesParcelas parcelas;
    auto rede = Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1.59}, {1, 2.99}, {2, 3.49}, {3, 3.99}});
    auto cielo = Tabela(101, 2, QStringLiteral("01/06/2026"), {{0, 1.39}, {1, 2.79}, {2, 3.19}});
    auto futura = Tabela(101, 3, QStringLiteral("01/01/2027"), {{0, 1.99}, {1, 3.29}});
    Gravar(parcelas, rede);
    Gravar(parcelas, cielo);
    Gravar(parcelas, futura);
    EXPECT_EQ(rede.Codigo + 1, cielo.Codigo) << "codes from the company's counter";

    const TDateTime dia = StrToDate(QStringLiteral("15/12/2026"));
    const struct {
        int Adm, Bandeira, Parcelas;
        double Taxa;
        QList<int> Dias;
        const char* Recusa;
    } casos[] = {
        {100, 1, 0, 1.59, {30}, ""},  // debit; "monthly" pays in 30 days
        {100, 1, 1, 2.99, {30}, ""},
        {100, 1, 3, 3.99, {30, 60, 90}, ""},
        {101, 2, 0, 1.39, {1}, ""},
        {101, 2, 2, 3.19, {1, 1}, ""},  // all instalments on the same day
        {100, 1, 4, 0, {}, "A tabela de taxas de parcelamento da administradora REDE, bandeira VISA não tem taxa para 4 parcela(s)"},
        {100, 2, 1, 0, {}, "Não há tabela de taxas de parcelamento para a administradora REDE, bandeira MASTERCARD"},
        {101, 3, 1, 0, {}, "A tabela de taxas de parcelamento da administradora CIELO, bandeira ELO vale a partir de 01/01/2027"},
        {102, 1, 1, 0, {}, "Administradora 102 ou bandeira 1 de cartão não cadastrada"},
        {100, 9, 1, 0, {}, "Administradora 100 ou bandeira 9 de cartão não cadastrada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Adm << "x" << c.Bandeira << "x" << c.Parcelas);
        TTaxaCartao r;
        const QString recusa = Recusa([&] { r = ObterTaxaCartao(c.Adm, c.Bandeira, c.Parcelas, dia); });
        EXPECT_EQ(recusa, QString::fromUtf8(c.Recusa));
        if (recusa.isEmpty()) {
            EXPECT_DOUBLE_EQ(r.Taxa, c.Taxa);
            EXPECT_EQ(r.Dias, c.Dias);
        }
    }
    EXPECT_DOUBLE_EQ(ObterTaxaCartao(101, 3, 1, StrToDate(QStringLiteral("01/01/2027"))).Taxa, 3.29);
}

// What a table must be before anything is written, for both families.
TEST_F(TCartoesTaxasTest, TablesRefusedBeforeWriting) {
    TCartoesParcelas parcelas;
    TCartoesAntecipacao antecipacao;
    const QString sequencia = QStringLiteral("O número de parcelas devem serem sequenciais, não podendo haver quebra de sequencia.");
    const struct {
        const TCartoesTaxas* Familia;
        TTabelaTaxasCartoes Tabela;
        QString Recusa;
    } casos[] = {
        {&antecipacao, Tabela(100, 1, QStringLiteral("01/01/2026"), {{1, 1}, {2, 2}, {3, 3}}), QString()},
        {&antecipacao, Tabela(100, 1, QStringLiteral("01/01/2026"), {{1, 1}, {3, 3}}), sequencia},
        {&antecipacao, Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1}, {1, 1}}), sequencia},
        {&parcelas, Tabela(100, 1, QStringLiteral("01/01/2026"), {{1, 1}, {2, 2}}), sequencia},  // no debit row
        {&parcelas, Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1}, {1, 1}, {1, 2}}),
         QStringLiteral("Já existe um registro com o mesmo número de parcela (001)")},
        {&parcelas, Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1}, {1, -0.01}}),
         QStringLiteral("Erro: Parcela No.: 001. Informe uma taxa válida e tente novamente")},
        {&parcelas, Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 100.5}}),
         QStringLiteral("Erro: Parcela No.: 000. Informe uma taxa válida e tente novamente")},
        {&parcelas, Tabela(100, 1, QStringLiteral("01/01/2026"), {}),
         QStringLiteral("Não é possível gravar sem itens/taxas")},
        {&parcelas, Tabela(102, 1, QStringLiteral("01/01/2026"), {{0, 1}}),
         QStringLiteral("Administradora de cartão não cadastrada.\nVerifique e tente novamente")},
        {&parcelas, Tabela(100, 9, QStringLiteral("01/01/2026"), {{0, 1}}),
         QStringLiteral("Bandeira de cartão não cadastrada.\nVerifique e tente novamente")},
    };
    for (const auto& c : casos) {
        TTabelaTaxasCartoes t = c.Tabela;
        EXPECT_EQ(Recusa([&] { Gravar(*c.Familia, t); }), c.Recusa) << c.Tabela.Taxas.size();
    }
    TTabelaTaxasCartoes curta = Tabela(100, 2, QStringLiteral("01/01/2026"), {{0, 1}});
    curta.Descricao = QStringLiteral("ABC");
    EXPECT_EQ(Recusa([&] { Gravar(parcelas, curta); }), QStringLiteral("Informe uma descrição válida e tente novamente"));
    curta.Descricao = QStringLiteral("ABCD");
    EXPECT_EQ(Recusa([&] { Gravar(parcelas, curta); }), QString());
    // The first anticipation table above was saved; a second one for the
    // same administrator and brand is not.
    TTabelaTaxasCartoes outra = Tabela(100, 1, QStringLiteral("01/02/2026"), {{1, 5}});
    EXPECT_EQ(Recusa([&] { Gravar(antecipacao, outra); }),
              QStringLiteral("Já existe um cadastro referente a esse administrador de cartão e bandeira.\n"
                             "Verifique e tente novamente"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from cartoes_antecipacao_tx")).first()[0].toInt(), 3);
}

// Code 1 was given by another company's counter: this company's first
// table takes 2, and its counter goes on from there.
TEST_F(TCartoesTaxasTest, CodesGivenByAnotherCompanyArePassedOver) {
    Executar(QStringLiteral("insert into cartoes_parcelas (id, codigo, descricao, dt_ini, adm_id, bandeira_id) "
                            "values (900, 1, 'DA OUTRA EMPRESA', '2026-01-01', 101, 3)"));
    TCartoesParcelas parcelas;
    TTabelaTaxasCartoes a = Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1.5}});
    TTabelaTaxasCartoes b = Tabela(100, 2, QStringLiteral("01/01/2026"), {{0, 1.5}});
    Gravar(parcelas, a);
    Gravar(parcelas, b);
    EXPECT_EQ(a.Codigo, 2);
    EXPECT_EQ(b.Codigo, 3);
}

TEST_F(TCartoesTaxasTest, GeneratedInstalmentsAndClearing) {
    TTabelaTaxasCartoes t = Tabela(100, 1, QStringLiteral("01/01/2026"), {});
    for (int invalida : {0, 121})
        EXPECT_EQ(Recusa([&] { TCartoesTaxas::GerarParcelasAuto(t, invalida); }),
                  QStringLiteral("O número de parcelas informado é inválido. Verifique e tente novamente"));
    TCartoesTaxas::GerarParcelasAuto(t, 120);
    EXPECT_EQ(t.Taxas.size(), 120);
    EXPECT_EQ(t.Taxas.last().NumParcelas, 120);
    EXPECT_EQ(Recusa([&] { TCartoesTaxas::GerarParcelasAuto(t, 2); }),
              QStringLiteral("Não é possível executar operação se já houverem taxas definidas"));
    // An instalment table generated this way lacks its debit row 0.
    TCartoesParcelas parcelas;
    EXPECT_NE(Recusa([&] { Gravar(parcelas, t); }), QString());
    t.Taxas.prepend({0, 1.5});
    EXPECT_EQ(Recusa([&] { Gravar(parcelas, t); }), QString());
    TCartoesTaxas::LimparParcelas(t);
    EXPECT_EQ(Recusa([&] { TCartoesTaxas::LimparParcelas(t); }), QStringLiteral("Não existem parcelas lançadas"));
}

// Deleting a table removes its rows and logs one line per row and one for it.
TEST_F(TCartoesTaxasTest, DeletionRemovesRowsAndLogsThem) {
    TCartoesParcelas parcelas;
    auto t = Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1.5}, {1, 2.25}});
    Gravar(parcelas, t);
    TTabelaTaxasCartoes lida;
    ASSERT_TRUE(parcelas.FindByKey(t.Codigo, lida));
    EXPECT_EQ(lida.Taxas.size(), 2);
    EXPECT_DOUBLE_EQ(lida.Taxas[1].Taxa, 2.25);
    GravarNumaTransacao([&](TDBContext Ctx) {
        parcelas.Excluir(Ctx, t.Codigo);
        return 0;
    });
    EXPECT_FALSE(parcelas.FindByKey(t.Codigo, lida));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from cartoes_parcelas_tx")).first()[0].toInt(), 0);
    const auto log = Consultar(QStringLiteral("select observacoes from log_sys where observacoes like '%Cartões Parcelas%' "
                                              "order by id"));
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1][0].toString(),
              QStringLiteral("Item da Cartões Parcelas N°: %1, excluído. Num. Parcelo: 1, Taxa: 2,25")
                  .arg(t.Codigo, 10, 10, QLatin1Char('0')));
    EXPECT_EQ(log[2][0].toString(),
              QStringLiteral("Cartões Parcelas excluído: N°: %1-TABELA 100 1").arg(t.Codigo, 10, 10, QLatin1Char('0')));
}

// The rules ask the screen's right where they write, each write the right of
// its own (every other right given): refused with the option named, the
// tables of both families stay as they were.
TEST_F(TCartoesTaxasTest, EachWriteAsksItsOwnRightOnTheFamilysProgram) {
    TCartoesParcelas parcelas;
    TCartoesAntecipacao antecipacao;
    TTabelaTaxasCartoes parcelada = Tabela(100, 1, QStringLiteral("01/01/2026"), {{0, 1.5}, {1, 2.25}});
    TTabelaTaxasCartoes antecipada = Tabela(100, 1, QStringLiteral("01/01/2026"), {{1, 3}});
    Gravar(parcelas, parcelada);
    Gravar(antecipacao, antecipada);
    const auto tabelas = [this] {
        return Consultar(QStringLiteral(
                   "select (select list(codigo || ' ' || descricao || ' ' || adm_id || ' ' || bandeira_id) "
                   "from cartoes_parcelas), (select list(num_parcelas || '=' || taxa) from cartoes_parcelas_tx), "
                   "(select list(codigo || ' ' || descricao || ' ' || adm_id || ' ' || bandeira_id) "
                   "from cartoes_antecipacao), (select list(num_parcelas || '=' || taxa) from cartoes_antecipacao_tx) "
                   "from rdb$database"))
            .first();
    };
    const auto antes = tabelas();
    NovoUsuario(5, QStringLiteral("OPERADOR"));
    // Flags: access, include, alter, delete, consult, print.
    const struct {
        const char* Caso;
        const TCartoesTaxas& Familia;
        const char* Direitos;
        std::function<void(TDBContext)> Escrever;
    } casos[] = {
        {"a new instalment table", parcelas, "TFTTTT",
         [&](TDBContext Ctx) {
             auto t = Tabela(101, 2, QStringLiteral("01/01/2026"), {{0, 1}});
             parcelas.Gravar(Ctx, t);
         }},
        {"an instalment table changed", parcelas, "TTFTTT",
         [&](TDBContext Ctx) {
             auto t = parcelada;
             t.Taxas[1].Taxa = 9;
             parcelas.Gravar(Ctx, t);
         }},
        {"an instalment table deleted", parcelas, "TTTFTT",
         [&](TDBContext Ctx) { parcelas.Excluir(Ctx, parcelada.Codigo); }},
        {"a new anticipation table", antecipacao, "TFTTTT",
         [&](TDBContext Ctx) {
             auto t = Tabela(101, 2, QStringLiteral("01/01/2026"), {{1, 1}});
             antecipacao.Gravar(Ctx, t);
         }},
        {"an anticipation table changed", antecipacao, "TTFTTT",
         [&](TDBContext Ctx) {
             auto t = antecipada;
             t.Taxas[0].Taxa = 9;
             antecipacao.Gravar(Ctx, t);
         }},
        {"an anticipation table deleted", antecipacao, "TTTFTT",
         [&](TDBContext Ctx) { antecipacao.Excluir(Ctx, antecipada.Codigo); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Conceder(5, c.Familia.Familia().Programa, c.Direitos);
        Logar(5);
        EXPECT_EQ(Recusa([&] {
                      GravarNumaTransacao([&](TDBContext Ctx) {
                          c.Escrever(Ctx);
                          return 0;
                      });
                  }),
                  QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador do sistema")
                      .arg(c.Familia.Familia().Programa));
        EXPECT_EQ(tabelas(), antes);
    }
}
