// Unit uComissaoFormasPgto: the commissions that sellers and brokers earn on
// the payments of the regular sale documents of a period, each payment
// valued with the commission band of its payment form and of its
// document's discount (the bands of the participant's own kind), form 80
// (change given back) never counted; and the customer layout's commission
// per seller and product group at the group's seller percentage.
//
// Every participant code reaches the statements as a bound parameter.
#pragma once

#include <Currency.h>
#include <System.h>
#include <uRelVendas.h>

#include <QStringList>

#include <memory>

class TComissoes_Faixas;

namespace uComissaoFormasPgto {

// The participants checked, as the codes before " - " of the dialog's lists.
struct TParticipantes {
    QStringList Vendedores, Corretores;
};
// Both lists empty: EValidationError "Erro: é necessário marcar ao menos um
// vendedor ou um corretor.". An empty list on one side restricts nothing there.
void Validar(const TParticipantes& P);

// One row per payment: tipo ('V' seller, 'C' broker), acodvendedor, aapelido,
// dvenda, documento, modelo, nota_id, acodcliente, anomecliente, ntotal,
// perc_desc, ntotaldesc, nvalorliq, codigo, descricao, valor; brokers first,
// then by person, date, document and payment form.
uRelVendas::TConsulta Analitico(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P);
// Per participant and payment form: tipo ("VENDEDOR: ", "CORRETOR: "),
// acodvendedor, aapelido, pgto_id, descricao, sum_vr_pgto and
// sum_vr_comissao, the sum of each payment's commission in cents, so the
// totals are the analytic report's.
uRelVendas::TConsulta Sintetico(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P);
// The same per participant alone (tipo, acodvendedor, aapelido, sum_vr_pgto,
// sum_vr_comissao): the chart's bars.
uRelVendas::TConsulta SinteticoTotais(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P);

// The bands of both kinds read once for a whole report.
class TFaixas {
public:
    TFaixas();
    ~TFaixas();
    // The percentage of the first band of the kind ('V' seller, else broker)
    // for the form and discount; 0 when none matches.
    double Percentual(const QString& Tipo, const QString& FormaPgto, double PercDesc);

private:
    std::unique_ptr<TComissoes_Faixas> FVendedores, FCorretores;
    bool FTemVendedores = false, FTemCorretores = false;
};
// A payment's commission in cents, as the launch of the commission subsystem keeps it.
::Currency Comissao(::Currency Valor, double Percentual);

// The customer layout: per seller and product group, cod_vendedor,
// nome_vendedor, desc_classe, perc_comiss, vr_vendas, vr_comissao over the
// regular lines of the regular documents (issued late included) that name a
// seller; parameters dt_ini and dt_fin. A seller the registry lacks is
// "NÃO INFORMADO" and a product it lacks is of group "(N/D)" at no rate:
// their lines are sales all the same.
uRelVendas::TConsulta ComissoesPorGrupo(TDateTime DataIni, TDateTime DataFin);

}  // namespace uComissaoFormasPgto
