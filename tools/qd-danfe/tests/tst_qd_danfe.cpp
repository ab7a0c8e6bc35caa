#include <Barcode.h>
#include <DanfeDados.h>
#include <DanfeRelatorios.h>

#include <LeitorZbar.h>
#include <QdTesting.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <utility>

namespace tst_qd_danfe_impl {

const QString Chave = QStringLiteral("35261211222333000181550010000001231876543206");

QByteArray NotaUmItem() { return QdTeste::LerArquivo(qEnvironmentVariable("QD_TEST_DATA") + "/nfe-1-item.xml"); }

// The same note with Itens lines, item i coded "P<i>" (descriptions long
// enough to wrap now and then).
QByteArray NotaComItens(int Itens) {
    QByteArray xml = NotaUmItem();
    const qsizetype ini = xml.indexOf("<det nItem=\"1\">"), fim = xml.indexOf("</det>") + 6;
    const QByteArray modelo = xml.mid(ini, fim - ini);
    QByteArray dets;
    for (int i = 1; i <= Itens; ++i) {
        QByteArray det = modelo;
        det.replace("nItem=\"1\"", "nItem=\"" + QByteArray::number(i) + '"');
        det.replace("<cProd>000123</cProd>", "<cProd>P" + QByteArray::number(i) + "</cProd>");
        if (i % 7 == 0)
            det.replace("8MM</xProd>",
                        "8MM COM ARRUELA DE PRESSAO E PORCA AUTOTRAVANTE EMBALAGEM COM CEM UNIDADES</xProd>");
        dets += det;
    }
    return xml.replace(ini, fim - ini, dets);
}

// The same note printed as the settings' "Paisagem" writes it: tpImp 2.
QByteArray EmPaisagem(QByteArray Xml) {
    EXPECT_TRUE(Xml.contains("<tpImp>1</tpImp>"));
    return Xml.replace("<tpImp>1</tpImp>", "<tpImp>2</tpImp>");
}

// The issuer with an alphanumeric CNPJ (Receita Federal's format: twelve
// letters or digits and two check digits), which the key then carries.
const QString ChaveAlfanumerica = QStringLiteral("35261212ABC34501DE35550010000001231876543207");

QByteArray NotaCnpjAlfanumerico() {
    QByteArray xml = NotaUmItem();
    xml.replace(Chave.toLatin1(), ChaveAlfanumerica.toLatin1());
    xml.replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>12ABC34501DE35</CNPJ>");
    return xml;
}

QByteArray NFCe() {
    QByteArray xml = NotaUmItem();
    xml.replace("<mod>55</mod>", "<mod>65</mod>");
    xml.replace("</infNFe>",
                "</infNFe><infNFeSupl><qrCode><![CDATA[https://www.homologacao.nfce.fazenda.sp.gov.br/"
                "qrcode?p=35261211222333000181550010000001231876543206|2|2|1|ABCDEF]]></qrCode>"
                "<urlChave>www.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>");
    return xml;
}

const QByteArray CartaCorrecao =
    R"(<?xml version="1.0" encoding="UTF-8"?><procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00">)"
    R"(<evento versao="1.00"><infEvento Id="ID1101103526121122233300018155001000000123187654320601"><cOrgao>35</cOrgao>)"
    R"(<tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>35261211222333000181550010000001231876543206</chNFe>)"
    R"(<dhEvento>2026-12-15T09:00:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento>)"
    R"(<verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>Carta de Correcao</descEvento>)"
    R"(<xCorrecao>ONDE SE LE PESO BRUTO 1,500 LEIA-SE 1,800</xCorrecao><xCondUso>A Carta de Correcao e disciplinada)"
    R"( pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970.</xCondUso></detEvento></infEvento></evento>)"
    R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><cOrgao>35</cOrgao><cStat>135</cStat><tpEvento>110110</tpEvento>)"
    R"(<nSeqEvento>2</nSeqEvento><dhRegEvento>2026-12-15T09:00:05-03:00</dhRegEvento><nProt>135260000099999</nProt>)"
    R"(</infEvento></retEvento></procEventoNFe>)";

// Every text of a page, and the filled rectangles (the barcode's bars) of its first band.
QStringList Textos(const TQRPreparedPage& Pagina) {
    QStringList t;
    for (const auto& b : Pagina.Bands)
        for (const auto& i : b.Items)
            if (i.Kind == TQRPrimitiveKind::Text) t << i.Text;
    return t;
}

