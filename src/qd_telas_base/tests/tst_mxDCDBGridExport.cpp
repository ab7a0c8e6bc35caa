#include <mxDCDBGridExport.h>

#include <DBClient.h>
#include <DBGrids.h>
#include <Forms.h>
#include <QdTelas.h>
#include <PlanilhasLidas.h>
#include <QdTesting.h>
#include <Servicos.h>
#include <SysUtils.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <Cp1252.h>

#include <cctype>
#include <stdexcept>

#include <gtest/gtest.h>

namespace tst_mxDCDBGridExport_impl {

// The file chooser answers with a name of the test's folder and records what it was asked.
class TArquivosRoteirizados : public IFileDialogs {
public:
    // Installs itself as the file service for as long as it lives and remembers the one it
    // replaced. Instances must be destroyed in the reverse order of their creation, as local
    // variables are, or the wrong service is put back.
    explicit TArquivosRoteirizados(QString Resposta) : FResposta(std::move(Resposta)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TArquivosRoteirizados() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    // Gives the same answer to each request and notes title and filter as "title|filter". An empty
    // answer stands for a user who gave up.
    QString SalvarArquivo(const QString& Titulo, const QString&, const QString& Filtro) override {
        Pedidos << Titulo + u'|' + Filtro;
        return FResposta;
    }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Pedidos;

private:
    QString FResposta;
    IFileDialogs* FAnterior;
};

// A small grid: accents, a quote, a semicolon, money, a date, a memo with a
// line break (a memo's width is its size, so fixed text truncates it), a
// null, and a hidden column that must not leave the screen.
class GridExport : public ::testing::Test {
protected:
    GridExport() {
        auto& d = Dados.FieldDefs();
        d.Add(QStringLiteral("CODIGO"), ftInteger);
        d.Add(QStringLiteral("NOME"), ftString, 20);
        d.Add(QStringLiteral("VALOR"), ftBCD);
        d.Add(QStringLiteral("DATA"), ftDate);
        d.Add(QStringLiteral("OBS"), ftMemo);
        d.Add(QStringLiteral("SENHA"), ftString, 10);
        Dados.CreateDataSet();
        Dados.FieldByName(QStringLiteral("VALOR")).SetCurrency(true);
        Linha(1, QStringLiteral("AÇÚCAR \"CRISTAL\""), 1234.5, EncodeDate(2026, 12, 13), QStringLiteral("1ª linha\r\n2ª"));
        // The null last argument leaves OBS unset, so the row ends in an empty cell in the
        // exports.
        Linha(2, QStringLiteral("CAFÉ; MOÍDO"), 0.99, EncodeDate(2026, 2, 1), {});
        Dados.First();
        // An export has to walk all the rows, so tests compare the current code with 2 afterwards
        // to see that the user's row was restored.
        Dados.Next();  // the user was on the second row
        Fonte.SetDataSet(&Dados);
        Grade.SetDataSource(&Fonte);
        Grade.Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        Grade.Columns().Add(QStringLiteral("NOME"), QStringLiteral("Descrição"));
        Grade.Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Preço"));
        Grade.Columns().Add(QStringLiteral("DATA"), QStringLiteral("Emissão"));
        // No title is given here, and the expected headings show the field name OBS instead.
        Grade.Columns().Add(QStringLiteral("OBS"));
        Grade.Columns().Add(QStringLiteral("SENHA")).SetVisible(false);
        Exportador.SetDBGrid(&Grade);
    }
    // Appends and posts one row, which leaves the dataset on that row; a test that cares about the
    // position has to move afterwards. SENHA gets the same word in all rows, so one search for it
    // shows whether the hidden column got out.
    void Linha(int Codigo, const QString& Nome, double Valor, TDateTime Data, const QString& Obs) {
        Dados.Append();
        Dados.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(Codigo);
        Dados.FieldByName(QStringLiteral("NOME")).SetAsString(Nome);
        Dados.FieldByName(QStringLiteral("VALOR")).SetAsFloat(Valor);
        Dados.FieldByName(QStringLiteral("DATA")).SetAsDateTime(Data);
        // Only a null string skips the field; an empty one that is not null would be stored as
        // text.
        if (!Obs.isNull()) Dados.FieldByName(QStringLiteral("OBS")).SetAsString(Obs);
        Dados.FieldByName(QStringLiteral("SENHA")).SetAsString(QStringLiteral("segredo"));
        Dados.Post();
    }

