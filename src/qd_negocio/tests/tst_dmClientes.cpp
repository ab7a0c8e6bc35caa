#include <dmClientes.h>

#include "BancoPessoas.h"

#include <uAppCore.h>
#include <uQD_Proc.h>
#include <dmConfig.h>

#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmClientes_impl {

const QString NomeAcentuado = QString::fromUtf8("D'ÁVILA AÇÚCAR LTDA");

// The station's settings file of the program (station 1), which a logged-on
// user always has: the system log names the station.
class TClientesTest : public TBancoPessoas {
protected:
    TClientesTest() {
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        Clientes.OnPergunta = Tela;
    }
    ~TClientesTest() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }
    QdTeste::TPastaTemporaria FPasta;
    // A new customer named Nome, filled by Preencher, posted and written in the session.
    void Gravar(const QString& Nome, const std::function<void(TDataSet&)>& Preencher = {}) {
        Clientes.Insert();
        Clientes.SetNome(Nome);
        if (Preencher) Preencher(Clientes.GetDataSet());
        Clientes.Post();
    }
    void Alterar(const std::function<void(TDataSet&)>& Mudar) {
        Clientes.Edit();
        Mudar(Clientes.GetDataSet());
        Clientes.Post();
    }
    static void Campo(TDataSet& D, const char* Nome, const QVariant& Valor) {
        D.FieldByName(QLatin1String(Nome)).SetValue(Valor);
    }
    QString Codigos(TClientes& C) {
        QStringList codigos;
        for (C.First(); !C.Eof(); C.Next()) codigos << VarToStr(C.GetCodigo());
        return codigos.join(u',');
    }

    // User 5 logged on with Flags on the suppliers' registry (FORNECEDORES).
    void DireitoFornecedores(const char* Flags) {
        if (Consultar(QStringLiteral("select 1 from usuarios where acodusuario = 5")).isEmpty())
            NovoUsuario(5, QStringLiteral("BALCAO"));
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('FORNECEDORES', "
                                "'Fornecedores de Produtos e Servicos') matching (acodprograma)"));
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (5, 'FORNECEDORES') "
                                "matching (acodusuario, acodprograma)"));
        GravarDireitos(5, Flags, QStringLiteral("FORNECEDORES"));
        Logar(5);
    }

    TClientes Clientes{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmClientes_impl

using namespace tst_dmClientes_impl;

TEST_F(TClientesTest, NewCustomerGetsCodeDefaultsAndTheRecordDigest) {
    Gravar(NomeAcentuado, [](TDataSet& D) {
        Campo(D, "atipo", QStringLiteral("J"));
        Campo(D, "acgc", QStringLiteral("11222333000181"));
        Campo(D, "acgf", QStringLiteral("244123456117"));
    });
    Sessao->Commit();
    EXPECT_EQ(
        Linhas(QStringLiteral("select acodcliente, anome, acgf, acodempresa, tipo_cadastro, classe_abc, crt, ind_ie, "
                              "cod_pais, cod_pais2, nnumero, nnumero2, dia_pgto, lcliente_matriz, linativo, "
                              "bloqueado, tipo_parcelamento, nao_destac_ref_prod_nfe from cliente")),
        QStringLiteral("1:") + NomeAcentuado + QStringLiteral(":244123456117:1:N:C:3:9:1058:1058:0:0:10:T:F:F:S:F"));
    // Python: hashlib.md5(b"QdSg5D'?VILA A??CAR LTDA11222333000181244123456117").hexdigest().upper()
    EXPECT_EQ(Valor(QStringLiteral("select md5 from cliente")), QStringLiteral("AC994303CE549644643C57BD984E7D7C"));
}

TEST_F(TClientesTest, NameWithQuoteAndAccentsRoundTrips) {
    Gravar(NomeAcentuado, [](TDataSet& D) { Campo(D, "aapelido", NomeAcentuado); });
    Sessao->CommitRetaining();
    TClientes outro;
    ASSERT_TRUE(outro.FindByApelido(NomeAcentuado, QString()));
    EXPECT_EQ(outro.GetNome(), NomeAcentuado);
    QString nome;
    ASSERT_TRUE(TClientes::ObterNome(1, nome));
    EXPECT_EQ(nome, NomeAcentuado);
}

// A read-only object (the emission's) finds what the editing one wrote and
// reads it alike, and finds no other row.
TEST_F(TClientesTest, ReadOnlyObjectReadsTheRowTheEditingOneWrote) {
    Gravar(NomeAcentuado, [](TDataSet& D) {
        Campo(D, "atipo", QStringLiteral("J"));
        Campo(D, "acgc", QStringLiteral("11222333000181"));
    });
    Sessao->CommitRetaining();
    TClientes leitor(nullptr, Sessao->Contexto(), TClientes::TSoLeitura{});
    ASSERT_TRUE(leitor.FindByKey(1));
    EXPECT_EQ(leitor.GetNome(), NomeAcentuado);
    EXPECT_EQ(leitor.GetCGC(), QStringLiteral("11222333000181"));
    EXPECT_EQ(leitor.GetTipo(), QStringLiteral("J"));
    EXPECT_FALSE(leitor.FindByKey(2));
    EXPECT_TRUE(leitor.IsEmpty());
}

// Two stations edit the same customer's observations and references (text
// kept as blobs): the second save, over a row the first one changed and
// committed after the second read it, is refused and the first one's text
// stays; a column the first left alone is still saved.
TEST_F(TClientesTest, ASecondStationsEditOfTheTextsIsRefusedNotWrittenOver) {
    Gravar(NomeAcentuado, [](TDataSet& D) {
        Campo(D, "observacoes", QStringLiteral("PAGA EM DIA"));
        Campo(D, "areferencias", QStringLiteral("BANCO X"));
    });
    Sessao->Commit();
    for (const char* coluna : {"observacoes", "areferencias"}) {
        SCOPED_TRACE(coluna);
        IConnectionSessionPtr a = NovaSessaoIniciada(), b = NovaSessaoIniciada();
        TClientes primeira(nullptr, a->Contexto()), segunda(nullptr, b->Contexto());
        ASSERT_TRUE(primeira.FindByKey(1));
        ASSERT_TRUE(segunda.FindByKey(1));
        primeira.Edit();
        Campo(primeira.GetDataSet(), coluna, QStringLiteral("DA PRIMEIRA ESTACAO"));
        primeira.Post();
        a->Commit();
        segunda.Edit();
        Campo(segunda.GetDataSet(), coluna, QStringLiteral("DA SEGUNDA ESTACAO"));
        bool recusada = false;
        try {
            segunda.Post();
            b->Commit();
        } catch (const Exception&) {
            recusada = true;
            b->Rollback();
        }
        EXPECT_TRUE(recusada);
        EXPECT_EQ(Valor(QStringLiteral("select %1 from cliente where acodcliente = 1").arg(QLatin1String(coluna))),
                  QStringLiteral("DA PRIMEIRA ESTACAO"));
    }
    IConnectionSessionPtr c = NovaSessaoIniciada();
    TClientes terceira(nullptr, c->Contexto());
    ASSERT_TRUE(terceira.FindByKey(1));
    terceira.Edit();
    Campo(terceira.GetDataSet(), "afone", QStringLiteral("1932345678"));
    terceira.Post();
    c->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select afone from cliente where acodcliente = 1")), QStringLiteral("1932345678"));
}

// Only the changed columns reach the provider: the digest must take the
// stored name and numbers for the columns the change left alone.
TEST_F(TClientesTest, DigestOfAModifiedRowCoversTheColumnsTheChangeLeftAlone) {
    Gravar(NomeAcentuado, [](TDataSet& D) {
        Campo(D, "acgc", QStringLiteral("11222333000181"));
        Campo(D, "acgf", QStringLiteral("244123456117"));
    });
    ASSERT_TRUE(Clientes.FindByKey(1));
    Alterar([](TDataSet& D) { Campo(D, "afone", QStringLiteral("1932345678")); });
    Sessao->CommitRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select md5 from cliente")), QStringLiteral("AC994303CE549644643C57BD984E7D7C"));

    ASSERT_TRUE(Clientes.FindByKey(1));
    Alterar([](TDataSet& D) {
        Campo(D, "anome", QStringLiteral("ANA SOUZA"));
        Campo(D, "acgc", QVariant());
        Campo(D, "acgf", QVariant());
    });
    Sessao->CommitRetaining();
    // Python: hashlib.md5(b"QdSg5ANA SOUZA").hexdigest().upper()
    EXPECT_EQ(Valor(QStringLiteral("select md5 from cliente")), QStringLiteral("2E38A02476BEA51FC16B48284C90ACF7"));
}

TEST_F(TClientesTest, BeforePostRefusesTheRowWithTheRuleItBreaks) {
    NovoVendedor(1, "V");
    NovoVendedor(2, "C");
    struct {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    } const casos[] = {
        {"nnumero2", QVariant(), "O campo número é requerido. Coloque pelo menos um 0(zero)"},
        {"nnumero", QVariant(), "O campo número é requerido. Coloque pelo menos um 0(zero)"},
        {"nnumero", -1,
         "Número do endereço de faturamento inválido. Caso não tenha número informe 0(zero). Corrija e tente "
         "novamente."},
        {"nnumero2", -1,
         "Número do endereço de cobrança inválido. Caso não tenha número informe 0(zero). Corrija e tente novamente."},
        {"acgc", QStringLiteral("11222333000182"), "CNPJ inválido. Corrija e tente novamente."},
        {"acpf", QStringLiteral("52998224724"), "CPF inválido. Corrija e tente novamente."},
        {"vendedor_id", 9, "Vendedor não cadastrado. Verifique e tente novamente"},
        {"vendedor_id", 2,
         "O código informado no campo VENDEDOR corresponde a um corretor. Verifique e tente novamente"},
        {"corretor_id", 9, "Corretor não cadastrado. Verifique e tente novamente"},
        {"corretor_id", 1,
         "O código informado no campo CORRETOR corresponde a um vendedor. Verifique e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] {
                Gravar(QStringLiteral("ANA"), [&](TDataSet& D) {
                    // past the digits-only field validator: rows come from other paths too
                    D.FieldByName(QLatin1String(c.Campo)).OnValidate = nullptr;
                    Campo(D, c.Campo, c.Valor);
                });
            },
            QString::fromUtf8(c.Mensagem)));
        Clientes.Cancel();
    }
    Sessao->CommitRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cliente")), QStringLiteral("0"));

    Gravar(QStringLiteral("ANA"), [](TDataSet& D) {
        Campo(D, "vendedor_id", 1);
        Campo(D, "corretor_id", 2);
        Campo(D, "acpf", QStringLiteral("52998224725"));
    });
    Sessao->CommitRetaining();
    EXPECT_EQ(Linhas(QStringLiteral("select nnumero, nnumero2, vendedor_id, corretor_id from cliente")),
              QStringLiteral("0:0:1:2"));
}