// The bars of a page read back as modules, the narrowest bar one module.
QString BarrasLidas(const TQRPreparedPage& Pagina) {
    QList<QRectF> barras;
    for (const auto& b : Pagina.Bands)
        for (const auto& i : b.Items)
            if (i.Kind == TQRPrimitiveKind::Rect && i.Brush.style() == Qt::SolidPattern) barras << i.Rect;
    if (barras.isEmpty()) return {};
    qreal modulo = barras[0].width();
    for (const QRectF& r : barras) modulo = std::min(modulo, r.width());
    QString m;
    qreal x = barras[0].left();
    for (const QRectF& r : barras) {
        m += QString(qRound((r.left() - x) / modulo), QLatin1Char('0'));
        m += QString(qRound(r.width() / modulo), QLatin1Char('1'));
        x = r.right();
    }
    return m;
}

QString Code128C(const QString& Texto) {
    TBarcode b;
    b.SetKind(bcCode128C);
    b.SetText(Texto);
    return b.Modules();
}

struct TExecucao {
    int Codigo = -1;
    QString Erro;
    QString Saida;
};

// SemTela: as from a terminal or a service with no display at all, and no
// platform chosen (the tests' own offscreen choice removed).
TExecucao RodarPrograma(const QStringList& Argumentos, bool SemTela = false) {
    QProcess p;
    if (SemTela) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) ambiente.remove(nome);
        p.setProcessEnvironment(ambiente);
    }
    p.start(qEnvironmentVariable("QD_DANFE"), Argumentos);
    EXPECT_TRUE(p.waitForFinished(-1));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

// The words pdftotext reads in the PDF, sorted: two layouts of the same note
// give the same list when each prints every field the other does.
QStringList PalavrasDoPdf(const QString& Pdf) {
    QStringList palavras =
        QdTeste::TextoDoPdf(Pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    palavras.sort();
    return palavras;
}

// What is in one list of words and not in the other, each word as often as it is missing.
QStringList Sobra(QStringList De, const QStringList& Menos) {
    for (const QString& p : Menos) De.removeOne(p);
    return De;
}

// The first page of the PDF as pdftoppm draws it at a printer's 300 dpi.
QString PrimeiraPaginaPng(const QString& Pdf, const QString& Prefixo) {
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"), QStringLiteral("1"),
                                 QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                 QStringLiteral("-png"), Pdf, Prefixo}),
              0);
    return Prefixo + QStringLiteral(".png");
}

void SalvarFoto(const TQRPreparedReport& Relatorio, const QString& Nome) {
    const QString pasta = qEnvironmentVariable("QD_FOTOS");
    if (!pasta.isEmpty()) Relatorio.ExportToPng(QDir(pasta).filePath(Nome), 0, 150);
}

}  // namespace tst_qd_danfe_impl

using namespace tst_qd_danfe_impl;

TEST(LerNotaDANFE, ReadsWhatTheDANFEPrints) {
    const TDanfeNota n = LerNotaDANFE(NotaUmItem());
    EXPECT_EQ(n.Chave, Chave);
    EXPECT_EQ(n.Numero, "000.000.123");
    EXPECT_EQ(n.Serie, "001");
    EXPECT_EQ(n.Emissao, "14/12/2026 10:20:30");  // the note's own clock, not converted
    EXPECT_EQ(n.Protocolo, "135260000012345 - 14/12/2026 10:21:05");
    EXPECT_EQ(n.Emitente.CNPJCPF, "11.222.333/0001-81");
    EXPECT_EQ(n.Emitente.Endereco.Logradouro, "RUA DAS FLORES, 100, SALA 2");
    EXPECT_EQ(n.Destinatario.Endereco.CEP, "20040-002");
    EXPECT_EQ(n.ModalidadeFrete, "0-EMITENTE");
    EXPECT_EQ(n.PesoBruto, "1,500");
    ASSERT_EQ(n.Itens.size(), 1);
    const TDanfeItem& i = n.Itens[0];
    EXPECT_EQ(QStringList({i.CST, i.Quantidade, i.ValorUnitario, i.ValorTotal, i.AliquotaICMS, i.ValorIPI}),
              QStringList({"000", "10,0000", "1,5000", "15,00", "12,00", "0,75"}));
    EXPECT_EQ(n.ValorTotal, "15,75");
    EXPECT_TRUE(n.Homologacao);
}

