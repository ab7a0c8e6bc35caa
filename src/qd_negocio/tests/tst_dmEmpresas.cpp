#include "BancoNegocio.h"

#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uEventos.h>

#include <MessageHook.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace tst_dmEmpresas_impl {

class TEmpresasTest : public TBancoNegocio {
protected:
    TEmpresasTest() {
        // The template has no company: two, the second of another state.
        NovaEmpresa(QStringLiteral("1"), QStringLiteral("COMERCIAL UM LTDA"), QStringLiteral("11222333000181"),
                    QStringLiteral("SP"));
        NovaEmpresa(QStringLiteral("2"), QStringLiteral("COMERCIAL DOIS LTDA"), QStringLiteral("44555666000199"),
                    QStringLiteral("CE"));
        Executar(QStringLiteral("insert into cnae (id, codigo, descricao) values (1, '4744001', 'Ferragens')"));
        Executar(QStringLiteral("insert into cnae (id, codigo, descricao) values (2, '4744099', 'Materiais')"));
        Executar(QStringLiteral("insert into cnae (id, codigo, descricao) values (3, '4742300', 'Elétrico')"));
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 5; };
        FGancho = SetMessageBoxHook([](const QString& Texto, const QString&, int) {
            ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
            return IDOK;
        });
    }
    ~TEmpresasTest() override {
        SetMessageBoxHook(FGancho);
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    void NovaEmpresa(const QString& Codigo, const QString& Nome, const QString& CNPJ, const QString& UF) {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc, auf) values (:c, :n, :j, :u)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("j"), CNPJ},
                  {QStringLiteral("u"), UF}});
    }
    void NovoCnae(const QString& Empresa, int Cnae, const char* Principal) {
        Executar(QStringLiteral("insert into empresas_cnae (acodemp, cnae_id, principal) values (:e, :c, :p)"),
                 {{QStringLiteral("e"), Empresa},
                  {QStringLiteral("c"), Cnae},
                  {QStringLiteral("p"), QString::fromLatin1(Principal)}});
    }
    qint64 Contar(const QString& Sql) { return Consultar(Sql).at(0).at(0).toLongLong(); }

    QStringList Mensagens, Titulos;
    // What the company screen passes to the object.
    const TPergunta Tela = [this](const QString& Texto, const QString& Titulo, int) {
        Mensagens << Texto;
        Titulos << Titulo;
        return IDOK;
    };
    TMessageBoxHook FGancho;
};

// The first row the server returns is the current company, announced to the
// handler and copied for the lower layers with its state.
TEST_F(TEmpresasTest, FindAllOpensEveryCompanyAndTheFirstBecomesCurrent) {
    TEmpresas Empresas;
    QStringList Avisos;
    Empresas.SetOnMudarEmpresa([&](QObject* Sender) {
        ASSERT_EQ(Sender, &Empresas);
        Avisos << VarToStr(Empresas.GetCodigo());
    });
    for (int Opcao : {-1, 0, 9}) {
        SCOPED_TRACE(Opcao);
        Avisos.clear();
        ASSERT_TRUE(Empresas.FindAll(QStringLiteral("arazaosocial desc"), Opcao));
        EXPECT_EQ(Empresas.RecordCount(), 2);
        EXPECT_EQ(Avisos, QStringList{QStringLiteral("1")});
    }
    TEmpresaAtualCopia Copia({QStringLiteral("9"), QStringLiteral("RJ"), 2, 1});
    Empresas.CopiarPara(Copia);
    EXPECT_EQ(Copia.Dados().Codigo, QStringLiteral("1"));
    EXPECT_EQ(Copia.Dados().UF, QStringLiteral("SP"));
    EXPECT_EQ(Copia.Dados().AmbienteNFe, 2);
    EXPECT_EQ(Copia.Dados().AmbienteNFCe, 1);

    Empresas.Next();
    EXPECT_EQ(Avisos.last(), QStringLiteral("2"));
    EmpresaAtual = &Empresas;
    EXPECT_EQ(CodigoEmpresaAtual(), QStringLiteral("2"));
    EmpresaAtual = nullptr;
    EXPECT_EQ(CodigoEmpresaAtual(), QStringLiteral("1"));  // the fixture's copy
}