TEST_F(TClientesTest, SecondCustomerWithTheSameCPFIsRefusedEvenInAnotherCompany) {
    NovoCliente(50, QStringLiteral("OUTRA EMPRESA"),
                {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                 {QStringLiteral("acpf"), QStringLiteral("52998224725")}});
    EXPECT_THROW(Gravar(QStringLiteral("ANA"), [](TDataSet& D) { Campo(D, "acpf", QStringLiteral("52998224725")); }),
                 EAbort);
    EXPECT_EQ(
        Mensagens,
        QStringList{QString::fromUtf8("Erro aplicando alterações|Já existe um registro cadastrado com o mesmo CPF")});
    Sessao->CommitRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cliente")), QStringLiteral("1"));
}

// A new customer saved by a logged-on user is in the system log, written
// with the customer: a refused save leaves neither. Without a user (an
// installer's import) nothing is attributed.
TEST_F(TClientesTest, ANewCustomerIsInTheSystemLogWithItsSave) {
    Gravar(QStringLiteral("SEM USUARIO"));
    Sessao->CommitRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys")), QStringLiteral("0"));
    NovoUsuario(5, QStringLiteral("BALCAO"));
    Logar(5);
    Gravar(NomeAcentuado, [](TDataSet& D) {
        Campo(D, "atipo", QStringLiteral("J"));
        Campo(D, "acgc", QStringLiteral("11222333000181"));
    });
    Gravar(QStringLiteral("ANA"), [](TDataSet& D) { Campo(D, "acpf", QStringLiteral("52998224725")); });
    Sessao->CommitRetaining();
    EXPECT_THROW(
        Gravar(QStringLiteral("ANA OUTRA"), [](TDataSet& D) { Campo(D, "acpf", QStringLiteral("52998224725")); }),
        EAbort);
    Clientes.CancelarAtualizacoes();
    Sessao->CommitRetaining();
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, acodusuario, sestacao, observacoes from log_sys order by id")),
              QString::fromUtf8("02:5:1:Cliente Incluído: 00002-") + NomeAcentuado +
                  QString::fromUtf8(" CNPJ: 11222333000181;02:5:1:Cliente Incluído: 00003-ANA CPF: 52998224725"));
}

