/*
 * Keeps the lines of a fiscal document in one query over NOTAS_ITEMS: the Find methods open it,
 * typed accessors read and write the current row by column name, and the update handler saves it
 * with a fresh signature in md5. An attached product object follows the query as it opens, closes
 * and scrolls. Discount percentage and discount amount are kept in step by two setters that call
 * each other under a shared flag. Some amounts, the quantity and the MVA are cut to fixed decimals
 * on the way in, while other values are stored as received.
 */
#include "dmNotas_Items.h"

#include "uCondicoesNotas.h"

#include <dmBaseProdutos.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uDescontos.h>
#include <uUtilidades.h>
#include <ztFunc.h>

#include <Dinheiro.h>
#include <Variants.h>

#include <QScopedValueRollback>

namespace dmNotas_Items_impl {

// CalcularHash passes this list to AssinaturaRegistro both for GerarHash and for the md5 written
// on save, so the two cover the same columns. Most tax columns are outside it: a change to cfop or
// vr_icms alone touches no signed column, while a change to cst or npercicms does.
const QStringList ColunasAssinatura{
    QStringLiteral("nota_id"),       QStringLiteral("item_id"),   QStringLiteral("acodproduto"),
    QStringLiteral("nqtde"),         QStringLiteral("npreco"),    QStringLiteral("npercdesc"),
    QStringLiteral("nvalordesc"),    QStringLiteral("cst"),       QStringLiteral("astatus"),
    QStringLiteral("descr_servico"), QStringLiteral("npercicms"), QStringLiteral("aunidade")};

// A new line starts with these at zero (nunid_trans, 1, is set apart).
constexpr const char* ZeradosNaInclusao[] = {"nsubtotal",
                                             "nprecocompra",
                                             "nprecocusto",
                                             "qtde_dev",
                                             "nvaloripi",
                                             "vr_base_icms",
                                             "vr_icms",
                                             "vr_base_iss",
                                             "nperciss",
                                             "vr_frete",
                                             "npercfrete",
                                             "vr_seguro",
                                             "npercseguro",
                                             "vr_despesas",
                                             "npercdespesas",
                                             "vr_base_icms_st",
                                             "vr_icms_st",
                                             "mva",
                                             "vr_base_ipi",
                                             "vr_ipi",
                                             "vr_base_outras_icms",
                                             "vr_base_isentas_icms",
                                             "vr_base_nao_trib_icms",
                                             "vr_liq",
                                             "perc_pis",
                                             "perc_cofins",
                                             "vr_pis",
                                             "vr_cofins",
                                             "vr_base_pis",
                                             "vr_base_cofins",
                                             "nvr_comissao_vend",
                                             "nperccustoadic",
                                             "nperccustoadicfrete",
                                             "vr_custo_adic",
                                             "vr_custo_adic_frete",
                                             "vr_base_ii",
                                             "vr_desp_adu",
                                             "vr_ii",
                                             "vr_iof",
                                             "vr_imp_fed",
                                             "vr_imp_est",
                                             "vr_imp_mun",
                                             "vr_base_fcp",
                                             "vr_fcp",
                                             "perc_fcp",
                                             "vr_base_fcp_st",
                                             "vr_fcp_st",
                                             "perc_st",
                                             "perc_fcp_st_ret",
                                             "vr_base_fcp_st_ret",
                                             "vr_fcp_st_ret",
                                             "perc_fcp_st",
                                             "perc_icms_st",
                                             "perc_base_red_efet",
                                             "vr_base_efet",
                                             "perc_icms_efet",
                                             "vr_icms_efet",
                                             "vr_ipi_devolucao",
                                             "perc_ipi_devolucao",
                                             "vr_icms_substituto",
                                             "vr_base_icms_st_ret",
                                             "vr_icms_st_ret",
                                             "vr_base_icms_uf_dest",
                                             "perc_icms_uf_dest",
                                             "perc_icms_inter",
                                             "vr_icms_uf_dest",
                                             "vr_base_fcp_uf_dest",
                                             "perc_fcp_uf_dest",
                                             "vr_fcp_uf_dest",
                                             "nvr_comissao_corr"};

// The approximate tax burden is recomputed by other stations and screens:
// a change there must not make the line look changed by another user.
constexpr const char* ForaDaBusca[] = {"vr_imp_fed", "vr_imp_est", "vr_imp_mun", "vr_tot_imp"};

// nvaloricms is not a column of the table; the net amount is written only by
// an insert, and only when it holds a value.
const QString IgnoradosNaInclusao = QStringLiteral("ID,NVALORICMS");
const QString IgnoradosNaAlteracao = QStringLiteral("ID,NVALORICMS,NVALORLIQUIDO");

}  // namespace dmNotas_Items_impl

