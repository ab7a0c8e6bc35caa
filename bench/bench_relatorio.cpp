// Two measures of the report engine on a listing of products:
//
// 1. The listing to PDF at 1 000, 10 000 and 100 000 rows (--sizes, a list
//    separated by commas; --rounds, default 5; --keep leaves the files): the engine (Prepare, then
//    the PDF export) against a direct QPdfWriter drawing of the same texts at
//    the same places, read from the same data set. The side that goes first
//    changes every round; the figure is the median of the per-round ratios
//    with their min-max. Both files go through pdftotext and must give the
//    same text. Targets: at most 1.3 x the direct drawing at every size, and
//    10 x the rows in at most 11 x the time.
// 2. The preview's time to first page on a 10 000-row listing (--rows), in
//    alternating rounds:
//      incremental: the preview window on screen, fed each page as the
//                   listing is prepared; the clock stops when page 1 is drawn;
//      whole first: the listing prepared to the end, then page 1 drawn in the
//                   same window (what a preview that waits for the page count
//                   does).
//    Target: page 1 on screen under 200 ms. Pages per second of the whole
//    preparation (preview included) are printed after. Both sides' final
//    reports are compared by their text dumps.
#include <DBClient.h>
#include <Math.h>
#include <QRPreview.h>
#include <QuickRpt.h>

#include "Comparacao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench_relatorio_impl {

void CriarDados(TClientDataSet& Dados, int Linhas) {
    Dados.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
    Dados.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 40);
    Dados.FieldDefs().Add(QStringLiteral("UNIDADE"), ftString, 3);
    Dados.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
    Dados.CreateDataSet();
    for (int i = 1; i <= Linhas; ++i) {
        Dados.Append();
        Dados.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i);
        Dados.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i));
        Dados.FieldByName(QStringLiteral("UNIDADE")).SetAsString(i % 3 ? QStringLiteral("UN") : QStringLiteral("KG"));
        Dados.FieldByName(QStringLiteral("PRECO")).SetAsFloat(0.37 * i);
        Dados.Post();
    }
    Dados.MergeChangeLog();
}

// A listing as the report bases print them: header with title and
// "Página n de N", column titles, one detail line per row, a footer.
class TListagem : public TQuickRep {
public:
    explicit TListagem(TClientDataSet& Dados) {
        DataSet = &Dados;
        ReportTitle = QStringLiteral("LISTAGEM DE PRODUTOS");
        TQRBand* cabecalho = AddBand(rbPageHeader, 40, QStringLiteral("Cabecalho"));
        cabecalho->AddSysData(qrsReportTitle, 0, 4, 400)->Font.setBold(true);
        cabecalho->AddSysData(qrsPageNumberOfCount, 560, 4, 150)->Alignment = Qt::AlignRight;
        cabecalho->AddShape(qrsHorLine, 0, 32, 710, 2);
        TQRBand* colunas = AddBand(rbColumnHeader, 20, QStringLiteral("Colunas"));
        colunas->AddLabel(QStringLiteral("Código"), 0, 2, 60);
        colunas->AddLabel(QStringLiteral("Descrição"), 70, 2, 400);
        colunas->AddLabel(QStringLiteral("Un"), 480, 2, 40);
        colunas->AddLabel(QStringLiteral("Preço"), 600, 2, 100)->Alignment = Qt::AlignRight;
        TQRBand* detalhe = AddBand(rbDetail, 17, QStringLiteral("Detalhe"));
        detalhe->AddDBText(Dados, QStringLiteral("CODIGO"), 0, 1, 60);
        detalhe->AddDBText(Dados, QStringLiteral("DESCRICAO"), 70, 1, 400);
        detalhe->AddDBText(Dados, QStringLiteral("UNIDADE"), 480, 1, 40);
        TQRDBText* preco = detalhe->AddDBText(Dados, QStringLiteral("PRECO"), 600, 1, 100);
        preco->Alignment = Qt::AlignRight;
        preco->Mask = QStringLiteral("#,##0.00");
        AddBand(rbPageFooter, 20, QStringLiteral("Rodape"))
            ->AddSysData(qrsPageNumber, 0, 2, 100, QStringLiteral("Pág. "));
    }
};

struct TMedidas {
    std::vector<double> Total;
    int Paginas = 0;
};

