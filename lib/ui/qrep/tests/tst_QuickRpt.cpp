#include <QRExport.h>
#include <QRPreview.h>
#include <QuickRpt.h>

#include <DBClient.h>
#include <QdTesting.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <numeric>

namespace {

struct TItem {
    const char* Grupo;
    const char* Nome;
    double Valor;
};

void CriarVendas(TClientDataSet& Cds, const std::vector<TItem>& Itens) {
    Cds.FieldDefs().Add(QStringLiteral("GRUPO"), ftString, 20);
    Cds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
    Cds.FieldDefs().Add(QStringLiteral("VALOR"), ftBCD, 2);
    Cds.CreateDataSet();
    for (const TItem& i : Itens) {
        Cds.Append();
        Cds.FieldByName(QStringLiteral("GRUPO")).SetAsString(QString::fromUtf8(i.Grupo));
        Cds.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(i.Nome));
        Cds.FieldByName(QStringLiteral("VALOR")).SetAsFloat(i.Valor);
        Cds.Post();
    }
    Cds.MergeChangeLog();
}

// A listing by group: page header with the date and "Página n de N", a
// column header, the detail, a group footer with its sum and count, a
// summary with the grand total and a page footer.
class TListagem : public TQuickRep {
public:
    explicit TListagem(TClientDataSet& Dados, qreal AlturaDetalhe = 18) {
        DataSet = &Dados;
        ReportTitle = QStringLiteral("VENDAS POR GRUPO");
        TQRBand* cab = AddBand(rbPageHeader, 40, QStringLiteral("Cabecalho"));
        cab->AddSysData(qrsReportTitle, 0, 4, 300)->Font.setBold(true);
        cab->AddSysData(qrsDateTime, 400, 4, 150, QStringLiteral("Emitido em "));
        TQRSysData* pagina = cab->AddSysData(qrsPageNumberOfCount, 560, 4, 120);
        pagina->Alignment = Qt::AlignRight;
        cab->AddShape(qrsHorLine, 0, 30, 680, 4);

        TQRBand* colunas = AddBand(rbColumnHeader, 20, QStringLiteral("Colunas"));
        colunas->AddLabel(QStringLiteral("Nome"), 0, 2);
        colunas->AddLabel(QStringLiteral("Valor"), 500, 2, 100)->Alignment = Qt::AlignRight;

        TQRBand* detalhe = AddBand(rbDetail, AlturaDetalhe, QStringLiteral("Detalhe"));
        detalhe->AddExpr([] { return QVariant(QStringLiteral("item")); }, 0, 1, 40);
        detalhe->AddDBText(Dados, QStringLiteral("NOME"), 50, 1, 300);
        TQRDBText* valor = detalhe->AddDBText(Dados, QStringLiteral("VALOR"), 500, 1, 100);
        valor->Alignment = Qt::AlignRight;
        valor->Mask = QStringLiteral("#,##0.00");

        TQRBand* rodapeGrupo = AddBand(rbGroupFooter, 24, QStringLiteral("RodapeGrupo"));
        TQRExpr* soma = rodapeGrupo->AddExpr(TQRAggregate::Sum(Dados, QStringLiteral("VALOR")), 500, 2, 100);
        soma->Alignment = Qt::AlignRight;
        soma->Mask = QStringLiteral("#,##0.00");
        soma->ResetAfterPrint = true;
        TQRExpr* conta = rodapeGrupo->AddExpr(TQRAggregate::Count(), 300, 2, 100);
        conta->ResetAfterPrint = true;
        rodapeGrupo->AddShape(qrsRectangle, 0, 0, 680, 24)->Brush = QBrush(QColor(0xe2, 0xe2, 0xe2));

        TQRGroup* grupo = AddGroup(
            QStringLiteral("Grupo"), [&Dados] { return Dados.FieldByName(QStringLiteral("GRUPO")).AsVariant(); },
            rodapeGrupo);
        grupo->Header->Height = 22;
        grupo->Header->AddDBText(Dados, QStringLiteral("GRUPO"), 0, 2, 200)->Font.setBold(true);

        TQRBand* resumo = AddBand(rbSummary, 30, QStringLiteral("Resumo"));
        resumo->AddLabel(QStringLiteral("Total geral"), 0, 6);
        TQRExpr* total = resumo->AddExpr(TQRAggregate::Sum(Dados, QStringLiteral("VALOR")), 500, 6, 100);
        total->Alignment = Qt::AlignRight;
        total->Mask = QStringLiteral("#,##0.00");

        AddBand(rbPageFooter, 20, QStringLiteral("Rodape"))
            ->AddSysData(qrsPageNumber, 0, 2, 100, QStringLiteral("Pág. "));
    }
};

