// TBaseProdutos: the purchase price, costs and average cost of a product
// brought up to date by one line of an inbound note.
#include "dmBaseProdutos.h"
#include "dmProdutos.h"

#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <DB.h>
#include <IBDatabase.h>
#include <Math.h>
#include <SysUtils.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dmBaseProdutosCusto_impl {

using uAppCore::EValidationError;

// Four decimals, halves to even.
double R4(double Valor) { return RoundTo(Valor, -4); }

// Strictly below the tolerance, so a value equal to it counts as non-zero. Callers pick the
// tolerance to suit the magnitude they test, from 0.001 for a tax base down to 1e-12 for a product
// of value and stock.
bool Zero(double Valor, double Tolerancia) { return std::abs(Valor) < Tolerancia; }

// The keys AtualizarCusto requires, in the order they are checked.
const char* const ChavesObrigatorias[] = {
    "items_npreco",
    "items_nunid_trans",
    "items_nqtde",
    "items_npercdesc",
    "notas_npercicmsfrete",
    "items_npercicms",
    "items_npercipi",
    "items_vr_custo_adic",
    "items_nperccustoadic",
    "items_vr_custo_adic_frete",
    "items_nperccustoadicfrete",
    "items_npercseguro",
    "items_npercdespesas",
    "items_npercfrete",
    "items_vr_frete",
    "items_vr_despesas",
    "items_vr_seguro",
    "items_vr_icms_st",
    "items_cfop",
    "items_cst",
    "items_vr_icms",
    "items_tributacao",
    "items_mva",
    "items_vr_liq",
    "notas_ntotal",
    "notas_frete",
    "notas_acodfornecedor",
    "notas_dentsaid",
    "notas_base_icms_normal",
    "notas_base_reducao",
};

// Bundle key and column of the note line (first) and of the note.
struct TCopia {
    // The name under which AtualizarCusto looks the value up in its bundle.
    const char* Chave;
    // The dataset field that supplies the value.
    const char* Coluna;
};
// Copied as floating-point numbers. items_vr_ipi is not among the required keys, but this table
// always supplies it, so a line that comes through AtualizarCustoPelaNota takes its IPI from the
// note's amount and not from the percentage.
const TCopia ValoresItem[] = {
    {"items_nunid_trans", "nunid_trans"},
    {"items_npreco", "npreco"},
    {"items_nqtde", "nqtde"},
    {"items_npercdesc", "npercdesc"},
    {"items_npercicms", "npercicms"},
    {"items_vr_ipi", "nvaloripi"},
    {"items_npercipi", "npercipi"},
    {"items_vr_custo_adic", "vr_custo_adic"},
    {"items_nperccustoadic", "nperccustoadic"},
    {"items_vr_custo_adic_frete", "vr_custo_adic_frete"},
    {"items_nperccustoadicfrete", "nperccustoadicfrete"},
    {"items_npercseguro", "npercseguro"},
    {"items_npercdespesas", "npercdespesas"},
    {"items_npercfrete", "npercfrete"},
    {"items_vr_frete", "vr_frete"},
    {"items_vr_despesas", "vr_despesas"},
    {"items_vr_seguro", "vr_seguro"},
    {"items_vr_icms_st", "vr_icms_st"},
    {"items_vr_icms", "vr_icms"},
    {"items_mva", "mva"},
    {"items_vr_liq", "vr_liq"},
};
// Kept as text because CalcularCustoNota reads the CST by character position: "020" turned into a
// number would lose its leading zero.
const TCopia TextosItem[] = {{"items_cfop", "cfop"}, {"items_cst", "cst"}, {"items_tributacao", "tributacao"}};
// Numeric columns of the note header. The freight mode, the date and the supplier have other
// types, so AtualizarCustoPelaNota copies them one by one.
const TCopia ValoresNota[] = {
    {"notas_npercicmsfrete", "npercicmsfrete"},
    {"notas_ntotal", "ntotal"},
    {"notas_base_icms_normal", "base_icms_normal"},
    {"notas_base_reducao", "base_reducao"},
};

// The legacy containment test: Texto occurs anywhere in Lista.
bool ContidoEm(const QString& Texto, const char* Lista) {
    // The guard matters because contains() answers true for an empty text. The caller appends a
    // comma to the code, so "20," is found in "00,20," while "40," is not.
    return !Texto.isEmpty() && QString::fromLatin1(Lista).contains(Texto);
}

