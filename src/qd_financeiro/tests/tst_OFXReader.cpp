// Small hand-made statements, each read to the items written beside it: the
// forms banks really send (SGML without end tags, XML 2.x, lower-case tags,
// several elements on a line, a statement line at the very end of the file),
// and the files the reader must refuse, each naming its line and field.
#include <OFXReader.h>

#include <SysUtils.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tst_OFXReader_impl {

struct TItemEsperado {
    qint64 Centavos;
    QString Data;  // dd/mm/yyyy
    QString FitId, CheckNum, RefNum, Memo, Tipo;
};

struct TCaso {
    const char* Nome;
    QByteArray Arquivo;
    int Banco;
    QString Conta;
    qint64 SaldoFinalCentavos;
    QList<TItemEsperado> Itens;
};

const QByteArray CabecalhoSgml =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
    "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";

QByteArray Sgml(const QByteArray& Lancamentos, const QByteArray& Saldos = "<LEDGERBAL>\n<BALAMT>500.00\n<DTASOF>20250131\n</LEDGERBAL>\n") {
    return CabecalhoSgml +
           "<OFX>\n<SIGNONMSGSRSV1>\n<SONRS>\n<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>\n<DTSERVER>20250201\n"
           "<LANGUAGE>POR\n</SONRS>\n</SIGNONMSGSRSV1>\n<BANKMSGSRSV1>\n<STMTTRNRS>\n<TRNUID>1\n<STMTRS>\n<CURDEF>BRL\n"
           "<BANKACCTFROM>\n<BANKID>0341\n<BRANCHID>1234\n<ACCTID>56789-0\n<ACCTTYPE>CHECKING\n</BANKACCTFROM>\n"
           "<BANKTRANLIST>\n<DTSTART>20250101\n<DTEND>20250131\n" +
           Lancamentos + "</BANKTRANLIST>\n" + Saldos + "</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n";
}

QByteArray Aplicar(QByteArray Texto, const char* De, const char* Para) { return Texto.replace(De, Para); }

const QByteArray DoisLancamentos =
    "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20250110\n<TRNAMT>-150.00\n<FITID>A1\n<CHECKNUM>000123\n<MEMO>CHEQUE COMPENSADO\n"
    "</STMTTRN>\n<STMTTRN>\n<TRNTYPE>CREDIT\n<DTPOSTED>20250115\n<TRNAMT>1,234.56\n<FITID>A2\n<REFNUM>DOC77\n"
    "<MEMO>TED RECEBIDA\n</STMTTRN>\n";

const QList<TItemEsperado> DoisItens = {
    {-15000, QStringLiteral("10/01/2025"), QStringLiteral("A1"), QStringLiteral("000123"), QString(),
     QStringLiteral("CHEQUE COMPENSADO"), QStringLiteral("DEBIT")},
    {123456, QStringLiteral("15/01/2025"), QStringLiteral("A2"), QString(), QStringLiteral("DOC77"),
     QStringLiteral("TED RECEBIDA"), QStringLiteral("CREDIT")},
};

