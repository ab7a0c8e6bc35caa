#include "repContasAPagarVencto.h"

#include "repContasAPagar.h"

#include <QRCtrls.h>

namespace repContasAPagarVencto_impl {

const TqrContasAReceberVencto::TTextosVencto TextosPagar = {
    "CONTAS A PAGAR POR DATA VENCTO",
    {"Nº DOC", "", "TIPO DOC", "FORNECEDOR", "BAN", "CONTA", "AGEN", "CHEQUE", "ST", "OBSERVACAO", "VALOR NOMINAL",
     "VALOR PAGO"},
    "VENCTO",
    "TOTAL:",
    "TOTAL GERAL:",
    "ARAZAOSOCIAL",
};

}  // namespace repContasAPagarVencto_impl

using namespace repContasAPagarVencto_impl;

TqrContasAPagarVencto::TqrContasAPagarVencto() : TqrContasAReceberVencto(TextosPagar) {}

void TqrContasAPagarVencto::MontarConsulta(const QVariant& Inicio, const QVariant& Fim,
                                           const TCriteriosTitulos& Criterios, const QString& Ordem) {
    qrlPeriodo->Caption = TextoPeriodo(Inicio, Fim);
    qryDados.Close();
    // The groups are the due dates: their rows always come together.
    qryDados.SQL().SetText(ConsultaRelatorioPagar(Criterios, Ordem, QStringLiteral("CP.DATA_VENCTO")));
    Criterios.Atribuir(qryDados);
}

void TqrContasAPagarVencto::Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                                     const QString& Ordem) {
    auto rel = std::make_unique<TqrContasAPagarVencto>();
    rel->MontarConsulta(Inicio, Fim, Criterios, Ordem);
    Visualizar(*rel);
}
