/*
 * Runs the scale exporter and the stock-count exporter over small in-memory product tables and
 * checks what they leave on disk. A test fills a TProdutosTeste, gives the exporter its settings
 * and a file name, calls Exportar and then checks the file's bytes, the exception or the recorded
 * progress calls. Exportar reads from the table's current row to its end, so the cursor position
 * is part of the input.
 */
#include <uExportadores.h>

#include <QdTesting.h>

#include <uAppCore.h>

#include <DBClient.h>

#include <QDir>
#include <QFile>

namespace tst_uExportadores_impl {

struct TProdutoTeste {
    const char* CodProduto;
    const char* CodBarras;
    const char* Preco;  // text, so a test can also give a value that is no number
    const char* Descricao;
};

// The columns the export dialogs' product datasets offer, filled from Produtos
// and positioned on the first row.
class TProdutosTeste : public TClientDataSet {
public:
    // With ftString as TipoPreco the price is kept as typed, so a bad number gets past the filling
    // and fails only inside Exportar.
    explicit TProdutosTeste(std::initializer_list<TProdutoTeste> Produtos, TFieldType TipoPreco = ftBCD) {
        FieldDefs().Add(QStringLiteral("acodproduto"), ftString, 14);
        FieldDefs().Add(QStringLiteral("acodbarras"), ftString, 20);
        // The size means decimals for ftBCD and characters for ftString.
        FieldDefs().Add(QStringLiteral("nprecovenda"), TipoPreco, TipoPreco == ftBCD ? 4 : 20);
        FieldDefs().Add(QStringLiteral("adescricao"), ftString, 80);
        CreateDataSet();
        for (const TProdutoTeste& p : Produtos) {
            Append();
            FieldByName(QStringLiteral("acodproduto")).SetAsString(QString::fromUtf8(p.CodProduto));
            FieldByName(QStringLiteral("acodbarras")).SetAsString(QString::fromUtf8(p.CodBarras));
            FieldByName(QStringLiteral("nprecovenda")).SetAsString(QString::fromUtf8(p.Preco));
            FieldByName(QStringLiteral("adescricao")).SetAsString(QString::fromUtf8(p.Descricao));
            Post();
        }
        // Appending leaves the cursor on the last row; without this, Exportar would write just
        // that product.
        First();
    }
};

// What a progress handler saw, one "Texto@Posicao/Total" per call.
struct TProgressoVisto {
    QStringList Chamadas;
    int CancelarEm = 0;  // 0: never
    template <class T>
    typename T::TProgressoEvent Handler(T& Esperado) {
        // The handler keeps references to this object and to the exporter, so both must stay alive
        // and in place while it may be called.
        return [this, &Esperado](T& Sender, const QString& Texto, bool& Cancelar, int Total, int Posicao) {
            EXPECT_EQ(&Sender, &Esperado);
            Chamadas << QStringLiteral("%1@%2/%3").arg(Texto).arg(Posicao).arg(Total);
            // Positions start at 1, so 0 never matches. The call is noted before the cancel, so
            // the position that cancels is in Chamadas too.
            if (Posicao == CancelarEm) Cancelar = true;
        };
    }
};

// Gives the scale exporter valid settings, so a test spoils just the one it is about; a later Set
// call replaces the value given here.
TExportadorPrix5_Toledo ExportadorBalanca(const QString& Arquivo) {
    TExportadorPrix5_Toledo exportador;
    exportador.SetDepartamento(QStringLiteral("1"));
    exportador.SetTipoVenda(QStringLiteral("0"));
    exportador.SetArquivo(Arquivo);
    return exportador;
}

}  // namespace tst_uExportadores_impl

using namespace tst_uExportadores_impl;

TEST(TExportadorPrix5_Toledo, ExportarWritesTheMgvItemFile) {
    QdTeste::TPastaTemporaria pasta;
    // The second price is the highest that fits: 9999,99 is 999999 cents, six digits.
    TProdutosTeste produtos({{"1", "123", "12,34", "QUEIJO MINAS FRESCAL"},
                             {"2", "789123456789", "9999,99", "PICANHA BOVINA KG"},
                             {"3", "45", "0,5", "AÇÚCAR MASCAVO"}});
    TExportadorPrix5_Toledo exportador = ExportadorBalanca(pasta.Arquivo(QStringLiteral("TxItens.txt")));
    exportador.Exportar(produtos);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("prix5_toledo.txt"),
                                       QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("TxItens.txt")))));
}