// Shows a preview window, runs Preparar(printer, report) and times until
// page 1 is drawn; the whole run goes to Medidas.
Comparacao::TRodada Rodar(TClientDataSet& Dados, bool Incremental, TMedidas& Medidas) {
    TListagem relatorio(Dados);
    auto* impressora = new TQRPrinter;
    TFormPtr<TfrmQRPreview> janela(TForm::Create<TfrmQRPreview>(impressora));
    janela->Show();
    QApplication::processEvents();
    auto* preview = janela->findChild<TQRPreviewWidget*>(QStringLiteral("QRPreview"));
    QElapsedTimer relogio;
    double primeira = 0;
    auto desenhada = [&] {
        if (primeira == 0 && impressora->PageCount() > 0 && !preview->PaginaAtual().isNull())
            primeira = relogio.nsecsElapsed() / 1e9;
    };
    relogio.start();
    if (Incremental) {
        QObject::connect(impressora, &TQRPrinter::Mudou, desenhada);
        impressora->Preparar(relatorio);
    } else {
        impressora->Concluir(relatorio.Prepare());
        desenhada();
    }
    Medidas.Total.push_back(relogio.nsecsElapsed() / 1e9);
    Medidas.Paginas = impressora->PageCount();
    return {primeira, Comparacao::Resumo(impressora->Report().DumpText().toUtf8())};
}

// The text pdftotext reads from a PDF, digested; empty when it can't be read.
QByteArray TextoDoPdf(const QString& Arquivo) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {Arquivo, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0) return {};
    return Comparacao::Resumo(pdftotext.readAllStandardOutput());
}

// Wall and processor time of one side's run, the processor's too: on a
// shared machine the wall clock also counts the time others had the core.
struct TTempo {
    double Segundos = 0, Cpu = 0;
};

class TCronometro {
public:
    TCronometro() : FCpu(std::clock()) { FRelogio.start(); }
    TTempo Parar() const { return {FRelogio.nsecsElapsed() / 1e9, double(std::clock() - FCpu) / CLOCKS_PER_SEC}; }

private:
    QElapsedTimer FRelogio;
    std::clock_t FCpu;
};

TTempo PdfDoMotor(TClientDataSet& Dados, const QString& Arquivo) {
    const TCronometro cronometro;
    TListagem relatorio(Dados);
    relatorio.ExportToPdf(Arquivo);
    return cronometro.Parar();
}

// What a programmer would write by hand for TListagem: the page count from
// the rows per page, then each page drawn straight on the writer, the same
// texts in the same fonts and boxes (1/96 inch inside the margins).
TTempo PdfDireto(TClientDataSet& Dados, const QString& Arquivo) {
    const TCronometro cronometro;
    constexpr qreal Dpi = 1200, F = Dpi / 96.0;
    const qreal margem = 10 / 25.4 * 96;
    const qreal alturaUtil = (297 - 20) / 25.4 * 96;
    constexpr qreal Cabecalho = 40, Colunas = 20, Detalhe = 17, Rodape = 20;
    const int porPagina = int((alturaUtil - Rodape - Cabecalho - Colunas) / Detalhe);
    const int linhas = Dados.RecordCount();
    const int paginas = std::max(1, (linhas + porPagina - 1) / porPagina);

    QPdfWriter pdf(Arquivo);
    pdf.setResolution(int(Dpi));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter p(&pdf);
    QFont fonte(QStringLiteral("Arial"), 10);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    QFont negrito = fonte;
    negrito.setBold(true);
    const qreal alturaTexto = QFontMetricsF(fonte, &pdf).height() / F;
    auto texto = [&](qreal X, qreal Y, qreal Largura, const QString& Texto, Qt::Alignment Alinhamento = Qt::AlignLeft) {
        p.drawText(QRectF((margem + X) * F, (margem + Y) * F, Largura * F, alturaTexto * F),
                   int(Alinhamento | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), Texto);
    };
    const QString titulo = QStringLiteral("LISTAGEM DE PRODUTOS"), total = QString::number(paginas);
    const QString mascara = QStringLiteral("#,##0.00");
    const TField& codigo = Dados.FieldByName(QStringLiteral("CODIGO"));
    const TField& descricao = Dados.FieldByName(QStringLiteral("DESCRICAO"));
    const TField& unidade = Dados.FieldByName(QStringLiteral("UNIDADE"));
    const TField& preco = Dados.FieldByName(QStringLiteral("PRECO"));
    Dados.First();
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (pagina > 1) pdf.newPage();
        p.setFont(negrito);
        texto(0, 4, 400, titulo);
        p.setFont(fonte);
        texto(560, 4, 150, QStringLiteral("Página %1 de %2").arg(pagina).arg(total), Qt::AlignRight);
        p.setPen(QPen(Qt::black, F));
        p.drawLine(QPointF(margem * F, (margem + 33) * F), QPointF((margem + 710) * F, (margem + 33) * F));
        texto(0, Cabecalho + 2, 60, QStringLiteral("Código"));
        texto(70, Cabecalho + 2, 400, QStringLiteral("Descrição"));
        texto(480, Cabecalho + 2, 40, QStringLiteral("Un"));
        texto(600, Cabecalho + 2, 100, QStringLiteral("Preço"), Qt::AlignRight);
        qreal y = Cabecalho + Colunas;
        for (int i = 0; i < porPagina && !Dados.Eof(); ++i, Dados.Next(), y += Detalhe) {
            texto(0, y + 1, 60, codigo.DisplayText());
            texto(70, y + 1, 400, descricao.DisplayText());
            texto(480, y + 1, 40, unidade.DisplayText());
            texto(600, y + 1, 100, FormatCurr(mascara, preco.AsCurrency()), Qt::AlignRight);
        }
        texto(0, alturaUtil - Rodape + 2, 100, QStringLiteral("Pág. %1").arg(pagina));
    }
    p.end();
    return cronometro.Parar();
}