TEST(LerNotaDANFE, RefusesWhatIsNotAnNFe) {
    using QdTeste::Lanca;
    EXPECT_TRUE(Lanca<Exception>([] { LerNotaDANFE("<nfeProc><NFe>"); },
                                 QStringLiteral("O arquivo informado não é um XML válido.")));
    EXPECT_TRUE(Lanca<Exception>([] { LerNotaDANFE("<cteProc/>"); },
                                 QStringLiteral("O XML informado não contém uma NF-e (grupo infNFe).")));
    EXPECT_TRUE(Lanca<Exception>([] { LerCartaCorrecao(NotaUmItem()); },
                                 QStringLiteral("O XML informado não contém uma Carta de Correção (evento 110110).")));
}

// The protocol printed as the note's authorisation must be its own and
// authorise it; a note without one (contingency) still prints.
TEST(LerNotaDANFE, PrintsOnlyTheNotesOwnAuthorisingProtocol) {
    const QByteArray protocolo = "<chNFe>" + Chave.toLatin1() + "</chNFe>";
    const QString outra = QStringLiteral("35261211222333000181550010000001241876543201");
    struct {
        const char* Caso;
        QByteArray De, Para;  // the change to the protocol of the note
        QString Erro;         // empty: printed with its protocol
    } const casos[] = {
        {"another note's key", protocolo, "<chNFe>" + outra.toLatin1() + "</chNFe>",
         "DANFE não impresso: A chave do protocolo (" + outra + ") não é a desta nota (" + Chave + ")."},
        {"production protocol", "<infProt><tpAmb>2</tpAmb>", "<infProt><tpAmb>1</tpAmb>",
         "DANFE não impresso: O ambiente do protocolo (1 - produção) não é o desta nota (2 - homologação)."},
        {"denied 110", "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e",
         "<cStat>110</cStat><xMotivo>Uso Denegado",
         "DANFE não impresso: o protocolo não autoriza o uso da NF-e (110 - Uso Denegado)."},
        {"denied 301", "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e",
         "<cStat>301</cStat><xMotivo>Uso Denegado: Irregularidade fiscal do emitente",
         "DANFE não impresso: o protocolo não autoriza o uso da NF-e (301 - Uso Denegado: Irregularidade fiscal do "
         "emitente)."},
        {"rejected 539", "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e",
         "<cStat>539</cStat><xMotivo>Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso",
         "DANFE não impresso: o protocolo não autoriza o uso da NF-e (539 - Rejeição: Duplicidade de NF-e com "
         "diferença na Chave de Acesso)."},
        {"authorised", "", "", ""},
        {"authorised late", "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e",
         "<cStat>150</cStat><xMotivo>Autorizado o uso da NF-e, autorização concedida fora de prazo", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QByteArray xml = NotaUmItem();
        if (!c.De.isEmpty()) {
            ASSERT_TRUE(xml.contains(c.De));
            xml.replace(c.De, c.Para);
        }
        if (c.Erro.isEmpty()) {
            EXPECT_EQ(LerNotaDANFE(xml).Protocolo, "135260000012345 - 14/12/2026 10:21:05");
        }
        else
            EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { LerNotaDANFE(xml); }, c.Erro));
    }
}

TEST(TqrDANFE, HeaderCarriesTheKeyAsCode128COnEveryPage) {
    for (const bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        const TDanfeNota nota = LerNotaDANFE(paisagem ? EmPaisagem(NotaComItens(120)) : NotaComItens(120));
        TqrDANFE danfe(nota);
        const TQRPreparedReport r = danfe.Prepare();
        ASSERT_GE(r.PageCount(), 3);
        const QString total = QString::number(r.PageCount());
        for (int p = 0; p < r.PageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            const QStringList t = Textos(r.Pages[p]);
            EXPECT_TRUE(t.contains("3526 1211 2223 3300 0181 5500 1000 0001 2318 7654 3206"));
            EXPECT_TRUE(t.contains(QStringLiteral("FOLHA %1/%2").arg(p + 1).arg(total)));
            EXPECT_EQ(BarrasLidas(r.Pages[p]), Code128C(Chave));
            // The receipt stub and the parties only on the first page.
            EXPECT_EQ(t.contains("DATA DE RECEBIMENTO"), p == 0);
            EXPECT_EQ(t.contains("CÁLCULO DO IMPOSTO"), p == 0);
        }
        if (!paisagem) SalvarFoto(r, QStringLiteral("danfe.png"));
    }
}