TEST_F(TEmpresasTest, FindByKeyAndCheckExistBindTheCode) {
    TEmpresas Empresas;
    struct {
        const char* Codigo;
        bool Existe;
    } const casos[] = {{"2", true}, {"3", false}, {"2'", false}, {"1' or '1'='1", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        const QString Codigo = QString::fromLatin1(c.Codigo);
        EXPECT_EQ(Empresas.CheckExist(Codigo), c.Existe);
        ASSERT_EQ(Empresas.FindByKey(Codigo), c.Existe);
        if (c.Existe) {
            EXPECT_EQ(Empresas.GetNome(), QStringLiteral("COMERCIAL DOIS LTDA"));
        }
    }
}

TEST_F(TEmpresasTest, MesmaRaizCNPJComparesTheFirstEightDigits) {
    TEmpresas Empresas;
    ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("1")));  // 11.222.333/0001-81
    struct {
        const char* CNPJ;
        bool Mesma;
    } const casos[] = {
        {"11.222.333/0002-62", true},
        {"11222333000181", true},
        {"11.222.334/0001-81", false},
        {"01.222.333/0001-81", false},
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CNPJ);
        EXPECT_EQ(Empresas.MesmaRaizCNPJ(QString::fromLatin1(c.CNPJ)), c.Mesma);
    }
}

TEST_F(TEmpresasTest, CityCodeMustHaveSevenCharactersOrNone) {
    TEmpresas Empresas;
    ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("1")));
    const QString Erro =
        QString::fromUtf8("O código do município de ser com 7(sete) digitos, verifique e tente novamente.");
    struct {
        QVariant Valor;
        bool Aceito;
    } const casos[] = {{123456, false}, {12345678, false}, {QVariant(), true}, {3509502, true}};
    Empresas.Edit();
    for (const auto& c : casos) {
        SCOPED_TRACE(VarToStr(c.Valor).toStdString());
        TField& Campo = Empresas.FieldByName(QStringLiteral("cod_municipio"));
        if (c.Aceito) {
            EXPECT_NO_THROW(Campo.SetValue(c.Valor));
            EXPECT_EQ(Campo.Value(), c.Valor);
        } else {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Campo.SetValue(c.Valor); }, Erro));
        }
    }
    Empresas.Cancel();
}

TEST_F(TEmpresasTest, TypedCNAECodesAreLookedUpAndUnknownOnesClearTheRow) {
    NovoCnae(QStringLiteral("1"), 1, "F");
    NovoCnae(QStringLiteral("1"), 2, "T");
    TEmpresas Empresas;
    Empresas.OnPergunta = Tela;
    ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("1")));
    TClientDataSet& Cnae = Empresas.Cnae();
    ASSERT_EQ(Cnae.RecordCount(), 2);
    EXPECT_EQ(Cnae.FieldByName(QStringLiteral("codigo")).AsString(), QStringLiteral("4744099"));  // main one first
    EXPECT_FALSE(Cnae.FieldByName(QStringLiteral("cnae_id")).Visible());
    EXPECT_FALSE(Cnae.FieldByName(QStringLiteral("acodemp")).Visible());
    EXPECT_EQ(Cnae.FieldByName(QStringLiteral("codigo")).DisplayLabel(), QString::fromUtf8("Código"));
    EXPECT_EQ(Cnae.FieldByName(QStringLiteral("descricao")).DisplayLabel(), QString::fromUtf8("Descrição"));

    Empresas.Edit();
    Cnae.Append();
    TField& Codigo = Cnae.FieldByName(QStringLiteral("codigo"));
    Codigo.SetAsString(QStringLiteral("4742300"));
    EXPECT_EQ(Cnae.FieldByName(QStringLiteral("cnae_id")).AsInteger(), 3);
    EXPECT_EQ(Cnae.FieldByName(QStringLiteral("descricao")).AsString(), QString::fromUtf8("Elétrico"));
    EXPECT_TRUE(Mensagens.isEmpty());

    // Not an error: the row is cleared and the user told.
    Codigo.SetAsString(QStringLiteral("0000000"));
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("CNAE não cadastrado")});
    EXPECT_TRUE(Cnae.FieldByName(QStringLiteral("cnae_id")).IsNull());
    EXPECT_TRUE(Codigo.IsNull());
    EXPECT_TRUE(Cnae.FieldByName(QStringLiteral("descricao")).IsNull());
    Cnae.Cancel();
    Empresas.Cancel();
}

