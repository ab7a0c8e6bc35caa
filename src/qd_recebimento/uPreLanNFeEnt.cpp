#include "uPreLanNFeEnt.h"

#include <DB.h>

namespace {

void DefinirCampos(TClientDataSet& Conjunto, const std::vector<TCampoPreLan>& Campos) {
    Conjunto.FieldDefs().Clear();
    for (const TCampoPreLan& campo : Campos)
        Conjunto.FieldDefs().Add(QLatin1String(campo.Nome), ftString, campo.Tamanho);
}

}  // namespace

const std::vector<TCampoPreLan>& TPreLanNFeEnt::CamposDados() {
    static const std::vector<TCampoPreLan> campos = {
        {"cUF", 2},           {"cNF", 9},           {"natOp", 31},        {"indPag", 1},
        {"mod", 2},           {"serie", 3},         {"nNF", 9},           {"dEmi", 10},
        {"dSaiEnt", 10},      {"hSaiEnt", 8},       {"tpNF", 1},          {"cMunFG", 7},
        {"tpImp", 1},         {"tpEmis", 1},        {"cDV", 1},           {"tpAmb", 1},
        {"finNFe", 1},        {"procEmi", 1},       {"verProc", 5},       {"dhCont", 20},
        {"xJust", 256},       {"emit_CNPJ", 14},    {"emit_CPF", 11},     {"emit_xNome", 60},
        {"emit_xFant", 60},   {"emit_IE", 14},      {"emit_IEST", 14},    {"emit_IM", 15},
        {"emit_CNAE", 7},     {"emit_CRT", 1},      {"enderEmit_xLgr", 255}, {"enderEmit_nro", 60},
        {"enderEmit_xCpl", 22}, {"enderEmit_xBairro", 60}, {"enderEmit_cMun", 7}, {"enderEmit_xMun", 19},
        {"enderEmit_UF", 2},  {"enderEmit_CEP", 8}, {"enderEmit_cPais", 4}, {"enderEmit_xPais", 6},
        {"enderEmit_fone", 10}, {"dest_CNPJ", 14},  {"dest_CPF", 11},     {"dest_xNome", 60},
        {"dest_IE", 14},      {"dest_ISUF", 9},     {"dest_email", 38},   {"enderDest_xLgr", 255},
        {"enderDest_nro", 3}, {"enderDest_xCpl", 22}, {"enderDest_xBairro", 60}, {"enderDest_cMun", 7},
        {"enderDest_xMun", 19}, {"enderDest_UF", 2}, {"enderDest_CEP", 8}, {"enderDest_cPais", 4},
        {"enderDest_xPais", 6}, {"enderDest_fone", 10}, {"vBC", 31},      {"vICMS", 31},
        {"vBCST", 31},        {"vST", 31},          {"vProd", 31},        {"vFrete", 31},
        {"vSeg", 31},         {"vDesc", 31},        {"vII", 31},          {"vIPI", 31},
        {"vPIS", 31},         {"vCOFINS", 31},      {"vOutro", 31},       {"vFCP", 20},
        {"vFCPST", 20},       {"vFCPSTRet", 20},    {"vIPIDevol", 20},    {"vNF", 31},
        {"modFrete", 31},     {"transporta_CNPJ", 31}, {"transporta_xNome", 60}, {"transporta_IE", 14},
        {"transporta_xEnder", 60}, {"transporta_xMun", 31}, {"transporta_UF", 31}, {"qVol", 31},
        {"esp", 31},          {"marca", 60},        {"nVol", 60},         {"pesoL", 31},
        {"pesoB", 31},        {"infCpl", 5000},     {"infProt_tpAmb", 1}, {"infProt_verAplic", 4},
        {"infProt_chNFe", 44}, {"infProt_dhRecbto", 31}, {"infProt_nProt", 17}, {"infProt_digVal", 28},
        {"infProt_cStat", 4}, {"infProt_xMotivo", 255},
    };
    return campos;
}