// Landscape: the portrait's stub turned to run up the first page's left
// edge, its NF-e number at the top, and everything else beside it; nothing
// of either sheet past its printable area.
TEST(TqrDANFE, LandscapeStubRunsUpTheLeftEdgeBesideTheBlocks) {
    for (const bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        TqrDANFE danfe(LerNotaDANFE(paisagem ? EmPaisagem(NotaComItens(30)) : NotaComItens(30)));
        const TQRPreparedReport r = danfe.Prepare();
        EXPECT_EQ(r.Page.Orientation, paisagem ? poLandscape : poPortrait);
        ASSERT_GE(r.PageCount(), 2);
        const QRectF folha(0, 0, r.Page.WidthPx(), r.Page.HeightPx());  // from the margins
        const qreal blocos = paisagem ? MmToPx(18) : 0;
        for (int p = 0; p < r.PageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            std::map<QString, QRectF> canhoto;
            for (const auto& b : r.Pages[p].Bands)
                for (const auto& i : b.Items) {
                    const QRectF caixa = i.Rect.translated(0, b.Top);
                    // Not QRectF::contains: a line is a box of no height.
                    EXPECT_TRUE(caixa.left() >= -0.5 && caixa.top() >= -0.5 && caixa.right() <= folha.right() + 0.5 &&
                                caixa.bottom() <= folha.bottom() + 0.5)
                        << qPrintable(b.Name + u' ' + i.Text);
                    if (i.Vertical)
                        canhoto[i.Text] = caixa;
                    else if (i.Kind == TQRPrimitiveKind::Text)
                        EXPECT_GE(caixa.left(), blocos - 0.5) << qPrintable(i.Text);
                }
            if (!paisagem || p > 0) {
                EXPECT_TRUE(canhoto.empty());
                continue;
            }
            for (const char* texto : {"DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "NF-e",
                                      "Nº 000.000.123", "SÉRIE 001"}) {
                SCOPED_TRACE(texto);
                ASSERT_EQ(canhoto.count(QString::fromUtf8(texto)), 1U);
                EXPECT_LE(canhoto[QString::fromUtf8(texto)].right(), MmToPx(16));
            }
            EXPECT_LT(canhoto["Nº 000.000.123"].bottom(), canhoto["IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"].top());
            EXPECT_LT(canhoto["IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"].bottom(),
                      canhoto["DATA DE RECEBIMENTO"].top());
        }
    }
}

