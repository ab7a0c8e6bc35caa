#include "uDadosNota.h"

#include <DB.h>
#include <DBClient.h>
#include <uCamposLinhaNota.h>

namespace {

using CamposDataset::CasasDinheiro;
using CamposDataset::Definir;
using CamposDataset::Dinheiro;

TFieldDef& Aninhado(TFieldDefs& Defs, const QString& Nome) {
    TFieldDef& d = Defs.AddFieldDef();
    d.SetName(Nome);
    d.SetDataType(ftDataSet);
    return d;
}

}  // namespace

namespace DadosNota {

void DefinirCamposCabecalho(TFieldDefs& Defs) {
    Definir(Defs, {{"ID", ftInteger},
                   {"SESTACAO", ftSmallint},
                   {"TIPO", ftString, 1},
                   {"ESPECIE", ftString, 1},
                   {"DOCUMENTO", ftString, 10},
                   {"MODELO", ftString, 2},
                   {"SERIE", ftString, 3},
                   {"SUB_SERIE", ftString, 3},
                   {"AIDF", ftString, 11},
                   {"DVENDA", ftDateTime},
                   {"DENTSAID", ftDateTime},
                   {"DATA_ATUAL", ftDateTime},
                   {"ASTATUS", ftString, 1}});
    Definir(Defs, {{"CAN_CANCEL", ftString, 1},
                   {"LIMPRESSO", ftString, 1},
                   {"IS_VENDA", ftString, 1},
                   {"IS_NF_SERVICO", ftString, 1},
                   {"TIPOPRECONFENTRADA", ftString, 1},
                   {"AG_MARC_PRECO", ftString, 1},
                   {"DESTACAR_TRIB_IBPT", ftString, 1},
                   {"CALCULA_DIFAL_RETORNO", ftString, 1},
                   {"IND_FINAL", ftString, 1}});
    Definir(Defs, {{"ACODCLIENTE", ftInteger},
                   {"ACODFORNECEDOR", ftInteger},
                   {"ANOMECLIENTE", ftString, 54},
                   {"AENDERECO", ftString, 50},
                   {"NNUMERO", ftInteger},
                   {"ABAIRRO", ftString, 72},
                   {"ACIDADE", ftString, 72},
                   {"AUF", ftString, 2},
                   {"ACEP", ftString, 8},
                   {"AFONE", ftString, 20},
                   {"COD_MUNICIPIO", ftString, 8},
                   {"ACGC", ftString, 18},
                   {"ACGF", ftString, 22},
                   {"IND_IE", ftString, 1},
                   {"CRT", ftString, 1},
                   {"DOC_ESTRANGEIRO", ftString, 20},
                   {"ACODVENDEDOR", ftInteger},
                   {"NOME_VENDEDOR", ftString, 45},
                   {"ACODCORRETOR", ftInteger},
                   {"ACODUSUARIO", ftSmallint},
                   {"ACODEMPRESA", ftString, 2},
                   {"CFOP", ftString, 4},
                   {"DESC_CFOP", ftString, 60},
                   {"CFOP_ADICIONAL", ftString, 30},
                   {"TIPO_NOTA_ID", ftInteger},
                   {"ATIPO", ftString, 2},
                   {"LBAIXA_ESTOQUE", ftString, 1},
                   {"LATLZ_PRECOCOMPRA", ftString, 1},
                   {"EXCLUIR_ICMS_PIS_COFINS", ftBoolean},
                   {"SETOR_ID", ftInteger},
                   {"PEDIDO_ID", ftInteger},
                   {"NUMERO", ftInteger},
                   {"NOTA_ID_PED", ftInteger},
                   {"DEVOLUCAO_ID", ftInteger},
                   {"RMA_ID", ftInteger},
                   {"CUPOM_ID", ftInteger},
                   {"NUM_ECF", ftString, 3},
                   {"NUMERO_SERIE_ECF", ftString, 21},
                   {"TIPOFATURA", ftString, 1}});
    Definir(Defs, {{"FRETE", ftString, 1},
                   {"TRANSPORTADOR_ID", ftInteger},
                   {"VOLUMES", ftInteger},
                   {"VOLUMES_ESP", ftString, 10},
                   {"NPESO_BRUTO", ftFloat},
                   {"NPESO_LIQ", ftFloat},
                   {"PLACA", ftString, 10},
                   {"UF_PLACA", ftString, 2},
                   {"UF_EMBARQUE", ftString, 2},
                   {"LOCAL_EMBARQUE", ftString, 60},
                   {"LOCAL_DESPACHO", ftString, 60},
                   {"END_ENTREGA_ID", ftInteger},
                   {"FIN_NFE", ftString, 1},
                   {"IND_PRES", ftString, 1},
                   {"AMBIENTE", ftSmallint},
                   {"IND_INTERMED", ftString, 1},
                   {"ACODINTERMED", ftInteger},
                   {"ANOMEINTERMED", ftString, 55},
                   {"CPF_CNPJ_INTERMED", ftString, 18},
                   {"AOBSERVACAO", ftMemo},
                   {"OBS_FISCO", ftMemo},
                   {"AOBS_ADICIONAL", ftMemo}});
    Definir(Defs, Dinheiro,
            {"NTOTAL",           "NVALORDESC",           "NTOTDESCIT",       "NVALORCOMISSAO",     "VALOR_CONTABIL",
             "VALOR_FRETE",      "VALOR_SEGURO",         "OUTRAS_DESPESAS",  "VALOR_AGREGADO",     "NVRDESCSUFRAMA",
             "BASE_ICMS_NORMAL", "VR_ICMS_NORMAL",       "BASE_ISENTAS",     "BASE_OUTRAS",        "BASE_NAO_TRIB_ICMS",
             "BASE_REDUCAO",     "BASE_ANTECIPADO",      "ICMS_ANTECIPADO",  "BASE_CALC_2",        "VR_ICMS_2",
             "BASE_CALC_3",      "VR_ICMS_3",            "ICMS_RETIDO",      "BASE_ICMS_SUBST",    "VR_ICMS_SUBST",
             "BASE_IPI",         "VALOR_IPI",            "VR_ISENTAS_IPI",   "VR_OUTRAS_IPI",      "VR_IPI_DEVOLUCAO",
             "BASE_ISS",         "VR_ISS",               "VR_II",            "VR_BASE_FCP",        "VR_FCP",
             "VR_BASE_FCP_ST",   "VR_FCP_ST",            "VR_BASE_FCP_ST_RET", "VR_FCP_ST_RET",    "VR_BASE_ICMS_UF_DEST",
             "VR_ICMS_UF_DEST",  "VR_BASE_FCP_UF_DEST",  "VR_FCP_UF_DEST",   "VR_RET_PIS",         "VR_RET_COFINS",
             "VR_RET_CSLL",      "VR_BC_IRRF",           "VR_IRRF",          "VR_PIS",             "VR_COFINS",
             "VR_BASE_IS",       "VR_IS",                "VR_BASE_IBS_CBS",  "VR_IBS_UF",          "VR_IBS_MUN",
             "VR_CBS",           "VR_NF_TOT",            "VR_TOT_IMP",       "VR_TOT_IMP_FED",     "VR_TOT_IMP_EST",
             "VR_TOT_IMP_MUN",   "VR_CUSTO_ADIC",        "VR_CUSTO_ADIC_FRETE"});
    Definir(Defs, {{"NPERCICMSFRETE", ftFloat},
                   {"CHAVE_ACESSO", ftString, 44},
                   {"CHAVE_ACESSO_NFEREF", ftString, 44},
                   {"NUM_LOTE", ftLargeint},
                   {"NUM_RECIBO", ftString, 15},
                   {"NUM_PROTOCOLO", ftString, 17},
                   {"NFE_XML", ftMemo},
                   {"AUT_XML", ftMemo},
                   {"XML_AUX", ftMemo},
                   {"GUID", ftString, 50},
                   {"DATAHORA_CANC", ftDateTime},
                   {"NUM_PROTOCOLO_CANC", ftString, 17},
                   {"JUSTIFICATIVA_CANC", ftMemo},
                   {"CANC_XML", ftMemo},
                   {"PED_CANC_XML", ftMemo},
                   {"SELO", ftInteger},
                   {"SELO_FIN", ftInteger},
                   {"FORM_INI", ftInteger},
                   {"FORM_FIN", ftInteger}});
    DefinirCamposItens(Aninhado(Defs, CampoItens()).ChildDefs());
    DefinirCamposPgtos(Aninhado(Defs, CampoPgtos()).ChildDefs());
    DefinirCamposContasReceber(Aninhado(Defs, CampoContasReceber()).ChildDefs());
    DefinirCamposNotasRef(Aninhado(Defs, CampoNotasRef()).ChildDefs());
}

void DefinirCamposItens(TFieldDefs& Defs) {
    CamposLinhaNota::Definir(Defs, CamposLinhaNota::TTela::Emissao);
    DefinirCamposItensDI(Aninhado(Defs, CampoItensDI()).ChildDefs());
}

void DefinirCamposItensDI(TFieldDefs& Defs) {
    Definir(Defs, {{"ID", ftInteger},
                   {"NOTA_ID", ftInteger},
                   {"NOTA_ITEM_ID", ftInteger},
                   {"DOCUMENTO", ftString, 12},
                   {"DATA_REGISTRO", ftDateTime},
                   {"LOCAL_DESEMBARACO", ftString, 60},
                   {"UF_DESEMBARACO", ftString, 2},
                   {"DATA_DESEMBARACO", ftDateTime},
                   {"CODIGO_EXPORTADOR", ftString, 60},
                   {"VIA_TRANSPORTE", ftInteger},
                   {"VR_AFRMM", Dinheiro},
                   {"FORMA_IMPORTACAO", ftInteger},
                   {"CNPJ", ftString, 18},
                   {"UF_TERCEIRO", ftString, 2}});
    DefinirCamposAdicao(Aninhado(Defs, CampoAdicao()).ChildDefs());
}

void DefinirCamposAdicao(TFieldDefs& Defs) {
    Definir(Defs, {{"DI_ID", ftInteger},
                   {"NUM_SEQ", ftInteger},
                   {"NUMERO", ftInteger},
                   {"COD_FABR_ESTRANG", ftString, 60},
                   {"VR_DESCONTO", Dinheiro},
                   {"NUM_PED_COMPRA", ftString, 15},
                   {"NUM_ITEM_PED", ftInteger},
                   {"NUM_DRAWBACK", ftString, 11}});
}

void DefinirCamposPgtos(TFieldDefs& Defs) {
    Definir(Defs, {{"NOTA_ID", ftInteger}, {"PGTO_ID", ftString, 2}, {"VALOR", Dinheiro}, {"DESCRICAO", ftString, 30}});
}

void DefinirCamposContasReceber(TFieldDefs& Defs) {
    Definir(Defs, {{"Nota_ID", ftInteger},
                   {"Dias", ftInteger},
                   {"Documento", ftString, 10},
                   {"Desdobramento", ftString, 1},
                   {"DataEmissao", ftDateTime},
                   {"DataVencimento", ftDateTime},
                   {"ValorNominal", Dinheiro},
                   {"Agencia", ftString, 8},
                   {"Conta", ftString, 10},
                   {"Cheque", ftString, 10}});
}

void DefinirCamposNotasRef(TFieldDefs& Defs) {
    Definir(Defs, {{"NOTA_ID", ftInteger},
                   {"REF_ID", ftInteger},
                   {"TIPO", ftString, 3},
                   {"UF", ftString, 2},
                   {"AAMM", ftString, 4},
                   {"CNPJ", ftString, 14},
                   {"CPF", ftString, 11},
                   {"MODELO", ftString, 2},
                   {"SERIE", ftString, 3},
                   {"DOCUMENTO", ftString, 9},
                   {"IE", ftString, 14},
                   {"CHAVE_ACESSO", ftString, 44},
                   {"NUM_COO", ftString, 6},
                   {"NUM_ECF", ftInteger},
                   {"NOTA_ID_REF", ftInteger}});
}

void DefinirCamposSeriaisProducao(TFieldDefs& Defs) {
    Definir(Defs, {{"ACODPRODUTO", ftString, 14}, {"AREFERENCIA", ftString, 100}, {"SERIAL", ftString, 20}});
}

void CriarCamposCalculadosItens(TDataSet& Itens) {
    Itens.AddField(QStringLiteral("fator_red"), ftFloat, 0, fkCalculated);
    Itens.AddField(QStringLiteral("CSOSN"), ftString, 4, fkCalculated);
    Itens.AddField(QStringLiteral("AliqTrib"), ftFloat, 0, fkCalculated);
    Itens.AddField(QStringLiteral("npreco_trans"), Dinheiro, CasasDinheiro, fkCalculated);
    Itens.AddField(QStringLiteral("nqtde_trans"), ftFloat, 0, fkCalculated);
    // The commissions a returned line takes back (inbound screens).
    Itens.AddField(QStringLiteral("vr_comis_vend_calc"), Dinheiro, CasasDinheiro, fkCalculated);
    Itens.AddField(QStringLiteral("vr_comis_corr_calc"), Dinheiro, CasasDinheiro, fkCalculated);
    Itens.Aggregates().Add(QStringLiteral("QtdeItens"), QStringLiteral("SUM(NQTDE)"));
    Itens.Aggregates().Add(QStringLiteral("QtdeProdutos"), QStringLiteral("COUNT(acodproduto)"));
    Itens.SetAggregatesActive(true);
}

void CriarCamposCalculadosCabecalho(TDataSet& Dados) {
    Dados.AddField(QStringLiteral("NVALORMERC"), Dinheiro, CasasDinheiro, fkCalculated);
    Dados.AddField(QStringLiteral("NVALORSERV"), Dinheiro, CasasDinheiro, fkCalculated);
}

}  // namespace DadosNota

void CriarCamposNota(TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos,
                     TClientDataSet& ContasReceber, TClientDataSet& NotasRef, TClientDataSet& ItensDI,
                     TClientDataSet& Adicao, TClientDataSet& SeriaisProducao) {
    using namespace DadosNota;
    Dados.FieldDefs().Clear();
    DefinirCamposCabecalho(Dados.FieldDefs());
    CriarCamposCalculadosCabecalho(Dados);
    Dados.CreateDataSet();
    CriarCamposCalculadosItens(Itens);
    Itens.SetDataSetField(&Dados.FieldByName(CampoItens()));
    Pgtos.SetDataSetField(&Dados.FieldByName(CampoPgtos()));
    ContasReceber.SetDataSetField(&Dados.FieldByName(CampoContasReceber()));
    NotasRef.SetDataSetField(&Dados.FieldByName(CampoNotasRef()));
    ItensDI.SetDataSetField(&Itens.FieldByName(CampoItensDI()));
    Adicao.SetDataSetField(&ItensDI.FieldByName(CampoAdicao()));
    SeriaisProducao.FieldDefs().Clear();
    DefinirCamposSeriaisProducao(SeriaisProducao.FieldDefs());
    SeriaisProducao.CreateDataSet();
}