    TClientDataSet Dados;
    TDataSource Fonte;
    TDBGrid Grade;
    TmxDCDBGridExport Exportador;
};

}  // namespace tst_mxDCDBGridExport_impl

using namespace tst_mxDCDBGridExport_impl;

TEST_F(GridExport, EachTextFormatWritesTheVisibleColumnsInBrazilianForm) {
    // In CSV a cell is quoted when it holds a quote, a semicolon or a line break, and inner quotes
    // are doubled. The tabbed text quotes nothing, and the fixed text lines cells up by width. The
    // memo's break becomes two blanks and a bare line feed, so a carriage return with line feed
    // still marks the end of a row.
    struct {
        TmxExportType Tipo;
        const char* Esperado;
    } casos[] = {
        {xtCSV,
         "Código;Descrição;Preço;Emissão;OBS\r\n"
         "1;\"AÇÚCAR \"\"CRISTAL\"\"\";R$ 1.234,50;13/12/2026;\"1ª linha  \n2ª\"\r\n"
         "2;\"CAFÉ; MOÍDO\";R$ 0,99;01/02/2026;\r\n"},
        {xtTAB,
         "Código\tDescrição\tPreço\tEmissão\tOBS\r\n"
         "1\tAÇÚCAR \"CRISTAL\"\tR$ 1.234,50\t13/12/2026\t1ª linha  \n2ª\r\n"
         "2\tCAFÉ; MOÍDO\tR$ 0,99\t01/02/2026\t\r\n"},
        {xtTXT,
         "         Código Descrição                      Preço Emissão    OBS\r\n"
         "              1 AÇÚCAR \"CRISTAL\"         R$ 1.234,50 13/12/2026 ...\r\n"
         "              2 CAFÉ; MOÍDO                  R$ 0,99 01/02/2026    \r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        EXPECT_EQ(Exportador.Texto(c.Tipo), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 2) << "back on the user's row";
}

// The grid's bands go over the titles and its footers under the rows, in
// the delimited text and in the workbook, each under its own column.
TEST_F(GridExport, BandsAndFootersTravelWithTheRows) {
    // Two neighbouring columns share one band, so its text is expected once, over the first of
    // them, with an empty cell over the second.
    Grade.Columns()[0].SetFaixa(QStringLiteral("Produto"));
    Grade.Columns()[1].SetFaixa(QStringLiteral("Produto"));
    Grade.Columns()[2].SetFaixa(QStringLiteral("Venda"));
    Grade.Columns()[1].SetRodapeContagem(QStringLiteral("Qtde Reg.: %d"));
    // The total is formatted like the column it sums: 1234.50 + 0.99 = 1235.49, shown as R$
    // 1.235,49.
    Grade.Columns()[2].SetRodapeSoma();
    Grade.Columns()[4].SetRodapeTexto(QStringLiteral("Totais"));
    // 1.234,50 + 0,99
    const QStringList faixas{QStringLiteral("Produto"), QString(), QStringLiteral("Venda"), QString(), QString()};
    const QStringList rodape{QString(), QStringLiteral("Qtde Reg.: 2"), QStringLiteral("R$ 1.235,49"), QString(),
                             QStringLiteral("Totais")};
    const QList<QStringList> csv = QdTeste::CelulasCsv(Exportador.Texto(xtCSV));
    // One line of bands, one of titles, two rows and one of footers.
    ASSERT_EQ(csv.size(), 5);
    EXPECT_EQ(csv.first(), faixas);
    EXPECT_EQ(csv[1].first(), QStringLiteral("Código"));
    EXPECT_EQ(csv.last(), rodape);

    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    // The skip comes after the CSV checks, so that half of the test runs even without unzip.
    if (unzip.isEmpty()) GTEST_SKIP() << "unzip is not installed";
    QdTeste::TPastaTemporaria pasta;
    const QString nome = pasta.Arquivo(QStringLiteral("consulta.xlsx"));
    TArquivosRoteirizados arquivos(nome);
    Exportador.ExportType = xtExcel;
    ASSERT_TRUE(Exportador.Export());
    QList<QStringList> xlsx = QdTeste::CelulasXlsx(nome);
    ASSERT_EQ(xlsx.size(), 5);
    // The workbook leaves empty cells out: a row ends at its last text.
    QStringList primeira = xlsx.first();
    while (primeira.size() < faixas.size()) primeira << QString();
    EXPECT_EQ(primeira, faixas);
    // The footer needs no padding, because its last column holds "Totais" and the row is therefore
    // already five cells wide.
    EXPECT_EQ(xlsx.last(), rodape);
}

// The user drags the price before the code and hides the description: the
// file has the columns as the screen shows them, bands and footers with them
// (the count sat on the hidden column and goes with it).
TEST_F(GridExport, TheFileFollowsTheColumnsTheUserMovedAndHid) {
    Grade.Columns()[0].SetFaixa(QStringLiteral("Produto"));
    Grade.Columns()[1].SetFaixa(QStringLiteral("Produto"));
    Grade.Columns()[2].SetFaixa(QStringLiteral("Venda"));
    Grade.Columns()[1].SetRodapeContagem(QStringLiteral("Qtde Reg.: %d"));
    Grade.Columns()[2].SetRodapeSoma();
    Grade.Columns()[4].SetRodapeTexto(QStringLiteral("Totais"));
    // Moves by position on the screen, third to first, so the order becomes VALOR, CODIGO, NOME,
    // DATA, OBS.
    Grade.horizontalHeader()->moveSection(2, 0);
    // The column is looked up by field name, so the line hides the right one whether or not the
    // move above changed the order in Columns.
    Grade.Columns()[Grade.Columns().IndexOf(QStringLiteral("NOME"))].SetVisible(false);
    // Four columns are left. "Venda" moved to the front with the price, and "Produto" now stands
    // over the code alone, since its other column is hidden.
    const QList<QStringList> esperado{
        {QStringLiteral("Venda"), QStringLiteral("Produto"), QString(), QString()},
        {QStringLiteral("Preço"), QStringLiteral("Código"), QStringLiteral("Emissão"), QStringLiteral("OBS")},
        {QStringLiteral("R$ 1.234,50"), QStringLiteral("1"), QStringLiteral("13/12/2026"),
         QString::fromUtf8("1ª linha  \n2ª")},
        {QStringLiteral("R$ 0,99"), QStringLiteral("2"), QStringLiteral("01/02/2026"), QString()},
        // 1.234,50 + 0,99
        {QStringLiteral("R$ 1.235,49"), QString(), QString(), QStringLiteral("Totais")},
    };
    EXPECT_EQ(QdTeste::CelulasCsv(Exportador.Texto(xtCSV)), esperado);

    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) GTEST_SKIP() << "unzip is not installed";
    QdTeste::TPastaTemporaria pasta;
    const QString nome = pasta.Arquivo(QStringLiteral("consulta.xlsx"));
    TArquivosRoteirizados arquivos(nome);
    Exportador.ExportType = xtExcel;
    ASSERT_TRUE(Exportador.Export());
    QList<QStringList> xlsx = QdTeste::CelulasXlsx(nome);
    ASSERT_EQ(xlsx.size(), esperado.size());
    // The workbook leaves empty cells out: a row ends at its last text.
    for (qsizetype i = 0; i < xlsx.size(); ++i) {
        while (xlsx[i].size() < esperado[i].size()) xlsx[i] << QString();
        EXPECT_EQ(xlsx[i], esperado[i]) << i;
    }
}

// Text a spreadsheet would run as a formula (an OFX memo "=HYPERLINK(...)")
// goes out behind a quote in the delimited formats; the numeric columns keep
// their sign, so a negative amount stays a number.
TEST_F(GridExport, DelimitedTextCellsNeverStartAFormula) {
    // The code -3 and the amount are numbers and must keep their sign without a leading quote,
    // while the name and the memo start with "@" and "=" and must get one.
    Linha(-3, QStringLiteral("@SOMA(A1)"), -12.5, EncodeDate(2026, 12, 14),
          QStringLiteral("=HYPERLINK(\"http://x\";\"ver\")"));
    Linha(4, QStringLiteral("+55 19 3333"), 1, EncodeDate(2026, 12, 15), QStringLiteral("-2+3"));
    // The two edges of the rule: a tab in front of "=" still gets the quote, while "A-1 =2" has
    // its "=" further in and goes out unchanged.
    Linha(5, QStringLiteral("\t=1+1"), 1, EncodeDate(2026, 12, 16), QStringLiteral("A-1 =2"));
    Dados.First();
    // From the first row, two steps reach the row with code -3. Its displayed amount is taken from
    // the field, so the expected lines do not fix how a negative amount is written.
    Dados.MoveBy(2);
    const QString negativo = Dados.FieldByName(QStringLiteral("VALOR")).DisplayText();
    ASSERT_TRUE(negativo.contains(u'-'));
    const struct {
        TmxExportType Tipo;
        QStringList Linhas;
    } casos[] = {
        {xtCSV,
         {QStringLiteral("-3;'@SOMA(A1);%1;14/12/2026;\"'=HYPERLINK(\"\"http://x\"\";\"\"ver\"\")\"").arg(negativo),
          QStringLiteral("4;'+55 19 3333;R$ 1,00;15/12/2026;'-2+3"),
          QStringLiteral("5;'\t=1+1;R$ 1,00;16/12/2026;A-1 =2")}},
        {xtTAB,
         {QStringLiteral("-3\t'@SOMA(A1)\t%1\t14/12/2026\t'=HYPERLINK(\"http://x\";\"ver\")").arg(negativo),
          QStringLiteral("4\t'+55 19 3333\tR$ 1,00\t15/12/2026\t'-2+3"),
          QStringLiteral("5\t'\t=1+1\tR$ 1,00\t16/12/2026\tA-1 =2")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        const QStringList linhas = Exportador.Texto(c.Tipo).split(QStringLiteral("\r\n"));
        // Seven parts: the titles, five rows, and the empty string after the last line break. The
        // three new rows are therefore parts 3 to 5.
        ASSERT_EQ(linhas.size(), 7);
        EXPECT_EQ(linhas.mid(3, 3), c.Linhas);
    }
}

TEST_F(GridExport, HtmlEscapesTextAndFollowsTheAlignments) {
    Exportador.Options |= xoShowExportDate;
    const QString html = Exportador.Texto(xtHTML);
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // The date and time come from the test clock, not from the machine.
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Criado: 10:30 13/12/2026</p>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<th>Código</th><th>Descrição</th><th>Preço</th><th>Emissão</th><th>OBS</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">AÇÚCAR &quot;CRISTAL&quot;</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">R$ 1.234,50</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("segredo"))) << "a hidden column stays hidden";
}

TEST_F(GridExport, RowNumbersAndRulesInFixedText) {
    // The options are added to the defaults, so the title line is still written and the other
    // positions follow from it.
    Exportador.Options |= xoRowNumbers | xoHeaderLine | xoFooterLine;
    Grade.Columns()[4].SetVisible(false);
    const QStringList linhas = Exportador.Texto(xtTXT).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[1], QString(linhas[0].size(), u'-'));
    // The row number comes first, then a blank, then the code aligned to the right within its 15
    // places.
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("1               1 AÇÚCAR")));
    EXPECT_EQ(linhas[4], linhas[1]);
}

