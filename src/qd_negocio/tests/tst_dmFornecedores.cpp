#include <dmFornecedores.h>

#include "BancoPessoas.h"

#include <uAppCore.h>
#include <uEventos.h>

#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmFornecedores_impl {

const QString NomeAcentuado = QString::fromUtf8("D'ÁVILA AÇÚCAR LTDA");

class TFornecedoresTest : public TBancoPessoas {
protected:
    TFornecedoresTest() {
        Fornecedores.OnPergunta = Tela;
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 5; };
    }
    ~TFornecedoresTest() override {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    // A new supplier named Nome, filled by Preencher, posted and written in the session.
    void Gravar(const QString& Nome, const std::function<void(TDataSet&)>& Preencher = {}) {
        Fornecedores.Insert();
        Fornecedores.SetRazaoSocial(Nome);
        if (Preencher) Preencher(Fornecedores.GetDataSet());
        Fornecedores.Post();
    }
    void Alterar(int Codigo, const std::function<void(TDataSet&)>& Mudar) {
        ASSERT_TRUE(Fornecedores.FindByKey(Codigo));
        Fornecedores.Edit();
        Mudar(Fornecedores.GetDataSet());
        Fornecedores.Post();
    }
    static void Campo(TDataSet& D, const char* Nome, const QVariant& Valor) {
        D.FieldByName(QLatin1String(Nome)).SetValue(Valor);
    }
    QString Codigos() {
        QStringList codigos;
        for (Fornecedores.First(); !Fornecedores.Eof(); Fornecedores.Next())
            codigos << VarToStr(Fornecedores.GetCodigo());
        return codigos.join(u',');
    }
    void NovaClasse(int Codigo, const QString& Descricao) {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (:c, :d)"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("d"), Descricao}});
    }

    TFornecedores Fornecedores{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmFornecedores_impl

using namespace tst_dmFornecedores_impl;

TEST_F(TFornecedoresTest, NewSupplierGetsItsCodeItsAccountAndItsContacts) {
    Executar(QStringLiteral("set generator fornecedores_idgen to 41"));
    Gravar(NomeAcentuado, [this](TDataSet& D) {
        Campo(D, "afantasia", QStringLiteral("DAVILA"));
        Campo(D, "acgc", QStringLiteral("11222333000181"));
        TClientDataSet& contatos = Fornecedores.Contatos();
        contatos.Append();
        contatos.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("JOANA"));
        contatos.Post();
        contatos.Append();
        contatos.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("PEDRO"));
        contatos.Post();
    });
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select acodfornecedor, arazaosocial, atipo, atipocadastro, prz_entrg, cod_pais, "
                                    "ind_ie, nao_destac_ref_prod_nfe, acodempresa from fornecedor")),
              QStringLiteral("42:") + NomeAcentuado + QStringLiteral(":J:F:1:1058:9:T:1"));
    EXPECT_EQ(Linhas(QStringLiteral("select nome, numero, tipo, fornecedor_id from contas")),
              QStringLiteral("F/0042:42:C:42"));
    EXPECT_EQ(Linhas(QStringLiteral("select fornecedor_id, nome from fornecedores_contatos order by id")),
              QStringLiteral("42:JOANA;42:PEDRO"));
    TFornecedores outro;
    ASSERT_TRUE(outro.FindByCNPJ(QStringLiteral("11222333000181")));
    EXPECT_EQ(outro.GetRazaoSocial(), NomeAcentuado);
}

