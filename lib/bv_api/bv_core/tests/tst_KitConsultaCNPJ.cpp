#include <KitConsultaCNPJ.h>

#include <QdServidorHttp.h>

#include <gtest/gtest.h>

namespace tst_KitConsultaCNPJ_impl {

// An answer in BrasilAPI's layout, as its documentation shows one.
QByteArray EmpresaAtiva() {
    return QByteArray(R"({
  "cnpj": "11222333000181",
  "razao_social": "COMERCIAL DE FERRAGENS SAO JOAO LTDA",
  "nome_fantasia": "FERRAGENS SAO JOAO",
  "situacao_cadastral": 2,
  "descricao_situacao_cadastral": "ATIVA",
  "descricao_tipo_logradouro": "RUA",
  "logradouro": "BARAO DE JAGUARA",
  "numero": "1250",
  "complemento": "SALA 2",
  "bairro": "CENTRO",
  "cep": "13015001",
  "uf": "SP",
  "codigo_municipio": 6291,
  "municipio": "CAMPINAS",
  "ddd_telefone_1": "1932345678",
  "qsa": [{"nome_socio": "JOAO DA SILVA"}]
})");
}

// The message the look-up raised, or "<nenhuma>" when it answered.
QString Recusa(TKitConsultaCNPJ& Consulta, const QString& CNPJ) {
    try {
        Consulta.Consultar(CNPJ);
    } catch (const EKitConsultaCNPJ& e) {
        return e.Message();
    }
    return QStringLiteral("<nenhuma>");
}

}  // namespace tst_KitConsultaCNPJ_impl

using namespace tst_KitConsultaCNPJ_impl;