std::vector<TItem> Itens(int PorGrupo) {
    std::vector<TItem> itens;
    static const char* grupos[] = {"FERRAGENS", "TINTAS", "ELÉTRICA"};
    static const char* nomes[] = {"PARAFUSO", "ARRUELA", "PORCA", "PREGO", "BUCHA"};
    for (const char* g : grupos)
        for (int i = 0; i < PorGrupo; ++i) itens.push_back({g, nomes[i % 5], 1.25 * (i + 1)});
    return itens;
}

}  // namespace

TEST(TQuickRep, GroupedListingAcrossPagesMatchesGolden) {
    TClientDataSet dados;
    CriarVendas(dados, Itens(5));
    TListagem rel(dados, 150);  // tall rows keep the dump short
    rel.Page.TopMargin = 15;
    const TQRPreparedReport r = rel.Prepare();
    ASSERT_GT(r.PageCount(), 2);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_grupos.txt"), r.DumpText().toUtf8()));
}

TEST(TQuickRep, BandThatDoesNotFitStartsTheNextPageAboveTheFooter) {
    TClientDataSet dados;
    CriarVendas(dados, {{"A", "UM", 1}, {"A", "DOIS", 2}});
    TQuickRep rel;
    rel.DataSet = &dados;
    rel.Page.TopMargin = rel.Page.BottomMargin = 0;
    const qreal altura = rel.Page.HeightPx();
    rel.AddBand(rbPageFooter, 50, QStringLiteral("Rodape"));
    // Two details fit the body only one at a time: the second moves on.
    rel.AddBand(rbDetail, (altura - 50) * 0.6, QStringLiteral("Detalhe"))
        ->AddDBText(dados, QStringLiteral("NOME"), 0, 0, 100);
    const TQRPreparedReport r = rel.Prepare();
    ASSERT_EQ(r.PageCount(), 2);
    for (const TQRPreparedPage& p : r.Pages) {
        ASSERT_EQ(p.Bands.size(), 2u);
        EXPECT_EQ(p.Bands[0].Name, QStringLiteral("Detalhe"));
        EXPECT_DOUBLE_EQ(p.Bands[0].Top, 0);
        EXPECT_EQ(p.Bands[1].Name, QStringLiteral("Rodape"));
        EXPECT_DOUBLE_EQ(p.Bands[1].Top, altura - 50);
    }
    EXPECT_EQ(r.Pages[1].Bands[0].Items.at(0).Text, QStringLiteral("DOIS"));
}

// A group that goes on to another page shows its header again at the top of
// it, below the column header, with the row of the page's first detail.
TEST(TQuickRep, ReprintedGroupHeaderOpensEachPageTheGroupGoesOnTo) {
    TClientDataSet dados;
    CriarVendas(dados, {{"A", "UM", 1}, {"A", "DOIS", 2}, {"A", "TRES", 3}, {"B", "QUATRO", 4}, {"B", "CINCO", 5}});
    TQuickRep rel;
    rel.DataSet = &dados;
    rel.Page.TopMargin = rel.Page.BottomMargin = 0;
    rel.AddBand(rbColumnHeader, 20, QStringLiteral("Colunas"));
    // Two details and the headers fill a page.
    rel.AddBand(rbDetail, (rel.Page.HeightPx() - 70) / 2, QStringLiteral("Detalhe"))
        ->AddDBText(dados, QStringLiteral("NOME"), 0, 0, 100);
    TQRGroup* grupo = rel.AddGroup(
        QStringLiteral("Grupo"), [&dados] { return dados.FieldByName(QStringLiteral("GRUPO")).AsVariant(); }, nullptr);
    grupo->Header->Height = 20;
    grupo->Header->AddDBText(dados, QStringLiteral("GRUPO"), 0, 0, 100);
    grupo->ReprintOnNewPage = true;
    QStringList paginas;
    for (const TQRPreparedPage& p : rel.Prepare().Pages) {
        QStringList bandas;
        for (const TQRBandInstance& b : p.Bands)
            bandas << (b.Items.empty() ? b.Name : b.Name + u':' + b.Items.front().Text);
        paginas << bandas.join(u'|');
    }
    EXPECT_EQ(paginas, (QStringList{QStringLiteral("Colunas|Grupo:A|Detalhe:UM|Detalhe:DOIS"),
                                    QStringLiteral("Colunas|Grupo:A|Detalhe:TRES|Grupo:B|Detalhe:QUATRO"),
                                    QStringLiteral("Colunas|Grupo:B|Detalhe:CINCO")}));
}

