// Unit uTransferenciaProdutos: the product transfer's writes. The products
// (all, or those marked as changed) and the suppliers of the company's
// database copied into the transfer tables (produtos_transf,
// fornecedor_transf) of another database, which are emptied first: a commit
// per row, so what was copied before a failure or a stop stays.
#pragma once

#include <QString>

#include <functional>

class TDataSet;
class TIBDatabase;
class TIBTransaction;

class TTransferenciaProdutos {
public:
    // Destino's transaction Transacao writes; both outlive this object.
    TTransferenciaProdutos(TIBDatabase& Destino, TIBTransaction& Transacao);

    // The progress text: before each step and after each row.
    std::function<void(const QString& Texto)> OnMensagem;
    // After each row, before its commit (where the caller may ask to stop).
    std::function<void()> OnLinha;
    // Read before each row: true stops the copy there, successfully.
    std::function<bool()> Parar;

    // produtos_transf emptied (committed) and each row of Origem (a product
    // row) copied into it, Copiados counting them out of Total. False when a
    // row failed: it is rolled back and Erro names its code, the reason and
    // how many were copied before it.
    bool CopiarProdutos(TDataSet& Origem, int Total, int& Copiados, QString& Erro);
    // fornecedor_transf emptied (committed) and every supplier of the shared
    // connection copied into it; otherwise as CopiarProdutos.
    bool CopiarFornecedores(int& Copiados, QString& Erro);

private:
    void Mensagem(const QString& Texto);
    bool Parado();

    TIBDatabase& FDestino;
    TIBTransaction& FTransacao;
};