// The item's tax-situation column is named after the code the issuer's
// regime puts in the items: CSOSN for the Simples Nacional (CRT 1), CST else.
TEST(TqrDANFE, TheSituationColumnIsCSOSNForASimplesNacionalIssuer) {
    QByteArray simples = NotaUmItem();
    simples.replace("<CRT>3</CRT>", "<CRT>1</CRT>");
    simples.replace("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC><pICMS>12.0000</pICMS>"
                    "<vICMS>1.80</vICMS></ICMS00>",
                    "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");
    ASSERT_TRUE(simples.contains("<CSOSN>102</CSOSN>"));
    const struct {
        const char* Caso;
        QByteArray Xml;
        const char* Titulo;
        const char* Outro;
        const char* Codigo;
    } casos[] = {
        {"regime normal", NotaUmItem(), "CST", "CSOSN", "000"},
        {"simples nacional", simples, "CSOSN", "CST", "0102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TDanfeNota nota = LerNotaDANFE(c.Xml);
        EXPECT_EQ(nota.Itens.value(0).CST, QLatin1String(c.Codigo));
        TqrDANFE danfe(nota);
        const QStringList t = Textos(danfe.Prepare().Pages[0]);
        EXPECT_TRUE(t.contains(QLatin1String(c.Titulo))) << qPrintable(t.join(u'|'));
        EXPECT_FALSE(t.contains(QLatin1String(c.Outro)));
        EXPECT_TRUE(t.contains(QLatin1String(c.Codigo)));
    }
}

TEST(TqrDANFE, EveryItemPrintsOnceAndTheAdditionalDataAtTheEnd) {
    for (const bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        TqrDANFE danfe(LerNotaDANFE(paisagem ? EmPaisagem(NotaComItens(120)) : NotaComItens(120)));
        const TQRPreparedReport r = danfe.Prepare();
        QStringList codigos;
        for (int p = 0; p < r.PageCount(); ++p)
            for (const QString& t : Textos(r.Pages[p]))
                if (t.startsWith(QLatin1Char('P')) && t.mid(1).toInt() > 0) codigos << t;
        ASSERT_EQ(codigos.size(), 120);
        for (int i = 0; i < 120; ++i) EXPECT_EQ(codigos[i], QStringLiteral("P%1").arg(i + 1));
        const QStringList ultima = Textos(r.Pages.back());
        EXPECT_TRUE(ultima.contains("INFORMAÇÕES COMPLEMENTARES"));
        EXPECT_TRUE(ultima.filter("SEM VALOR FISCAL").size() == 1);
    }
}

// A description that wraps makes its row taller: the rule between rows
// must not run through any of its lines.
TEST(TqrDANFE, TheRuleBetweenItemsCrossesNoTextOfAWrappedRow) {
    for (const bool paisagem : {false, true}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        const TQRPreparedReport r =
            TqrDANFE(LerNotaDANFE(paisagem ? EmPaisagem(NotaComItens(14)) : NotaComItens(14))).Prepare();
        int embrulhadas = 0;
        for (const auto& pagina : r.Pages)
            for (const auto& b : pagina.Bands) {
                if (b.Name != QLatin1String("Item")) continue;
                embrulhadas += b.Height > MmToPx(3.6) + 0.5;
                for (const auto& linha : b.Items)
                    if (linha.Kind == TQRPrimitiveKind::Line)
                        for (const auto& t : b.Items)
                            if (t.Kind == TQRPrimitiveKind::Text)
                                EXPECT_FALSE(linha.Rect.top() > t.Rect.top() && linha.Rect.top() < t.Rect.bottom())
                                    << qPrintable(t.Text);
            }
        EXPECT_EQ(embrulhadas, 2);  // items 7 and 14
    }
}

TEST(TqrDANFCe, ReceiptHasTheQRCodeTheKeyAndThePayment) {
    TqrDANFCe danfce(LerNotaDANFE(NFCe()));
    const TQRPreparedReport r = danfce.Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    const QStringList t = Textos(r.Pages[0]);
    EXPECT_TRUE(t.contains("3526 1211 2223 3300 0181 5500 1000 0001 2318 7654 3206"));
    EXPECT_TRUE(t.contains("Boleto Bancário"));
    EXPECT_TRUE(t.contains("000123  PARAFUSO SEXTAVADO ACO INOX 8MM"));
    int qrcodes = 0;
    for (const auto& b : r.Pages[0].Bands)
        for (const auto& i : b.Items)
            if (i.Kind == TQRPrimitiveKind::Image) {
                ++qrcodes;
                EXPECT_EQ(i.Rect.width(), i.Rect.height());
                EXPECT_LE(i.Rect.right(), MmToPx(72));  // inside the 80 mm roll's print width
            }
    EXPECT_EQ(qrcodes, 1);
    SalvarFoto(r, QStringLiteral("danfce.png"));
}

TEST(TqrCartaCorrecao, ShowsTheCorrectionOfTheNote) {
    TqrCartaCorrecao cce(LerCartaCorrecao(CartaCorrecao), LerNotaDANFE(NotaUmItem()));
    const TQRPreparedReport r = cce.Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    const QStringList t = Textos(r.Pages[0]);
    EXPECT_TRUE(t.contains("ONDE SE LE PESO BRUTO 1,500 LEIA-SE 1,800"));
    EXPECT_TRUE(t.contains("135260000099999"));
    EXPECT_TRUE(t.contains("CLIENTE EXEMPLO S.A."));
    EXPECT_EQ(BarrasLidas(r.Pages[0]), Code128C(Chave));
    SalvarFoto(r, QStringLiteral("cce.png"));
}

// The program itself, as the station's DANFE road calls it.
TEST(QdDanfe, WritesThePdfOfOneAndOfAHundredAndTwentyItems) {
    QdTeste::TPastaTemporaria pasta;
    struct {
        int Itens;
        int MinPaginas, MaxPaginas;
    } const casos[] = {{1, 1, 1}, {120, 3, 6}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Itens);
        const QString xml = pasta.Arquivo(QStringLiteral("%1-nfe.xml").arg(c.Itens));
        const QString pdf = pasta.Arquivo(QStringLiteral("%1.pdf").arg(c.Itens));
        QdTeste::GravarArquivo(xml, NotaComItens(c.Itens));
        const TExecucao e = RodarPrograma({"a=" + xml, "p=1", "iex=0", "pdf=" + pdf});
        ASSERT_EQ(e.Codigo, 0) << e.Erro.toStdString();
        const QdTeste::TPdfLido lido = QdTeste::LerPdfArquivo(pdf);
        TqrDANFE danfe(LerNotaDANFE(NotaComItens(c.Itens)));
        EXPECT_EQ(lido.Paginas, danfe.Prepare().PageCount());
        EXPECT_GE(lido.Paginas, c.MinPaginas);
        EXPECT_LE(lido.Paginas, c.MaxPaginas);
        EXPECT_EQ(lido.MediaBoxes.value(0), (QList<int>{0, 0, 595, 842}));  // A4 portrait
    }
}

