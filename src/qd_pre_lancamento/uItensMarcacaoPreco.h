// Unit uItensMarcacaoPreco: the item list of the price marking, one row per
// item of a purchase note that waits for it (notas.ag_marc_precos = 'T'):
// what one stock unit cost on the note, the cost base the prices are formed
// on, and four price groups, each with its margin, the new prices the margin
// gives and the product's current prices. Its field rules keep cost base,
// margins and new prices consistent while the user types; the save writes
// the products, releases the blocked stock and clears the note's flag in one
// transaction.
#pragma once

#include <DBClient.h>
#include <dmBaseProdutos.h>
#include <dmCadProdutos.h>

#include <QString>
#include <QStringList>

#include <array>

#include <functional>
#include <memory>

class TItensMarcacaoPreco : public QObject {
    Q_OBJECT
public:
    // The price groups, in the order their margin rules run.
    enum TGrupo { gVarejo, gPrecoA, gPrecoB, gAtacado };

    explicit TItensMarcacaoPreco(QObject* Owner = nullptr);
    ~TItensMarcacaoPreco() override;

    TClientDataSet& Itens() { return cdsItems; }

    // Empties the list and loads the note's items, the new prices proposed
    // from the rows' margins and kept as the baseline of the undo actions.
    void CarregarItens(int NotaId);
    // The message that names the items left out (zero quantity or factor,
    // cancelled); empty when none is.
    static QString ItensNaoCarregados(int NotaId);

    void CalcularComponentesBase();
    void RecalcularCustoBase();
    void RecalcularPrecos();
    void CalcularMargemPeloPreco(const QString& Campo);
    bool ExistePrecoMenor();

    // The component amounts at the base, in the order IPI, insurance, other
    // expenses, freight, freight bill, purchase ICMS, ICMS ST, additional
    // cost (four decimals).
    const std::array<double, 8>& ComponentesBase() const { return FComponentes; }
    // Origin "1": the IPI is left out and the purchase ICMS added.
    bool Importado();

    // The colours of the six new prices (in the order of CamposNovosPrecos)
    // and of the base, for the current row.
    static const QStringList& CamposNovosPrecos();
    std::array<TCorPreco, 6> CoresPrecos();
    TCorPreco CorBase();

    // User operations on the current row, or (the last) the whole list.
    void AtualizarDoProduto();
    void BasePeloPrecoCompra();
    void AtualizarPrecosMenores();
    void DesfazerTudo();
    void DesfazerLinha();
    // The demonstration text of one of the six new prices.
    QString Demonstracao(int Preco);
    static QString TituloDemonstracao(int Preco);

    // Everything of the marking in one transaction of its own: the products'
    // prices, margins and bases (their cost when AtualizarCusto), the release
    // of the items' blocked stock in Setor, the note's flag. Rolled back and
    // raised on any error.
    void Gravar(int NotaId, int Setor, bool AtualizarCusto);

    // The recovery file of a note: in the user's data folder, owner-only.
    static QString ArquivoRecuperacao(int NotaId);
    void SalvarBackup(int NotaId);
    // Reads the file whole (a file that cannot be read raises and changes
    // nothing); false, and nothing changed, when a row belongs to another note.
    bool RecuperarBackup(int NotaId);

    // Called after a row is posted and after the current row changes (not
    // while loading or saving).
    std::function<void()> AposPostar;
    std::function<void()> AoMudarLinha;

private:
    void DefinirCampos();
    TField& F(const char* Nome);
    double V(const char* Nome);
    void Atribuir(const char* Nome, double Valor);
    void PosicionarProduto();
    ICalcPrecosPtr Calculadora(int Tipo, double Margem);
    void AplicarMargem(TGrupo Grupo);
    void Editar();

    TClientDataSet cdsItems;
    std::unique_ptr<TBaseProdutos> FProduto;
    std::array<double, 8> FComponentes{};
    bool FCarregando = false;
    bool FRecalculando = false;
    bool FSalvando = false;
    bool FMargemAtiva[4] = {false, false, false, false};
    bool FDigitandoPreco = false;
};
