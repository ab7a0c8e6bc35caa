// Unit repListaRequisicao: the requisition lists of a period, grouped first
// by requester, sector or kind, then by state and by requisition, one row per
// line with the requested, attended and remaining quantities.
#pragma once

#include <repGenHeader.h>

#include <QString>
#include <QVariant>

class TqrListaRequisicao : public TqrGenHeader {
public:
    enum TAgrupamento { agRequisitante = 0, agSetor, agTipo };
    // What the list dialog asks; Null or empty leaves a filter out.
    struct TFiltros {
        TDateTime DataIni = 0, DataFin = 0;
        int RequisitanteId = 0;
        QVariant SetorId;
        QString Tipo;
        QString Status;
    };

    // The report of the grouping, its query built from Filtros.
    static std::unique_ptr<TqrListaRequisicao> Criar(TAgrupamento Agrupamento, const TFiltros& Filtros);

protected:
    struct TColuna {
        const char* Titulo;
        const char* Campo;
    };
    struct TPrimeiroGrupo {
        const char* Campo;        // the group's break
        const char* Rotulo;       // "REQUISITANTE:", "SETOR:", "TIPO:"
        const char* CampoCodigo;  // printed "0000" before the name, or null
        const char* CampoNome;
        const char* Ordem;
        TColuna Colunas[2];       // the requisition row's last two columns
    };
    explicit TqrListaRequisicao(const TPrimeiroGrupo& Grupo);
    void Preparar(const TFiltros& Filtros);

    TQRGroup* qrgPrimeiro{};
    TQRGroup* qrgStatus{};
    TQRGroup* qrgRequisicao{};

private:
    QString FOrdem;
};

class TqrListaRequisicao_Requisitante : public TqrListaRequisicao {
public:
    TqrListaRequisicao_Requisitante();
};

class TqrListaRequisicao_Setor : public TqrListaRequisicao {
public:
    TqrListaRequisicao_Setor();
};

class TqrListaRequisicao_Tipo : public TqrListaRequisicao {
public:
    TqrListaRequisicao_Tipo();
};
