// Unit uFaixasGrade: strips of labels that follow a grid's columns (the old
// grids' banded headers and footers): title bands over groups of columns, or
// footer cells under single columns. The labels follow the widths, the
// horizontal scrolling, and the columns the user hides or reorders.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class TColumn;
class TDBGrid;

struct TFaixaGrade {
    TFaixaGrade() = default;
    TFaixaGrade(const QString& Titulo_, int Primeira_, int Quantas_)
        : Titulo(Titulo_), Primeira(Primeira_), Quantas(Quantas_) {}
    TFaixaGrade(const QString& Titulo_, const QStringList& Campos_) : Titulo(Titulo_), Campos(Campos_) {}

    QString Titulo;
    // The columns covered, by position in the grid's column list (hidden
    // ones count)...
    int Primeira = 0;
    int Quantas = 1;
    // ...or, when set, by field, wherever the user has put them.
    QStringList Campos;
};

// A band whose columns are not side by side (the user moved one away) gets
// one label per run of neighbouring columns; one with none shown, none.
class TFaixasGrade : public QWidget {
    Q_OBJECT
public:
    // Not owned: Grade, which must outlive the strip.
    TFaixasGrade(QWidget* Pai, TDBGrid& Grade, std::vector<TFaixaGrade> Faixas,
                 Qt::Alignment Alinhamento = Qt::AlignCenter);

    int Count() const { return int(FFaixas.size()); }
    // The band covering the field, -1 when none does.
    int IndexOf(const QString& Campo) const;
    QString Texto(int Faixa) const;
    void SetTexto(int Faixa, const QString& Texto);
    // The labels shown, left to right, each with the band it belongs to.
    std::vector<std::pair<int, QLabel*>> Rotulos() const;

    void Ajustar();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    bool Cobre(const TFaixaGrade& Faixa, const TColumn& Coluna, int Posicao) const;
    QLabel* Rotulo(int Faixa, size_t Trecho);

    TDBGrid& FGrade;
    std::vector<TFaixaGrade> FFaixas;
    std::vector<std::vector<QLabel*>> FRotulos;  // per band, one per run
    Qt::Alignment FAlinhamento;
};

// The band strip, to be laid out right above Grade.
TFaixasGrade* CriarFaixasGrade(QWidget* Pai, TDBGrid& Grade, const std::vector<TFaixaGrade>& Faixas);

// The footer strip, to be laid out right under Grade: one cell under each of
// the fields, right-aligned, empty until given a text.
TFaixasGrade* CriarRodapeGrade(QWidget* Pai, TDBGrid& Grade, const QStringList& Campos);

// The band strip and the footer stacked with Grade where Grade stood in its
// page's box layout (either strip may be null).
void EmpilharGrade(QWidget& Pagina, TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape);
// The same stack in a widget of its own, for a grid kept in a splitter.
QWidget* PilhaDaGrade(TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape);
