// Stock-count and scale files: the collector's "Importa.txt" read whole or
// refused by line and field, its quantities stored all or none; the bytes of
// "Exporta.txt" and "TxItens.txt" for the company's products only.
#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <Cp1252.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <uContagemBalanco.h>
#include <uQD_Proc.h>

#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace tst_uContagemBalanco_impl {

TEST(LerArquivoContagem, ReadsEveryLineWithADecimalComma) {
    const QList<TLinhaContagem> linhas =
        LerArquivoContagem(QByteArray("0001;12,5\r\n\r\n 7891000000017 ; 3\r\nA\xC7\x41\x42\x41;0,125\r\n"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].Linha, 1);
    EXPECT_EQ(linhas[0].Identificacao, QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(linhas[0].Quantidade, 12.5);
    EXPECT_EQ(linhas[1].Linha, 3);
    EXPECT_EQ(linhas[1].Identificacao, QStringLiteral(" 7891000000017 "));
    EXPECT_DOUBLE_EQ(linhas[1].Quantidade, 3);
    // Not UTF-8: read as Windows-1252.
    EXPECT_EQ(linhas[2].Identificacao, QStringLiteral("AÇABA"));
    EXPECT_DOUBLE_EQ(linhas[2].Quantidade, 0.125);
    EXPECT_TRUE(LerArquivoContagem(QByteArray()).isEmpty());
}

TEST(LerArquivoContagem, RefusesWhatItCannotReadNamingLineAndField) {
    struct TCaso {
        const char* Conteudo;
        const char* Mensagem;
    } casos[] = {
        {"0001;1\r\n0002;1;9\r\n",
         "Arquivo de contagem inválido. Linha 2: esperados 2 campos separados por \";\" (identificação do "
         "produto;quantidade), encontrados 3"},
        {"0001\r\n", "Arquivo de contagem inválido. Linha 1: esperados 2 campos separados por \";\" (identificação do "
                     "produto;quantidade), encontrados 1"},
        {"0001;1\r\n ;4\r\n", "Arquivo de contagem inválido. Linha 2, campo identificação do produto: vazio"},
        {"0001;1.5\r\n", "Arquivo de contagem inválido. Linha 1, campo quantidade: \"1.5\" não é um número (use "
                         "vírgula decimal, ex.: 12,5)"},
        {"0001;1\r\n0002;-2\r\n", "Arquivo de contagem inválido. Linha 2, campo quantidade: \"-2\" não é um número "
                                  "(use vírgula decimal, ex.: 12,5)"},
        {"0001;\r\n", "Arquivo de contagem inválido. Linha 1, campo quantidade: \"\" não é um número (use vírgula "
                      "decimal, ex.: 12,5)"},
        {"0001;1,2,3\r\n", "Arquivo de contagem inválido. Linha 1, campo quantidade: \"1,2,3\" não é um número (use "
                           "vírgula decimal, ex.: 12,5)"},
    };
    std::vector<TCaso> todos(std::begin(casos), std::end(casos));
    // 100 characters are a reference; 101 are no identification of a product.
    const QByteArray longa = "0001;1\r\n" + QByteArray(101, 'R') + ";2\r\n";
    const QString mensagemLonga = QStringLiteral("Arquivo de contagem inválido. Linha 2, campo identificação do produto: "
                                                 "\"%1...\" tem 101 caracteres, mais que os 100 de uma referência")
                                      .arg(QString(40, u'R'));
    EXPECT_TRUE(QdTeste::Lanca<EArquivoContagem>([&] { LerArquivoContagem(longa); }, mensagemLonga));
    EXPECT_EQ(LerArquivoContagem(QByteArray(100, 'R') + ";2\r\n").size(), 1);
    for (const auto& c : todos) {
        SCOPED_TRACE(c.Conteudo);
        EXPECT_TRUE(QdTeste::Lanca<EArquivoContagem>([&] { LerArquivoContagem(QByteArray(c.Conteudo)); },
                                                      QString::fromUtf8(c.Mensagem)));
    }
}

class TContagemBalancoTest : public TBancoProdutos {
protected:
    TContagemBalancoTest() {
        GetLocalConfig().SetUsarCodBarras(false);
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7891000000017")},
                                             {QStringLiteral("lbalanco"), QStringLiteral("T")},
                                             {QStringLiteral("adescricao"), QStringLiteral("QUEIJO MINAS")},
                                             {QStringLiteral("lpesavel"), QStringLiteral("T")},
                                             {QStringLiteral("nprecovenda"), 39.9}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("123")},
                                             {QStringLiteral("lbalanco"), QStringLiteral("T")},
                                             {QStringLiteral("adescricao"), QStringLiteral("AÇÚCAR MASCAVO")},
                                             {QStringLiteral("lpesavel"), QStringLiteral("T")},
                                             {QStringLiteral("nprecovenda"), 7.5}});
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("BALDE")}});
        // The other company's products never leave with this one's.
        NovoProduto(QStringLiteral("0009"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("lbalanco"), QStringLiteral("T")},
                                             {QStringLiteral("lpesavel"), QStringLiteral("T")},
                                             {QStringLiteral("nprecovenda"), 1}});
    }
    QString Contadas() {
        return Linhas(QStringLiteral("select acodproduto, quant_cont from produtos_estoque where acodempresa = '1' "
                                     "and quant_cont <> 0 order by acodproduto"));
    }
    void GravarImporta(const QByteArray& Conteudo) {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("Importa.txt")), Conteudo);
    }
    int Importar(bool Continuar = true) {
        TImportacaoContagem importacao;
        importacao.ContinuarSemProduto = [&](const QString& Ident) {
            Perguntas << Ident;
            return Continuar;
        };
        return importacao.Importar(Pasta.Caminho(), 1);
    }
    QStringList Perguntas;
};

