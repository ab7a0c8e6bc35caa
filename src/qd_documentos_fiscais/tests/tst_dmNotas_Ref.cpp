/*
 * Checks the references from one note to others: writing, renumbering, deleting and looking them
 * up. A reference is either an electronic one, with an access key, or a paper one, with model,
 * series and number, and the fields of the other kind read as null. Changes go through the object
 * and are read back with SQL on the same session.
 */
#include "BancoDocumentos.h"

#include <dmNotas_Ref.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmNotas_Ref_impl {

class TNotasRefTest : public TBancoDocumentos {
protected:
    QString ReferenciasNaSessao() {
        return NaSessao(
            QStringLiteral("select list(ref_id || ':' || tipo, ';') from notas_ref where nota_id = 7 "
                           "having count(*) > 0"));
    }

    TNotas_Ref Ref{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmNotas_Ref_impl

using tst_dmNotas_Ref_impl::TNotasRefTest;

TEST_F(TNotasRefTest, WritesRenumbersAndDeletesAReference) {
    const QString chave = QStringLiteral("23261212345678000195550010000001231000001234");
    // The null document finds nothing but opens the data set, which Append needs.
    EXPECT_FALSE(Ref.FindByNota(QVariant()));
    EXPECT_TRUE(Ref.GetDataSet().Active());
    Ref.Append();
    Ref.SetNotaID(7);
    Ref.SetRefID(1);
    Ref.SetTipo(QStringLiteral("NE"));
    Ref.SetChaveAcesso(chave);
    Ref.SetNotaIDRef(3);
    Ref.Post();
    EXPECT_EQ(ReferenciasNaSessao(), QStringLiteral("1:NE"));

    ASSERT_TRUE(Ref.FindByNotaRef(7, 1));
    EXPECT_EQ(Ref.GetTipo(), QStringLiteral("NE"));
    EXPECT_EQ(Ref.GetChaveAcesso().toString(), chave);
    EXPECT_TRUE(Ref.GetModelo().isNull());  // a paper note's data: Null for a key
    EXPECT_TRUE(Ref.GetNumCOO().isNull());
    Ref.Edit();
    Ref.SetRefID(2);  // found again by its old number
    Ref.Post();
    EXPECT_EQ(ReferenciasNaSessao(), QStringLiteral("2:NE"));

    ASSERT_TRUE(Ref.FindByNota(7));
    Ref.Delete();
    Ref.Post();
    EXPECT_EQ(ReferenciasNaSessao(), QStringLiteral("<none>"));
}

TEST_F(TNotasRefTest, LooksUpTheReferencesOfADocumentOrOne) {
    // Both references are paper ones issued under a cnpj, so the cpf must read as null.
    for (int ref : {1, 2})
        Executar(QStringLiteral("insert into notas_ref (nota_id, ref_id, tipo, modelo, serie, documento, aamm, cnpj, "
                                "uf) values (7, :r, 'NF', '01', '1', 55, '2612', '12345678000195', 'CE')"),
                 {{QStringLiteral("r"), ref}});
    EXPECT_TRUE(Ref.FindByNotaRef(7, QVariant()));
    EXPECT_EQ(Ref.RecordCount(), 2);
    ASSERT_TRUE(Ref.FindByNotaRef(7, 2));
    EXPECT_EQ(Ref.RecordCount(), 1);
    EXPECT_EQ(Ref.GetModelo().toString(), QStringLiteral("01"));
    EXPECT_EQ(Ref.GetDocumento().toInt(), 55);
    EXPECT_EQ(Ref.GetUF().toString(), QStringLiteral("CE"));
    EXPECT_TRUE(Ref.GetCPF().isNull());
    EXPECT_FALSE(Ref.FindByNotaRef(7, 3));
    EXPECT_FALSE(Ref.FindByNotaRef(-1, QVariant()));
    EXPECT_TRUE(Ref.GetDataSet().Active());
    EXPECT_FALSE(Ref.FindAll(QString(), -1));
    EXPECT_THROW(Ref.FindByKey(7), EOperacaoInvalida);
}