QList<TCaso> Casos() {
    const QString conta = QStringLiteral("56789-0");
    return {
        {"SgmlSemFechamentoDeFolhas", Sgml(DoisLancamentos), 341, conta, 50000, DoisItens},
        {"TagsMinusculas", Sgml(DoisLancamentos).toLower().replace("ofxheader", "OFXHEADER"), 341, conta, 50000,
         [] {
             QList<TItemEsperado> itens = DoisItens;
             for (auto& i : itens) {
                 i.FitId = i.FitId.toLower();
                 i.Memo = i.Memo.toLower();
                 i.Tipo = i.Tipo.toLower();
                 i.RefNum = i.RefNum.toLower();
             }
             return itens;
         }()},
        // The ledger balance is the statement's balance, whatever its order
        // beside the available one.
        {"DoisBalamtValeOContabil",
         Sgml(DoisLancamentos, "<AVAILBAL>\n<BALAMT>80.00\n<DTASOF>20250131\n</AVAILBAL>\n<LEDGERBAL>\n<BALAMT>100.00\n"
                               "<DTASOF>20250131\n</LEDGERBAL>\n"),
         341, conta, 10000, DoisItens},
        {"SoSaldoDisponivel", Sgml(DoisLancamentos, "<AVAILBAL>\n<BALAMT>-12.5\n<DTASOF>20250131\n</AVAILBAL>\n"), 341,
         conta, -1250, DoisItens},
        // A statement line of four elements does not swallow the next one.
        {"LancamentoCurtoNaoEngoleOSeguinte",
         Sgml("<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20250110\n<TRNAMT>-12.5\n<FITID>C1\n</STMTTRN>\n" + DoisLancamentos),
         341, conta, 50000,
         QList<TItemEsperado>{{-1250, QStringLiteral("10/01/2025"), QStringLiteral("C1"), {}, {}, {}, QStringLiteral("DEBIT")}} +
             DoisItens},
        // Time and zone after the date; several elements on one line, with
        // and without their end tags.
        {"DataComFusoEElementosNaMesmaLinha",
         Sgml("<STMTTRN><TRNTYPE>PAYMENT</TRNTYPE><DTPOSTED>20250131120000[-3:BRT]<TRNAMT>-50,00<FITID>Z9</STMTTRN>\n"),
         341, conta, 50000,
         {{-5000, QStringLiteral("31/01/2025"), QStringLiteral("Z9"), {}, {}, {}, QStringLiteral("PAYMENT")}}},
        // The statement line closes on the file's last lines.
        {"LancamentoNasUltimasLinhas",
         CabecalhoSgml + "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>ABC<ACCTID>9</BANKACCTFROM>\n"
                         "<BANKTRANLIST>\n<STMTTRN>\n<TRNAMT>+7.1\n<DTPOSTED>20240229\n</STMTTRN>\n</BANKTRANLIST>"
                         "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>",
         0, QStringLiteral("9"), 0, {{710, QStringLiteral("29/02/2024"), {}, {}, {}, {}, {}}}},
        {"Xml2", QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<?OFX OFXHEADER="200" VERSION="220" SECURITY="NONE" OLDFILEUID="NONE" NEWFILEUID="NONE"?>
<OFX>
  <!-- gerado pelo banco -->
  <BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STMTRS><CURDEF>BRL</CURDEF>
    <BANKACCTFROM><BANKID>001</BANKID><BRANCHID>1</BRANCHID><ACCTID>12345</ACCTID><ACCTTYPE>SAVINGS</ACCTTYPE></BANKACCTFROM>
    <BANKTRANLIST><DTSTART>20250101000000</DTSTART><DTEND>20250131235959</DTEND>
      <STMTTRN>
        <TRNTYPE>DEBIT</TRNTYPE>
        <DTPOSTED>20250105</DTPOSTED>
        <TRNAMT>-1.234,56</TRNAMT>
        <FITID>X1</FITID>
        <CHECKNUM></CHECKNUM>
        <MEMO>PAGTO &amp; TARIFA – JANEIRO</MEMO>
      </STMTTRN>
      <STMTTRN><TRNTYPE>OTHER</TRNTYPE><DTPOSTED>20250106</DTPOSTED><TRNAMT>2</TRNAMT><FITID>X2</FITID><NAME>SÓ NOME</NAME><REFNUM/></STMTTRN>
    </BANKTRANLIST>
    <LEDGERBAL><BALAMT>1000.00</BALAMT><DTASOF>20250131</DTASOF></LEDGERBAL>
  </STMTRS></STMTTRNRS></BANKMSGSRSV1>
</OFX>
)"),
         1, QStringLiteral("12345"), 100000,
         {{-123456, QStringLiteral("05/01/2025"), QStringLiteral("X1"), {}, {}, QStringLiteral("PAGTO & TARIFA – JANEIRO"),
           QStringLiteral("DEBIT")},
          {200, QStringLiteral("06/01/2025"), QStringLiteral("X2"), {}, {}, QStringLiteral("SÓ NOME"), QStringLiteral("OTHER")}}},
        // 1252 by default: "Ç" is one byte.
        {"SgmlEm1252", Sgml("<STMTTRN>\n<DTPOSTED>20250102\n<TRNAMT>3.00\n<MEMO>DEP\xd3" "SITO EM ESP\xc9" "CIE\n</STMTTRN>\n"),
         341, conta, 50000, {{300, QStringLiteral("02/01/2025"), {}, {}, {}, QStringLiteral("DEPÓSITO EM ESPÉCIE"), {}}}},
    };
}

