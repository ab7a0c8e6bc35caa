// The report preview's time to first page on a 10 000-row listing (--rows,
// default 10 000; --rounds, default 5), in alternating rounds:
//   incremental: the preview window on screen, fed each page as the listing
//                is prepared; the clock stops when page 1 is drawn;
//   whole first: the listing prepared to the end, then page 1 drawn in the
//                same window (what a preview that waits for the page count does).
// Target: page 1 on screen under 200 ms. Pages per second of the whole
// preparation (preview included) are printed after. Both sides' final
// reports are compared by their text dumps.
#include <DBClient.h>
#include <QRPreview.h>
#include <QuickRpt.h>

#include "Comparacao.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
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

}  // namespace bench_relatorio_impl

int main(int argc, char** argv) {
    using namespace bench_relatorio_impl;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int linhas = int(Comparacao::Argumento(args, "--rows", 10000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));
    TClientDataSet dados;
    CriarDados(dados, linhas);
    std::printf("rows: %d\n\n", linhas);

    TMedidas incremental, inteiro;
    const bool ok =
        Comparacao::Comparar("time to page 1 on screen: preview fed page by page against prepare-all-then-show",
                             {"incremental", [&] { return Rodar(dados, true, incremental); }},
                             {"whole first", [&] { return Rodar(dados, false, inteiro); }}, rodadas,
                             "target: incremental's median under 0.200 s");
    const double total = Comparacao::Mediana(incremental.Total);
    std::printf("whole preparation with the preview: %d pages, median %.3f s, %.0f pages/s\n", incremental.Paginas,
                total, total > 0 ? incremental.Paginas / total : 0.0);
    return ok ? 0 : 1;
}