// One side, in a process of its own (--side engine|direct --rows N --out
// FILE): it prints its seconds, its processor seconds and the digest of its
// text. Each run starts from a fresh heap, so neither side inherits the
// other's freed memory (the PDF writer takes large buffers on every page,
// cheap or dear by what the heap holds at that moment).
int RodarLado(const QString& Lado, int Linhas, const QString& Arquivo) {
    TClientDataSet dados;
    CriarDados(dados, Linhas);
    const TTempo t = Lado == QStringLiteral("engine") ? PdfDoMotor(dados, Arquivo) : PdfDireto(dados, Arquivo);
    std::printf("%.6f %.6f %s\n", t.Segundos, t.Cpu, TextoDoPdf(Arquivo).constData());
    return 0;
}

struct TRodadaPdf {
    TTempo Tempo;
    QByteArray Resumo;  // empty: the run failed
};

TRodadaPdf EmOutroProcesso(const char* Lado, int Linhas, const QString& Arquivo) {
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--side"), QString::fromLatin1(Lado), QStringLiteral("--rows"), QString::number(Linhas),
                 QStringLiteral("--out"), Arquivo});
    if (!filho.waitForFinished(-1) || filho.exitCode() != 0) return {};
    const QList<QByteArray> campos = filho.readAllStandardOutput().trimmed().split(' ');
    if (campos.size() != 3) return {};
    return {{campos[0].toDouble(), campos[1].toDouble()}, campos[2]};
}

struct TFigurasPdf {
    int Linhas = 0;
    double Motor = 0, Direto = 0;        // median seconds
    double MotorCpu = 0, DiretoCpu = 0;  // median processor seconds
    bool Iguais = false;
};

// Rounds of both sides, the first changing every round, each round's ratio
// printed; the figure is the median of those ratios and their min-max.
TFigurasPdf CompararPdf(int Linhas, int Rodadas, const QString& Pasta) {
    const QString motorPdf = Pasta + QStringLiteral("/motor.pdf"), diretoPdf = Pasta + QStringLiteral("/direto.pdf");
    std::printf(
        "-- %d rows to PDF: engine against a direct QPdfWriter drawing (%d rounds, first side alternating, "
        "each run in a process of its own)\n",
        Linhas, Rodadas);
    std::vector<double> motor, direto, razoes, motorCpu, diretoCpu, razoesCpu;
    TFigurasPdf r{Linhas};
    r.Iguais = true;
    for (int i = 1; i <= Rodadas; ++i) {
        TRodadaPdf m, d;
        if (i % 2) {
            m = EmOutroProcesso("engine", Linhas, motorPdf);
            d = EmOutroProcesso("direct", Linhas, diretoPdf);
        } else {
            d = EmOutroProcesso("direct", Linhas, diretoPdf);
            m = EmOutroProcesso("engine", Linhas, motorPdf);
        }
        const bool igual = !m.Resumo.isEmpty() && m.Resumo == d.Resumo && m.Tempo.Segundos > 0 && d.Tempo.Segundos > 0;
        r.Iguais = r.Iguais && igual;
        motor.push_back(m.Tempo.Segundos);
        direto.push_back(d.Tempo.Segundos);
        motorCpu.push_back(m.Tempo.Cpu);
        diretoCpu.push_back(d.Tempo.Cpu);
        razoes.push_back(d.Tempo.Segundos > 0 ? m.Tempo.Segundos / d.Tempo.Segundos : 0);
        razoesCpu.push_back(d.Tempo.Cpu > 0 ? m.Tempo.Cpu / d.Tempo.Cpu : 0);
        std::printf(
            "round %d (%s first): engine %.4f s (cpu %.4f), direct %.4f s (cpu %.4f), ratio %.2f (cpu %.2f), "
            "pdftotext %s\n",
            i, i % 2 ? "engine" : "direct", m.Tempo.Segundos, m.Tempo.Cpu, d.Tempo.Segundos, d.Tempo.Cpu, razoes.back(),
            razoesCpu.back(), igual ? "equal" : "DIFFERS");
        std::fflush(stdout);
    }
    r.MotorCpu = Comparacao::Mediana(motorCpu);
    r.DiretoCpu = Comparacao::Mediana(diretoCpu);
    r.Motor = Comparacao::Mediana(motor);
    r.Direto = Comparacao::Mediana(direto);
    std::printf("engine: median %.4f s, spread %.4f-%.4f s\n", r.Motor, *std::min_element(motor.begin(), motor.end()),
                *std::max_element(motor.begin(), motor.end()));
    std::printf("direct: median %.4f s, spread %.4f-%.4f s\n", r.Direto,
                *std::min_element(direto.begin(), direto.end()), *std::max_element(direto.begin(), direto.end()));
    if (r.Iguais) {
        std::printf("ratio engine/direct, median of the rounds: %.2f, spread %.2f-%.2f  (target: at most 1.30)\n",
                    Comparacao::Mediana(razoes), *std::min_element(razoes.begin(), razoes.end()),
                    *std::max_element(razoes.begin(), razoes.end()));
        std::printf("processor time ratio, median of the rounds: %.2f, spread %.2f-%.2f\n\n",
                    Comparacao::Mediana(razoesCpu), *std::min_element(razoesCpu.begin(), razoesCpu.end()),
                    *std::max_element(razoesCpu.begin(), razoesCpu.end()));
    } else
        std::printf("no ratio: the pdftotext outputs differ\n\n");
    return r;
}

