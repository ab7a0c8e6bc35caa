#include <uCamposLinhaNota.h>

#include <DB.h>

#include <gtest/gtest.h>

#include <QString>

namespace tst_uCamposLinhaNota_impl {

using CamposLinhaNota::TTela;

struct TCaso {
    TTela Tela;
    const char* Nome;
    TFieldType Tipo;  // ftUnknown: the screen has no such column
    int Tamanho;
};

// The columns where the two screens part: the names' case, the sizes each keeps
// of the reference, barcode and NCM, and the columns only one of them has.
constexpr TCaso Casos[] = {
    {TTela::Emissao, "areferencia", ftString, 100},
    {TTela::Entrada, "AREFERENCIA", ftString, 20},
    {TTela::Emissao, "acodbarras", ftString, 13},
    {TTela::Entrada, "ACODBARRAS", ftString, 14},
    {TTela::Emissao, "cod_ncm", ftString, 10},
    {TTela::Entrada, "COD_NCM", ftString, 8},
    {TTela::Emissao, "VrLiquido", ftBCD, 4},
    {TTela::Entrada, "VRLIQUIDO", ftBCD, 4},
    {TTela::Emissao, "cfop_calc_icms_inter", ftString, 1},
    {TTela::Entrada, "CFOP_CALC_ICMS_INTER", ftUnknown, 0},
    {TTela::Emissao, "vr_cbs", ftBCD, 4},
    {TTela::Entrada, "VR_CBS", ftUnknown, 0},
    {TTela::Entrada, "DESC_STATUS", ftString, 9},
    {TTela::Emissao, "desc_status", ftUnknown, 0},
    {TTela::Entrada, "GTIN14", ftString, 14},
    {TTela::Emissao, "gtin14", ftUnknown, 0},
    {TTela::Entrada, "NPERCISS", ftFloat, 0},
    {TTela::Emissao, "npercISS", ftUnknown, 0},
    {TTela::Entrada, "NUM_FCI", ftString, 36},
    {TTela::Entrada, "NPERC_COMISS_CLASSE", ftFloat, 0},
};

TEST(CamposLinhaNota, CadaTelaTemSuasColunas) {
    for (const TCaso& c : Casos) {
        TFieldDefs defs;
        CamposLinhaNota::Definir(defs, c.Tela);
        const QString nome = QString::fromLatin1(c.Nome);
        const int i = defs.IndexOf(nome);
        SCOPED_TRACE(c.Nome);
        if (c.Tipo == ftUnknown) {
            EXPECT_LT(i, 0);
            continue;
        }
        ASSERT_GE(i, 0);
        EXPECT_EQ(defs[i].Name(), nome);  // the case as each screen's rules compare it
        EXPECT_EQ(defs[i].DataType(), c.Tipo);
        EXPECT_EQ(defs[i].Size(), c.Tamanho);
        if (c.Tipo == ftBCD) EXPECT_EQ(defs[i].Precision(), 18);
    }
}

// The emission keeps the whole line; the entry screens a part of it.
TEST(CamposLinhaNota, QuantasColunasCadaTela) {
    TFieldDefs emissao, entrada;
    CamposLinhaNota::Definir(emissao, TTela::Emissao);
    CamposLinhaNota::Definir(entrada, TTela::Entrada);
    EXPECT_EQ(emissao.Count(), 147);
    EXPECT_EQ(entrada.Count(), 94);
}

}  // namespace tst_uCamposLinhaNota_impl
