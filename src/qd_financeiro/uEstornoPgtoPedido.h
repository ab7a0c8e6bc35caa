// Unit uEstornoPgtoPedido: undoing the payment of an order paid at the
// cashier and not invoiced. The cash-like payments leave a financial account
// again, the store-credit payments go back to the customer's credit (and
// leave the account too), the services packing slip and the order are
// cancelled, its titles deleted and its ledger entries reversed. Every step
// runs in the caller's transaction; the caller commits or rolls back.
#pragma once

#include <dmConnection.h>
#include <dmConsulta.h>

#include <Currency.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TBasePedidos;

class TEstornoPgtoPedido {
public:
    // The order types of the dialog's combo, in its order.
    enum TTipoIndice { tiDAV = 0, tiPV = 1, tiOSPedido = 2, tiOSServico = 3 };
    static QStringList TiposPedido();  // "DAV", "PV", "OS (Pedido)", "OS (Service)"

    TEstornoPgtoPedido(TDBContext Ctx, int TipoIndice);

    // The order of the current company with that number and the type: its id
    // and customer's name; ERecNotFoundError "DAV/PV/OS" with the number.
    int LocalizarPedido(int Numero, QString& NomeCliente);
    // The heading and one line per payment; the sum of the cash-like ones.
    QStringList ListarPagamentos(int PedidoID, Currency& SomaAVista);
    // The accounts a reversal may withdraw from: the company's debit
    // accounts of nobody (ID, NOME, NUMERO, SALDO), by name.
    IConsultaPtr ContasDebitaveis();
    // The order's id when its payment may be reversed.
    int ValidarPedido(int Numero);
    void EstornarPagamentosDinheiro(int PedidoID, const QVariant& Conta);
    void RetornarCreditoCliente(int PedidoID, const QVariant& Conta);
    void CancelarRomaneioServicos(int PedidoID);
    // False when the order has no ledger entries: nothing is posted.
    bool EstornarLancamentosContabeis(int PedidoID);

    // The whole reversal, Andamento told of each step; false when there was
    // no ledger entry to reverse. Nothing is committed.
    bool Estornar(int Numero, const QVariant& Conta, const std::function<void(const QString&)>& Andamento);
    // Each step that writes, and the whole, raise ESecurityError naming the
    // option without the right of "ESTORN_PGTO_PED".

private:
    static void ExigirDireitoEstorno();
    // Walks the order's payments; a form not registered fails an assertion.
    void ParaCadaPagamento(int PedidoID, const QString& MensagemFormaDesconhecida,
                           const std::function<void(TBasePedidos& Pedido, const QString& Forma, bool AVista,
                                                    Currency Valor, const QVariant& CreditoLancID)>& Acao);
    // Withdraws Valor from the chosen account and writes the audit line.
    void RetirarDaConta(TBasePedidos& Pedido, const QVariant& Conta, const QString& Forma, Currency Valor,
                        const QString& Historico, const QString& Auditoria);

    TDBContext FCtx;
    int FTipoIndice;
};
