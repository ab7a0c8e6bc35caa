// A line filled from its product, and its rates reloaded when its situation
// changes: by note type, destination, participant and tax regime.
#include "NotaTeste.h"

#include <MessageHook.h>
#include <QdTesting.h>
#include <uAppCore.h>
#include <uQD_Classes.h>

#include <QDateTime>

#include <gtest/gtest.h>

namespace tst_uMotorFiscalNotaProduto_impl {

class TProdutoTest : public TNotaTeste {
protected:
    TProdutoTest() {
        Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, codigo_cst_pis, codigo_cst_cofins, "
                                "perc_pis, perc_cofins, perc_fcp_rj, perc_fcp_sp) "
                                "values ('22030000', 'CERVEJA', '01', '01', 1.65, 7.6, 2, 1)"));
        Executar(QStringLiteral("insert into aliquotas (aliquota, percentual) values ('T1', 18)"));
        Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values "
                                "('20', 'CX', 12)"));
        Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values "
                                "('20', 'FD', 6)"));
        Produto(10, "0", "000", 17);
        Produto(20, "0", "000", 17);
        Produto(30, "3", "000", 0);
        Produto(40, "0", "260", 17);
        Produto(50, "0", "020", 17);
    }
    void Produto(int Codigo, const char* Tipo, const char* Situacao, double ICMS) {
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, aunidade, areferencia, "
                                "acodbarras, tipoproduto, nprecovenda, nprecocompra, nprecocompra_nf, nicmsvenda, "
                                "niss, asituacaotrib, class_fiscal, aposicaoaliquota, nfatorreducao, "
                                "nfatorreducao_compra, cst_ipi, nipi_venda, nipi) values "
                                "(:c, '1', :c, :d, 'UN', :r, :b, :t, 25.5, 10, 12, :i, 5, :s, '22030000', 'T1', 0.8, "
                                "0.9, '50', 4, 3)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(Codigo)},
                  {QStringLiteral("r"), QStringLiteral("REF-%1").arg(Codigo)},
                  {QStringLiteral("b"), QStringLiteral("789%1").arg(Codigo)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("i"), ICMS},
                  {QStringLiteral("s"), QString::fromLatin1(Situacao)}});
    }
    // A line of Codigo with the situation CST written after it (the reload).
    void LinhaComCST(const char* Codigo, const char* CST) {
        Escrever({{"acodproduto", Codigo}, {"tipoproduto", "0"}, {"cst", CST}});
    }
};

// Product 30 is a service ("3"); 40 has origin 2 and situation 60; 50 has
// situation 20.

TEST_F(TProdutoTest, SaleInTheCompanysStateTakesTheProductsRateAndTheNCMsPISCOFINS) {
    LinhaComCST("10", "000");
    EXPECT_DOUBLE_EQ(Nr("npercicms"), 17);
    EXPECT_EQ(Tx("cst_pis"), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(Nr("perc_cofins"), 7.6);
    EXPECT_DOUBLE_EQ(Nr("perc_fcp"), 1);  // SP's FCP column
}

// An ST line takes the FCP-ST rate of the state the ST is due to, the
// destination's (NCM column perc_fcp_<uf>), as its own FCP does: the load
// filled perc_fcp only and the FCP-ST came out at 0 %.
TEST_F(TProdutoTest, AnSTLineTakesTheDestinationsFCPSTRate) {
    const struct {
        const char* Nome;
        const char* UF;
        const char* CFOP;
        const char* CST;
        double FCPST;
    } casos[] = {
        {"in the state, CST 10", "SP", "5102", "010", 1},
        {"in the state, CST 70", "SP", "5102", "070", 1},
        {"to a contributor in RJ, CST 10", "RJ", "6102", "010", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"AUF", c.UF}, {"CFOP", c.CFOP}, {"IND_FINAL", "F"}, {"IND_IE", "1"}});
        LinhaComCST("10", c.CST);
        EXPECT_DOUBLE_EQ(Nr("perc_fcp_st"), c.FCPST);
        Itens.Cancel();
    }
}

