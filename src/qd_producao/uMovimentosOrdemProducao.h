// Unit uMovimentosOrdemProducao: the moves of a production order after its
// launch, each with the pair of status and phase it admits and the pair it
// leads to:
//   start     LA+PP or AB+PA -> AB+EP (the requisition served)
//   pause     AB+EP          -> AB+PA
//   cancel    LA+PP or AB+PA -> CA+PP (its requisition cancelled, what was
//                                     not consumed back to sector 6)
//   pointing  AB+EP or AB+PA -> unchanged, produced quantity into stock
//   finish    AB+EP or AB+PA -> FE+FI (see uFinalizacaoOrdemProducao)
// Any other move is refused with its message. Everything is written in the
// caller's transaction with the order's history row; nothing is committed.
#pragma once

#include "dmOrdemProducao.h"

#include <dmConnection.h>

#include <QString>

enum class TMovimentoOP { Iniciar, Pausar, Cancelar, Apontar, Finalizar };

class TMovimentosOrdemProducao {
public:
    // The order admitted to the move, or EValidationError "Ordem de Produção
    // inválida" / "Ordem de Produção não pode ser <verbo>, pois está no
    // status X e na fase Y".
    static TDadosOrdemProducao ValidarOrdem(TDBContext Ctx, TMovimentoOP Movimento, const QString& CodOrdem);
    // The situation exists with the move's target pair, else "Situação inválida!".
    static void ValidarSituacao(TDBContext Ctx, TMovimentoOP Movimento, int SituacaoId);
    // Start and finish need the requisition served ("T"); cancel refuses a
    // requisition already cancelled. Each refusal has its message.
    static void ValidarRequisicao(TDBContext Ctx, TMovimentoOP Movimento, const TDadosOrdemProducao& Ordem);
    // All three checks of a move that changes the situation.
    static TDadosOrdemProducao Validar(TDBContext Ctx, TMovimentoOP Movimento, const QString& CodOrdem,
                                       int SituacaoId);
    // The target pair of a move ("AB", "EP" for the start).
    static QString StatusAlvo(TMovimentoOP Movimento);
    static QString FaseAlvo(TMovimentoOP Movimento);

    static void Iniciar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId, const QString& Observacao);
    static void Pausar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId, const QString& Observacao);
    static void Cancelar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId, const QString& Observacao);
    // Adds Qtde to the produced quantity, puts it into stock (sector 6 for a
    // raw-material product, 1 otherwise) and writes the history row. True
    // when the order is then fully pointed.
    static bool Apontar(TDBContext Ctx, const QString& CodOrdem, double Qtde, const QString& Observacao);
};
