#include <uNFeException.h>

#include <MessageHook.h>

#include <QdTesting.h>

#include <QScopeGuard>

namespace tst_uNFeException_impl {

const QString XmlResposta = QStringLiteral("<retConsSitNFe><cStat>217</cStat></retConsSitNFe>");

TnfeRetornoEnvio Retorno(const QString& cStat) {
    TnfeRetornoEnvio r;
    r.tpAmb = 2;
    r.cStat = cStat;
    r.xMotivo = QStringLiteral("Rejeição: Duplicidade de NF-e");
    r.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    return r;
}

}  // namespace tst_uNFeException_impl

using namespace tst_uNFeException_impl;

TEST(ENfeException, CreateCodigoWritesTheCodeWithThreeDigitsAndTheLastTableText) {
    struct {
        int Codigo;
        const char* Mensagem;
    } const casos[] = {
        {217, "Erro: 217-Rejeição: NF-e não consta na base de dados da SEFAZ\r\nAmbiente: 2"},
        // 135 is in the table twice; the later (NFC-e) row wins.
        {135, "Erro: 135-Evento registrado e vinculado a NFC-e\r\nAmbiente: 2"},
        {999,
         "Erro: 999-Rejeição: Erro não catalogado (informar a mensagem de erro capturado no tratamento da "
         "exceção)\r\nAmbiente: 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        const ENfeException e(c.Codigo, 2, XmlResposta);
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(e.Codigo(), c.Codigo);
        EXPECT_EQ(e.Ambiente(), 2);
        EXPECT_EQ(e.Xml(), XmlResposta);
    }
}

TEST(ENfeException, CreateCodigoOfAnUnknownCodeKeepsCodeAndEnvironmentButNoTextOrXml) {
    const ENfeException e(42, 1, XmlResposta);
    EXPECT_EQ(e.Message(), QString());
    EXPECT_EQ(e.Codigo(), 42);
    EXPECT_EQ(e.Ambiente(), 1);
    EXPECT_EQ(e.Xml(), QString());
}

TEST(ENfeException, CreateMotivoPadsTheCodeAndSetsOnlyTheXml) {
    const ENfeException e(5, QStringLiteral("Falha local"), 1, XmlResposta);
    EXPECT_EQ(e.Message(), QStringLiteral("Erro: 005-Falha local\r\nAmbiente: 1"));
    EXPECT_EQ(e.Codigo(), 0);
    EXPECT_EQ(e.Ambiente(), 0);
    EXPECT_EQ(e.Xml(), XmlResposta);
}

TEST(ENfeException, CreateRetornoFormatsTheAnswer) {
    const ENfeRejeitadaException e(Retorno(QStringLiteral("204")), XmlResposta);
    EXPECT_EQ(e.Message(), QStringLiteral("Erro: 204-Rejeição: Duplicidade de NF-e\r\nAmbiente: 2\r\n"
                                          "Versão Aplicativo: SP_NFE_PL009_V4"));
    EXPECT_EQ(e.Codigo(), 204);
    EXPECT_EQ(e.Ambiente(), 2);
    EXPECT_EQ(e.Xml(), XmlResposta);
}

TEST(ENfeException, CreateRetornoWithoutANumericStatusSaysNoValidAnswer) {
    for (const char* cStat : {"", "abc", "10 4"}) {
        SCOPED_TRACE(cStat);
        const ENfeException e(Retorno(QString::fromUtf8(cStat)), XmlResposta);
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível obter uma resposta válida do servidor"));
        EXPECT_EQ(e.Codigo(), -1);
        EXPECT_EQ(e.Ambiente(), 0);
        EXPECT_EQ(e.Xml(), XmlResposta);
    }
}

TEST(EnfeDenegadaException, CreateKeepsEveryFieldWithTheTableMessage) {
    const EnfeDenegadaException e(302, 1, 77, 12, XmlResposta, QStringLiteral("<protNFe/>"),
                                  QStringLiteral("135260000000001"), QStringLiteral("351000000000001"),
                                  QStringLiteral("35261211222333000181550010000001231876543206"));
    EXPECT_EQ(e.Message(), QStringLiteral("Erro: 302-Uso Denegado : Irregularidade fiscal do destinatário\r\n"
                                          "Ambiente: 1"));
    EXPECT_EQ(e.Codigo(), 302);
    EXPECT_EQ(e.Ambiente(), 1);
    EXPECT_EQ(e.NotaId(), 77);
    EXPECT_EQ(e.NumeroLote(), 12);
    EXPECT_EQ(e.Xml(), XmlResposta);
    EXPECT_EQ(e.XmlProtocolo(), QStringLiteral("<protNFe/>"));
    EXPECT_EQ(e.Protocolo(), QStringLiteral("135260000000001"));
    EXPECT_EQ(e.NumeroRecibo(), QStringLiteral("351000000000001"));
    EXPECT_EQ(e.ChaveAcesso(), QStringLiteral("35261211222333000181550010000001231876543206"));
}

// The send-and-poll proxy re-queries after anything that is not an
// EnfeCoreError, so the family's borders decide what it does.
TEST(EnfeCoreError, FamilyHoldsValidationErrorsButNotInvalidAnswers) {
    const EnfeValidationError validacao(QStringLiteral("Falha %s"), {QStringLiteral("x")}, XmlResposta);
    const ENfeRespostaInvalida invalida(QStringLiteral("<html/>"));
    const Exception* e = &validacao;
    EXPECT_NE(dynamic_cast<const EnfeXmlError*>(e), nullptr);
    EXPECT_NE(dynamic_cast<const EnfeCoreError*>(e), nullptr);
    EXPECT_EQ(validacao.Message(), QStringLiteral("Falha x"));
    e = &invalida;
    EXPECT_EQ(dynamic_cast<const EnfeCoreError*>(e), nullptr);
    EXPECT_EQ(invalida.Message(), QStringLiteral("NF-E: O servidor retornou uma resposta inválida: <html/>"));
    const ENfeTimeOutException tempo(QStringLiteral("Tempo esgotado"));
    e = &tempo;
    EXPECT_NE(dynamic_cast<const EnfeCoreError*>(e), nullptr);
    EXPECT_EQ(dynamic_cast<const EnfeXmlError*>(e), nullptr);
}

TEST(MensagemStatusSefaz, HoldsTheGuideTextsOfTheTellingCodes) {
    struct {
        int Codigo;
        const char* Mensagem;
    } const casos[] = {
        {100, "Autorizado o uso da NF-e"},
        {103, "Lote recebido com sucesso"},
        {104, "Lote processado"},
        {105, "Lote em processamento"},
        {107, "Serviço em Operação"},
        {108, "Serviço Paralisado Momentaneamente (curto prazo)"},
        {109, "Serviço Paralisado sem Previsão"},
        {110, "Uso Denegado"},
        {113, "SVC será desabilitado para a UF em breve"},
        {124, "EPEC Autorizado"},
        {128, "Lote de Evento Processado"},
        {150, "Autorizado o uso da NF-e, autorização concedida fora de prazo"},
        {204, "Rejeição: Duplicidade de NF-e"},
        {301, "Uso Denegado : Irregularidade fiscal do emitente"},
        {303, "Uso Denegado: Destinatário não habilitado a operar na UF"},
        {539, "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"},
        {656, "Rejeição: Consumo indevido"},
        {0, ""},
        {300, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(MensagemStatusSefaz(c.Codigo), QString::fromUtf8(c.Mensagem));
    }
}

TEST(ExibirErroNFe, GoesToTheInstalledDialogWithTheReportCallback) {
    const auto restaurar = qScopeGuard([] { DefinirExibirErroNFe({}); });
    QString mostrada;
    int relatorios = 0;
    DefinirExibirErroNFe([&](const ENfeException& E, const TEnviarRelatorioNFe& OnEnviarRelatorio) {
        mostrada = E.Message();
        if (OnEnviarRelatorio) OnEnviarRelatorio(E);
    });
    ExibirErroNFe(
        ENfeException(110, 1, XmlResposta),
        [&](const ENfeException& E) {
            EXPECT_EQ(E.Codigo(), 110);
            ++relatorios;
        },
        [](const QString& T, const QString&, int) {
            ADD_FAILURE() << "the installed dialog was passed over: " << T.toStdString();
            return IDOK;
        });
    EXPECT_EQ(mostrada, QStringLiteral("Erro: 110-Uso Denegado\r\nAmbiente: 1"));
    EXPECT_EQ(relatorios, 1);
}

TEST(ExibirErroNFe, WithoutADialogShowsTheMessageInAnErrorBox) {
    QString texto, titulo;
    int flags = -1;
    const TMessageBoxHook anterior = SetMessageBoxHook([](const QString& T, const QString&, int) {
        ADD_FAILURE() << "a box was shown: " << T.toStdString();
        return IDOK;
    });
    const auto restaurar = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    // The box is the caller's, who sits above the screens.
    ExibirErroNFe(ENfeException(110, 1, XmlResposta), {}, [&](const QString& T, const QString& Ti, int F) {
        texto = T;
        titulo = Ti;
        flags = F;
        return IDOK;
    });
    EXPECT_EQ(texto, QStringLiteral("Erro: 110-Uso Denegado\r\nAmbiente: 1"));
    EXPECT_EQ(titulo, QStringLiteral("Erro"));
    EXPECT_EQ(flags, MB_OK | MB_ICONERROR);
}
