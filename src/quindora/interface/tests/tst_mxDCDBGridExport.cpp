#include <mxDCDBGridExport.h>

#include <DBClient.h>
#include <DBGrids.h>
#include <Forms.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <Servicos.h>
#include <SysUtils.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_mxDCDBGridExport_impl {

// The file chooser answers with a name of the test's folder and records what it was asked.
class TArquivosRoteirizados : public IFileDialogs {
public:
    explicit TArquivosRoteirizados(QString Resposta) : FResposta(std::move(Resposta)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TArquivosRoteirizados() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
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
        Linha(2, QStringLiteral("CAFÉ; MOÍDO"), 0.99, EncodeDate(2026, 2, 1), {});
        Dados.First();
        Dados.Next();  // the user was on the second row
        Fonte.SetDataSet(&Dados);
        Grade.SetDataSource(&Fonte);
        Grade.Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        Grade.Columns().Add(QStringLiteral("NOME"), QStringLiteral("Descrição"));
        Grade.Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Preço"));
        Grade.Columns().Add(QStringLiteral("DATA"), QStringLiteral("Emissão"));
        Grade.Columns().Add(QStringLiteral("OBS"));
        Grade.Columns().Add(QStringLiteral("SENHA")).SetVisible(false);
        Exportador.SetDBGrid(&Grade);
    }
    void Linha(int Codigo, const QString& Nome, double Valor, TDateTime Data, const QString& Obs) {
        Dados.Append();
        Dados.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(Codigo);
        Dados.FieldByName(QStringLiteral("NOME")).SetAsString(Nome);
        Dados.FieldByName(QStringLiteral("VALOR")).SetAsFloat(Valor);
        Dados.FieldByName(QStringLiteral("DATA")).SetAsDateTime(Data);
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

TEST_F(GridExport, HtmlEscapesTextAndFollowsTheAlignments) {
    Exportador.Options |= xoShowExportDate;
    const QString html = Exportador.Texto(xtHTML);
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Criado: 10:30 13/12/2026</p>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<th>Código</th><th>Descrição</th><th>Preço</th><th>Emissão</th><th>OBS</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"left\">AÇÚCAR &quot;CRISTAL&quot;</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">R$ 1.234,50</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("segredo"))) << "a hidden column stays hidden";
}

TEST_F(GridExport, RowNumbersAndRulesInFixedText) {
    Exportador.Options |= xoRowNumbers | xoHeaderLine | xoFooterLine;
    Grade.Columns()[4].SetVisible(false);
    const QStringList linhas = Exportador.Texto(xtTXT).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[1], QString(linhas[0].size(), u'-'));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("1               1 AÇÚCAR")));
    EXPECT_EQ(linhas[4], linhas[1]);
}

TEST_F(GridExport, ClipboardGetsTabbedTextAndTheUserIsTold) {
    QdTeste::TCaixasRoteirizadas caixas;
    Exportador.ExportType = xtClipboard;
    Exportador.Options |= xoClipboardMessage;
    ASSERT_TRUE(Exportador.Export());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Exportador.Texto(xtTAB));
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Os dados foram copiados para área de transferência"));
}

TEST_F(GridExport, ChooserPicksTheFormatAndTheFileNameComesFromTheFileService) {
    QdTeste::TPastaTemporaria pasta;
    TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("resultado")));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto* lista = F.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
        EXPECT_EQ(lista->currentItem()->text(), QStringLiteral("Documento Excel")) << "Excel comes preselected";
        lista->setCurrentItem(lista->findItems(QStringLiteral("CSV (Comma delimited)"), Qt::MatchExactly).value(0));
        return int(mrOk);
    });
    ASSERT_TRUE(Exportador.Execute());
    EXPECT_EQ(arquivos.Pedidos, QStringList{QStringLiteral("Documento Salvo|CSV (Comma delimited) (*.csv)")});
    EXPECT_EQ(QString::fromUtf8(QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("resultado.csv")))),
              Exportador.Texto(xtCSV));
}

TEST_F(GridExport, GivingUpTheFileNameWritesNothing) {
    TArquivosRoteirizados arquivos{QString()};
    int inicios = 0;
    Exportador.OnBeginExport = [&] { ++inicios; };
    Exportador.ExportType = xtCSV;
    EXPECT_FALSE(Exportador.Export());
    EXPECT_EQ(inicios, 0);
}

TEST_F(GridExport, WidthsByFieldType) {
    EXPECT_EQ(Exportador.LarguraCampo(Dados.FieldByName(QStringLiteral("NOME"))), 20);
    EXPECT_EQ(Exportador.LarguraCampo(Dados.FieldByName(QStringLiteral("VALOR"))), 15);
    EXPECT_EQ(Exportador.LarguraCampo(Dados.FieldByName(QStringLiteral("DATA"))), 10);
    EXPECT_EQ(Exportador.ColumnCount(), 5);
    EXPECT_EQ(Exportador.RecordCount(), 2);
}

TEST_F(GridExport, TenThousandRowsMakeAValidWorkbook) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) GTEST_SKIP() << "unzip is not installed";
    for (int i = 3; i <= 10000; ++i)
        Linha(i, QStringLiteral("ITEM Nº %1").arg(i), i * 1.25, EncodeDate(2026, 1 + i % 12, 1 + i % 28), {});
    QdTeste::TPastaTemporaria pasta;
    const QString nome = pasta.Arquivo(QStringLiteral("consulta.xlsx"));
    TArquivosRoteirizados arquivos(nome);
    Exportador.ExportType = xtExcel;
    ASSERT_TRUE(Exportador.Export());

    QProcess lista;
    lista.start(unzip, {QStringLiteral("-l"), nome});
    ASSERT_TRUE(lista.waitForFinished());
    EXPECT_EQ(lista.exitCode(), 0);
    EXPECT_TRUE(lista.readAllStandardOutput().contains("xl/worksheets/sheet1.xml"));
}