TEST_F(TFornecedoresTest, FindAllAndFindByKeyFilterByRegistrationType) {
    const auto novo = [this](int Codigo, const char* Tipo, const char* Pessoa, const char* Empresa = "1") {
        NovoFornecedor(Codigo, QStringLiteral("F%1").arg(Codigo),
                       {{QStringLiteral("atipocadastro"), QLatin1String(Tipo)},
                        {QStringLiteral("atipo"), QLatin1String(Pessoa)},
                        {QStringLiteral("acodempresa"), QLatin1String(Empresa)}});
    };
    novo(1, "F", "J");
    novo(2, "T", "J");
    novo(3, "T", "F");
    novo(4, "B", "J");
    novo(5, "R", "F");
    novo(6, "T", "J", "2");
    struct {
        int Opcoes;
        const char* Codigos;
    } const casos[] = {{8, "2,3"}, {1, "3,5"},        {32 + 2, "1"},    {16, "4"},
                       {4, "5"},   {63, "1,2,3,4,5"}, {-1, "1,2,3,4,5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        Fornecedores.FindAll(QStringLiteral("f.acodfornecedor"), c.Opcoes);
        EXPECT_EQ(Codigos(), QLatin1String(c.Codigos));
    }
    Fornecedores.TiposCadastro = 8;
    EXPECT_FALSE(Fornecedores.FindByKey(4));
    EXPECT_TRUE(Fornecedores.FindByKey(2));
    Fornecedores.TiposCadastro = 15;
    EXPECT_TRUE(Fornecedores.FindByKey(4));
    EXPECT_FALSE(Fornecedores.FindByKey(6));  // another company's
    EXPECT_FALSE(Fornecedores.FindByKey(QVariant()));
}

TEST_F(TFornecedoresTest, LookUpsBindTheTypedValue) {
    NovoFornecedor(1, QStringLiteral("O'BRIEN"),
                   {{QStringLiteral("acgc"), QStringLiteral("11222333000181")},
                    {QStringLiteral("acpf"), QStringLiteral("52998224725")},
                    {QStringLiteral("email_nfe"), QStringLiteral("nfe@obrien.com.br")},
                    {QStringLiteral("atipocadastro"), QStringLiteral("T")}});
    const QString injecao = QStringLiteral("x' or '1'='1");
    EXPECT_FALSE(Fornecedores.FindByCNPJ(injecao));
    EXPECT_FALSE(Fornecedores.FindByCNPJCPF(injecao));
    QString email = QStringLiteral("antes");
    TFornecedores::ObterEmailNFePorCNPJCPF(injecao, email);
    EXPECT_EQ(email, QString());
    EXPECT_ANY_THROW(Fornecedores.FindByKey(QStringLiteral("1 or 1=1")));
    // longer than the CPF column: no row, not "string right truncation"
    EXPECT_FALSE(Fornecedores.FindByCNPJCPF(QStringLiteral("11.222.333/0001-81")));

    EXPECT_TRUE(Fornecedores.FindByCNPJCPF(QStringLiteral("52998224725")));
    TFornecedores::ObterEmailNFePorCNPJCPF(QStringLiteral("11222333000181"), email);
    EXPECT_EQ(email, QStringLiteral("nfe@obrien.com.br"));
    EXPECT_TRUE(TFornecedores::ExisteCNPJCPF(QStringLiteral("52998224725")));
    EXPECT_TRUE(TFornecedores::ExisteTransportadorCNPJCPF(QStringLiteral("11222333000181")));
    QString nome;
    EXPECT_TRUE(TFornecedores::ObterNomeTransportador(1, nome));
    EXPECT_EQ(nome, QStringLiteral("O'BRIEN"));
    EXPECT_TRUE(TFornecedores::ObterRazaoSocial(1, nome));
    EXPECT_FALSE(TFornecedores::ObterRazaoSocial(QVariant(), nome));
    EXPECT_TRUE(Fornecedores.CheckExist(1));
}

TEST_F(TFornecedoresTest, DuplicateCPFAndCNPJWithStateRegistrationAreRefused) {
    const QString cpf = QString::fromUtf8("Erro aplicando alterações|Já existe um registro cadastrado com o mesmo CPF");
    const QString cnpj = QString::fromUtf8(
        "Erro aplicando alterações|Já existe um registro com o mesmo CNPJ e IE. Verifique e tente novamente");
    Executar(QStringLiteral("set generator fornecedores_idgen to 20"));
    NovoFornecedor(
        1, QStringLiteral("MATRIZ"),
        {{QStringLiteral("acgc"), QStringLiteral("11222333000181")}, {QStringLiteral("acgf"), QStringLiteral("111")}});
    NovoFornecedor(
        2, QStringLiteral("PESSOA"),
        {{QStringLiteral("acpf"), QStringLiteral("52998224725")}, {QStringLiteral("atipo"), QStringLiteral("F")}});
    EXPECT_THROW(
        Gravar(QStringLiteral("CPF REPETIDO"), [](TDataSet& D) { Campo(D, "acpf", QStringLiteral("52998224725")); }),
        EAbort);
    Fornecedores.CancelarAtualizacoes();
    EXPECT_THROW(Gravar(QStringLiteral("CNPJ REPETIDO"),
                        [](TDataSet& D) {
                            Campo(D, "acgc", QStringLiteral("11222333000181"));
                            Campo(D, "acgf", QStringLiteral("111"));
                        }),
                 EAbort);
    Fornecedores.CancelarAtualizacoes();
    EXPECT_EQ(Mensagens, QStringList({cpf, cnpj}));
    // the same firm as a carrier is another registration
    Gravar(QStringLiteral("TRANSPORTE"), [](TDataSet& D) {
        Campo(D, "acgc", QStringLiteral("11222333000181"));
        Campo(D, "acgf", QStringLiteral("111"));
        Campo(D, "atipocadastro", QStringLiteral("T"));
    });
    // an update that makes a duplicate is refused as an insert is
    NovoFornecedor(
        9, QStringLiteral("FILIAL"),
        {{QStringLiteral("acgc"), QStringLiteral("11222333000181")}, {QStringLiteral("acgf"), QStringLiteral("222")}});
    EXPECT_THROW(Alterar(9, [](TDataSet& D) { Campo(D, "acgf", QStringLiteral("111")); }), EAbort);
    NovoFornecedor(10, QStringLiteral("OUTRA PESSOA"), {{QStringLiteral("atipo"), QStringLiteral("F")}});
    EXPECT_THROW(Alterar(10, [](TDataSet& D) { Campo(D, "acpf", QStringLiteral("52998224725")); }), EAbort);
    EXPECT_EQ(Mensagens, QStringList({cpf, cnpj, cnpj, cpf}));
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select acodfornecedor, atipocadastro, coalesce(acgf, ''), coalesce(acpf, '') "
                                    "from fornecedor order by acodfornecedor")),
              QStringLiteral("1:F:111:;2:F::52998224725;9:F:222:;10:F::;23:T:111:"));
}

