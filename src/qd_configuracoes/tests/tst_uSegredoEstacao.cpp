// The points of sale's login in the station file: the password never stands
// there in clear, reads back as typed, and a value altered in the file, one
// of another installation or one written by hand in clear is refused with
// the field named instead of being sent as a password.
#include "ArquivoEstacao.h"
#include "BancoConfiguracoes.h"

#include <IniFiles.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <uSegredoEstacao.h>

#include <functional>

#include <gtest/gtest.h>

namespace tst_uSegredoEstacao_impl {

class TSegredoEstacaoTest : public TBancoConfiguracoes {
protected:
    QdTeste::TPastaTemporaria Pasta;
    TPastaDoProgramaGuard PastaGuard{Pasta.Caminho()};
    QString Arquivo() const { return Pasta.Arquivo(QStringLiteral("qd_config.ini")); }
    TLocalConfig Estacao{Arquivo()};

    QString Recusa(const std::function<void()>& Passo) {
        try {
            Passo();
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QStringLiteral("<aceito>");
    }
};

const QString Mensagem = QString::fromUtf8(
    "O valor de \"Senha dos PDVs\" no arquivo da estação não é uma senha cifrada por esta instalação: informe a "
    "senha de novo nas configurações.");

}  // namespace tst_uSegredoEstacao_impl

using namespace tst_uSegredoEstacao_impl;

TEST_F(TSegredoEstacaoTest, PasswordIsKeptCipheredAndReadsBack) {
    Estacao.SetUsuarioPdvs(QStringLiteral(" caixa "));
    Estacao.SetSenhaPdvs(QString::fromUtf8("s3nh@ Çaixa"));
    const QByteArray arquivo = QdTeste::LerArquivo(Arquivo());
    EXPECT_FALSE(arquivo.contains("s3nh@")) << arquivo.toStdString();
    const QString bruto = TIniFile(Arquivo()).ReadString(QStringLiteral("StatusPDV"), QStringLiteral("Senha"), QString());
    EXPECT_TRUE(bruto.startsWith(QStringLiteral("gcm1:"))) << bruto.toStdString();
    // A station reading the same file, the installation's one key.
    TLocalConfig outra(Arquivo());
    EXPECT_EQ(outra.GetUsuarioPdvs(), QStringLiteral("caixa"));
    EXPECT_EQ(outra.GetSenhaPdvs(), QString::fromUtf8("s3nh@ Çaixa"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from chave_segredos")).value(0).value(0).toInt(), 1);
    // Each writing draws its own nonce: the same password never reads the same twice.
    Estacao.SetSenhaPdvs(QString::fromUtf8("s3nh@ Çaixa"));
    EXPECT_NE(TIniFile(Arquivo()).ReadString(QStringLiteral("StatusPDV"), QStringLiteral("Senha"), QString()), bruto);
    Estacao.SetSenhaPdvs(QString());
    EXPECT_EQ(Estacao.GetSenhaPdvs(), QString());
}

TEST_F(TSegredoEstacaoTest, ValuesThisInstallationDidNotCipherAreRefused) {
    Estacao.SetSenhaPdvs(QStringLiteral("masterkey"));
    const QString bom = TIniFile(Arquivo()).ReadString(QStringLiteral("StatusPDV"), QStringLiteral("Senha"), QString());
    QString alterado = bom;
    // A character well inside the text: every one of its bits counts.
    alterado[25] = alterado[25] == u'A' ? u'B' : u'A';
    const struct {
        const char* Caso;
        QString Valor;
    } casos[] = {
        {"em claro", QStringLiteral("masterkey")},
        {"alterado", alterado},
        {"truncado", bom.left(12)},
        {"nao base64", QStringLiteral("gcm1:@@@@")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TIniFile(Arquivo()).WriteString(QStringLiteral("StatusPDV"), QStringLiteral("Senha"), c.Valor);
        EXPECT_EQ(Recusa([&] { TLocalConfig(Arquivo()).GetSenhaPdvs(); }), Mensagem);
    }
    // Another installation's key: the same file no longer opens.
    TIniFile(Arquivo()).WriteString(QStringLiteral("StatusPDV"), QStringLiteral("Senha"), bom);
    Executar(QStringLiteral("delete from chave_segredos"));
    EXPECT_EQ(Recusa([&] { TLocalConfig(Arquivo()).GetSenhaPdvs(); }), Mensagem);
}
