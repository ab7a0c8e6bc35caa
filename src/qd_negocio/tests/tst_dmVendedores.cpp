#include "BancoNegocio.h"

#include <dmContas.h>
#include <dmVendedores.h>

#include <IB.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmVendedores_impl {

class TVendedoresTest : public TBancoNegocio {
protected:
    void NovoVendedor(int Codigo, const QString& Nome, const char* Tipo = "V", const char* Inativo = "F",
                      const QVariant& ContaID = QVariant(), const QVariant& Corretor = QVariant(),
                      const QString& Empresa = QStringLiteral("1")) {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, inativo, conta_id, "
                                "acodcorretor, acodempresa) values (:c, :n, :t, :i, :conta, :corretor, :e)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("t"), QLatin1String(Tipo)},
                  {QStringLiteral("i"), QLatin1String(Inativo)},
                  {QStringLiteral("conta"), ContaID},
                  {QStringLiteral("corretor"), Corretor},
                  {QStringLiteral("e"), Empresa}});
    }
    void NovaConta(int Id, const QString& Nome, const char* Tipo = "C") {
        Executar(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (:i, :n, :t, '1')"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("n"), Nome}, {QStringLiteral("t"), QLatin1String(Tipo)}});
    }
    QStringList Nomes() {
        QStringList Lista;
        for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next()) Lista << Vendedores.GetNome();
        return Lista;
    }
    // The seller posted as a new row through the object, in the session.
    void Cadastrar(const QString& Nome) {
        Vendedores.Append();
        Vendedores.SetNome(Nome);
        Vendedores.Post();
    }

    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TVendedores Vendedores{nullptr, Sessao->Contexto()};
};

