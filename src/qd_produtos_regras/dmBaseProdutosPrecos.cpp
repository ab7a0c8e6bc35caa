// TBaseProdutos: the cost of a purchase price with its breakdown, the MVA
// value, the mark-up divisor, the sale prices formed from the cost, the sale
// calculator's parameters, the average cost since a base inventory and the
// last purchase cost.
#include "dmBaseProdutos.h"
#include "dmBaseProdutosSessao.h"

#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uVarConst.h>
#include <ztFunc.h>

#include <DB.h>
#include <Dinheiro.h>
#include <SysUtils.h>

#include <QStringList>

#include <cmath>

// Turns purchase prices and percentages into costs, and costs into sale prices, rounding each part
// of a cost on its own. RecalcularPrecos drives the main path: it stores the cost, gets a divisor
// per margin from FatorPreco, forms the retail and wholesale prices and posts the record.
// CalcularPrecoCusto takes its ICMS or its MVA path by the product's legend and the profile.
// AliquotaICMSVenda is state shared by the whole program and must hold the sale rate before
// ValorMVA runs. The two purchase queries work in a session of their own, apart from the product
// being edited.
double AliquotaICMSVenda = 0;

namespace dmBaseProdutosPrecos_impl {

using uAppCore::EValidationError;

// The comparison is strict and ignores the sign. For a reduction factor, callers read zero as "no
// reduction", not as a factor that cancels the tax.
bool Zero(double Valor, double Tolerancia) { return std::abs(Valor) < Tolerancia; }

// Percentual % of Valor, a part of a cost.
Currency ParteDoCusto(Currency Valor, double Percentual) {
    // Rounding happens here, part by part, so a total is a sum of rounded parts. For example 10 %
    // of 0.0125 is 0.00125, which is kept as 0.0012.
    return AplicarPercentual(Valor, Percentual, TRegraDinheiro::ABNT, 4);
}

// With no current company the answer is false, so the federal taxes are then counted in the
// prices.
bool SimplesNacional() { return EmpresaAtual && EmpresaAtual->GetCRT().trimmed() == u"1"; }

// The client code selects calculation variants: 2 in the cost, 29 in the MVA value, 30 in the
// commission on services.
int Perfil() { return Config->GetCodCliente(); }

// Firebird transaction parameters, one per line. With rec_version a read takes the latest
// committed version of a row even when another transaction has a change pending; with nowait a
// lock conflict fails at once.
const QString ParametrosSessaoPropria = QStringLiteral("read_committed\nrec_version\nnowait");

// Read committed, without waiting on locks.
template <class F>
auto NaSessaoSemEspera(F&& Acao) {
    return dmBaseProdutos_sessao::NaSessaoPropria(std::forward<F>(Acao), ParametrosSessaoPropria);
}

}  // namespace dmBaseProdutosPrecos_impl

using namespace dmBaseProdutosPrecos_impl;

// ---- Cost ------------------------------------------------------------------------------

// The parts of a cost are kept to 4 decimals, halves to even, as the unit
// values of the cost update are.
Currency TBaseProdutos::ValorIPI() { return ParteDoCusto(GetPrecoCompra(), GetIPI()); }
Currency TBaseProdutos::ValorFrete() { return ParteDoCusto(GetPrecoCompra(), GetFrete()); }
Currency TBaseProdutos::ValorSeguro() { return ParteDoCusto(GetPrecoCompra(), GetSeguro()); }
// The base includes IPI: with a price of 100, IPI of 10 % and expenses of 2 %, the value is 2 % of
// 110, that is 2.20.
Currency TBaseProdutos::ValorDespesas() {
    return ParteDoCusto(GetPrecoCompra() + ValorIPI(), GetDespesasAcessorias());
}
// The rate applies to the freight value, not to the price. The purchase reduction factor scales
// that rate only when the configuration asks for it and the factor is not zero.
Currency TBaseProdutos::ValorICMSFrete() {
    const double fator = GetFatorReducaoCompra();
    const double r = (Config->GetConsiderarFatorRedFrete() && !Zero(fator, 0.00001)) ? fator * GetPercICMSFrete()
                                                                                      : GetPercICMSFrete();
    return ParteDoCusto(ValorFrete(), r);
}

