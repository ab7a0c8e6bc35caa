/*
 * Tests the import of note items from a text file with 57 fields a line, separated by semicolons.
 * The fixture writes the lines to a temporary file, hands the note's datasets to a
 * TCargaItensNFImp and runs it through a TImportadorNFImp. The work has two stages: the lines are
 * all checked first, and any failure goes to an error file and leaves the note as it was; only
 * then are the records loaded. An error during the load is different: it is thrown, and the rows
 * added so far remain.
 */
#include <uDadosNota.h>
#include <uImportadorNFImp.h>

#include <DBClient.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QDateTime>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace tst_uImportadorNFImp_impl {

// Only the header is opened here; the items, declarations and additions are left for the import to
// add.
struct TNotaArquivo {
    TNotaArquivo() {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao);
        Dados.Append();
    }
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
};

// A line every check passes, with the given positions (from 1) replaced.
QString Linha(const QMap<int, QString>& Mudancas = {}) {
    // Positions not named below hold "0". The keys count from 1 as in the error messages, hence
    // the minus one, and must stay within 1 to 57 because the list is indexed directly.
    QStringList c(57, QStringLiteral("0"));
    const QMap<int, QString> base{{1, QStringLiteral("0001")},       {2, QStringLiteral("Parafuso")},
                                  {3, QStringLiteral("10")},         {4, QStringLiteral("2,5")},
                                  {8, QStringLiteral("3102")},       {9, QStringLiteral("0")},
                                  {10, QStringLiteral("25")},        {11, QStringLiteral("18")},
                                  {12, QStringLiteral("4,5")},       {24, QStringLiteral("UN")},
                                  {34, QStringLiteral("73181500")},  {35, QString()},
                                  {38, QStringLiteral("200")},       {39, QStringLiteral("10")},
                                  {40, QString()},                   {41, QString()},
                                  {42, QString()},                   {43, QStringLiteral("2412345678")},
                                  {44, QStringLiteral("20261103")},  {45, QStringLiteral("Santos")},
                                  {46, QStringLiteral("SP")},        {47, QStringLiteral("20261105")},
                                  {48, QStringLiteral("1")},         {50, QStringLiteral("1")},
                                  {51, QString()},                   {52, QString()},
                                  {53, QStringLiteral("EXP-9")},     {54, QStringLiteral("1")},
                                  {55, QStringLiteral("FAB")},       {56, QString()},
                                  {57, QString()}};
    for (auto i = base.begin(); i != base.end(); ++i) c[i.key() - 1] = i.value();
    // Applied after the base so that a change wins. Values are joined without quoting, so one that
    // contains a semicolon would add a field to the line.
    for (auto i = Mudancas.begin(); i != Mudancas.end(); ++i) c[i.key() - 1] = i.value();
    return c.join(u';');
}

const QString Cabecalho = QStringLiteral("codigo;descricao;...");

class TArquivoItens : public ::testing::Test {
protected:
    // Runs the import of the lines (the header first) into the note.
    bool Importar(const QStringList& Linhas) {
        // Kept in a member because Erros derives the path of the error file from it after the
        // import.
        Arquivo = Pasta.Arquivo(QStringLiteral("itens.csv"));
        QFile f(Arquivo);
        f.open(QIODevice::WriteOnly);
        // Written as UTF-8 with a line break after the last line too. An empty list gives a file
        // of zero bytes, not one with a blank line.
        f.write(Linhas.join(QStringLiteral("\r\n")).toUtf8() + (Linhas.isEmpty() ? "" : "\r\n"));
        // Closed before the import opens the same path, so that the buffered text is on disk.
        f.close();
        auto carga = std::make_shared<TCargaItensNFImp>(Nota.Itens, Nota.ItensDI, Nota.Adicao);
        // Stands in for the CFOP of the note's header, which an item takes when its own position 8
        // is empty.
        carga->CFOPCabecalho = [] { return QStringLiteral("3949"); };
        TImportadorNFImp importador(carga);
        return importador.Execute(Arquivo, false);
    }
    // The error file is written as the old program wrote it, in Windows-1252.
    QString Erros() const { return QString::fromLatin1(QdTeste::LerArquivo(TFileImporter::ArquivoErros(Arquivo))); }
    QString Item(const char* Campo) { return Nota.Itens.FieldByName(QLatin1String(Campo)).AsString(); }

