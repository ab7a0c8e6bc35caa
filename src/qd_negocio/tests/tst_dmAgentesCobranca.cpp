#include "BancoNegocio.h"

#include <dmAgentesCobranca.h>

#include <MessageHook.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_dmAgentesCobranca_impl {

struct TCaixa {
    QString Texto, Titulo;
    int Flags = 0;
};

// The program's folder is a temporary one, so the station's bank-logo
// folder is ours.
class TAgentesCobrancaTest : public TBancoNegocio {
protected:
    TAgentesCobrancaTest() {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("qd_config.ini")),
                               QByteArray("[Data Location]\r\nquindora=banco.fdb\r\n"));
        DefinirPastaDoPrograma(Pasta.Caminho());
        CarregarConfiguracaoLocal();
        // The check runs at start-up, below the screens: it never shows a box itself.
        FAnterior = SetMessageBoxHook([](const QString& Texto, const QString&, int) {
            ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
            return IDOK;
        });
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco) values (3, 'BB', '1')"));
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco) values (4, 'SEM BANCO', null)"));
    }
    ~TAgentesCobrancaTest() override {
        SetMessageBoxHook(FAnterior);
        LiberarLocalConfig();
        DefinirPastaDoPrograma(QString());
        ArquivoConfig = ::CaminhoBanco = ServidorBanco = QString();
    }

    QdTeste::TPastaTemporaria Pasta;
    QList<TCaixa> Caixas;
    // What the start-up passes: the warnings shown to the user.
    const TPergunta Tela = [this](const QString& Texto, const QString& Titulo, int Flags) {
        Caixas.append({Texto, Titulo, Flags});
        return IDOK;
    };
    TMessageBoxHook FAnterior;
};

TEST_F(TAgentesCobrancaTest, WarnsOfAMissingLogoFolderOrLogo) {
    const QString Logos = Pasta.Arquivo(QStringLiteral("logos_bancos"));
    struct {
        const char* Nome;
        const char* Boletos;
        int Agente;
        const char* Arquivo;  // created in the logo folder; nullptr: no folder
        const char* Aviso;    // how the warning starts; nullptr: none
    } const casos[] = {
        {"no logo folder", "T", 3, nullptr, "A pasta dos logotipos dos bancos não foi encontrada"},
        {"folder without the bank's logo", "T", 3, "237.png", "O logotipo do banco 001 não foi encontrado"},
        {"png logo", "T", 3, "001.png", nullptr},
        {"bmp logo", "T", 3, "001.bmp", nullptr},
        {"no boletos", "F", 3, nullptr, nullptr},
        {"no agent", "T", 0, nullptr, nullptr},
        {"agent without a bank", "T", 4, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QDir(Logos).removeRecursively();
        if (c.Arquivo) {
            QDir().mkpath(Logos);
            QdTeste::GravarArquivo(Logos + u'/' + QString::fromLatin1(c.Arquivo), QByteArray("logo"));
        }
        Executar(QStringLiteral("update tabparam set tem_emissao_boleto = :b, agente_cobranca_emissao_boleto = :a "
                                "where acodempresa = '1'"),
                 {{QStringLiteral("b"), QString::fromLatin1(c.Boletos)}, {QStringLiteral("a"), c.Agente}});
        Caixas.clear();
        TAgentesCobranca::VerificarConfiguracoesBoleto(Tela);
        if (!c.Aviso) {
            EXPECT_TRUE(Caixas.isEmpty()) << Caixas.value(0).Texto.toStdString();
            continue;
        }
        ASSERT_EQ(Caixas.size(), 1);
        EXPECT_TRUE(Caixas[0].Texto.startsWith(QString::fromUtf8(c.Aviso))) << Caixas[0].Texto.toStdString();
        EXPECT_TRUE(Caixas[0].Texto.contains(QDir::toNativeSeparators(Logos))) << Caixas[0].Texto.toStdString();
        EXPECT_EQ(Caixas[0].Titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(Caixas[0].Flags, MB_OK | MB_ICONWARNING);
    }
}

// A broken database never stops the start-up: the check logs and returns.
TEST_F(TAgentesCobrancaTest, AnErrorIsSwallowed) {
    Executar(QStringLiteral("update tabparam set tem_emissao_boleto = 'T', agente_cobranca_emissao_boleto = 3"));
    Banco().ClearStatementCache();  // its inserts would keep the table in use
    Executar(QStringLiteral("drop table agentes_cobranca"));
    EXPECT_NO_THROW(TAgentesCobranca::VerificarConfiguracoesBoleto(Tela));
    EXPECT_TRUE(Caixas.isEmpty());
}

}  // namespace tst_dmAgentesCobranca_impl