// An option counts as on when there is no bundle or when its key is absent; only an explicit false
// turns it off.
bool Opcao(const IBundle* Opcoes, const char* Chave) {
    return !Opcoes || Opcoes->GetBooleanDef(QLatin1String(Chave), true);
}

// What one note line does to the product's prices, per base unit.
struct TCustoNota {
    // Q is the line's quantity in base units, V the unit price before discount, Compra the price
    // after it, and Estoque the stock held, never below zero.
    double Q = 0, V = 0, Compra = 0, Estoque = 0;
    // Credita tells that the ICMS amount takes part in the cost; Importado then decides its sign.
    bool Importado = false, Credita = false;
    // Amounts per base unit, except PercFrete, which is a percentage. Those that do not apply to
    // the line stay at zero, so the cost sum can add them without a test.
    double IPIV = 0, FreteV = 0, PercFrete = 0, DespV = 0, SeguroV = 0, STV = 0, CustoAdicV = 0, CustoAdicFreteV = 0,
           ICMSV = 0, ICMSFreteV = 0;
    // The results: the line's own cost, the averages with the stock held, the purchase price
    // chosen as calculation base, and the cost scaled to that base.
    double Custo = 0, CustoMedio = 0, CompraMedia = 0, BaseCalc = 0, CustoBase = 0;
};

// The running average of the stock held and the line's quantity; the line's
// own value when there is no valued stock.
double Media(double Q, double Valor, double ValorAnterior, double Estoque) {
    // With no stock, or stock whose former value is zero, averaging would dilute the new value
    // with nothing real, so the line's value is returned as it came, not rounded here.
    if (Zero(ValorAnterior * Estoque, 1e-12) || Zero(Q + Estoque, 1e-12)) return Valor;
    // Example: 10 units at 12 joining 30 units at 10 give (120 + 300) / 40 = 10.5.
    return R4((Q * Valor + ValorAnterior * Estoque) / (Q + Estoque));
}

// The line's values per base unit and the prices they lead to.
TCustoNota CalcularCustoNota(TBaseProdutos& Produto, const IBundle& Dados, const IBundle* Opcoes) {
    // Reads without a default; AtualizarCusto has already checked the required keys.
    const auto valor = [&Dados](const char* Chave) { return Dados.GetFloat(QLatin1String(Chave)); };
    // Base units per unit of the note. It must not be zero, since the price is divided by it;
    // AtualizarCusto rejects such values before the call.
    const double unidTrans = valor("items_nunid_trans");
    TCustoNota c;
    // Example: 5 boxes of 12 at 24 each give Q = 60 and V = 2; with a 10 % discount Compra becomes
    // 1.8.
    c.Q = valor("items_nqtde") * unidTrans;
    c.V = valor("items_npreco") / unidTrans;
    c.Compra = R4(c.V * (1 - valor("items_npercdesc") / 100));
    // A negative stock is taken as none, so it cannot distort the average or bring its divisor to
    // zero; Media then returns the line's own value.
    c.Estoque = std::max(0.0, Produto.GetEstoqueTotal());
    const QString cst = Dados.GetString(QStringLiteral("items_cst"));
    // The first CST character marks the origin and the next two the tax situation: "120" is an
    // imported line with situation "20,".
    c.Importado = cst.startsWith(u'1');
    const QString sit = cst.mid(1, 2) + u',';
    // IPI stays zero for an imported line. Otherwise the note's amount is spread over the
    // quantity, and the percentage on the discounted price serves only when the amount was not
    // given.
    if (!c.Importado)
        c.IPIV = Dados.Contains(QStringLiteral("items_vr_ipi")) ? R4(valor("items_vr_ipi") / c.Q)
                                                                : R4(c.Compra * valor("items_npercipi") / 100);
    // Freight counts only when the recipient pays it.
    if (Dados.GetIntegerDef(QStringLiteral("notas_frete"), -1) == 1) {
        c.FreteV = R4(valor("items_vr_frete") / c.Q);
        c.PercFrete = valor("items_npercfrete");
    }
    c.DespV = R4(valor("items_vr_despesas") / c.Q);
    c.SeguroV = R4(valor("items_vr_seguro") / c.Q);
    c.STV = R4(valor("items_vr_icms_st") / c.Q);
    // The two additional costs are not rounded here, so Custo may carry more than four decimals
    // until it is stored.
    c.CustoAdicV = valor("items_vr_custo_adic") / c.Q;
    c.CustoAdicFreteV = valor("items_vr_custo_adic_frete") / c.Q;
    const double percICMSFrete = valor("notas_npercicmsfrete");
    if (!c.Importado && ContidoEm(sit, "00,20,")) {
        c.Credita = true;
        c.ICMSV = R4(valor("items_vr_icms") / c.Q);
        // A factor close to 0 or 1 means no reduction, and the full freight rate applies. Without
        // the test for 1, the formula below would give no freight credit at all. Example: freight
        // 2, rate 12 and factor 0.4 give 2 * 0.6 * 12 / 100 = 0.144.
        const double fator = Produto.GetFatorReducaoCompra();
        c.ICMSFreteV = (Zero(fator - 1, 0.00001) || Zero(fator, 0.00001))
                           ? c.FreteV * percICMSFrete / 100
                           : c.FreteV * ((1 - fator) * percICMSFrete) / 100;
    } else if (c.Importado && ContidoEm(sit, "00,10,20,")) {
        // Imported lines also accept situation 10, and get no ICMS credit on the freight:
        // ICMSFreteV stays zero.
        c.Credita = true;
        c.ICMSV = R4(valor("items_vr_icms") / c.Q);
    }
    c.ICMSV = R4(c.ICMSV);
    c.ICMSFreteV = R4(c.ICMSFreteV);
    // Example for a domestic line with situation 00: price 10, freight 1, freight ICMS 0.12, ICMS
    // 1.8 and IPI 0.5 give 1 + (10 - 0.12) = 10.88, less 1.8 is 9.08, plus 0.5 is 9.58.
    c.Custo = c.FreteV + (c.Compra - c.ICMSFreteV) + c.DespV + c.SeguroV + c.STV + c.CustoAdicV + c.CustoAdicFreteV;
    // An imported line pays its ICMS at customs: a cost, not a credit.
    if (c.Credita) c.Custo += c.Importado ? c.ICMSV : -c.ICMSV;
    if (!c.Importado) c.Custo += c.IPIV;
    // The former cost and purchase price come from Produto's current row, so this must run before
    // that row is refreshed with the new figures.
    c.CustoMedio = Media(c.Q, c.Custo, Produto.GetPrecoCusto().ToDouble(), c.Estoque);
    c.CompraMedia = Media(c.Q, c.Compra, Produto.GetPrecoCompra().ToDouble(), c.Estoque);
    // This option alone decides whether later pricing figures start from the averaged purchase
    // price or from the line's own.
    c.BaseCalc = Opcao(Opcoes, "atlz_pelo_custo_medio") ? c.CompraMedia : c.Compra;
    // A line given away free has no purchase price to scale the cost by.
    c.CustoBase = Zero(c.Compra, 0.0001) ? c.Custo : c.Custo / c.Compra * c.BaseCalc;

    return c;
}

