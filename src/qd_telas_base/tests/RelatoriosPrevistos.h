// What the report tests read of a previewed report: the preview caught, each
// report prepared and read back from its PDF (kept under QD_FOTOS with a
// picture of its first page), the texts of a band's instances and the chart
// it printed.
#pragma once

#include <QdTesting.h>
#include <QuickRpt.h>
#include <TeEngine.h>

#include <QDir>
#include <QList>
#include <QStringList>

#include <functional>

namespace QdRelatorios {

struct TPrevisto {
    TQRPreparedReport Preparado;
    QString Texto;  // pdftotext -layout
};

// Runs Abrir with the preview caught; Nome names the files under QD_FOTOS,
// else they go to Pasta.
inline QList<TPrevisto> Previstos(const QString& Pasta, const QString& Nome, const std::function<void()>& Abrir) {
    QList<TPrevisto> previstos;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        TPrevisto p{R.Prepare(), QString()};
        const QString fotos = qEnvironmentVariable("QD_FOTOS");
        const QString pdf = QDir(fotos.isEmpty() ? Pasta : fotos).filePath(Nome + QStringLiteral(".pdf"));
        p.Preparado.ExportToPdf(pdf);
        if (!fotos.isEmpty() && p.Preparado.PageCount() > 0)
            p.Preparado.ExportToPng(QDir(fotos).filePath(Nome + QStringLiteral(".png")), 0);
        p.Texto = QdTeste::TextoDoPdf(pdf);
        previstos << p;
    });
    Abrir();
    QRSetPreviewInterface(nullptr);
    return previstos;
}

// The texts of the band instances named Banda, one string per instance joined by "|".
inline QStringList Bandas(const TQRPreparedReport& R, const QString& Banda) {
    QStringList linhas;
    for (const TQRPreparedPage& p : R.Pages)
        for (const TQRBandInstance& b : p.Bands) {
            if (b.Name != Banda) continue;
            QStringList t;
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text) t << i.Text;
            linhas << t.join(u'|');
        }
    return linhas;
}

inline QList<double> Valores(const TChartSeries& Serie) {
    QList<double> v;
    for (const TChartPoint& p : Serie.Points) v << p.Value;
    return v;
}

// The first chart the report printed.
inline const TChartDescription* GraficoDe(const TQRPreparedReport& R) {
    for (const TQRPreparedPage& p : R.Pages)
        for (const TQRBandInstance& b : p.Bands)
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Chart) return i.Chart.get();
    return nullptr;
}

}  // namespace QdRelatorios