// Company 2's product 10 has another NCM: a line of each company's note
// takes its own product's NCM for PIS/COFINS.
TEST_F(TProdutoTest, EachCompanysLineTakesItsOwnProductsNCM) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, codigo_cst_pis, codigo_cst_cofins, perc_pis, "
                            "perc_cofins) values ('84000000', 'MAQUINAS', '06', '06', 0, 0)"));
    Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                            "class_fiscal, aposicaoaliquota, asituacaotrib, nicmsvenda) values (1010, '2', '10', "
                            "'MAQUINA', 'UN', '0', '84000000', 'T1', '000', 17)"));
    const struct {
        const char* Empresa;
        const char* Pis;
    } casos[] = {{"2", "06"}, {"1", "01"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        Parametrizar([&](TParametrosFiscais& P) { P.CodEmpresa = QLatin1String(c.Empresa); });
        Itens.Append();
        LinhaComCST("10", "000");
        EXPECT_EQ(Tx("cst_pis"), QLatin1String(c.Pis));
        Itens.Cancel();
    }
}

TEST_F(TProdutoTest, AnotherNoteTypeHasPISAndCOFINS99) {
    Cabecalho({{"ATIPO", "05"}});
    LinhaComCST("10", "000");
    EXPECT_EQ(Tx("cst_pis"), QStringLiteral("99"));
    EXPECT_EQ(Tx("cst_cofins"), QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(Nr("perc_pis"), 0);
}

struct TCasoInterestadual {
    const char* Nome;
    const char* CRT;
    const char* CST;
    double ICMS, Inter, Destino;
};

// An interstate sale to a final consumer takes the destination's rates.
TEST_F(TProdutoTest, InterstateSaleToAFinalConsumer) {
    Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}, {"ACGF", QVariant()}});
    const TCasoInterestadual casos[] = {
        {"national", "3", "000", 12, 12, 20},
        {"imported, origin 2", "3", "200", 4.5, 4.5, 20},
        {"Simples Nacional", "1", "000", 0, 0, 0},
    };
    for (const TCasoInterestadual& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametrizar([&c](TParametrosFiscais& P) { P.CRT = QString::fromLatin1(c.CRT); });
        LinhaComCST("10", c.CST);
        EXPECT_DOUBLE_EQ(Nr("npercicms"), c.ICMS);
        EXPECT_DOUBLE_EQ(Nr("perc_icms_inter"), c.Inter);
        EXPECT_DOUBLE_EQ(Nr("perc_icms_uf_dest"), c.Destino);
        EXPECT_DOUBLE_EQ(Nr("perc_fcp_uf_dest"), 2);  // RJ's FCP goes to the DIFAL
        Itens.Cancel();
    }
}

TEST_F(TProdutoTest, AServiceTakesOnlyItsISSRate) {
    Escrever({{"acodproduto", "30"}, {"tipoproduto", "3"}, {"npercicms", 18}, {"cst", "000"}});
    EXPECT_DOUBLE_EQ(Nr("niss"), 5);
    EXPECT_DOUBLE_EQ(Nr("npercicms"), 0);
    EXPECT_DOUBLE_EQ(Nr("perc_fcp"), 0);
    EXPECT_EQ(Tx("cst_pis"), QStringLiteral("01"));
}

TEST_F(TProdutoTest, AnExportHasNoFCP) {
    NovaUF("EX", 0, 0, 0, 0, 0, 0, false);
    Cabecalho({{"AUF", "EX"}, {"CFOP", "7101"}});
    LinhaComCST("10", "000");
    EXPECT_DOUBLE_EQ(Nr("perc_fcp"), 0);
}