TEST_F(GridExport, ClipboardGetsTabbedTextAndTheUserIsTold) {
    QdTeste::TCaixasRoteirizadas caixas;
    Exportador.ExportType = xtClipboard;
    Exportador.Options |= xoClipboardMessage;
    ASSERT_TRUE(Exportador.Export());
    // The clipboard format has no text of its own to compare with; it must equal the tabbed one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Exportador.Texto(xtTAB));
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Os dados foram copiados para área de transferência"));
}

TEST_F(GridExport, ChooserPicksTheFormatAndTheFileNameComesFromTheFileService) {
    QdTeste::TPastaTemporaria pasta;
    TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("resultado")));
    QdTeste::TModalRoteirizado modal;
    // The script is queued before Execute, which opens the format dialog and would otherwise find
    // no answer.
    modal.Esperar([](TForm& F) {
        auto* lista = F.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
        EXPECT_EQ(lista->currentItem()->text(), QStringLiteral("Documento Excel")) << "Excel comes preselected";
        // value(0) gives a null item when no format has this name, which clears the selection
        // instead of reading past the list.
        lista->setCurrentItem(lista->findItems(QStringLiteral("CSV (Comma delimited)"), Qt::MatchExactly).value(0));
        return int(mrOk);
    });
    ASSERT_TRUE(Exportador.Execute());
    // The filter offered in the file chooser comes from the format picked in the first dialog, so
    // this shows that the choice arrived.
    EXPECT_EQ(arquivos.Pedidos, QStringList{QStringLiteral("Documento Salvo|CSV (Comma delimited) (*.csv)")});
    // The chooser answered "resultado", so finding the file under "resultado.csv" shows that the
    // exporter added the extension.
    EXPECT_EQ(QString::fromUtf8(QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("resultado.csv")))),
              Exportador.Texto(xtCSV));
}

