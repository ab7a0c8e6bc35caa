// The signing tool as a person runs it: the sample note of this folder signed
// with the NF-e core's test PKI, and every refusal a Portuguese line naming
// the file and, for the note, the line and field at fault.
#include "CertificadosTeste.h"

#include <AssinaturaNota.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

using namespace CertificadosTeste;

namespace tst_qd_nfe_assinar_impl {

QString NotaDeExemplo() { return qEnvironmentVariable("QD_TEST_DATA") + QStringLiteral("/nota.xml"); }
QString Certificado() { return Arquivos().Arquivo(QStringLiteral("usuario/cadeia.pfx")); }

struct TExecucao {
    int Saida = -1;
    QByteArray Texto;  // standard output
    QString Erro;      // standard error
};

// Runs the tool with Argumentos; Entrada goes to its standard input and, when
// SenhaAmbiente is set, the password goes in QD_SENHA_CERTIFICADO.
TExecucao Rodar(const QStringList& Argumentos, const QByteArray& Entrada,
                const std::optional<QString>& SenhaAmbiente = std::nullopt) {
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("QD_SENHA_CERTIFICADO"));
    if (SenhaAmbiente) ambiente.insert(QStringLiteral("QD_SENHA_CERTIFICADO"), *SenhaAmbiente);
    p.setProcessEnvironment(ambiente);
    p.start(qEnvironmentVariable("QD_NFE_ASSINAR"), Argumentos);
    p.write(Entrada);
    p.closeWriteChannel();
    TExecucao r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.Saida = p.exitCode();
    r.Texto = p.readAllStandardOutput();
    r.Erro = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList Argumentos(const QString& Nota, const QStringList& Mais = {}) {
    return QStringList{Nota, QStringLiteral("--certificado"), Certificado(), QStringLiteral("--esquemas"),
                       QdTeste::PastaEsquemas()} +
           Mais;
}

// The signed text checked from outside the tool: every signature verifies,
// the signer is the test leaf, and the schemas take the note.
void ConferirAssinada(const QByteArray& Texto) {
    TArquivoXml nota;
    nota.Carregar(QString::fromUtf8(Texto));
    EXPECT_TRUE(nota.Verificar());
    const QByteArray folha = QdTeste::LerArquivo(Arquivos().Arquivo(QStringLiteral("folha.der")));
    EXPECT_EQ(nota.TextoNoCaminho({"Signature", "KeyInfo", "X509Data", "X509Certificate"}),
              QString::fromLatin1(folha.toBase64()));
    nota.DefinirPastaSchemas(QdTeste::PastaEsquemas());
    QString erro;
    EXPECT_TRUE(nota.Validar(erro)) << erro.toStdString();
}

class TAssinarNotaTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Arquivos().Ok) << Arquivos().Saida.toStdString(); }

    // The sample note with Trocar[i].first replaced by Trocar[i].second, in a file of its own.
    QString NotaAlterada(const QList<std::pair<QByteArray, QByteArray>>& Trocar) {
        QByteArray texto = QdTeste::LerArquivo(NotaDeExemplo());
        for (const auto& [de, para] : Trocar) {
            EXPECT_TRUE(texto.contains(de)) << de.toStdString();
            texto.replace(de, para);
        }
        const QString arquivo = Pasta.Arquivo(QStringLiteral("alterada.xml"));
        QdTeste::GravarArquivo(arquivo, texto);
        return arquivo;
    }

    QdTeste::TPastaTemporaria Pasta;
};

}  // namespace tst_qd_nfe_assinar_impl

using namespace tst_qd_nfe_assinar_impl;

TEST_F(TAssinarNotaTest, SignsTheSampleNoteWithThePasswordFromStandardInputIntoAFile) {
    const QString saida = Pasta.Arquivo(QStringLiteral("assinada.xml"));
    const TExecucao r = Rodar(Argumentos(NotaDeExemplo(), {QStringLiteral("--saida"), saida}), Senha.toUtf8() + '\n');
    ASSERT_EQ(r.Saida, 0) << r.Erro.toStdString();
    EXPECT_EQ(r.Erro, QString());
    EXPECT_EQ(r.Texto, QByteArray());
    ConferirAssinada(QdTeste::LerArquivo(saida));
}

TEST_F(TAssinarNotaTest, SignsWithThePasswordFromTheEnvironmentToStandardOutput) {
    const TExecucao r = Rodar(Argumentos(NotaDeExemplo()), QByteArray(), Senha);
    ASSERT_EQ(r.Saida, 0) << r.Erro.toStdString();
    ConferirAssinada(r.Texto);
}

