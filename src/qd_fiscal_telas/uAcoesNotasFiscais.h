// Unit uAcoesNotasFiscais: what the fiscal-document console and the advanced
// queries over notes and CF-e do alike on their rows, written once: the
// packing-slip submenu, the export of the selected notes for distribution,
// the DANFE's printer and the return-note emission.
#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;
class TDBGrid;
class TDataSet;

struct TAcoesNotasFiscais {
    // "Imprimir Romaneio..." with its five packing slips of the note Nota()
    // names (0: no row, nothing printed), through the viewers' hook
    // TfrmCustomVisNotas::ImprimirRomaneioNota. The ink-jet slip of an inbound
    // note has a layout of its own: Entrada may be empty for a screen of
    // outbound documents only. Owned by Pai.
    static QMenu* CriarMenuRomaneios(QWidget* Pai, std::function<int()> Nota, std::function<bool()> Entrada = {});

    // The station's note printer, or "selecionar" (the DANFE program asks).
    static QString ImpressoraNotas();

    // The selected rows of Grade, in selection order, each exported by the
    // distribution exporter into the folder the folder dialog gives, under a
    // progress window. Dados is the grid's dataset: it is left on the last
    // row exported (on the failing one after an error).
    static void ExportarSelecionadas(TDBGrid& Grade, TDataSet& Dados);

    // The return note of a stored one: a sale ("S") is returned by the
    // inbound form with the supplier whose CPF/CNPJ is the note's (created
    // from customer Cliente when the user agrees), anything else by the
    // outbound form with the customer of that CPF/CNPJ.
    static void EmitirDevolucao(const QString& Tipo, const QString& CpfCnpj, int Cliente);
};