// "--sizes a,b,c" from the command line, the three sizes of the target when absent.
std::vector<int> Tamanhos(const QStringList& Args) {
    const qsizetype i = Args.indexOf(QStringLiteral("--sizes"));
    std::vector<int> r;
    if (i >= 0 && i + 1 < Args.size())
        for (const QString& t : Args[i + 1].split(u','))
            if (const int n = t.toInt(); n > 0) r.push_back(n);
    return r.empty() ? std::vector<int>{1000, 10000, 100000} : r;
}

}  // namespace bench_relatorio_impl

int main(int argc, char** argv) {
    using namespace bench_relatorio_impl;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int linhas = int(Comparacao::Argumento(args, "--rows", 10000));
    if (const qsizetype lado = args.indexOf(QStringLiteral("--side")); lado >= 0 && lado + 1 < args.size()) {
        const qsizetype saida = args.indexOf(QStringLiteral("--out"));
        return RodarLado(args[lado + 1], linhas, saida >= 0 && saida + 1 < args.size() ? args[saida + 1] : QString());
    }
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));
    QTemporaryDir pasta;
    bool ok = pasta.isValid();
    // --keep: the two PDFs of the last round stay, to be opened and compared by eye.
    if (args.contains(QStringLiteral("--keep"))) {
        pasta.setAutoRemove(false);
        std::printf("PDFs kept in %s\n", qPrintable(pasta.path()));
    }

    std::vector<TFigurasPdf> figuras;
    for (int n : Tamanhos(args)) figuras.push_back(CompararPdf(n, rodadas, pasta.path()));
    for (size_t i = 1; i < figuras.size(); ++i) {
        const TFigurasPdf &a = figuras[i - 1], &b = figuras[i];
        ok = ok && a.Iguais && b.Iguais;
        std::printf(
            "%d -> %d rows (%.0f x): engine %.1f x the time (cpu %.1f x), direct %.1f x (cpu %.1f x)  "
            "(target: engine at most %.1f x)\n",
            a.Linhas, b.Linhas, double(b.Linhas) / a.Linhas, b.Motor / a.Motor, b.MotorCpu / a.MotorCpu,
            b.Direto / a.Direto, b.DiretoCpu / a.DiretoCpu, 1.1 * b.Linhas / a.Linhas);
    }
    if (figuras.size() == 1) ok = ok && figuras[0].Iguais;
    std::printf("\n");

    TClientDataSet dados;
    CriarDados(dados, linhas);
    std::printf("preview, rows: %d\n\n", linhas);
    TMedidas incremental, inteiro;
    ok = Comparacao::Comparar("time to page 1 on screen: preview fed page by page against prepare-all-then-show",
                              {"incremental", [&] { return Rodar(dados, true, incremental); }},
                              {"whole first", [&] { return Rodar(dados, false, inteiro); }}, rodadas,
                              "target: incremental's median under 0.200 s") &&
         ok;
    const double total = Comparacao::Mediana(incremental.Total);
    std::printf("whole preparation with the preview: %d pages, median %.3f s, %.0f pages/s\n", incremental.Paginas,
                total, total > 0 ? incremental.Paginas / total : 0.0);
    return ok ? 0 : 1;
}