TEST_F(TClientesTest, SameCNPJAndStateRegistrationIsRefusedOnInsertAndUpdate) {
    const QString mensagem = QString::fromUtf8(
        "Erro aplicando alterações|Já existe um registro com o mesmo CNPJ e IE. Verifique e tente novamente");
    NovoCliente(
        50, QStringLiteral("MATRIZ"),
        {{QStringLiteral("acgc"), QStringLiteral("11222333000181")}, {QStringLiteral("acgf"), QStringLiteral("111")}});
    // another state registration of the same firm is another branch: accepted
    Gravar(QStringLiteral("FILIAL"), [](TDataSet& D) {
        Campo(D, "acgc", QStringLiteral("11222333000181"));
        Campo(D, "acgf", QStringLiteral("222"));
    });
    EXPECT_THROW(Gravar(QStringLiteral("REPETIDA"),
                        [](TDataSet& D) {
                            Campo(D, "acgc", QStringLiteral("11222333000181"));
                            Campo(D, "acgf", QStringLiteral("111"));
                        }),
                 EAbort);
    EXPECT_EQ(Mensagens, QStringList{mensagem});
    ASSERT_TRUE(Clientes.FindByKey(1));
    EXPECT_THROW(Alterar([](TDataSet& D) { Campo(D, "acgf", QStringLiteral("111")); }), EAbort);
    EXPECT_EQ(Mensagens.size(), 2);
    Sessao->CommitRetaining();
    EXPECT_EQ(Linhas(QStringLiteral("select acodcliente, acgf from cliente order by acodcliente")),
              QStringLiteral("1:222;50:111"));
}