TEST_F(TFornecedoresTest, ChangingOnlyTheEmailUpdatesOnlyTheEmailOfTheLinkedCustomer) {
    NovoCliente(5, QStringLiteral("ANA CLIENTE"),
                {{QStringLiteral("aemail"), QStringLiteral("ana@cliente.com.br")},
                 {QStringLiteral("afone"), QStringLiteral("1100000000")}});
    NovoFornecedor(7, QStringLiteral("ANA FORNECEDORA"),
                   {{QStringLiteral("cliente_id"), 5}, {QStringLiteral("afone"), QStringLiteral("1133334444")}});
    Alterar(7, [](TDataSet& D) { Campo(D, "aemail", QStringLiteral("ana@nova.com.br")); });
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select anome, afone, aemail from cliente")),
              QStringLiteral("ANA CLIENTE:1100000000:ana@nova.com.br"));
}

TEST_F(TFornecedoresTest, SuppliedClassesRefuseARepeatedOrUnknownClass) {
    NovaClasse(1, QStringLiteral("FERRAGENS"));
    NovaClasse(2, QStringLiteral("TINTAS"));
    Fornecedores.Insert();
    TClientDataSet& classes = Fornecedores.Fornecimentos();
    classes.Append();
    classes.FieldByName(QStringLiteral("classe_id")).SetAsInteger(1);
    EXPECT_EQ(classes.FieldByName(QStringLiteral("desc_classe")).AsString(), QStringLiteral("FERRAGENS"));
    classes.Post();
    classes.Append();
    EXPECT_EQ(classes.FieldByName(QStringLiteral("id")).AsInteger(), 2);  // provisional: the largest plus one
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { classes.FieldByName(QStringLiteral("classe_id")).SetAsInteger(1); },
                                          QString::fromUtf8("Classe já cadastrada!")));
    EXPECT_TRUE(classes.FieldByName(QStringLiteral("classe_id")).IsNull());
    EXPECT_TRUE(classes.FieldByName(QStringLiteral("desc_classe")).IsNull());
    classes.FieldByName(QStringLiteral("classe_id")).SetAsInteger(9);
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Aviso|Classe não cadastrada!")});
    EXPECT_TRUE(classes.FieldByName(QStringLiteral("classe_id")).IsNull());
    classes.FieldByName(QStringLiteral("classe_id")).SetAsInteger(2);
    EXPECT_EQ(classes.FieldByName(QStringLiteral("desc_classe")).AsString(), QStringLiteral("TINTAS"));
}

