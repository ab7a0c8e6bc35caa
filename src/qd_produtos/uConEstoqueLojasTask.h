// Unit uConEstoqueLojasTask: one other store's stock of one product, asked on a
// worker thread through that store's application server.
#pragma once

#include <uTasks.h>

#include <QString>

// Result() is -1 until the store answered, then 0. ResultJson() holds
// "nome_empresa", "nestoqatual" and, after an answer, "nprecovenda",
// "dult_atlz_preco" and "dultimacompra" (numbers or null; dates as date-time
// numbers); after a failure "cod" "001" and "msg". The task itself never fails.
class TCarregarEstoqueLojaTask : public TCustomTask {
public:
    TCarregarEstoqueLojaTask(const QString& NomeLoja, const QString& EndPoint, const QString& ApiVersion,
                             const QString& Usuario, const QString& Senha, const QString& CodProduto,
                             const QString& TipoEstoque);
    void Execute() override;

private:
    QString FNomeLoja, FEndPoint, FApiVersion, FUsuario, FSenha, FCodProduto, FTipoEstoque;
};
