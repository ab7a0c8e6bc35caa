// Unit uEnvioProdutosWms: the registration of the listed products on the WMS
// server. Before sending, the company's barcodes used by more than one
// product are looked for and may be written to "ProdutosDuplicados.txt";
// then each row without an identifier is registered through the WMS service
// and the identifier it returns stored in produtos.product_id, one commit per
// product, so that a failure or a cancel keeps what was stored before it.
#pragma once

#include <uWmsConferenciaMercadorias.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;

struct TCodBarrasDuplicado {
    QString CodBarras;
    int Quantidade = 0;
    QStringList Produtos;  // "code - description", in the engine's list order
};

// The current company's barcodes borne by more than one product, the most
// repeated first.
QList<TCodBarrasDuplicado> CodBarrasDuplicados(IConnectionSession& Sessao);

// The report's file name, in the folder it is written to.
inline constexpr const char* ArquivoProdutosDuplicados = "ProdutosDuplicados.txt";

// Writes "ProdutosDuplicados.txt" in Pasta (replacing it): per barcode the line
// "Código de Barras: …", its products indented by two blanks, an empty line.
// Returns the file's path; EInOutError when it cannot be written.
QString GravarRelatorioDuplicados(const QList<TCodBarrasDuplicado>& Duplicados, const QString& Pasta);

class TEnvioProdutosWms {
public:
    // Sessao: a session with a transaction of its own, started and committed
    // here once per product stored.
    TEnvioProdutosWms(IWmsConferenciaMercadoriasServicos& Wms, IConnectionSession& Sessao);

    // Every row of Produtos from the first, as they stand (the caller filters
    // out the rows that have an identifier), until the end or until Cancelado.
    // A row whose product_id is blank is registered (acodproduto, the trimmed
    // adescricao, areferencia, acodbarras) and a non-empty identifier stored
    // in its own transaction. The service's failure, or the database's, stops
    // the loop with EValidationError carrying its message; the products
    // stored before it keep their identifier.
    void Enviar(TDataSet& Produtos);

    // Set (typically from OnProgresso, which may process the window's events)
    // to stop before the next row.
    bool Cancelado = false;
    int Processados() const { return FProcessados; }
    // After each row: rows done so far, rows in the set.
    std::function<void(int Processados, int Total)> OnProgresso;

private:
    void Gravar(const QString& CodProduto, const QString& ProductId);

    IWmsConferenciaMercadoriasServicos& FWms;
    IConnectionSession& FSessao;
    int FProcessados = 0;
};