TEST(TKitConsultaCNPJ, FoundCompanyFillsEveryFieldFromTheDigitsOfTheNumber) {
    QdTeste::TServidorHttp servidor;
    servidor.Rota("GET", "/api/cnpj/v1/11222333000181", QdTeste::TRespostaHttp::Json(200, EmpresaAtiva()));
    TKitConsultaCNPJ consulta;
    consulta.Endereco = servidor.Endereco() + u'/';
    const TEmpresaCNPJ e = consulta.Consultar(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(e.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(e.Situacao, QStringLiteral("ATIVA"));
    EXPECT_EQ(e.RazaoSocial, QStringLiteral("COMERCIAL DE FERRAGENS SAO JOAO LTDA"));
    EXPECT_EQ(e.Fantasia, QStringLiteral("FERRAGENS SAO JOAO"));
    EXPECT_EQ(e.Endereco, QStringLiteral("RUA BARAO DE JAGUARA"));
    EXPECT_EQ(e.Numero, QStringLiteral("1250"));
    EXPECT_EQ(e.Complemento, QStringLiteral("SALA 2"));
    EXPECT_EQ(e.Bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(e.CEP, QStringLiteral("13015001"));
    EXPECT_EQ(e.Cidade, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(e.UF, QStringLiteral("SP"));
    EXPECT_EQ(e.Telefone, QStringLiteral("1932345678"));
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    EXPECT_EQ(servidor.Pedidos()[0].Cabecalho("Accept"), QByteArray("application/json"));
}

// Each way the service can fail to answer has its own message, and nothing
// comes back to be copied into the customer.
TEST(TKitConsultaCNPJ, EveryFailureRaisesItsPortugueseMessage) {
    const struct {
        const char* Nome;
        QdTeste::TRespostaHttp Resposta;
        const char* Mensagem;  // UTF-8
    } casos[] = {
        {"unknown number",
         QdTeste::TRespostaHttp::Json(404, R"({"message":"CNPJ 11222333000181 não encontrado.","type":"not_found"})"),
         "CNPJ 11222333000181 não encontrado na Receita Federal."},
        {"server error", QdTeste::TRespostaHttp::Texto(500, "<html>Internal Server Error</html>"),
         "O serviço de consulta de CNPJ respondeu com erro (HTTP 500). Tente novamente mais tarde."},
        {"not JSON", QdTeste::TRespostaHttp::Texto(200, "<html>\n<body>manutencao</body></html>"),
         "Resposta inválida do serviço de consulta de CNPJ: linha 1: não é um JSON válido"},
        {"JSON but no object", QdTeste::TRespostaHttp::Json(200, R"(["11222333000181"])"),
         "Resposta inválida do serviço de consulta de CNPJ: linha 1: não é um objeto JSON"},
        {"name of another type",
         QdTeste::TRespostaHttp::Json(200, "{\n\"cnpj\": \"11222333000181\",\n\"razao_social\": 7\n}"),
         "Resposta inválida do serviço de consulta de CNPJ: linha 3, campo \"razao_social\": não é um texto"},
        {"no name", QdTeste::TRespostaHttp::Json(200, R"({"cnpj": "11222333000181", "razao_social": null})"),
         "Resposta inválida do serviço de consulta de CNPJ: linha 1, campo \"razao_social\": ausente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QdTeste::TServidorHttp servidor;
        servidor.Enfileirar(c.Resposta);
        TKitConsultaCNPJ consulta;
        consulta.Endereco = servidor.Endereco();
        EXPECT_EQ(Recusa(consulta, QStringLiteral("11222333000181")), QString::fromUtf8(c.Mensagem));
    }
}

// A service that takes longer than the look-up's time is given up, with the
// seconds waited in the message; one that cannot be reached says so.
TEST(TKitConsultaCNPJ, SlowOrUnreachableServiceIsGivenUp) {
    QdTeste::TServidorHttp servidor;
    QdTeste::TRespostaHttp lenta = QdTeste::TRespostaHttp::Json(200, EmpresaAtiva());
    lenta.AtrasoMs = 5000;
    servidor.Enfileirar(lenta);
    TKitConsultaCNPJ consulta;
    consulta.Endereco = servidor.Endereco();
    consulta.TimeOut = 2000;
    EXPECT_EQ(Recusa(consulta, QStringLiteral("11222333000181")),
              QStringLiteral("O serviço de consulta de CNPJ não respondeu em 2 segundos. Tente novamente mais tarde."));

    consulta.Endereco = QdTeste::TServidorHttp::EnderecoRecusado();
    EXPECT_TRUE(Recusa(consulta, QStringLiteral("11222333000181"))
                    .startsWith(QStringLiteral("Não foi possível consultar o CNPJ no serviço da Receita Federal: ")));
}

// Only the 14 digits reach the path; a number without them is not asked.
TEST(TKitConsultaCNPJ, TextAroundTheDigitsNeverReachesTheRequest) {
    QdTeste::TServidorHttp servidor;
    TKitConsultaCNPJ consulta;
    consulta.Endereco = servidor.Endereco();
    EXPECT_EQ(Recusa(consulta, QStringLiteral("../../x?11222333000181")),
              QStringLiteral("CNPJ 11222333000181 não encontrado na Receita Federal."));
    EXPECT_EQ(Recusa(consulta, QStringLiteral("1122233300018")), QStringLiteral("CNPJ inválido: 1122233300018"));
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    EXPECT_EQ(servidor.Pedidos()[0].Alvo, QByteArray("/api/cnpj/v1/11222333000181"));
}

// The peer is verified: a server whose authority the station does not trust
// is refused, and accepted once its authority is given.
TEST(TKitConsultaCNPJ, PeerIsVerifiedAgainstTheTrustedAuthorities) {
    const QdTeste::TPkiTeste& pki = QdTeste::TPkiTeste::Obter();
    if (pki.Pasta.isEmpty()) GTEST_SKIP() << "openssl is missing";
    QdTeste::TServidorHttp servidor(QdTeste::TServidorHttp::TModo::Tls);
    servidor.RespostaPadrao(QdTeste::TRespostaHttp::Json(200, EmpresaAtiva()));
    TKitConsultaCNPJ consulta;
    consulta.Endereco = servidor.Endereco();
    EXPECT_TRUE(Recusa(consulta, QStringLiteral("11222333000181"))
                    .startsWith(QStringLiteral("Não foi possível consultar o CNPJ")));
    consulta.ArquivoCA = pki.ArquivoCA;
    EXPECT_EQ(consulta.Consultar(QStringLiteral("11222333000181")).UF, QStringLiteral("SP"));
}

TEST(NovaConsultaCNPJ, TheMakerSetAtStartUpIsUsedUntilItIsCleared) {
    class TFixa : public IConsultaCNPJ {
    public:
        TEmpresaCNPJ Consultar(const QString&) override { return {}; }
    };
    SetFabricaConsultaCNPJ([] { return std::make_shared<TFixa>(); });
    EXPECT_TRUE(std::dynamic_pointer_cast<TFixa>(NovaConsultaCNPJ()));
    SetFabricaConsultaCNPJ({});
    const auto padrao = std::dynamic_pointer_cast<TKitConsultaCNPJ>(NovaConsultaCNPJ());
    ASSERT_TRUE(padrao);
    EXPECT_EQ(padrao->TimeOut, 10000);
}
