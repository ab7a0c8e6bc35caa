// Unit fmPendenciasSPED: "Pendências do SPED fiscal": the documents the
// validator would refuse, found before the file is written, in a grid the
// user can print or export. "Gerar mesmo assim" (OK) writes the file anyway;
// "Cancelar" leaves it unwritten so the documents can be mended first.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uGeradorSPED.h>

#include <QList>
#include <QString>

class QLabel;
class QPrinter;
class QTableWidget;
class TztButton;

class TfrmPendenciasSPED : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmPendenciasSPED(QWidget* Owner = nullptr);
    void Mostrar(const QList<SPED::TPendencia>& Pendencias);
    // True when the user chose to write the file in spite of the findings.
    static bool Confirmar(const QList<SPED::TPendencia>& Pendencias);

    void btnImprimirClick();
    void btnExportarClick();
    // The grid as a CSV text (";" between fields), a cell that starts like a
    // formula kept as text.
    QString ComoCSV() const;
    void Imprimir(QPrinter& Impressora) const;

    QLabel* lblResumo{};
    QTableWidget* grdPendencias{};
    TztButton* btnImprimir{};
    TztButton* btnExportar{};
};