TEST_F(GridExport, GivingUpTheFileNameWritesNothing) {
    TArquivosRoteirizados arquivos{QString()};
    int inicios = 0;
    // The event counts how often an export really began. With no file name it must stay at 0, so
    // giving up is noticed before any work starts.
    Exportador.OnBeginExport = [&] { ++inicios; };
    Exportador.ExportType = xtCSV;
    EXPECT_FALSE(Exportador.Export());
    EXPECT_EQ(inicios, 0);
}

TEST_F(GridExport, WidthsByFieldType) {
    // The widths behind the fixed text: a string takes its field size, an amount takes 15, and a
    // date takes the ten characters of dd/mm/yyyy.
    EXPECT_EQ(Exportador.LarguraCampo(Dados.FieldByName(QStringLiteral("NOME"))), 20);
    EXPECT_EQ(Exportador.LarguraCampo(Dados.FieldByName(QStringLiteral("VALOR"))), 15);
    EXPECT_EQ(Exportador.LarguraCampo(Dados.FieldByName(QStringLiteral("DATA"))), 10);
    // Six fields have columns, but the hidden one is not counted.
    EXPECT_EQ(Exportador.ColumnCount(), 5);
    EXPECT_EQ(Exportador.RecordCount(), 2);
}

TEST_F(GridExport, TenThousandRowsMakeAValidWorkbook) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) GTEST_SKIP() << "unzip is not installed";
    // The two rows of the fixture plus 3 to 10000 make ten thousand. The remainders keep the month
    // within 1 to 12 and the day within 1 to 28, so the date exists in any month.
    for (int i = 3; i <= 10000; ++i)
        Linha(i, QStringLiteral("ITEM Nº %1").arg(i), i * 1.25, EncodeDate(2026, 1 + i % 12, 1 + i % 28), {});
    QdTeste::TPastaTemporaria pasta;
    const QString nome = pasta.Arquivo(QStringLiteral("consulta.xlsx"));
    TArquivosRoteirizados arquivos(nome);
    Exportador.ExportType = xtExcel;
    ASSERT_TRUE(Exportador.Export());

    QProcess lista;
    // Listing makes unzip read the archive's directory, so a damaged file gives an exit code other
    // than 0.
    lista.start(unzip, {QStringLiteral("-l"), nome});
    ASSERT_TRUE(lista.waitForFinished());
    EXPECT_EQ(lista.exitCode(), 0);
    EXPECT_TRUE(lista.readAllStandardOutput().contains("xl/worksheets/sheet1.xml"));
}