// The validator of the detail query; a value longer than any code is simply unknown.
TEST_F(TEmpresasTest, ValidarCNAERefusesUnknownCodes) {
    TEmpresas Empresas;
    ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("1")));
    TField& Campo = Empresas.FieldByName(QStringLiteral("arazaosocial"));
    const QString Erro = QString::fromUtf8("O CNAE informado não foi localizado, verifique e tente novamente");
    struct {
        const char* Valor;
        bool Aceito;
    } const casos[] = {{"4744001", true},
                       {"  ", true},
                       {"0000000", false},
                       {"4744001' or '1'='1", false},
                       {"12345678901234567890123456789012", false}};
    Empresas.Edit();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Campo.SetAsString(QString::fromLatin1(c.Valor));
        if (c.Aceito) {
            EXPECT_NO_THROW(Empresas.ValidarCNAE(Campo));
        }
        else
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Empresas.ValidarCNAE(Campo); }, Erro));
    }
    Empresas.Cancel();
}

// Saving a new company with a new activity writes the activity with the
// company's code; deleting a company takes its activities and is logged.
TEST_F(TEmpresasTest, NewCompanyWithActivitiesIsSavedAndDeletedWithThem) {
    const QString Nome = QString::fromUtf8("D'ÁVILA AÇÚCAR");
    {
        IConnectionSessionPtr Sessao = NovaSessaoIniciada();
        TEmpresas Empresas(nullptr, Sessao->Contexto());
        Empresas.Append();
        Empresas.SetCodigo(QStringLiteral("7"));
        Empresas.SetNome(Nome);
        Empresas.SetFantasia(Nome);
        TClientDataSet& Cnae = Empresas.Cnae();
        for (const char* c : {"4744001", "4744099", "4742300"}) {
            Cnae.Append();
            Cnae.FieldByName(QStringLiteral("codigo")).SetAsString(QString::fromLatin1(c));
            Cnae.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("F"));
            Cnae.Post();
        }
        Empresas.Post();
        Sessao->Commit();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from empresas_cnae where acodemp = '7'")), 3);
    {
        TEmpresas Empresas;
        ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("7")));
        EXPECT_EQ(Empresas.GetNome(), Nome);
        EXPECT_EQ(Empresas.GetFantasia(), Nome);
        EXPECT_EQ(Empresas.Cnae().RecordCount(), 3);
    }
    {
        IConnectionSessionPtr Sessao = NovaSessaoIniciada();
        TEmpresas Empresas(nullptr, Sessao->Contexto());
        ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("7")));
        Empresas.Delete();
        Empresas.Post();
        Sessao->Commit();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from empresas_cnae where acodemp = '7'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cademp where acodemp = '7'")), 0);
    const auto Log = Consultar(QStringLiteral("select tipo, observacoes, acodusuario from log_sys"));
    ASSERT_EQ(Log.size(), 1);
    EXPECT_EQ(Log.at(0).at(0).toString().toInt(), 3);
    EXPECT_EQ(Log.at(0).at(1).toString(), QString::fromUtf8("EMPRESA EXCLUÍDA. CÓDIGO = 07"));
    EXPECT_EQ(Log.at(0).at(2).toInt(), 5);
}

// A change the database refuses is shown to the user and stays pending as
// typed, for the user to correct or cancel.
TEST_F(TEmpresasTest, ARefusedChangeIsShownAndKeptForCorrection) {
    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TEmpresas Empresas(nullptr, Sessao->Contexto());
    Empresas.OnPergunta = Tela;
    ASSERT_TRUE(Empresas.FindAll(QString(), -1));
    Empresas.Append();  // keeps the rows it holds: it edits through its client dataset
    EXPECT_GE(Empresas.RecordCount(), 2);
    Empresas.SetCodigo(QStringLiteral("1"));  // taken
    Empresas.SetNome(QStringLiteral("REPETIDA"));
    EXPECT_THROW(Empresas.Post(), EAbort);
    ASSERT_EQ(Titulos, QStringList{QString::fromUtf8("Erro aplicando alterações")});
    EXPECT_TRUE(Mensagens.at(0).contains(QStringLiteral("PK_CADEMP"))) << Mensagens.at(0).toStdString();
    EXPECT_TRUE(Empresas.TemAlteracoesPendentes());
    EXPECT_EQ(Empresas.RecordCount(), 3);
    EXPECT_EQ(Empresas.GetNome(), QStringLiteral("REPETIDA"));
    Empresas.CancelarAtualizacoes();
    EXPECT_FALSE(Empresas.TemAlteracoesPendentes());
    EXPECT_EQ(Empresas.RecordCount(), 2);
}