// The debug trace of a cost update, before the product changes.
void RegistrarAtualizacao(TBaseProdutos& Produto, const IBundle& Dados, const IBundle* Opcoes, const TCustoNota& C) {
    // Held by a shared pointer, the form in which the logger is handed the details.
    auto detalhes = std::make_shared<TBundle>();
    // mid(6) drops the "items_" prefix, so the trace shows "tributacao" and "cst".
    for (const char* chave : {"items_tributacao", "items_cst"})
        detalhes->SetString(QLatin1String(chave).mid(6), Dados.GetString(QLatin1String(chave)));
    detalhes->SetString(QStringLiteral("produto"), Produto.GetCodProduto());
    const auto dado = [&Dados](const char* Chave) { return Dados.GetFloatDef(QLatin1String(Chave), 0); };
    // The figures from the bundle default to zero here, while those from C are the values already
    // computed. vr_icms is therefore zero when the line's tax situation gave ICMS no part in the
    // cost, whatever the note says.
    const struct {
        const char* Chave;
        double Valor;
    } valores[] = {
        {"preco_nf", dado("items_npreco")},
        {"quant_nf", dado("items_nqtde")},
        {"unid_trans", dado("items_nunid_trans")},
        {"quant_conv", C.Q},
        {"vr_unit_conv", C.V},
        {"perc_desc", dado("items_npercdesc")},
        {"perc_icms", dado("items_npercicms")},
        {"vr_icms", C.ICMSV},
        {"perc_ipi", dado("items_npercipi")},
        {"vr_ipi", C.IPIV},
        {"perc_frete", dado("items_npercfrete")},
        {"vr_frete", C.FreteV},
        {"perc_seguro", dado("items_npercseguro")},
        {"vr_seguro", C.SeguroV},
        {"perc_desp", dado("items_npercdespesas")},
        {"vr_desp", C.DespV},
        {"vr_custo_adic", C.CustoAdicV},
        {"perc_custo_adic", dado("items_nperccustoadic")},
        {"vr_custo_adic_frete", C.CustoAdicFreteV},
        {"perc_custo_adic_frete", dado("items_nperccustoadicfrete")},
        {"mva", dado("items_mva")},
        {"vr_icms_st", C.STV},
        {"perc_icms_frete", dado("notas_npercicmsfrete")},
        {"vr_icms_frete", C.ICMSFreteV},
        {"fator_red", Produto.GetFatorReducaoCompra()},
        {"estq_atual", C.Estoque},
        {"vr_estq_prd_custo", Produto.GetPrecoCusto().ToDouble() * C.Estoque},
        {"vr_estq_prd_compra", Produto.GetPrecoCompra().ToDouble() * C.Estoque},
        {"pr_compra_ant", Produto.GetPrecoCompra().ToDouble()},
        {"pr_compra", C.Compra},
        {"pr_compra_medio", C.CompraMedia},
        {"pr_custo", C.Custo},
        {"pr_custo_medio", C.CustoMedio},
        {"pr_base_calc", C.BaseCalc},
        {"pr_custo_base", C.CustoBase},
        {"vr_liq", dado("items_vr_liq") / C.Q},
    };
    for (const auto& v : valores) detalhes->SetFloat(QLatin1String(v.Chave), v.Valor);
    // Only these three options are traced; the choice made by atlz_pelo_custo_medio shows in
    // pr_base_calc.
    for (const char* opcao : {"atlz_frete", "atlz_icms", "atlz_ipi"})
        detalhes->SetBoolean(QLatin1String(opcao), Opcao(Opcoes, opcao));
    GetLogger()->Debug(QStringLiteral("Alteração do preço de compra"), detalhes);
}

}  // namespace dmBaseProdutosCusto_impl

