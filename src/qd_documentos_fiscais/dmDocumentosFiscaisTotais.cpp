// The document totals and the spreading of discount and freight over the
// lines (the rest of unit dmDocumentosFiscais).
#include "dmDocumentosFiscais.h"

#include <uAppCore.h>

#include <Dinheiro.h>

#include <functional>
#include <iterator>

namespace dmDocumentosFiscaisTotais_impl {

// The line sums that go into the header: line column, header column.
struct TSoma {
    const char* Linha;
    const char* Cabecalho;
};
constexpr TSoma Somas[] = {
    {"vr_base_outras_icms", "base_outras"},
    {"vr_base_isentas_icms", "base_isentas"},
    {"vr_base_nao_trib_icms", "base_nao_trib_icms"},
    {"vr_base_pis", "vr_base_pis"},
    {"vr_base_cofins", "vr_base_cofins"},
    {"vr_base_ipi", "base_ipi"},
    {"vr_ipi", "valor_ipi"},
    {"vr_ipi_devolucao", "vr_ipi_devolucao"},
    {"vr_base_icms", "base_icms_normal"},
    {"vr_icms", "vr_icms_normal"},
    {"vr_base_icms_st", "base_icms_subst"},
    {"vr_icms_st", "vr_icms_subst"},
    {"vr_frete", "valor_frete"},
    {"vr_seguro", "valor_seguro"},
    {"vr_despesas", "outras_despesas"},
    {"nvalordesc", "ntotdescit"},
    {"vr_imp_fed", "vr_tot_imp_fed"},
    {"vr_imp_est", "vr_tot_imp_est"},
    {"vr_imp_mun", "vr_tot_imp_mun"},
    {"vr_tot_imp", "vr_tot_imp"},
    {"vr_base_fcp", "vr_base_fcp"},
    {"vr_fcp", "vr_fcp"},
    {"vr_base_fcp_st", "vr_base_fcp_st"},
    {"vr_fcp_st", "vr_fcp_st"},
    {"vr_base_fcp_st_ret", "vr_base_fcp_st_ret"},
    {"vr_fcp_st_ret", "vr_fcp_st_ret"},
    {"vr_base_is", "vr_base_is"},
    {"vr_is", "vr_is"},
    {"vr_base_ibs_cbs", "vr_base_ibs_cbs"},
    {"vr_ibs_uf", "vr_ibs_uf"},
    {"vr_ibs_mun", "vr_ibs_mun"},
    {"vr_cbs", "vr_cbs"},
};

// The service tax of a document is 5 % of its service base, whatever the
// lines' rates.
constexpr double PercentualISSDocumento = 5;

bool Cancelada(TNotas_Items& Items) { return Items.GetStatus() == QLatin1String("C"); }

// The line's tax base rebuilt from its value after the discount share and
// its freight, in the book of its taxation letter.
void ReconstruirBase(TNotas_Items& Items) {
    const Currency base = Items.GetVrLiq() + Items.GetVrFrete();
    const QString tributacao = Items.GetTributacao();
    if (tributacao == QLatin1String("T")) {
        Items.SetVrBaseICMS(base);
        Items.SetVrICMS(AplicarPercentual(Items.GetVrBaseICMS(), Items.GetPercICMS(), TRegraDinheiro::TruncarComFolga));
    } else if (tributacao == QLatin1String("S")) {
        Items.SetVrBaseISS(base);
        // nperciss is a percentage (5 is 5 %), as the profitability report
        // reads it: taken as a factor it would charge 5 times the base.
        Items.SetVrISS(AplicarPercentual(Items.GetVrBaseISS(), Items.GetPercISS(), TRegraDinheiro::ABNT));
    } else if (tributacao == QLatin1String("F")) {
        Items.SetVrBaseOutrasICMS(base);
    } else if (tributacao == QLatin1String("I")) {
        Items.SetVrBaseIsentasICMS(base);
    } else if (tributacao == QLatin1String("N")) {
        Items.SetVrBaseNaoTribICMS(base);
    }
}

// Spreads Total over the lines not cancelled in proportion to their net
// values, each share rounded half to even to the centavo; what the rounding
// leaves (either sign) goes to the first line of the largest net value, so
// the shares add up to Total. Aplicar writes a share into the line in edit,
// Corrigir adds the rest to the line that takes it. With no net value to
// weigh the shares by, every line (cancelled ones too) is left with no value
// after the discount share and no discount share. The lines stand past the
// last one afterwards.
void Ratear(TNotas_Items& Items, Currency Total, const std::function<void(Currency Parte)>& Aplicar,
            const std::function<void(Currency Resto)>& Corrigir) {
    Currency soma;
    for (Items.First(); !Items.Eof(); Items.Next())
        if (!Cancelada(Items)) soma += Items.GetValorLiquido();
    if (soma == Currency()) {
        for (Items.First(); !Items.Eof(); Items.Next()) {
            Items.Edit();
            Items.SetVrLiq(Currency());
            Items.SetVrRateioDesc(Currency());
            Items.Post();
        }
        return;
    }
    Currency rateado;
    Currency maior;
    for (Items.First(); !Items.Eof(); Items.Next()) {
        if (Cancelada(Items)) continue;
        const Currency liquido = Items.GetValorLiquido();
        const Currency parte = Proporcao(Total, liquido, soma, TRegraDinheiro::ABNT);
        if (liquido > maior) maior = liquido;
        Items.Edit();
        Aplicar(parte);
        Items.Post();
        rateado += parte;
    }
    const Currency resto = Total - rateado;
    for (Items.First(); !Items.Eof(); Items.Next()) {
        if (Cancelada(Items) || Items.GetValorLiquido() != maior) continue;
        Items.Edit();
        Corrigir(resto);
        Items.Post();
        break;
    }
    Items.Last();
    Items.Next();
}

}  // namespace dmDocumentosFiscaisTotais_impl

