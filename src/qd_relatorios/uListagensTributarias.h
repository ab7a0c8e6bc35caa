// Unit uListagensTributarias: the statements and rules of the listings that
// let the user check the tax parameters kept on NCM codes and products and
// what the notes carried: the NCM listing with its summary of PIS/COFINS
// combinations, the product tax-parameter listing (NCM line, then its
// products with their ICMS parameters) and the PIS/COFINS summary by NCM of
// a period. Products and notes are always those of the current company.
//
// Whatever the user types (a code filter, an NCM, a CST) reaches the
// statement as a parameter, never as text.
#pragma once

#include <SysUtils.h>
#include <uRelVendas.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace uListagensTributarias {

using uRelVendas::TConsulta;

// The NCM listing's options as the dialog gives them.
struct TOpcoesListagemNCM {
    QString Filtro;                      // the codes' leading digits, empty for all
    bool ApenasLigadosProdutos = false;  // only NCMs of active products
    int Ordem = 0;                       // 0 code, 1 description
    int TipoRel = 0;                     // 0 "Sintético", 1 "Analítico" (with the products)
    int TipoCadastro = 0;                // 0 all, 1 official, 2 added by users
};

// One row per NCM; analytic, one row per active product of the NCM instead
// (the product columns empty for an NCM without one), products in code order.
TConsulta ListagemNCM(const TOpcoesListagemNCM& Opcoes);
// The PIS/COFINS combinations of the NCMs listed, with how often each occurs
// (per linked product when only linked NCMs are listed).
TConsulta CombinacoesCstNCM(const TOpcoesListagemNCM& Opcoes);
QString TituloListagemNCM(bool ApenasLigadosProdutos);

// The summary's lines: the heading, then one per combination.
QString LinhaResumoCst(const QString& CstPis, const QString& AliqPis, const QString& CstCofins,
                       const QString& AliqCofins);
QString TextoAliquotaPisCofins(double Aliquota);

// A PIS or COFINS rate that contradicts its CST: "01" needs a rate, any
// other CST none.
bool AliquotaInconsistente(const QString& Cst, double Aliquota);

// The product listing's parameter array: 0 order, 1 NCM, 2 CST PIS, 3 CST
// COFINS, 4 ECF legend letter, 5 reduction factor, 6 CST ICMS, 7 MVA; Null
// where not used.
struct TParamProdTrib {
    QVariant Ordem, NCM, CstPis, CstCofins, LegendaECF, FatorReducao, CstIcms, MVA;

    static TParamProdTrib DeParametros(const QVariant& Parametros);
    QVariantList Parametros() const;
};

// One row per product of each NCM that passes the filters, NCM by NCM in the
// order asked, products in code order; the filter label the report prints
// ("Filtros aplicados: ..." with the order) in Rotulo.
TConsulta ListagemProdParamTrib(const TParamProdTrib& Param, QString& Rotulo);

// The ECF legend's text ("T - Tributado" ...), empty for an unknown letter.
QString DescricaoLegendaECF(const QString& Letra);
// The legend as the product line shows it ("T - Trib. ICMS" ...), other
// values as stored.
QString TextoTributacao(const QString& Legenda);
// An ICMS or ECF rate as the product line shows it: "0" prints "-", any
// other text gets "%".
QString TextoAliquotaIcms(const QString& Aliquota);

// A product whose ICMS parameters contradict each other (its line prints red).
bool ProdutoInconsistente(const QString& CstIcms, const QString& Legenda, double AliqIcms, double FatorReducao);

// The dialog's check of a CST ICMS of up to three digits; empty passes. On a
// fault, the message and the box's caption.
bool ValidarCSTICMS(const QString& Cst, QString& Mensagem, QString& Titulo);

// The PIS/COFINS CSTs as the dialog's choices ("01-Operação ..."), by code.
QList<std::pair<QString, QString>> CstsPisCofins();
// The NCM's description; false when the code is not registered.
bool DescricaoNCM(const QString& Codigo, QString& Descricao);

// The PIS/COFINS bases and values of the period's regular notes' items by
// NCM, CST and rates, NCM by NCM.
TConsulta ResumoPisCofinsPorNCM(TDateTime DataIni, TDateTime DataFin);

}  // namespace uListagensTributarias
