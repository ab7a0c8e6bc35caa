#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmClientesMD.h>
#include <dmConfig.h>
#include <fmCadClientes.h>
#include <frEndereco.h>
#include <uQD_Proc.h>
#include <ztDBEdits.h>

#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace tst_fmCadClientes_impl {

const char* const Programas[] = {"CLIENTES", "CEPS", "CAD_CLI_S_CPF", "CAD_CLI_S_CNPJ", "APROVARCRED", "ALT_CLASSE_CLI"};

// Campinas with a postal code, Brazil, and user 9 holding every right on
// the customer programs.
class TfrmCadClientesTest : public TBancoCadastros {
protected:
    TfrmCadClientesTest() {
        for (const char* p : Programas)
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Campinas();
        NovoUsuario(9, QStringLiteral("ANA"));
        Direitos("TTTTTT", 9);
    }
    ~TfrmCadClientesTest() override {
        TfrmCadClientes::Servicos() = {};
        LiberarLocalConfig();
    }
    void SemDireito(const char* Programa) {
        GravarDireitos(9, "FFFFFF", QString::fromLatin1(Programa));
        Logar(9);
    }
    // A new customer of Campinas, its address filled from the postal code.
    void Novo(TfrmCadClientes* f, const char* Nome, const char* Tipo, const char* Cadastro, const char* Documento) {
        f->actDataSetInsert->Execute();
        TDataSet& d = f->Clientes().GetDataSet();
        d.FieldByName(QStringLiteral("anome")).SetAsString(QString::fromLatin1(Nome));
        d.FieldByName(QStringLiteral("atipo")).SetAsString(QString::fromLatin1(Tipo));
        d.FieldByName(QStringLiteral("tipo_cadastro")).SetAsString(QString::fromLatin1(Cadastro));
        d.FieldByName(QStringLiteral("acep")).SetAsString(QStringLiteral("13015001"));
        d.FieldByName(QString::fromLatin1(*Tipo == 'J' ? "acgc" : "acpf")).SetAsString(QString::fromLatin1(Documento));
    }
    void Gravar(TfrmCadClientes* f) {
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    int Clientes() { return Consultar(QStringLiteral("select count(*) from cliente"))[0][0].toInt(); }
    QString Mensagem() { return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto; }

    QdTeste::TPastaTemporaria FPasta;
};

}  // namespace tst_fmCadClientes_impl

using namespace tst_fmCadClientes_impl;

TEST_F(TfrmCadClientesTest, DocumentRulesOfANormalCustomerFollowTheRights) {
    const struct {
        const char* Nome;
        const char* Tipo;
        const char* Cadastro;
        const char* Documento;
        const char* SemDireito;  // the right the user lacks, if any
        int Resposta;            // to the question, when one comes
        const char* Mensagem;
        bool Gravado;
    } casos[] = {
        {"without CPF and its right", "F", "N", "", "CAD_CLI_S_CPF", 0,
         "Você não tem permissão para cadastrar um cliente s/ CPF.", false},
        {"without CPF, answered no", "F", "N", "", nullptr, IDNO, "CPF não informado. Deseja continuar mesmo assim?",
         false},
        {"without CPF, answered yes", "F", "N", "", nullptr, IDYES, "CPF não informado. Deseja continuar mesmo assim?",
         true},
        {"without CNPJ and its right", "J", "N", "", "CAD_CLI_S_CNPJ", 0,
         "Você não tem permissão para cadastrar um cliente s/ CNPJ.", false},
        {"an invalid CPF", "F", "N", "52998224700", nullptr, 0, "CPF inválido", false},
        {"an invalid CNPJ", "J", "N", "11222333000100", nullptr, 0, "CNPJ inválido", false},
        {"an agreement needs no CPF", "F", "C", "", "CAD_CLI_S_CPF", 0, "", true},
        {"a valid CPF", "F", "N", "52998224725", "CAD_CLI_S_CPF", 0, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Direitos("TTTTTT", 9);
        if (c.SemDireito) SemDireito(c.SemDireito);
        auto* f = Abrir<TfrmCadClientes>();
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        const int antes = Clientes();
        Novo(f, c.Nome, c.Tipo, c.Cadastro, c.Documento);
        Gravar(f);
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Clientes(), antes + (c.Gravado ? 1 : 0));
        if (!c.Gravado) EXPECT_EQ(f->Clientes().GetDataSet().State(), dsInsert);
    }
}

// A customer abroad ("EX") skips the document and postal-code checks.
TEST_F(TfrmCadClientesTest, ACustomerAbroadSkipsDocumentAndPostalChecks) {
    SemDireito("CAD_CLI_S_CPF");
    auto* f = Abrir<TfrmCadClientes>();
    f->actDataSetInsert->Execute();
    TDataSet& d = f->Clientes().GetDataSet();
    d.FieldByName(QStringLiteral("anome")).SetAsString(QStringLiteral("JOHN SMITH"));
    d.FieldByName(QStringLiteral("auf")).SetAsString(QStringLiteral("EX"));
    d.FieldByName(QStringLiteral("cod_municipio")).SetAsString(QStringLiteral("9999999"));
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Clientes(), 1);
}