TEST_F(TProdutoTest, CST60InterstateToANonPayerHasTheEffectiveICMS) {
    Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"IND_IE", "9"}});
    LinhaComCST("40", "260");
    EXPECT_DOUBLE_EQ(Nr("nfator_red"), 1);
    EXPECT_DOUBLE_EQ(Nr("perc_base_red_efet"), 100);
    EXPECT_DOUBLE_EQ(Nr("perc_icms_efet"), 20);
    EXPECT_DOUBLE_EQ(Nr("perc_st"), 18 + 1);  // SP's sales rate + SP's FCP
}

// The FCP rates are columns named after the destination state: only the 27
// states name one, "EX" names none, and anything else never reaches SQL.
TEST_F(TProdutoTest, TheFCPColumnComesOnlyFromTheKnownStates) {
    EXPECT_EQ(TMotorFiscalNota::ColunaFCP(QStringLiteral("sp")), QStringLiteral("perc_fcp_sp"));
    EXPECT_EQ(TMotorFiscalNota::ColunaFCP(QStringLiteral("EX")), std::nullopt);
    for (const char* uf : {"XX", "SP, 1 as x", "S'"}) {
        SCOPED_TRACE(uf);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [uf] { TMotorFiscalNota::ColunaFCP(QString::fromLatin1(uf)); },
            QStringLiteral("UF inválida: %1").arg(QString::fromLatin1(uf))));
    }
    Cabecalho({{"AUF", QVariant()}});
    Escrever({{"acodproduto", "10"}});
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Motor->CarregarTributacaoProduto(QStringLiteral("10")); },
        QStringLiteral("Por favor, escolha o destinatário/remetente antes de incluir itens na Nota")));
}

TEST_F(TProdutoTest, AnUnknownProductLeavesTheLineAsItWas) {
    Escrever({{"acodproduto", "99"}, {"npercicms", 7}});
    EXPECT_FALSE(Motor->CarregarTributacaoProduto(QStringLiteral("99")));
    EXPECT_DOUBLE_EQ(Nr("npercicms"), 7);
}

// ---------------------------------------------------------------------------------------------------------------
// The fill of a line from a typed code.
TEST_F(TProdutoTest, FillByCodeReferenceOrBarcode) {
    const struct {
        TTipoCodigoProduto Tipo;
        const char* Coluna;
        const char* Codigo;
    } casos[] = {{TTipoCodigoProduto::Codigo, "acodproduto", "10"},
                 {TTipoCodigoProduto::Referencia, "areferencia", "REF-10"},
                 {TTipoCodigoProduto::CodigoBarras, "acodbarras", "78910"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Escrever({{c.Coluna, c.Codigo}});  // as typed
        ASSERT_TRUE(Motor->CarregarProduto(QString::fromLatin1(c.Codigo), c.Tipo));
        EXPECT_EQ(Tx("acodproduto"), QStringLiteral("10"));
        EXPECT_EQ(Tx("areferencia"), QStringLiteral("REF-10"));
        EXPECT_EQ(Tx("descr_servico"), QStringLiteral("PRODUTO 10"));
        EXPECT_EQ(Tx("cod_ncm"), QStringLiteral("22030000"));
        EXPECT_EQ(Tx("aunidade"), QStringLiteral("UN"));
        EXPECT_EQ(Vr("npreco"), Currency(25.5));
        EXPECT_DOUBLE_EQ(Nr("nqtde"), 1);
        EXPECT_DOUBLE_EQ(Nr("nfator_red"), 0.8);
        EXPECT_EQ(Tx("cst"), QStringLiteral("000"));
        EXPECT_DOUBLE_EQ(Nr("npercicms"), 17);
        // 25,50 × 0,8 = 20,40 at 17 %
        EXPECT_EQ(Vr("vr_base_icms"), Currency(20.40));
        EXPECT_EQ(Vr("vr_icms"), Currency(3.47));
        EXPECT_FALSE(Motor->PreenchendoItem());
        Itens.Cancel();
    }
}

TEST_F(TProdutoTest, FillOfAnInterstateSaleToAParticipantWithoutRegistration) {
    Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"IND_IE", "9"}, {"ACGF", QVariant()}});
    const struct {
        const char* Nome;
        const char* CRT;
        const char* Produto;
        const char* CST;
        double ICMS;
    } casos[] = {
        {"registered 00 becomes 000", "3", "10", "000", 12},
        {"Simples Nacional gets 041", "1", "10", "041", 0},
        {"registered 20 keeps 020", "3", "50", "020", 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametrizar([&c](TParametrosFiscais& P) { P.CRT = QString::fromLatin1(c.CRT); });
        Itens.Append();
        Motor->CarregarProduto(QString::fromLatin1(c.Produto), TTipoCodigoProduto::Codigo);
        EXPECT_EQ(Tx("cst"), QString::fromLatin1(c.CST));
        EXPECT_DOUBLE_EQ(Nr("npercicms"), c.ICMS);
        EXPECT_DOUBLE_EQ(Nr("perc_icms_inter"), c.ICMS);
        Itens.Cancel();
    }
}