// The station's road and a shell without a display ask only for the PDF.
TEST(QdDanfe, WritesThePdfWithoutADisplay) {
    QdTeste::TPastaTemporaria pasta;
    const QString xml = pasta.Arquivo(QStringLiteral("nfe.xml")), pdf = pasta.Arquivo(QStringLiteral("nfe.pdf"));
    QdTeste::GravarArquivo(xml, NotaUmItem());
    const TExecucao e = RodarPrograma({"a=" + xml, "pdf=" + pdf}, true);
    ASSERT_EQ(e.Codigo, 0) << e.Erro.toStdString();
    EXPECT_EQ(QdTeste::LerPdfArquivo(pdf).Paginas, 1);

    // A preview nobody could see is refused rather than waited for.
    const TExecucao v = RodarPrograma({"a=" + xml, "v=1"}, true);
    EXPECT_EQ(v.Codigo, 2);
    EXPECT_TRUE(v.Erro.startsWith(u"qd-danfe: não há tela para a visualização")) << v.Erro.toStdString();
}

// The note says which sheet it is printed on: tpImp 2 (the settings'
// "Paisagem") every page A4 landscape, with its items running on to the
// next sheet; tpImp 1 the portrait as before.
TEST(QdDanfe, TpImpTwoPrintsEveryPageInLandscape) {
    QdTeste::TPastaTemporaria pasta;
    struct {
        const char* Caso;
        QByteArray Xml;
        int Paginas;
        QList<int> MediaBox;
    } const casos[] = {
        {"tpImp 1", NotaComItens(20), 1, {0, 0, 595, 842}},
        {"tpImp 2", EmPaisagem(NotaComItens(20)), 2, {0, 0, 842, 595}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString xml = pasta.Arquivo(QStringLiteral("nfe.xml")), pdf = pasta.Arquivo(QStringLiteral("nfe.pdf"));
        QdTeste::GravarArquivo(xml, c.Xml);
        const TExecucao e = RodarPrograma({"a=" + xml, "p=1", "iex=0", "pdf=" + pdf});
        ASSERT_EQ(e.Codigo, 0) << e.Erro.toStdString();
        const QdTeste::TPdfLido lido = QdTeste::LerPdfArquivo(pdf);
        ASSERT_EQ(lido.Paginas, c.Paginas);
        for (const QList<int>& m : lido.MediaBoxes) EXPECT_EQ(m, c.MediaBox);
        const QStringList paginas = QdTeste::TextoDoPdf(pdf).split(QLatin1Char('\f'));
        for (int p = 0; p < c.Paginas; ++p)
            EXPECT_TRUE(paginas.value(p).contains(QStringLiteral("FOLHA %1/%2").arg(p + 1).arg(c.Paginas)))
                << qPrintable(paginas.value(p));
        EXPECT_TRUE(paginas.value(c.Paginas - 1).contains(u"P20 "));
    }
}

// The landscape sheet is the portrait's content arranged otherwise: the
// same words read out of both PDFs, the note's values among them, and the
// key's barcode an outside reader decodes from the printed page.
TEST(QdDanfe, LandscapePdfHoldsThePortraitsFieldsAndTheKeysBarcode) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    QdTeste::TPastaTemporaria pasta;
    const QString retrato = pasta.Arquivo(QStringLiteral("retrato.pdf")),
                  paisagem = pasta.Arquivo(QStringLiteral("paisagem.pdf"));
    for (const auto& [xml, pdf] : {std::pair{NotaUmItem(), retrato}, std::pair{EmPaisagem(NotaUmItem()), paisagem}}) {
        const QString arquivo = pasta.Arquivo(QStringLiteral("nfe.xml"));
        QdTeste::GravarArquivo(arquivo, xml);
        const TExecucao e = RodarPrograma({"a=" + arquivo, "pdf=" + pdf});
        ASSERT_EQ(e.Codigo, 0) << e.Erro.toStdString();
    }
    ASSERT_EQ(QdTeste::LerPdfArquivo(paisagem).MediaBoxes.value(0), (QList<int>{0, 0, 842, 595}));

    const QStringList palavrasRetrato = PalavrasDoPdf(retrato), palavrasPaisagem = PalavrasDoPdf(paisagem);
    EXPECT_EQ(Sobra(palavrasRetrato, palavrasPaisagem), QStringList()) << "in the portrait only";
    EXPECT_EQ(Sobra(palavrasPaisagem, palavrasRetrato), QStringList()) << "in the landscape only";
    const TDanfeNota n = LerNotaDANFE(NotaUmItem());
    const QString texto = QdTeste::TextoDoPdf(paisagem).simplified();
    const TDanfeItem& i = n.Itens.value(0);
    for (const QString& valor : {FormatarChave(n.Chave),
                                 n.Numero,
                                 n.Serie,
                                 n.NaturezaOperacao,
                                 n.Protocolo,
                                 n.Emitente.Nome,
                                 n.Emitente.CNPJCPF,
                                 n.Emitente.IE,
                                 n.Destinatario.Nome,
                                 n.Destinatario.CNPJCPF,
                                 n.Destinatario.IE,
                                 n.Destinatario.Endereco.Logradouro,
                                 n.Emissao,
                                 n.SaidaEntrada,
                                 QStringLiteral("R$ ") + n.ValorTotal,
                                 n.Duplicatas.value(0).Vencimento,
                                 n.Transportador.Nome,
                                 n.ModalidadeFrete,
                                 n.PesoBruto,
                                 i.Descricao,
                                 i.NCM,
                                 i.Quantidade,
                                 i.ValorUnitario,
                                 i.ValorTotal,
                                 i.ValorICMS,
                                 n.InformacoesComplementares}) {
        SCOPED_TRACE(valor.toStdString());
        ASSERT_FALSE(valor.isEmpty());
        EXPECT_TRUE(texto.contains(valor));
    }
    EXPECT_EQ(LeitorZbar::Ler(zbarimg, PrimeiraPaginaPng(paisagem, pasta.Arquivo(QStringLiteral("paisagem")))),
              QStringList{"CODE-128:" + Chave});
    SalvarFoto(TqrDANFE(LerNotaDANFE(EmPaisagem(NotaUmItem()))).Prepare(), QStringLiteral("danfe-paisagem.png"));
}