// Turns the two current records into the bundle and leaves every check and calculation to
// AtualizarCusto. It moves neither dataset, so the caller must have positioned both.
void TBaseProdutos::AtualizarCustoPelaNota(TDataSet& Nota, TDataSet& Item, IBundle* Opcoes,
                                           TIBTransaction& Transaction) {
    namespace I = dmBaseProdutosCusto_impl;
    TBundle dados;
    for (const I::TCopia& c : I::ValoresItem)
        dados.SetFloat(QLatin1String(c.Chave), Item.FieldByName(QLatin1String(c.Coluna)).AsFloat());
    for (const I::TCopia& c : I::TextosItem)
        dados.SetString(QLatin1String(c.Chave), Item.FieldByName(QLatin1String(c.Coluna)).AsString());
    for (const I::TCopia& c : I::ValoresNota)
        dados.SetFloat(QLatin1String(c.Chave), Nota.FieldByName(QLatin1String(c.Coluna)).AsFloat());
    // The freight mode is a one-letter column.
    dados.SetString(QStringLiteral("notas_frete"), Nota.FieldByName(QStringLiteral("frete")).AsString());
    // A missing date is passed on as an empty variant, so it is not mistaken for the zero date.
    TField& data = Nota.FieldByName(QStringLiteral("dentsaid"));
    dados.SetVariant(QStringLiteral("notas_dentsaid"),
                     data.IsNull() ? QVariant() : QVariant::fromValue(data.AsDateTime()));
    dados.SetInteger(QStringLiteral("notas_acodfornecedor"),
                     Nota.FieldByName(QStringLiteral("acodfornecedor")).AsInteger());
    AtualizarCusto(&dados, Opcoes, Transaction);
}

