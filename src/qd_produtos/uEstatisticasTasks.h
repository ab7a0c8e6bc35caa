// Unit uEstatisticasTasks: the figures of the product statistics, each read
// by a background task on an attachment of its own in a read-only
// transaction, so the screen stays responsive. The answer is a client data
// set packet (Result) or a JSON object or array (ResultJson).
#pragma once

#include <System.h>
#include <uTasks.h>

#include <QString>

#include <functional>

class IConnectionSession;
class TIBSQL;

class TCustomTaskEstatistica : public TCustomTask {
public:
    // On the user-interface thread: copies what Execute needs of the shared
    // connection (database and login) and of the company settings
    // (the customer personalisation number), which belong to that thread.
    TCustomTaskEstatistica(const QString& CodEmpresa, const QString& CodProduto);

    QString CodEmpresa;  // bound to :acodempresa
    QString CodProduto;  // bound to :acodproduto

protected:
    // A new attachment, a read-only transaction, Leitura, commit, detach; an
    // error rolls back, detaches and leaves Execute.
    void Executar(const std::function<void(IConnectionSession& Sessao)>& Leitura);
    // Sql run as a plain statement in Sessao's transaction with the product
    // and company bound (and Parametros' own); Linha runs once per row.
    void Percorrer(IConnectionSession& Sessao, const QString& Sql, const std::function<void(TIBSQL& Q)>& Linha,
                   const std::function<void(TIBSQL& Q)>& Parametros = {});
    // The packet of Sql run through a query facade of Sessao, as Result.
    void LerPacote(IConnectionSession& Sessao, const QString& Sql);
    // The first row's "dataemissao" (dd/mm/yyyy) and "sum_qtde" (as text),
    // "" and "0" without a row, as ResultJson.
    void LerUltimoPedido(const QString& Sql);
    // Every column of the one row of Sql, run with :dt_ini, as numbers of
    // ResultJson under their lower-case names.
    void LerColunas(const QString& Sql, TDateTime DataIni);

    int CodCliente() const { return FCodCliente; }

private:
    QString FBanco;
    QString FUsuario, FSenha;  // the shared connection's login; never logged
    int FCodCliente = 0;
};

// The last 12 purchase-note lines of the product (packet).
class TCarregarHistComprasTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// The last 12 sale-note lines of the product (packet).
class TCarregarHistVendasTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// "dataemissao" and "sum_qtde" of the latest purchase order with the product.
class TCarregarDadosUltPedCompraTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// "dataemissao" and "sum_qtde" of the latest sales order with the product.
class TCarregarDadosUltPedVendaTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// "m_01" (four months ago) to "m_04" (last month) of sales and their
// "media"; the current month never counts.
class TCarregarMediaVendasTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// "m_01" (three months ago) to "m_04" (the current month) of purchases and
// their "media".
class TCarregarMediaComprasTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// Sales quantities and values over 3, 4, 6 and 12 months with their monthly
// averages; personalisation 39 counts complete months only.
class TCarregarMediaVendas_3_6_12_MesesTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// The same for purchases and inbound transfers.
class TCarregarMediaCompras_3_6_12_MesesTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// Purchases and sales per month over 12 months, in the stock unit: an array
// of {"mes_ano", "qtde_compras", "qtde_vendas"}.
class TCarregarGraficoComprasVendasTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// Stock exits per month since the last initial stock: under the keys of last
// year and this year, arrays of {"mes_<n>": quantity}.
class TCarregarGraficoMovEstoqueTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};

// The last 20 price changes, most recent first: an array of {"data",
// "nprecovenda", "nprecocompra"}.
class TCarregarGraficoHistPrecosTask : public TCustomTaskEstatistica {
public:
    using TCustomTaskEstatistica::TCustomTaskEstatistica;
    void Execute() override;
};
