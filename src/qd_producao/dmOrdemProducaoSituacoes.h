// Unit dmOrdemProducaoSituacoes: the factory's own names for the stages of
// a production order (pcp_ordem_situacoes), each bound once and for all to
// one of the five pairs of status and phase. Writes in the caller's
// transaction; never committed here.
#pragma once

#include <dmConnection.h>

#include <QString>
#include <QStringList>

struct TSituacaoOP {
    int Id = 0;  // 0: a new situation
    QString Descricao;
    QString StatusOP;
    QString FaseOP;
};

class TOrdemProducaoSituacoes {
public:
    // The phases a status admits: LA and CA "PP", AB "EP" and "PA", FE "FI".
    static QStringList FasesDoStatus(const QString& Status);
    static bool Carregar(TDBContext Ctx, int Id, TSituacaoOP& Situacao);
    // A new one takes the highest id plus one under a lock of the table's
    // rows, so two stations never take the same; a saved one keeps its pair
    // (only its name changes). EValidationError naming the field. The id.
    static int Gravar(TDBContext Ctx, TSituacaoOP& Situacao);
    // Refused while any order points to it.
    static void Excluir(TDBContext Ctx, int Id);
};