// A note of today carrying the tax-reform groups goes by the package in
// force, below the schema folder as the program ships it.
TEST_F(TAssinarNotaTest, SignsANoteWithTheTaxReformGroups) {
    const QString nota = NotaAlterada(
        {{"</COFINS></imposto>",
          "</COFINS><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib></IBSCBS></imposto>"}});
    const TExecucao r = Rodar(Argumentos(nota), QByteArray(), Senha);
    ASSERT_EQ(r.Saida, 0) << r.Erro.toStdString();
    EXPECT_TRUE(r.Texto.contains("<IBSCBS>"));
}

TEST_F(TAssinarNotaTest, RefusesInPortugueseNamingTheFileAndTheField) {
    const QString naoPfx = Pasta.Arquivo(QStringLiteral("nao-e-pfx.pfx"));
    QdTeste::GravarArquivo(naoPfx, "isto não é um PKCS#12");
    struct {
        const char* Caso;
        std::function<QStringList()> Args;
        QByteArray Senha;
        int Saida;
        QString Erro;  // a pattern of standard error
    } const casos[] = {
        {"wrong password", [] { return Argumentos(NotaDeExemplo()); }, "errada\n", 1,
         "^qd-nfe-assinar: .*/usuario/cadeia\\.pfx: A senha informada não abre o certificado digital\\."},
        {"not a PKCS#12 file",
         [&] { return QStringList{NotaDeExemplo(), "--certificado", naoPfx, "--esquemas", QdTeste::PastaEsquemas()}; },
         Senha.toUtf8(), 1,
         "^qd-nfe-assinar: .*/nao-e-pfx\\.pfx: O arquivo não pôde ser lido como certificado digital A1"},
        {"missing note", [&] { return Argumentos(Pasta.Arquivo("nao-existe.xml")); }, Senha.toUtf8(), 1,
         "^qd-nfe-assinar: .*/nao-existe\\.xml: Não foi possível abrir o arquivo da nota\\."},
        {"not UTF-8", [&] { return Argumentos(NotaAlterada({{"VENDA DE MERCADORIA", "VENDA DE MERCADORIA \xc7"}})); },
         Senha.toUtf8(), 1,
         "^qd-nfe-assinar: .*/alterada\\.xml: O arquivo não está em UTF-8: há um caractere inválido na linha 2\\."},
        {"not well-formed", [&] { return Argumentos(NotaAlterada({{"</emit>", "</emitente>"}})); }, Senha.toUtf8(), 1,
         "^qd-nfe-assinar: .*/alterada\\.xml: Documento XML inválido: .* \\(linha 2, coluna [0-9]+\\)"},
        {"another root",
         [&] { return Argumentos(NotaAlterada({{"<NFe xmlns", "<nfeProc xmlns"}, {"</NFe>", "</nfeProc>"}})); },
         Senha.toUtf8(), 1, "^qd-nfe-assinar: .*/alterada\\.xml: O documento não é uma NF-e a assinar: a raiz é <nfeProc>"},
        {"another company's note", [&] { return Argumentos(NotaAlterada({{"<CNPJ>11222333000181</CNPJ><xNome>COMERCIO",
                                                                            "<CNPJ>11444777000161</CNPJ><xNome>COMERCIO"}})); },
         Senha.toUtf8(), 1, "^qd-nfe-assinar: .*/alterada\\.xml: .*11444777000161.*11222333000181"},
        {"a field the schema refuses", [&] { return Argumentos(NotaAlterada({{"<cMunFG>3550308</cMunFG>",
                                                                               "<cMunFG>355030</cMunFG>"}})); },
         Senha.toUtf8(), 1,
         "^qd-nfe-assinar: .*/alterada\\.xml: A nota assinada não passa nos esquemas oficiais da pasta .*:\n"
         "  linha 2, campo NFe/infNFe/ide/cMunFG: o valor '355030' não está no formato que o leiaute exige"},
        {"password on the command line", [] { return Argumentos(NotaDeExemplo(), {"--senha", Senha}); }, QByteArray(),
         2, "^qd-nfe-assinar: a senha do certificado não vai na linha de comando"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TExecucao r = Rodar(c.Args(), c.Senha);
        EXPECT_EQ(r.Saida, c.Saida);
        EXPECT_TRUE(QRegularExpression(c.Erro).match(r.Erro).hasMatch()) << r.Erro.toStdString();
        EXPECT_EQ(r.Texto, QByteArray());
    }
}
