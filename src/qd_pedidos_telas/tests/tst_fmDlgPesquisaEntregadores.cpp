/*
 * Checks the delivery staff search by name, with and without inactive people, by scripting a
 * choice and then calling Pesquisar.
 */
#include "../../qd_pedidos/tests/BancoEntregadores.h"
#include "BancoBalcao.h"

#include <fmDlgPesquisaEntregadores.h>

namespace tst_fmDlgPesquisaEntregadores_impl {

class TfrmDlgPesquisaEntregadoresTest : public TBancoEntregadores<TBancoBalcao> {};

TEST_F(TfrmDlgPesquisaEntregadoresTest, SearchHidesTheInactiveUnlessAsked) {
    for (const bool inativos : {false, true}) {
        SCOPED_TRACE(inativos);
        QList<int> vistos;
        PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaEntregadores::CampoPorNome, QStringLiteral("jo"),
                                      QStringLiteral("ACODENTREGADOR"), 1, &vistos,
                                      QStringLiteral("pesquisa_entregadores"));
        IBundlePtr resultado;
        ASSERT_TRUE(TfrmDlgPesquisaEntregadores::Pesquisar(resultado, inativos));
        // The lower-case "jo" still finds JOSE ENTREGAS. Entry 3 is the inactive one and sorts
        // ahead of 1, so the choice must go by code, not by position.
        EXPECT_EQ(vistos, inativos ? (QList<int>{3, 1}) : QList<int>{1});
        EXPECT_EQ(resultado->GetInteger(QStringLiteral("codigo")), 1);
        EXPECT_EQ(resultado->GetString(QStringLiteral("nome")), QStringLiteral("JOSE ENTREGAS"));
    }
}

}  // namespace tst_fmDlgPesquisaEntregadores_impl