// Returns the cost and fills Memoria with the parts as text. It can also change the record,
// because legend F clears the sale ICMS while the dataset is being edited. Example without
// reduction: price 100, IPI 10 %, freight 5 %, expenses 2 %, purchase and freight ICMS 12 % give
// 100 + 2 + 5 + 10 - 0.60 - 12.864 = 103.536.
Currency TBaseProdutos::CalcularPrecoCusto(Currency PrecoCompra, QString& Memoria) {
    const Currency x = PrecoCompra;
    const bool st = GetLegendaAliquota().trimmed() == u"F";
    Currency mva;
    if (st) {
        mva = ValorMVA(x);
        // A dataset accepts field changes only in edit or insert state, so a plain cost query on a
        // record being browsed leaves the sale ICMS as it is.
        if (qryDados.State() == dsEdit || qryDados.State() == dsInsert) SetICMSVenda(0);
    }
    const double ipi = GetIPI(), frete = GetFrete(), seguro = GetSeguro(), desp = GetDespesasAcessorias();
    const double custoAdic = GetPercCustoAdic();
    const Currency ipiV = ParteDoCusto(x, ipi);
    const Currency freteV = ParteDoCusto(x, frete);
    const Currency seguroV = ParteDoCusto(x, seguro);
    const Currency despV = ParteDoCusto(x + ValorIPI(), desp);
    const Currency custoAdicV = ParteDoCusto(x, custoAdic);
    const auto d = [](Currency Valor) { return Valor.ToDouble(); };

    // Purchase ICMS is deducted as a credit only on this path. Profile 2 and products with legend
    // F go to the sum at the end, which deducts no ICMS.
    if (Perfil() != 2 && !st) {
        // The ICMS credit is taken on price, freight, insurance and expenses together; IPI is not
        // added as a part of its own. In the example above the base is 107.20 and the credit
        // 12.864.
        const Currency t = x + freteV + seguroV + despV;
        const double fatorCompra = GetFatorReducaoCompra();
        Currency icmsV, icmsFreteV;
        // A zero factor means the full rate. Multiplying by it would wipe out the ICMS credit.
        if (Zero(fatorCompra, 0.00001)) {
            icmsV = ParteDoCusto(t, GetICMSCompra());
            icmsFreteV = ParteDoCusto(freteV, GetPercICMSFrete());
        } else {
            icmsV = ParteDoCusto(t, fatorCompra * GetICMSCompra());
            icmsFreteV = ParteDoCusto(freteV, Config->GetConsiderarFatorRedFrete() ? fatorCompra * GetPercICMSFrete()
                                                                                   : GetPercICMSFrete());
        }
        // Here the expenses enter the cost on the purchase price alone, though
        // the ICMS base above takes them on the price with IPI.
        const Currency resultado =
            x + ParteDoCusto(x, desp) + freteV + ipiV + seguroV - icmsFreteV - icmsV + custoAdicV;
        // The ICMS percentage shown is the effective one over the purchase price, 12.864 % in the
        // example rather than the nominal 12 %, and a zero price shows 0 instead of dividing by
        // it. The MVA line is zero here, since this path excludes legend F.
        Memoria = Format(QStringLiteral("%.4n\r\n+ (IPI: %.4n (%.2n%%))\r\n- (ICMS: %.4n (%.2n%%))\r\n"
                                        "+ (Frete: %.4n (%.2n%%))\r\n- (ICMS Frete: %.4n (%.2n%%))\r\n"
                                        "+ (Seguro: %.4n (%.2n%%))\r\n+ (Despesas: %.4n (%.2n%%))\r\n"
                                        "+ (Custo Adic: %.4n (%.2n%%))\r\n+ (MVA: %.4n)"),
                         {d(x), d(ipiV), ipi, d(icmsV), x == Currency() ? 0.0 : d(icmsV) / d(x) * 100, d(freteV),
                          frete, d(icmsFreteV), GetPercICMSFrete(), d(seguroV), seguro, d(despV), desp,
                          d(custoAdicV), custoAdic, d(mva)});
        return resultado;
    }
    Memoria = Format(QStringLiteral("%.4n\r\n+ (IPI: %.4n (%.2n%%))\r\n+ (Frete: %.4n (%.2n%%))\r\n"
                                    "+ (Seguro: %.4n (%.2n%%))\r\n+ (Despesas: %.4n (%.2n%%))\r\n"
                                    "+ (Custo Adic: %.4n (%.2n%%))\r\n+ (MVA: %.4n)"),
                     {d(x), d(ipiV), ipi, d(freteV), frete, d(seguroV), seguro, d(despV), desp, d(custoAdicV),
                      custoAdic, d(mva)});
    // Here mva is nonzero only for legend F; for profile 2 with another legend it stays at zero
    // and the sum is the price plus its charges.
    return x + freteV + ipiV + seguroV + despV + mva + custoAdicV;
}