TEST(TQuickRep, EmptyDataSetWithoutPrintIfEmptyGivesNoPages) {
    TClientDataSet dados;
    CriarVendas(dados, {});
    TListagem rel(dados);
    rel.PrintIfEmpty = false;
    EXPECT_EQ(rel.Prepare().PageCount(), 0);
    rel.PrintIfEmpty = true;
    const TQRPreparedReport r = rel.Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    EXPECT_FALSE(r.DumpText().contains(QStringLiteral("Detalhe#")));
    EXPECT_TRUE(r.DumpText().contains(QStringLiteral("Resumo#1")));
}

TEST(TQuickRep, PdfStatesPageCountAndA4MediaBoxOfTheOrientation) {
    struct TCaso {
        TQROrientation Orientacao;
        QList<int> MediaBox;
    };
    const TCaso casos[] = {{poPortrait, {0, 0, 595, 842}}, {poLandscape, {0, 0, 842, 595}}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Orientacao == poPortrait ? "portrait" : "landscape");
        TClientDataSet dados;
        CriarVendas(dados, Itens(18));
        TListagem rel(dados);
        rel.Page.Orientation = c.Orientacao;
        const TQRPreparedReport r = rel.Prepare();
        ASSERT_GT(r.PageCount(), 1);
        QdTeste::TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(QStringLiteral("rel.pdf"));
        r.ExportToPdf(arquivo);
        const QdTeste::TPdfLido lido = QdTeste::LerPdfArquivo(arquivo);
        EXPECT_EQ(lido.Paginas, r.PageCount());
        ASSERT_EQ(lido.MediaBoxes.size(), r.PageCount());
        for (const QList<int>& m : lido.MediaBoxes) EXPECT_EQ(m, c.MediaBox);
    }
}

TEST(TQuickRep, PngIsThePageAtTheRequestedResolutionWithInk) {
    TClientDataSet dados;
    CriarVendas(dados, Itens(2));
    TListagem rel(dados);
    rel.Page.Orientation = poLandscape;
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("p1.png"));
    rel.Prepare().ExportToPng(arquivo, 0, 96);
    const QImage img(arquivo);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(1123, 794));
    // The grey of the group footer's box is drawn somewhere on the page.
    bool achouCinza = false;
    for (int y = 0; y < img.height() && !achouCinza; ++y)
        for (int x = 0; x < img.width() && !achouCinza; ++x) achouCinza = img.pixel(x, y) == qRgb(0xe2, 0xe2, 0xe2);
    EXPECT_TRUE(achouCinza);
}

// The quick answer (letters added up) must never say a text fits where its
// laid-out width does not: at the edge of the box and with letters that
// join, accents and letters outside Latin-1.
TEST(QRTextFits, AnswersAsTheLaidOutWidthDoes) {
    QFont negrito(QStringLiteral("Arial"), 8);
    negrito.setBold(true);
    const QFont fontes[] = {QFont(QStringLiteral("Arial"), 10), negrito, QFont(QStringLiteral("Courier New"), 9),
                            QFont(QStringLiteral("Tahoma"), 12), QFont(QStringLiteral("Times New Roman"), 11)};
    const char* textos[] = {"PRODUTO DE TESTE NUMERO 12345",
                            "fi fl ffi ffl Tf AV Wa",
                            "AÇÃO ÊXITO ñ ü ß ÿ",
                            "1.234.567,89",
                            "Ωμέγα ✓ — “aspas”",
                            "",
                            "W"};
    const double fatores[] = {0.5, 0.97, 0.999, 1.0, 1.001, 1.03, 1.06, 2.0};
    for (const QFont& f : fontes)
        for (const char* t : textos) {
            const QString texto = QString::fromUtf8(t);
            const qreal largura = QRMeasureText(f, texto).width();
            for (double k : fatores)
                EXPECT_EQ(QRTextFits(f, texto, largura * k), largura <= largura * k + 0.01)
                    << f.toString().toStdString() << " \"" << t << "\" x" << k;
        }
}

