// Unit dmConAvanProdutosSemSaidaModel: the products in stock of the company
// at work with no exit for more than a number of days: no sale and no order
// line (DAV, pre-sale or service order, neither cancelled) since the limit
// date, with their last sale, purchase and order, the stock of the store's
// sector, the cost held, and their group, subgroup, brand and maker. The
// minimum stock of the rows can be changed, copied to every row or zeroed and
// saved. Searches and saves run in a transaction of their own that never
// waits for a locked row. Free of widgets.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <System.h>

#include <QObject>
#include <QString>

#include <memory>

class IConnectionSession;

class TConAvanProdutosSemSaidaModel : public QObject {
    Q_OBJECT
public:
    explicit TConAvanProdutosSemSaidaModel(QObject* Owner = nullptr);
    ~TConAvanProdutosSemSaidaModel() override;

    int Dias = 90;
    // The product filter frame's condition over "produtos p"; empty: none.
    QString CondicaoProdutos;
    // Only products bought after their last sale.
    bool ApenasCompradosAposUltSaida = false;

    // Hoje minus Dias days.
    static TDateTime DataLimite(TDateTime Hoje, int Dias);
    // Replaces the result, unsaved changes dropped.
    void Pesquisar(TDateTime Hoje);
    TClientDataSet& GetDados() { return cdsDados; }
    bool TemAlteracoes() const;
    void ZerarEstoqueMinimo();
    // The current row's value of Campo in every row; the current row stays.
    void CopiarValorParaTodos(const QString& Campo);
    void DesfazerTudo();
    // Writes the changed minimum stocks; a refused row rolls everything
    // back and every change stays unsaved.
    void Salvar();

    TIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void cdsDadosAfterOpen(TDataSet& D);
    std::shared_ptr<IConnectionSession> FSessao;
};