// The old rule compared a row left without CNPJ with every other row
// without one: two natural persons without state registration clashed.
TEST_F(TClientesTest, UpdateOfARowWithoutCNPJIsNotComparedWithOtherRowsWithoutOne) {
    NovoCliente(50, QStringLiteral("PESSOA"));
    Gravar(QStringLiteral("ANA"), [](TDataSet& D) { Campo(D, "acgf", QStringLiteral("123")); });
    ASSERT_TRUE(Clientes.FindByKey(1));
    Alterar([](TDataSet& D) { Campo(D, "acgf", QVariant()); });
    Sessao->CommitRetaining();
    EXPECT_EQ(Mensagens, QStringList());
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(acgf, 'null') from cliente where acodcliente = 1")),
              QStringLiteral("null"));
}

TEST_F(TClientesTest, FindAllFiltersByRegistrationAndPersonKind) {
    NovoCliente(
        1, QStringLiteral("DORA"),
        {{QStringLiteral("atipo"), QStringLiteral("F")}, {QStringLiteral("tipo_cadastro"), QStringLiteral("N")}});
    NovoCliente(
        2, QStringLiteral("CARLA"),
        {{QStringLiteral("atipo"), QStringLiteral("J")}, {QStringLiteral("tipo_cadastro"), QStringLiteral("N")}});
    NovoCliente(
        3, QStringLiteral("BEATRIZ"),
        {{QStringLiteral("atipo"), QStringLiteral("F")}, {QStringLiteral("tipo_cadastro"), QStringLiteral("C")}});
    NovoCliente(
        4, QStringLiteral("ALICE"),
        {{QStringLiteral("atipo"), QStringLiteral("J")}, {QStringLiteral("tipo_cadastro"), QStringLiteral("C")}});
    NovoCliente(5, QStringLiteral("ELZA"),
                {{QStringLiteral("atipo"), QStringLiteral("F")},
                 {QStringLiteral("tipo_cadastro"), QStringLiteral("C")},
                 {QStringLiteral("acodempresa"), QStringLiteral("2")}});
    struct {
        const char* Ordem;
        int Opcoes;
        const char* Codigos;
    } const casos[] = {
        {"anome", 4, "4,3"},
        {"acodcliente", 3, "1,2,3,4"},
        {"acodcliente", 1, "1,3"},
        {"acodcliente", 2, "2,4"},
        {"acodcliente", 5, "3"},
        {"acodcliente", 7, "1,2,3,4"},
        {"acodcliente", -1, "1,2,3,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        Clientes.FindAll(QLatin1String(c.Ordem), c.Opcoes);
        EXPECT_EQ(Codigos(Clientes), QLatin1String(c.Codigos));
    }
}

TEST_F(TClientesTest, LookUpsBindTheTypedValue) {
    NovoCliente(10, QStringLiteral("ADM"),
                {{QStringLiteral("tipo_cadastro"), QStringLiteral("A")},
                 {QStringLiteral("aapelido"), QStringLiteral("O'BRIEN")},
                 {QStringLiteral("acpf"), QStringLiteral("52998224725")},
                 {QStringLiteral("acgc"), QStringLiteral("11222333000181")}});
    NovoCliente(11, QStringLiteral("CHEQUE"), {{QStringLiteral("tipo_cadastro"), QStringLiteral("Q")}});
    NovoCliente(20, QStringLiteral("OUTRA"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    const QString injecao = QStringLiteral("x' or '1'='1");
    EXPECT_FALSE(Clientes.FindByCPF(injecao));
    EXPECT_FALSE(Clientes.FindByCNPJ(injecao));
    EXPECT_FALSE(Clientes.FindByApelido(injecao, QString()));
    EXPECT_FALSE(Clientes.FindByCNPJCPFTexto(injecao));
    // pasted into the text this key read every row of the company
    EXPECT_ANY_THROW(Clientes.FindByKey(QStringLiteral("10 or 1=1")));
    EXPECT_FALSE(Clientes.FindByKey(20));  // another company's customer
    // longer than the column: no row, not "string right truncation"
    EXPECT_FALSE(Clientes.FindByCPF(QStringLiteral("529.982.247-25 (titular)")));
    EXPECT_FALSE(Clientes.FindByCNPJCPFTexto(QStringLiteral("11.222.333/0001-81")));

    EXPECT_TRUE(Clientes.FindByCPF(QStringLiteral("52998224725")));
    EXPECT_TRUE(Clientes.FindByCNPJ(QStringLiteral("11222333000181")));
    EXPECT_TRUE(Clientes.FindByCNPJCPF(QStringLiteral("52998224725")));
    EXPECT_TRUE(Clientes.FindByApelido(QStringLiteral("O'BRIEN"), QStringLiteral("A")));
    EXPECT_FALSE(Clientes.FindByApelido(QStringLiteral("O'BRIEN"), QStringLiteral("NQ")));
    EXPECT_TRUE(Clientes.FindByCodigoTipos(10, QStringLiteral("AN")));
    EXPECT_FALSE(Clientes.FindByCodigoTipos(11, QStringLiteral("AN")));
    EXPECT_TRUE(Clientes.FindByCodigoTipos(11, QStringLiteral(" ")));
    TAdmCartoes administradoras(nullptr, Sessao->Contexto());
    EXPECT_TRUE(administradoras.FindAdministradora(10));
    EXPECT_FALSE(administradoras.FindAdministradora(11));
    EXPECT_TRUE(Clientes.CheckExist(20));
    EXPECT_FALSE(Clientes.CheckExist(21));
    EXPECT_TRUE(TClientes::ExisteCNPJCPF(QStringLiteral("11.222.333/0001-81")));
    EXPECT_FALSE(TClientes::ExisteCNPJCPF(QStringLiteral("00.000.000/0000-00")));
}

TEST_F(TClientesTest, ClassFunctionsAnswerEmptyWhenNothingIsFound) {
    NovoCliente(3, QStringLiteral("CONVENIO"),
                {{QStringLiteral("tipo_cadastro"), QStringLiteral("C")},
                 {QStringLiteral("email_nfe"), QStringLiteral("nfe@conv.com.br")}});
    NovoCliente(4, QStringLiteral("NORMAL"), {{QStringLiteral("tipo_cadastro"), QStringLiteral("N")}});
    QString texto = QStringLiteral("antes");
    EXPECT_TRUE(TClientes::ObterNomeConvenio(3, texto));
    EXPECT_EQ(texto, QStringLiteral("CONVENIO"));
    EXPECT_FALSE(TClientes::ObterNomeConvenio(4, texto));
    EXPECT_EQ(texto, QString());
    TClientes::ObterEmailNFe(3, texto);
    EXPECT_EQ(texto, QStringLiteral("nfe@conv.com.br"));
    TClientes::ObterEmailNFe(99, texto);
    EXPECT_EQ(texto, QString());
    EXPECT_FALSE(TClientes::ObterNome(99, texto));
}

TEST_F(TClientesTest, ValidarVendedorAndValidarCorretorCheckTheSellerRow) {
    NovoVendedor(1, "V");
    NovoVendedor(2, "C");
    NovoVendedor(3, "V", "T");
    NovoVendedor(4, "C", "T");
    struct {
        bool Corretor;
        int Codigo;
        const char* Mensagem;
    } const casos[] = {
        {false, 9, "Vendedor não cadastrado e/ou inválido."},
        {false, 3, "Vendedor inativo. Escolha outro e tente novamente."},
        {false, 2, "O código informado não corresponde a um vendedor. Verifique e tente novamente."},
        {true, 9, "Corretor não cadastrado e/ou inválido."},
        {true, 4, "Corretor inativo, escolha outro e tente novamente."},
        {true, 1, "O código informado não corresponde a um corretor, verifique e tente novamente."},
        {false, 1, nullptr},
        {true, 2, nullptr},
    };
    Clientes.Insert();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        TField& campo =
            Clientes.FieldByName(c.Corretor ? QStringLiteral("corretor_id") : QStringLiteral("vendedor_id"));
        campo.SetAsInteger(c.Codigo);
        const auto validar = [&] { c.Corretor ? Clientes.ValidarCorretor(campo) : Clientes.ValidarVendedor(campo); };
        if (c.Mensagem) {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(validar, QString::fromUtf8(c.Mensagem)));
        }
        else
            EXPECT_NO_THROW(validar());
    }
    Clientes.ValidacoesDesligadas = true;
    TField& vendedor = Clientes.FieldByName(QStringLiteral("vendedor_id"));
    vendedor.SetAsInteger(9);
    EXPECT_NO_THROW(Clientes.ValidarVendedor(vendedor));
}

TEST_F(TClientesTest, ChangingOnlyThePhoneUpdatesOnlyThePhoneOfTheLinkedSupplier) {
    Gravar(QStringLiteral("ANA"), [](TDataSet& D) {
        Campo(D, "afone", QStringLiteral("1133334444"));
        Campo(D, "aemail", QStringLiteral("ana@cliente.com.br"));
    });
    NovoFornecedor(7, QStringLiteral("ANA FORNECEDORA"),
                   {{QStringLiteral("cliente_id"), 1},
                    {QStringLiteral("afone"), QStringLiteral("1100000000")},
                    {QStringLiteral("aemail"), QStringLiteral("ana@fornecedor.com.br")}});
    ASSERT_TRUE(Clientes.FindByKey(1));
    Alterar([](TDataSet& D) { Campo(D, "afone", QStringLiteral("1155556666")); });
    Sessao->CommitRetaining();
    EXPECT_EQ(Linhas(QStringLiteral("select arazaosocial, afone, aemail from fornecedor")),
              QStringLiteral("ANA FORNECEDORA:1155556666:ana@fornecedor.com.br"));
}

TEST_F(TClientesTest, CriarFornecedorCopiesTheCustomerAndTakesTheCompanyStateForAnInvalidOne) {
    DireitoFornecedores("TTTTTT");
    Gravar(NomeAcentuado, [](TDataSet& D) {
        Campo(D, "aapelido", QStringLiteral("DAVILA"));
        Campo(D, "atipo", QStringLiteral("J"));
        Campo(D, "acgc", QStringLiteral("11222333000181"));
        Campo(D, "acgf", QStringLiteral("244123456117"));
        Campo(D, "auf", QStringLiteral("XX"));
        Campo(D, "doc_estrangeiro", QStringLiteral("1234"));
    });
    Clientes.CriarFornecedor();
    EXPECT_EQ(Linhas(QStringLiteral(
                  "select arazaosocial, afantasia, auf, acgc, acgf, atipocadastro, prz_entrg, "
                  "cliente_id, coalesce(doc_estrangeiro, 'null'), nao_destac_ref_prod_nfe from fornecedor")),
              NomeAcentuado + QStringLiteral(":DAVILA:SP:11222333000181:244123456117:F:0:1:null:F"));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { Clientes.CriarFornecedor(); }, QString::fromUtf8("Já existe um fornecedor 00001 - ") + NomeAcentuado +
                                                 QStringLiteral(" referente a este cliente.")));
    Gravar(QStringLiteral("SEM DOCUMENTO"));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { Clientes.CriarFornecedor(); },
        QString::fromUtf8("Não é possível criar um fornecedor a partir deste cliente. O cliente não está cadastrado "
                          "ou não tem CNPJ/CPF informado")));
}

