// Unit dmProcessosProducao: production lines (pcp_linhas), their processes
// (pcp_processos) and the stages of each process (pcp_etapas), each stage
// using one resource for a time per unit produced.
#pragma once

#include <dmConnection.h>

#include <Currency.h>

#include <QList>
#include <QString>

// A stage: a resource's time per unit produced.
struct TEtapaProcesso {
    int Id = 0;  // 0: a new stage
    QString Descricao;
    int RecursoId = 0;
    QString DescrRecurso;  // read only
    double Qtde = 0;
    QString Un;  // "HOR", "MIN", "SEG", "UN"
    int Sequencia = 0;
};

struct TProcessoProducao {
    int Id = 0;  // 0: a new process
    QString Descricao;
    double QtdeProducao = 1;
    int Sequencia = 0;
    QString Terceirizado = QStringLiteral("N");
    QList<TEtapaProcesso> Etapas;
};

struct TLinhaProducao {
    int Id = 0;  // 0: a new line; its code is its id
    QString Descricao;
    double ProducaoMin = 0;
    QList<TProcessoProducao> Processos;
};

// Where a line was refused: the process (and stage) and the grid column.
struct TFalhaLinhaProducao {
    int Processo = -1;
    int Etapa = -1;
    int Coluna = -1;
};

// The resource costs of a line for a quantity, by kind of resource.
struct TCustosLinha {
    Currency MaoDeObra, Maquina, Equipamento, CustoIndireto, Depreciacao;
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
    // By code (equal to the id), with its processes and their stages in
    // their sequence.
    static bool Carregar(TDBContext Ctx, int Codigo, TLinhaProducao& Linha);
    // The checks of a line before it is saved, in the order the user meets
    // them; EValidationError, with Onde (when given) naming the process,
    // stage and grid column refused.
    static void Validar(const TLinhaProducao& Linha, TFalhaLinhaProducao* Onde = nullptr);
    // Checks and writes the line with its processes and stages in Ctx's
    // transaction: new rows take their ids from the generators (a new
    // line's code is its id), rows no longer in the line are deleted.
    // Texts are stored upper-cased. Linha comes back with its ids.
    static void Gravar(TDBContext Ctx, TLinhaProducao& Linha);
    // The line with its processes and stages.
    static void Excluir(TDBContext Ctx, int Codigo);
};

class TEtapasProcesso {
public:
    // The stage's time for Qtde units, in Unidade.
    static double TempoEtapa(int EtapaId, const QString& Unidade, double Qtde,
                             TDBContext Ctx = TDBContext::Compartilhado());
};

class TProcessosProducao {
public:
    // The line's processes in their sequence.
    static QList<TProcessoProducao> FindByLinha(TDBContext Ctx, int LinhaId);
    // Hours (or Unidade) per Qtde units: per process the mean of its stages'
    // times × the process's quantity, summed over the processes.
    static double TempoProducao(int LinhaId, const QString& Unidade, double Qtde,
                                TDBContext Ctx = TDBContext::Compartilhado());
    // Units the line makes in a period: "HOR", "DIA", "MES" (30 days) or
    // "MEU" (this month's working days), days of 8 hours, of 24 hours, or of
    // the mean useful hours of the line's resources' shifts. Another period
    // gives -1 for the fixed days and one day's output for the resources'.
    // 0 when the line has no stage time.
    static double CapacidadeProducao8h(int LinhaId, const QString& Periodo,
                                       TDBContext Ctx = TDBContext::Compartilhado());
    static double CapacidadeProducao24h(int LinhaId, const QString& Periodo,
                                        TDBContext Ctx = TDBContext::Compartilhado());
    static double CapacidadeProducaoRecursos(int LinhaId, const QString& Periodo,
                                             TDBContext Ctx = TDBContext::Compartilhado());
    // The cost of the resources of the line's stages for Qtde units (not
    // above 0: one): each stage's time × the process's quantity × Qtde at the
    // resource's value per the stage's unit, by kind, and the depreciation
    // of every stage. Each stage's amount is kept to 4 decimals and each
    // total rounded to the centavo.
    static TCustosLinha CalcularCustos(int LinhaId, double Qtde, TDBContext Ctx = TDBContext::Compartilhado());
    // Means over the resources of the line's stages (each counted once).
    static double TempoPreparacaoFinalizacaoMedio(int LinhaId, const QString& Tipo, const QString& Unidade,
                                                  TDBContext Ctx = TDBContext::Compartilhado());
    static double TempoUtilMedio(int LinhaId, const QString& Unidade, TDBContext Ctx = TDBContext::Compartilhado());
    static double TempoTurnoMedio(int LinhaId, const QString& Unidade, TDBContext Ctx = TDBContext::Compartilhado());
    // Every resource of the line's stages once, with its minutes for Qtde
    // units: stage time in minutes × process quantity × Qtde, rounded to 4
    // decimals; a stage in a unit that is not time adds 0.
    static QList<TRecursoLinha> CalcularRecursos(TDBContext Ctx, int LinhaId, double Qtde);
    // "MAO DE OBRA", "MAQUINA", "EQUIPAMENTO", "CUSTO INDIRETO".
    static QString DescricaoTipoRecurso(const QString& Tipo);
};
