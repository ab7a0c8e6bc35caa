#include "uUtilidadesImpressao.h"

#include <Forms.h>
#include <QuickRpt.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <uAppCoreImpressao.h>
#include <uImpressoraRaw.h>

#include <QPainter>
#include <QScopeGuard>
#include <QPicture>

void ConfigurarImpressoraRelatorio(TQuickRep& Report, const QString& NomeImpressora) {
    const QString nome =
        NomeImpressora.isEmpty() ? GetLocalConfig().ImpressoraRelatorios().GetNomeImpPadrao() : NomeImpressora;
    QString impressora;
    if (!nome.isEmpty()) {
        for (const QString& instalada : TServicos::Impressao().Impressoras())
            if (instalada.compare(nome, Qt::CaseInsensitive) == 0) impressora = instalada;
        if (impressora.isEmpty()) throw EPrinter(QStringLiteral("Impressora p/ relatórios não definida ou inválida"));
    }
    Report.PrinterSettings.PrinterName = impressora;
    Report.Page.TopMargin = 5;
    Report.Page.BottomMargin = 15;
}

void ExibirRelatorio(TQuickRep& Report, bool Visualizar) {
    const auto pendentes = qScopeGuard([] {
        if (Application) Application->ProcessMessages();
    });
    ConfigurarImpressoraRelatorio(Report, QString());
    if (Visualizar)
        Report.PreviewModal();
    else
        Report.Print();
}

void SalvarRelatorioPDF(TQuickRep& Report, const QString& NomeArquivo) {
    const TQRPreparedReport preparado = Report.Prepare();
    TPaginasPreparadas paginas;
    paginas.Papel = QPageSize(QPageSize::A4);
    paginas.Orientacao = preparado.Page.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    for (int p = 0; p < preparado.PageCount(); ++p) {
        QPicture figura;
        QPainter pintor(&figura);
        preparado.Render(pintor, p, 96);  // the pictures' unit is 1/96 inch
        pintor.end();
        paginas.Paginas << figura;
    }
    TUtilitariosImpressao::ExportarPDF(std::move(paginas), NomeArquivo);
}