TEST_F(TfrmCadClientesTest, TheAddressListNeedsExactlyOneMainAddress) {
    auto* f = Abrir<TfrmCadClientes>();
    f->actDataSetInsert->Execute();
    EXPECT_NO_THROW(f->ValidarListaEnderecos(true));  // an empty list needs no main address
    TClientDataSet& e = f->Clientes().Enderecos();
    for (const char* local : {"CASA", "LOJA"}) {
        e.Append();
        e.FieldByName(QStringLiteral("descricao")).SetAsString(QString::fromLatin1(local));
        e.FieldByName(QStringLiteral("acep")).SetAsString(QStringLiteral("13015001"));
        e.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("T"));
        e.Post();
    }
    EXPECT_THROW(f->ValidarListaEnderecos(true), EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Só será permitido 1(um) endereço padrão. Verifique e tente novamente"));
    e.First();
    e.Edit();
    e.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("F"));
    e.Post();
    EXPECT_NO_THROW(f->ValidarListaEnderecos(true));
    e.Edit();
    e.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("F"));
    e.Post();
    EXPECT_THROW(f->ValidarListaEnderecos(true), EAbort);
    EXPECT_EQ(Mensagem(), QStringLiteral("Marque um dos endereços como padrão e tente novamente"));
}

TEST_F(TfrmCadClientesTest, AttachmentsAreRecompressedAndRefusedPastTwoMegabytes) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    // A photograph-like picture of about 3 MB.
    QImage foto(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator aleatorio(7);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) foto.setPixel(x, y, aleatorio.generate());
    const QString jpeg = FPasta.Arquivo(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(foto.save(jpeg, "JPEG", 95));
    EXPECT_GT(QFile(jpeg).size(), 2097152);
    int tamanhoPedido = 0;
    TfrmCadClientes::Servicos().PreverJpeg = [&](const QString&, int& Tamanho, int& Compressao) {
        tamanhoPedido = Tamanho;
        Tamanho = 40;
        EXPECT_EQ(Compressao, 60);
        return true;
    };
    f->InserirAnexo(QStringLiteral("FOTO DA FACHADA"), jpeg);
    EXPECT_EQ(tamanhoPedido, 100);
    const QString pdf = FPasta.Arquivo(QStringLiteral("contrato.pdf"));
    QdTeste::GravarArquivo(pdf, QByteArray(2097153, 'x'));
    f->InserirAnexo(QStringLiteral("CONTRATO ASSINADO"), pdf);
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Anexar arquivos"));
    EXPECT_EQ(Mensagem(), QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB"));
    Caixas.Limpar();
    // The same subject in another case is refused.
    EXPECT_THROW(f->InserirAnexo(QStringLiteral("foto da fachada"), pdf), EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Já existe um anexo com este mesmo assunto/descrição, informe outro e "
                                            "tente novamente."));
    Caixas.Limpar();
    Gravar(f);
    ASSERT_EQ(Mensagem(), QString());
    const auto anexos = Consultar(QStringLiteral("select descricao, nome_arquivo, octet_length(conteudo), usuario_id "
                                                 "from cliente_anexos"));
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0][0].toString() + u'|' + anexos[0][1].toString() + u'|' + anexos[0][3].toString(),
              QStringLiteral("FOTO DA FACHADA|foto.jpg|9"));
    EXPECT_LE(anexos[0][2].toLongLong(), 2097152);
    EXPECT_GT(anexos[0][2].toLongLong(), 0);
}

TEST_F(TfrmCadClientesTest, CreditIsApprovedOnlyOnce) {
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, atipo, nnumero, "
                            "nnumero2) values (5, '1', 'PEDRO', 'N', 'F', 0, 0)"));
    auto* f = Abrir<TfrmCadClientes>();
    ASSERT_TRUE(f->Clientes().FindByCodigoTipos(5, QStringLiteral("N")));
    int aprovados = 0;
    TfrmCadClientes::Servicos().AprovarCredito = [&](int Cliente) {
        ++aprovados;
        Executar(QStringLiteral("insert into contas (id, nome, numero, tipo, cliente_id, acodempresa) values "
                                "(1, 'C/0005', :c, 'D', :c, '1')"),
                 {{QStringLiteral("c"), Cliente}});
    };
    f->AtualizarAcoes();
    f->actAprovarCredito->Execute();
    EXPECT_EQ(aprovados, 1);
    EXPECT_EQ(Mensagem(), QString());
    f->actAprovarCredito->Execute();
    EXPECT_EQ(aprovados, 1);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("O crédito deste cliente já foi aprovado"));
}