// What the layout found is what the drawing cuts: the longer text of a box
// that does not grow loses its end, the one that fits shows whole, and the
// page count, known only at the end, is measured where it is drawn.
TEST(TQuickRep, AFixedBoxCutsOnlyTheTextLongerThanIt) {
    TQuickRep rel;
    TQRBand* banda = rel.AddBand(rbTitle, 60, QStringLiteral("Titulo"));
    const QString longo = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    banda->AddLabel(longo, 0, 0, 60);
    TQRLabel* inteiro = banda->AddLabel(longo, 0, 20, 0);
    inteiro->Width = QRMeasureText(inteiro->Font, longo).width();
    banda->AddSysData(qrsPageNumberOfCount, 0, 40, 200);
    const TQRPreparedReport r = rel.Prepare();
    const std::vector<TQRPrimitive>& itens = r.Pages.at(0).Bands.at(0).Items;
    ASSERT_EQ(itens.size(), 3U);
    EXPECT_EQ(itens[0].FitsWidth, std::optional<bool>(false));
    EXPECT_EQ(itens[1].FitsWidth, std::optional<bool>(true));
    EXPECT_EQ(itens[2].Text, QStringLiteral("Página 1 de 1"));
    EXPECT_FALSE(itens[2].FitsWidth.has_value());

    QImage img(1200, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter pintor(&img);
        r.Render(pintor, 0, 96);
    }
    const qreal x0 = MmToPx(r.Page.LeftMargin), y0 = MmToPx(r.Page.TopMargin);
    auto tintaEntre = [&](qreal De, qreal Ate, qreal Topo) {
        for (int y = int(y0 + Topo); y < int(y0 + Topo + 16); ++y)
            for (int x = int(x0 + De); x < int(x0 + Ate); ++x)
                if (qGray(img.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_FALSE(tintaEntre(62, 400, 0)) << "the longer text is cut at its box";
    EXPECT_TRUE(tintaEntre(62, 400, 20)) << "the text that fits shows whole";
}

// A vertical text reads upwards from the bottom of its tall box, as a
// receipt stub down a landscape page's edge: turned the other way, it would
// start at the top. A saved report loads it back still turned.
TEST(TQuickRep, VerticalTextReadsUpwardsInsideItsBoxAndIsSavedSo) {
    TQRPreparedReport r;
    r.Page.Orientation = poLandscape;
    TQRBandInstance banda;
    banda.Name = QStringLiteral("Canhoto");
    banda.BandType = rbTitle;
    banda.Height = 400;
    TQRPrimitive texto;
    texto.Text = QStringLiteral("RECEBEMOS DE COMERCIAL QUINDORA");
    texto.Font = QFont(QStringLiteral("Arial"), 10);
    texto.Rect = QRectF(20, 30, 18, 360);
    texto.Vertical = true;
    banda.Items.push_back(texto);
    r.Pages.push_back({{banda}});

    QImage img(1123, 794, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter pintor(&img);
        r.Render(pintor, 0, 96);
    }
    QRect tinta;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) tinta |= QRect(x, y, 1, 1);
    const QRectF caixa = texto.Rect.translated(MmToPx(r.Page.LeftMargin), MmToPx(r.Page.TopMargin));
    ASSERT_FALSE(tinta.isEmpty());
    EXPECT_TRUE(caixa.adjusted(-1, -1, 1, 1).contains(QRectF(tinta))) << tinta.x() << "," << tinta.y();
    EXPECT_GT(tinta.height(), 10 * tinta.width());
    EXPECT_LT(caixa.bottom() - (tinta.bottom() + 1), 4) << "the line starts at the bottom";
    EXPECT_GT(tinta.top() - caixa.top(), 60) << "and ends well below the top";

    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("canhoto.QRP"));
    TQRPrinter origem;
    origem.Concluir(r);
    origem.Save(arquivo);
    TQRPrinter lido;
    lido.Load(arquivo);
    EXPECT_TRUE(lido.Report().DumpText().contains(QStringLiteral("\"RECEBEMOS DE COMERCIAL QUINDORA\"")));
    EXPECT_EQ(lido.Report().DumpText(), r.DumpText());
    EXPECT_TRUE(r.DumpText().contains(QStringLiteral(" vertical\n")));
    // The HTML sheet turns the line's box about the box's centre (10 mm
    // margins: 66.80, 247.80 px).
    const QString html = QRHtmlExportado(r, QStringLiteral("Canhoto"));
    EXPECT_TRUE(html.contains(QStringLiteral("left:-113.20px;top:238.80px;width:360.00px;height:18.00px;")));
    EXPECT_TRUE(html.contains(QStringLiteral("transform:rotate(-90deg);")));
}

// A control of the caller's own kind prints in its band with the band's
// own; one made for another band is refused, as it would print there.
TEST(TQuickRep, AddControlPrintsTheCallersOwnControl) {
    class TMarca : public TQRPrintable {
    public:
        using TQRPrintable::TQRPrintable;
        void Print(TQRBandInstance& Target) override {
            TQRPrimitive p;
            p.Text = QStringLiteral("MARCA");
            p.Rect = QRectF(Left, Top, Width, Height);
            Target.Items.push_back(p);
        }
    };
    TQuickRep rel;
    TQRBand* titulo = rel.AddBand(rbTitle, 40, QStringLiteral("Titulo"));
    titulo->AddLabel(QStringLiteral("ROTULO"), 0, 0, 50);
    titulo->AddControl(std::make_unique<TMarca>(*titulo, 5, 6, 30, 10));
    const TQRPreparedReport r = rel.Prepare();
    const std::vector<TQRPrimitive>& itens = r.Pages.at(0).Bands.at(0).Items;
    ASSERT_EQ(itens.size(), 2U);
    EXPECT_EQ(itens[1].Text, QStringLiteral("MARCA"));
    EXPECT_EQ(itens[1].Rect, QRectF(5, 6, 30, 10));

    TQRBand* resumo = rel.AddBand(rbSummary, 10, QStringLiteral("Resumo"));
    EXPECT_THROW(resumo->AddControl(std::make_unique<TMarca>(*titulo, 0, 0, 1, 1)), EAssertionFailed);
}

TEST(TQuickRep, ExportToAMissingFolderRaisesWithTheFileName) {
    TClientDataSet dados;
    CriarVendas(dados, Itens(1));
    TListagem rel(dados);
    const TQRPreparedReport r = rel.Prepare();
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("nao-existe/rel.pdf"));
    const QString mensagem = QStringLiteral(
                                 "Não foi possível gravar o arquivo \"%1\". Verifique se a pasta existe e "
                                 "se você tem permissão para gravar nela.")
                                 .arg(arquivo);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { r.ExportToPdf(arquivo); }, mensagem));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { r.ExportToPng(arquivo, 0); }, mensagem));
}