namespace tst_mxDCDBGridExport_impl {

using TCelulas = QList<QStringList>;

// The cells as the grid shows them; Quebra stands for the memo's line break
// where the format has one, a blank where it has none.
TCelulas CelulasEsperadas(const QString& Quebra) {
    // The two blanks before Quebra are part of the memo's text in all formats. With a blank for
    // Quebra, "linha" and "2ª" are thus three blanks apart.
    return {{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Preço"), QStringLiteral("Emissão"),
             QStringLiteral("OBS")},
            {QStringLiteral("1"), QStringLiteral("AÇÚCAR \"CRISTAL\""), QStringLiteral("R$ 1.234,50"),
             QStringLiteral("13/12/2026"), QStringLiteral("1ª linha  ") + Quebra + QStringLiteral("2ª")},
            {QStringLiteral("2"), QStringLiteral("CAFÉ; MOÍDO"), QStringLiteral("R$ 0,99"), QStringLiteral("01/02/2026"),
             QString()}};
}

// The readers below take what the formats' descriptions allow and throw on
// anything else, so a writer that strays from them fails here.
struct EFormato : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes off just the outer pair of quotes. Doubled quotes inside stay as they are, because DIF
// doubles them and SYLK does not; LerDIF undoes that itself. The length check keeps a single quote
// character from counting as both the opening and the closing one.
QString Desaspear(const QString& S) {
    if (S.size() < 2 || !S.startsWith(u'"') || !S.endsWith(u'"')) throw EFormato("string without quotes");
    return S.mid(1, S.size() - 2);
}

// DIF: header items (topic, "0,n", string) up to DATA, then "-1,0" BOT rows
// of "1,0" string cells (quotes doubled) or "0,n" numbers, then "-1,0" EOD.
TCelulas LerDIF(const QByteArray& Bytes) {
    QStringList l = Cp1252::Decode(Bytes).split(QStringLiteral("\r\n"));
    qsizetype i = 0;
    // Each line is fetched through here, so a file that stops too soon throws instead of being
    // read past its end or looping on.
    auto proxima = [&] {
        if (i >= l.size()) throw EFormato("DIF ends early");
        return l[i++];
    };
    QHash<QString, int> cabecalho;
    // A header item takes three lines. The second number is its value: "0,3" under TUPLES stands
    // for 3. DATA is an item like the others and ends the loop after it has been read in full.
    for (;;) {
        const QString topico = proxima();
        const QStringList numeros = proxima().split(u',');
        // Called for its check alone: the text is not used, but it has to be in quotes.
        Desaspear(proxima());
        if (numeros.size() != 2) throw EFormato("header numbers");
        cabecalho[topico] = numeros[1].toInt();
        if (topico == QLatin1String("DATA")) break;
    }
    if (!cabecalho.contains(QStringLiteral("TABLE"))) throw EFormato("no TABLE");
    TCelulas r;
    for (;;) {
        if (proxima() != QLatin1String("-1,0")) throw EFormato("no special item");
        const QString marca = proxima();
        if (marca == QLatin1String("EOD")) break;
        if (marca != QLatin1String("BOT")) throw EFormato("neither BOT nor EOD");
        r << QStringList();
        // Stops at the next "-1,0" without consuming it, because the outer loop expects to read
        // that line itself. If the file ends here, the outer loop's next read throws.
        while (i < l.size() && l[i] != QLatin1String("-1,0")) {
            const QString tipo = proxima();
            const QString valor = proxima();
            // A data item is two lines. "1,0" is followed by the quoted text; "0,12.5" followed by
            // V is a number, whose value is what comes after the comma.
            if (tipo == QLatin1String("1,0"))
                r.last() << Desaspear(valor).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            else if (tipo.startsWith(QLatin1String("0,")) && valor == QLatin1String("V"))
                r.last() << tipo.mid(2);
            else
                throw EFormato("unknown data item");
        }
    }
    // The counts in the header must match what was read, with the title line counted as a row:
    // three rows of five cells for the fixture's grid. A header without these items gives 0 and
    // fails here.
    if (cabecalho.value(QStringLiteral("TUPLES")) != r.size()) throw EFormato("TUPLES is not the row count");
    for (const QStringList& linha : r)
        if (linha.size() != cabecalho.value(QStringLiteral("VECTORS"))) throw EFormato("VECTORS is not the column count");
    return r;
}

// SYLK: ID first, E last; C records with Y and X (from 1) and K, fields
// split at single ";" (";;" is a semicolon of the text).
TCelulas LerSYLK(const QByteArray& Bytes) {
    QStringList registros = QString::fromUtf8(Bytes).split(QStringLiteral("\r\n"));
    if (registros.value(0).left(3) != QLatin1String("ID;")) throw EFormato("no ID record");
    // The text ends with a line break, so the last part of the split is empty and the E record is
    // the one before it. The smallest file accepted is ID, E and that empty part.
    if (registros.size() < 3 || registros.last() != QString() || registros[registros.size() - 2] != QLatin1String("E"))
        throw EFormato("no E record at the end");
    TCelulas r;
    // Runs over the records between ID and E.
    for (qsizetype n = 1; n < registros.size() - 2; ++n) {
        QStringList campos;
        QString atual;
        const QString& reg = registros[n];
        // Splits one record by hand, because a plain split would cut at doubled semicolons as
        // well. C;Y3;X2;K"CAFÉ;; MOÍDO" gives C, Y3, X2 and K"CAFÉ; MOÍDO".
        for (qsizetype i = 0; i < reg.size(); ++i) {
            if (reg[i] != u';') {
                atual += reg[i];
            } else if (i + 1 < reg.size() && reg[i + 1] == u';') {
                atual += u';';
                // Steps over the second semicolon of the pair, which would otherwise be taken as a
                // separator.
                ++i;
            } else {
                campos << atual;
                atual.clear();
            }
        }
        // The last field has no semicolon after it, so it is added once the loop ends.
        campos << atual;
        if (campos.value(0) != QLatin1String("C")) throw EFormato("not a C record");
        int y = 0, x = 0;
        QString valor;
        // The fields after C are told apart by their first letter, so their order does not matter.
        // A value without quotes throws in Desaspear.
        for (const QString& c : campos.mid(1)) {
            if (c.startsWith(u'Y')) y = c.mid(1).toInt();
            else if (c.startsWith(u'X')) x = c.mid(1).toInt();
            else if (c.startsWith(u'K')) valor = Desaspear(c.mid(1));
        }
        // toInt gives 0 for something that is not a number, so both a missing and a malformed
        // position are caught here, before they are used as an index.
        if (y < 1 || x < 1) throw EFormato("C record without Y or X");
        while (r.size() < y) r << QStringList();
        while (r[y - 1].size() < x) r[y - 1] << QString();
        // Y and X count from 1 and the lists from 0. The two loops above have grown the table up
        // to this cell, so records may arrive in any order and may leave gaps.
        r[y - 1][x - 1] = valor;
    }
    // A cell without a record is empty: every row as wide as the widest.
    qsizetype largura = 0;
    for (const QStringList& l : r) largura = std::max(largura, l.size());
    for (QStringList& l : r)
        while (l.size() < largura) l << QString();
    return r;
}

// RTF: the cells of the table rows (\trowd … \cell … \row); \uN with its
// one fallback character, \'hh of cp1252, \line, \tab and the escaped
// characters; the font table and unknown control words skipped.
TCelulas LerRTF(const QByteArray& Bytes) {
    if (!Bytes.startsWith("{\\rtf1")) throw EFormato("not RTF 1");
    TCelulas r;
    QString celula;
    bool naTabela = false;
    // 0 means that nothing is being skipped. That is free to use as a mark, since the outermost
    // group of the file is already at depth 1.
    int profundidade = 0, ignorar = 0;  // depth where a skipped group started
    for (qsizetype i = 0; i < Bytes.size(); ++i) {
        const char c = Bytes[i];
        if (c == '{') {
            ++profundidade;
            continue;
        }
        if (c == '}') {
            // Compared before the depth goes down, so the skip ends with the group it started in.
            // A font table opened at depth 2 contains font groups at depth 3, whose closing braces
            // must not end it.
            if (ignorar == profundidade) ignorar = 0;
            --profundidade;
            continue;
        }
        // Line breaks in the file itself are layout, not text; a break within a cell is written as
        // \line.
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            // Text outside a table row is dropped, which keeps a paragraph such as the export date
            // out of the cells.
            if (!ignorar && naTabela) celula += QLatin1Char(c);
            continue;
        }
        const char s = i + 1 < Bytes.size() ? Bytes[i + 1] : '\0';
        if (s == '\\' || s == '{' || s == '}') {
            if (!ignorar && naTabela) celula += QLatin1Char(s);
            ++i;
            continue;
        }
        if (s == '\'') {
            // \'e7 gives one cp1252 character. Adding 3 leaves the index on the last hex digit,
            // and the loop's own step moves past it.
            if (!ignorar && naTabela) celula += Cp1252::Decode(QByteArray::fromHex(Bytes.mid(i + 2, 2)));
            i += 3;
            continue;
        }
        // A control word is a run of letters, then an optional number with an optional minus sign,
        // then at most one blank that belongs to the word. The index j ends up after the letters
        // and k after the number.
        qsizetype j = i + 1;
        while (j < Bytes.size() && std::isalpha(uchar(Bytes[j]))) ++j;
        const QByteArray palavra = Bytes.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < Bytes.size() && (Bytes[k] == '-' || std::isdigit(uchar(Bytes[k])))) ++k;
        while (k < Bytes.size() && std::isdigit(uchar(Bytes[k]))) ++k;
        const int parametro = Bytes.mid(j, k - j).toInt();
        // A blank straight after the word is swallowed and anything else is left for the next
        // round: \cell followed by a blank and "12" yields the text "12", without the blank.
        i = (k < Bytes.size() && Bytes[k] == ' ') ? k : k - 1;
        if (palavra.isEmpty()) throw EFormato("bad control word");
        // Comes after the word has been measured, so that a skipped group is still stepped through
        // correctly and its closing brace is found.
        if (ignorar) continue;
        // The table words drive the result: \trowd starts a row and turns text on, \cell moves the
        // collected text into the row, and \row turns text off. Words not named in this chain have
        // no effect.
        if (palavra == "fonttbl" || palavra == "colortbl" || palavra == "stylesheet") ignorar = profundidade;
        else if (palavra == "trowd") naTabela = true, r << QStringList();
        else if (palavra == "cell") r.last() << celula, celula.clear();
        else if (palavra == "row") naTabela = false;
        else if (palavra == "line") celula += u'\n';
        else if (palavra == "tab") celula += u'\t';
        else if (palavra == "u") {
            // The number is a signed 16-bit value, so codes from 32768 up are written as negative
            // numbers: -3 stands for 65533.
            if (naTabela) celula += QChar(char16_t(parametro < 0 ? parametro + 65536 : parametro));
            ++i;  // the fallback character
        }
    }
    // Checked at the end, since a missing or an extra brace could still have given the right
    // cells.
    if (profundidade != 0) throw EFormato("unbalanced groups");
    return r;
}

