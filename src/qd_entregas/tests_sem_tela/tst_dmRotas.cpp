// The routes: a new route saved with its places carrying its id, the place
// texts, the refusals of adding, and a deletion taking the places first.
#include "BancoEntregas.h"

#include <dmRotas.h>
#include <uAppCore.h>
#include <uTypes.h>

#include <gtest/gtest.h>

namespace {

class TRotasTest : public TBancoEntregas {
protected:
    TRotasTest() {
        Executar(QStringLiteral("set generator cadrotas_idgen to 10"));
        Rotas = std::make_unique<TRotas>(nullptr, Sessao->Contexto());
        Rotas->FindByKey(QVariant());
    }
    void Gravar() {
        Rotas->Post();
        Sessao->CommitRetaining();
    }
    std::unique_ptr<TRotas> Rotas;
};

TEST_F(TRotasTest, RotaNovaComTresLocais) {
    Rotas->Append();
    Rotas->GetDataSet().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("norte"));
    Rotas->AdicionarLocal(QStringLiteral("SP"), QStringLiteral("CAMPINAS"), QStringLiteral("CAMBUÍ"));
    Rotas->AdicionarLocal(QStringLiteral("SP"), QStringLiteral("CAMPINAS"));
    Rotas->AdicionarLocal(QStringLiteral("SP"), QStringLiteral("VALINHOS"));
    const struct {
        const char *UF, *Cidade, *Bairro, *Mensagem;
    } recusas[] = {{"", "CAMPINAS", "", "Selecione uma UF e tente novamente"},
                   {"SP", "", "", "Selecione um município e tente novamente"},
                   {"SP", "CAMPINAS", "CAMBUÍ",
                    "O local selecionado já foi informado anteriormente. Verifique e tente novamente"}};
    for (const auto& r : recusas)
        EXPECT_EQ(Erro<EOperacaoInvalida>([&] {
                      Rotas->AdicionarLocal(QString::fromUtf8(r.UF), QString::fromUtf8(r.Cidade),
                                            QString::fromUtf8(r.Bairro));
                  }),
                  QString::fromUtf8(r.Mensagem));
    Gravar();
    EXPECT_EQ(Linhas(QStringLiteral("select rota_id, descricao from cadrotas where rota_id > 2")),
              QStringLiteral("11:NORTE"));
    EXPECT_EQ(Linhas(QStringLiteral("select rota_id, descricao, tipo from cadrotas_itens order by id")),
              QStringLiteral("11:CAMBUÍ, CAMPINAS, SP:B;11:CAMPINAS, SP:C;11:VALINHOS, SP:C"));
    ASSERT_TRUE(Rotas->FindByKey(11));
    Rotas->Delete();
    Gravar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cadrotas_itens")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cadrotas where rota_id = 11")), QStringLiteral("0"));
}

TEST_F(TRotasTest, RotaSemDescricaoRecusadaSemPerderLocais) {
    Rotas->Append();
    Rotas->AdicionarLocal(QStringLiteral("SP"), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Gravar(); }), QStringLiteral("Digite uma descrição para a Rota"));
    EXPECT_EQ(Rotas->GetItens().RecordCount(), 1);
}

}  // namespace