// For callers that don't need the breakdown. The effect on the sale ICMS described for
// CalcularPrecoCusto applies here too.
Currency TBaseProdutos::CalcularPrecoCustoDe(Currency PrecoCompra) {
    QString memoria;
    return CalcularPrecoCusto(PrecoCompra, memoria);
}

Currency TBaseProdutos::CalcularPrecoCustoAtual() { return CalcularPrecoCustoDe(GetPrecoCompra()); }

// Raises the base by the aggregate percentage, applies the sale rate to it and subtracts the ICMS
// already borne by the purchase and the freight. With price 100, no charges or reductions,
// aggregate 40, sale rate 18 and purchase ICMS 12, it is 100 * 25.2 % - 12 = 13.20. An aggregate
// of zero or less gives no MVA.
Currency TBaseProdutos::ValorMVA(Currency PrecoCompra) {
    const Currency x = PrecoCompra;
    const double agregado = GetAgregado();
    if (agregado <= 0) return Currency();
    const double fator = GetFatorReducao();
    // Profile 29 takes the aggregate as a plain percentage of the price, with no tax rate and no
    // subtraction: 100 with aggregate 40 and factor 0.5 gives 20.
    if (Perfil() == 29) return ParteDoCusto(x, Zero(fator, 0.00001) ? agregado : agregado * fator);
    const double fatorCompra = GetFatorReducaoCompra();
    const Currency icmsProprio =
        ParteDoCusto(x, Zero(fatorCompra, 0.00001) ? GetICMSCompra() : GetICMSCompra() * fatorCompra);
    Currency base = x + ValorFrete() + ValorSeguro() + ValorDespesas();
    if (Config->GetIncIPIBaseICMS()) base += ValorIPI();
    // The reduction factor scales the whole base, after IPI has been added where configured. The
    // subtracted ICMS is not touched by it; that part follows the purchase factor.
    if (!Zero(fator, 0.00001)) base = AplicarTaxa(base, fator, TRegraDinheiro::ABNT, 4);
    return ParteDoCusto(base, (agregado / 100 + 1) * AliquotaICMSVenda) - (ValorICMSFrete() + icmsProprio);
}

// ---- Sale prices ---------------------------------------------------------------------------

double TBaseProdutos::FatorPreco(bool ComoSoma, double Margem) {
    // Under Simples Nacional the four federal percentages are left out of the charges.
    // PreencherParametrosCalculoPreco follows the same rule, so the two must change together.
    const double federal =
        SimplesNacional() ? 0 : Config->GetPIS() + Config->GetCOFINS() + Config->GetIRPJ() + Config->GetContrSocial();
    const double comissao = (Perfil() == 30 && EhServico()) ? 0 : GetComissao();
    const double s = Config->GetCustoFixo() + federal + comissao + Config->GetPerdas();
    const double fator = GetFatorReducao();
    // The reduction factor weighs only the sale ICMS: with a factor of 0.5, a rate of 18 counts as
    // 9 while the other charges count in full.
    const double encargos = Zero(fator, 0.00001) ? GetICMSVenda() + s : s + fator * GetICMSVenda();
    return ComoSoma ? encargos : 100 - (encargos + Margem);
}

double TBaseProdutos::GetDescontoPadrao() {
    // Zero stands for "not set" on the product, so the configured discount applies; a product
    // can't use zero to opt out of it.
    const double d = GetDesconto();
    return d != 0 ? d : Config->GetDesconto();
}

