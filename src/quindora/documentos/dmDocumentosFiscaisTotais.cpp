// The document totals and the spreading of discount and freight over the
// lines (the rest of unit dmDocumentosFiscais).
#include "dmDocumentosFiscais.h"

#include <uAppCore.h>

#include <algorithm>
#include <cmath>
#include <functional>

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
constexpr double AliquotaISSDocumento = 0.05;
constexpr double Tolerancia = 0.0001;

bool Cancelada(TNotas_Items& Items) { return Items.GetStatus() == QLatin1String("C"); }

// The line's tax base rebuilt from its net value and freight share.
void ReconstruirBase(TNotas_Items& Items) {
    const double base = Items.GetVrLiq() + Items.GetVrFrete();
    const QString tributacao = Items.GetTributacao();
    if (tributacao == QLatin1String("T")) {
        Items.SetVrBaseICMS(base);
        Items.SetVrICMS(TruncarValor(-2, Items.GetPercICMS() * Items.GetVrBaseICMS() / 100));
    } else if (tributacao == QLatin1String("S")) {
        Items.SetVrBaseISS(base);
        // nperciss is a percentage, like npercicms.
        Items.SetVrISS(ArredondarABNT(2, Items.GetPercISS() * Items.GetVrBaseISS() / 100));
    } else if (tributacao == QLatin1String("F")) {
        Items.SetVrBaseOutrasICMS(base);
    } else if (tributacao == QLatin1String("I")) {
        Items.SetVrBaseIsentasICMS(base);
    } else if (tributacao == QLatin1String("N")) {
        Items.SetVrBaseNaoTribICMS(base);
    }
}

// Spreads Total over the lines not cancelled in proportion to their net
// values (ArredondarABNT shares), then gives the rounding rest to the first
// line of the largest net value. Aplicar writes a share (or the rest) into
// the line in edit. With no net value to weigh the shares by, every line
// (cancelled ones too) is left with no net value and no discount share
// instead. The lines stand past the last one afterwards.
void Ratear(TNotas_Items& Items, double Total, const std::function<void(double Parte, bool Resto)>& Aplicar) {
    double soma = 0;
    for (Items.First(); !Items.Eof(); Items.Next())
        if (!Cancelada(Items)) soma += Items.GetValorLiquido();
    if (std::abs(soma) < Tolerancia) {
        for (Items.First(); !Items.Eof(); Items.Next()) {
            Items.Edit();
            Items.SetVrLiq(0);
            Items.SetVrRateioDesc(0);
            Items.Post();
        }
        return;
    }
    const double razao = Total / soma;
    double maior = 0;
    double distribuido = 0;
    for (Items.First(); !Items.Eof(); Items.Next()) {
        if (Cancelada(Items)) continue;
        const double liquido = Items.GetValorLiquido();
        const double parte = ArredondarABNT(2, liquido * razao);
        maior = std::max(maior, liquido);
        Items.Edit();
        Aplicar(parte, false);
        Items.Post();
        distribuido += parte;
    }
    const double resto = Total - distribuido;
    for (Items.First(); !Items.Eof(); Items.Next()) {
        if (Cancelada(Items) || std::abs(Items.GetValorLiquido() - maior) >= Tolerancia) continue;
        Items.Edit();
        Aplicar(resto, true);
        Items.Post();
        Items.Last();
        Items.Next();
        break;
    }
}

}  // namespace dmDocumentosFiscaisTotais_impl

void TDocumentosFiscais::SumarizarDocumento() {
    using namespace dmDocumentosFiscaisTotais_impl;
    GetLogger()->Debug(QStringLiteral("Sumarizando nota/cupom..."));
    double somas[std::size(Somas)] = {};
    double mercadorias = 0;
    double baseServicos = 0;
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
            somas[i] += itens.FieldByName(QLatin1String(Somas[i].Linha)).AsFloat();
    }
    GetLogger()->Debug(QStringLiteral("Valores calculados. Atualizando registro no banco de dados..."));

    // Written straight into the fields: the totals are kept as summed, not cut.
    Edit();
    DefinirNumero("ntotal", mercadorias);
    DefinirNumero("base_iss", baseServicos);
    DefinirNumero("vr_iss", ArredondarABNT(2, AliquotaISSDocumento * baseServicos));
    for (std::size_t i = 0; i < std::size(Somas); ++i) DefinirNumero(Somas[i].Cabecalho, somas[i]);

    double contabil = Numero("ntotal") - Numero("nvalordesc") - Numero("ntotdescit") + Numero("valor_ipi") +
                      Numero("vr_ipi_devolucao") + Numero("base_iss") + Numero("vr_icms_subst") +
                      Numero("valor_frete") + Numero("valor_seguro") + Numero("outras_despesas") +
                      Numero("vr_fcp_st");
    // Kept from the old program: with a service base the line discounts are
    // not taken off the accounting total.
    if (Numero("base_iss") > 0) contabil += Numero("ntotdescit");
    DefinirNumero("valor_contabil", contabil);
    Post();
    GetLogger()->Debug(QStringLiteral("Nota/cupom sumarizado com sucesso"));
}

void TDocumentosFiscais::RatearDesconto() {
    using namespace dmDocumentosFiscaisTotais_impl;
    TNotas_Items& itens = Items();
    Ratear(itens, GetValorDesc(), [&itens](double Parte, bool Resto) {
        if (Resto) {
            itens.SetVrLiq(itens.GetVrLiq() - Parte);
            itens.SetVrRateioDesc(itens.GetVrRateioDesc() + Parte);
        } else {
            itens.SetVrLiq(itens.GetValorLiquido() - Parte);
            itens.SetVrRateioDesc(Parte);
        }
    });
}

// With no net value the lines end as the discount spreading leaves them in
// the same case; their freight and bases keep what they had.
void TDocumentosFiscais::RatearFrete() {
    using namespace dmDocumentosFiscaisTotais_impl;
    TNotas_Items& itens = Items();
    Ratear(itens, GetValorFrete(), [&itens](double Parte, bool Resto) {
        itens.SetVrFrete(Resto ? itens.GetVrFrete() + Parte : Parte);
        ReconstruirBase(itens);
    });
}
