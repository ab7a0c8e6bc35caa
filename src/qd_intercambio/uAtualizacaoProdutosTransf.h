// Unit uAtualizacaoProdutosTransf: a store's products brought up to date from
// the transfer database of its head store (produtos_transf and, on request,
// fornecedor_transf). The transfer database is opened with the login of the
// station's settings, never with one built into the program.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TIBDatabase;
class TIBTransaction;

// Closes Banco, names it Arquivo and logs in with the station's transfer
// user ("Transferencia.Usuario", SYSDBA when unset) and password
// ("Transferencia.Senha"; none when unset, for a server that trusts the
// station), without a login prompt. Opening is left to the caller.
void ConfigurarBancoTransferencia(TIBDatabase& Banco, const QString& Arquivo);

// The columns carried over: "Básica" keeps the product code as the barcode;
// "Média" and "Completa" (alike) bring the transferred barcode, the notes
// and the picture.
enum TTipoAtualizacaoTransf : int { tatBasica = 0, tatMedia = 1, tatCompleta = 2 };

class TAtualizacaoProdutosTransf {
public:
    // Origem holds the transfer tables; Destino is the store's database, whose
    // transaction is committed after each row. Neither is owned.
    TAtualizacaoProdutosTransf(TIBDatabase& Origem, TIBTransaction& TransOrigem, TIBDatabase& Destino,
                               TIBTransaction& TransDestino);

    TTipoAtualizacaoTransf Tipo = tatBasica;
    // Suppliers the store lacks are inserted (existing ones never change) and
    // products keep their supplier and manufacturer links.
    bool AtualizaFabricas = false;
    std::function<void(const QString& Texto)> OnMensagem;
    // Read before each product: true ends the run (the program is closing).
    std::function<bool()> Parar;

    // A failing row is told in Erros and skipped; the rows before it stay.
    void Executar();

    QStringList Erros;
    int Atualizados = 0;
    int Inseridos = 0;

private:
    void AtualizarFornecedores();
    void AtualizarProdutos();
    void Mensagem(const QString& Texto);

    TIBDatabase& FOrigem;
    TIBTransaction& FTransOrigem;
    TIBDatabase& FDestino;
    TIBTransaction& FTransDestino;
};
