// The RMA reasons: the description's minimum, the per-company code from the
// sequence, and the look-up by code across companies.
#include "BancoDevolucoes.h"

#include <dmRMAMotivos.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmRMAMotivos_impl {

class RMAMotivosTeste : public TBancoDevolucoes {
protected:
    RMAMotivosTeste() { Motivos = std::make_unique<TRMAMotivos>(nullptr, Ctx); }
    ~RMAMotivosTeste() override { Motivos.reset(); }
    std::unique_ptr<TRMAMotivos> Motivos;
};

}  // namespace tst_dmRMAMotivos_impl

using namespace tst_dmRMAMotivos_impl;

TEST_F(RMAMotivosTeste, DescricaoCurtaRecusadaEDezCaracteresGravaComProximoCodigo) {
    Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('1', 'RMA_MOTIVOS', 7)"));
    Motivos->FindByKey(QVariant());
    Motivos->Insert();
    Motivos->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("GARANTIA1"));
    try {
        Motivos->Post();
        FAIL() << "aceito";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Informe uma descrição com no mínimo 10 caracteres e tente novamente"));
    }
    Motivos->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("GARANTIA 1"));
    Motivos->Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select acodempresa, codigo, descricao from rma_motivos where codigo <> 7")),
              QStringLiteral("1:8:GARANTIA 1"));
}

TEST_F(RMAMotivosTeste, CodigoDeQualquerEmpresa) {
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (2, '2', 9, "
                            "'DEFEITO NA FILIAL')"));
    ASSERT_TRUE(Motivos->FindByKey(9));
    EXPECT_EQ(Motivos->GetDescricao(), QStringLiteral("DEFEITO NA FILIAL"));
    EXPECT_TRUE(Motivos->CheckExist(QStringLiteral("7")));
    EXPECT_FALSE(Motivos->FindByKey(QStringLiteral("abc")));
}