    QdTeste::TPastaTemporaria Pasta;
    QString Arquivo;
    TNotaArquivo Nota;
};

}  // namespace tst_uImportadorNFImp_impl

using namespace tst_uImportadorNFImp_impl;

TEST_F(TArquivoItens, ALineWithAFieldShortIsNamedByItsNumberAndNothingIsLoaded) {
    QString curta = Linha();
    // Cuts the line from its last semicolon on. Position 57 is empty, so just the separator goes
    // and 56 fields remain.
    curta.chop(curta.size() - curta.lastIndexOf(u';'));
    EXPECT_FALSE(Importar({Cabecalho, curta, Linha()}));
    // The line number counts the header and is padded to ten digits, so the first data line is
    // 0000000002.
    EXPECT_EQ(Erros().trimmed(), QString::fromUtf8("0000000002: Registro inválido. Qtde de campos diferente do "
                                                   "esperado. Esperado = 57, encontrado = 56"));
    EXPECT_EQ(Nota.Itens.RecordCount(), 0);
}

TEST_F(TArquivoItens, NumbersTakeTheDecimalComma) {
    const struct {
        const char* Qtde;
        bool Aceito;
    } casos[] = {{"10,5", true}, {"10.5", false}, {"-3", true}, {"1.000,00", false}, {"", false}, {"abc", false}};
    for (const auto& c : casos) {
        // Clears the item of the case before, so that the quantity read below can only come from
        // this import.
        Nota.Itens.EmptyDataSet();
        EXPECT_EQ(Importar({Cabecalho, Linha({{3, QString::fromUtf8(c.Qtde)}})}), c.Aceito) << c.Qtde;
        if (c.Aceito) EXPECT_DOUBLE_EQ(Nota.Itens.FieldByName(QStringLiteral("nqtde")).AsFloat(),
                                       QString::fromUtf8(c.Qtde).replace(u',', u'.').toDouble());
        else EXPECT_TRUE(Erros().startsWith(QStringLiteral("0000000002: "))) << c.Qtde;
    }
}

