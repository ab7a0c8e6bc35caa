// The SysPDV files of a small fixture, byte for byte: the company's products
// in "sysppro.txt" (509 characters a line) and the classes in "syspsec.txt"
// (32), each line ended by CR LF, numbers with "." and money from the exact
// stored value; the columns the point-of-sale program reads by position
// checked one by one; nothing written without a folder or over a file that
// cannot be replaced.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <Cp1252.h>
#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uExportadorSysPDV.h>

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

namespace tst_uExportadorSysPDV_impl {

class TExportadorSysPDVTest : public TBancoNegocio {
protected:
    TExportadorSysPDVTest() {
        for (const auto& [codigo, descricao] :
             {std::pair{7, "BEBIDAS"}, std::pair{12, "FRIOS, LATICÍNIOS E EMBUTIDOS"}, std::pair{99, "Z"}})
            Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (:c, :d)"),
                     {{QStringLiteral("c"), codigo}, {QStringLiteral("d"), QString::fromUtf8(descricao)}});
        Produto("1", "123", "CAFÉ TORRADO E MOÍDO EXTRA FORTE PACOTE 500G", "T", "01", 12.5, 7.255, 2, 10.5, "KG", "T",
                "CORREDOR 3", 7, 12, 0.525, 0.5, "09012100");
        Produto("1", "99999999999999", "PÃO\r\nFRANCÊS", "F", "", 1234567.89, 0, 0, 0, "UN", "F", "", QVariant(),
                QVariant(), 0, 0, "");
        // Another company's product is not this company's table.
        Produto("2", "555", "OUTRA EMPRESA", "T", "1", 1, 1, 0, 0, "UN", "F", "", 7, QVariant(), 0, 0, "");
    }
    void Produto(const char* Empresa, const char* Codigo, const char* Descricao, const char* Legenda,
                 const char* Posicao, double Venda, double Custo, double Minimo, double Maximo, const char* Unidade,
                 const char* Pesavel, const char* Localizacao, const QVariant& Classe, const QVariant& Subclasse,
                 double Bruto, double Liquido, const char* Ncm) {
        const auto texto = [](const char* s) { return *s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, alegendaaliquota, "
                                "aposicaoaliquota, nprecovenda, nprecocusto, nestoquemin, nestoquemax, aunidade, "
                                "lpesavel, alocalizacao, aclasse, asubclasse, npeso_bruto, npeso_liq, class_fiscal, "
                                "tipoproduto, linativo, asituacaotrib) values (:e, :c, :d, :l, :p, :v, :u, :mi, :ma, "
                                ":un, :pe, :lo, :cl, :sc, :b, :li, :n, '1', 'F', '000')"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("c"), QString::fromLatin1(Codigo)},
                  {QStringLiteral("d"), QString::fromUtf8(Descricao)},
                  {QStringLiteral("l"), texto(Legenda)},
                  {QStringLiteral("p"), texto(Posicao)},
                  {QStringLiteral("v"), Venda},
                  {QStringLiteral("u"), Custo},
                  {QStringLiteral("mi"), Minimo},
                  {QStringLiteral("ma"), Maximo},
                  {QStringLiteral("un"), texto(Unidade)},
                  {QStringLiteral("pe"), texto(Pesavel)},
                  {QStringLiteral("lo"), texto(Localizacao)},
                  {QStringLiteral("cl"), Classe},
                  {QStringLiteral("sc"), Subclasse},
                  {QStringLiteral("b"), Bruto},
                  {QStringLiteral("li"), Liquido},
                  {QStringLiteral("n"), texto(Ncm)}});
    }
    TExportadorSysPDV Exportador(bool Produtos, bool Classes) {
        TExportadorSysPDV e;
        e.PastaDestino = FPasta.Caminho();
        e.ExportarProdutos = Produtos;
        e.ExportarClasses = Classes;
        e.Hoje = FromQDate(QDate(2026, 12, 18));
        return e;
    }
    QByteArray Ler(const char* Nome) { return QdTeste::LerArquivo(FPasta.Arquivo(QLatin1String(Nome))); }

    QdTeste::TPastaTemporaria FPasta;
};

