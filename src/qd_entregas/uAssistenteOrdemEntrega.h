// Unit uAssistenteOrdemEntrega: what the delivery-order wizard chooses from
// (the sales orders or issued notes of a route's customers, in a period, in
// no delivery order yet) and how its choice becomes items of an order.
#pragma once

#include <dmConsulta.h>
#include <dmConnection.h>
#include <Currency.h>

#include <QDate>
#include <QList>
#include <QString>

class TOrdens_Entrega;

struct TCriteriosAssistente {
    bool ModoNotas = false;
    int Rota = 0;
    QDate Inicio, Fim;
    bool IncluirSemRota = false;
    // 0 code, 1 conclusion date, 2 customer's city, 3 customer's district, 4 value
    int Ordenacao = 0;
};

// One candidate: the order's or note's id, its number as text, the date and value.
struct TCandidatoEntrega {
    int Id = 0;
    QString Doc;
    TDateTime DataConclusao;
    ::Currency Valor;
};

// The candidates as the wizard's grid lists them (columns id, doc,
// dataemissao, dataconclusao, valorpedido, peso_liq, anome, abairro,
// acidade, auf, rota_id), of the current company only; a cancelled order is
// never among them.
IConsultaPtr AbrirCandidatosEntrega(const TCriteriosAssistente& Criterios,
                                     TDBContext Ctx = TDBContext::Compartilhado());

// Adds the chosen ones to the order being edited as its items (replacing
// the items it had unless Adicionar), skipping those already in it. A
// look-up refusal stops at that item; the ones added before it stay.
void AdicionarSelecionados(TOrdens_Entrega& Ordem, const QList<TCandidatoEntrega>& Selecionados, bool ModoNotas,
                           bool Adicionar);
