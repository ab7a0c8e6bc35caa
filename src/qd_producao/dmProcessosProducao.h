// Unit dmProcessosProducao: production lines (pcp_linhas), their processes
// (pcp_processos) and the stages of each process (pcp_etapas), each stage
// using one resource for a time per unit produced.
#pragma once

#include <dmConnection.h>

#include <QList>
#include <QString>

struct TLinhaProducao {
    int Id = 0;
    QString Descricao;
    double ProducaoMin = 0;
};

struct TProcessoProducao {
    int Id = 0;
    QString Descricao;
    double QtdeProducao = 1;
    int Sequencia = 0;
};

// A resource's minutes summed over the stages of a line, for a quantity.
struct TRecursoLinha {
    int RecursoId = 0;
    QString Descricao;
    QString Tipo;  // "MO", "MQ", "EQ", "CI"
    double Minutos = 0;
};

class TLinhasProducao {
public:
    // By code (equal to the id).
    static bool Carregar(TDBContext Ctx, int Codigo, TLinhaProducao& Linha);
};

class TProcessosProducao {
public:
    // The line's processes in their sequence.
    static QList<TProcessoProducao> FindByLinha(TDBContext Ctx, int LinhaId);
    // Hours (or Unidade) per Qtde units: per process the mean of its stages'
    // times × the process's quantity, summed over the processes.
    static double TempoProducao(int LinhaId, const QString& Unidade, double Qtde,
                                TDBContext Ctx = TDBContext::Compartilhado());
    // Every resource of the line's stages once, with its minutes for Qtde
    // units: stage time in minutes × process quantity × Qtde, rounded to 4
    // decimals; a stage in a unit that is not time adds 0.
    static QList<TRecursoLinha> CalcularRecursos(TDBContext Ctx, int LinhaId, double Qtde);
    // "MAO DE OBRA", "MAQUINA", "EQUIPAMENTO", "CUSTO INDIRETO".
    static QString DescricaoTipoRecurso(const QString& Tipo);
};