TEST_F(TfrmCadClientesTest, PrintingWithoutTheRightShowsTheBoxAndPrintsNothing) {
    SemDireito("CLIENTES");
    GravarDireitos(9, "TTTTTF", QStringLiteral("CLIENTES"));
    Logar(9);
    auto* f = Abrir<TfrmCadClientes>();
    int impressos = 0;
    TfrmCadClientes::Servicos().ImprimirFicha = [&](int) { ++impressos; };
    f->actImprimir->OnExecute(*f->actImprimir);  // whatever enables the button
    EXPECT_EQ(Caixas.Ultima().Titulo + u'|' + Mensagem(), QStringLiteral("Imprimir|Acesso negado"));
    EXPECT_EQ(impressos, 0);
}

TEST_F(TfrmCadClientesTest, PostalCodeChosenInAFrameFillsItsAddressAndCopyFillsTheOther) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "MARIA", "F", "N", "52998224725");
    TDataSet& d = f->Clientes().GetDataSet();
    d.FieldByName(QStringLiteral("acep")).Clear();
    auto dados = std::make_shared<TBundle>();
    dados->SetString(QStringLiteral("cep"), QStringLiteral("13015001"));
    f->CEPSelecionado(f->fmeEndereco2, dados);
    EXPECT_EQ(d.FieldByName(QStringLiteral("acep")).AsString(), QString());
    EXPECT_EQ(d.FieldByName(QStringLiteral("aendereco2")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("acidade2")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("cod_municipio2")).AsString(),
              QStringLiteral("RUA BARAO DE JAGUARA|CAMPINAS|3509502"));
    f->CEPSelecionado(f->fmeEndereco1, dados);
    d.FieldByName(QStringLiteral("nnumero")).SetAsInteger(12);
    d.FieldByName(QStringLiteral("auf2")).Clear();
    f->CopiarEndereco();
    EXPECT_EQ(d.FieldByName(QStringLiteral("auf2")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("nnumero2")).AsString(),
              QStringLiteral("SP|12"));
    FotografarWidget(*f, QStringLiteral("fmCadClientes"));
}

TEST_F(TfrmCadClientesTest, CompanyDataComeFromTheLookUpOnlyForAKnownCity) {
    auto* f = Abrir<TfrmCadClientes>();
    Novo(f, "VELHO NOME", "J", "N", "");
    TDataSet& d = f->Clientes().GetDataSet();
    int consultas = 0;
    QString cidade = QStringLiteral("Campinas");
    TfrmCadClientes::Servicos().ConsultarCNPJ = [&](const QString& CNPJ, IBundlePtr& Dados) {
        ++consultas;
        EXPECT_EQ(CNPJ, QStringLiteral("11222333000181"));
        Dados = std::make_shared<TBundle>();
        for (const auto& [chave, valor] :
             {std::pair{"situacao", "ATIVA"}, std::pair{"razao_social", "ACME LTDA"}, std::pair{"fantasia", "ACME"},
              std::pair{"cep", "13.015-001"}, std::pair{"endereco", "RUA DR. QUIRINO"}, std::pair{"numero", "S/N"},
              std::pair{"bairro", "CENTRO"}, std::pair{"uf", "SP"}, std::pair{"complemento", "SALA 2"}})
            Dados->SetString(QLatin1String(chave), QLatin1String(valor));
        Dados->SetString(QStringLiteral("cidade"), cidade);
        return true;
    };
    const struct {
        const char* Tipo;
        const char* CNPJ;
        const char* Mensagem;
    } casos[] = {
        {"F", "", "Atenção! A Receita federal desativou este serviço. Consequentemente, não é possível realizar a "
                  "consulta de CPF por este canal"},
        {"J", "", "Informe um CNPJ válido e tente novamente"},
        {"J", "11222333000100", "O CNPJ informado é inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        d.FieldByName(QStringLiteral("atipo")).SetAsString(QString::fromLatin1(c.Tipo));
        d.FieldByName(QStringLiteral("acgc")).SetAsString(QString::fromLatin1(c.CNPJ));
        f->CarregarDadosCNPJ();
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
    }
    EXPECT_EQ(consultas, 0);
    d.FieldByName(QStringLiteral("acgc")).SetAsString(QStringLiteral("11222333000181"));
    cidade = QStringLiteral("Atlantida");
    f->CarregarDadosCNPJ();
    EXPECT_EQ(Mensagem(), QStringLiteral("Cidade não localizada: Atlantida-SP"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("anome")).AsString(), QStringLiteral("VELHO NOME"));
    Caixas.Limpar();
    cidade = QStringLiteral("Campinas");
    f->CarregarDadosCNPJ();
    EXPECT_EQ(Mensagem(), QString());
    QStringList valores;
    for (const char* campo : {"anome", "aapelido", "acep", "aendereco", "nnumero", "aponto_referencia", "cod_municipio"})
        valores << d.FieldByName(QLatin1String(campo)).AsString();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("ACME LTDA|ACME|13015001|RUA DR. QUIRINO|0|SALA 2|3509502"));
    EXPECT_EQ(consultas, 2);
}