class TOFXReaderTest : public ::testing::TestWithParam<TCaso> {};

TEST_P(TOFXReaderTest, ReadsTheItemsWrittenBesideIt) {
    const TCaso& c = GetParam();
    std::unique_ptr<TOFXData> dados;
    try {
        dados = TOFXReader::Read(c.Arquivo);
    } catch (const Exception& e) {
        FAIL() << e.Message().toStdString();
    }
    EXPECT_EQ(dados->BankID, c.Banco);
    EXPECT_EQ(dados->AccountID, c.Conta);
    EXPECT_EQ(dados->FinalBalance.Units(), c.SaldoFinalCentavos * 100);
    ASSERT_EQ(dados->Count(), c.Itens.size());
    qint64 soma = 0;
    for (int i = 0; i < dados->Count(); ++i) {
        const TOFXItem& lido = dados->Get(i);
        const TItemEsperado& e = c.Itens[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(lido.Value.Units(), e.Centavos * 100);
        EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), lido.MovDate), e.Data);
        EXPECT_EQ(lido.ID, e.FitId);
        EXPECT_EQ(lido.CheckNumber, e.CheckNum);
        EXPECT_EQ(lido.Document, e.RefNum);
        EXPECT_EQ(lido.Description, e.Memo);
        EXPECT_EQ(lido.MovType, e.Tipo);
        soma += e.Centavos;
    }
    EXPECT_EQ(dados->InitialBalance.Units(), (c.SaldoFinalCentavos - soma) * 100);
}

INSTANTIATE_TEST_SUITE_P(Extratos, TOFXReaderTest, ::testing::ValuesIn(Casos()),
                         [](const auto& Info) { return std::string(Info.param.Nome); });

TEST(TOFXReader, StatementPeriodAndAccountType) {
    const auto dados = TOFXReader::Read(Sgml(DoisLancamentos));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), dados->DateStart), QStringLiteral("01/01/2025"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), dados->DateEnd), QStringLiteral("31/01/2025"));
    EXPECT_EQ(dados->AccountType, QStringLiteral("CHECKING"));
}

// Amounts as banks write them, and what is not an amount.
TEST(TOFXReader, Amounts) {
    const struct {
        const char* Texto;
        bool Ok;
        qint64 Unidades;
    } casos[] = {
        {"-12.5", true, -125000},      {"1,234.56", true, 12345600},  {"1.234,56", true, 12345600},
        {"-50,00", true, -500000},     {"1500.5", true, 15005000},    {"+7", true, 70000},
        {".5", true, 5000},            {"1.234.567", true, 12345670000}, {" 3.1415 ", true, 31415},
        {"1,234,567.89", true, 12345678900},
        {"", false, 0},                {"-", false, 0},               {"12a", false, 0},
        {"1,23.45", false, 0},         {"1.2.3,4,5", false, 0},       {"1.23456", false, 0},
        {"1e5", false, 0},             {"--1", false, 0},             {"123456789012345", false, 0},
    };
    for (const auto& c : casos) {
        Currency v;
        EXPECT_EQ(TOFXReader::LerValor(QString::fromLatin1(c.Texto), v), c.Ok) << c.Texto;
        if (c.Ok) { EXPECT_EQ(v.Units(), c.Unidades) << c.Texto; }
    }
}