void TDocumentosFiscais::SumarizarDocumento() {
    using namespace dmDocumentosFiscaisTotais_impl;
    GetLogger()->Debug(QStringLiteral("Sumarizando nota/cupom..."));
    Currency somas[std::size(Somas)] = {};
    Currency mercadorias;
    Currency baseServicos;
    TNotas_Items& itens = Items();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // A cancelled line counts in no sum, its service base included: the
        // tax of a service that was not rendered is not due.
        if (Cancelada(itens)) continue;
        if (itens.GetTributacao() != QLatin1String("S"))
            mercadorias += itens.GetSubtotal();
        else
            baseServicos += itens.GetVrBaseISS();
        for (std::size_t i = 0; i < std::size(Somas); ++i)
            somas[i] += itens.FieldByName(QLatin1String(Somas[i].Linha)).AsCurrency();
    }
    GetLogger()->Debug(QStringLiteral("Valores calculados. Atualizando registro no banco de dados..."));

    // Written straight into the fields: the totals are kept as summed, not cut.
    Edit();
    DefinirDinheiro("ntotal", mercadorias);
    DefinirDinheiro("base_iss", baseServicos);
    DefinirDinheiro("vr_iss", AplicarPercentual(baseServicos, PercentualISSDocumento, TRegraDinheiro::ABNT));
    for (std::size_t i = 0; i < std::size(Somas); ++i) DefinirDinheiro(Somas[i].Cabecalho, somas[i]);

    Currency contabil = Dinheiro("ntotal") - Dinheiro("nvalordesc") - Dinheiro("ntotdescit") + Dinheiro("valor_ipi") +
                        Dinheiro("vr_ipi_devolucao") + Dinheiro("base_iss") + Dinheiro("vr_icms_subst") +
                        Dinheiro("valor_frete") + Dinheiro("valor_seguro") + Dinheiro("outras_despesas") +
                        Dinheiro("vr_fcp_st");
    // Kept from the old program: with a service base the line discounts are
    // not taken off the accounting total.
    if (Dinheiro("base_iss") > Currency()) contabil += Dinheiro("ntotdescit");
    DefinirDinheiro("valor_contabil", contabil);
    Post();
    GetLogger()->Debug(QStringLiteral("Nota/cupom sumarizado com sucesso"));
}

void TDocumentosFiscais::RatearDesconto() {
    using namespace dmDocumentosFiscaisTotais_impl;
    TNotas_Items& itens = Items();
    Ratear(
        itens, GetValorDesc(),
        [&itens](Currency Parte) {
            itens.SetVrLiq(itens.GetValorLiquido() - Parte);
            itens.SetVrRateioDesc(Parte);
        },
        [&itens](Currency Resto) {
            itens.SetVrLiq(itens.GetVrLiq() - Resto);
            itens.SetVrRateioDesc(itens.GetVrRateioDesc() + Resto);
        });
}

// With no net value the lines end as the discount spreading leaves them in
// the same case; their freight and bases keep what they had.
void TDocumentosFiscais::RatearFrete() {
    using namespace dmDocumentosFiscaisTotais_impl;
    TNotas_Items& itens = Items();
    Ratear(
        itens, GetValorFrete(),
        [&itens](Currency Parte) {
            itens.SetVrFrete(Parte);
            ReconstruirBase(itens);
        },
        [&itens](Currency Resto) {
            itens.SetVrFrete(itens.GetVrFrete() + Resto);
            ReconstruirBase(itens);
        });
}