// CSV as LibreOffice writes it: ";" between cells, quotes around some.
TCelulas LerCSV(const QString& Texto) {
    // Starts with one empty row, so there is always a last row to add cells to.
    TCelulas r{QStringList()};
    QString atual;
    bool aspas = false;
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto[i];
        // Inside quotes, semicolons and line breaks are text and "" stands for one quote: "a""b;c"
        // is the single cell a"b;c.
        if (aspas) {
            if (c == u'"' && i + 1 < Texto.size() && Texto[i + 1] == u'"') atual += u'"', ++i;
            else if (c == u'"') aspas = false;
            else atual += c;
        } else if (c == u'"') {
            aspas = true;
        } else if (c == u';') {
            r.last() << atual, atual.clear();
        } else if (c == u'\n') {
            // A line break ends the cell as well as the row, so a line that ends in a semicolon
            // gives a last empty cell, as the second row's OBS needs.
            r.last() << atual, atual.clear();
            r << QStringList();
        } else if (c != u'\r') {
            atual += c;
        }
    }
    // Picks up a last line that has no line break after it. When the text does end with one, the
    // row just opened is still empty and is removed by the next line.
    if (!atual.isEmpty() || !r.last().isEmpty()) r.last() << atual;
    if (r.last().isEmpty()) r.removeLast();
    return r;
}