// Another station took the company away meanwhile: the user reads why in
// Portuguese, and the row stays as typed.
TEST_F(TEmpresasTest, ARowAnotherStationDeletedIsRefusedInPortuguese) {
    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TEmpresas Empresas(nullptr, Sessao->Contexto());
    Empresas.OnPergunta = Tela;
    ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("2")));
    Executar(QStringLiteral("delete from cademp where acodemp = '2'"));
    Empresas.Edit();
    Empresas.SetNome(QStringLiteral("REVISADA"));
    EXPECT_THROW(Empresas.Post(), EAbort);
    EXPECT_EQ(
        Mensagens,
        QStringList{QString::fromUtf8("Registro alterado por outro usuário; recarregue e tente de novo.")});
    EXPECT_TRUE(Empresas.TemAlteracoesPendentes());
    EXPECT_EQ(Empresas.GetNome(), QStringLiteral("REVISADA"));
}

// Another station saved the company after this one read it: whatever it
// changed, this save is refused instead of writing over a row it never saw.
TEST_F(TEmpresasTest, ARowAnotherStationChangedSinceItWasReadIsRefused) {
    const struct {
        const char* Alheia;  // what the other station committed
        const char* Coluna;  // what this one types
    } casos[] = {
        {"arazaosocial = 'NOME DA OUTRA'", "nome"},
        {"arazaosocial = 'NOME DA OUTRA'", "fantasia"},
        {"afone = '8533334444'", "nome"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Alheia << " / " << c.Coluna);
        Mensagens.clear();
        Executar(QStringLiteral("update cademp set arazaosocial = 'COMERCIAL DOIS LTDA', afone = null, "
                                "anomefantasia = null where acodemp = '2'"));
        IConnectionSessionPtr Sessao = NovaSessaoIniciada();
        TEmpresas Empresas(nullptr, Sessao->Contexto());
        Empresas.OnPergunta = Tela;
        ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("2")));
        Executar(QStringLiteral("update cademp set %1 where acodemp = '2'").arg(QLatin1String(c.Alheia)));
        Empresas.Edit();
        if (QLatin1String(c.Coluna) == u"nome")
            Empresas.SetNome(QStringLiteral("REVISADA"));
        else
            Empresas.SetFantasia(QStringLiteral("REVISADA"));
        EXPECT_THROW(Empresas.Post(), EAbort);
        EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8(
                                 "Registro alterado por outro usuário; recarregue e tente de novo.")});
        EXPECT_TRUE(Empresas.TemAlteracoesPendentes());
        Sessao->Rollback();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cademp where acodemp = '2' and "
                                        "(arazaosocial = 'REVISADA' or anomefantasia = 'REVISADA')")),
                  0);
    }
}

}  // namespace tst_dmEmpresas_impl

namespace tst_dmEmpresas_impl {

// The company's own settings object tells its notices to whoever drives the
// company, as the company does.
TEST_F(TEmpresasTest, TheCompanysSettingsTellWhoeverDrivesTheCompany) {
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto) values ('1', 123456)"));
    TEmpresas Empresas;
    Empresas.OnPergunta = Tela;
    ASSERT_TRUE(Empresas.FindByKey(QStringLiteral("1")));
    Empresas.Config().SetQtdeDigCodProduto(7);
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Não é possível alterar a quantidade de dígitos do produto pois "
                                                       "já existem produtos cadastrados com 6 dígitos.")});
    EXPECT_EQ(Titulos, QStringList{QStringLiteral("Aviso")});
}

}  // namespace tst_dmEmpresas_impl
