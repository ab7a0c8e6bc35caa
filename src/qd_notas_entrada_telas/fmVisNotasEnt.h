// Unit fmVisNotasEnt: "Visualização de Notas de Entrada", the viewer of a
// stored inbound note. Besides showing, cancelling and deleting the note and
// printing its packing slip and price labels, it lets an authorised user
// exchange the product of an item: the item keeps its quantities and values
// but points to another product; the save (uTrocaItemNotaEntrada) moves
// stock from the old product to the new one and works their costs out again,
// in the form's transaction.
#pragma once

#include "fmCustomVisNotas.h"

#include <QSet>

#include <functional>

class QRadioButton;
class QMenu;
class QToolButton;
class TBundle;
class TDataSet;
class TProdutos;

class TfrmVisNotasEnt : public TfrmCustomVisNotas {
    Q_OBJECT
public:
    explicit TfrmVisNotasEnt(QWidget* Owner = nullptr);
    ~TfrmVisNotasEnt() override;

    QString GetSQLTiposNota() override;
    // Reduced: the item's code, reference and barcode and its description
    // from the product (kind 0 code, 1 reference, 2 barcode); prices,
    // quantities and taxes stay as they are.
    bool CarregarDadosProduto(const QString& Codigo, const QString& ExprAliquotaICMS, int TipoCodigo) override;
    // Writes the exchanged items, each with its own stored values.
    void GravarLancamento() override;
    // A stored note is neither recomputed nor checked again.
    void CalcularTotais() override {}
    void ValidarItem(TDataSet&) override {}
    void ConfigurarColunasItens() override;

    // "Trocar item" on the current item: nothing is written until the save.
    void actTrocarItemExecute();
    // "Etiquetas": the label dialog with the items' products.
    void btnEtiquetasClick();
    // Items exchanged and not saved yet.
    bool TemTrocasPendentes() const { return !FItensTrocados.isEmpty(); }

    // The code prompt of the exchange (TfrmDlgObterCodigoProduto.Obter); a
    // test puts its own answer in.
    static std::function<bool(QString& Codigo)> ObterCodigoProduto;

    TAction* actTrocarItem{};
    QToolButton* btnEtiquetas{};
    QToolButton* tbRomaneio{};
    QMenu* popEtiquetas{};
    QRadioButton* radPrecoDigitado{};
    QRadioButton* radPrecoCustoMedio{};

protected:
    void cdsDadosAfterOpen() override;
    void ProtegerDados() override;
    QString SQLTitulosExclusao() const override;
    QString ParametroTitulos() const override { return QStringLiteral("nota_id"); }
    QString TextoExclusao() const override;
    QString TextoExclusaoTitulo() const override;
    ExclusaoNotaLancada::TTitulosNota TitulosExcluidos() const override;

private:
    void CriarComponentes();
    void CarregarTitulosPagar();
    // The options handed to the cost update, from the note's type and the
    // average-price choice.
    void PreencherOpcoesCusto(TBundle& Opcoes);

    QSet<int> FItensTrocados;  // ITEM_ID of the rows exchanged since the last save
};
