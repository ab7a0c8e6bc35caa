// Unit repAuditoriaExclusao: the system log report: the events of log_sys of
// a period, optionally of one user, one type or with a text in the
// observation.
#pragma once

#include <repGenHeader.h>

#include <QVariant>

// What the audit dialog asks; Tipo "" is every type, Usuario Null every user.
struct TFiltroAuditoria {
    QVariant DataIni, DataFin;  // TDateTime
    QVariant Usuario;
    QString Tipo;
    QString Observacao;
    bool ObservacaoCompleta = false;
};

class TqrAuditoriaExclusao : public TqrGenHeader {
public:
    TqrAuditoriaExclusao();

    // The query and its parameters for Filtro, and the period line.
    void DefinirFiltro(const TFiltroAuditoria& Filtro);

protected:
    TQRBand* qrbPeriodo{};
    TQRLabel* qrlPeriodo{};
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRDBText* qrdbObservacoes{};
};
