/*
 * Checks the lookups and the values of a new record in TNotas_Itens_DI and in the additions it
 * holds. Rows are written straight into the two tables, then looked up through the object; the
 * tests of new records append one, read its values and cancel it. The object is created with the
 * fixture, so its state at that moment is under test as well.
 */
#include "BancoDocumentos.h"

#include <dmNotasItensDI.h>
#include <uAppCore.h>

#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_dmNotasItensDI_impl {

class TNotasItensDITest : public TBancoDocumentos {
protected:
    void NovaDI(int Id, int NotaID, int ItemID, const QString& Documento) {
        NovaLinha(QStringLiteral("notas_items_di"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("nota_id"), NotaID},
                   {QStringLiteral("nota_item_id"), ItemID},
                   {QStringLiteral("documento"), Documento}},
                  {});
    }
    // DIID need not point to a written declaration: the test of the additions uses 5 and 6 without
    // creating them.
    void NovaAdicao(int Id, int DIID, int Numero) {
        NovaLinha(QStringLiteral("notas_items_di_adicoes"),
                  {{QStringLiteral("id"), Id}, {QStringLiteral("di_id"), DIID}, {QStringLiteral("numero"), Numero}},
                  {});
    }

    TNotas_Itens_DI DI{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmNotasItensDI_impl

using tst_dmNotasItensDI_impl::TNotasItensDITest;

TEST_F(TNotasItensDITest, LooksUpTheDeclarationsOfADocumentALineOrOne) {
    NovaDI(1, 7, 1, QStringLiteral("DI-A"));
    NovaDI(2, 7, 1, QStringLiteral("DI-B"));
    NovaDI(3, 7, 2, QStringLiteral("DI-C"));
    NovaDI(4, 8, 1, QStringLiteral("DI-D"));
    const QVariant Nulo;
    const struct {
        QVariant Nota, Item, ID;
        int Linhas;
    } casos[] = {
        {7, Nulo, Nulo, 3}, {7, 1, Nulo, 2}, {7, 1, 2, 1}, {7, 2, 2, 0}, {-1, Nulo, Nulo, 0}, {8, Nulo, 4, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(VarToStr(c.Nota).toStdString() + "/" + VarToStr(c.Item).toStdString() + "/" +
                     VarToStr(c.ID).toStdString());
        EXPECT_EQ(DI.FindByNotaItem(c.Nota, c.Item, c.ID), c.Linhas > 0);
        // The set stays open even when nothing is found, so RecordCount can be read as 0.
        EXPECT_TRUE(DI.GetDataSet().Active());
        EXPECT_EQ(DI.RecordCount(), c.Linhas);
    }
    // Stops the test here if there is no row, since the getters below need a current one.
    ASSERT_TRUE(DI.FindByNotaItem(7, 2, QVariant()));
    EXPECT_EQ(DI.GetID(), 3);
    EXPECT_EQ(DI.GetDocumento(), QStringLiteral("DI-C"));
    EXPECT_FALSE(DI.FindAll(QString(), -1));
    // Declaration 1 is in the table, yet CheckExist answers false and FindByKey throws: records of
    // this class are reached through FindByNotaItem.
    EXPECT_FALSE(DI.CheckExist(1));
    EXPECT_THROW(DI.FindByKey(1), EOperacaoInvalida);
}

TEST_F(TNotasItensDITest, ANewDeclarationIsRegisteredAndClearedTodayAtTheCompanysState) {
    // The company's state has to be set before Append, which takes it as the place of clearance.
    DefinirEmpresa("1", QStringLiteral("CE"));
    DI.FindByNotaItem(-1, QVariant(), QVariant());
    DI.Append();
    EXPECT_EQ(DI.GetDataRegistro(), Date());
    EXPECT_EQ(DI.GetDataDesembaraco(), Date());
    EXPECT_EQ(DI.GetLocalDesembaraco(), QStringLiteral("CE"));
    // The state goes into the place of clearance, while uf_desembaraco is left null.
    EXPECT_TRUE(DI.FieldByName(QStringLiteral("uf_desembaraco")).IsNull());
    DI.Cancel();
}

TEST_F(TNotasItensDITest, TheAdditionsAreOpenEmptyAndReadByDeclaration) {
    // No lookup has been made yet, so the additions must already be open from construction.
    EXPECT_TRUE(DI.Adicoes().GetDataSet().Active());
    EXPECT_TRUE(DI.Adicoes().IsEmpty());
    NovaAdicao(1, 5, 1);
    NovaAdicao(2, 5, 2);
    NovaAdicao(3, 6, 1);
    EXPECT_TRUE(DI.Adicoes().FindByDI(5, QVariant()));
    EXPECT_EQ(DI.Adicoes().RecordCount(), 2);
    ASSERT_TRUE(DI.Adicoes().FindByDI(5, 2));
    EXPECT_EQ(DI.Adicoes().GetNumero(), 2);
    // Number 2 exists, but under declaration 5; declaration 6 has just number 1.
    EXPECT_FALSE(DI.Adicoes().FindByDI(6, 2));

    DI.Adicoes().Append();
    // The column must hold a real zero, which the getter alone might not tell from a null.
    EXPECT_FALSE(DI.Adicoes().FieldByName(QStringLiteral("vr_desconto")).IsNull());
    EXPECT_EQ(DI.Adicoes().GetVrDesconto(), 0);
    DI.Adicoes().Cancel();
}
