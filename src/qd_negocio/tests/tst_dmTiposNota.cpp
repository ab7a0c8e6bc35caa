#include "BancoNegocio.h"

#include <dmTiposNota.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

namespace tst_dmTiposNota_impl {

class TTiposNotaTest : public TBancoNegocio {};

// Every association is read, and only the ones that do not fit their type's
// kind of operation go.
TEST_F(TTiposNotaTest, CorrigirInconsistenciasCFOPDeletesExactlyTheMisfits) {
    struct {
        int Tipo;
        const char* Operacao;
        const char* CFOP;
        bool Fica;
    } const casos[] = {
        {1, "01", "5102", true},   {1, "01", "1102", false},  // a sale type with a purchase CFOP
        {1, "01", "5929", false},  {2, "02", "1102", true},  {2, "02", "5102", false}, {3, "03", "1202", true},
        {3, "03", "5202", false},  {4, "04", "5202", true},  {4, "04", "1202", false}, {5, "05", "5152", true},
        {5, "05", "1152", false},  {6, "06", "1152", true},  {6, "06", "5152", false}, {7, "07", "1949", true},
        {7, "07", "5949", false},  {8, "08", "5949", true},  {8, "08", "5929", false}, {9, "09", "5929", true},
        {9, "09", "6929", true},   {9, "09", "1949", false}, {10, "10", "1102", true}, {10, "10", "5102", true},
        {10, "10", "6929", false}, {1, "01", "5.102", true},  // codes as the operations registry writes them
    };
    for (int Tipo = 1; Tipo <= 10; ++Tipo)
        Executar(
            QStringLiteral("insert into tipos_nota (id, atipo) values (:i, :t)"),
            {{QStringLiteral("i"), Tipo}, {QStringLiteral("t"), QStringLiteral("%1").arg(Tipo, 2, 10, QChar(u'0'))}});
    for (const auto& c : casos)
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (:i, :c)"),
                 {{QStringLiteral("i"), c.Tipo}, {QStringLiteral("c"), QString::fromLatin1(c.CFOP)}});

    TTiposNota::CorrigirInconsistenciasCFOP();

    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(c.Operacao), QLatin1String(c.CFOP)).toStdString());
        const int Linhas =
            Consultar(QStringLiteral("select count(*) from tipos_nota_cfops where tipo_id = :i and cfop = :c"),
                      {{QStringLiteral("i"), c.Tipo}, {QStringLiteral("c"), QString::fromLatin1(c.CFOP)}})[0][0]
                .toInt();
        EXPECT_EQ(Linhas, c.Fica ? 1 : 0);
    }
}

}  // namespace tst_dmTiposNota_impl

namespace tst_dmTiposNota_impl {

TEST_F(TTiposNotaTest, ObterTipoVendaPadraoIsTheLowestSaleType) {
    EXPECT_EQ(TTiposNota::ObterTipoVendaPadrao(), 0);  // no sale type
    for (const auto& [id, tipo] : {std::pair{7, "01"}, std::pair{1, "02"}, std::pair{3, "01"}})
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (:i, :t)"),
                 {{QStringLiteral("i"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
    EXPECT_EQ(TTiposNota::ObterTipoVendaPadrao(), 3);
}

TEST_F(TTiposNotaTest, PostedTypeWithoutIdDrawsOneAndReadsBack) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TTiposNota tipos(nullptr, sessao->Contexto());
    tipos.FindByKey(QVariant());
    tipos.Append();
    tipos.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("DEVOLUCAO"));
    tipos.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("03"));
    tipos.FieldByName(QStringLiteral("SERIE_DEFAULT_NFE")).SetAsInteger(2);
    tipos.FieldByName(QStringLiteral("CST_PIS")).SetAsString(QStringLiteral("49"));
    tipos.FieldByName(QStringLiteral("CLASS_TRIB_IBS_CBS")).SetAsString(QStringLiteral("000001"));
    tipos.Post();
    const int id = tipos.GetId();
    ASSERT_GT(id, 0);
    sessao->Commit();
    TTiposNota lido;
    ASSERT_TRUE(lido.FindByKey(id));
    EXPECT_TRUE(lido.CheckExist(id));
    EXPECT_FALSE(lido.CheckExist(id + 1));
    EXPECT_EQ(QStringList({lido.GetTipo(), QString::number(lido.GetSerieDefaultNFe()), lido.GetCSTPis(),
                           lido.GetClassTribIbsCbs()})
                  .join(u'|'),
              QStringLiteral("03|2|49|000001"));
}

}  // namespace tst_dmTiposNota_impl