// Checks the bundle, computes all figures from this object's current row, traces them, and then
// writes through a second object. Both validation and calculation are finished before the first
// field changes, so a rejected line leaves the product as it was.
void TBaseProdutos::AtualizarCusto(IBundle* Dados, IBundle* Opcoes, TIBTransaction& Transaction) {
    namespace I = dmBaseProdutosCusto_impl;
    using uAppCore::EValidationError;
    if (!Dados)
        throw EValidationError(
            QStringLiteral("Os dados necessários para atualizar o custo do produto: %1 não foi passado pra função")
                .arg(GetCodProduto()));
    // Only presence is checked, so a zero is a valid value. The first key missing in list order is
    // the one reported.
    for (const char* chave : I::ChavesObrigatorias)
        if (!Dados->Contains(QLatin1String(chave)))
            throw EValidationError(QStringLiteral("O parâmetro (%1) não foi informado").arg(QLatin1String(chave)));
    const auto valor = [Dados](const char* Chave) { return Dados->GetFloat(QLatin1String(Chave)); };
    // Prefix of the two messages below, so the user can tell which product of the note was
    // refused.
    const QString produto =
        QStringLiteral("Produto: %1 (%2) - %3. \r\n\r\n").arg(GetCodProduto(), GetReferencia(), GetDescricao());
    const double unidTrans = valor("items_nunid_trans");
    // The limit itself is refused too. The quantity test that follows uses the converted quantity:
    // 0.001 with a factor of 0.05 gives 0.00005 and is refused, although both numbers are
    // positive.
    if (unidTrans <= 0.0001)
        throw EValidationError(produto + QStringLiteral("O Fator de Conversão deve ser maior que zero.\r\n"
                                                        "Verifique o cadastro do produto e tente novamente."));
    // Every unit value is divided by the quantity.
    if (valor("items_nqtde") * unidTrans <= 0.0001)
        throw EValidationError(produto +
                               QStringLiteral("A quantidade do item da nota deve ser maior que zero para atualizar o "
                                              "custo do produto.\r\nVerifique o item da nota e tente novamente."));
    const I::TCustoNota c = I::CalcularCustoNota(*this, *Dados, Opcoes);
    I::RegistrarAtualizacao(*this, *Dados, Opcoes, c);

    // Bound to the caller's transaction, so the new costs are committed or rolled back together
    // with the rest of the caller's work.
    TProdutos produtos(nullptr, TDBContext{Transaction.DefaultDatabase(), &Transaction}, false, 0);
    // When the product is not found, nothing is written and no error is raised.
    if (produtos.FindByKey(GetCodProduto())) {
        produtos.Edit();
        produtos.SetPrecoCompra(Currency(I::R4(c.Compra)));
        // Price before discount, unlike the purchase price above; the next field adds the IPI per
        // unit to it.
        produtos.SetPrecoCompraNF(Currency(I::R4(c.V)));
        produtos.SetPrecoCompraNFIPI(Currency(I::R4(c.V + c.IPIV)));
        produtos.SetBaseCalculoPreco(Currency(I::R4(c.BaseCalc)));
        produtos.SetSeguro(valor("items_npercseguro"));
        produtos.SetDespesasAcessorias(valor("items_npercdespesas"));
        produtos.SetAgregado(valor("items_mva"));
        // Rounded explicitly because the sum may hold more than four decimals; this way halves go
        // to even before the conversion to Currency.
        produtos.SetPrecoCusto(Currency(I::R4(c.Custo)));
        produtos.SetPrecoTransf(Currency(I::R4(c.Custo)));
        // The line's cost scaled to the calculation base: a price of 10, a cost of 12 and a base
        // of 10.5 give 12.6.
        produtos.SetPrecoSugerido(Currency(I::R4(c.CustoBase)));
        produtos.SetPrecoContabil(Currency(I::R4(c.CustoMedio)));
        // A note without a total gives no share.
        const double total = valor("notas_ntotal");
        produtos.SetPercCustoAdic(I::Zero(total, 0.0001) ? 0 : (c.CustoAdicV + c.CustoAdicFreteV) / total * 100);
        produtos.SetDataUltimaCompra(Dados->GetVariant(QStringLiteral("notas_dentsaid")));
        // In base units, not in the units of the note.
        produtos.SetQtdeUltimaCompra(c.Q);
        const double baseNormal = valor("notas_base_icms_normal"), baseReducao = valor("notas_base_reducao");
        // Bases of 1000 and 600 give a factor of 0.6. When either is zero the stored factor is
        // kept, which also avoids a division by zero.
        if (!I::Zero(baseNormal, 0.001) && !I::Zero(baseReducao, 0.001))
            produtos.SetFatorReducaoCompra(baseReducao / baseNormal);
        if (I::Opcao(Opcoes, "atlz_icms")) produtos.SetICMSCompra(valor("items_npercicms"));
        if (I::Opcao(Opcoes, "atlz_frete")) {
            // When the recipient does not pay the freight this is zero, so the product's former
            // freight percentage is overwritten, not kept.
            produtos.SetFrete(c.PercFrete);
            produtos.SetPercICMSFrete(valor("notas_npercicmsfrete"));
        }
        if (I::Opcao(Opcoes, "atlz_ipi")) produtos.SetIPI(valor("items_npercipi"));
        produtos.Post();
    }
    // The row was changed through another object, so this one rereads its own query; it does so
    // even when no product was found.
    qryDados.Refresh();
}