// One format under test: how to export it, the extension expected, the function that reads it
// back, and what becomes of a line break inside a cell.
struct TFormatoLido {
    TmxExportType Tipo;
    const char* Extensao;
    TCelulas (*Ler)(const QByteArray&);
    const char* Quebra;  // the memo's line break as the format keeps it
};
// Word is read with the RTF reader, so its .doc file must hold RTF. DIF and SYLK keep no line
// break within a cell and have a blank in its place.
const TFormatoLido FormatosLidos[] = {{xtRTF, "rtf", LerRTF, "\n"},
                                      {xtWord, "doc", LerRTF, "\n"},
                                      {xtDIF, "dif", LerDIF, " "},
                                      {xtSYLK, "slk", LerSYLK, " "}};

// Writes the grid in Tipo through the file chooser, which gets a name
// without extension ("consulta-" and the extension); returns the file written.
QString Exportar(TmxDCDBGridExport& Exportador, TmxExportType Tipo, const QdTeste::TPastaTemporaria& Pasta,
                 const char* Extensao) {
    // The extension is part of the base name because LibreOffice later converts several of these
    // files into one folder: the RTF and the Word file would otherwise both become consulta.txt.
    const QString nome = Pasta.Arquivo(QStringLiteral("consulta-") + QLatin1String(Extensao));
    TArquivosRoteirizados arquivos(nome);
    Exportador.ExportType = Tipo;
    // A failed export is reported without stopping, so the caller still gets the name and then
    // fails on reading the file.
    EXPECT_TRUE(Exportador.Export());
    return nome + u'.' + QLatin1String(Extensao);
}

}  // namespace tst_mxDCDBGridExport_impl

TEST_F(GridExport, RtfWordDifAndSylkReadBackAsTheGridShowsIt) {
    QdTeste::TPastaTemporaria pasta;
    for (const TFormatoLido& f : FormatosLidos) {
        SCOPED_TRACE(f.Extensao);
        const QString arquivo = Exportar(Exportador, f.Tipo, pasta, f.Extensao);
        // A reader's exception becomes a failure of its own format, and the loop goes on to the
        // remaining ones.
        try {
            EXPECT_EQ(f.Ler(QdTeste::LerArquivo(arquivo)), CelulasEsperadas(QString::fromLatin1(f.Quebra)));
        } catch (const EFormato& E) {
            ADD_FAILURE() << E.what();
        }
    }
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 2) << "back on the user's row";
}

TEST_F(GridExport, RowNumbersAndTheExportDateInTheTableFormats) {
    Exportador.Options |= xoRowNumbers | xoShowExportDate;
    QdTeste::TPastaTemporaria pasta;
    const TCelulas dif = LerDIF(QdTeste::LerArquivo(Exportar(Exportador, xtDIF, pasta, "dif")));
    // The titles and two rows. LerDIF has already matched the header's column count with the
    // cells, so the row number column must be included in it.
    ASSERT_EQ(dif.size(), 3);
    // The row number column has no title.
    EXPECT_EQ(dif[0].value(0), QString());
    // The first "2" is the row number and the second the code, which are equal for this row.
    EXPECT_EQ(dif[2].mid(0, 2), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    const QByteArray rtf = QdTeste::LerArquivo(Exportar(Exportador, xtRTF, pasta, "rtf"));
    EXPECT_TRUE(rtf.contains("Criado: 10:30 13/12/2026\\par")) << rtf.left(400).toStdString();
    // The date paragraph stands outside the table and LerRTF leaves it out, so row 0 is still the
    // titles and row 1 starts with its number.
    EXPECT_EQ(LerRTF(rtf).value(1).value(0), QStringLiteral("1"));
}

// LibreOffice, where it is installed, opens each file: the spreadsheet
// formats are saved as CSV and must give the grid's cells; the documents
// (RTF and Word) are saved as plain text, one line per cell (and per line
// of a cell), and must give the grid's texts in order.
TEST_F(GridExport, LibreOfficeReadsRtfWordDifAndSylkBack) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    QdTeste::TPastaTemporaria pasta;
    QStringList documentos, planilhas;
    for (const TFormatoLido& f : FormatosLidos)
        (f.Tipo == xtRTF || f.Tipo == xtWord ? documentos : planilhas) << Exportar(Exportador, f.Tipo, pasta, f.Extensao);
    // A profile of its own in the temporary folder keeps the user's settings, and a LibreOffice
    // that may already be open, out of the conversion.
    const QString perfil = QUrl::fromLocalFile(pasta.Arquivo(QStringLiteral("perfil"))).toString();
    auto converter = [&](const QStringList& Arquivos, const QString& Formato) {
        QProcess p;
        p.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") + perfil, QStringLiteral("--headless"),
                                     QStringLiteral("--convert-to"), Formato, QStringLiteral("--outdir"),
                                     pasta.Arquivo(QStringLiteral("lido"))} +
                             Arquivos);
        // Allows up to five minutes, as the first start also has to create the new profile.
        ASSERT_TRUE(p.waitForFinished(300000)) << "LibreOffice did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    // 59 and 34 are the character codes of the semicolon and the quote, the two characters LerCSV
    // works with.
    converter(planilhas, QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"));
    converter(documentos, QStringLiteral("txt:Text (encoded):UTF8"));
    for (const TFormatoLido& f : FormatosLidos) {
        SCOPED_TRACE(f.Extensao);
        const bool documento = f.Tipo == xtRTF || f.Tipo == xtWord;
        const QString lido = QString::fromUtf8(QdTeste::LerArquivo(
            pasta.Arquivo(QStringLiteral("lido/consulta-%1.%2")
                              .arg(QLatin1String(f.Extensao), documento ? QStringLiteral("txt") : QStringLiteral("csv")))));
        const TCelulas esperadas = CelulasEsperadas(QString::fromLatin1(f.Quebra));
        if (!documento) {
            EXPECT_EQ(LerCSV(lido), esperadas);
            continue;
        }
        // Lays the table out as one list of lines. Fifteen cells, one of them with a break, make
        // sixteen lines, and the empty last cell is removed again below.
        QStringList textos;
        for (const QStringList& linha : esperadas)
            for (const QString& celula : linha) textos << celula.split(u'\n');
        QStringList linhas = lido.split(u'\n');
        // Takes off what belongs to the text file and not to the cells: a byte order mark at the
        // start and a carriage return at the end of a line.
        for (QString& l : linhas) {
            if (l.startsWith(QChar(0xFEFF))) l.remove(0, 1);
            if (l.endsWith(u'\r')) l.chop(1);
            l.remove(QChar(0x2006));  // LibreOffice's text keeps a run of blanks with six-per-em spaces between
        }
        while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
        while (!textos.isEmpty() && textos.last().isEmpty()) textos.removeLast();
        // Empty lines at the end were removed from both lists, because the last cell is empty and
        // the file's own final line break looks the same.
        EXPECT_EQ(linhas, textos);
    }
}

