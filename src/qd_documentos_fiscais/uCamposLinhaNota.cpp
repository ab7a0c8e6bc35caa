/*
 * Declares dataset columns in memory, both through general helpers and from one table of a note
 * line's columns. The three CamposDataset::Definir overloads funnel into the first, which fixes
 * the format of money, and CamposLinhaNota::Definir walks the table and calls that same one for
 * the columns its screen uses. The table is constant and the definitions are added to the caller's
 * TFieldDefs, so nothing is kept between calls. A column's place in the table is its place in the
 * dataset.
 */
#include "uCamposLinhaNota.h"

#include <QString>

namespace CamposDataset {

// The one place where a definition is added; the other overloads end here, so a change to how
// money is declared reaches them all.
void Definir(TFieldDefs& Defs, const QString& Nome, TFieldType Tipo, int Tamanho) {
    // For a ftBCD field the size is the number of decimals, not a length, so the table's 0 for
    // money becomes 4 here. Strings keep their length, and the other types pass the 0 they are
    // listed with.
    TFieldDef& d = Defs.Add(Nome, Tipo, Tipo == Dinheiro ? CasasDinheiro : Tamanho);
    // Add takes no precision, so it is set on the definition it returns. With 4 decimals, 18
    // digits leave 14 before the decimal point.
    if (Tipo == Dinheiro) d.SetPrecision(18);
}

// Columns are added in the order written. Names are read as Latin-1, so they must stay plain ASCII
// to arrive unchanged.
void Definir(TFieldDefs& Defs, std::initializer_list<TCampo> Campos) {
    for (const TCampo& c : Campos) Definir(Defs, QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
}

// For runs of columns that need no size: money gets its decimals further down, numbers and dates
// take 0. A string column needs its length and belongs in the TCampo list instead.
void Definir(TFieldDefs& Defs, TFieldType Tipo, std::initializer_list<const char*> Nomes) {
    // The inner braces make a one-element TCampo list, which selects the overload above.
    for (const char* n : Nomes) Definir(Defs, {{n, Tipo, 0}});
}

}  // namespace CamposDataset

// Named, not anonymous: the library is built in unity batches.
namespace uCamposLinhaNota_impl {

using CamposDataset::Dinheiro;

// Which screens carry a column. Unscoped so that the table rows can use the bare names; it is a
// separate type from TTela, which has no value for both.
enum TUso { Ambas, Emissao, Entrada };

// A row of the table below. It is an aggregate, so rows are written by position and a field
// inserted in the middle would shift the values of every row; a new one belongs at the end with a
// default, as TamanhoEntrada has.
struct TColuna {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
    TUso Uso;
    // Given only where the two screens differ: areferencia is 100 on the emission and 20 on the
    // entry, acodbarras 13 and 14, cod_ncm 10 and 8.
    int TamanhoEntrada = -1;  // -1: the same as the emission's
};

// Money is Dinheiro; quantities, factors and rates (percent) ftFloat.
constexpr TColuna Colunas[] = {
    {"id", ftInteger, 0, Ambas},
    {"nota_id", ftInteger, 0, Ambas},
    {"item_id", ftInteger, 0, Ambas},
    {"acodempresa", ftString, 2, Ambas},
    {"acodproduto", ftString, 14, Ambas},
    {"acodproduto_anterior", ftString, 14, Ambas},
    {"areferencia", ftString, 100, Ambas, 20},
    {"acodbarras", ftString, 13, Ambas, 14},
    {"descr_servico", ftString, 620, Ambas},
    {"tipoproduto", ftString, 1, Ambas},
    {"tributacao", ftString, 1, Ambas},
    {"cod_ncm", ftString, 10, Ambas, 8},
    {"aunidade", ftString, 6, Ambas},
    {"astatus", ftString, 1, Ambas},
    {"cfop", ftString, 4, Ambas},
    {"desc_cfop", ftString, 60, Ambas},
    {"cfop_calc_icms_inter", ftString, 1, Emissao},
    {"cst", ftString, 3, Ambas},
    {"cst_a_nf", ftString, 1, Ambas},
    {"cst_b_nf", ftString, 3, Ambas},
    {"cst_ipi", ftString, 2, Ambas},
    {"cst_pis", ftString, 2, Ambas},
    {"cst_cofins", ftString, 2, Ambas},
    {"cst_ibs_cbs", ftString, 3, Emissao},
    {"class_trib_ibs_cbs", ftString, 6, Emissao},
    {"cst_is", ftString, 3, Emissao},
    {"class_trib_is", ftString, 6, Emissao},
    {"ind_doacao", ftString, 1, Emissao},
    {"cod_anp", ftString, 9, Emissao},
    {"desc_anp", ftString, 95, Emissao},
    {"uf_consumo", ftString, 2, Emissao},
    {"num_fci", ftString, 36, Ambas},
    {"lote", ftString, 20, Ambas},
    {"data_fabricacao", ftDateTime, 0, Ambas},
    {"data_vencimento", ftDateTime, 0, Ambas},
    {"num_ped_cpr", ftString, 15, Ambas},
    {"num_it_ped_cpr", ftInteger, 0, Ambas},
    {"mecanico_id", ftInteger, 0, Emissao},
    {"item_ref_id", ftInteger, 0, Emissao},
    {"devolucao_id", ftInteger, 0, Emissao},
    {"md5", ftString, 32, Ambas},
    // The product's registry CST and stock, shown beside the line's own and
    // never stored with it.
    {"cst_cad_prod", ftString, 3, Ambas},
    {"nqtde", ftFloat, 0, Ambas},
    {"nunid_trans", ftFloat, 0, Ambas},
    {"qtde_dev", ftFloat, 0, Ambas},
    {"npercdesc", ftFloat, 0, Ambas},
    {"npercfrete", ftFloat, 0, Ambas},
    {"npercseguro", ftFloat, 0, Ambas},
    {"npercdespesas", ftFloat, 0, Ambas},
    {"nperccustoadic", ftFloat, 0, Ambas},
    {"nperccustoadicfrete", ftFloat, 0, Ambas},
    {"nfator_red", ftFloat, 0, Ambas},
    {"mva", ftFloat, 0, Ambas},
    {"npercicms", ftFloat, 0, Ambas},
    {"perc_icms_st", ftFloat, 0, Ambas},
    {"perc_st", ftFloat, 0, Ambas},
    {"perc_base_red_efet", ftFloat, 0, Emissao},
    {"perc_icms_efet", ftFloat, 0, Emissao},
    {"perc_fcp", ftFloat, 0, Ambas},
    {"perc_fcp_st", ftFloat, 0, Ambas},
    {"perc_fcp_st_ret", ftFloat, 0, Ambas},
    {"perc_icms_uf_dest", ftFloat, 0, Emissao},
    {"perc_icms_inter", ftFloat, 0, Emissao},
    {"perc_fcp_uf_dest", ftFloat, 0, Emissao},
    {"npercipi", ftFloat, 0, Ambas},
    {"perc_ipi_devolucao", ftFloat, 0, Emissao},
    {"niss", ftFloat, 0, Ambas},
    {"perc_pis", ftFloat, 0, Ambas},
    {"perc_cofins", ftFloat, 0, Ambas},
    {"perc_is", ftFloat, 0, Emissao},
    {"perc_ibs_uf", ftFloat, 0, Emissao},
    {"perc_ibs_mun", ftFloat, 0, Emissao},
    {"perc_cbs", ftFloat, 0, Emissao},
    {"aliq_nac_fed", ftFloat, 0, Emissao},
    {"aliq_imp_fed", ftFloat, 0, Emissao},
    {"aliq_est", ftFloat, 0, Emissao},
    {"aliq_mun", ftFloat, 0, Emissao},
    {"nperc_comiss_classe", ftFloat, 0, Ambas},
    {"qtde_vendida", ftFloat, 0, Emissao},
    {"nestoqatual", ftFloat, 0, Ambas},
    {"npreco", Dinheiro, 0, Ambas},
    {"nprecocompra", Dinheiro, 0, Ambas},
    {"nprecocusto", Dinheiro, 0, Ambas},
    {"nprecocontabil", Dinheiro, 0, Emissao},
    {"ncalcsubtotal", Dinheiro, 0, Ambas},
    {"nsubtotal", Dinheiro, 0, Ambas},
    {"vr_desc", Dinheiro, 0, Emissao},
    {"nvalordesc", Dinheiro, 0, Ambas},
    {"VrLiquido", Dinheiro, 0, Ambas},
    {"vr_liq", Dinheiro, 0, Ambas},
    {"nvalorliquido", Dinheiro, 0, Ambas},
    {"vr_rateio_desc", Dinheiro, 0, Emissao},
    {"vr_frete", Dinheiro, 0, Ambas},
    {"vr_seguro", Dinheiro, 0, Ambas},
    {"vr_despesas", Dinheiro, 0, Ambas},
    {"vr_frete_ct", Dinheiro, 0, Ambas},
    {"vr_custo_adic", Dinheiro, 0, Ambas},
    {"vr_custo_adic_frete", Dinheiro, 0, Ambas},
    {"nvr_comissao_vend", Dinheiro, 0, Ambas},
    {"nvr_comissao_corr", Dinheiro, 0, Emissao},
    {"vr_base_icms", Dinheiro, 0, Ambas},
    {"vr_icms", Dinheiro, 0, Ambas},
    {"nvaloricms", Dinheiro, 0, Emissao},
    {"vr_base_outras_icms", Dinheiro, 0, Ambas},
    {"vr_base_isentas_icms", Dinheiro, 0, Ambas},
    {"vr_base_nao_trib_icms", Dinheiro, 0, Ambas},
    {"vr_base_icms_st", Dinheiro, 0, Ambas},
    {"vr_icms_st", Dinheiro, 0, Ambas},
    {"vr_base_icms_st_ret", Dinheiro, 0, Emissao},
    {"vr_icms_st_ret", Dinheiro, 0, Emissao},
    {"vr_icms_substituto", Dinheiro, 0, Emissao},
    {"vr_base_efet", Dinheiro, 0, Emissao},
    {"vr_icms_efet", Dinheiro, 0, Emissao},
    {"vr_base_fcp", Dinheiro, 0, Ambas},
    {"vr_fcp", Dinheiro, 0, Ambas},
    {"vr_base_fcp_st", Dinheiro, 0, Ambas},
    {"vr_fcp_st", Dinheiro, 0, Ambas},
    {"vr_base_fcp_st_ret", Dinheiro, 0, Ambas},
    {"vr_fcp_st_ret", Dinheiro, 0, Ambas},
    {"vr_base_icms_uf_dest", Dinheiro, 0, Emissao},
    {"vr_icms_uf_dest", Dinheiro, 0, Emissao},
    {"vr_base_fcp_uf_dest", Dinheiro, 0, Emissao},
    {"vr_fcp_uf_dest", Dinheiro, 0, Emissao},
    {"vr_base_ipi", Dinheiro, 0, Ambas},
    {"nvaloripi", Dinheiro, 0, Ambas},
    {"vr_ipi", Dinheiro, 0, Ambas},
    {"vr_ipi_devolucao", Dinheiro, 0, Emissao},
    {"vr_base_iss", Dinheiro, 0, Ambas},
    {"vr_iss", Dinheiro, 0, Ambas},
    {"vr_base_pis", Dinheiro, 0, Ambas},
    {"vr_pis", Dinheiro, 0, Ambas},
    {"vr_base_cofins", Dinheiro, 0, Ambas},
    {"vr_cofins", Dinheiro, 0, Ambas},
    {"vr_base_ii", Dinheiro, 0, Emissao},
    {"vr_ii", Dinheiro, 0, Emissao},
    {"vr_iof", Dinheiro, 0, Emissao},
    {"vr_desp_adu", Dinheiro, 0, Emissao},
    {"vr_imp_fed", Dinheiro, 0, Emissao},
    {"vr_imp_est", Dinheiro, 0, Emissao},
    {"vr_imp_mun", Dinheiro, 0, Emissao},
    {"vr_tot_imp", Dinheiro, 0, Emissao},
    {"vr_base_is", Dinheiro, 0, Emissao},
    {"vr_is", Dinheiro, 0, Emissao},
    {"vr_base_ibs_cbs", Dinheiro, 0, Emissao},
    {"vr_ibs_uf", Dinheiro, 0, Emissao},
    {"vr_ibs_mun", Dinheiro, 0, Emissao},
    {"vr_cbs", Dinheiro, 0, Emissao},
    {"desc_status", ftString, 9, Entrada},
    {"gtin14", ftString, 14, Entrada},
    {"nperciss", ftFloat, 0, Entrada},
};

}  // namespace uCamposLinhaNota_impl

namespace CamposLinhaNota {

// Appends to Defs without clearing it, so columns the caller has already declared stay ahead of
// these. The screens differ in three ways, all settled in the loop: which rows are taken, the size
// of a few strings, and the case of the names.
void Definir(TFieldDefs& Defs, TTela Tela) {
    namespace l = uCamposLinhaNota_impl;
    const bool entrada = Tela == TTela::Entrada;
    for (const l::TColuna& c : l::Colunas) {
        // Skips the rows that belong to the other screen alone; Ambas passes for both. For the
        // entry, cst_is (Emissao) is left out and gtin14 (Entrada) kept; for the emission it is
        // the reverse.
        if (c.Uso == (entrada ? l::Emissao : l::Entrada)) continue;
        const QString nome = QString::fromLatin1(c.Nome);
        // The test is for 0 or more because 0 is itself a valid size; only the negative default
        // falls back to the common one. So cod_ncm gives 8 on the entry, while cfop, with no size
        // of its own there, gives 4 on both.
        const int tamanho = entrada && c.TamanhoEntrada >= 0 ? c.TamanhoEntrada : c.Tamanho;
        // The emission takes a name exactly as the table spells it, so VrLiquido keeps its mixed
        // case there and becomes VRLIQUIDO on the entry. Changing the case of a row therefore
        // changes the emission's field name only.
        CamposDataset::Definir(Defs, entrada ? nome.toUpper() : nome, c.Tipo, tamanho);
    }
}

}  // namespace CamposLinhaNota
