// Unit uEtiquetasMalaDireta: the customers' address labels printed as raw
// text (one column of labels on continuous stock, eight lines of 1/8 inch
// each), and the collection letters to the customers with overdue open
// receivables.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDataSet;
class TqrMalaDireta;

// One label: six lines of text.
struct TEtiquetaMalaDireta {
    QString Nome, Endereco, Numero, Bairro, CidadeUF, CEP;
    // Endereco, ", " and Numero, or Endereco alone without a number.
    QString LinhaEndereco() const;
};

class TEtiquetasMalaDireta {
public:
    // Characters of a label's line at 10 per inch; longer lines are cut,
    // so a long address neither runs off the label nor stops a print run.
    static constexpr int LarguraEtiqueta = 40;

    void Adicionar(std::unique_ptr<TEtiquetaMalaDireta> Etiqueta);
    TEtiquetaMalaDireta& GetEtiqueta(int Index) const;
    int Count() const { return int(FEtiquetas.size()); }
    // The text lines of every label in order, eight per label, each cut to the label's width.
    QStringList Linhas() const;
    // Prints on the raw printer of that index (-1: the default printer) as
    // one job; the bytes are made before the job starts, so a bad label
    // sends nothing.
    void Imprimir(int PrinterIndex) const;

    // The current row's label: address kind 1 the first address, any other the second.
    static std::unique_ptr<TEtiquetaMalaDireta> CriarEtiqueta(int TipoEndereco, TDataSet& DataSet);
    // The index of the station's report printer; -1 when none is set.
    // EPrinter "Impressora p/ relatórios não definida ou inválida" for a name not installed.
    static int ImpressoraRelatorios();

private:
    std::vector<std::unique_ptr<TEtiquetaMalaDireta>> FEtiquetas;
};

// The collection letters of level Nivel (1 to 4) for these customers, in
// order: the report gets those with overdue open receivables, the level's
// text and the address kind. With a single customer not in debt: nullptr,
// after the warning "O cliente selecionado não está em debito com a empresa".
std::unique_ptr<TqrMalaDireta> CriarCartasMalaDireta(int Nivel, const QList<int>& Clientes, int TipoEndereco);
// The customer's open receivables due before today.
int TitulosVencidos(int Cliente);
