// Unit repComissoes1: the older commission reports of the commission dialog,
// launched through the report service: the commissioned sales of sellers
// and brokers in a period (view COMISSOES1) or, in typist mode, the note
// payments of each user who entered notes at a rate the dialog gives;
// analytic (one line per payment) or synthetic (one line per person).
#pragma once

#include <repGenHeader.h>

struct TPedidoRelatorio;

class TqrComissoes1 : public TqrGenHeader {
public:
    int Opcoes = 1;  // 1 sellers, 2 brokers, 4 current commission, 8 typist
    double PercDigitador = 0;  // typist mode: the rate as a fraction
    TDateTime DataIni, DataFin;

protected:
    explicit TqrComissoes1(bool Sintetico);
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // " and (atipo = 'V')" and the like for the people chosen; empty for both.
    QString CondicaoTipo(const QString& Prefixo) const;
    static void Preparar(TqrComissoes1& Rel, const TPedidoRelatorio& Pedido);

private:
    bool FSintetico;
};

class TqrComissoes1_Analitico : public TqrComissoes1 {
public:
    TqrComissoes1_Analitico();
    static void Visualizar(const TPedidoRelatorio& Pedido);
};

class TqrComissoes1_Sintetico : public TqrComissoes1 {
public:
    TqrComissoes1_Sintetico();
    static void Visualizar(const TPedidoRelatorio& Pedido);
};
