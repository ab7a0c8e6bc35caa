// Unit uNecesCompraProducao: what raw material must be bought to produce a
// list of finished products. Each product's bill of materials is exploded
// to its raw materials, their quantities converted to the stock unit and
// then to a purchase unit, and compared with the stock of sector 6. The
// user then types per material the quantity, price, IPI and supplier; the
// list is summed per supplier. Nothing is written to the database here; the
// list is kept in a file of its own (JSON, "NecessidadeCompraProducao" 1).
#pragma once

#include <dmConnection.h>

#include <Currency.h>
#include <SysUtils.h>

#include <QList>
#include <QString>
#include <QVariant>

struct TProdutoProduzir {
    QString CodProd, RefProd, DescProd;
    double QtdProduzir = 0;
};

struct TNecesCompra {
    int IdNecesCompra = 0;
    QString CodProd, RefProd, DescProd;
    double QtdComposicao = 0;  // what production asks, in UndMedida
    double QtdAtual = 0;       // stock of sector 6, in UndMedida
    double QtdNecessaria = 0;
    QString UndMedida;
    double QtdAPedir = 0;
    ::Currency PrecoProd;
    double IPIprod = 0;
    QString RefProdForn;
    int CodFornecedor = 0;
    QString DescFornecedor;
    ::Currency VrUltCompra;  // per UndMedida
    double QtdUltCompra = 0;
    QVariant DataUltCompra;  // TDateTime value as double, invalid when none
    double UltFatorConvUtilizado = 1;  // stock units per UndMedida

    // (price × quantity, to 4 places) × (1 + IPI / 100), to 4 places.
    ::Currency SubTotal() const;
    bool operator==(const TNecesCompra&) const = default;
};

struct TFornecedorResumo {
    int CodFornecedor = 0;
    QString DescFornecedor;
    ::Currency SubTotal;
    QList<TNecesCompra> Itens;  // the rows with a subtotal, in the list's order
};

// The purchase order "Gerar Pedido Compra" starts for one supplier of the
// analytic summary: the supplier of its first row and every row shown.
struct TPedidoCompraNecessidade {
    int CodFornecedor = 0;
    QString DescFornecedor;
    QList<TNecesCompra> Itens;
    ::Currency Total;
};

class TNecesCompraProducao {
public:
    explicit TNecesCompraProducao(TDBContext Ctx = TDBContext::Compartilhado()) : FCtx(Ctx) {}

    // The current company's finished product, with the quantity planned for
    // the month in the production map (0 when none). EValidationError
    // "Produto inválido" or "não é Produto Acabado".
    TProdutoProduzir ProdutoAcabado(const QString& CodProduto, int Ano, int Mes) const;
    // A product added to the list, or its quantity replaced; 0 removes it.
    // EValidationError "Quantidade inválida!" for 0 on a product not listed.
    void LancarProduto(const TProdutoProduzir& Produto);
    // The need list rebuilt from the products listed. EValidationError "Não
    // há itens para analisar" without products; a component that is goods
    // for resale, or a production unit without a conversion, empties the
    // list and is refused with its message.
    void Analisar();
    // The row's quantities and prices in another purchase unit of its
    // material; EValidationError "Unidade de Medida inválida" otherwise.
    void TrocarUnidade(int Linha, const QString& Unidade);
    // The purchase units of the row's material, the stock unit first when it
    // has no row of its own.
    QStringList Unidades(int Linha) const;
    // The typed values of a row; a negative quantity, price or IPI becomes 0
    // and is refused ("Quantidade inválida", "Preço inválido", "IPI
    // inválido"); an unknown supplier is refused with "Fornecedor inválido".
    void DefinirPedido(int Linha, double QtdAPedir, ::Currency Preco, double IPI);
    void DefinirFornecedor(int Linha, int CodFornecedor);
    // The suppliers in code order with their rows of a non-zero subtotal.
    QList<TFornecedorResumo> MontarResumo() const;
    ::Currency Total() const;
    // The analytic summary's supplier list: one legal name per supplier code
    // of the summary, in code order (two suppliers of one name give it twice).
    QStringList FornecedoresResumo() const;
    // The summary rows of the supplier of that code. The code, not the legal
    // name, tells suppliers apart: two branches of one firm share the name.
    QList<TNecesCompra> ResumoAnalitico(int CodFornecedor) const;
    // What "Gerar Pedido Compra" fills in for that supplier;
    // EValidationError when the summary has no row of it.
    TPedidoCompraNecessidade PedidoCompra(int CodFornecedor) const;

    // The need list's file (".cds" by the screen's filter), UTF-8 JSON:
    //   {"formato": "NecessidadeCompraProducao", "versao": 1,
    //    "necessidades": [ {one object per row, in the list's order} ]}
    // Each row holds every field of TNecesCompra under its own name:
    // IdNecesCompra and CodFornecedor as integers; CodProd, RefProd,
    // DescProd, UndMedida, RefProdForn and DescFornecedor as strings;
    // QtdComposicao, QtdAtual, QtdNecessaria, QtdAPedir, IPIprod,
    // QtdUltCompra and UltFatorConvUtilizado as numbers; PrecoProd and
    // VrUltCompra as strings of the whole number of ten-thousandths of a
    // real ("12500" is 1,25), so money never passes through a double;
    // DataUltCompra as the day count of TDateTime (days since 30/12/1899,
    // the fraction the time), or null when there was no purchase. A file
    // of another "formato" or "versao" is refused; rows come back ordered
    // by IdNecesCompra.
    void Salvar(const QString& Arquivo) const;
    // EValidationError "Arquivo de necessidade de compra inválido" for a
    // file of another kind; the list is then left as it was.
    void Recuperar(const QString& Arquivo);
    void Limpar();

    QList<TProdutoProduzir> Produtos;
    QList<TNecesCompra> Necessidades;

    // QtdComposicao − QtdAtual to 2 places, 0 when the stock covers it.
    static double Necessaria(double Composicao, double Atual);
    static double Arredondar2(double Valor);

private:
    TNecesCompra NovaNecessidade(const QString& CodProd, double Estoque) const;
    TDBContext FCtx;
};
