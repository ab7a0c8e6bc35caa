// An item filled from its product: by code, reference or barcode, by note
// type and direction; the units with their factor; the code as typed.
#include "ItensEntradaTeste.h"

#include <uQD_Classes.h>

#include <gtest/gtest.h>

#include <utility>

namespace tst_uItensNotaEntradaProduto_impl {

class ProdutoEntrada : public TItensEntradaTeste {
protected:
    ProdutoEntrada() { Produtos(); }
};

// A purchase from a supplier of the same state: the product's purchase rate,
// a zero purchase reduction counting as none, the NCM's entry PIS/COFINS with
// its credit rates, the IPI rate, quantity 1 and price 0.
TEST_F(ProdutoEntrada, CompraPreencheOItemPeloCodigo) {
    Escrever({{"ACODPRODUTO", "900001"}});
    EXPECT_EQ(Tx("AREFERENCIA"), QStringLiteral("PS-14"));
    EXPECT_EQ(Tx("ACODBARRAS"), QStringLiteral("7890000900011"));
    EXPECT_EQ(Tx("DESCR_SERVICO"), QStringLiteral("PARAFUSO SEXTAVADO 1/4"));
    EXPECT_EQ(Tx("COD_NCM"), QStringLiteral("73181500"));
    EXPECT_EQ(Tx("CST"), QStringLiteral("000"));
    EXPECT_EQ(Tx("CST_CAD_PROD"), QStringLiteral("000"));
    EXPECT_EQ(Tx("TRIBUTACAO"), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(Nr("NPERCICMS"), 12);
    EXPECT_DOUBLE_EQ(Nr("NFATOR_RED"), 1);
    EXPECT_DOUBLE_EQ(Nr("NPERCIPI"), 5);
    EXPECT_EQ(Tx("CST_PIS"), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(Nr("PERC_PIS"), 1.65);
    EXPECT_DOUBLE_EQ(Nr("PERC_COFINS"), 7.6);
    EXPECT_DOUBLE_EQ(Nr("NQTDE"), 1);
    EXPECT_EQ(Vr("NPRECO"), Currency());
    EXPECT_EQ(Vr("NPRECOCOMPRA"), Currency(0.2));
    EXPECT_DOUBLE_EQ(Nr("NESTOQATUAL"), 40);
    // A typed purchase has no supplier's file: the registry's CST gives the
    // origin and situation the save requires.
    EXPECT_EQ(Tx("CST_A_NF") + u'|' + Tx("CST_B_NF"), QStringLiteral("0|00"));
}

// What the user typed from the supplier's note stays when the product is
// given; values that only repeat the previous product's CST follow a changed
// product.
TEST_F(ProdutoEntrada, OrigemDaNotaDigitadaFicaEADoCadastroSegueOProduto) {
    const auto origem = [this] { return Tx("CST_A_NF") + u'|' + Tx("CST_B_NF"); };
    Escrever({{"CST_A_NF", "2"}, {"CST_B_NF", "10"}, {"ACODPRODUTO", "900002"}});
    EXPECT_EQ(origem(), QStringLiteral("2|10"));
    Itens.Cancel();
    Escrever({{"ACODPRODUTO", "900001"}});
    Escrever({{"ACODPRODUTO", "900002"}});
    EXPECT_EQ(origem(), QStringLiteral("0|60"));
    Escrever({{"CST_A_NF", "1"}, {"ACODPRODUTO", "900001"}});
    EXPECT_EQ(origem(), QStringLiteral("1|60"));
}

TEST_F(ProdutoEntrada, PelaReferenciaEPeloCodigoDeBarras) {
    Escrever({{"AREFERENCIA", "TA-18"}});
    EXPECT_EQ(Tx("ACODPRODUTO"), QStringLiteral("900002"));
    // A taxed product's rate only: situation 60 has none.
    EXPECT_DOUBLE_EQ(Nr("NPERCICMS"), 0);
    Itens.Cancel();
    Escrever({{"ACODBARRAS", "7890000900011"}});
    EXPECT_EQ(Tx("ACODPRODUTO"), QStringLiteral("900001"));
    EXPECT_EQ(Tx("AREFERENCIA"), QStringLiteral("PS-14"));
}

// Each row: header values, the code typed, then the item values expected.
struct TCasoProduto {
    const char* Nome;
    TValores Cabecalho;
    const char* UFParticipante;
    const char* Codigo;
    std::initializer_list<std::pair<const char*, const char*>> Esperados;
};

const TCasoProduto CasosProduto[] = {
    {"RomaneioSeparaOCST", {{"MODELO", "00"}}, "SP", "900002", {{"CST_A_NF", "0"}, {"CST_B_NF", "60"}, {"CST", "060"}}},
    {"NotaFiscalDeCompraTomaOCSTDoCadastro",
     {{"MODELO", "01"}},
     "SP",
     "900002",
     {{"CST_A_NF", "0"}, {"CST_B_NF", "60"}, {"CST", "060"}}},
    {"DevolucaoDeVendaTemPIS98SemAliquota",
     {{"ATIPO", "03"}},
     "SP",
     "900001",
     {{"CST_PIS", "98"}, {"CST_COFINS", "98"}, {"PERC_PIS", "0"}, {"NPERCIPI", "0"}}},
    {"ClienteDeOutroEstadoUsaACompraDoEstadoDaEmpresa", {}, "RJ", "900001", {{"NPERCICMS", "12"}}},
    {"ServicoSemICMSTemISS", {}, "SP", "900003", {{"NISS", "5"}, {"NPERCICMS", "0"}, {"CST", ""}}},
    {"SaidaInterestadualSemInscricaoTiraOST",
     {{"TIPO", "S"}, {"ATIPO", "04"}, {"AUF", "RJ"}, {"ACGF", ""}},
     "RJ",
     "900002",
     {{"CST", "000"}, {"NPERCICMS", "18"}, {"CST_A_NF", "0"}, {"CST_B_NF", "00"}, {"CST_PIS", "49"}}},
    {"DevolucaoDeCompraInterestadualUsaACompraDoDestino",
     {{"TIPO", "S"}, {"ATIPO", "04"}, {"AUF", "RJ"}, {"ACGF", "123"}},
     "RJ",
     "900001",
     {{"NPERCICMS", "12"}}},
    {"SaidaSemEstadoLimpaATributacao",
     {{"TIPO", "S"}, {"ATIPO", "08"}, {"AUF", ""}},
     "SP",
     "900001",
     {{"CST", ""}, {"NPERCICMS", "0"}, {"NFATOR_RED", "0.8"}}},
};

class ProdutoPorCaso : public ProdutoEntrada, public testing::WithParamInterface<TCasoProduto> {};

TEST_P(ProdutoPorCaso, ItemPreenchido) {
    const TCasoProduto& c = GetParam();
    Cabecalho(c.Cabecalho);
    Nota->Contexto().UFParticipante = QString::fromLatin1(c.UFParticipante);
    Escrever({{"ACODPRODUTO", c.Codigo}});
    for (const auto& [campo, valor] : c.Esperados) {
        TField& f = Itens.FieldByName(QString::fromLatin1(campo));
        if (f.DataType() == ftFloat) {
            EXPECT_DOUBLE_EQ(f.AsFloat(), QString::fromLatin1(valor).toDouble()) << campo;
        }
        else
            EXPECT_EQ(f.AsString(), QString::fromLatin1(valor)) << campo;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ProdutoPorCaso, testing::ValuesIn(CasosProduto),
                         [](const testing::TestParamInfo<TCasoProduto>& I) { return std::string(I.param.Nome); });

// An unknown code clears what the product filled and keeps what was typed.
TEST_F(ProdutoEntrada, CodigoDesconhecidoLimpaOItem) {
    Escrever({{"ACODPRODUTO", "900001"}, {"AUNIDADE", "CX"}});
    Escrever({{"ACODPRODUTO", "123456"}});
    EXPECT_EQ(Tx("ACODPRODUTO"), QStringLiteral("123456"));
    for (const char* c : {"AREFERENCIA", "ACODBARRAS", "DESCR_SERVICO", "CST", "COD_NCM", "AUNIDADE", "TIPOPRODUTO"})
        EXPECT_TRUE(Itens.FieldByName(QString::fromLatin1(c)).IsNull()) << c;
    EXPECT_TRUE(Itens.FieldByName(QStringLiteral("NUNID_TRANS")).IsNull());
}

// Another product: quantity back to 1 and the discount to 0; the unit stays
// only when the new product has it, with its factor, else the product's own
// unit comes in its place.
TEST_F(ProdutoEntrada, TrocarOProdutoMantemAUnidadeSoSeEleATiver) {
    Escrever({{"ACODPRODUTO", "900003"}, {"AUNIDADE", "UN"}, {"NQTDE", 4.0}, {"NPERCDESC", 10.0}});
    Escrever({{"ACODPRODUTO", "900001"}});
    EXPECT_EQ(Tx("AUNIDADE"), QStringLiteral("UN"));
    EXPECT_DOUBLE_EQ(Nr("NUNID_TRANS"), 1);
    EXPECT_DOUBLE_EQ(Nr("NQTDE"), 1);
    EXPECT_DOUBLE_EQ(Nr("NPERCDESC"), 0);
    Escrever({{"AUNIDADE", "CX"}});
    EXPECT_DOUBLE_EQ(Nr("NUNID_TRANS"), 100);
    Escrever({{"ACODPRODUTO", "900002"}});
    EXPECT_EQ(Tx("AUNIDADE"), QStringLiteral("LT"));
    EXPECT_DOUBLE_EQ(Nr("NUNID_TRANS"), 1);
}

// A product found by its barcode or reference, no unit typed, brings its
// unit as one found by its code does.
TEST_F(ProdutoEntrada, ProdutoAchadoPeloCodigoDeBarrasTrazSuaUnidade) {
    for (const auto& [coluna, codigo] : {std::pair{"ACODBARRAS", "7890000900028"}, std::pair{"AREFERENCIA", "TA-18"},
                                         std::pair{"ACODPRODUTO", "900002"}}) {
        Escrever({{coluna, codigo}});
        EXPECT_EQ(Tx("ACODPRODUTO"), QStringLiteral("900002")) << coluna;
        EXPECT_EQ(Tx("AUNIDADE"), QStringLiteral("LT")) << coluna;
        EXPECT_DOUBLE_EQ(Nr("NUNID_TRANS"), 1) << coluna;
        Itens.Cancel();
    }
}

TEST_F(ProdutoEntrada, UnidadeQueOProdutoNaoTemEhRecusada) {
    Escrever({{"ACODPRODUTO", "900001"}, {"AUNIDADE", "UN"}});
    try {
        Escrever({{"AUNIDADE", "KG"}});
        FAIL() << "aceitou";
    } catch (const uQD_Classes::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Unidade de medida (KG) inválida ou não cadastrada. Produto: 900001"));
    }
    EXPECT_EQ(Tx("AUNIDADE"), QStringLiteral("UN"));
}

TEST_F(ProdutoEntrada, CodigoDigitadoComDigitosFixos) {
    struct {
        int Digitos;
        bool Referencia;
        const char* Digitado;
        const char* Guardado;
    } const casos[] = {{6, false, "12", "000012"}, {6, true, "12", "12"}, {0, false, "ab", "ab"}};
    for (const auto& c : casos) {
        Nota->Contexto().QtdeDigCodProduto = c.Digitos;
        Nota->Contexto().ReferenciaOuCodigo = c.Referencia;
        EXPECT_EQ(Nota->TextoCodigoProduto(QString::fromLatin1(c.Digitado)), QString::fromLatin1(c.Guardado));
    }
    Nota->Contexto().QtdeDigCodProduto = 6;
    Nota->Contexto().ReferenciaOuCodigo = false;
    EXPECT_THROW(Nota->TextoCodigoProduto(QStringLiteral("1a")), Exception);
}

// A sale CFOP on the header suggests the item's CFOP when its CST changes
// (an item with a CFOP keeps it), then the MVA of a situation with ST.
TEST_F(ProdutoEntrada, SugestaoDeCFOPEMVAPeloCST) {
    struct {
        const char* AUF;
        const char* ACGF;
        const char* CST;
        const char* CFOP;
    } const casos[] = {{"SP", "", "060", "5403"},
                       {"SP", "1", "000", "5102"},
                       {"RJ", "1", "060", "6403"},
                       {"RJ", "1", "000", "6102"},
                       {"RJ", "", "060", "6108"}};
    for (const auto& c : casos) {
        Cabecalho({{"CFOP", "5102"}, {"AUF", c.AUF}, {"ACGF", c.ACGF}});
        Escrever({{"CFOP", ""}, {"CST", c.CST}});
        EXPECT_EQ(Tx("CFOP"), QString::fromLatin1(c.CFOP)) << c.AUF << c.ACGF << c.CST;
        Itens.Cancel();
    }
    // The margin of the header's state.
    Escrever({{"CFOP", "5405"}, {"CST", "010"}});
    EXPECT_EQ(Tx("CFOP"), QStringLiteral("5405"));
    EXPECT_DOUBLE_EQ(Nr("MVA"), 40);
    Cabecalho({{"AUF", "SP"}});
    Escrever({{"CST", "070"}});
    EXPECT_DOUBLE_EQ(Nr("MVA"), 35);
    Escrever({{"CST", "000"}});
    EXPECT_DOUBLE_EQ(Nr("MVA"), 0);
}

TEST_F(ProdutoEntrada, DescricaoDoCFOPDoItem) {
    Executar(
        QStringLiteral("insert into operacoes (acodnatope, adescnatope) "
                       "values ('1102', 'COMPRA PARA COMERCIALIZACAO')"));
    // A new item takes the header's CFOP with its description.
    Itens.Append();
    EXPECT_EQ(Tx("DESC_CFOP"), QStringLiteral("COMPRA PARA COMERCIALIZACAO"));
    Escrever({{"CFOP", "1999"}});
    EXPECT_TRUE(Itens.FieldByName(QStringLiteral("DESC_CFOP")).IsNull());
}

}  // namespace tst_uItensNotaEntradaProduto_impl

namespace tst_uItensNotaEntradaProduto_impl {

// The context of a new note comes from the company's settings and its
// state's sale rate; the participant starts as the company itself.
TEST_F(ProdutoEntrada, ContextoDaEmpresaAtual) {
    Executar(
        QStringLiteral("update tabparam set uf = 'RJ', metodo_calc_vr_icms = 1, qtdedigcodproduto = 6, "
                       "tp_nf_incluir_ipi_bicms = '02,06' where acodempresa = '1'"));
    Config->RecarregarParametros();
    const TContextoNotaEntrada c = TContextoNotaEntrada::DaEmpresaAtual();
    EXPECT_EQ(c.CodEmpresa, QStringLiteral("1"));
    EXPECT_EQ(c.UFEmpresa, QStringLiteral("RJ"));
    EXPECT_DOUBLE_EQ(c.ICMSVendaUFEmpresa, 20);
    EXPECT_EQ(c.MetodoCalcVrICMS, 1);
    EXPECT_EQ(c.QtdeDigCodProduto, 6);
    EXPECT_EQ(c.TiposNFIncluirIPIBaseICMS, QStringLiteral("02,06"));
    EXPECT_EQ(c.UFParticipante, QStringLiteral("RJ"));
    EXPECT_DOUBLE_EQ(c.AliquotaInterestadual, 20);
    EXPECT_EQ(c.TipoICMS, 1);
    EXPECT_THROW(Nota->SetTipoICMS(4), uQD_Classes::EValidationError);
    Nota->SetTipoICMS(3);
    EXPECT_EQ(Nota->Contexto().TipoICMS, 3);
}

}  // namespace tst_uItensNotaEntradaProduto_impl
