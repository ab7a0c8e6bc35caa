// Unit uRelatoriosProdutos: what the small product reports share.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <span>

class Currency;
class TDataSet;
class TQRBand;
class TQuickRep;

// One column of a listing: its title, the field shown under it (none: a
// title only), where it stands, and its mask; Direita aligns title and
// value to the right (numbers).
struct TColunaRelatorio {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    const char* Mascara = nullptr;
    bool Direita = false;
};

// Each column's title in Titulos (at TopoTitulo, bold) and its field in
// Detalhe, in the reports' font of Pixels.
void AdicionarColunas(TDataSet& Dados, TQRBand& Titulos, qreal TopoTitulo, TQRBand& Detalhe, qreal Pixels,
                      std::span<const TColunaRelatorio> Colunas);

// A group whose title prints again at the top of every page that goes on
// with it: Continuacao (a child band of the column header, holding the
// group's title) prints only when the page starts in the middle of the group
// of Chave, never above the group's own header.
void RepetirGrupoNasPaginas(TQuickRep& Relatorio, TQRBand& Detalhe, TQRBand& Continuacao,
                            std::function<QVariant()> Chave);

// An amount as the listings print it: thousands grouped, two decimals.
QString TextoValor(Currency V);

// Points the report at the station's report printer and shows it modally.
void VisualizarNaImpressoraRelatorios(TQuickRep& Relatorio);