// Recalculates the cost and the four sale prices and posts the record. Without Forcar, a stored
// price is replaced only by one that is equal or higher.
void TBaseProdutos::RecalcularPrecos(bool Forcar) {
    if (qryDados.State() != dsEdit && qryDados.State() != dsInsert) qryDados.Edit();
    // This must come before FatorPreco. For legend F the cost calculation clears the sale ICMS,
    // and the divisors below have to read it already cleared.
    SetPrecoCusto(CalcularPrecoCustoAtual());
    const double desc = GetDescontoPadrao();
    const double d1 = FatorPreco(false, GetLucro());
    const double d2 = FatorPreco(false, GetLucro2());
    Currency base = GetPrecoCusto();
    // A price base set on the product replaces the purchase price as the source of the sale prices
    // and its cost becomes the suggested price. The stored cost still comes from the purchase
    // price.
    if (GetBaseCalculoPreco() != Currency()) {
        base = CalcularPrecoCustoDe(GetBaseCalculoPreco());
        SetPrecoSugerido(base);
    }
    // A divisor of zero (charges and margin of 100 %) forms no price.
    if (Zero(d1, 0.0001) || Zero(d2, 0.0001))
        throw EValidationError(QStringLiteral(
            "Não é possível calcular o preço: os encargos somados à margem de lucro chegam a 100%.\r\n"
            "Reveja os percentuais do produto e das configurações e tente novamente."));
    // The exact quotient cut once. The retail net price is rounded once, at
    // the price decimals its setter keeps; the wholesale one keeps 4.
    const Currency pv = AplicarTaxa(base, 100 / d1, TRegraDinheiro::MeioAcima);
    const Currency pa = AplicarTaxa(base, 100 / d2, TRegraDinheiro::MeioAcima);
    const int digitos = GetLocalConfig().GetDigitosPreco();
    // Each price is tested alone, so one run without Forcar may raise some prices and keep others.
    // An equal price is written again.
    const auto sobe = [Forcar](Currency Novo, Currency Atual) { return Forcar || Novo >= Atual; };
    // The discount is applied to the full price: 200 with a 10 % discount gives a net price of
    // 180.
    const Currency pvl = AplicarPercentual(pv, 100 - desc, TRegraDinheiro::ABNT, digitos);
    if (sobe(pvl, GetPrecoVendaLiq())) SetPrecoVendaLiq(pvl);
    if (sobe(pv, GetPrecoVenda())) SetPrecoVenda(pv);
    const Currency pav = AplicarPercentual(pa, 100 - desc, TRegraDinheiro::ABNT, 4);
    if (sobe(pav, GetPrecoAtacadoAVista())) SetPrecoAtacadoAVista(pav);
    if (sobe(pa, GetPrecoAtacadoAPrazo())) SetPrecoAtacadoAPrazo(pa);
    qryDados.Post();
    // Runs after the post, so a handler finds the record already saved. Nothing is called when no
    // handler is set.
    if (OnPrecosRecalculados) OnPrecosRecalculados(this);
}

// Replaces Parametros with a new calculator and loads it with the percentages that FatorPreco
// uses, so that both form prices from the same charges. TipoPreco selects the margin and whether a
// discount applies.
void TBaseProdutos::PreencherParametrosCalculoPreco(int TipoPreco, ICalcPrecosPtr& Parametros) {
    namespace K = ChavesCalcPrecos;
    Parametros = GetCalcPrecosFactory()->CriarCalculadora();
    IBundle& p = Parametros->GetParametros();
    p.SetFloat(K::FatorRed, GetFatorReducao());
    p.SetFloat(K::PercIcmsVenda, GetICMSVenda());
    // For Simples Nacional the federal keys are not written at all, rather than written as zero.
    if (!SimplesNacional()) {
        p.SetFloat(K::PercPis, Config->GetPIS());
        p.SetFloat(K::PercCofins, Config->GetCOFINS());
        p.SetFloat(K::PercIrpj, Config->GetIRPJ());
        p.SetFloat(K::PercCsll, Config->GetContrSocial());
    }
    p.SetFloat(K::PercDespFixas, Config->GetCustoFixo());
    if (Perfil() == 30 && EhServico())
        p.SetInteger(K::PercComissoes, 0);
    else
        p.SetFloat(K::PercComissoes, GetComissao());
    p.SetFloat(K::PercPerdas, Config->GetPerdas());
    // Types 0 and 1 share the retail margin, 4 and 5 the wholesale one, and 2 and 3 have their
    // own. Another type leaves the margin key unset.
    switch (TipoPreco) {
    case 0:
    case 1: p.SetFloat(K::PercMargemLucro, GetLucro()); break;
    case 2: p.SetFloat(K::PercMargemLucro, GetLucroA()); break;
    case 3: p.SetFloat(K::PercMargemLucro, GetLucroB()); break;
    case 4:
    case 5: p.SetFloat(K::PercMargemLucro, GetLucro2()); break;
    default: break;
    }
    // Types 0 and 4 are the prices before discount, so they get no discount key; 1 and 5 are their
    // discounted counterparts.
    if (TipoPreco == 1 || TipoPreco == 2 || TipoPreco == 3 || TipoPreco == 5)
        p.SetFloat(K::PercDesc, GetDescontoPadrao());
}