// A shipment for repair keeps the origin and takes situation 50; a
// participant of another state with a state registration pays that state's
// rate, or none on a product whose legend is "F" when he is in the company's
// state.
TEST_F(TProdutoTest, FillByCFOPAndParticipantRate) {
    Escrever({{"cfop", "5915"}});
    Motor->CarregarProduto(QStringLiteral("10"), TTipoCodigoProduto::Codigo);
    EXPECT_EQ(Tx("cst"), QStringLiteral("050"));
    Itens.Cancel();

    Executar(QStringLiteral("update produtos set alegendaaliquota = 'F' where acodproduto = 50"));
    for (const char* uf : {"RJ", "SP"}) {
        SCOPED_TRACE(uf);
        Motor->SetParticipante({3, QString::fromLatin1(uf), 7, false});
        Escrever({{"acodproduto", "50"}});
        Motor->CarregarProduto(QStringLiteral("50"), TTipoCodigoProduto::Codigo);
        EXPECT_DOUBLE_EQ(Nr("npercicms"), uf[0] == 'R' ? 7 : 0);
        Itens.Cancel();
    }
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
        [&] { Motor->SetParticipante({4, QStringLiteral("SP"), 0, false}); }, QStringLiteral("TipoICMS inválido: 4")));
}

TEST_F(TProdutoTest, FillOfAPurchaseInOneOfTheProductsUnits) {
    Cabecalho({{"ATIPO", "02"}, {"TIPO", "E"}, {"CFOP", "1102"}});
    const struct {
        const char* Unidade;
        const char* Esperada;
        double Fator;
        double Preco;
    } casos[] = {{"FD", "FD", 6, 0}, {nullptr, "CX", 1, 12}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperada);
        Escrever({{"acodproduto", "20"}});
        if (c.Unidade) Escrever({{"aunidade", c.Unidade}});
        Motor->CarregarProduto(QStringLiteral("20"), TTipoCodigoProduto::Codigo);
        EXPECT_EQ(Tx("aunidade"), QString::fromLatin1(c.Esperada));
        EXPECT_DOUBLE_EQ(Nr("nunid_trans"), c.Fator);
        EXPECT_EQ(Vr("npreco"), Currency(c.Preco));
        EXPECT_DOUBLE_EQ(Nr("nfator_red"), 0.9);  // the purchase factor
        Itens.Cancel();
    }
}

TEST_F(TProdutoTest, FillWithoutADestinationStateShowsTheMessageAndAborts) {
    Cabecalho({{"AUF", QVariant()}});
    QString mensagem;
    Motor->OnPergunta = [&mensagem](const QString& Texto, const QString&, int) {
        mensagem = Texto;
        return IDOK;
    };
    Itens.Append();
    Escrever({{"acodproduto", "10"}});
    EXPECT_THROW(Motor->CarregarProduto(QStringLiteral("10"), TTipoCodigoProduto::Codigo), EAbort);
    EXPECT_EQ(mensagem, QStringLiteral("Por favor, escolha o destinatário/remetente antes de incluir itens na Nota"));
    EXPECT_EQ(Tx("acodproduto"), QStringLiteral("10"));
    EXPECT_TRUE(Itens.FieldByName(QStringLiteral("descr_servico")).IsNull());
    EXPECT_FALSE(Motor->PreenchendoItem());
}

