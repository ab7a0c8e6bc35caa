// Unit dmTabelaPrecos: the promotional price tables. A table has a
// description, a validity period and its products, each with a discount
// percentage and a promotional price for each of the six sale prices. The
// items travel nested in the table's packet, so one apply writes the table
// and its items in the object's transaction; the caller commits. A product
// may be in one table in force at a time; the sale reads the prices of that
// table through sp_get_precos_produto.
#pragma once

#include <DBClient.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TTabelaPrecos : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TTabelaPrecos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TTabelaPrecos() override;

    // Which discounted price the screen's discount fills: 0 all of them, 1 retail
    // cash, 2 retail term, 3 wholesale cash, 4 wholesale term, 5 price A, 6 price B.
    enum TPrecoACalcular { pcTodos, pcVarejoVista, pcVarejoPrazo, pcAtacadoVista, pcAtacadoPrazo, pcPrecoA, pcPrecoB };
    // A description shorter than this is refused when the table is posted.
    static constexpr int TamanhoMinimoDescricao = 3;

    TDataSet& GetDataSet() override;  // cdsDados
    // Null opens no row, ready for insertion; any other key the table of that
    // id of the current company (-1 finds none).
    bool FindByKey(const QVariant& Key) override;
    // Every table of the company in the order list Ordem; Opcao is not used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

    // The items of the current table, nested in cdsDados.
    TClientDataSet& Itens() { return *cdsItens; }
    bool VerificarDuplicidade() const { return FVerificarDuplicidade; }
    // With false, a product added twice is merged into its item in silence.
    void SetVerificarDuplicidade(bool Value) { FVerificarDuplicidade = Value; }
    int PrecoACalcular = pcTodos;

    // Appends an item of product Codigo (which fills it) and posts it; a
    // product already in the table keeps its item. False when it was there.
    bool AdicionarProduto(const QString& Codigo);
    // Stores Percentual in the percentage of each price PrecoACalcular names,
    // on every item or, with ApenasNaoCalculados, on those without a discount
    // applied; each stored percentage recalculates its price. Progresso, when
    // given, hears of each item changed.
    void AplicarDesconto(double Percentual, bool ApenasNaoCalculados,
                         const std::function<void(const QString& Codigo, const QString& Descricao)>& Progresso = {});
    // Deletes every item without stock (0 within 0.0001).
    void ExcluirItensSemEstoque();
    // "Vigente" when Agora lies within [Inicio, Fim], else "Fora da Vigência".
    static QString StatusVigencia(TDateTime Inicio, TDateTime Fim, TDateTime Agora);
    // Sorts the items by Campo, ascending, or descending when already sorted
    // so; the name of the index now in use.
    QString OrdenarItens(const QString& Campo);

protected:
    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryItens;
    TClientDataSet cdsDados;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados, bound to its field "qryItens"

    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryItensAfterOpen(TDataSet& DataSet);
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void cdsDadosBeforeCancel(TDataSet& DataSet);
    void cdsItensAfterOpen(TDataSet& DataSet);
    void cdsItensNewRecord(TDataSet& DataSet);
    void cdsItensBeforePost(TDataSet& DataSet);
    // An item changed or deleted puts its table in edit, so the table's apply
    // carries the change.
    void cdsItensBeforeChange(TDataSet& DataSet);
    // New keys from the generators; a deleted table takes its items with it.
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    // Refuses the table when one of its products is in another table in force
    // now whose period meets the table's, before anything is written.
    void dspDadosBeforeApplyUpdates(QObject* Sender, QVariant& OwnerData) override;

private:
    void VerificarTabelasVigentes();
    void VerificarSeProdutoCadastrado(TField& Sender);
    void CarregarProduto(TField& Sender);
    void CalcularPreco(TField& Percentual);
    void AtualizarStatusVigencia();
    bool FVerificarDuplicidade = true;
    bool FCarregandoProduto = false;
};