// The preview shows page 1 while the rest is laid out: each page is handed
// over once, in order, already complete (footer included).
TEST(TQuickRep, OnPageReadyHandsOverEachCompletedPageInOrder) {
    TClientDataSet dados;
    CriarVendas(dados, Itens(5));
    TListagem rel(dados, 150);
    std::vector<int> indices;
    std::vector<QString> ultimaBanda;
    rel.OnPageReady = [&](const TQRPreparedReport& Parcial, int Indice) {
        ASSERT_EQ(Parcial.PageCount(), Indice + 1);
        indices.push_back(Indice);
        ultimaBanda.push_back(Parcial.Pages[Indice].Bands.back().Name);
    };
    const TQRPreparedReport r = rel.Prepare();
    ASSERT_GT(r.PageCount(), 2);
    std::vector<int> esperado(r.PageCount());
    std::iota(esperado.begin(), esperado.end(), 0);
    EXPECT_EQ(indices, esperado);
    for (const QString& n : ultimaBanda) EXPECT_EQ(n, QStringLiteral("Rodape"));
}

// A memo breaks its text at the control's width; AutoStretch grows the band
// (and the fit test uses the grown height), otherwise the lines past the
// control's height are cut.
TEST(TQuickRep, MemoWrapsAndStretchesItsBandBeforeTheFitTest) {
    const QStringList texto{QStringLiteral("um dois tres quatro cinco seis sete oito nove dez onze doze"),
                            QStringLiteral("SUPERCALIFRAGILISTICO")};
    struct TCaso {
        const char* Nome;
        bool AutoStretch;
        bool Cortado;
    };
    const TCaso casos[] = {{"stretch", true, false}, {"fixed", false, true}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TClientDataSet dados;
        CriarVendas(dados, {{"A", "UM", 1}});
        TQuickRep rel;
        rel.DataSet = &dados;
        rel.Page.TopMargin = rel.Page.BottomMargin = 0;
        const qreal corpo = rel.Page.HeightPx();
        // The detail leaves room for the memo's own height, not for its lines.
        rel.AddBand(rbDetail, corpo - 40, QStringLiteral("Detalhe"));
        TQRBand* b = rel.AddBand(rbSummary, 20, QStringLiteral("Resumo"));
        TQRMemo* m = b->AddMemo(texto, 0, 0, 80, 20);
        m->AutoStretch = c.AutoStretch;
        const TQRPreparedReport r = rel.Prepare();
        const TQRBandInstance& resumo = r.Pages.back().Bands.back();
        ASSERT_EQ(resumo.Name, QStringLiteral("Resumo"));
        QStringList linhas;
        for (const TQRPrimitive& i : resumo.Items) {
            linhas << i.Text;
            EXPECT_LE(QRMeasureText(m->Font, i.Text).width(), 80.0) << i.Text.toStdString();
        }
        if (c.Cortado) {
            EXPECT_EQ(r.PageCount(), 1);
            EXPECT_DOUBLE_EQ(resumo.Height, 20);
            EXPECT_EQ(linhas.size(), 1);
        } else {
            EXPECT_EQ(r.PageCount(), 2);  // grown, it no longer fits under the detail
            EXPECT_GT(linhas.size(), 5);
            EXPECT_EQ(linhas.join(QLatin1Char(' ')).remove(QLatin1Char(' ')),
                      texto.join(QString()).remove(QLatin1Char(' ')));
            EXPECT_DOUBLE_EQ(resumo.Height, resumo.Items.back().Rect.bottom());
        }
    }
}

