// An item's values and taxes as each typed field leaves them: subtotal and
// discount cut to the cent, the ICMS bases by the supplier's situation, ICMS
// rounded by the company's setting, PIS/COFINS, services, "Calc Auto".
#include "ItensEntradaTeste.h"

#include <dmConsulta.h>

#include <gtest/gtest.h>

namespace tst_uItensNotaEntradaImpostos_impl {

class ImpostosItemEntrada : public TItensEntradaTeste {};

// Fields written in order on a new item, then the item's values expected.
struct TCaso {
    const char* Nome;
    int MetodoCalcVrICMS;
    bool CalcAuto;
    TValores Escritos;
    std::initializer_list<std::pair<const char*, double>> Esperados;
};

const TCaso Casos[] = {
    {"TresVezesTresETercoCortaEmNoveENoventaENove",
     1,
     true,
     {{"NFATOR_RED", 1.0}, {"NQTDE", 3.0}, {"NPRECO", Dinheiro(3.3333)}},
     {{"NCALCSUBTOTAL", 9.99}, {"VRLIQUIDO", 9.99}, {"VR_LIQ", 9.99}}},
    {"DezPorCentoSobreNoventaENoveENoventaENove",
     1,
     true,
     {{"NFATOR_RED", 1.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(99.99)}, {"NPERCDESC", 10.0}},
     {{"NVALORDESC", 9.99}, {"VRLIQUIDO", 90.00}, {"NPERCDESC", 10}}},
    {"ICMSCortadoComMetodo1",
     1,
     true,
     {{"CST_B_NF", "00"}, {"NFATOR_RED", 1.0}, {"NPERCICMS", 18.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(10.99)}},
     {{"VR_BASE_ICMS", 10.99}, {"VR_ICMS", 1.97}}},
    {"ICMSArredondadoComOutroMetodo",
     0,
     true,
     {{"CST_B_NF", "00"}, {"NFATOR_RED", 1.0}, {"NPERCICMS", 18.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(10.99)}},
     {{"VR_BASE_ICMS", 10.99}, {"VR_ICMS", 1.98}}},
    {"SimplesNacional101TemBaseCheiaComo00",
     1,
     true,
     {{"CST_B_NF", "101"}, {"NFATOR_RED", 0.6}, {"NQTDE", 2.0}, {"NPRECO", Dinheiro(50)}},
     {{"VR_BASE_ICMS", 60.00}, {"VR_BASE_ICMS_ST", 0}, {"VR_BASE_OUTRAS_ICMS", 0}}},
    {"Situacao60VaiParaOutrasBases",
     1,
     true,
     {{"CST_B_NF", "60"}, {"NFATOR_RED", 1.0}, {"MVA", 35.0}, {"NQTDE", 2.0}, {"NPRECO", Dinheiro(50)}},
     {{"VR_BASE_ICMS", 0}, {"VR_BASE_ICMS_ST", 0}, {"VR_BASE_OUTRAS_ICMS", 100.00}, {"VR_ICMS", 0}}},
    {"Situacao10TemBaseSTComMVASemReducao",
     1,
     true,
     {{"CST_B_NF", "10"},
      {"NFATOR_RED", 0.5},
      {"MVA", 35.0},
      {"NPERCICMS", 12.0},
      {"NQTDE", 1.0},
      {"NPRECO", Dinheiro(100)}},
     // ST: 135 × 18 % − 50 × 12 % = 24,30 − 6,00
     {{"VR_BASE_ICMS", 50.00}, {"VR_BASE_ICMS_ST", 135.00}, {"VR_ICMS", 6.00}, {"VR_ICMS_ST", 18.30}}},
    {"PIS73ZeraAAliquota",
     1,
     true,
     {{"NFATOR_RED", 1.0},
      {"CST_PIS", "50"},
      {"PERC_PIS", 1.65},
      {"NQTDE", 1.0},
      {"NPRECO", Dinheiro(100)},
      {"CST_PIS", "73"}},
     {{"PERC_PIS", 0}, {"VR_PIS", 0}, {"VR_BASE_PIS", 100.00}}},
    {"PISComCreditoCortaNoCentavo",
     1,
     true,
     {{"NFATOR_RED", 1.0},
      {"CST_PIS", "50"},
      {"PERC_PIS", 1.65},
      {"CST_COFINS", "07"},
      {"PERC_COFINS", 7.6},
      {"NQTDE", 1.0},
      {"NPRECO", Dinheiro(99.99)}},
     {{"VR_PIS", 1.64}, {"VR_BASE_COFINS", 0}, {"VR_COFINS", 0}}},
    {"ServicoSemICMSNaoTemICMSNemSTNemFCP",
     1,
     true,
     {{"TIPOPRODUTO", "3"},
      {"CST", "010"},
      {"CST_B_NF", "10"},
      {"NFATOR_RED", 1.0},
      {"MVA", 35.0},
      {"NPERCICMS", 18.0},
      {"NQTDE", 1.0},
      {"NPRECO", Dinheiro(100)},
      {"PERC_FCP", 2.0}},
     {{"VR_ICMS", 0}, {"VR_ICMS_ST", 0}, {"VR_FCP", 0}, {"VR_FCP_ST", 0}}},
    {"FCPEFCPSTPelaSituacaoDoCST",
     0,
     true,
     {{"CST", "010"}, {"NFATOR_RED", 1.0}, {"MVA", 35.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(100)}, {"PERC_FCP", 2.0}},
     {{"VR_BASE_FCP", 100.00}, {"VR_BASE_FCP_ST", 135.00}, {"VR_FCP", 2.00}, {"VR_FCP_ST", 0.70}}},
    {"FreteDigitadoPelaTaxaReaplicaATaxaDoValorCortado",
     1,
     true,
     {{"CST_B_NF", "00"}, {"NFATOR_RED", 1.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(100)}, {"NPERCFRETE", 3.333}},
     {{"VR_FRETE", 3.33}, {"NPERCFRETE", 3.33}, {"VR_BASE_ICMS", 103.33}}},
    {"IPIDoValorLiquido",
     1,
     true,
     {{"NFATOR_RED", 1.0}, {"NPERCIPI", 5.0}, {"NQTDE", 3.0}, {"NPRECO", Dinheiro(3.33)}},
     {{"NVALORIPI", 0.49}}},
    // Without "Calc Auto" the typed bases and values stay; the net value, the
    // shares, the FCP and the PIS/COFINS bases still follow the price.
    {"SemCalcAutoAsBasesDigitadasFicam",
     1,
     false,
     {{"CST_B_NF", "00"},
      {"CST", "000"},
      {"NFATOR_RED", 1.0},
      {"NPERCICMS", 18.0},
      {"NQTDE", 1.0},
      {"VR_BASE_ICMS", Dinheiro(40)},
      {"VR_ICMS", Dinheiro(7.2)},
      {"NPRECO", Dinheiro(50)},
      {"NPERCFRETE", 10.0}},
     {{"VR_BASE_ICMS", 40.00},
      {"VR_ICMS", 7.20},
      {"VRLIQUIDO", 50.00},
      {"VR_FRETE", 5.00},
      {"VR_BASE_FCP", 55.00},
      {"VR_BASE_PIS", 50.00}}},
};

class ImpostosPorCaso : public ImpostosItemEntrada, public testing::WithParamInterface<TCaso> {};

TEST_P(ImpostosPorCaso, ValoresDoItem) {
    const TCaso& c = GetParam();
    Nota->Contexto().MetodoCalcVrICMS = c.MetodoCalcVrICMS;
    Nota->Contexto().CalcAuto = c.CalcAuto;
    Escrever(c.Escritos);
    for (const auto& [campo, valor] : c.Esperados) {
        TField& f = Itens.FieldByName(QString::fromLatin1(campo));
        if (f.DataType() == ftBCD) {
            EXPECT_EQ(Texto(Vr(campo)), Texto(Currency(valor))) << campo;
        }
        else
            EXPECT_NEAR(f.AsFloat(), valor, 0.00001) << campo;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ImpostosPorCaso, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<TCaso>& I) { return std::string(I.param.Nome); });

// A price change moves the FCP base and the FCP with it: 2 % of 200,00 is
// 4,00 (the FCP stayed at the 2,00 of the old base).
TEST_F(ImpostosItemEntrada, OPrecoMudaABaseEOValorDoFCP) {
    Escrever({{"CST", "000"}, {"NFATOR_RED", 1.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(100)}, {"PERC_FCP", 2.0}});
    EXPECT_EQ(Vr("VR_FCP"), Currency(2));
    Escrever({{"NPRECO", Dinheiro(200)}});
    EXPECT_EQ(Vr("VR_BASE_FCP"), Currency(200));
    EXPECT_EQ(Vr("VR_FCP"), Currency(4));
}

// A new item: its number and id follow the highest, the header's CFOP, the
// regular status and zeros.
TEST_F(ImpostosItemEntrada, UmItemNovoTemNumeroStatusECFOPDoCabecalho) {
    NovoItem(1, 10);
    NovoItem(1, 10);
    Itens.First();
    Itens.Edit();
    Itens.FieldByName(QStringLiteral("ITEM_ID")).SetAsInteger(7);
    Itens.Post();
    Itens.Append();
    EXPECT_EQ(Itens.FieldByName(QStringLiteral("ITEM_ID")).AsInteger(), 8);
    EXPECT_EQ(Itens.FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    EXPECT_EQ(Tx("ASTATUS"), QStringLiteral("E"));
    EXPECT_EQ(Tx("CFOP"), QStringLiteral("1102"));
    EXPECT_EQ(Tx("ACODEMPRESA"), QStringLiteral("1"));
    EXPECT_EQ(Vr("VR_FRETE"), Currency());
    EXPECT_FALSE(Itens.FieldByName(QStringLiteral("VR_FRETE")).IsNull());
}

// The box unit: quantity and price in the product's own unit, the reduction
// as a percentage, and the CSOSN of a Simples Nacional company.
TEST_F(ImpostosItemEntrada, CamposCalculadosDoItem) {
    Nota->Contexto().CRT = QStringLiteral("1");
    Nota->Contexto().AliqCredSN = 1.25;
    Escrever({{"CST", "141"}, {"NFATOR_RED", 0.6}, {"NUNID_TRANS", 12.0}, {"NQTDE", 10.0}, {"NPRECO", Dinheiro(60)}});
    EXPECT_DOUBLE_EQ(Nr("NQTDE_TRANS"), 120);
    EXPECT_EQ(Vr("NPRECO_TRANS"), Currency(5));
    EXPECT_DOUBLE_EQ(Nr("FATOR_RED"), 40);
    EXPECT_EQ(Tx("CSOSN"), QStringLiteral("1101"));
    Escrever({{"NUNID_TRANS", 0.0}, {"CST", "060"}});
    EXPECT_EQ(Vr("NPRECO_TRANS"), Currency());
    EXPECT_EQ(Tx("CSOSN"), QStringLiteral("0500"));
}

}  // namespace tst_uItensNotaEntradaImpostos_impl

namespace tst_uItensNotaEntradaImpostos_impl {

// The item dataset built here has the columns the entry form's item query
// gives (notas_items, the product's and the transient ones), so what runs on
// one runs on the other.
TEST_F(ImpostosItemEntrada, ColunasDosItensSaoAsDaConsultaDoFormulario) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select ni.*, p.areferencia, p.acodbarras, p.aunidade, p.tipoproduto, p.niss, 0.00 ncalcsubtotal, 0.00 "
        "vrliquido, "
        "op.adescnatope desc_cfop, p.class_fiscal cod_ncm, 0.00 nperc_comiss_classe, "
        " case ni.astatus when 'E' then 'Emitida' when 'C' then 'Cancelada' end desc_status, p.acodbarras gtin14, "
        "p.nestoqatual, p.asituacaotrib cst_cad_prod "
        "from notas_items ni inner join produtos p on (ni.acodproduto = p.acodproduto) "
        " left join operacoes op on (ni.cfop = op.acodnatope) "
        "where ni.nota_id = :nota_id "
        "order by ni.item_id"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(-1);
    q->Open();
    for (const auto& f : Itens.Fields())
        if (f->FieldKind() == fkData) {
            EXPECT_NE(q->FindField(f->FieldName()), nullptr) << f->FieldName().toStdString();
        }
}

}  // namespace tst_uItensNotaEntradaImpostos_impl
