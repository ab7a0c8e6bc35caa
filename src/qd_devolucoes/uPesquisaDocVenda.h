// Unit uPesquisaDocVenda: what the sales-return screen does with a sale
// document once it is found, below the screen: the CF-e receipt's subtotal
// discount put back on its lines, the text filter over the lines, the order
// a click on a column title gives a grid, the station's remembered choices
// and the note a search dialog chose turned into the look-up's filter.
#pragma once

#include "uDevolucaoVenda.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <optional>

class TLocalConfig;

namespace uPesquisaDocVenda {

// A CF-e's stored lines do not carry the discount given on the receipt's
// subtotal: the receipt's XML apportions it per line (vRatDesc). Each line of
// Doc with the det's item number and no discount of its own takes it, so the
// line's value is what the customer paid for it. A receipt that cannot be
// read changes no line. Returns how many lines took a discount.
int AplicarDescontoSubtotalCFe(TDocVenda& Doc, const QByteArray& Xml);

// The item filter's fields, in the order of its combo.
enum class TCampoFiltroItens { Codigo, Referencia, CodBarras, Descricao };

// How long a text each field takes, and whether only digits.
struct TFormatoFiltro {
    int Tamanho = 0;
    bool SoDigitos = false;
};
// Raises EValidationError "Campo de pesquisa inválido" past the four fields.
TFormatoFiltro FormatoFiltro(int Campo);

// Whether Item's field holds Texto, case ignored; a blank text holds for
// every line.
bool AtendeFiltro(const TItemDocVenda& Item, TCampoFiltroItens Campo, const QString& Texto);

// The order of a grid's rows after clicks on its column titles: the first
// click on a column sorts ascending, the next on the same one descending,
// a click on another column ascending again.
class TOrdemGrade {
public:
    void Clicar(int Coluna);
    int Coluna() const { return FColuna; }  // -1: the rows as loaded
    bool Decrescente() const { return FDecrescente; }
    // The indices of Linhas (each the grid's values of one row) in this
    // order; rows of equal value keep their order. Numbers compare as
    // numbers, texts without regard to case.
    QList<int> Ordenar(const QList<QVariantList>& Linhas) const;

private:
    int FColuna = -1;
    bool FDecrescente = false;
};

// What the station remembers between openings of the screen: the model of
// document searched and the item filter's field.
struct TPreferenciasEstacao {
    int ModeloDocumento = 0;
    int CampoFiltroItens = 3;
    static TPreferenciasEstacao Ler(const TLocalConfig& Config);
    void Gravar(TLocalConfig& Config) const;
};

// The note a search dialog chose, as the look-up's filter: a CF-e, NFC-e,
// NF-e or packing slip (models "59", "65", "55", "00") and the cash desk that
// issued it. A fiscal document by its key when it has one, else by its
// number and series (a CF-e's series being its SAT serial); a packing slip,
// which has no key, always by number, series and cash desk. Another model:
// none.
std::optional<TFiltroDocVenda> FiltroDaNota(const QString& Modelo, const QString& Chave, int Documento,
                                            const QString& Serie, int Caixa);

// The series offered for a model: the active SAT serials for a CF-e, newest
// first; for the NF-e and NFC-e (together) and for the packing slip, the
// series the company used in the last 60 days. None for an order.
QStringList Series(TDBContext Ctx, const QString& Empresa, TModeloDocVenda Modelo);

}  // namespace uPesquisaDocVenda