// The price field holds six digits of cents: a price of 10 000,00 or more is
// refused by name, and the file the scale last got stays as it was.
TEST(TExportadorPrix5_Toledo, ExportarRefusesAPriceTheFieldCannotHold) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("TxItens.txt"));
    QdTeste::GravarArquivo(arquivo, "arquivo anterior\r\n");
    // 10000,00 makes 1000000 cents, seven digits. The valid row before it shows that no line of
    // the new export reaches the file when a later one is refused.
    TProdutosTeste produtos({{"1", "123", "12,34", "QUEIJO MINAS FRESCAL"},
                             {"2", "789123456789", "10000,00", "PICANHA BOVINA KG"}});
    TExportadorPrix5_Toledo exportador = ExportadorBalanca(arquivo);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { exportador.Exportar(produtos); },
        QStringLiteral("O preço do produto 789123456789 - PICANHA BOVINA KG (R$ 10.000,00) é maior que o máximo que "
                       "a balança aceita (R$ 9.999,99). Corrija o preço ou retire o produto da exportação.")));
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("arquivo anterior\r\n"));
}

// Long descriptions are cut at 60 bytes of UTF-8, never inside a character.
TEST(TExportadorBalanco, ExportarWritesTheStockCountFile) {
    QdTeste::TPastaTemporaria pasta;
    // In 00017 three two-byte letters come before the cut, so 60 bytes hold 57 characters, up to
    // the L of LONGOS. In 00018 the Ú takes bytes 60 and 61: it has to go whole, which leaves 59
    // bytes of text.
    TProdutosTeste produtos(
        {{"00015", "789123456789", "1", "PARAFUSO SEXTAVADO"},
         {"00016", "45", "1", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ"},
         {"00017", "12345678901234", "1", "ARROZ PARBOILIZADO TIPO 1 PACOTE 5KG - SELEÇÃO DE GRÃOS LONGOS E FINOS"},
         {"00018", "7891234567890", "1", "AZEITE DE OLIVA EXTRA VIRGEM 500ML - IMPORTADO DE PORTUGAL ÚNICA SAFRA"}});
    TExportadorBalanco exportador;
    exportador.SetArquivo(pasta.Arquivo(QStringLiteral("Exporta.txt")));
    exportador.Exportar(produtos);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("balanco.txt"),
                                       QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("Exporta.txt")))));
}

TEST(TExportadorPrix5_Toledo, ExportarRefusesMissingSettingsAndWritesNothing) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("TxItens.txt"));
    struct {
        const char* Departamento;
        bool ComArquivo;
        const char* Mensagem;
    } const casos[] = {
        {"  ", true, "Erro: O departamento não foi informado"},
        {"1", false, "Erro: O nome do arquivo não foi informado corretamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        TProdutosTeste produtos({{"1", "123", "1", "QUEIJO"}});
        TExportadorPrix5_Toledo exportador = ExportadorBalanca(c.ComArquivo ? arquivo : QStringLiteral(" "));
        // Has to come after the helper, which sets "1". Blanks alone count as not given, for the
        // department and the file name alike.
        exportador.SetDepartamento(QString::fromUtf8(c.Departamento));
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { exportador.Exportar(produtos); },
                                                               QString::fromUtf8(c.Mensagem)));
        EXPECT_FALSE(QFile::exists(arquivo));
    }
}

TEST(TExportadorBalanco, ExportarRefusesABlankFileName) {
    TProdutosTeste produtos({{"1", "123", "1", "QUEIJO"}});
    TExportadorBalanco exportador;
    exportador.SetArquivo(QStringLiteral("   "));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { exportador.Exportar(produtos); },
        QStringLiteral("Erro: O nome do arquivo não foi informado corretamente")));
}