// A sale line of a product without its sale price asks first, naming it; a
// document being loaded brings its own price and asks nothing.
TEST_F(TProdutoTest, AProductAtZeroAsksBeforeASaleLineTakesIt) {
    Executar(QStringLiteral("update produtos set nprecovenda = 0 where acodproduto = '10'"));
    const struct {
        const char* Caso;
        bool Carregando;
        int Resposta;  // 0: no question
        bool Preenchida;
    } casos[] = {{"digitada, não", false, IDNO, false},
                 {"digitada, sim", false, IDYES, true},
                 {"documento carregado", true, 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList perguntas;
        Motor->OnPergunta = [&](const QString& Texto, const QString&, int) {
            perguntas << Texto;
            return c.Resposta;
        };
        Motor->SetCarregandoDocumento(c.Carregando);
        Itens.Append();
        Escrever({{"acodproduto", "10"}});
        bool abortou = false;
        try {
            Motor->CarregarProduto(QStringLiteral("10"), TTipoCodigoProduto::Codigo);
        } catch (const EAbort&) {
            abortou = true;
        }
        Motor->SetCarregandoDocumento(false);
        EXPECT_EQ(perguntas, c.Resposta ? QStringList{QString::fromUtf8("O produto 10 - PRODUTO 10 está com o preço de "
                                                                        "venda em 0,00. Deseja incluí-lo na nota "
                                                                        "assim mesmo?")}
                                        : QStringList{});
        EXPECT_EQ(abortou, !c.Preenchida);
        EXPECT_EQ(Itens.FieldByName(QStringLiteral("descr_servico")).IsNull(), !c.Preenchida);
        EXPECT_FALSE(Motor->PreenchendoItem());
        Itens.Cancel();
    }
}

TEST_F(TProdutoTest, AnUnknownCodeClearsTheLine) {
    Escrever({{"acodproduto", "10"}});
    Motor->CarregarProduto(QStringLiteral("10"), TTipoCodigoProduto::Codigo);
    EXPECT_FALSE(Motor->CarregarProduto(QStringLiteral("REF-NADA"), TTipoCodigoProduto::Referencia));
    EXPECT_TRUE(Itens.FieldByName(QStringLiteral("acodproduto")).IsNull());
    EXPECT_TRUE(Itens.FieldByName(QStringLiteral("npreco")).IsNull());
    EXPECT_TRUE(Itens.FieldByName(QStringLiteral("cst")).IsNull());
    EXPECT_DOUBLE_EQ(Nr("nfator_red"), 1);
}

TEST_F(TProdutoTest, CalculatedColumnsOfALine) {
    Parametrizar([](TParametrosFiscais& P) {
        P.CRT = QStringLiteral("1");
        P.Faturamento12Meses = Currency(100);
        P.LimiteIsencaoSN = Currency(50);
        P.AliqCredSN = 0;
    });
    Escrever({{"cst", "041"}, {"nfator_red", 0.6}, {"nqtde", 2}, {"npreco", Dinheiro(10)}, {"nunid_trans", 4},
              {"aliq_nac_fed", 10}, {"aliq_est", 5}, {"aliq_mun", 1}});
    Itens.Post();
    EXPECT_EQ(Tx("CSOSN"), QStringLiteral("0102"));
    EXPECT_DOUBLE_EQ(Nr("fator_red"), 40);
    EXPECT_DOUBLE_EQ(Nr("AliqTrib"), 16);
    EXPECT_EQ(Vr("npreco_trans"), Currency(2.5));
    EXPECT_DOUBLE_EQ(Nr("nqtde_trans"), 8);
    Itens.Edit();
    Escrever({{"nunid_trans", 0}});
    Itens.Post();
    EXPECT_EQ(Vr("npreco_trans"), Currency());
}

// ---------------------------------------------------------------------------------------------------------------
// A CST 60 line sold for resale carries the ST retained on the product's last
// regular NF-e purchase, per unit.
class TSTRetidoTest : public TProdutoTest {
protected:
    TSTRetidoTest() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '02', 'COMPRA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '01', 'VENDA')"));
        // The last regular purchase, an older one, and newer notes that are
        // not regular NF-e purchases.
        Compra(1, 1, "55", "E", "2026-03-10", 100, 140, 10);
        Compra(2, 1, "55", "T", "2026-01-10", 500, 600, 10);
        Compra(3, 1, "65", "E", "2026-04-10", 900, 900, 10);
        Compra(4, 1, "55", "C", "2026-04-11", 900, 900, 10);
        Compra(5, 2, "55", "E", "2026-04-12", 900, 900, 10);
        // Another company's newer purchase of its own product 40.
        Compra(7, 1, "55", "E", "2026-04-13", 900, 900, 10, "2");
    }
    void Compra(int Id, int Tipo, const char* Modelo, const char* Status, const char* Data, double Base,
                double BaseST, double Qtde, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, astatus, tipo_nota_id, dentsaid) "
                                "values (:i, :e, 'E', :m, :s, :t, :d)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("m"), QString::fromLatin1(Modelo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(Data), Qt::ISODate)}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, vr_base_icms, npercicms, "
                                "vr_base_icms_st, perc_icms_st, nqtde) values (:i, :i, 40, :b, 12, :s, 18, :q)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("b"), Base},
                  {QStringLiteral("s"), BaseST},
                  {QStringLiteral("q"), Qtde}});
    }
    void Linha(const char* Produto) {
        LinhaComCST(Produto, "260");
        Escrever({{"nqtde", 2}, {"npreco", Dinheiro(50)}});
    }
};