// ---- Class operations ------------------------------------------------------------------------

bool TBaseProdutos::UltimoCustoCompra(const QString& Codigo, Currency& PrecoCusto, Currency& PrecoTransf,
                                      Currency& PrecoCompraNF, Currency& PrecoCompraNFIPI, Currency& PrecoCustoReal) {
    // The outputs are cleared first, so a product without purchases returns false with zeros and
    // not with the caller's old values.
    PrecoCusto = PrecoTransf = PrecoCompraNF = PrecoCompraNFIPI = PrecoCustoReal = Currency();
    // Freight, taxes and other additions are line totals, so they are divided by the quantity
    // before joining the unit price, and the result is divided by the units per package. A price
    // of 60 less 10 %, with additions of 12 over 2 packages of 12 units, gives (54 + 6) / 12 = 5.
    // A missing or zero package factor counts as 1. Ordering by the first column, the date, puts
    // the latest purchase first.
    const QString sql = QStringList{
        QStringLiteral("select first 1 "),
        QStringLiteral("  cast(n.dentsaid as date) data, "),
        QStringLiteral("  i.id nota_item_id, "),
        QStringLiteral("  i.acodproduto, "),
        QStringLiteral("  n.tipo, "),
        QStringLiteral("  i.cst, "),
        QStringLiteral("  i.nqtde * i.nunid_trans quant, "),
        QStringLiteral("  ((i.npreco * (1 - i.npercdesc * 0.01) + ( "),
        QStringLiteral("case "),
        QStringLiteral(" when substring(i.cst from 1 for 1) <> '1' then i.nvaloripi else 0.0 end "),
        QStringLiteral("+ i.vr_frete + i.vr_frete_ct + i.vr_icms_st + i.vr_seguro + i.vr_despesas + i.vr_custo_adic + "
                       "i.vr_custo_adic_frete + "),
        QStringLiteral("case "),
        QStringLiteral(" when substring(i.cst from 1 for 1) = '1' and substring(i.cst from 2 for 2) in "
                       "('00','10','20') then i.vr_icms "),
        QStringLiteral(" when substring(i.cst from 1 for 1) <> '1' and substring(i.cst from 2 for 2) in "
                       "('00','10','20') then -i.vr_icms "),
        QStringLiteral(" else 0.0 "),
        // A line without quantity has no unit cost rather than a division error.
        QStringLiteral("end) / nullif(i.nqtde, 0)) / coalesce(nullif(i.nunid_trans, 0), 1)) nprecotransf, "),
        QStringLiteral("  i.npreco / coalesce(nullif(i.nunid_trans, 0), 1) nprecocompra_nf, (i.npreco + i.vr_ipi) / "
                       "coalesce(nullif(i.nunid_trans, 0), 1) nprecocompra_nf_ipi, "),
        QStringLiteral("  i.nprecocusto / coalesce(nullif(i.nunid_trans, 0), 1) nprecocusto "),
        QStringLiteral("from notas n "),
        QStringLiteral("  inner join notas_items i on (n.id = i.nota_id) "),
        QStringLiteral("  inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "),
        QStringLiteral("where tn.atipo in ('") + TTiposDocFiscal::Compra() + QStringLiteral("', '") +
            TTiposDocFiscal::TransferenciaEntrada() + QStringLiteral("') "),
        QStringLiteral("  and n.tipo = 'E' "),
        QStringLiteral("  and n.astatus not in ('C', 'D') "),
        QStringLiteral("  and i.astatus = 'E' "),
        QStringLiteral("  and i.acodproduto = :acodproduto "),
        // Product codes are the company's own: another company's purchases
        // of the same code are another product.
        QStringLiteral("  and n.acodempresa = :acodempresa "),
        QStringLiteral("order by 1 desc "),
    }.join(u'\n');
    struct TUltimo {
        bool Achou = false;
        Currency Custo, Transf, NF, NFIPI;
    };
    // The values are copied out inside the session, so nothing depends on the query once the
    // session's work is done.
    const TUltimo u = NaSessaoSemEspera([&](IConnectionSession& Sessao) {
        IConsultaPtr q = Sessao.NovaConsulta();
        q->GetSQL().SetText(sql);
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Open();
        TUltimo r;
        if (!q->IsEmpty()) {
            r.Achou = true;
            r.Custo = q->FieldByName(QStringLiteral("nprecocusto")).AsCurrency();
            r.Transf = q->FieldByName(QStringLiteral("nprecotransf")).AsCurrency();
            r.NF = q->FieldByName(QStringLiteral("nprecocompra_nf")).AsCurrency();
            r.NFIPI = q->FieldByName(QStringLiteral("nprecocompra_nf_ipi")).AsCurrency();
        }
        return r;
    });
    if (!u.Achou) return false;
    PrecoCusto = u.Custo;
    // The transfer price and the real cost are the same figure, taken from one column.
    PrecoTransf = PrecoCustoReal = u.Transf;
    PrecoCompraNF = u.NF;
    PrecoCompraNFIPI = u.NFIPI;
    return true;
}