TEST_F(TVendedoresTest, FindAllSelectsTypesAndActiveSellersOfTheCompany) {
    NovoVendedor(1, QStringLiteral("BRUNO"));
    NovoVendedor(2, QStringLiteral("ANA"));
    NovoVendedor(3, QStringLiteral("CARLA"), "V", "T");
    NovoVendedor(4, QStringLiteral("DAVI"), "C");
    NovoVendedor(5, QStringLiteral("EVA"), "C", "T");
    NovoVendedor(6, QStringLiteral("FABIO"), "V", "F", QVariant(), QVariant(), QStringLiteral("2"));
    struct {
        const char* Ordem;
        int Opcoes;
        QStringList Nomes;
    } const casos[] = {
        {"anome", 5, {"ANA", "BRUNO"}},
        {"anome", 4, {"ANA", "BRUNO", "DAVI"}},
        {"anome", 2, {"DAVI", "EVA"}},
        {"anome", 3, {"ANA", "BRUNO", "CARLA", "DAVI", "EVA"}},
        {"anome", -1, {"ANA", "BRUNO", "CARLA", "DAVI", "EVA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        Vendedores.FindAll(QLatin1String(c.Ordem), c.Opcoes);
        EXPECT_EQ(Nomes(), c.Nomes);
    }
    Vendedores.FindAll(QString(), 4);
    EXPECT_EQ(Vendedores.RecordCount(), 3);
}

TEST_F(TVendedoresTest, NewSellerGetsItsAccountInTheSellersGroup) {
    NovaConta(50, QStringLiteral("VENDEDORES"), "G");
    const QString Nome = QString::fromUtf8("D'ÁVILA AÇÚCAR");
    Cadastrar(Nome);
    const int Codigo = VarToInt(Vendedores.GetCodigo());
    Sessao->Commit();
    const fb::Row Conta = Consultar(QStringLiteral("select c.nome, c.numero, c.tipo, c.grupo_id, c.check_limite, "
                                                   "c.permite_saldo_negat, c.saldo from vendedores v inner join contas "
                                                   "c on (c.id = v.conta_id) where v.acodvendedor = :c"),
                                    {{QStringLiteral("c"), Codigo}})
                              .value(0);
    ASSERT_EQ(Conta.size(), 7);
    EXPECT_EQ(Conta[0].toString(), Nome);
    EXPECT_EQ(Conta[1].toString(), IntToStr(Codigo));
    EXPECT_EQ(Conta[2].toString(), QStringLiteral("C"));
    EXPECT_EQ(Conta[3].toInt(), 50);
    EXPECT_EQ(Conta[4].toString(), QStringLiteral("F"));
    EXPECT_EQ(Conta[5].toString(), QStringLiteral("F"));
    EXPECT_EQ(VarToCurr(Conta[6]), Currency(0));
    TVendedores Lido;
    ASSERT_TRUE(Lido.FindByKey(Codigo));
    EXPECT_EQ(Lido.GetNome(), Nome);
    QString Obtido;
    EXPECT_TRUE(TVendedores::ObterNome(Codigo, Obtido));
    EXPECT_EQ(Obtido, Nome);
}

TEST_F(TVendedoresTest, NewSellerWithoutTheGroupGetsARootAccountAndTheDefaults) {
    Cadastrar(QStringLiteral("ANA"));
    EXPECT_EQ(Vendedores.FieldByName(QStringLiteral("ATIPO_VENDEDOR")).AsString(), QStringLiteral("V"));
    EXPECT_EQ(Vendedores.FieldByName(QStringLiteral("ATIPO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(Vendedores.GetFreqPgtoFatura(), QStringLiteral("I"));
    EXPECT_EQ(Vendedores.FieldByName(QStringLiteral("INATIVO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(Vendedores.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Vendedores.FieldByName(QStringLiteral("DCADASTRO")).AsDateTime(), Date());
    EXPECT_DOUBLE_EQ(Vendedores.GetComissao(), 0);
    TContas* Conta = Vendedores.GetConta(&Sessao->GetTransaction());
    ASSERT_NE(Conta, nullptr);
    EXPECT_EQ(Conta->GetNome(), QStringLiteral("ANA"));
    EXPECT_TRUE(VarIsNull(Conta->FieldByName(QStringLiteral("GRUPO_ID")).Value()));
}

// The account refuses the blank name, which stops the post: no seller, no account.
TEST_F(TVendedoresTest, BlankNameStopsThePost) {
    EXPECT_TRUE(QdTeste::Lanca<EContaError>([&] { Cadastrar(QStringLiteral(" ")); },
                                            QString::fromUtf8("Nome de Conta inválido")));
    Vendedores.Cancel();
    Sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from vendedores"))[0][0].toInt(), 0);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas"))[0][0].toInt(), 0);
}

TEST_F(TVendedoresTest, GetContaLooksAgainAfterAScroll) {
    NovaConta(70, QStringLiteral("BRUNO"));
    NovoVendedor(1, QStringLiteral("ANA"), "V", "F", 99);  // no account 99
    NovoVendedor(2, QStringLiteral("BRUNO"), "V", "F", 70);
    Vendedores.FindAll(QStringLiteral("anome"), -1);
    EXPECT_EQ(Vendedores.GetConta(), nullptr);
    Vendedores.Next();
    TContas* Conta = Vendedores.GetConta();
    ASSERT_NE(Conta, nullptr);
    EXPECT_EQ(Conta->GetID(), 70);
    EXPECT_EQ(Vendedores.GetConta(), Conta);  // held until the next scroll
    Vendedores.Prior();
    EXPECT_EQ(Vendedores.GetConta(), nullptr);
}

// Codes used to be pasted into the statements.
TEST_F(TVendedoresTest, LookUpsBindTheirValues) {
    NovoVendedor(1, QString::fromUtf8("CORRETORA D'ÁVILA"), "C");
    NovoVendedor(2, QStringLiteral("ANA"), "V", "F", QVariant(), 1);
    NovoVendedor(3, QStringLiteral("BIA"), "V", "F", QVariant(), 1, QStringLiteral("2"));
    EXPECT_TRUE(Vendedores.FindByCorretor(1));
    EXPECT_EQ(Nomes(), QStringList{"ANA"});
    EXPECT_FALSE(Vendedores.FindByCorretor(2));
    EXPECT_TRUE(Vendedores.FindByKey(2));
    EXPECT_FALSE(Vendedores.FindByKey(3));  // another company's
    EXPECT_FALSE(Vendedores.FindByKey(QVariant()));
    EXPECT_TRUE(Vendedores.CheckExist(3));
    EXPECT_FALSE(Vendedores.CheckExist(4));
    bool Achou = false;
    try {
        Achou = Vendedores.FindByKey(QStringLiteral("0 or 1=1"));
    } catch (const EDatabaseError&) {  // not a number: the engine refuses the conversion
    }
    EXPECT_FALSE(Achou);
    QString Nome = QStringLiteral("antigo");
    EXPECT_FALSE(TVendedores::ObterNome(9, Nome));
    EXPECT_TRUE(Nome.isEmpty());
    EXPECT_TRUE(TVendedores::ObterNome(2, Nome));
    EXPECT_FALSE(TVendedores::ObterNome(3, Nome));  // another company's
}

}  // namespace tst_dmVendedores_impl