TEST_F(TArquivoItens, OneBadLineLoadsNothingAndEveryFailureIsListed) {
    EXPECT_FALSE(Importar({Cabecalho, Linha(), Linha({{1, QString()}}), Linha(), Linha({{44, QStringLiteral("20261332")}})}));
    EXPECT_EQ(Nota.Itens.RecordCount(), 0);
    const QStringList erros = Erros().split(QStringLiteral("\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(erros.size(), 2) << Erros().toStdString();
    EXPECT_TRUE(erros[0].startsWith(QString::fromUtf8("0000000003: O campo Código (posição 1) é obrigatório.")));
    EXPECT_TRUE(erros[1].startsWith(QString::fromUtf8("0000000005: O campo \"Data DI\" (posição 44)")));
}

TEST_F(TArquivoItens, EachLineBecomesAnItemWithItsDeclarationAndAddition) {
    // The first line tries short and empty values: "10" in position 9 must give the cst 010,
    // single digits are widened to two, and the empty position 8 falls back to the header's CFOP.
    // The other two lines change their code and one optional field each.
    ASSERT_TRUE(Importar({Cabecalho,
                          Linha({{9, QStringLiteral("10")}, {20, QStringLiteral("0")}, {25, QStringLiteral("1")},
                                 {29, QStringLiteral("50")}, {7, QStringLiteral("0,5")}, {8, QString()}}),
                          Linha({{1, QStringLiteral("0002")}, {56, QStringLiteral("1,25")}}),
                          Linha({{1, QStringLiteral("0003")}, {52, QStringLiteral("RJ")}})}));
    // A successful import must leave no error file behind.
    EXPECT_FALSE(QFile::exists(TFileImporter::ArquivoErros(Arquivo)));
    ASSERT_EQ(Nota.Itens.RecordCount(), 3);
    // The load leaves the first item current.
    EXPECT_EQ(Item("cst"), QStringLiteral("010"));
    EXPECT_EQ(Item("cst_ipi"), QStringLiteral("00"));
    EXPECT_EQ(Item("cst_pis"), QStringLiteral("01"));
    EXPECT_EQ(Item("cst_cofins"), QStringLiteral("50"));
    EXPECT_EQ(Item("cfop"), QStringLiteral("3949"));
    EXPECT_DOUBLE_EQ(Nota.Itens.FieldByName(QStringLiteral("nfator_red")).AsFloat(), 1);
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("vr_ii")).AsCurrency(), Currency(200));
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency(2.5));
    int seq = 1;
    // The declaration and addition datasets follow the current item, so each count is for that
    // item alone. NUM_SEQ runs on through the file as 1, 2, 3 instead of starting again at each
    // item.
    for (Nota.Itens.First(); !Nota.Itens.Eof(); Nota.Itens.Next(), ++seq) {
        ASSERT_EQ(Nota.ItensDI.RecordCount(), 1);
        ASSERT_EQ(Nota.Adicao.RecordCount(), 1);
        EXPECT_EQ(Nota.ItensDI.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("2412345678"));
        EXPECT_EQ(Nota.ItensDI.FieldByName(QStringLiteral("VIA_TRANSPORTE")).AsInteger(), 1);
        EXPECT_EQ(Nota.Adicao.FieldByName(QStringLiteral("NUM_SEQ")).AsInteger(), seq);
    }
    Nota.Itens.First();
    Nota.Itens.Next();
    // This line has its own CFOP in position 8, so the header's 3949 is not used.
    EXPECT_EQ(Item("cfop"), QStringLiteral("3102"));
    EXPECT_EQ(Nota.Adicao.FieldByName(QStringLiteral("VR_DESCONTO")).AsCurrency(), Currency(1.25));
    Nota.Itens.Next();
    EXPECT_EQ(Nota.ItensDI.FieldByName(QStringLiteral("UF_TERCEIRO")).AsString(), QStringLiteral("RJ"));
}

// Optional in the file, so empty means no date and no IOF rather than a
// conversion error at that line.
TEST_F(TArquivoItens, EmptyOptionalDatesAndIOFLoadAsNoDateAndZero) {
    // Positions 39, 44 and 47 are the IOF and the two dates. Only an empty date is let through;
    // one that is filled in but impossible is refused, as in the test of the bad lines.
    ASSERT_TRUE(Importar({Cabecalho, Linha({{39, QString()}, {44, QString()}, {47, QString()}})})) << Erros().toStdString();
    EXPECT_EQ(Nota.Itens.FieldByName(QStringLiteral("vr_iof")).AsCurrency(), Currency(0));
    EXPECT_TRUE(Nota.ItensDI.FieldByName(QStringLiteral("DATA_REGISTRO")).IsNull());
    EXPECT_TRUE(Nota.ItensDI.FieldByName(QStringLiteral("DATA_DESEMBARACO")).IsNull());
}

TEST_F(TArquivoItens, AHeaderAloneOrAnEmptyFileLoadsNothingAndSucceeds) {
    for (const QStringList& linhas : {QStringList{Cabecalho}, QStringList{}}) {
        EXPECT_TRUE(Importar(linhas));
        EXPECT_EQ(Nota.Itens.RecordCount(), 0);
    }
}

// A code the declaration keeps as a number stops the load at its record; what
// came before stays on the note.
TEST_F(TArquivoItens, ATransportWayThatIsNotAWholeNumberStopsAtItsRecord) {
    try {
        // "A" passes the check of the lines and fails only when the record is loaded, so the error
        // arrives as an exception and not as a false result with an error file.
        Importar({Cabecalho, Linha(), Linha({{48, QStringLiteral("A")}})});
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Via Transp."))) << e.Message().toStdString();
    }
    // The item of the failing record had already been added when its declaration failed, so two
    // rows are left: a complete one and a partial one.
    EXPECT_EQ(Nota.Itens.RecordCount(), 2);
    Nota.Itens.First();
    EXPECT_EQ(Nota.ItensDI.RecordCount(), 1);
}
