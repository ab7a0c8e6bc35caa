#include <uConsultaNotasFiscais.h>

#include <gtest/gtest.h>

namespace tst_uConsultaNotasFiscais_impl {

struct TClique {
    const char* Atual;
    const char* Campo;
    bool Saida;
    const char* Esperada;
};

// Each click on a title: the first sorts ascending and the second descending, except the participant name, which
// starts descending; description columns sort by their code, the discount by its select position.
const TClique cliques[] = {
    {"", "DOCUMENTO", true, "n.documento"},
    {"n.documento", "DOCUMENTO", true, "n.documento desc"},
    {"n.documento desc", "DOCUMENTO", true, "n.documento"},
    {"", "VALOR_DESCONTO", true, "1"},
    {"1", "VALOR_DESCONTO", true, "1 desc"},
    {"", "DESC_STATUS", true, "n.astatus"},
    {"", "DESC_MODELO", false, "n.modelo"},
    {"", "ESTACAO", true, "e.id"},
    {"", "NOME_INTERMED", true, "i.arazaosocial"},
    {"", "VALOR_CONTABIL", true, "valor_contabil"},
    {"", "RAZAOSOCIAL", true, "n.anomecliente desc"},
    {"n.anomecliente desc", "RAZAOSOCIAL", true, "n.anomecliente"},
    {"n.anomecliente", "RAZAOSOCIAL", true, "n.anomecliente desc"},
    {"", "RAZAOSOCIAL", false, "f.arazaosocial desc"},
};

TEST(ProximaOrdemConNotas, FollowsTheClicksOnTitles) {
    for (const TClique& c : cliques)
        EXPECT_EQ(ProximaOrdemConNotas(QLatin1String(c.Atual), QLatin1String(c.Campo), c.Saida),
                  QLatin1String(c.Esperada))
            << c.Campo << " after '" << c.Atual << "'";
}

// The select list is one text for every search (the statement cache finds it by its text, no list rebuilt from
// the code books each time), and it names each status and model by its description.
TEST(CamposConNotas, OneTextForEverySearch) {
    const QString campos = CamposConNotas();
    EXPECT_TRUE(campos.isSharedWith(CamposConNotas()));
    EXPECT_TRUE(campos.contains(QStringLiteral("when 'C' then 'Cancelado'")));
    EXPECT_TRUE(campos.contains(QStringLiteral("when 'R' then 'Ag. Retorno SEFAZ'")));
    EXPECT_TRUE(campos.contains(QStringLiteral("when '55' then 'NF Eletrônica'")));
}

} // namespace tst_uConsultaNotasFiscais_impl
