#include <NfeCoreCertificados.h>
#include <NfeCoreException.h>

#include "CertificadosTeste.h"

#include <QdTesting.h>

#include <QString>

using namespace CertificadosTeste;

namespace tst_NfeCoreCertificados_impl {

class TCertificadosA1Test : public TFixtureCertificados {};

}  // namespace tst_NfeCoreCertificados_impl

using namespace tst_NfeCoreCertificados_impl;

TEST_F(TCertificadosA1Test, LegacyEncryptedPfxOpens) {
    // Precondition: the file really uses the Windows export's ciphers.
    QString saida;
    ASSERT_TRUE(RodarOpenssl(Arquivos().Pasta.path(),
                             {"pkcs12", "-info", "-noout", "-legacy", "-in", Arquivos().Arquivo("usuario/legado.pfx"),
                              "-passin", "pass:" + Senha},
                             saida));
    ASSERT_TRUE(saida.contains(QStringLiteral("RC2"))) << saida.toStdString();

    const TCertificadoA1Ptr certificado = ObterCertificado(SerialLegado, 1);
    EXPECT_EQ(certificado->Info().Serial, SerialLegado);
    EXPECT_EQ(certificado->Info().Titular, QStringLiteral("COMERCIO QUINDORA LTDA:11222333000181"));
}

// The CNPJ the issuer's is compared with: ICP-Brasil's field of the
// alternative names, else the end of the common name, else none.
TEST_F(TCertificadosA1Test, HolderCnpjComesFromTheAlternativeNameOrTheCommonName) {
    DefinirPastasCertificados({Arquivos().Usuario(), Arquivos().Outros()});
    struct {
        const char* Caso;
        QString Serial;
        int Local;
        QString CNPJ;
        QString CPF;
    } const casos[] = {
        {"common name NAME:CNPJ", SerialCadeia, 1, QStringLiteral("11222333000181"), QString()},
        {"alphanumeric CNPJ in the alternative name", SerialAlfanumerico, 2, CNPJAlfanumerico, QString()},
        {"another company", SerialOutraEmpresa, 2, CNPJOutraEmpresa, QString()},
        {"a person's certificate, CPF in the common name", SerialPessoa, 2, QString(),
         QStringLiteral("12345678909")},
        {"a person's certificate, CPF in the person's data", SerialPessoaCampo, 2, QString(),
         QStringLiteral("11144477735")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(ObterCertificado(c.Serial, c.Local)->Info().CNPJ, c.CNPJ);
        EXPECT_EQ(ObterCertificado(c.Serial, c.Local)->Info().CPF, c.CPF);
    }
}

TEST_F(TCertificadosA1Test, SerialIsFoundWhateverItsSpellingOrLeadingZeros) {
    for (const char* serial : {"1a 2b 3c 4d 5e", "001A2B3C4D5E", "1A:2B:3C:4D:5E"}) {
        SCOPED_TRACE(serial);
        EXPECT_EQ(ObterCertificado(QString::fromLatin1(serial), 1)->Info().Serial, SerialCadeia);
    }
    EXPECT_EQ(PedidosSenha, 1);
}

TEST_F(TCertificadosA1Test, MissingSerialOrWrongStoreRaises) {
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [] { ObterCertificado(QStringLiteral("ABCDEF"), 1); },
        QStringLiteral("Certificado digital de número de série ABCDEF não encontrado na pasta %1.")
            .arg(Arquivos().Usuario())));
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [] { ObterCertificado(SerialCadeia, 2); },
        QStringLiteral("Nenhum certificado digital (arquivo .pfx) encontrado na pasta %1.").arg(Arquivos().Maquina())));
}

// The password must never reach a text that is shown or logged.
TEST_F(TCertificadosA1Test, WrongPasswordRaisesWithoutShowingItAndIsAskedAgainLater) {
    SenhaDigitada = QStringLiteral("senha-errada-7431");
    try {
        ObterCertificado(SerialCadeia, 1);
        FAIL() << "nothing was raised";
    } catch (const ENfeCoreException& e) {
        EXPECT_FALSE(e.Message().contains(SenhaDigitada)) << e.Message().toStdString();
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(SenhaDigitada));
    }
    SenhaDigitada = Senha;
    EXPECT_EQ(ObterCertificado(SerialCadeia, 1)->Info().Serial, SerialCadeia);
    EXPECT_EQ(PedidosSenha, 2);
}

TEST_F(TCertificadosA1Test, CancelledPromptRaises) {
    DefinirPedidoSenhaCertificado([](const QString&, QString&) { return false; });
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>([] { ObterCertificado(SerialCadeia, 1); },
                                                  QStringLiteral("Senha do certificado digital não informada.")));
}

TEST_F(TCertificadosA1Test, SelecionarGivesThePickedSerialOrFalseWhenCancelled) {
    QStringList mostrados;
    bool confirma = true;
    TCertificadosDigitais::DefinirEscolha([&](const QList<TInfoCertificado>& Lista, QString& Serial) {
        for (const TInfoCertificado& c : Lista) mostrados << c.Serial;
        Serial = Lista.last().Serial;
        return confirma;
    });
    QString serial = QStringLiteral("ANTIGO");
    EXPECT_TRUE(TCertificadosDigitais::Selecionar(serial, 1));
    EXPECT_EQ(mostrados, QStringList({SerialCadeia, SerialLegado}));
    EXPECT_EQ(serial, SerialLegado);

    confirma = false;
    serial = QStringLiteral("ANTIGO");
    EXPECT_FALSE(TCertificadosDigitais::Selecionar(serial, 1));
    EXPECT_EQ(serial, QStringLiteral("ANTIGO"));
    EXPECT_EQ(PedidosSenha, 1);
    TCertificadosDigitais::DefinirEscolha({});
}