// Both files byte for byte, and the columns the text fixes, read back by
// position from the written lines.
TEST_F(TExportadorSysPDVTest, BothFilesAreWrittenColumnByColumn) {
    Exportador(true, true).Exportar();
    const QByteArray produtos = Ler("sysppro.txt"), classes = Ler("syspsec.txt");
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("sysppro.txt"), produtos));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("syspsec.txt"), classes));

    const QList<QByteArray> linhasProdutos = produtos.split('\n');
    ASSERT_EQ(linhasProdutos.size(), 3);  // two lines and what follows the last line end
    EXPECT_TRUE(linhasProdutos[2].isEmpty());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(linhasProdutos[i].endsWith('\r'));
        EXPECT_EQ(linhasProdutos[i].size(), 509 + 1) << i;
    }
    const QString cafe = Cp1252::Decode(linhasProdutos[0]);
    const QString pao = Cp1252::Decode(linhasProdutos[1]);
    // Position (1-based), width, expected text.
    struct TColuna {
        const QString& Linha;
        int Posicao, Tamanho;
        QString Esperado;
    } colunas[] = {
        {cafe, 1, 14, QStringLiteral("00000000000123")},
        {cafe, 15, 45, QStringLiteral("CAFÉ TORRADO E MOÍDO EXTRA FORTE PACOTE 500G ")},
        {cafe, 60, 20, QStringLiteral("CAFÉ TORRADO E MOÍDO")},
        {cafe, 83, 3, QStringLiteral("T1 ")},
        {cafe, 109, 13, QStringLiteral("12.50        ")},
        {cafe, 140, 13, QStringLiteral("2.000        ")},
        {cafe, 153, 13, QStringLiteral("10.500       ")},
        {cafe, 237, 8, QStringLiteral("20261218")},
        {cafe, 246, 3, QStringLiteral("KG ")},
        // 7.255 becomes 7.2550 and rounds up to the cent; the binary
        // double, just under, rounded as printf does, would give 7.25.
        {cafe, 250, 13, QStringLiteral("7.26         ")},
        {cafe, 268, 1, QStringLiteral("S")},
        {cafe, 292, 8, QStringLiteral("20261218")},
        {cafe, 333, 20, QStringLiteral("CORREDOR 3          ")},
        {cafe, 371, 6, QStringLiteral("7  12 ")},
        {cafe, 399, 18, QStringLiteral("0.525    0.500    ")},
        {cafe, 436, 35, QStringLiteral(" EXTRA FORTE PACOTE 500G           ")},
        {cafe, 500, 8, QStringLiteral("09012100")},
        {pao, 1, 14, QStringLiteral("99999999999999")},
        // A line break inside a description would split the line.
        {pao, 15, 13, QStringLiteral("PÃO  FRANCÊS ")},
        {pao, 83, 3, QStringLiteral("F  ")},
        {pao, 109, 13, QStringLiteral("1234567.89   ")},
        {pao, 268, 1, QStringLiteral("N")},
        {pao, 371, 6, QStringLiteral("      ")},
    };
    for (const auto& c : colunas)
        EXPECT_EQ(c.Linha.mid(c.Posicao - 1, c.Tamanho), c.Esperado) << "position " << c.Posicao;

    EXPECT_EQ(classes, Cp1252::Encode(QStringLiteral("07BEBIDAS                       \r\n"
                                                     "12FRIOS, LATICÍNIOS E EMBUTIDOS \r\n"
                                                     "99Z                             \r\n")));
}

// Each box writes its own file only; none checked writes nothing, folder or
// not.
TEST_F(TExportadorSysPDVTest, OnlyTheChosenFilesAreWritten) {
    struct TCaso {
        bool Produtos, Classes;
    } casos[] = {{true, false}, {false, true}, {false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Produtos << c.Classes);
        QFile::remove(FPasta.Arquivo(QStringLiteral("sysppro.txt")));
        QFile::remove(FPasta.Arquivo(QStringLiteral("syspsec.txt")));
        Exportador(c.Produtos, c.Classes).Exportar();
        EXPECT_EQ(QFile::exists(FPasta.Arquivo(QStringLiteral("sysppro.txt"))), c.Produtos);
        EXPECT_EQ(QFile::exists(FPasta.Arquivo(QStringLiteral("syspsec.txt"))), c.Classes);
    }
    TExportadorSysPDV semPasta = Exportador(false, false);
    semPasta.PastaDestino.clear();
    EXPECT_NO_THROW(semPasta.Exportar());
}

// No folder chosen is refused instead of writing at the root of the drive; a
// folder that cannot be written raises the I/O error and leaves the files
// there as they were, the classes not written after the products failed.
TEST_F(TExportadorSysPDVTest, FailuresLeaveEarlierFilesWhole) {
    TExportadorSysPDV semPasta = Exportador(true, true);
    semPasta.PastaDestino.clear();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { semPasta.Exportar(); }, QStringLiteral("Informe a pasta destino e tente novamente")));

    // A folder where the product file should be: the product table cannot be
    // put in place.
    ASSERT_TRUE(QDir(FPasta.Caminho()).mkdir(QStringLiteral("sysppro.txt")));
    QdTeste::GravarArquivo(FPasta.Arquivo(QStringLiteral("syspsec.txt")), "ANTERIOR\r\n");
    EXPECT_THROW(Exportador(true, true).Exportar(), EInOutError);
    EXPECT_EQ(Ler("syspsec.txt"), QByteArray("ANTERIOR\r\n"));
}

}  // namespace tst_uExportadorSysPDV_impl