// A supplier is another registry: a user who may only write customers gets
// no supplier from one, and the message names the option to ask for.
TEST_F(TClientesTest, CriarFornecedorNeedsTheRightToIncludeSuppliers) {
    Gravar(QStringLiteral("ANA"), [](TDataSet& D) { Campo(D, "acpf", QStringLiteral("52998224725")); });
    for (const char* direitos : {static_cast<const char*>("TFTTTT"), static_cast<const char*>(nullptr)}) {
        if (direitos) DireitoFornecedores(direitos);
        else UsuarioLogado = nullptr;
        EXPECT_TRUE(QdTeste::Lanca<ESecurityError>(
            [&] { Clientes.CriarFornecedor(); },
            QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"Fornecedores de Produtos e "
                              "Servicos\" ao Administrador do sistema")));
    }
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from fornecedor")), QStringLiteral("0"));
}

TEST_F(TClientesTest, VerificarSituacaoCreditoToleratesTheConfiguredOverdueDays) {
    Parametro(QStringLiteral("dias_atraso_contas = 5"));
    NovoCliente(1, QStringLiteral("ANA"));
    ASSERT_TRUE(Clientes.FindByKey(1));
    struct {
        int DiasAtraso, EmAtraso, Devolvidos, Slot3;
        bool Liberado;
    } const casos[] = {
        {5, 1, 0, 0, true}, {6, 1, 0, 0, false}, {9, 0, 0, 0, true}, {0, 0, 1, 0, false}, {0, 0, 0, 1, false},
    };
    // The procedure reads what each case puts in a table of the test's own:
    // an attachment keeps the procedure it first ran.
    Executar(
        QStringLiteral("create table situacao_teste (dias_atraso integer, em_atraso integer, devolvidos integer, "
                       "slot3 integer)"));
    Executar(QStringLiteral("insert into situacao_teste values (0, 0, 0, 0)"));
    Executar(QStringLiteral(
        "create or alter procedure situacao_cliente_cr (cliente_id integer) returns (dias_atraso integer, "
        "em_atraso integer, em_advogado integer, em_protesto integer, devolvidos integer, slot1 integer, "
        "slot2 integer, slot3 integer, slot4 integer, slot5 integer) as begin em_advogado = 0; em_protesto = 0; "
        "slot1 = 0; slot2 = 0; slot4 = 0; slot5 = 0; select dias_atraso, em_atraso, devolvidos, slot3 from "
        "situacao_teste into :dias_atraso, :em_atraso, :devolvidos, :slot3; suspend; end"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.DiasAtraso);
        Executar(
            QStringLiteral("update situacao_teste set dias_atraso = %1, em_atraso = %2, devolvidos = %3, slot3 = %4")
                .arg(c.DiasAtraso)
                .arg(c.EmAtraso)
                .arg(c.Devolvidos)
                .arg(c.Slot3));
        int dias = -1, atraso = -1, protesto = -1, advogado = -1, devolvidos = -1, s1 = -1, s2 = -1, s3 = -1, s4 = -1,
            s5 = -1;
        EXPECT_EQ(
            Clientes.VerificarSituacaoCredito(false, dias, atraso, protesto, advogado, devolvidos, s1, s2, s3, s4, s5),
            c.Liberado);
        EXPECT_EQ(dias, c.DiasAtraso);
        EXPECT_EQ(devolvidos, c.Devolvidos);
        EXPECT_EQ(s3, c.Slot3);
    }
}

TEST_F(TClientesTest, ValidarContaCreditoRefusesAnAccountOfAnotherCustomer) {
    NovoCliente(1, QStringLiteral("ANA"), {{QStringLiteral("conta_credito_id"), 70}});
    NovoCliente(2, QStringLiteral("BIA"));
    ASSERT_TRUE(Clientes.FindByKey(1));
    EXPECT_NO_THROW(Clientes.ValidarContaCredito(70));
    ASSERT_TRUE(Clientes.FindByKey(2));
    EXPECT_TRUE(
        QdTeste::Lanca<Exception>([&] { Clientes.ValidarContaCredito(70); },
                                  QString::fromUtf8("Atenção, esta conta já faz referencia ao cliente: 1-ANA")));
    EXPECT_NO_THROW(Clientes.ValidarContaCredito(71));
}