TEST(TExportadorBalanco, CancelInTheProgressHandlerKeepsTheLinesWritten) {
    QdTeste::TPastaTemporaria pasta;
    TProdutosTeste produtos({{"1", "11", "1", "UM"}, {"2", "22", "1", "DOIS"}, {"3", "33", "1", "TRÊS"}});
    TExportadorBalanco exportador;
    exportador.SetArquivo(pasta.Arquivo(QStringLiteral("Exporta.txt")));
    exportador.SetTotal(3);
    TProgressoVisto visto;
    visto.CancelarEm = 2;
    exportador.SetOnProgresso(visto.Handler(exportador));
    // Cancelling at position 2 takes effect after that row: its line is still written, and row 3
    // is neither reported nor written. Unlike an error, a cancel keeps the new, shorter file.
    exportador.Exportar(produtos);
    EXPECT_EQ(visto.Chamadas, QStringList({"1-11-UM@1/3", "2-22-DOIS@2/3"}));
    const QList<QByteArray> linhas = QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("Exporta.txt"))).split('\n');
    ASSERT_EQ(linhas.size(), 3);  // two lines and what follows the last line break
    // The barcode 22 is padded with zeros to 13 digits; the product code stays as it is.
    EXPECT_TRUE(linhas[1].startsWith("2|0000000000022|DOIS "));
    EXPECT_TRUE(linhas[2].isEmpty());
}

TEST(TExportadorPrix5_Toledo, ExportarStartsAtTheCurrentRowAndReportsProgress) {
    QdTeste::TPastaTemporaria pasta;
    TProdutosTeste produtos({{"1", "11", "1", "UM"}, {"2", "22", "2", "DOIS"}, {"3", "33", "3", "TRÊS"}});
    produtos.Next();
    TExportadorPrix5_Toledo exportador = ExportadorBalanca(pasta.Arquivo(QStringLiteral("TxItens.txt")));
    exportador.SetTotal(2);
    TProgressoVisto visto;
    exportador.SetOnProgresso(visto.Handler(exportador));
    exportador.Exportar(produtos);
    // The count starts at 1 with the first row exported, not with the table's first row. The text
    // here is barcode and description, without the product code that the stock-count exporter puts
    // first.
    EXPECT_EQ(visto.Chamadas, QStringList({"22-DOIS@1/2", "33-TRÊS@2/2"}));
    // Barcode 22 becomes 000022 and the price 2,00 becomes 000200. Ê is the single byte CA, so
    // this file is not UTF-8, unlike the stock-count file.
    EXPECT_EQ(QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("TxItens.txt"))),
              QByteArray(" 1120000022000200000DOIS\r\n 1120000033000300000TR\xCAS\r\n"));
    // The cursor is left at the end: a second export of the same table would need First() again.
    EXPECT_TRUE(produtos.Eof());
}

TEST(TExportadorBalanco, AnEmptyDatasetWritesAnEmptyFile) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("Exporta.txt"));
    QdTeste::GravarArquivo(arquivo, "linhas de uma contagem anterior\r\n");
    TProdutosTeste produtos({});
    TExportadorBalanco exportador;
    exportador.SetArquivo(arquivo);
    exportador.Exportar(produtos);
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray());
}

// An error halfway leaves the file of the last export as it was, not half a new one.
TEST(TExportadorPrix5_Toledo, AnErrorHalfwayLeavesThePreviousFile) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("TxItens.txt"));
    QdTeste::GravarArquivo(arquivo, "ARQUIVO ANTERIOR\r\n");
    // Row 1 is good and the price in row 2 cannot be converted, so the error comes after a row
    // that could be exported.
    TProdutosTeste produtos({{"1", "11", "1", "UM"}, {"2", "22", "dois reais", "DOIS"}}, ftString);
    TExportadorPrix5_Toledo exportador = ExportadorBalanca(arquivo);
    EXPECT_THROW(exportador.Exportar(produtos), EConvertError);
    EXPECT_EQ(QdTeste::LerArquivo(arquivo), QByteArray("ARQUIVO ANTERIOR\r\n"));
    // No temporary or partial file may stay beside it either.
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList({"TxItens.txt"}));
}
