// Unit dmManItensInventario: what the inventory items maintenance edits, apart
// from its widgets: one inventory's items filtered by product attributes,
// their quantity and four prices changed in memory, saved in one apply with
// an audit line per changed value, and the inventory's totals.
#pragma once

#include <DBClient.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmConnection.h>

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class TSysEventLogger;

class TManItensInventario : public QObject {
    Q_OBJECT
public:
    // Works in a transaction of its own on the shared connection (the
    // platform's default parameters), rolled back when nobody saved.
    explicit TManItensInventario(QObject* Owner = nullptr);
    ~TManItensInventario() override;

    // "select * from inventarios where id = :id"; false (and nothing loaded) when absent.
    bool CarregarInventario(int Id);
    bool Carregado() const { return FId > 0; }
    int InventarioId() const { return FId; }
    QString Descricao() const { return FDescricao; }
    TDateTime Data() const { return FData; }

    // The loaded inventory's items meeting Condicao (a filter frame's text
    // over "produtos p" and "inventarios_items i"; empty: all of them).
    // uAppCore::EValidationError without a loaded inventory.
    void Pesquisar(const QString& Condicao);
    TClientDataSet& Resultado() { return cdsResultado; }
    // Changes of the result not yet saved (a row being edited counts).
    bool AlteracoesPendentes() const;
    // Whether the field is one the user edits.
    static bool CampoEditavel(const QString& Campo);
    // The current row's value of Campo written into every result row; the
    // position stays.
    void CopiarValorParaTodos(const QString& Campo);

    // Applies every change in one go, writes the audit lines in the same
    // transaction and commits. On any error the transaction is rolled back
    // (audit lines with it), every change stays pending and the error is raised.
    void Salvar();

    struct TTotal {
        QString Descricao;
        QString Valor;
    };
    // The fourteen totals of the loaded inventory. EValidationError without
    // an inventory or with unsaved changes.
    QList<TTotal> CalcularTotais();

    // Texts of the audit line, by the value's place in the save's order.
    static QString TextoAuditoria(int Valor, int Inventario, const QString& Descricao, bool Mais,
                                  const QString& Produto, ::Currency De, ::Currency Para);

protected:
    IConnectionSessionPtr FSessao;
    TIBQuery qryResultado;
    TDataSetProvider dspResultado{qryResultado};
    TClientDataSet cdsResultado;

private:
    void dspResultadoAfterUpdateRecord(TDeltaDataSet& DeltaDS);
    void IniciarTransacao();

    std::unique_ptr<TSysEventLogger> FEventos;
    int FId = 0;
    QString FDescricao;
    TDateTime FData;
    QString FCondicao;
};
