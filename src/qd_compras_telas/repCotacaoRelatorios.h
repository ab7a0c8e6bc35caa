// Unit repCotacaoRelatorios: the quotation reports: the winning offers of a
// quotation grouped by supplier ("ANÁLISE DOS FORNECEDORES GANHADORES DA
// COTAÇÃO") and the items no participant priced. Both read the quotation of
// the company at work by its code.
#pragma once

#include <repCustomListagem.h>

#include <Currency.h>

class TqrAnaliseCotacaoFornXItens : public TqrGenHeader {
public:
    // Ordens: the supplier order (0 code, 1 razão social) and the product
    // order (0 code, 1 reference, 2 barcode, 3 description, 4 unit price);
    // EVariantError "A ordem do fornecedor informada é inválida" or "A ordem
    // do produto informada é inválida" outside them.
    TqrAnaliseCotacaoFornXItens(int Codigo, int OrdemFornecedor, int OrdemProduto);

    // Opens the rows; EValidationError "Erro: Nenhum dado para exibir" without a winner.
    void Preparar();
    // "Cotação: 000900-DESCRIÇÃO, Ordenado por: …, Ordenado …".
    QString Filtros() const { return FFiltros; }
    // Preparar, then the preview.
    static void Visualizar(int Codigo, int OrdemFornecedor, int OrdemProduto);

protected:
    void AbrirDados() override {}

private:
    void Montar();
    QString FFiltros;
    int FOrdemFornecedor, FOrdemProduto;
    ::Currency FSubTotal, FTotal;
};

class TqrListagemItensNaoCotados : public TqrCustomListagem {
public:
    explicit TqrListagemItensNaoCotados(int Codigo);
    static void Imprimir(int Codigo);
};