namespace dmBaseProdutosPrecos_impl {

// The stock card of a product since the base inventory: the counted row
// first, then the inbound and outbound lines by date (the unit value of an
// exit is set by the running average).
QString SqlFichaKardex() {
    // These document types are kept out of both the entries and the exits; a change here affects
    // the two sides alike.
    const QString tipos = QStringLiteral("('") + TTiposDocFiscal::SimplesEmissao() + QStringLiteral("', '") +
                          TTiposDocFiscal::SimplesLancamento() + QStringLiteral("') ");
    // The sort decides the result: rows are inserted in the order in which the average later reads
    // them by id, with the count first through ordem 0. Movements dated on the inventory day
    // itself are included. An entry's unit value is net of recoverable ICMS: net 100, CST 000,
    // ICMS 18, IPI 10 and freight 8 over 10 units give (100 - 18 + 10 + 8) / 10 = 10.
    return QStringList{
        QStringLiteral("insert into tbl_tmp_ficha_kardex (dh_mov, nota_item_id, acodproduto, qtd_ent, vr_unit_ent, "
                       "vr_tot_ent, qtd_sai, vr_unit_sai) "),
        QStringLiteral("select s.dh_mov, s.nota_item_id, s.acodproduto, s.qtd_ent, s.vr_unit_ent, s.qtd_ent * "
                       "s.vr_unit_ent, s.qtd_sai, s.vr_unit_sai "),
        QStringLiteral("from ( "),
        QStringLiteral("  select first 1 0 ordem, cast(iv.data as date) dh_mov, cast(null as int) nota_item_id, "
                       "ivi.acodproduto, "),
        QStringLiteral("    cast(ivi.quant as double precision) qtd_ent, cast(coalesce(ivi.preco_custo, 0) as double "
                       "precision) vr_unit_ent, "),
        QStringLiteral("    cast(0 as double precision) qtd_sai, cast(0 as double precision) vr_unit_sai "),
        QStringLiteral("  from inventarios iv "),
        QStringLiteral("    inner join inventarios_items ivi on (iv.id = ivi.inventario_id) "),
        QStringLiteral("  where iv.id = :inventario_id and ivi.acodproduto = :acodproduto "),
        QStringLiteral("  union all "),
        QStringLiteral("  select 1, cast(n.dentsaid as date), i.id, i.acodproduto, "),
        QStringLiteral("    i.nqtde * i.nunid_trans, "),
        QStringLiteral("    coalesce(cast((i.vr_liq - case when substring(i.cst from 1 for 1) <> '1' and "
                       "substring(i.cst from 2 for 2) in ('00','20') "),
        QStringLiteral("    then i.vr_icms else 0.0 end + case when substring(i.cst from 1 for 1) = '1' and "
                       "substring(i.cst from 2 for 2) in ('00','10','20') "),
        QStringLiteral("    then i.vr_icms else 0.0 end + i.vr_frete + i.vr_frete_ct + i.vr_icms_st + i.vr_despesas + "
                       "i.vr_seguro + case when substring(i.cst from 1 for 1) <> '1' "),
        // A line without quantity is valued at zero rather than failing the run.
        QStringLiteral("    then i.nvaloripi else 0.0 end + i.vr_custo_adic + i.vr_custo_adic_frete) / "
                       "nullif(i.nqtde * i.nunid_trans, 0) as double precision), 0), "),
        QStringLiteral("    0, 0 "),
        QStringLiteral("  from notas n "),
        QStringLiteral("    inner join notas_items i on (n.id = i.nota_id) "),
        QStringLiteral("    inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "),
        QStringLiteral("  where tn.atipo not in ") + tipos,
        QStringLiteral("    and n.tipo = 'E' "),
        QStringLiteral("    and n.astatus not in ('C', 'D') "),
        QStringLiteral("    and i.astatus = 'E' "),
        QStringLiteral("    and i.acodproduto = :acodproduto "),
        QStringLiteral("    and n.acodempresa = :acodempresa "),
        QStringLiteral("    and n.dentsaid >= (select data from inventarios where id = :inventario_id) "),
        QStringLiteral("  union all "),
        QStringLiteral("  select 1, cast(n.dvenda as date), ni.id, ni.acodproduto, 0, 0, "),
        QStringLiteral("    ni.nqtde * ni.nunid_trans, 0 "),
        QStringLiteral("  from notas n "),
        QStringLiteral("    inner join notas_items ni on (n.id = ni.nota_id) "),
        QStringLiteral("    inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "),
        QStringLiteral("  where tn.atipo not in ") + tipos,
        QStringLiteral("    and n.tipo = 'S' "),
        QStringLiteral("    and n.astatus not in ('C', 'D') "),
        QStringLiteral("    and ni.astatus = 'E' "),
        QStringLiteral("    and ni.acodproduto = :acodproduto "),
        QStringLiteral("    and n.acodempresa = :acodempresa "),
        QStringLiteral("    and ni.cfop not in ('5929','6929') "),
        QStringLiteral("    and n.dvenda >= (select data from inventarios where id = :inventario_id) "),
        QStringLiteral(") s "),
        QStringLiteral("order by s.ordem, s.dh_mov, s.nota_item_id "),
    }.join(u'\n');
}

}  // namespace dmBaseProdutosPrecos_impl