const std::vector<TCampoPreLan>& TPreLanNFeEnt::CamposItens() {
    static const std::vector<TCampoPreLan> campos = {
        {"nItem", 31},          {"ACODPRODUTO", 14},     {"AREFERENCIA", 100},    {"ACODBARRAS", 14},
        {"ADESCRICAO", 45},     {"cProd", 31},           {"xProd", 120},          {"cEAN", 60},
        {"NCM", 31},            {"CEST", 7},             {"CFOP", 31},            {"uCom", 6},
        {"qCom", 31},           {"vUnCom", 31},          {"vProd", 31},           {"cEANTrib", 60},
        {"uTrib", 6},           {"qTrib", 31},           {"vUnTrib", 31},         {"vFrete", 15},
        {"vSeg", 15},           {"vDesc", 15},           {"vOutro", 15},          {"indTot", 31},
        {"nFCI", 36},           {"icms_orig", 31},       {"icms_CST", 31},        {"icms_modBC", 31},
        {"icms_vBC", 31},       {"icms_pICMS", 31},      {"icms_vICMS", 31},      {"icms_modBCST", 31},
        {"icms_pMVAST", 31},    {"icms_pRedBCST", 31},   {"icms_vBCST", 31},      {"icms_pICMSST", 31},
        {"icms_vICMSST", 31},   {"icms_pRedBC", 5},      {"icms_motDesICMS", 1},  {"icms_vBCSTRet", 31},
        {"icms_vICMSSTRet", 31}, {"icms_pCredSN", 31},   {"icms_vCredICMSSN", 31}, {"icms_vBCFCP", 31},
        {"icms_CSOSN", 3},      {"ipi_clEnq", 5},        {"ipi_CNPJProd", 14},    {"ipi_cSelo", 60},
        {"ipi_qSelo", 12},      {"ipi_cEnq", 3},         {"ipi_CST", 2},          {"ipi_vBC", 15},
        {"ipi_pIPI", 5},        {"ipi_qUnid", 16},       {"ipi_vUnid", 15},       {"ipi_vIPI", 15},
        {"pis_CST", 31},        {"pis_vBC", 31},         {"pis_pPIS", 31},        {"pis_vPIS", 31},
        {"cofins_CST", 31},     {"cofins_vBC", 31},      {"cofins_pCOFINS", 31},  {"cofins_vCOFINS", 31},
        {"icms_pFCP", 31},      {"icms_vFCP", 31},       {"icms_vBCFCPST", 31},   {"icms_pFCPST", 31},
        {"icms_vFCPST", 31},    {"icms_pFCPSTRet", 31},  {"icms_vBCFCPSTRet", 31}, {"icms_vFCPSTRet", 31},
        {"icms_pST", 31},       {"Ordem", 4},            {"TIPOPRODUTO", 2},
    };
    return campos;
}

const std::vector<TCampoPreLan>& TPreLanNFeEnt::CamposDuplicatas() {
    static const std::vector<TCampoPreLan> campos = {{"nFat", 60}, {"nDup", 60}, {"dVenc", 10}, {"vDup", 31}};
    return campos;
}

TPreLanNFeEnt::TPreLanNFeEnt(QObject* Owner, TDBContext Ctx) : QObject(Owner), Ctx(Ctx) { CriarConjuntos(); }

TPreLanNFeEnt::~TPreLanNFeEnt() = default;

void TPreLanNFeEnt::CriarConjuntos() {
    DefinirCampos(cdsDados, CamposDados());
    cdsDados.CreateDataSet();
    DefinirCampos(cdsItens, CamposItens());
    // DESCR_TIPOPRODUTO is computed from TIPOPRODUTO.
    cdsItens.AddField(QStringLiteral("DESCR_TIPOPRODUTO"), ftString, 40, fkCalculated);
    cdsItens.CreateDataSet();
    DefinirCampos(cdsDuplicatas, CamposDuplicatas());
    cdsDuplicatas.CreateDataSet();
}