TEST_F(TSTRetidoTest, ForResaleFromTheLastPurchase) {
    Linha("40");
    EXPECT_EQ(Vr("vr_base_icms_st_ret"), Currency(28));  // 140 / 10 × 2
    EXPECT_DOUBLE_EQ(Nr("perc_st"), 18);
    EXPECT_EQ(Vr("vr_icms_substituto"), Currency(1.20));  // 100 × 12 % / 10 per unit
    EXPECT_EQ(Vr("vr_icms_st_ret"), Currency(7.68));      // (28 × 18 % − 1,20) × 2
    EXPECT_EQ(Vr("vr_base_outras_icms"), Currency(100));
}

// Truncating tax values: the line's retained base is set against its own
// share of the purchase's ICMS base (2 of 10 units here), not the whole one,
// which made a partial line negative.
TEST_F(TSTRetidoTest, TruncatedRetainedSTSetsTheLinesShareOfThePurchase) {
    Parametrizar([](TParametrosFiscais& P) { P.MetodoCalcVrICMS = 1; });
    Linha("40");
    EXPECT_EQ(Vr("vr_base_icms_st_ret"), Currency(28));
    EXPECT_EQ(Vr("vr_icms_substituto"), Currency(2.40));  // 1,20 per unit × 2
    EXPECT_EQ(Vr("vr_icms_st_ret"), Currency(1.44));      // 28 × 18 % − 20 × 18 %
    Escrever({{"nqtde", 10}});
    EXPECT_EQ(Vr("vr_icms_st_ret"), Currency(7.20));  // the whole purchase: 140 × 18 % − 100 × 18 %
}

// The purchase's ICMS for one of its 11 units is 128.33 × 12 % / 11 =
// 1.3999636…: truncated, 1.39. Computed in binary and held at four places
// first it became 1.4000, and the truncation then kept 1.40.
TEST_F(TSTRetidoTest, TruncatedSubstituteIsCutOnceOnTheExactShare) {
    Compra(6, 1, "55", "E", "2026-05-01", 128.33, 140, 11);
    Parametrizar([](TParametrosFiscais& P) { P.MetodoCalcVrICMS = 1; });
    Linha("40");
    Escrever({{"nqtde", 1}});
    EXPECT_EQ(Vr("vr_icms_substituto"), Currency(1.39));
    Escrever({{"nqtde", 2}});
    EXPECT_EQ(Vr("vr_icms_substituto"), Currency(2.79));  // 2.7999272…
}