TNotas_Items::TNotas_Items(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from NOTAS_ITEMS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("NOTAS_ITEMS");
    // The field flags are set first and the product is looked up afterwards, for the row the query
    // stands on once it is open.
    qryDados.AfterOpen = [this](TDataSet& D) {
        qryDadosAfterOpen(D);
        SeguirProduto();
    };
    // By now the query is inactive, which SeguirProduto takes as the sign to close the product as
    // well.
    qryDados.AfterClose = [this](TDataSet&) { SeguirProduto(); };
    // A move to another row brings the matching product without the caller asking for it. A loop
    // over the lines with a product attached therefore costs a product search per line.
    qryDados.AfterScroll = [this](TDataSet&) { SeguirProduto(); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

// Created on first use, so an object that is never asked for import declarations does not open
// their query. It gets no QObject owner, which leaves FItensDI as the one that frees it, and it
// works in the same database context as the lines. Later calls return the same instance, with
// whatever rows its last search left in it.
TNotas_Itens_DI& TNotas_Items::ItensDI() {
    if (!FItensDI) {
        FItensDI = std::make_unique<TNotas_Itens_DI>(nullptr, Ctx);
        // Runs a search for note -1 right away, so the caller receives an object whose query has
        // already been opened once. The rows of a real line come from a further search made by the
        // caller.
        FItensDI->FindByNotaItem(-1, QVariant(), QVariant());
    }
    return *FItensDI;
}

TNotas_Items::~TNotas_Items() {
    // The handlers reach into this object and into a product it does not own.
    FProduto = nullptr;
    // Close fires AfterClose, which runs SeguirProduto. With FProduto already null that method
    // returns at once; in the opposite order it would call Close on a product that may have been
    // destroyed before this object.
    qryDados.Close();
    // qryDados is part of the base class and is destroyed after this class's own members, so no
    // lambda that captures this may remain attached to it.
    qryDados.AfterOpen = nullptr;
    qryDados.AfterClose = nullptr;
    qryDados.AfterScroll = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

bool TNotas_Items::FindByKey(const QVariant&) {
    // Raising keeps a caller of the general search from taking the answer for a missing row. The
    // search by primary key in this class is FindByID.
    throw EOperacaoInvalida(QStringLiteral("TNotas_Items: FindByKey is not provided"));
}

// False means that the search is not offered, not that the table has no rows, and the query is
// left as it was.
bool TNotas_Items::FindAll(const QString&, int) { return false; }
bool TNotas_Items::CheckExist(const QVariant&) { return false; }

// NOTA_ID is a condition in every case, and ITEM_ID joins it only when ItemID is given. Note 50
// with item 2 opens the line that has NOTA_ID = 50 and ITEM_ID = 2; note 50 with a Null item opens
// all the lines of that note.
bool TNotas_Items::FindByNotaItem(int NotaID, const QVariant& ItemID) {
    const TCondicoesNotas c =
        TCondicoesNotas().Igual(QStringLiteral("NOTA_ID"), NotaID).IgualSeDado(QStringLiteral("ITEM_ID"), ItemID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TNotas_Items::FindByNota(const QVariant& NotaID) {
    // NotaID may be Null here, unlike in FindByNotaItem. IgualOuNenhum then makes the condition
    // match nothing, so the result is an open query without rows rather than the lines of every
    // note.
    const TCondicoesNotas c = TCondicoesNotas().IgualOuNenhum(QStringLiteral("NOTA_ID"), NotaID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TNotas_Items::FindByNotaItemOrdenado(int NotaID, const QVariant& ItemID, const QString& Ordem) {
    // A blank Ordem keeps the order the query already has. A given one is stored in the query
    // itself, without the rollback that FindByNotaComColunas uses for its columns.
    if (!Ordem.trimmed().isEmpty()) qryDados.Ordem = Ordem.trimmed();
    return FindByNotaItem(NotaID, ItemID);
}

bool TNotas_Items::FindByNotaComColunas(int NotaID, const QString& Colunas) {
    // The shorter column list is in force only while this search opens the query; the rollback
    // restores the previous list on return and also when the search raises. With a product
    // attached, Colunas has to include acodproduto, because SeguirProduto reads it as soon as the
    // query is open.
    const QScopedValueRollback todas(qryDados.Campos, Colunas);
    return FindByNotaItem(NotaID, QVariant());
}

bool TNotas_Items::FindByID(int ID) {
    // ID is the column that qryDadosUpdateRecord names as the key of the table, so neither the
    // note nor the number of the line inside it is needed.
    const TCondicoesNotas c = TCondicoesNotas().Igual(QStringLiteral("ID"), ID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

// Counts the rows of the last search. After FindByNotaItem with an item given, that is the one
// line and not the size of the note.
int TNotas_Items::GetQtdeLinhas() { return RecordCount(); }

// Takes the dataset as a parameter because the update handler passes the record being saved, while
// GerarHash passes qryDados at its current row.
QString TNotas_Items::CalcularHash(TDataSet& DataSet) {
    return AssinaturaRegistro(DataSet, dmNotas_Items_impl::ColunasAssinatura);
}

QString TNotas_Items::GerarHash() { return CalcularHash(qryDados); }

// The pointer is kept without taking ownership, so the product must stay alive while it is
// attached. It is placed on the current line at once instead of waiting for the next scroll.
// Passing null detaches it, and a product replaced this way is left at the row it had.
void TNotas_Items::SetProduto(TBaseProdutos* Value) {
    FProduto = Value;
    SeguirProduto();
}

QString TNotas_Items::GetCodProduto() { return Texto("acodproduto"); }

// Writing a field does not move the query, so no AfterScroll comes to update the product; the
// lookup is made here. It uses the new code directly and runs after the column has been written.
void TNotas_Items::SetCodProduto(const QString& Value) {
    DefinirTexto("acodproduto", Value);
    if (FProduto) FProduto->FindByKey(Value);
}

double TNotas_Items::GetPercDesc() { return Numero("npercdesc"); }

// Stores the percentage and then derives nvalordesc from it. The amount goes through SetValorDesc,
// which finds the flag set, stores its column and returns.
void TNotas_Items::SetPercDesc(double Value) {
    DefinirNumero("npercdesc", Value);
    // Set when the call comes from SetValorDesc, which has just worked this percentage out from an
    // amount. Going on would recompute the amount and call back without end.
    if (FDentroDoDesconto) return;
    FDentroDoDesconto = true;
    try {
        // Quantity and price are read from the row at this moment, so they have to be set before
        // the discount. SetQtde and SetPreco write only their own columns and do not bring an
        // existing discount up to date.
        SetValorDesc(TDescontoPadrao().CalcularDesconto(Numero("nqtde"), Dinheiro("npreco"), Value));
    } catch (...) {
        // The flag has to be cleared on failure too, before the exception goes on. Left set, it
        // would make both discount setters store just their own column from then on, and
        // percentage and amount would drift apart.
        FDentroDoDesconto = false;
        throw;
    }
    FDentroDoDesconto = false;
}

Currency TNotas_Items::GetValorDesc() { return Dinheiro("nvalordesc"); }

// The reverse of SetPercDesc: the amount is stored as given, without cutting decimals, and the
// percentage is derived from it.
void TNotas_Items::SetValorDesc(Currency Value) {
    DefinirDinheiro("nvalordesc", Value);
    // Reached with the flag set when SetPercDesc supplies the amount; the percentage is then
    // already in the row and must not be replaced by one worked back from that amount.
    if (FDentroDoDesconto) return;
    FDentroDoDesconto = true;
    try {
        // A line without price or quantity has no share to express the
        // discount in: its percentage is 0 rather than a division by zero.
        const Currency bruto = AplicarTaxa(Dinheiro("npreco"), Numero("nqtde"), TRegraDinheiro::ABNT, 4);
        // Price 50.00 and quantity 2 give a gross of 100.0000; a discount of 15.00 is a share of
        // 0.15 of it, stored as 15 percent. SetPercDesc returns right after storing, so the amount
        // given by the caller is not recalculated from the percentage.
        SetPercDesc(bruto == Currency() ? 0.0 : Razao(Value, bruto) * 100);
    } catch (...) {
        // Same duty as in SetPercDesc: the flag is shared, so a failure here would otherwise block
        // the derivation in both directions.
        FDentroDoDesconto = false;
        throw;
    }
    FDentroDoDesconto = false;
}

int TNotas_Items::GetID() { return Inteiro("id"); }
void TNotas_Items::SetID(int Value) { DefinirInteiro("id", Value); }
// nota_id and item_id are the columns FindByNotaItem filters on, and both take part in the
// signature: renumbering a line changes its signed content.
void TNotas_Items::SetNotaID(int Value) { DefinirInteiro("nota_id", Value); }
int TNotas_Items::GetItemID() { return Inteiro("item_id"); }
void TNotas_Items::SetItemID(int Value) { DefinirInteiro("item_id", Value); }
// Replaces the current company's code, which qryDadosNewRecord puts in a new line.
void TNotas_Items::SetCodEmpresa(const QString& Value) { DefinirTexto("acodempresa", Value); }
QString TNotas_Items::GetDescrServico() { return Texto("descr_servico"); }
void TNotas_Items::SetDescrServico(const QString& Value) { DefinirTexto("descr_servico", Value); }
QString TNotas_Items::GetUnidade() { return Texto("aunidade"); }
void TNotas_Items::SetUnidade(const QString& Value) { DefinirTexto("aunidade", Value); }
double TNotas_Items::GetUnidTrans() { return Numero("nunid_trans"); }
void TNotas_Items::SetUnidTrans(double Value) { DefinirNumero("nunid_trans", Value); }
QString TNotas_Items::GetStatus() { return Texto("astatus"); }
void TNotas_Items::SetStatus(const QString& Value) { DefinirTexto("astatus", Value); }
// tributacao and cfop are outside the signature, while cst, aunidade, astatus and descr_servico
// are in it.
QString TNotas_Items::GetTributacao() { return Texto("tributacao"); }
void TNotas_Items::SetTributacao(const QString& Value) { DefinirTexto("tributacao", Value); }
QString TNotas_Items::GetCFOP() { return Texto("cfop"); }
void TNotas_Items::SetCFOP(const QString& Value) { DefinirTexto("cfop", Value); }
QString TNotas_Items::GetCST() { return Texto("cst"); }
void TNotas_Items::SetCST(const QString& Value) { DefinirTexto("cst", Value); }
QString TNotas_Items::GetCSTIPI() { return Texto("cst_ipi"); }
void TNotas_Items::SetCSTIPI(const QString& Value) { DefinirTexto("cst_ipi", Value); }
QString TNotas_Items::GetCSTPIS() { return Texto("cst_pis"); }
void TNotas_Items::SetCSTPIS(const QString& Value) { DefinirTexto("cst_pis", Value); }
QString TNotas_Items::GetCSTCOFINS() { return Texto("cst_cofins"); }
void TNotas_Items::SetCSTCOFINS(const QString& Value) { DefinirTexto("cst_cofins", Value); }
QString TNotas_Items::GetCSTIBSCBS() { return Texto("cst_ibs_cbs"); }
void TNotas_Items::SetCSTIBSCBS(const QString& Value) { DefinirTexto("cst_ibs_cbs", Value); }
QString TNotas_Items::GetClassTribIBSCBS() { return Texto("class_trib_ibs_cbs"); }
void TNotas_Items::SetClassTribIBSCBS(const QString& Value) { DefinirTexto("class_trib_ibs_cbs", Value); }
QString TNotas_Items::GetCodNCM() { return Texto("cod_ncm"); }
void TNotas_Items::SetCodNCM(const QString& Value) { DefinirTexto("cod_ncm", Value); }
// Read and written as QVariant, so that Null stays distinct from an empty text; the accessors
// built on Texto return a QString and cannot show the difference. The same holds for the other
// QVariant accessors of this class.
QVariant TNotas_Items::GetCodANP() { return Valor("cod_anp"); }
void TNotas_Items::SetCodANP(const QVariant& Value) { DefinirValor("cod_anp", Value); }
QVariant TNotas_Items::GetDescANP() { return Valor("desc_anp"); }
void TNotas_Items::SetDescANP(const QVariant& Value) { DefinirValor("desc_anp", Value); }
QString TNotas_Items::GetNumFCI() { return Texto("num_fci"); }
void TNotas_Items::SetNumFCI(const QString& Value) { DefinirTexto("num_fci", Value); }
QString TNotas_Items::GetLote() { return Texto("lote"); }
TDateTime TNotas_Items::GetDataFabricacao() { return DataHora("data_fabricacao"); }
TDateTime TNotas_Items::GetDataVencimento() { return DataHora("data_vencimento"); }
QVariant TNotas_Items::GetNumPedCpr() { return Valor("num_ped_cpr"); }
QVariant TNotas_Items::GetNumItPedCpr() { return Valor("num_it_ped_cpr"); }
QVariant TNotas_Items::GetUFConsumo() { return Valor("uf_consumo"); }
void TNotas_Items::SetUFConsumo(const QVariant& Value) { DefinirValor("uf_consumo", Value); }
void TNotas_Items::SetMecanicoID(const QVariant& Value) { DefinirValor("mecanico_id", Value); }
void TNotas_Items::SetItemRefID(const QVariant& Value) { DefinirValor("item_ref_id", Value); }

double TNotas_Items::GetQtde() { return Numero("nqtde"); }
// Cut to three decimals, not rounded: 2.3456 is stored as 2.345. The discount, the subtotal and
// the taxes are not recalculated, so the caller has to set them again after a change of quantity.
void TNotas_Items::SetQtde(double Value) { DefinirCortado("nqtde", 3, Value); }
Currency TNotas_Items::GetPreco() { return Dinheiro("npreco"); }
// Cut to two decimals, so 10.999 becomes 10.99. The gross in SetValorDesc is therefore computed
// from the price as cut, not as typed.
void TNotas_Items::SetPreco(Currency Value) { DefinirDinheiro("npreco", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetSubtotal() { return Dinheiro("nsubtotal"); }
void TNotas_Items::SetSubtotal(Currency Value) { DefinirDinheiro("nsubtotal", Value); }
Currency TNotas_Items::GetValorLiquido() { return Dinheiro("nvalorliquido"); }
// Takes effect in the table only for a new line, since IgnoradosNaAlteracao keeps this column out
// of an update. vr_liq is a separate column with its own accessors and has no such limit.
void TNotas_Items::SetValorLiquido(Currency Value) { DefinirDinheiro("nvalorliquido", Value); }
Currency TNotas_Items::GetVrLiq() { return Dinheiro("vr_liq"); }
void TNotas_Items::SetVrLiq(Currency Value) { DefinirDinheiro("vr_liq", Value); }
Currency TNotas_Items::GetVrRateioDesc() { return Dinheiro("vr_rateio_desc"); }
// Stored with all the decimals received, unlike freight, insurance and expenses below. It is also
// absent from ZeradosNaInclusao, so a new line gets no starting zero for it.
void TNotas_Items::SetVrRateioDesc(Currency Value) { DefinirDinheiro("vr_rateio_desc", Value); }
Currency TNotas_Items::GetVrFrete() { return Dinheiro("vr_frete"); }
void TNotas_Items::SetVrFrete(Currency Value) { DefinirDinheiro("vr_frete", TruncarDinheiro(Value, 2)); }
double TNotas_Items::GetPercFrete() { return Numero("npercfrete"); }
// Freight amount and percentage are independent columns: setting one does not derive the other, as
// the discount setters do. Insurance, expenses and additional costs work the same way, so the
// caller keeps each pair consistent.
void TNotas_Items::SetPercFrete(double Value) { DefinirNumero("npercfrete", Value); }
Currency TNotas_Items::GetVrSeguro() { return Dinheiro("vr_seguro"); }
void TNotas_Items::SetVrSeguro(Currency Value) { DefinirDinheiro("vr_seguro", TruncarDinheiro(Value, 2)); }
double TNotas_Items::GetPercSeguro() { return Numero("npercseguro"); }
void TNotas_Items::SetPercSeguro(double Value) { DefinirNumero("npercseguro", Value); }
Currency TNotas_Items::GetVrDespesas() { return Dinheiro("vr_despesas"); }
void TNotas_Items::SetVrDespesas(Currency Value) { DefinirDinheiro("vr_despesas", TruncarDinheiro(Value, 2)); }
double TNotas_Items::GetPercDespesas() { return Numero("npercdespesas"); }
void TNotas_Items::SetPercDespesas(double Value) { DefinirNumero("npercdespesas", Value); }
Currency TNotas_Items::GetVrFreteCT() { return Dinheiro("vr_frete_ct"); }
void TNotas_Items::SetVrFreteCT(Currency Value) { DefinirDinheiro("vr_frete_ct", Value); }
Currency TNotas_Items::GetPrecoCompra() { return Dinheiro("nprecocompra"); }
void TNotas_Items::SetPrecoCompra(Currency Value) { DefinirDinheiro("nprecocompra", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetPrecoCusto() { return Dinheiro("nprecocusto"); }
void TNotas_Items::SetPrecoCusto(Currency Value) { DefinirDinheiro("nprecocusto", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrComissaoVend() { return Dinheiro("nvr_comissao_vend"); }
void TNotas_Items::SetVrComissaoVend(Currency Value) { DefinirDinheiro("nvr_comissao_vend", TruncarDinheiro(Value, 2)); }
double TNotas_Items::GetPercCustoAdic() { return Numero("nperccustoadic"); }
void TNotas_Items::SetPercCustoAdic(double Value) { DefinirNumero("nperccustoadic", Value); }
Currency TNotas_Items::GetVrCustoAdic() { return Dinheiro("vr_custo_adic"); }
// The additional cost amounts keep the decimals they arrive with, while purchase price, cost price
// and seller's commission are cut to two.
void TNotas_Items::SetVrCustoAdic(Currency Value) { DefinirDinheiro("vr_custo_adic", Value); }
double TNotas_Items::GetPercCustoAdicFrete() { return Numero("nperccustoadicfrete"); }
void TNotas_Items::SetPercCustoAdicFrete(double Value) { DefinirNumero("nperccustoadicfrete", Value); }
Currency TNotas_Items::GetVrCustoAdicFrete() { return Dinheiro("vr_custo_adic_frete"); }
void TNotas_Items::SetVrCustoAdicFrete(Currency Value) { DefinirDinheiro("vr_custo_adic_frete", Value); }

double TNotas_Items::GetPercICMS() { return Numero("npercicms"); }
// npercicms is a signed column and gets no starting zero on a new line. vr_base_icms and vr_icms
// are the opposite on both counts. None of the three is derived from the others here.
void TNotas_Items::SetPercICMS(double Value) { DefinirNumero("npercicms", Value); }
double TNotas_Items::GetFatorRed() { return Numero("nfator_red"); }
void TNotas_Items::SetFatorRed(double Value) { DefinirNumero("nfator_red", Value); }
Currency TNotas_Items::GetVrBaseICMS() { return Dinheiro("vr_base_icms"); }
// ICMS bases and amounts, those of substitution included, are cut to two decimals as they come in:
// 12.349 is stored as 12.34. A total built from these columns must therefore add the cut values to
// agree with the lines.
void TNotas_Items::SetVrBaseICMS(Currency Value) { DefinirDinheiro("vr_base_icms", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrICMS() { return Dinheiro("vr_icms"); }
void TNotas_Items::SetVrICMS(Currency Value) { DefinirDinheiro("vr_icms", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrBaseOutrasICMS() { return Dinheiro("vr_base_outras_icms"); }
void TNotas_Items::SetVrBaseOutrasICMS(Currency Value) { DefinirDinheiro("vr_base_outras_icms", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrBaseIsentasICMS() { return Dinheiro("vr_base_isentas_icms"); }
void TNotas_Items::SetVrBaseIsentasICMS(Currency Value) { DefinirDinheiro("vr_base_isentas_icms", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrBaseNaoTribICMS() { return Dinheiro("vr_base_nao_trib_icms"); }
void TNotas_Items::SetVrBaseNaoTribICMS(Currency Value) { DefinirDinheiro("vr_base_nao_trib_icms", TruncarDinheiro(Value, 2)); }
double TNotas_Items::GetMVA() { return Numero("mva"); }
// A rate cut to two decimals through the floating-point path, 35.678 becoming 35.67; the other
// percentage setters keep the value whole.
void TNotas_Items::SetMVA(double Value) { DefinirCortado("mva", 2, Value); }
double TNotas_Items::GetPercICMSST() { return Numero("perc_icms_st"); }
// perc_icms_st and perc_st are two different columns, and setting one leaves the other alone.
void TNotas_Items::SetPercICMSST(double Value) { DefinirNumero("perc_icms_st", Value); }
double TNotas_Items::GetPercST() { return Numero("perc_st"); }
void TNotas_Items::SetPercST(double Value) { DefinirNumero("perc_st", Value); }
Currency TNotas_Items::GetVrBaseICMSST() { return Dinheiro("vr_base_icms_st"); }
void TNotas_Items::SetVrBaseICMSST(Currency Value) { DefinirDinheiro("vr_base_icms_st", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrICMSST() { return Dinheiro("vr_icms_st"); }
void TNotas_Items::SetVrICMSST(Currency Value) { DefinirDinheiro("vr_icms_st", TruncarDinheiro(Value, 2)); }
Currency TNotas_Items::GetVrICMSSubstituto() { return Dinheiro("vr_icms_substituto"); }
// From here on the tax amounts are stored as received, so any cutting or rounding has to be done
// before the call.
void TNotas_Items::SetVrICMSSubstituto(Currency Value) { DefinirDinheiro("vr_icms_substituto", Value); }
double TNotas_Items::GetPercBaseRedEfet() { return Numero("perc_base_red_efet"); }
void TNotas_Items::SetPercBaseRedEfet(double Value) { DefinirNumero("perc_base_red_efet", Value); }
Currency TNotas_Items::GetVrBaseEfet() { return Dinheiro("vr_base_efet"); }
void TNotas_Items::SetVrBaseEfet(Currency Value) { DefinirDinheiro("vr_base_efet", Value); }
double TNotas_Items::GetPercICMSEfet() { return Numero("perc_icms_efet"); }
void TNotas_Items::SetPercICMSEfet(double Value) { DefinirNumero("perc_icms_efet", Value); }
Currency TNotas_Items::GetVrICMSEfet() { return Dinheiro("vr_icms_efet"); }
void TNotas_Items::SetVrICMSEfet(Currency Value) { DefinirDinheiro("vr_icms_efet", Value); }
double TNotas_Items::GetPercFCP() { return Numero("perc_fcp"); }
double TNotas_Items::GetPercFCPST() { return Numero("perc_fcp_st"); }
void TNotas_Items::SetPercFCP(double Value) { DefinirNumero("perc_fcp", Value); }
Currency TNotas_Items::GetVrBaseFCP() { return Dinheiro("vr_base_fcp"); }
void TNotas_Items::SetVrBaseFCP(Currency Value) { DefinirDinheiro("vr_base_fcp", Value); }
Currency TNotas_Items::GetVrFCP() { return Dinheiro("vr_fcp"); }
void TNotas_Items::SetVrFCP(Currency Value) { DefinirDinheiro("vr_fcp", Value); }
Currency TNotas_Items::GetVrBaseFCPST() { return Dinheiro("vr_base_fcp_st"); }
void TNotas_Items::SetVrBaseFCPST(Currency Value) { DefinirDinheiro("vr_base_fcp_st", Value); }
Currency TNotas_Items::GetVrFCPST() { return Dinheiro("vr_fcp_st"); }
void TNotas_Items::SetVrFCPST(Currency Value) { DefinirDinheiro("vr_fcp_st", Value); }
double TNotas_Items::GetPercFCPSTRet() { return Numero("perc_fcp_st_ret"); }
// The columns ending in ret are kept apart from perc_fcp_st, vr_base_fcp_st and vr_fcp_st, and
// nothing copies values between the two groups.
void TNotas_Items::SetPercFCPSTRet(double Value) { DefinirNumero("perc_fcp_st_ret", Value); }
Currency TNotas_Items::GetVrBaseFCPSTRet() { return Dinheiro("vr_base_fcp_st_ret"); }
void TNotas_Items::SetVrBaseFCPSTRet(Currency Value) { DefinirDinheiro("vr_base_fcp_st_ret", Value); }
Currency TNotas_Items::GetVrFCPSTRet() { return Dinheiro("vr_fcp_st_ret"); }
void TNotas_Items::SetVrFCPSTRet(Currency Value) { DefinirDinheiro("vr_fcp_st_ret", Value); }
Currency TNotas_Items::GetVrBaseICMSUFDest() { return Dinheiro("vr_base_icms_uf_dest"); }
void TNotas_Items::SetVrBaseICMSUFDest(Currency Value) { DefinirDinheiro("vr_base_icms_uf_dest", Value); }
double TNotas_Items::GetPercICMSUFDest() { return Numero("perc_icms_uf_dest"); }
void TNotas_Items::SetPercICMSUFDest(double Value) { DefinirNumero("perc_icms_uf_dest", Value); }
double TNotas_Items::GetPercICMSInter() { return Numero("perc_icms_inter"); }
// The interstate and destination rates are stored side by side without computing vr_icms_uf_dest;
// the caller supplies that amount as well.
void TNotas_Items::SetPercICMSInter(double Value) { DefinirNumero("perc_icms_inter", Value); }
Currency TNotas_Items::GetVrICMSUFDest() { return Dinheiro("vr_icms_uf_dest"); }
void TNotas_Items::SetVrICMSUFDest(Currency Value) { DefinirDinheiro("vr_icms_uf_dest", Value); }
Currency TNotas_Items::GetVrBaseFCPUFDest() { return Dinheiro("vr_base_fcp_uf_dest"); }
void TNotas_Items::SetVrBaseFCPUFDest(Currency Value) { DefinirDinheiro("vr_base_fcp_uf_dest", Value); }
double TNotas_Items::GetPercFCPUFDest() { return Numero("perc_fcp_uf_dest"); }
void TNotas_Items::SetPercFCPUFDest(double Value) { DefinirNumero("perc_fcp_uf_dest", Value); }
Currency TNotas_Items::GetVrFCPUFDest() { return Dinheiro("vr_fcp_uf_dest"); }
void TNotas_Items::SetVrFCPUFDest(Currency Value) { DefinirDinheiro("vr_fcp_uf_dest", Value); }
double TNotas_Items::GetPercIPI() { return Numero("npercipi"); }
void TNotas_Items::SetPercIPI(double Value) { DefinirNumero("npercipi", Value); }
Currency TNotas_Items::GetVrBaseIPI() { return Dinheiro("vr_base_ipi"); }
void TNotas_Items::SetVrBaseIPI(Currency Value) { DefinirDinheiro("vr_base_ipi", Value); }
Currency TNotas_Items::GetValorIPI() { return Dinheiro("nvaloripi"); }
// The amount lives in nvaloripi. vr_ipi is another column, which a new line also starts at zero
// but which these accessors do not touch.
void TNotas_Items::SetValorIPI(Currency Value) { DefinirDinheiro("nvaloripi", Value); }
double TNotas_Items::GetPercIPIDevolucao() { return Numero("perc_ipi_devolucao"); }
void TNotas_Items::SetPercIPIDevolucao(double Value) { DefinirNumero("perc_ipi_devolucao", Value); }
Currency TNotas_Items::GetVrIPIDevolucao() { return Dinheiro("vr_ipi_devolucao"); }
void TNotas_Items::SetVrIPIDevolucao(Currency Value) { DefinirDinheiro("vr_ipi_devolucao", Value); }
double TNotas_Items::GetPercISS() { return Numero("nperciss"); }
void TNotas_Items::SetPercISS(double Value) { DefinirNumero("nperciss", Value); }
Currency TNotas_Items::GetVrBaseISS() { return Dinheiro("vr_base_iss"); }
void TNotas_Items::SetVrBaseISS(Currency Value) { DefinirDinheiro("vr_base_iss", Value); }
Currency TNotas_Items::GetVrISS() { return Dinheiro("vr_iss"); }
// vr_iss is not among the columns zeroed on insert, although its base and its rate are, so a new
// line has no amount here until one is set.
void TNotas_Items::SetVrISS(Currency Value) { DefinirDinheiro("vr_iss", Value); }
double TNotas_Items::GetPercPIS() { return Numero("perc_pis"); }
void TNotas_Items::SetPercPIS(double Value) { DefinirNumero("perc_pis", Value); }
Currency TNotas_Items::GetVrBasePIS() { return Dinheiro("vr_base_pis"); }
void TNotas_Items::SetVrBasePIS(Currency Value) { DefinirDinheiro("vr_base_pis", Value); }
Currency TNotas_Items::GetVrPIS() { return Dinheiro("vr_pis"); }
void TNotas_Items::SetVrPIS(Currency Value) { DefinirDinheiro("vr_pis", Value); }
double TNotas_Items::GetPercCOFINS() { return Numero("perc_cofins"); }
void TNotas_Items::SetPercCOFINS(double Value) { DefinirNumero("perc_cofins", Value); }
Currency TNotas_Items::GetVrBaseCOFINS() { return Dinheiro("vr_base_cofins"); }
void TNotas_Items::SetVrBaseCOFINS(Currency Value) { DefinirDinheiro("vr_base_cofins", Value); }
Currency TNotas_Items::GetVrCOFINS() { return Dinheiro("vr_cofins"); }
void TNotas_Items::SetVrCOFINS(Currency Value) { DefinirDinheiro("vr_cofins", Value); }
Currency TNotas_Items::GetVrBaseII() { return Dinheiro("vr_base_ii"); }
void TNotas_Items::SetVrBaseII(Currency Value) { DefinirDinheiro("vr_base_ii", Value); }
Currency TNotas_Items::GetVrII() { return Dinheiro("vr_ii"); }
void TNotas_Items::SetVrII(Currency Value) { DefinirDinheiro("vr_ii", Value); }
Currency TNotas_Items::GetVrIOF() { return Dinheiro("vr_iof"); }
void TNotas_Items::SetVrIOF(Currency Value) { DefinirDinheiro("vr_iof", Value); }
Currency TNotas_Items::GetVrDespAdu() { return Dinheiro("vr_desp_adu"); }
void TNotas_Items::SetVrDespAdu(Currency Value) { DefinirDinheiro("vr_desp_adu", Value); }
Currency TNotas_Items::GetVrImpFed() { return Dinheiro("vr_imp_fed"); }
void TNotas_Items::SetVrImpFed(Currency Value) { DefinirDinheiro("vr_imp_fed", Value); }
Currency TNotas_Items::GetVrImpEst() { return Dinheiro("vr_imp_est"); }
void TNotas_Items::SetVrImpEst(Currency Value) { DefinirDinheiro("vr_imp_est", Value); }
Currency TNotas_Items::GetVrImpMun() { return Dinheiro("vr_imp_mun"); }
void TNotas_Items::SetVrImpMun(Currency Value) { DefinirDinheiro("vr_imp_mun", Value); }
Currency TNotas_Items::GetVrTotImp() { return Dinheiro("vr_tot_imp"); }
// The total is not summed from the federal, state and municipal shares; the caller writes it. All
// four columns are left out of the search for the row when a line is saved, and this total is the
// one among them without a starting zero.
void TNotas_Items::SetVrTotImp(Currency Value) { DefinirDinheiro("vr_tot_imp", Value); }
// These amounts and rates are only read here, and qryDadosNewRecord gives them no starting value.
Currency TNotas_Items::GetVrBaseIBSCBS() { return Dinheiro("vr_base_ibs_cbs"); }
double TNotas_Items::GetPercIBSUF() { return Numero("perc_ibs_uf"); }
Currency TNotas_Items::GetVrIBSUF() { return Dinheiro("vr_ibs_uf"); }
double TNotas_Items::GetPercIBSMun() { return Numero("perc_ibs_mun"); }
Currency TNotas_Items::GetVrIBSMun() { return Dinheiro("vr_ibs_mun"); }
double TNotas_Items::GetPercCBS() { return Numero("perc_cbs"); }
Currency TNotas_Items::GetVrCBS() { return Dinheiro("vr_cbs"); }

// The readers and writers below look the field up by name on each call and act on the row where
// the query stands, so a scroll between two calls changes the line they refer to. The names are
// plain Latin-1 literals and must be among the columns the query was opened with.
int TNotas_Items::Inteiro(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsInteger(); }
QString TNotas_Items::Texto(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsString(); }
double TNotas_Items::Numero(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsFloat(); }
QVariant TNotas_Items::Valor(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).Value(); }
TDateTime TNotas_Items::DataHora(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsDateTime(); }

// The writers change the field and nothing more: none of them calls Edit or Post, and none
// recalculates another column.
void TNotas_Items::DefinirInteiro(const char* Coluna, int Value) {
    FieldByName(QLatin1String(Coluna)).SetAsInteger(Value);
}
void TNotas_Items::DefinirTexto(const char* Coluna, const QString& Value) {
    FieldByName(QLatin1String(Coluna)).SetAsString(Value);
}
void TNotas_Items::DefinirNumero(const char* Coluna, double Value) {
    FieldByName(QLatin1String(Coluna)).SetAsFloat(Value);
}
void TNotas_Items::DefinirValor(const char* Coluna, const QVariant& Value) {
    FieldByName(QLatin1String(Coluna)).SetValue(Value);
}
// Quantities and rates only: money is cut by TruncarDinheiro.
void TNotas_Items::DefinirCortado(const char* Coluna, int Casas, double Value) {
    // The sign is turned because Truncar takes the position as a power of ten: 3 decimals become
    // -3, that is, thousandths.
    DefinirNumero(Coluna, Truncar(-Casas, Value));
}

void TNotas_Items::qryDadosAfterOpen(TDataSet& DataSet) {
    using namespace dmNotas_Items_impl;
    // The update statements decide what is required.
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
    // A search with a shorter column list may not bring these columns, hence the test for null.
    // Only pfInWhere is taken off and the other flags stay as they were, so the columns can still
    // be written; they just stop helping to identify the row.
    for (const char* coluna : ForaDaBusca)
        if (TField* campo = DataSet.FindField(QLatin1String(coluna)))
            campo->SetProviderFlags(campo->ProviderFlags() & ~TProviderFlags(pfInWhere));
}

void TNotas_Items::qryDadosNewRecord(TDataSet& DataSet) {
    // Set before the caller fills in the line, so SetCodEmpresa can still replace it.
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    // The fields are used without a null test, so inserting needs a query opened with all of these
    // columns; a search through FindByNotaComColunas suits reading. Columns outside the list, such
    // as nqtde and npreco, are for the caller to fill.
    for (const char* coluna : dmNotas_Items_impl::ZeradosNaInclusao)
        DataSet.FieldByName(QLatin1String(coluna)).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("nunid_trans")).SetAsFloat(1);
}

void TNotas_Items::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    using namespace dmNotas_Items_impl;
    // The signature has to be in place before UpdateRecord builds the statement, otherwise the row
    // would be saved with the md5 of its former content. It is set as the pending new value of the
    // field, and md5 itself is not a signed column, so writing it does not alter the next
    // signature.
    DataSet.FieldByName(QStringLiteral("md5")).SetNewValue(CalcularHash(DataSet));
    // ID identifies the row and is also in both ignore lists. Only ukInsert takes the insert list;
    // any other kind takes the one that leaves the net amount out as well.
    TTableDataUpdater::UpdateRecord(QStringLiteral("NOTAS_ITEMS"), DataSet, UpdateKind, UpdateAction,
                                    QStringLiteral("ID"),
                                    UpdateKind == ukInsert ? IgnoradosNaInclusao : IgnoradosNaAlteracao);
}

// Brings the attached product in line with the state of the query. It is called after opening,
// closing and scrolling and from SetProduto, so it must cope with a query in any state.
void TNotas_Items::SeguirProduto() {
    if (!FProduto) return;
    // Tested before anything else is asked of the query, because a closed one has no row to read.
    // The product is closed with it rather than left showing the last line.
    if (!qryDados.Active()) {
        FProduto->Close();
        return;
    }
    // An open query without rows has no product code to read. The product is searched with a Null
    // key instead, so the search is still made and the product does not simply stay on the line
    // seen before.
    if (qryDados.IsEmpty()) {
        FProduto->FindByKey(QVariant());
        return;
    }
    // Moving from a line with product A1 to one with B2 ends here with a search for B2. The search
    // is made even when both lines hold the same code, as no earlier code is remembered.
    FProduto->FindByKey(Texto("acodproduto"));
}