// Rebuilds the stock card for one product, runs the average through it and returns the average of
// the last row. The base inventory must be configured. If its id matches no inventory, the date
// comparison selects nothing, the card stays empty and the cost is zero.
Currency TBaseProdutos::CalcularPrecoCustoMedio(const QString& Codigo) {
    const int inventario = Config->GetInventBaseCalcPreco();
    if (inventario == 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral(
            "O inventário base para re-ajuste de preço não foi informado nas configurações do sistema (Aba: "
            "Geral/Cálculo de Preços).\r\nVerifique e tente novamente"));
    return NaSessaoSemEspera([&](IConnectionSession& Sessao) {
        GetLogger()->Debug(QStringLiteral("Calculo do preço de custo médio... Limpando a tabela TBL_TMP_FICHA_KARDEX"));
        IConsultaPtr q = Sessao.NovaConsulta();
        // The table holds one product's card at a time. Rows left from an earlier run would enter
        // this product's average, so all are removed, whatever their product.
        q->GetSQL().SetText(QStringLiteral("delete from tbl_tmp_ficha_kardex"));
        q->Execute();
        GetLogger()->DebugFmt(
            QStringLiteral("Calculo do preço de custo médio... Gerando a movimentação do produto %s na tabela temporária"),
            {Codigo});
        q->GetSQL().SetText(SqlFichaKardex());
        q->ParamByName(QStringLiteral("inventario_id")).SetAsInteger(inventario);
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();

        // The running average over the card in id order; a sales return
        // comes back at the current average, and every exit after the
        // first row leaves at it.
        IConsultaPtr linhas = Sessao.NovaConsulta();
        // The left joins keep the inventory row, which has no invoice line. Inner joins would drop
        // it and the average would start without the opening balance.
        linhas->GetSQL().SetText(QStringLiteral(
            "select k.id, k.qtd_ent, k.vr_unit_ent, k.vr_tot_ent, k.qtd_sai, k.vr_unit_sai, tn.atipo\n"
            "from tbl_tmp_ficha_kardex k\n"
            "  left join notas_items i on (k.nota_item_id = i.id)\n"
            "  left join notas n on (i.nota_id = n.id)\n"
            "  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
            "order by k.id"));
        // A second query writes each row back while the first is still being read. It changes only
        // the row just processed and never its id, so the reading order holds.
        IConsultaPtr grava = Sessao.NovaConsulta();
        grava->GetSQL().SetText(QStringLiteral(
            "update tbl_tmp_ficha_kardex set vr_unit_ent = :vr_unit_ent, vr_tot_ent = :vr_tot_ent,\n"
            "  vr_unit_sai = iif(qtd_sai <> 0, :vr_unit_sai, 0), vr_tot_sai = iif(qtd_sai <> 0, :vr_tot_sai, 0),\n"
            "  qtd_saldo = :qtd_saldo, vr_custo_medio = :vr_custo_med, vr_saldo = :vr_saldo\n"
            "where id = :id"));
        // Example: a count of 10 at 5 gives a value of 50; an entry of 10 at 7 brings it to 120
        // over 20 units, an average of 6; an exit of 5 takes out 30 and leaves 90 over 15, still
        // 6.
        double qtdSaldo = 0, vrSaldo = 0, custoMedio = 0;
        int i = 1;
        for (linhas->Open(); !linhas->Eof(); linhas->Next(), ++i) {
            const auto valor = [&](const char* Campo) { return linhas->FieldByName(QLatin1String(Campo)).AsFloat(); };
            const double qtdEnt = valor("qtd_ent"), qtdSai = valor("qtd_sai");
            double unitEnt = valor("vr_unit_ent"), totEnt = valor("vr_tot_ent"), unitSai = valor("vr_unit_sai");
            if (linhas->FieldByName(QStringLiteral("atipo")).AsString().trimmed() == TTiposDocFiscal::DevolucaoVenda()) {
                // Uses the average as it stood before this row, so returned goods raise quantity
                // and value without moving the average. The total must be recomputed, because the
                // card holds it at the invoice value.
                unitEnt = custoMedio;
                totEnt = qtdEnt * unitEnt;
            }
            // The card stores exits with a unit value of zero; the average before this row
            // replaces it. On the first row there is no average yet, so the stored value stays.
            if (i > 1) unitSai = custoMedio;
            const double totSai = qtdSai * unitSai;
            vrSaldo += totEnt - totSai;
            qtdSaldo += qtdEnt - qtdSai;
            // A balance within 0.0001 of zero counts as empty stock, which avoids dividing by a
            // rounding residue. The average is then 0 until a later row brings the balance away
            // from zero.
            custoMedio = Zero(qtdSaldo, 0.0001) ? 0 : vrSaldo / qtdSaldo;
            grava->ParamByName(QStringLiteral("vr_unit_ent")).SetAsFloat(unitEnt);
            grava->ParamByName(QStringLiteral("vr_tot_ent")).SetAsFloat(totEnt);
            grava->ParamByName(QStringLiteral("vr_unit_sai")).SetAsFloat(unitSai);
            grava->ParamByName(QStringLiteral("vr_tot_sai")).SetAsFloat(totSai);
            grava->ParamByName(QStringLiteral("qtd_saldo")).SetAsFloat(qtdSaldo);
            grava->ParamByName(QStringLiteral("vr_custo_med")).SetAsFloat(custoMedio);
            grava->ParamByName(QStringLiteral("vr_saldo")).SetAsFloat(vrSaldo);
            grava->ParamByName(QStringLiteral("id")).SetAsInteger(linhas->FieldByName(QStringLiteral("id")).AsInteger());
            grava->Execute();
        }
        linhas->Close();

        // The highest id is the last movement, so its row carries the closing balance and the
        // final average.
        q->GetSQL().SetText(
            QStringLiteral("select first 1 qtd_saldo, vr_custo_medio from tbl_tmp_ficha_kardex order by id desc"));
        q->Open();
        if (q->IsEmpty()) return Currency();
        // Only the closing balance is tested; the card may go negative along the way. The margin
        // of 0.001 lets through the small residue of floating-point sums.
        if (q->Fields()[0].AsFloat() < -0.001)
            throw EValidationError(QStringLiteral("Erro: Impossível calcular o preço de custo médio. Possívelmente há "
                                                  "movimentações de ajuste de estoque"));
        return q->Fields()[1].AsCurrency();
    });
}