TEST_F(TSTRetidoTest, NothingRetainedForAFinalConsumerOrWithoutAPurchase) {
    Cabecalho({{"IND_FINAL", "T"}});
    Linha("40");
    EXPECT_EQ(Vr("vr_base_icms_st_ret"), Currency());
    EXPECT_EQ(Vr("vr_icms_st_ret"), Currency());
    Itens.Cancel();
    Cabecalho({{"IND_FINAL", "F"}});
    Linha("10");
    EXPECT_EQ(Vr("vr_base_icms_st_ret"), Currency());
    EXPECT_EQ(Vr("vr_icms_substituto"), Currency());
}

// The observations' sums treat a CST 60 line as taxed at the destination's
// sales rate, and leave the line as it was.
TEST_F(TSTRetidoTest, SumsAsIfTheSubstitutionLinesWereTaxed) {
    Linha("40");
    Itens.Post();
    const TSomaItens s = Motor->SomarItens(true);
    EXPECT_EQ(s.BaseICMS, Currency(100));
    EXPECT_EQ(s.ValorICMS, Currency(18));
    EXPECT_EQ(Tx("cst"), QStringLiteral("260"));
    EXPECT_EQ(Vr("vr_icms"), Currency());
    EXPECT_EQ(Motor->SomarItens(false).ValorICMS, Currency());
}

// ---------------------------------------------------------------------------------------------------------------
TEST_F(TProdutoTest, TaxBurdenFromTheCompanysIBPTTable) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, tabela_ibpt_id) values ('1', 5) "
                            "matching (acodempresa)"));
    Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, aliq_nac_fed, aliq_imp_fed, "
                            "aliq_est, aliq_mun) values (1, 5, '22030000', 13.45, 20, 18, 2)"));
    Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, aliq_nac_fed, aliq_imp_fed, "
                            "aliq_est, aliq_mun) values (2, 6, '22030000', 50, 50, 50, 50)"));
    for (const char* cst : {"000", "200"}) {
        SCOPED_TRACE(cst);
        Escrever({{"cst", cst}, {"nqtde", 1}, {"npreco", Dinheiro(100)}, {"cod_ncm", "22030000"}});
        EXPECT_EQ(Vr("vr_imp_fed"), Currency(cst[0] == '2' ? 20 : 13.45));
        EXPECT_EQ(Vr("vr_imp_est"), Currency(18));
        EXPECT_EQ(Vr("vr_imp_mun"), Currency(2));
        EXPECT_EQ(Vr("vr_tot_imp"), Currency(cst[0] == '2' ? 40 : 33.45));
        // The NCM's own PIS and COFINS, on a sale.
        EXPECT_EQ(Tx("cst_pis"), QStringLiteral("01"));
        EXPECT_DOUBLE_EQ(Nr("perc_pis"), 1.65);
        Itens.Cancel();
    }
}

TEST_F(TProdutoTest, ASaleCFOPTakesPISAndCOFINSFromTheProductsNCM) {
    Escrever({{"acodproduto", "10"}, {"nqtde", 1}, {"npreco", Dinheiro(80)}, {"cfop", "5949"}});
    EXPECT_EQ(Tx("cst_pis"), QStringLiteral("08"));
    Escrever({{"cfop", "5102"}});
    EXPECT_EQ(Tx("cst_pis"), QStringLiteral("01"));
    EXPECT_EQ(Tx("cst_cofins"), QStringLiteral("01"));
    EXPECT_EQ(Vr("vr_base_cofins"), Currency(80));
    EXPECT_EQ(Vr("vr_cofins"), Currency(6.08));
}

}  // namespace tst_uMotorFiscalNotaProduto_impl
