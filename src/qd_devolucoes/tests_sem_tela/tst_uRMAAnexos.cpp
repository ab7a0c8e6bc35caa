// The files attached to an RMA: what is refused, and that a stored name never
// leads the file anywhere but the private folder.
#include "BancoDevolucoes.h"

#include <uAppCore.h>
#include <uRMAAnexos.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tst_uRMAAnexos_impl {

class AnexosTeste : public TBancoDevolucoes {
protected:
    AnexosTeste() { NovoRMA(1, QStringLiteral("1")); }
};

QString Recusa(const QString& Nome, qint64 Tamanho) {
    try {
        TRMAAnexos::ValidarArquivo(Nome, Tamanho);
    } catch (const uAppCore::EValidationError& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace tst_uRMAAnexos_impl

using namespace tst_uRMAAnexos_impl;

TEST(RMAAnexosNomes, NomeSeguroNuncaTemPasta) {
    const char* const casos[][2] = {
        {"foto.jpg", "foto.jpg"},
        {"/home/ana/Imagens/foto.jpg", "foto.jpg"},
        {"../../../etc/passwd", "passwd"},
        {"..\\..\\Windows\\system.ini", "system.ini"},
        {"C:\\Users\\ana\\laudo.pdf", "laudo.pdf"},
        {"..", ""},
        {"nota<1>:x?.txt", "nota1x.txt"},
        {"  .oculto.txt ", "oculto.txt"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TRMAAnexos::NomeSeguro(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
}

TEST(RMAAnexosNomes, TipoETamanho) {
    EXPECT_EQ(Recusa(QStringLiteral("laudo.pdf"), 2097152), QString());
    EXPECT_EQ(Recusa(QStringLiteral("FOTO.JPG"), 10), QString());
    EXPECT_EQ(Recusa(QStringLiteral("laudo.pdf"), 2097153),
              QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB"));
    EXPECT_EQ(Recusa(QStringLiteral("instalador.exe"), 10),
              QString::fromUtf8("O tipo do arquivo \"instalador.exe\" não é permitido. Anexe um destes: jpg, jpeg, doc, "
                                "docx, xls, xlsx, csv, txt, xml, pdf"));
    EXPECT_EQ(Recusa(QStringLiteral("semextensao"), 10).left(17), QStringLiteral("O tipo do arquivo"));
    EXPECT_EQ(Recusa(QStringLiteral("../"), 10), QStringLiteral("Informe o nome do arquivo e tente novamente"));
    EXPECT_EQ(Recusa(QStringLiteral("vazio.txt"), 0),
              QString::fromUtf8("O arquivo não foi informado. Verifique e tente novamente"));
}

// Attached with its history line, opened back from the private folder under
// its bare name, byte for byte.
TEST_F(AnexosTeste, AnexaEAbreDaPastaPrivada) {
    const QByteArray conteudo("laudo tecnico\n\x00\x01\xff", 17);
    const int id = TRMAAnexos::Anexar(1, QStringLiteral("Laudo do técnico"), QStringLiteral("../../tmp/laudo.txt"),
                                      conteudo, -1, Ctx);
    EXPECT_EQ(NaSessao(QStringLiteral("select rma_id, usuario_id, descricao, nome_arquivo from rma_anexos")),
              QString::fromUtf8("1:1:Laudo do técnico:laudo.txt"));
    EXPECT_EQ(NaSessao(QStringLiteral("select status, descricao from rma_hist")),
              QString::fromUtf8("1:INCLUSÃO DE ANEXO: LAUDO DO TÉCNICO"));
    Sessao->Commit();
    Sessao->StartTransaction();
    const QString caminho = TRMAAnexos::GravarParaAbrir(id, Ctx);
    const QString pasta = QDir(TRMAAnexos::PastaTemporaria()).canonicalPath();
    EXPECT_TRUE(QFileInfo(caminho).canonicalFilePath().startsWith(pasta + u'/')) << caminho.toStdString();
    EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("laudo.txt"));
    EXPECT_EQ(QFile::permissions(pasta) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
}

// A name stored by another program with folders in it still lands in the
// private folder.
TEST_F(AnexosTeste, NomeGravadoComPastasNaoSaiDaPasta) {
    Executar(QStringLiteral("insert into rma_anexos (id, rma_id, usuario_id, descricao, conteudo, nome_arquivo, "
                            "data_hora) values (50, 1, 1, 'ANTIGO', 'abc', '../../../../tmp/invasao.txt', "
                            "current_timestamp)"));
    const QString caminho = TRMAAnexos::GravarParaAbrir(50, Ctx);
    EXPECT_TRUE(QFileInfo(caminho).canonicalFilePath().startsWith(QDir(TRMAAnexos::PastaTemporaria()).canonicalPath()))
        << caminho.toStdString();
    EXPECT_FALSE(caminho.contains(QStringLiteral("..")));
    EXPECT_THROW(TRMAAnexos::GravarParaAbrir(51, Ctx), uAppCore::ERecNotFoundError);
}

TEST_F(AnexosTeste, RecusasDeixamORMASemAnexo) {
    TRMAAnexos::Anexar(1, QStringLiteral("FOTO DO DEFEITO"), QStringLiteral("a.jpg"), "x", -1, Ctx);
    const struct {
        const char* Assunto;
        const char* Nome;
        qint64 Tamanho;
        const char* Mensagem;
    } casos[] = {
        {"foto do defeito", "b.jpg", 5, "Já existe um anexo com este mesmo assunto/descrição, informe outro e tente "
                                        "novamente."},
        {"FOTO", "b.jpg", 5, "Informe um assunto/descrição válido e tente novamente."},
        {"PROGRAMA DO CLIENTE", "setup.exe", 5, "O tipo do arquivo \"setup.exe\" não é permitido. Anexe um destes: "
                                                "jpg, jpeg, doc, docx, xls, xlsx, csv, txt, xml, pdf"},
        {"MANUAL ESCANEADO", "manual.pdf", 2097153, "O arquivo selecionado excede o limite de tamanho de 2 MB"},
    };
    for (const auto& c : casos) {
        try {
            TRMAAnexos::Anexar(1, QString::fromUtf8(c.Assunto), QString::fromLatin1(c.Nome),
                               QByteArray(int(c.Tamanho), 'a'), -1, Ctx);
            ADD_FAILURE() << c.Assunto;
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from rma_anexos")), QStringLiteral("1"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from rma_hist")), QStringLiteral("1"));
}

TEST_F(AnexosTeste, ExcluirDeixaLinhaNoLog) {
    const int id = TRMAAnexos::Anexar(1, QStringLiteral("NOTA DO CLIENTE"), QStringLiteral("n.pdf"), "x", -1, Ctx);
    TRMAAnexos::Excluir(id, -1, Ctx);
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from rma_anexos")), QStringLiteral("0"));
    EXPECT_TRUE(NaSessao(QStringLiteral("select observacoes from log_sys"))
                    .contains(QStringLiteral("NOTA DO CLIENTE")));
}
