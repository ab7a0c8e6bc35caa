// Unit repCustomListagemMetas: the listing both budget families print, in
// landscape: every key once per budgeted year (once with "Sem Meta" when it
// has none), its twelve months and year total, a zero month or total in red,
// and the monthly and grand totals at the end.
#pragma once

#include <repGenHeader.h>

class TqrCustomListagemMetas : public TqrGenHeader {
public:
    // Sql selects codigo, descricao, ano, situacao, mes_01 to mes_12 and vr_total.
    TqrCustomListagemMetas(const QString& Titulo, const QString& Sql);

protected:
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};

private:
    void CriarComponentes();
};

// Points Relatorio at the station's report printer, previews it and frees nothing.
void VisualizarListagemMetas(TQuickRep& Relatorio);
