// Unit uRenegociacaoTitulos: a customer's open titles renegotiated as one
// debt. New titles take the balance (one, fortnightly, monthly, every N days,
// or one per typed row), the open titles of the selection are cancelled, the
// customer's account is credited for each new title and debited for each
// cancelled one, with a system log line for each, all in the caller's
// transaction: a refusal anywhere leaves nothing of it.
#pragma once

#include <Currency.h>
#include <DateUtils.h>

#include <QList>
#include <QString>

#include <functional>

class TDataSet;
class IConnectionSession;

enum TFrequenciaRenegociacao { frUnico = 0, frQuinzenal = 1, frMensal = 2, frOutro = 3 };

struct TParcelaRenegociacao {
    TDateTime Vencto;
    Currency Valor;
};

struct TParametrosRenegociacao {
    int ClienteId = 0;
    TFrequenciaRenegociacao Frequencia = frUnico;
    bool Manual = false;
    QList<TParcelaRenegociacao> Cheques;  // the typed rows, for Manual
    Currency Restante;                    // the balance the new titles take
    Currency ValorTotal;                  // the selection's nominal total (for the log)
    int Parcelas = 1;
    int Dias = 0;                         // for frOutro
    TDateTime Vencto;                     // the first due date
    TDateTime Emissao;
    QString TipoDoc = QStringLiteral("D");   // code in "CDTBPEVLOF01234HNX"
    QString Situacao = QStringLiteral("O");  // code in "OEVPC12D34567" for the cancelled titles
    QString ObsNovos;                        // "Observação:" of the new titles
    QString ObsCancelados, ObsAdicionalCancelados;
};

namespace Renegociacao {

// The due date of new title Indice (0-based) from the first due date Vencto.
TDateTime Vencimento(TFrequenciaRenegociacao Frequencia, TDateTime Vencto, int Indice, int Dias);
// Valor over Parcelas instalments of whole cents: each Valor / Parcelas to
// the nearest cent (ties to even), cut down when that would exceed Valor,
// and the last one what is left, so they add up to Valor. A Valor below zero
// gives zeros. Parcelas below 1 raises uAppCore::EValidationError.
QList<Currency> Dividir(Currency Valor, int Parcelas);
// The instalment of the i-th new title: "A", "B" ... "Z", then "AA", "AB" ...
QString Desdobramento(int Indice);
// Interest of the selection up to today at the company's monthly rate: every
// title due today or before, whatever its status, its nominal value × rate ×
// days / 30, kept to the cent after each title. Fine: the rate over Total.
Currency JurosDaSelecao(TDataSet& Titulos, double TaxaMensal);
Currency MultaSobre(Currency Total, double Percentual);
// Total + interest + fine - Total × discount fraction, to the cent.
Currency Saldo(Currency Total, double Desconto, Currency Juros, Currency Multa);

// The renegotiation itself on Titulos (the selection: ID, DOCUMENTO,
// DESDOBRAMENTO, STATUS, LENVIARCONTA, VALOR_NOMINAL, CLIENTE_ID, NOME, and
// CLIENTE_PAI, the parent of the title's customer) in Sessao's transaction,
// which the caller commits or rolls back. Progresso gets each title's
// "documento/desdobramento" as it is cancelled. Refused before any write: no
// customer or account, a title of another customer than the one (or its
// agreement's members), no new title.
void Executar(TDataSet& Titulos, const TParametrosRenegociacao& P, IConnectionSession& Sessao,
              const std::function<void(const QString&)>& Progresso = {});

}  // namespace Renegociacao
