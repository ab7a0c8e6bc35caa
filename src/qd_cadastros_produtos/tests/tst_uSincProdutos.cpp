// The product synchronisation file's reader.
#include <uSincProdutos.h>

#include <Currency.h>

#include <gtest/gtest.h>

namespace tst_uSincProdutos_impl {

// A data packet with the rows given as attribute lists, one ROW per line from line 3.
QByteArray Pacote(std::initializer_list<const char*> Linhas) {
    QByteArray x = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA/><ROWDATA>\n";
    for (const char* l : Linhas) x += QByteArray("<ROW ") + l + "/>\n";
    return x + "</ROWDATA></DATAPACKET>\n";
}

// What LerArquivoSinc raised reading Conteudo (empty: nothing).
QString Recusa(const QByteArray& Conteudo) {
    try {
        LerArquivoSinc(Conteudo);
    } catch (const EArquivoSinc& e) {
        return e.Message();
    }
    return {};
}

}  // namespace tst_uSincProdutos_impl

using namespace tst_uSincProdutos_impl;

// An entity bomb, an outside entity or a bare DOCTYPE: each refused at its
// DOCTYPE, before the reader expands anything.
TEST(LerArquivoSinc, RefusesAnyDoctypeBeforeExpandingEntities) {
    const QByteArray linha =
        "<DATAPACKET Version=\"2.0\"><ROWDATA><ROW ACODPRODUTO=\"&e5;\" ADESCRICAO=\"A\" "
        "AUNIDADE=\"UN\" APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" LBALANCO=\"F\" "
        "NPRECOVENDA=\"1\"/></ROWDATA></DATAPACKET>\n";
    QByteArray bomba = "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET [\n<!ENTITY e0 \"xxxxxxxxxxxxxxxxxxxxxxxx\">\n";
    for (int i = 1; i <= 5; ++i)
        bomba += QStringLiteral("<!ENTITY e%1 \"%2\">\n")
                     .arg(i)
                     .arg(QStringLiteral("&e%1;").arg(i - 1).repeated(10))
                     .toUtf8();
    bomba += "]>\n" + linha;
    const struct {
        const char* Caso;
        QByteArray Conteudo;
        int Linha;
    } arquivos[] = {
        {"entidades em cascata", bomba, 2},
        {"entidade de fora",
         "<?xml version=\"1.0\"?>\n\n<!DOCTYPE DATAPACKET [<!ENTITY e5 SYSTEM \"file:///etc/passwd\">]>\n" + linha, 3},
        {"DOCTYPE sem entidades", "<!DOCTYPE DATAPACKET>" + linha, 1},
    };
    for (const auto& a : arquivos) {
        SCOPED_TRACE(a.Caso);
        EXPECT_EQ(Recusa(a.Conteudo),
                  QStringLiteral("Arquivo de produtos recusado na linha %1, campo DOCTYPE: o arquivo traz uma "
                                 "declaração DOCTYPE, que pacotes de produtos não usam. Confira a origem do "
                                 "arquivo.")
                      .arg(a.Linha));
    }
}

TEST(LerArquivoSinc, RefusesAFileItCannotReadWholeAndMarksBadRowsByLineAndField) {
    const struct {
        const char* Caso;
        QByteArray Conteudo;
        const char* Erro;
    } arquivos[] = {
        {"XML quebrado", "<DATAPACKET><ROWDATA>\n<ROW ACODPRODUTO=\"1\"\n", "Arquivo de produtos ilegível na linha"},
        {"sem pacote", "<?xml version=\"1.0\"?><outra/>", "falta o elemento DATAPACKET"},
        {"sem linhas", "<DATAPACKET><METADATA/></DATAPACKET>", "falta o elemento ROWDATA"},
        {"binário", QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00", 8), "Arquivo de produtos ilegível na linha 1"},
    };
    for (const auto& a : arquivos) {
        SCOPED_TRACE(a.Caso);
        const QString erro = Recusa(a.Conteudo);
        EXPECT_TRUE(erro.contains(QString::fromUtf8(a.Erro))) << erro.toStdString();
    }
    const QList<TLinhaSinc> linhas = LerArquivoSinc(Pacote({
        "ACODPRODUTO=\"0100\" ADESCRICAO=\"A\" AUNIDADE=\"UN\" APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" "
        "LBALANCO=\"F\" NPRECOVENDA=\"12.5\"",
        "ACODPRODUTO=\"0101\" ADESCRICAO=\"B\" AUNIDADE=\"UN\" APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" "
        "LBALANCO=\"F\" NPRECOVENDA=\"doze\"",
        "ACODPRODUTO=\"0102\" AUNIDADE=\"UN\" APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" LBALANCO=\"F\" "
        "NPRECOVENDA=\"1\"",
        "ACODPRODUTO=\"0103\" ADESCRICAO=\"C\" AUNIDADE=\"UNID\" APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" "
        "LBALANCO=\"F\" NPRECOVENDA=\"1\"",
    }));
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].Erro.isEmpty());
    EXPECT_EQ(linhas[0].Valores.value(QStringLiteral("nprecovenda")).value<Currency>(), Currency(12.5));
    EXPECT_EQ(linhas[1].Erro, QStringLiteral("Linha 4, campo NPRECOVENDA: \"doze\" não é um número"));
    EXPECT_EQ(linhas[2].Erro, QStringLiteral("Linha 5, campo ADESCRICAO: valor obrigatório ausente"));
    EXPECT_EQ(linhas[3].Erro, QStringLiteral("Linha 6, campo AUNIDADE: texto com mais de 3 caracteres"));
}
