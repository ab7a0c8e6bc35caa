#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"
#include "BancoEntregadores.h"

#include <dmEntregadores.h>

namespace tst_dmEntregadores_impl {

class TEntregadoresTest : public TBancoEntregadores<TBancoConfiguracoes> {
protected:
    TEntregadores Entregadores;
};

TEST_F(TEntregadoresTest, NewRowTakesTheDefaultsAndPostRefusesMissingNameNicknameOrPhone) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TEntregadores Entregadores(nullptr, sessao->Contexto());
    Entregadores.Append();
    EXPECT_EQ(Entregadores.FieldByName(QStringLiteral("SEXO")).AsString(), QStringLiteral("M"));
    EXPECT_EQ(Entregadores.FieldByName(QStringLiteral("ATIPO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(Entregadores.FieldByName(QStringLiteral("AUF")).AsString(), QStringLiteral("SP"));
    EXPECT_EQ(Entregadores.FieldByName(QStringLiteral("INATIVO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(Entregadores.FieldByName(QStringLiteral("DCADASTRO")).AsDateTime(), Date());
    const struct {
        const char *Nome, *Apelido, *Fone, *Mensagem;
    } casos[] = {
        {" ", "ZE", "1999", "Nome inválido. Verifique e tente novamente"},
        {"ZECA", "", "1999", "Apelido inválido. Verifique e tente novamente"},
        {"ZECA", "ZE", "", "Telefone inválido. Verifique e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Entregadores.FieldByName(QStringLiteral("ANOME")).SetAsString(QString::fromLatin1(c.Nome));
        Entregadores.FieldByName(QStringLiteral("AAPELIDO")).SetAsString(QString::fromLatin1(c.Apelido));
        Entregadores.FieldByName(QStringLiteral("AFONE")).SetAsString(QString::fromLatin1(c.Fone));
        try {
            Entregadores.Post();
            ADD_FAILURE() << "posted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
    Entregadores.FieldByName(QStringLiteral("AFONE")).SetAsString(QStringLiteral("1933334444"));
    Entregadores.Post();
    const int codigo = Entregadores.GetCodigo();
    EXPECT_EQ(codigo, 4);  // drawn from ENTREGADORES_IDGEN
    sessao->Commit();
    QString nome, apelido;
    ASSERT_TRUE(TEntregadores::ObterNomeApelido(codigo, nome, apelido));
    EXPECT_EQ(nome, QStringLiteral("ZECA"));
    EXPECT_EQ(apelido, QStringLiteral("ZE"));
}

// The key is a bound value: a text that is no number finds nothing and
// breaks no statement.
TEST_F(TEntregadoresTest, LookUpsFindByTheBoundKey) {
    const struct {
        const char* Nome;
        QVariant Chave;
        bool Acha;
    } casos[] = {
        {"a code", 2, true},
        {"a code as text", QStringLiteral("1"), true},
        {"unknown", 99, false},
        {"empty text", QString(), false},
        {"a quote", QStringLiteral("1' or '1'='1"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Entregadores.FindByKey(c.Chave), c.Acha);
        EXPECT_EQ(Entregadores.CheckExist(c.Chave), c.Acha);
    }
    QString nome = QStringLiteral("?"), apelido = QStringLiteral("?");
    EXPECT_FALSE(TEntregadores::ObterNomeApelido(99, nome, apelido));
    EXPECT_EQ(nome + apelido, QString());
}

}  // namespace tst_dmEntregadores_impl
