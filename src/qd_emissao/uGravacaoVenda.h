// Unit uGravacaoVenda: what the sale emission screens (with and without an
// order) write once their note is saved: the customer's last purchase, the
// order billed (its flag, its items served, its receivables, its payments and
// its cash entries linked to the note), the note's instalments, the
// receivables and the payable of the ICMS-ST, and the commissions on the note
// and its items. Each step takes plain values, the way the screen read them,
// and runs on the caller's session and transaction, which it never starts,
// commits nor rolls back.
#pragma once

#include <Dinheiro.h>
#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class IConnectionSession;
class TDataSet;

namespace GravacaoVenda {

// Note NotaId is the current company's, read in Sessao, or
// uAppCore::EValidationError: every step below that takes a note asks it
// first, so no title, payment or cash entry of one company hangs on another
// company's note.
void ExigirNotaDaEmpresa(IConnectionSession& Sessao, int NotaId);

// Customer Cliente's last purchase becomes Valor on Data. Another station's
// save holding the customer's row is waited for; past the wait,
// ERegistroOcupado in Portuguese.
void RegistrarUltimaCompra(IConnectionSession& Sessao, const QVariant& Cliente, Currency Valor, TDateTime Data);

// The current company's cash entries of order PedidoId point at note NotaId.
void VincularCaixaNota(IConnectionSession& Sessao, int NotaId, int PedidoId);

// The steps below that take an order refuse, with uAppCore::EValidationError,
// one that is not the current company's: no company bills, serves or copies
// the payments of another's order.

// Column Coluna of order PedidoId becomes 'T', provided nobody changed the
// order since it was read with ModifyPedido; otherwise the billing refuses.
// Another station's save holding the order is waited for (then, committed,
// it changed the order); past the wait, ERegistroOcupado in Portuguese.
void MarcarPedidoFaturado(IConnectionSession& Sessao, int PedidoId, const QString& Coluna, int ModifyPedido);

// Each row of Itens (columns nqtde, acodproduto) adds its quantity to what
// order PedidoId served of that product. Itens is walked to its end.
void AtenderItensPedido(IConnectionSession& Sessao, int PedidoId, TDataSet& Itens);

// The current company's receivables of order PedidoId not yet tied to a sale
// go to NotaId.
void VincularTitulosPedido(IConnectionSession& Sessao, int PedidoId, int NotaId);

// The payments of order PedidoId become the note's; TotalST joins the
// payment '07' (added to it, or a payment of its own when the order has none).
void CopiarPagamentosPedido(IConnectionSession& Sessao, int NotaId, int PedidoId, Currency TotalST);

// One instalment of note NotaId.
void InserirParcelaNota(IConnectionSession& Sessao, int NotaId, int Dias, const QString& Documento,
                        const QString& Desdobramento, TDateTime Emissao, TDateTime Vencimento, Currency Valor);

// The receivable of the ICMS-ST of note NotaId (document "ST<Documento>/A")
// from customer Cliente. Perfil4: customer profile 4, which books it on the
// ledger account 4.1.02.
void InserirReceberICMSST(IConnectionSession& Sessao, int NotaId, const QString& Documento, const QVariant& Cliente,
                          TDateTime Emissao, TDateTime Vencimento, Currency Valor, bool Perfil4);

// The payable of the ICMS-ST of note NotaId (number Documento) to the DAE's
// supplier, tied to the note: removed with it should SEFAZ not authorise it.
void InserirPagarICMSST(IConnectionSession& Sessao, int NotaId, const QString& Documento, const QVariant& Fornecedor,
                        TDateTime Emissao, TDateTime Vencimento, Currency Valor);

// One instalment typed on the sale screen without an order.
struct TParcelaVenda {
    QString Desdobramento, Agencia, Conta, Cheque;
    TDateTime Emissao, Vencimento;
    Currency Valor;
};

// The receivables of note NotaId (document "L<Documento>"), one per parcel,
// of type TipoDoc at bank Banco. A bill ("B") reserves each one's bank
// number from collecting agent AgenteCobranca (which must exist) in a
// transaction of its own and takes the agent's bank; Log gets its progress.
void GravarTitulosReceber(IConnectionSession& Sessao, int NotaId, const QString& Documento, const QString& TipoDoc,
                          const QVariant& Cliente, const QVariant& Banco, const QVariant& AgenteCobranca, bool Perfil4,
                          const QList<TParcelaVenda>& Parcelas, const std::function<void(const QString&)>& Log);

// The seller's (or broker's) commission of note NotaId; a note not found in
// the current company refuses with Mensagem (a format taking the id).
void GravarComissaoVendedor(IConnectionSession& Sessao, int NotaId, Currency Valor, const char* Mensagem);
void GravarComissaoCorretor(IConnectionSession& Sessao, int NotaId, Currency Valor, const char* Mensagem);

// Each row of Itens (columns vr_liq, nperc_comiss_classe, item_id) gets the
// seller's commission (its class percentage plus PercVendedor) and the
// broker's (PercCorretor). Itens is walked to its end.
void GravarComissoesItens(IConnectionSession& Sessao, int NotaId, TDataSet& Itens, double PercVendedor,
                          double PercCorretor);

}  // namespace GravacaoVenda