TEST_F(TFornecedoresTest, DeletingASupplierRemovesItsListsAndLogsIt) {
    NovoFornecedor(7, QStringLiteral("ANA"),
                   {{QStringLiteral("atipo"), QStringLiteral("F")},
                    {QStringLiteral("acpf"), QStringLiteral("52998224725")},
                    {QStringLiteral("arg"), QStringLiteral("123")},
                    {QStringLiteral("afone"), QStringLiteral("1133334444")},
                    {QStringLiteral("acelular"), QStringLiteral("11999998888")}});
    Executar(QStringLiteral("insert into fornecedores_contatos (id, fornecedor_id, nome) values (1, 7, 'JOANA')"));
    ASSERT_TRUE(Fornecedores.FindByKey(7));
    Fornecedores.Delete();
    Fornecedores.Post();
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from fornecedores_contatos")), QStringLiteral("0"));
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, observacoes, acodusuario from log_sys")),
              QString::fromUtf8(
                  "03:Fornecedor Excluído: 00007-ANA CPF: 52998224725 RG: 123 Fone: 1133334444 / 11999998888 /:5"));
}

TEST_F(TFornecedoresTest, CriarClienteMakesTheCustomerOnceAndLinksIt) {
    NovoFornecedor(7, NomeAcentuado,
                   {{QStringLiteral("afantasia"), QStringLiteral("DAVILA")},
                    {QStringLiteral("acgc"), QStringLiteral("11222333000181")},
                    {QStringLiteral("auf"), QStringLiteral("SP")},
                    {QStringLiteral("atipo"), QStringLiteral("J")}});
    Fornecedores.CriarCliente(7);
    EXPECT_EQ(
        Linhas(QStringLiteral("select acodcliente, anome, aapelido, acgc, auf, tipo_cadastro, atipo from cliente")),
        QStringLiteral("1:") + NomeAcentuado + QStringLiteral(":DAVILA:11222333000181:SP:N:J"));
    EXPECT_EQ(Valor(QStringLiteral("select cliente_id from fornecedor")), QStringLiteral("1"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Fornecedores.CriarCliente(7); },
                                          QString::fromUtf8("Operação inválida: Já existe um cliente 00001 - ") +
                                              NomeAcentuado + QStringLiteral(" referente a este fornecedor.")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cliente")), QStringLiteral("1"));
    Fornecedores.CriarCliente(99);  // unknown: nothing happens
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cliente")), QStringLiteral("1"));
}

TEST_F(TFornecedoresTest, RowChecksGiveTheirMessages) {
    NovoFornecedor(3, QStringLiteral("REPRESENTANTE"), {{QStringLiteral("atipocadastro"), QStringLiteral("R")}});
    NovoFornecedor(4, QStringLiteral("FABRICANTE"), {{QStringLiteral("atipocadastro"), QStringLiteral("B")}});
    Fornecedores.Insert();
    TField& representante = Fornecedores.FieldByName(QStringLiteral("representante_id"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { representante.SetAsInteger(4); },
        QString::fromUtf8("Representante não cadastrado, verifique e tente novamente.")));
    representante.SetAsInteger(3);
    Fornecedores.SetRazaoSocial(QStringLiteral("NOVO"));
    Fornecedores.FieldByName(QStringLiteral("cod_pais")).Clear();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Fornecedores.Post(); },
                                                           QString::fromUtf8("O Código do País é requerido")));
}