// Money columns add up in Currency, with no binary drift, and print through
// Brazilian display masks like the other kinds.
TEST(TQuickRep, MoneySumsAreExactCurrencyAndMasksFormatTheBrazilianWay) {
    TClientDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("VALOR"), ftBCD, 2);
    dados.FieldDefs().Add(QStringLiteral("PESO"), ftFloat, 0);
    dados.FieldDefs().Add(QStringLiteral("DATA"), ftDate, 0);
    dados.CreateDataSet();
    for (int i = 0; i < 10; ++i) {
        dados.Append();
        dados.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(Currency::FromUnits(1000 + 1234567));  // 123,5567
        dados.FieldByName(QStringLiteral("PESO")).SetAsFloat(0.1);
        dados.FieldByName(QStringLiteral("DATA")).SetAsDateTime(EncodeDate(2026, 3, 7));
        dados.Post();
    }
    auto soma = TQRAggregate::Sum(dados, QStringLiteral("VALOR"));
    auto peso = TQRAggregate::Sum(dados, QStringLiteral("PESO"));
    for (dados.First(); !dados.Eof(); dados.Next()) {
        soma->Accumulate();
        peso->Accumulate();
    }
    ASSERT_EQ(soma->Value().userType(), qMetaTypeId<Currency>());
    EXPECT_EQ(soma->Value().value<Currency>(), Currency::FromUnits(12355670));
    EXPECT_EQ(peso->Value().typeId(), QMetaType::Double);

    struct TCaso {
        const char* Campo;
        const char* Mascara;
        const char* Esperado;
    };
    const TCaso casos[] = {
        {"VALOR", "R$ #,##0.00", "R$ 123,56"},
        {"VALOR", "#,##0.00;-#,##0.00", "123,56"},
        {"DATA", "dd/mm/yyyy", "07/03/2026"},
        {"DATA", "", "07/03/2026"},
        {"PESO", "0.000", "0,100"},
    };
    TQuickRep rel;
    rel.DataSet = &dados;
    TQRBand* d = rel.AddBand(rbDetail, 20, QStringLiteral("Detalhe"));
    for (const TCaso& c : casos)
        d->AddDBText(dados, QString::fromLatin1(c.Campo), 0, 0, 100)->Mask = QString::fromLatin1(c.Mascara);
    TQRExpr* total = rel.AddBand(rbSummary, 20, QStringLiteral("Resumo"))
                         ->AddExpr(TQRAggregate::Sum(dados, QStringLiteral("VALOR")), 0, 0, 100);
    total->Mask = QStringLiteral("#,##0.00");
    const TQRPreparedReport r = rel.Prepare();
    const TQRBandInstance& linha = r.Pages[0].Bands[0];
    ASSERT_EQ(linha.Items.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].Mascara);
        EXPECT_EQ(linha.Items[i].Text, QString::fromUtf8(casos[i].Esperado));
    }
    EXPECT_EQ(r.Pages[0].Bands.back().Items.at(0).Text, QStringLiteral("1.235,57"));
}