TEST(QdDanfe, HelpShowsTheUsageInPortuguese) {
    const TExecucao e = RodarPrograma({"--help"}, true);
    EXPECT_EQ(e.Codigo, 0);
    EXPECT_TRUE(e.Saida.startsWith(u"Uso: qd-danfe a=<arquivo> [opções]\n")) << e.Saida.toStdString();
    EXPECT_TRUE(e.Saida.contains(u"pdf=<arquivo>"));
    EXPECT_EQ(e.Erro, QString());
}

TEST(QdDanfe, CorrectionLetterAndBadInputs) {
    QdTeste::TPastaTemporaria pasta;
    const QString nfe = pasta.Arquivo(QStringLiteral("nfe.xml")), evento = pasta.Arquivo(QStringLiteral("evento.xml"));
    QdTeste::GravarArquivo(nfe, NotaUmItem());
    QdTeste::GravarArquivo(evento, CartaCorrecao);
    const QString pdf = pasta.Arquivo(QStringLiteral("cce.pdf"));
    const TExecucao cce = RodarPrograma({"a=" + evento, "n=" + nfe, "p=1", "pdf=" + pdf});
    ASSERT_EQ(cce.Codigo, 0) << cce.Erro.toStdString();
    EXPECT_EQ(QdTeste::LerPdfArquivo(pdf).Paginas, 1);

    struct {
        QStringList Args;
        int Codigo;
        const char* Erro;
    } const casos[] = {
        {{"p=1"}, 2, "qd-danfe: informe o arquivo XML da nota com a=<arquivo>"},
        {{"a=" + nfe, "x=1"}, 2, "qd-danfe: argumento desconhecido: x=1"},
        {{"a=" + evento, "pdf=" + pdf}, 1, "qd-danfe: O XML informado não contém uma NF-e (grupo infNFe)."},
        {{"a=" + pasta.Arquivo("nada.xml"), "pdf=" + pdf}, 1, "qd-danfe: Não foi possível abrir o arquivo "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Erro);
        const TExecucao e = RodarPrograma(c.Args);
        EXPECT_EQ(e.Codigo, c.Codigo);
        EXPECT_TRUE(e.Erro.contains(QLatin1Char('\n') + QString::fromUtf8(c.Erro)) ||
                    e.Erro.startsWith(QString::fromUtf8(c.Erro)))
            << e.Erro.toStdString();
    }
}

