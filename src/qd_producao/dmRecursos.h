// Unit dmRecursos: production resources (pcp_recursos): labour, machines,
// equipment and indirect costs, priced per unit of time, with their setup,
// finishing and shift times.
#pragma once

#include <dmConnection.h>

#include <Currency.h>

#include <QString>

struct TRecurso {
    int Id = 0;  // 0: a new resource
    QString Descricao;
    QString Un;
    double Qtde = 1;
    Currency Valor;  // per Un
    QString Tipo;
    double TempoPreparacao = 0;
    QString UnPreparacao;
    double TempoFinalizacao = 0;
    QString UnFinalizacao;
    double TempoTurno = 0;
    QString UnTurno;
    Currency VrDepreciacao;  // per Un
};

class TRecursos {
public:
    // What a new resource starts with on the screen: labour priced per hour,
    // setup and finishing in minutes, the shift in hours. The screen writes
    // these values, so what it shows is what is stored.
    static TRecurso NovoRecurso();
    // Inserts (Id 0: the largest id plus one, code equal to it) or updates.
    // Blank units become "HOR" and a blank kind "MO". The id.
    static int Gravar(TDBContext Ctx, TRecurso& Recurso);
    static bool Carregar(TDBContext Ctx, int Codigo, TRecurso& Recurso);
    // Used by a stage or by a production order: refused deletion.
    static bool EmUso(TDBContext Ctx, int Codigo);
    static void Excluir(TDBContext Ctx, int Codigo);

    // Per one Unidade of time, × the quantity of the resource.
    static double CustoRecurso(int RecursoId, const QString& Unidade, TDBContext Ctx = TDBContext::Compartilhado());
    static double DepreciacaoRecurso(int RecursoId, const QString& Unidade,
                                     TDBContext Ctx = TDBContext::Compartilhado());
    // Tipo "I" setup, "F" finishing, anything else both.
    static double TempoPreparacaoFinalizacao(int RecursoId, const QString& Tipo, const QString& Unidade,
                                             TDBContext Ctx = TDBContext::Compartilhado());
    // The shift less setup and finishing.
    static double TempoUtil(int RecursoId, const QString& Unidade, TDBContext Ctx = TDBContext::Compartilhado());
    static double TempoTurno(int RecursoId, const QString& Unidade, TDBContext Ctx = TDBContext::Compartilhado());
};
