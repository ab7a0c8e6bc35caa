// Unit uConclusaoNotaEntrada: what the inbound emission screens write on a
// note once it is saved: the flag that it waits for its prices, and the
// commissions of a sales return (written on the returned items, debited from
// the seller's and broker's accounts of the referenced note, and totalled on
// the note). Everything runs on the caller's session and transaction, which
// it never starts, commits nor rolls back.
#pragma once

#include <Dinheiro.h>
#include <System.h>

#include <QString>
#include <QVariant>

class IConnectionSession;
class TDataSet;

namespace EmissaoEntrada {

// Bloqueio and ATipo as in AguardaMarcacaoPrecos: when the note waits for
// its prices, AG_MARC_PRECO of note NotaId becomes 'T'; otherwise nothing.
void MarcarAguardandoPrecos(IConnectionSession& Sessao, int NotaId, bool Bloqueio, const QString& ATipo);

// Valor debited from the credit account of seller Vendedor with Historico
// at Data, by the logged user, the posting tied to note NotaID (null: none).
// A seller not found, an account missing or a debit account refuse; an
// amount under 0,01 is not debited. Direito: the option of the screen the
// note is issued on, which the debit names.
void EstornarComissao(IConnectionSession& Sessao, const QVariant& Vendedor, const QString& Historico,
                      Currency Valor, TDateTime Data, const QVariant& NotaID, const QString& Direito);

// Each item of Itens (columns item_id, vr_comis_vend_calc and
// vr_comis_corr_calc) gets its seller's and broker's commission above 0,001;
// then, when the first row of NotasRef names a note (NOTA_ID_REF) that
// exists, the totals are taken back from that note's seller and broker
// (EstornarComissao) and written on note NotaId. Itens is walked to its end.
void EstornarComissoes(IConnectionSession& Sessao, int NotaId, TDataSet& Itens, TDataSet& NotasRef,
                       const QString& Direito);

}  // namespace EmissaoEntrada
