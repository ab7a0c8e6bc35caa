// Unit uCancelamentoNotaLancada: the cancellation of a note recorded through
// an entry screen, without the screen: it undoes what recording the note did
// (stock, the order's invoicing, the seller's and broker's commissions, the
// titles, the warranty authorisations' links) and marks the note and its
// items cancelled, every step in the cancellation's own transaction, which
// the caller commits or rolls back. And the checks of deleting a cancelled
// note. The entry base form runs both from "Cancelar NF" and "E&xcluir".
#pragma once

#include <DateUtils.h>
#include <dmConnection.h>

#include <QString>

#include <functional>

class ISysEventLogger;
class TClientDataSet;
class TDataSet;

class TCancelamentoNotaLancada {
public:
    // Nota: the header as the screen shows it (its display formats give the
    // texts of the audit events); Itens its items. Ctx: the cancellation's
    // transaction; Eventos writes in it.
    TCancelamentoNotaLancada(TDataSet& Nota, TClientDataSet& Itens, TDBContext Ctx, ISysEventLogger& Eventos);

    // "Cancelar NF" is offered for a stored note that is not an NF-e, in
    // status "E" or "T".
    static bool PodeCancelar(TDataSet& Nota);
    // Refuses a note already cancelled, a CF-e, a fiscal coupon and an NF-e
    // issued by the company (uAppCore::EValidationError).
    static void ValidarCancelamento(TDataSet& Nota);

    // The option of the screen the note is cancelled on, which the
    // commissions' and titles' account movements name.
    QString Direito;

    // The steps, in their order; Status receives the text of each.
    void Executar(const std::function<void(const QString&)>& Status);
    void CancelarEstoque();
    void CancelarPedido();
    void CancelarComissoes();
    void CancelarTitulos();
    void DesvincularRMA();
    void FinalizarCancelamento();

    // Now for an outbound note and for an inbound one the company issued;
    // the entry date of any other inbound note.
    TDateTime DataEstoque() const;

private:
    QString Texto(const char* Campo) const;
    QString Exibido(const char* Campo) const;
    bool Saida() const;
    int NotaId() const;
    void EstornarComissao(const char* Codigo, const char* Valor, bool Corretor);

    TDataSet& FNota;
    TClientDataSet& FItens;
    TDBContext FCtx;
    ISysEventLogger& FEventos;
};

// The titles of a note being cancelled. A title paid, wholly or in part, is
// money received or paid: the cancellation stops (uAppCore::EValidationError
// naming it) until that settlement is reversed where it was recorded.
namespace TitulosNotaCancelada {

// Refuses when a receivable (Saida) or payable of NotaId of the current
// company is settled or has a payment recorded.
void RecusarPagos(int NotaId, bool Saida, TDBContext Ctx);

}  // namespace TitulosNotaCancelada

namespace ExclusaoNotaLancada {

// The stored note NotaId may be deleted: found ("Nota não encontrada"),
// cancelled, and not an NF-e the company issued (uAppCore::EValidationError).
void Validar(int NotaId, TDBContext Ctx);

// A freight bill that lists NotaId among its notes: its model's description,
// number, carrier's code and name; Modelo empty when there is none.
struct TConhecimento {
    QString Modelo, Documento, Transportador, DescricaoModelo;
    int TransportadorId = 0;
};
TConhecimento ConhecimentoDaNota(int NotaId, TDBContext Ctx);

// The note's payments, items, references and header, in Ctx's transaction;
// ExcluirTitulos runs between the references and the header.
void Excluir(int NotaId, TDBContext Ctx, const std::function<void()>& ExcluirTitulos);

// The titles a deleted note takes with it: none, its payables (an inbound
// note) or its receivables (an outbound one).
enum class TTitulosNota { Nenhum, Pagar, Receber };
// Those titles of NotaId of the current company deleted in Sessao's
// transaction (started when none is).
void ExcluirTitulos(int NotaId, TTitulosNota Titulos, IConnectionSession& Sessao);

}  // namespace ExclusaoNotaLancada
