// Unit dmConAvanSolicitacoesComprasModel: the purchase-request advanced
// query: the filter values, the statement built from them (every value
// bound), the result with its product, stock and order links, and the save
// of the quantities and units edited in it. Free of widgets, so its
// conditions run headless.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class TConAvanSolicitacoesComprasModel : public QObject {
    Q_OBJECT
public:
    // Items of the search field, in the combo's order.
    enum TCampoBusca {
        cbCodigo,
        cbDescricao,
        cbNomeSolicitador,
        cbObservacoes,
        cbCodigoProduto,
        cbDescricaoProduto,
        cbReferenciaProduto,
        cbCodBarrasProduto,
        cbDetalhesProduto
    };
    // Tests of the order-number filters.
    enum { cmpIgual, cmpDiferente, cmpVazio, cmpNaoVazio };
    // Kinds of the order behind a request.
    enum { doOrdemServico, doDAV, doPreVenda };

    explicit TConAvanSolicitacoesComprasModel(QObject* Owner = nullptr);
    ~TConAvanSolicitacoesComprasModel() override;

    int CampoBusca = cbDescricao;
    QString TextoBusca;  // blank: no filter
    // Null: no filter.
    IPeriodoPtr DhCriacao, DhNecessidade, DhLimite;
    // The letters ticked in each list; Null: no filter.
    QVariant Tipo, Status, StatusAprov, Origem;
    int UsuarioId = 0;  // 0: every user
    bool FiltrarOrigemPedido = false;
    int TipoDocOrigem = doOrdemServico;
    int ComparadorOrigem = cmpIgual;
    int NumOrigem = 0;
    bool FiltrarPedidoCompra = false;
    int ComparadorPedidoCompra = cmpIgual;
    int NumPedidoCompra = 0;
    int GrupoId = 0;  // 0: every group
    int MarcaId = 0;  // 0: every brand

    // Every filter back to none.
    void Limpar();
    // Builds and runs the statement; true with at least one row.
    // EValidationError for an order filter without a number or outside the lists.
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    // The statement of the last search; its values are cdsDados' parameters.
    QString SQL() { return qryDados.SQL().Text(); }

    // Writes the quantities and units edited in the result, with a history
    // line per change, in a transaction of its own: all or nothing. A
    // quantity of zero or less, or a row another station changed meanwhile,
    // raises and leaves every change pending. Nothing pending: nothing done.
    void Salvar();

    // Names for the code fields; "" when the code does not exist.
    static QString NomeUsuario(int Codigo);
    static QString NomeGrupo(int Codigo);
    static QString NomeMarca(int Codigo);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void MontarCondicoes();
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
