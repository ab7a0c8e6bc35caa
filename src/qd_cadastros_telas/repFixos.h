// Unit repFixos: the listing of the active fixed entries of one kind, by due
// day: each day's entries with their total, and the total of all of them.
#pragma once

#include <repGenHeader.h>

class TqrFixos : public TqrGenHeader {
public:
    // Sql: the kind's query of the active entries, ordered by due day;
    // Participante: the column of the participant's name.
    TqrFixos(const QString& Sql, const QString& Participante);

protected:
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbRodapeDia{};
    TQRBand* qrbSummary{};
    TQRGroup* qrgDia{};
    TQRLabel* qrlParticipante{};
};

// Points Relatorio at the station's report printer, previews it modally and
// lets the screens catch up.
void VisualizarFixos(TQuickRep& Relatorio);