TEST_F(TContagemBalancoTest, CountedQuantitiesAreStoredForTheSector) {
    GravarImporta("0001;12,5\r\n0002;3\r\n");
    EXPECT_EQ(Importar(), 2);
    EXPECT_EQ(Contadas(), QStringLiteral("0001:12,5;0002:3"));
}

// The same product on several lines, by its code or its barcode, is counted
// once with their sum.
TEST_F(TContagemBalancoTest, AProductOnSeveralLinesGetsTheirSum) {
    GetLocalConfig().SetUsarCodBarras(true);
    // The barcode, then scale labels whose characters 7 to 12 are the codes.
    GravarImporta("7891000000017;1\r\n2000000002;4,5\r\n2000000001;2\r\n7891000000017;3,25\r\n");
    EXPECT_EQ(Importar(), 2);
    EXPECT_EQ(Contadas(), QStringLiteral("0001:6,25;0002:4,5"));
}

TEST_F(TContagemBalancoTest, AProductNotFoundAsksAndANoStoresNothing) {
    GravarImporta("0001;12,5\r\n0077;1\r\n0002;3\r\n");
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Importar(false); },
                                                           QStringLiteral("Operação cancelada pelo usuário")));
    EXPECT_EQ(Perguntas, QStringList{QStringLiteral("0077")});
    EXPECT_EQ(Contadas(), QString());
    // Yes: the others are stored.
    EXPECT_EQ(Importar(true), 2);
    EXPECT_EQ(Contadas(), QStringLiteral("0001:12,5;0002:3"));
}

TEST_F(TContagemBalancoTest, ABadLineOrAMissingFileStoresNothing) {
    GravarImporta("0001;12,5\r\n0002;três\r\n");
    EXPECT_THROW(Importar(), EArquivoContagem);
    EXPECT_EQ(Contadas(), QString());
    QFile::remove(Pasta.Arquivo(QStringLiteral("Importa.txt")));
    try {
        Importar();
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível abrir o arquivo de importação")))
            << e.Message().toStdString();
    }
}

TEST_F(TContagemBalancoTest, WithBarcodesAScaleLabelFindsTheProductByItsCode) {
    GetLocalConfig().SetUsarCodBarras(true);
    // A barcode; then a label whose characters 7 to 12 are the code "0002".
    GravarImporta("7891000000017;1\r\n2000000002;4,5\r\n");
    EXPECT_EQ(Importar(), 2);
    EXPECT_EQ(Contadas(), QStringLiteral("0001:1;0002:4,5"));
}

TEST_F(TContagemBalancoTest, ExportaTxtHoldsTheProductsInCountByDescription) {
    const QString arquivo = Pasta.Arquivo(QStringLiteral("Exporta.txt"));
    QList<int> posicoes;
    ExportarContagemBalanco(arquivo, [&](TExportadorBalanco&, const QString&, bool&, int Total, int Posicao) {
        EXPECT_EQ(Total, 2);
        posicoes << Posicao;
    });
    EXPECT_EQ(posicoes, (QList<int>{1, 2}));
    // Code and barcode, then the description in UTF-8 in 60 bytes.
    const QByteArray esperado = QByteArray("0002|0000000000123|") + QStringLiteral("AÇÚCAR MASCAVO").toUtf8() +
                                QByteArray(60 - 16, ' ') + "\r\n" + "0001|7891000000017|QUEIJO MINAS" +
                                QByteArray(60 - 12, ' ') + "\r\n";
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), esperado);

    Executar(QStringLiteral("update produtos set lbalanco = 'F' where acodempresa = '1'"));
    QFile::remove(arquivo);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { ExportarContagemBalanco(arquivo, {}); },
                                                           QStringLiteral("Erro: Não há produtos em balanço")));
    EXPECT_FALSE(QFile::exists(arquivo));
}

// The item file of the Toledo MGV software, one item per line: department
// (2), the "12" of the layout the program writes, the sale type (1), the item
// code (6, the barcode's last digits), the price in cents per kg or unit (6),
// days of validity (3) and the description, in Windows-1252, CR LF.
TEST_F(TContagemBalancoTest, TxItensTxtHoldsTheWeighableProductsByDescription) {
    const QString arquivo = Pasta.Arquivo(QStringLiteral("TxItens.txt"));
    ExportarItensBalanca(arquivo, QStringLiteral("01"), QStringLiteral("0"), {});
    const QByteArray esperado = QByteArray("01") + "12" + "0" + "000123" + "000750" + "000" +
                                Cp1252::Encode(QStringLiteral("AÇÚCAR MASCAVO")) + "\r\n" + "01" + "12" + "0" +
                                "000017" + "003990" + "000" + "QUEIJO MINAS\r\n";
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), esperado);
    // No weighable product: an empty file.
    Executar(QStringLiteral("update produtos set lpesavel = 'F' where acodempresa = '1'"));
    ExportarItensBalanca(arquivo, QStringLiteral("01"), QStringLiteral("1"), {});
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray());
}

}  // namespace tst_uContagemBalanco_impl
