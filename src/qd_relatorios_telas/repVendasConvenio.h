// Unit repVendasConvenio: the sales of a period to the members of one
// agreement or of all (an agreement is the parent customer of its members),
// each with the member's agreement discount and the net value; as a plain
// listing ("VENDAS POR CONVENIO") or grouped by agreement ("VENDAS POR
// CONVENIO - AGRUPADO"). Every note of the current company is listed once,
// cancelled ones too, as the agreement bills them.
#pragma once

#include <repGenHeader.h>

#include <Currency.h>

class TqrVendasConvenio : public TqrGenHeader {
public:
    TqrVendasConvenio();

    // Creates, fills, points at the station's report printer, previews
    // modally and frees. Convenio: the agreement's customer code or Null
    // for all; Estacao: the station or Null.
    static void Executar(const QVariant& Convenio, const QVariant& Estacao, TDateTime DataIni, TDateTime DataFin);

    QVariant Convenio, Estacao;
    TDateTime DataIni, DataFin;

protected:
    explicit TqrVendasConvenio(bool Agrupado);
    void qrGenericoBeforePrint(bool& PrintReport) override;

    // The columns over the detail, the code and name from Left on; the
    // summary's sums under the amounts.
    void CriarColunas(qreal Left);
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};

private:
    bool FAgrupado;
};

class TqrVendasConvenioAgrupado : public TqrVendasConvenio {
public:
    TqrVendasConvenioAgrupado();
    static void Executar(const QVariant& Convenio, const QVariant& Estacao, TDateTime DataIni, TDateTime DataFin);
};