// What cannot be read whole is refused, naming the line and the field.
TEST(TOFXReader, RefusesWhatItCannotReadWhole) {
    const QByteArray bom = Sgml(DoisLancamentos);
    const int linhaTrnamt = 1 + int(bom.left(bom.indexOf("<TRNAMT>1,234.56")).count('\n'));
    const int linhaDt = 1 + int(bom.left(bom.indexOf("<DTPOSTED>20250110")).count('\n'));
    const int linhaFecha = 1 + int(bom.left(bom.indexOf("</STMTTRN>")).count('\n'));
    const struct {
        const char* Nome;
        QByteArray Arquivo;
        QString Mensagem;
    } casos[] = {
        {"valor", Aplicar(bom, "1,234.56", "1,2345.6"),
         QStringLiteral("Linha %1, campo TRNAMT: valor \"1,2345.6\" não é um número").arg(linhaTrnamt)},
        {"data", Aplicar(bom, "20250110", "20251310"),
         QStringLiteral("Linha %1, campo DTPOSTED: data \"20251310\" inválida").arg(linhaDt)},
        {"sem valor", Aplicar(bom, "<TRNAMT>-150.00\n", ""),
         QStringLiteral("Linha %1, campo TRNAMT: ausente no lançamento aberto na linha %2").arg(linhaFecha - 1).arg(linhaDt - 2)},
        {"cortado", bom.left(bom.indexOf("<MEMO>TED")),
         QStringLiteral("campo STMTTRN: o arquivo termina com <STMTTRN>")},
        {"sem OFX", QByteArray("OFXHEADER:100\n<STMTTRN>\n<TRNAMT>1.00\n"),
         QStringLiteral("Linha 1, campo OFX: o arquivo não é um extrato OFX (falta o elemento <OFX>)")},
        {"saldo", Aplicar(bom, "<BALAMT>500.00", "<BALAMT>quinhentos"), QStringLiteral("campo BALAMT: valor \"quinhentos\"")},
        {"fechamento esquecido", Aplicar(bom, "</BANKACCTFROM>\n", ""),
         QStringLiteral("campo BANKACCTFROM: <BANKACCTFROM> aberto na linha")},
        {"utf8 falso", Aplicar(bom, "ENCODING:USASCII", "ENCODING:UTF-8").replace("CHEQUE", "CH\xc9QUE"),
         QStringLiteral("Linha %1, campo texto: o arquivo diz UTF-8").arg(linhaDt + 4)},
        // Calendar dates no statement can carry (the test clock stands in
        // December 2026: next year is the last one accepted).
        {"ano 0001", Aplicar(bom, "<DTPOSTED>20250110", "<DTPOSTED>00010110"),
         QStringLiteral("Linha %1, campo DTPOSTED: data \"00010110\" fora do período aceito (01/01/1997 a 31/12/2027)")
             .arg(linhaDt)},
        {"ano 1800", Aplicar(bom, "<DTSTART>20250101", "<DTSTART>18000101"),
         QStringLiteral("campo DTSTART: data \"18000101\" fora do período aceito")},
        {"ano 9999", Aplicar(bom, "<DTEND>20250131", "<DTEND>99991231"),
         QStringLiteral("campo DTEND: data \"99991231\" fora do período aceito")},
        {"depois do ano que vem", Aplicar(bom, "<DTPOSTED>20250115", "<DTPOSTED>20280101"),
         QStringLiteral("campo DTPOSTED: data \"20280101\" fora do período aceito")},
        {"antes do OFX", Aplicar(bom, "<DTPOSTED>20250115", "<DTPOSTED>19961231"),
         QStringLiteral("campo DTPOSTED: data \"19961231\" fora do período aceito")},
        // Without its transaction list a statement says nothing of what moved.
        {"sem lista de lançamentos",
         bom.left(bom.indexOf("<BANKTRANLIST>")) + bom.mid(bom.indexOf("</BANKTRANLIST>\n") + 16),
         QStringLiteral("campo BANKTRANLIST: o extrato aberto na linha %1 não traz a lista de lançamentos")
             .arg(1 + int(bom.left(bom.indexOf("<STMTRS>")).count('\n')))},
        {"só a identificação", CabecalhoSgml + "<OFX>\n<SIGNONMSGSRSV1>\n<SONRS>\n<STATUS>\n<CODE>15500\n"
                                              "<SEVERITY>ERROR\n</STATUS>\n</SONRS>\n</SIGNONMSGSRSV1>\n</OFX>\n",
         QStringLiteral("campo STMTRS: o arquivo não traz nenhum extrato de conta")},
        {"aninhado demais", Aplicar(bom, "<BANKTRANLIST>\n",
                                     "<BANKTRANLIST>\n" + QByteArray("<X>").repeated(40) + QByteArray("</X>").repeated(40)),
         QStringLiteral("campo X: mais de 32 elementos um dentro do outro")},
    };
    for (const auto& c : casos) {
        try {
            (void)TOFXReader::Read(c.Arquivo);
            ADD_FAILURE() << c.Nome << ": lido sem erro";
        } catch (const EArquivoOFX& e) {
            EXPECT_TRUE(e.Message().contains(c.Mensagem)) << c.Nome << ": " << e.Message().toStdString();
        }
    }
}

