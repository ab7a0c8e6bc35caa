// The return reasons: the checks before saving name their field, a CFOP
// that is not registered is refused at once, a blank one is stored as null
// and a new reason takes the company's next code.
#include "BancoDevolucoes.h"

#include <dmMotivosDevolucoes.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmMotivosDevolucoes_impl {

class MotivosDevolucoesTeste : public TBancoDevolucoes {
protected:
    MotivosDevolucoesTeste() {
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1202', 'DEVOLUCAO DE VENDA')"));
        Executar(QStringLiteral("set generator gen_motivos_devolucoes_id to 100"));
        Motivos = std::make_unique<TMotivosDevolucoes>(nullptr, Ctx);
        Motivos->SetOnValidarCamposErro([this](const QString& C) { Campos << C; });
        Motivos->FindByKey(QVariant());
        Motivos->Insert();
    }
    ~MotivosDevolucoesTeste() override { Motivos.reset(); }
    QString Recusa(const std::function<void()>& F) {
        try {
            F();
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QString();
    }
    std::unique_ptr<TMotivosDevolucoes> Motivos;
    QStringList Campos;
};

}  // namespace tst_dmMotivosDevolucoes_impl

using namespace tst_dmMotivosDevolucoes_impl;

TEST_F(MotivosDevolucoesTeste, ChecagensNomeiamOCampoENovoTomaProximoCodigo) {
    Motivos->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("DEFEITO 1"));
    EXPECT_EQ(Recusa([&] { Motivos->Post(); }),
              QString::fromUtf8("Informe uma descrição com no mínimo 10 caracteres e tente novamente"));
    Motivos->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("DEFEITO DE FABRICA"));
    Motivos->FieldByName(QStringLiteral("setor_id")).Clear();
    EXPECT_EQ(Recusa([&] { Motivos->Post(); }),
              QString::fromUtf8("Informe um setor válido para movimentação do estoque e tente novamente"));
    EXPECT_EQ(Campos, (QStringList{QStringLiteral("descricao"), QStringLiteral("setor_id")}));
    Motivos->FieldByName(QStringLiteral("setor_id")).SetAsInteger(1);
    EXPECT_EQ(Recusa([&] { Motivos->FieldByName(QStringLiteral("cfop_dentro_trib")).SetAsString(QStringLiteral("1999")); }),
              QString::fromUtf8("CFOP não cadastrado"));
    Motivos->FieldByName(QStringLiteral("cfop_dentro_trib")).SetAsString(QStringLiteral("1202"));
    EXPECT_EQ(Motivos->FieldByName(QStringLiteral("descr_cfop_dentro_trib")).AsString(),
              QStringLiteral("DEVOLUCAO DE VENDA"));
    Motivos->FieldByName(QStringLiteral("cfop_fora_trib")).SetAsString(QStringLiteral("  "));
    EXPECT_EQ(Recusa([&] { Motivos->FieldByName(QStringLiteral("tipo_nota_id")).SetAsInteger(77); }),
              QString::fromUtf8("Tipo de nota não cadastrado"));
    Motivos->FieldByName(QStringLiteral("tipo_nota_id")).Clear();
    Motivos->Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select codigo, acodempresa, setor_id, gera_credito, exige_rma, cfop_dentro_trib, "
                                      "coalesce(cfop_fora_trib, 'NULO') from motivos_devolucoes")),
              QStringLiteral("000001:1:1:T:F:1202:NULO"));
}
