// Unit uTelasSugestaoCompra: what the suggestion and minimum-stock tools
// build alike: grid columns from a table with their background, the tools'
// buttons and actions, the rights of the product actions and the days of a
// period.
#pragma once

#include <DBGrids.h>

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;
class TztEdit;
class QSplitter;
class QWidget;
class TAction;
class TActionList;
class TDataSet;
class TDataSource;
class TztButton;
class TztDBGrid;

namespace uTelasSugestaoCompra {

inline constexpr QColor Cinza(230, 230, 230);          // read-only columns
inline constexpr QColor VerdeDinheiro(192, 220, 192);  // the outputs of the period
inline constexpr QColor Amarelo(254, 226, 131);        // the suggested quantity

struct TColunaTela {
    const char* Campo;
    const char* Titulo;  // null: the field's label
    int Largura;
    QColor Fundo;        // invalid: the grid's own, and the column is editable
    const char* Dica;
};

// The columns both tools' result grids end with: prices, maker, supplier,
// brand, group, subgroup and the movement dates.
inline const TColunaTela ColunasProdutoComuns[] = {
    {"NPRECOCOMPRA", nullptr, 70, Cinza, nullptr},  {"NPRECOCOMPRA_NF", nullptr, 70, Cinza, nullptr},
    {"NPRECOVENDA", nullptr, 70, Cinza, nullptr},   {"FABRICANTE_ID", nullptr, 56, Cinza, nullptr},
    {"NOME_FABR", nullptr, 140, Cinza, nullptr},    {"ICODFORN", nullptr, 56, Cinza, nullptr},
    {"NOME_FORN", nullptr, 140, Cinza, nullptr},    {"MARCA_ID", nullptr, 50, Cinza, nullptr},
    {"DESCR_MARCA", nullptr, 120, Cinza, nullptr},  {"ACLASSE", "Código", 50, Cinza, nullptr},
    {"DESC_CLASSE", "Descrição", 120, Cinza, nullptr}, {"ASUBCLASSE", nullptr, 50, Cinza, nullptr},
    {"DESC_SUBCLASSE", nullptr, 120, Cinza, nullptr}, {"DULTIMACOMPRA", nullptr, 80, Cinza, nullptr},
    {"DULTIMAVENDA", nullptr, 80, Cinza, nullptr},  {"DULT_ATLZ_PRECO", nullptr, 80, Cinza, nullptr},
};

template <size_t N>
QColor FundoDe(const TColunaTela (&Colunas)[N], const QString& Campo) {
    for (const TColunaTela& c : Colunas)
        if (Campo == QLatin1String(c.Campo)) return c.Fundo;
    return {};
}

// A column of Colunas, else of the common ones.
template <size_t N>
QColor FundoDeProduto(const TColunaTela (&Colunas)[N], const QString& Campo) {
    const QColor c = FundoDe(Colunas, Campo);
    return c.isValid() ? c : FundoDe(ColunasProdutoComuns, Campo);
}

template <size_t N>
void DefinirColunasTela(TDBGrid& Grade, const TColunaTela (&Colunas)[N]) {
    for (const TColunaTela& c : Colunas) {
        TColumn& col =
            Grade.Columns().Add(QString::fromLatin1(c.Campo), c.Titulo ? QString::fromUtf8(c.Titulo) : QString());
        col.SetWidth(c.Largura);
        col.SetReadOnly(c.Fundo.isValid());
    }
}

// The tools' dark blue title band with its label in white.
QLabel* NovaFaixaTitulo(QWidget* Pai, const char* Texto);
TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Dica = nullptr);
TztButton* NovoBotao(QWidget* Pai, const char* Nome, const char* Texto);
TAction* NovaAcao(TActionList& Lista, const char* Nome, const char* Texto, const char* Dica = nullptr);
bool Editando(const TDataSet& D);
// ESecurityError "Acesso negado" without the right.
void ExigirDireito(const char* Chave);
// The columns of the side panels: similar products (their stock summed
// under it) and average sales.
void DefinirColunasPaineis(TDBGrid& Semelhantes, TDBGrid& MediaVendas);
// The similar products of the summary: their code first, counted under it,
// and the stock's caption under the description.
void DefinirColunasSemelhantesResumo(TDBGrid& Semelhantes);
// Similar products without stock in red; in blue when goods are on their way.
void DestacarSemelhantesSemEstoque(TDBGrid& Semelhantes);
// The product, stock, price, maker, supplier, brand, group, subgroup and
// movement-date groups of both tools' result grids.
void AgruparColunasProduto(TColumns& Colunas);
// "<Rotulo> [days] Dias [button]" on Linha: the days field starting at
// Inicial and the button that takes the days from the period.
void NovosDias(QWidget* Pai, QHBoxLayout& Linha, const char* Rotulo, int Inicial, TztEdit*& Dias,
               QToolButton*& Botao);

// The side panels below a list, in its splitter: similar products on the
// left, average sales on the right, with their columns.
struct TPaineis {
    TztDBGrid* Semelhantes;
    TztDBGrid* MediaVendas;
};
TPaineis NovosPaineis(QSplitter& Divisor, const char* NomeSemelhantes, TDataSource& Semelhantes,
                      const char* NomeMediaVendas, TDataSource& MediaVendas);

// The product actions of the tools' grids on the product Produto gives
// (empty: none, and the actions are disabled): the registry ("PRODUTOS"),
// the statistics and the audit report ("RAUDITORIA").
struct TAcoesProduto {
    TAction* Abrir;
    TAction* Estatisticas;
    TAction* Auditoria;
};
TAcoesProduto NovasAcoesProduto(TActionList& Lista, std::function<QString()> Produto);

// The grid's layout from Arquivo in the current folder; a file that cannot
// be read, or names no column, is deleted and the designed columns stay.
void CarregarColunas(TDBGrid& Grade, const char* Arquivo);
// The date's day number; 0 for an empty date.
int DiaDe(const QVariant& Data);

}  // namespace uTelasSugestaoCompra