// A hundred thousand levels are refused at once, not after seconds of
// searching the open elements at each end tag.
TEST(TOFXReader, DeepNestingIsRefusedQuickly) {
    const int niveis = 100000;
    QByteArray abre, fecha;
    for (int i = 0; i < niveis; ++i) {
        abre += "<A" + QByteArray::number(i) + '>';
        fecha.prepend("</A" + QByteArray::number(i) + '>');
    }
    const QByteArray arquivo = CabecalhoSgml + "<OFX>" + abre + fecha + "</OFX>";
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW((void)TOFXReader::Read(arquivo), EArquivoOFX);
    EXPECT_LT(relogio.elapsed(), 2000);
}

// An empty transaction list is a statement where nothing moved; so is a
// card's statement.
TEST(TOFXReader, EmptyListAndCardStatementAreRead) {
    EXPECT_EQ(TOFXReader::Read(Sgml(""))->Count(), 0);
    EXPECT_EQ(TOFXReader::Read(Aplicar(Sgml(""), "<BANKTRANLIST>\n<DTSTART>20250101\n<DTEND>20250131\n</BANKTRANLIST>",
                                       "<BANKTRANLIST/>"))
                  ->Count(),
              0);
    const QByteArray cartao = Aplicar(Aplicar(Sgml(DoisLancamentos), "STMTRS>", "CCSTMTRS>"), "STMTTRNRS>", "CCSTMTTRNRS>");
    EXPECT_EQ(TOFXReader::Read(cartao)->Count(), 2);
}

TEST(TOFXReader, MissingOrUnreadableFileIsAnError) {
    QTemporaryDir pasta;
    const QString ausente = pasta.filePath(QStringLiteral("nao_existe.ofx"));
    EXPECT_THROW((void)TOFXReader::ReadFile(ausente), EArquivoOFX);
    EXPECT_THROW((void)TOFXReader::ReadFile(pasta.path()), EArquivoOFX);
    QFile f(pasta.filePath(QStringLiteral("ok.ofx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Sgml(DoisLancamentos));
    f.close();
    EXPECT_EQ(TOFXReader::ReadFile(f.fileName())->Count(), 2);
    // A refusal names the file as well as its line.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Aplicar(Sgml(DoisLancamentos), "20250110", "99990110"));
    f.close();
    try {
        (void)TOFXReader::ReadFile(f.fileName());
        ADD_FAILURE() << "lido sem erro";
    } catch (const EArquivoOFX& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Arquivo OFX %1: Linha ").arg(QDir::toNativeSeparators(f.fileName()))))
            << e.Message().toStdString();
    }
}

}  // namespace tst_OFXReader_impl