// "Apenas Ver" asks no name: the file goes to the temporary folder and the
// desktop opens it; when nothing can open it, the user is told where it is.
TEST_F(GridExport, ViewOnlyOpensATemporaryFileWithoutAskingAName) {
    // This path must not be used: a view-only export is not supposed to ask for a name, and the
    // last check of the test sees that nothing was asked.
    TArquivosRoteirizados arquivos(QStringLiteral("/nao/deve/ser/usado"));
    for (const bool abre : {true, false}) {
        SCOPED_TRACE(abre);
        QdTeste::TCaixasRoteirizadas caixas;
        // Stands in for the desktop and answers that the file could be opened in the first round
        // and that it could not in the second.
        QdTeste::TShellRoteirizado shell(abre);
        QdTeste::TModalRoteirizado modal;
        QStringList formatos;
        modal.Esperar([&](TForm& F) {
            auto* lista = F.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
            for (int i = 0; i < lista->count(); ++i) formatos << lista->item(i)->text();
            // The row is found by the format's name, so the choice does not depend on the order,
            // which is compared separately below.
            lista->setCurrentRow(int(formatos.indexOf(QStringLiteral("Data Interchange Format"))));
            F.findChild<QRadioButton*>(QStringLiteral("rbApenasVer"))->setChecked(true);
            return int(mrOk);
        });
        ASSERT_TRUE(Exportador.Execute());
        EXPECT_EQ(formatos, (QStringList{QStringLiteral("Documento HTML"), QStringLiteral("Documento Excel"),
                                         QStringLiteral("Documento Word"), QStringLiteral("Arquivo de texto"),
                                         QStringLiteral("CSV (Comma delimited)"), QStringLiteral("Texto (Tab delimitador)"),
                                         QStringLiteral("Rich Formato de Texto"), QStringLiteral("Data Interchange Format"),
                                         QStringLiteral("Arquivos SYLK"), QStringLiteral("Área de transferência")}));
        const QString arquivo = Exportador.ArquivoVisualizado();
        // The desktop is asked once, and for the very file the exporter says it wrote, in both
        // rounds.
        EXPECT_EQ(shell.Abertos, QStringList{arquivo});
        EXPECT_TRUE(arquivo.startsWith(QDir::tempPath()) && arquivo.endsWith(QStringLiteral(".dif"))) << arquivo.toStdString();
        EXPECT_EQ(LerDIF(QdTeste::LerArquivo(arquivo)), CelulasEsperadas(QStringLiteral(" ")));
        // A box appears only when opening failed, and it must name the file's path, since the user
        // has no other way to find it.
        EXPECT_EQ(caixas.Caixas().size(), abre ? 0 : 1);
        if (!abre) { EXPECT_TRUE(caixas.Ultima().Texto.contains(arquivo)); }
        // The file lies in the system's temporary folder and not in the test's own, so the test
        // removes it itself.
        QFile::remove(arquivo);
    }
    EXPECT_TRUE(arquivos.Pedidos.isEmpty());
}

// The name without extension gets the format's; a file that exists is
// replaced only on "Sim".
TEST_F(GridExport, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("consulta.slk"));
    QdTeste::GravarArquivo(arquivo, "anterior");
    Exportador.ExportType = xtSYLK;
    // "No" has to come first, because "yes" overwrites the old content that the "no" round
    // compares with.
    for (const int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta);
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(resposta);
        // The chooser returns a name that does not exist as such. The question must therefore be
        // about the name completed with .slk, which is what the expected text contains.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("consulta")));
        EXPECT_EQ(Exportador.Export(), resposta == IDYES);
        EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?").arg(arquivo));
        // Checked in both directions: the old content must survive a "no" and must be gone after a
        // "yes".
        EXPECT_EQ(QdTeste::LerArquivo(arquivo) == "anterior", resposta == IDNO);
    }
}