// A note sent in EPEC contingency has no protocol of its own yet: the DANFE
// shows the EPEC event's, found beside the note's file as the DANFE road leaves it.
TEST(TqrDANFE, EPECContingencyShowsTheEventsProtocol) {
    QdTeste::TPastaTemporaria pasta;
    QByteArray semProtocolo = NotaUmItem();
    semProtocolo.truncate(semProtocolo.indexOf("<protNFe"));
    semProtocolo += "</nfeProc>";
    const QString arquivo = pasta.Arquivo(Chave + QStringLiteral("-nfe.xml"));
    QdTeste::GravarArquivo(arquivo, semProtocolo);
    const QString aviso =
        QStringLiteral("DANFE impresso em contingência - EPEC regularmente recebido pela Receita Federal do Brasil");

    const TDanfeNota semEPEC = LerArquivoNotaDANFE(arquivo);
    EXPECT_EQ(semEPEC.ProtocoloEPEC, QString());
    EXPECT_TRUE(Textos(TqrDANFE(semEPEC).Prepare().Pages[0]).filter(aviso).isEmpty());

    QdTeste::GravarArquivo(pasta.Arquivo(Chave + QStringLiteral("-ret-DPEC.xml")),
                           R"(<retEvento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><infEvento>)"
                           R"(<cStat>136</cStat><tpEvento>110140</tpEvento><dhRegEvento>2026-12-14T10:25:00-03:00)"
                           R"(</dhRegEvento><nProt>891260000000042</nProt></infEvento></retEvento>)");
    const TDanfeNota comEPEC = LerArquivoNotaDANFE(arquivo);
    const QStringList t = Textos(TqrDANFE(comEPEC).Prepare().Pages[0]);
    EXPECT_TRUE(t.contains("PROTOCOLO DE AUTORIZAÇÃO DO EPEC"));
    EXPECT_TRUE(t.contains("891260000000042 - 14/12/2026 10:25:00"));
    EXPECT_EQ(t.filter(aviso).size(), 1);
}

// zbarimg is the outside reader: what it decodes from the page drawn at a
// printer's 300 dpi, a reader at the counter decodes from the paper.
TEST(DanfeImpresso, BarcodeAndQRCodeDecodeToTheNotesKeyAndQRText) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    const TDanfeNota numerica = LerNotaDANFE(NotaUmItem()), alfanumerica = LerNotaDANFE(NotaCnpjAlfanumerico());
    const TDanfeNota nfce = LerNotaDANFE(NFCe());
    ASSERT_EQ(alfanumerica.Chave, ChaveAlfanumerica);
    ASSERT_EQ(alfanumerica.Emitente.CNPJCPF, "12.ABC.345/01DE-35");
    TDanfeCartaCorrecao carta = LerCartaCorrecao(CartaCorrecao);
    carta.Chave = ChaveAlfanumerica;
    struct {
        const char* Caso;
        std::function<TQRPreparedReport()> Preparar;
        QString Lido;
        const char* Foto;  // the picture kept with the documentation
    } const casos[] = {
        {"numeric CNPJ", [&] { return TqrDANFE(numerica).Prepare(); }, "CODE-128:" + Chave, "danfe-cnpj-numerico.png"},
        {"alphanumeric CNPJ", [&] { return TqrDANFE(alfanumerica).Prepare(); }, "CODE-128:" + ChaveAlfanumerica,
         "danfe-cnpj-alfanumerico.png"},
        {"correction letter, alphanumeric CNPJ", [&] { return TqrCartaCorrecao(carta, alfanumerica).Prepare(); },
         "CODE-128:" + ChaveAlfanumerica, nullptr},
        {"NFC-e", [&] { return TqrDANFCe(nfce).Prepare(); }, "QR-Code:" + nfce.QRCode, nullptr},
    };
    QdTeste::TPastaTemporaria pasta;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString png = pasta.Arquivo(QStringLiteral("pagina.png"));
        const TQRPreparedReport r = c.Preparar();
        r.ExportToPng(png, 0, 300);
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png), QStringList{c.Lido});
        if (c.Foto) SalvarFoto(r, QString::fromLatin1(c.Foto));
    }
}