// Strings bands and sub-details print all their lines after each detail
// record; the strings band's current line is readable while it prints.
TEST(TQuickRep, StringsBandAndSubDetailRepeatAfterEachDetailRecord) {
    TClientDataSet mestre;
    CriarVendas(mestre, {{"A", "UM", 1}, {"B", "DOIS", 2}});
    TClientDataSet filhos;
    CriarVendas(filhos, {{"X", "F1", 1}, {"X", "F2", 2}, {"X", "F3", 3}});
    TQuickRep rel;
    rel.DataSet = &mestre;
    rel.AddBand(rbDetail, 10, QStringLiteral("D"))->AddDBText(mestre, QStringLiteral("NOME"), 0, 0, 100);
    TQRStringsBand* linhas = rel.AddStringsBand(QStringLiteral("S"), 10);
    linhas->Items = {QStringLiteral("l1"), QStringLiteral("l2")};
    linhas->AddExpr([linhas] { return QVariant(linhas->Item()); }, 0, 0, 100);
    TQRSubDetail* sub = rel.AddSubDetail(QStringLiteral("F"), filhos);
    sub->Height = 10;
    sub->AddDBText(filhos, QStringLiteral("NOME"), 0, 0, 100);
    sub->FooterBand = rel.AddBand(rbGroupFooter, 5, QStringLiteral("FimF"));
    const TQRPreparedReport r = rel.Prepare();
    QStringList vistos;
    for (const TQRBandInstance& b : r.Pages.at(0).Bands)
        vistos << b.Name + QLatin1Char(':') + (b.Items.empty() ? QString() : b.Items[0].Text);
    EXPECT_EQ(vistos.join(QLatin1Char(' ')),
              QStringLiteral("D:UM S:l1 S:l2 F:F1 F:F2 F:F3 FimF: D:DOIS S:l1 S:l2 F:F1 F:F2 F:F3 FimF:"));
}

// A logo from a blob is drawn stretched into its control; an empty field
// draws nothing.
TEST(TQuickRep, DBImageDrawsThePictureOfTheFieldStretched) {
    QImage logo(4, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    struct TCaso {
        const char* Nome;
        QByteArray Blob;
        size_t Itens;
    };
    const TCaso casos[] = {{"png", png, 1}, {"null", QByteArray(), 0}, {"not a picture", QByteArray("xyz"), 0}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TClientDataSet dados;
        dados.FieldDefs().Add(QStringLiteral("GLOGOTIPO"), ftBlob, 0);
        dados.CreateDataSet();
        dados.Append();
        if (!c.Blob.isNull()) dados.FieldByName(QStringLiteral("GLOGOTIPO")).SetAsBytes(c.Blob);
        dados.Post();
        TQuickRep rel;
        rel.DataSet = &dados;
        rel.AddBand(rbDetail, 80, QStringLiteral("D"))
            ->AddDBImage(dados, QStringLiteral("GLOGOTIPO"), 2, 3, 77, 70)
            ->Stretch = true;
        const TQRPreparedReport r = rel.Prepare();
        const auto& itens = r.Pages.at(0).Bands.at(0).Items;
        ASSERT_EQ(itens.size(), c.Itens);
        if (c.Itens == 0) continue;
        EXPECT_EQ(itens[0].Kind, TQRPrimitiveKind::Image);
        EXPECT_EQ(itens[0].Rect, QRectF(2, 3, 77, 70));
        EXPECT_EQ(itens[0].Image.pixel(3, 1), qRgb(255, 0, 0));
    }
}
