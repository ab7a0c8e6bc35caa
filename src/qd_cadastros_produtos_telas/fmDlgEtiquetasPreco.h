// Unit fmDlgEtiquetasPreco: "Etiquetas de Preço", price labels on sheets and
// tags of an ordinary printer (one of the label reports), or the wax-ribbon
// dialog for a barcode label printer. Products are dragged from the list of
// active products into the list of barcodes, or their barcodes typed there.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <DB.h>
#include <ztIBQuery.h>

#include <functional>

class QButtonGroup;
class QPoint;
class QTableWidget;
class TQuickRep;
class TztButton;
class TztDBGrid;

class TfrmDlgEtiquetasPreco : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgEtiquetasPreco(QWidget* Owner = nullptr);
    ~TfrmDlgEtiquetasPreco() override;

    static void Exibir();
    // The report previewed or printed (the station says which); a test keeps it.
    static std::function<void(TQuickRep& Relatorio, bool Visualizar)> ExibirRelatorio;

    enum TModelo { Normal, Tag, Simples, Pequena, Cera };
    enum { ColLinha = 0, ColBarras = 1 };

    // The model's rows of the list to its report, or the wax-ribbon dialog for "Cêra".
    void btnImprimirClick();
    void btnLimparClick();
    // 12 rows for "Pequena", 10 for the others; typed cells keep their place.
    void rgpModeloClick();
    // A drop of the product grid's current row: only over column 1 of an existing row.
    bool AceitaSoltar(QObject* Origem, const QPoint& Posicao) const;
    void Soltar(QObject* Origem, const QPoint& Posicao);

    TztIBQuery Table1;
    TDataSource DataSource1;
    TztDBGrid* DBGrid1{};
    QTableWidget* StringGrid1{};
    QButtonGroup* rgpModelo{};
    TztButton* btnLimpar{};
};
