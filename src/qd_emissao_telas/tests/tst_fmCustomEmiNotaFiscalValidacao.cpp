// The checks of a note before it is written: each line's (as posted and
// after a load), the NF-e's completeness list on the "Validações" tab, and
// where they stand in the save.
#include "TelaValidacaoTeste.h"

#include <dmConfigEmpresa.h>
#include <uMotorFiscalNota.h>
#include <uQD_Classes.h>

#include <QPlainTextEdit>
#include <QTabWidget>

#include <vector>

namespace tst_fmCustomEmiNotaFiscalValidacao_impl {

using TCampos = std::vector<std::pair<const char*, QVariant>>;

// An amount and a day as the fields take them.
QVariant Reais(double Valor) { return QVariant::fromValue(Currency(Valor)); }
QVariant Dia(int Ano, int Mes, int D, int Hora = 0) { return QDateTime(QDate(Ano, Mes, D), QTime(Hora, 0)); }

class TValidacaoTest : public TTelaValidacaoTeste {
protected:
    void SetUp() override { Tela(); }
    // A line of product "0001" as the fixture types it (CST 000 at 18 %, PIS
    // and COFINS 01, one unit of 100,00), then Valores in order; not posted.
    void Linha(const TCampos& Valores) {
        EscreverItem(1, Currency(100));
        for (const auto& [campo, valor] : Valores) Tela().Itens().FieldByName(QLatin1String(campo)).SetValue(valor);
    }
    // What ValidarItem says of the current line: its message, "<silêncio>"
    // for a silent abort, empty when the line passes.
    QString Veredito() {
        try {
            Tela().ValidarItem(Tela().Itens());
        } catch (const EAbort&) {
            return QStringLiteral("<silêncio>");
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

const QVariant Nulo;

// One line per rule of ValidarItem, the header values first, the line's after
// the fixture's; the first failing rule speaks.
TEST_F(TValidacaoTest, EachLineRuleRefusesWithItsMessage) {
    const QString base = QStringLiteral("Vr. da Base do PIS não informada. Informação necessária para gerar o SPED Fiscal");
    const struct {
        const char* Caso;
        TCampos Cabecalho;
        TCampos Linha;
        QString Mensagem;  // empty: the line passes
    } casos[] = {
        {"linha do teste", {}, {}, {}},
        {"CST 20 sem alíquota", {}, {{"cst", "020"}, {"npercicms", 0}},
         QStringLiteral("Alíquota de ICMS não informada. Verifique se o CST está sendo informado corretamente ou "
                        "informe a aliquota corretamente.")},
        {"CST 90 sem alíquota passa", {}, {{"cst", "090"}, {"npercicms", 0}}, {}},
        {"nota complementar não confere alíquotas", {{"FIN_NFE", "2"}}, {{"cst", "020"}, {"npercicms", 0}}, {}},
        {"CST 10 sem alíquota ST", {}, {{"cst", "010"}, {"npercicms", 18}, {"perc_icms_st", 0}},
         QStringLiteral("Alíquota de ICMS ST não informada. Verifique se o CST está sendo informado corretamente ou "
                        "informe a aliquota corretamente.")},
        {"FCI em minúsculas", {}, {{"num_fci", "b01f70af-10bf-4b1f-848c-65ff57f616fe"}},
         QStringLiteral("O número FCI (Ficha de Conteúdo de Importação) informado é inválido. Verifique se o FCI "
                        "está sendo informado corretamente e tente novamente")},
        {"FCI válido", {}, {{"num_fci", "B01F70AF-10BF-4B1F-848C-65FF57F616FE"}}, {}},
        {"origem 5 sem FCI, sem exigência", {}, {{"cst", "500"}, {"npercicms", 18}}, {}},
        {"fator 0,0005 é zero", {}, {{"nfator_red", 0.0005}},
         QStringLiteral("Fator de redução inválido. Deve ser maior que 0(zero) e menor ou igual a 1(um).")},
        {"saída com PIS 49", {}, {{"cst_pis", "49"}, {"cst_cofins", "49"}}, {}},
        {"saída com PIS 50", {}, {{"cst_pis", "50"}, {"cst_cofins", "50"}},
         QStringLiteral("CST PIS inválido para nota de saída")},
        {"saída com PIS 99", {}, {{"cst_pis", "99"}, {"cst_cofins", "99"}}, {}},
        {"PIS 01 sem base", {}, {{"vr_base_pis", Reais(0)}}, base},
        {"PIS 01 sem valor", {}, {{"vr_pis", Reais(0)}},
         QStringLiteral("Vr. do PIS não informado. Informação necessária para gerar o SPED Fiscal")},
        {"PIS 04 com percentual", {}, {{"cst_pis", "04"}, {"cst_cofins", "04"}, {"perc_pis", 1.65}},
         QStringLiteral("Percentual do PIS inválido para CST informada, deve ser 0(zero).")},
        {"entrada com PIS 73", {{"TIPO", "E"}}, {{"cst_pis", "73"}, {"cst_cofins", "73"}},
         QStringLiteral("CST PIS inválido para emissão de nota fiscal eletrônica de entrada")},
        {"entrada sem códigos e sem base", {{"TIPO", "E"}},
         {{"cst_pis", Nulo}, {"cst_cofins", Nulo}, {"vr_base_pis", Reais(0)}}, base},
        {"sem unidade", {}, {{"aunidade", " "}}, QStringLiteral("A unidade do produto deve ser informada.")},
        {"combustível para o exterior", {}, {{"cod_anp", "320102001"}, {"uf_consumo", "EX"}, {"desc_anp", "GASOLINA"}},
         QStringLiteral("A UF de consumo não foi informada corretamente")},
        {"combustível de descrição curta", {}, {{"cod_anp", "320102001"}, {"uf_consumo", "SP"}, {"desc_anp", "G"}},
         QStringLiteral("A descrição do ANP não foi informada corretamente")},
        {"combustível completo", {}, {{"cod_anp", "320102001"}, {"uf_consumo", "SP"}, {"desc_anp", "GASOLINA C"}}, {}},
        {"lote vencido antes de fabricado", {},
         {{"lote", "L1"}, {"data_fabricacao", Dia(2026, 3, 5)}, {"data_vencimento", Dia(2026, 3, 4)}},
         QStringLiteral("A data de fabricação deve ser menor que a data do vencimento")},
        {"lote de um dia", {},
         {{"lote", "L1"}, {"data_fabricacao", Dia(2026, 3, 5, 18)},
          {"data_vencimento", Dia(2026, 3, 5)}},
         {}},
        // The order test comes first: a manufacturing date without expiry fails on it.
        {"lote sem vencimento", {}, {{"lote", "L1"}, {"data_fabricacao", Dia(2026, 3, 5)}},
         QStringLiteral("A data de fabricação deve ser menor que a data do vencimento")},
        {"lote sem datas", {}, {{"lote", "L1"}}, QStringLiteral("A data de fabricação do lote não foi informada")},
        {"lote sem vencimento, sem fabricação", {}, {{"lote", "L1"}, {"data_vencimento", Dia(2026, 3, 5)}},
         QStringLiteral("A data de fabricação do lote não foi informada")},
        {"desconto igual ao subtotal", {}, {{"nvalordesc", Reais(100)}},
         QStringLiteral("O valor do desconto deve ser menor que o subtotal.")},
        {"desconto menor", {}, {{"nvalordesc", Reais(99.99)}}, {}},
    };
    Cabecalho();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TDataSet& d = Tela().Dados();
        d.FieldByName(QStringLiteral("FIN_NFE")).SetAsString(QStringLiteral("1"));
        d.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("S"));
        for (const auto& [campo, valor] : c.Cabecalho) d.FieldByName(QLatin1String(campo)).SetValue(valor);
        EXPECT_NO_THROW(Linha(c.Linha));
        EXPECT_EQ(Veredito(), c.Mensagem);
        Tela().Itens().Cancel();
    }
}

// An interstate sale to a final consumer outside the ICMS needs the
// destination state's rate on each line.
TEST_F(TValidacaoTest, AnInterstateSaleToAConsumerNeedsTheDestinationRate) {
    Executar(QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda, nicmslocal) values "
                            "('RJ', 'RIO DE JANEIRO', '33', 12, 20) matching (auf)"));
    Cabecalho();
    Linha({});
    TDataSet& d = Tela().Dados();
    for (const auto& [campo, valor] : {std::pair{"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}, {"AUF", "RJ"}})
        d.FieldByName(QLatin1String(campo)).SetAsString(QLatin1String(valor));
    Tela().Itens().FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("6102"));
    Tela().Itens().FieldByName(QStringLiteral("perc_icms_uf_dest")).SetAsFloat(0);
    EXPECT_EQ(Veredito(), QStringLiteral("Percentual do ICMS para UF de destino não pode ser 0(zero)."));
    Tela().Itens().FieldByName(QStringLiteral("perc_icms_uf_dest")).SetAsFloat(20);
    EXPECT_EQ(Veredito(), QString());
    // A fuel line is outside the DIFAL.
    Tela().Itens().FieldByName(QStringLiteral("perc_icms_uf_dest")).SetAsFloat(0);
    for (const auto& [campo, valor] :
         {std::pair{"cod_anp", "320102001"}, {"uf_consumo", "RJ"}, {"desc_anp", "GASOLINA C COMUM"}})
        Tela().Itens().FieldByName(QLatin1String(campo)).SetAsString(QLatin1String(valor));
    EXPECT_EQ(Veredito(), QString());
    Tela().Itens().Cancel();
}

// Goods of origin 3, 5 or 8 need their FCI number when the company asks for it.
TEST_F(TValidacaoTest, TheFCIIsRequiredOfImportedGoodsWhenTheCompanyAsks) {
    Parametro(QStringLiteral("exigir_fci = 'T'"));
    Cabecalho();
    for (const char* cst : {"300", "500", "800"}) {
        SCOPED_TRACE(cst);
        Linha({{"cst", cst}, {"npercicms", 18}});
        EXPECT_EQ(Veredito(), QStringLiteral("O número FCI (Ficha de Conteúdo de Importação) deve ser informado "
                                             "quando a origem da mercadoria é 3,5 ou 8"));
        Tela().Itens().Cancel();
    }
    Linha({{"cst", "100"}, {"npercicms", 18}});
    EXPECT_EQ(Veredito(), QString());
    Tela().Itens().Cancel();
}

// Different PIS and COFINS codes are a question: No stops without a message,
// Yes goes on to the next rules.
TEST_F(TValidacaoTest, DifferentPISAndCOFINSCodesAreAskedAbout) {
    Cabecalho();
    Linha({{"cst_cofins", "02"}});
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDNO);
    EXPECT_EQ(Veredito(), QStringLiteral("<silêncio>"));
    EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("CST PIS e CST COFINS estão diferentes. Confirma?"),
                                                 QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2}));
    caixas.Responder(IDYES);
    EXPECT_EQ(Veredito(), QString());
}

// A line whose product is not the one its return authorisation names.
TEST_F(TValidacaoTest, ALineOfAnotherProductThanTheRMAsIsRefused) {
    Executar(QStringLiteral("insert into rma (id, numero, acodproduto) values (7, 7, '0002')"));
    Cabecalho();
    Tela().Dados().FieldByName(QStringLiteral("RMA_ID")).SetAsInteger(7);
    Linha({});
    EXPECT_EQ(Veredito(), QStringLiteral("Este item difere do item informado no RMA.\r\nVerifique e tente novamente\r\n"
                                         "Produto: 0001-PARAFUSO M6 ZINCADO"));
    Executar(QStringLiteral("update rma set acodproduto = '0001' where id = 7"));
    EXPECT_EQ(Veredito(), QString());
}

// Posting a line runs its checks: a refused line stays in edit; while a
// document is loaded the same line goes in unchecked.
TEST_F(TValidacaoTest, PostingALineChecksItUnlessADocumentIsLoading) {
    Cabecalho();
    Linha({{"aunidade", ""}});
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>([&] { Tela().Itens().Post(); },
                                                              QStringLiteral("A unidade do produto deve ser informada.")));
    EXPECT_EQ(Tela().Itens().State(), dsInsert);
    Tela().CarregandoDocumento = true;
    Tela().Itens().Post();
    Tela().CarregandoDocumento = false;
    EXPECT_EQ(Tela().Itens().RecordCount(), 1);
}

// An entry note whose lines came from a return takes no line of another kind,
// loading or not.
TEST_F(TValidacaoTest, AnEntryNoteWithReturnLinesTakesNoOtherLine) {
    Cabecalho();
    Tela().Dados().FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("E"));
    Tela().CarregandoDocumento = true;
    Linha({{"devolucao_id", 14000}});
    Tela().Itens().Post();
    Linha({});
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
        [&] { Tela().Itens().Post(); },
        QString::fromUtf8("Não é possível adicionar itens que não sejam de uma devolução quando já foram carregados "
                          "itens de alguma")));
    // A line of the return goes in.
    Tela().Itens().FieldByName(QStringLiteral("devolucao_id")).SetAsInteger(14000);
    Tela().Itens().Post();
    Tela().CarregandoDocumento = false;
    EXPECT_EQ(Tela().Itens().RecordCount(), 2);
}

// After a load, the first failing line is shown on the items tab.
TEST_F(TValidacaoTest, CheckingEveryLineStopsOnTheFirstFailingOne) {
    Cabecalho();
    Tela().CarregandoDocumento = true;
    Linha({});
    Tela().Itens().Post();
    Linha({{"cst", "020"}, {"npercicms", 0}});
    Tela().Itens().Post();
    Linha({{"aunidade", ""}});
    Tela().Itens().Post();
    Tela().CarregandoDocumento = false;
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    EXPECT_THROW(Tela().ValidarItens(), uQD_Classes::EValidationError);
    EXPECT_EQ(Tela().Itens().RecNo(), 2);
    EXPECT_EQ(Tela().PageControl1->currentWidget(), Tela().tsItens);
}

// The NF-e's list: one memo line per missing code, then one error naming the
// first, the list's page brought forward; a model-1 form only clears the memo.
TEST_F(TValidacaoTest, TheNFeListNamesEachMissingCode) {
    Cabecalho();
    Tela().CarregandoDocumento = true;
    Linha({});
    Tela().Itens().Post();
    Linha({{"cod_ncm", ""}, {"cst_cofins", Nulo}});
    Tela().Itens().Post();
    Tela().CarregandoDocumento = false;
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
        [&] { Tela().ValidarItensNFe(); },
        QString::fromUtf8("Existe(m) produto(s) com informação(ões) ausente(s) ou inválida(s)\r\n"
                          "Primeiro: Produto: 0001 - PZ-6 - PARAFUSO M6 ZINCADO, Obs.: O código NCM do item não foi "
                          "informado\r\nA lista completa está na aba 'Validações'.")));
    EXPECT_EQ(Tela().PageControl1->currentWidget(), Tela().tsValidacoes);
    EXPECT_EQ(Tela().memValidacoes->toPlainText(),
              QString::fromUtf8("Produto: 0001 - PZ-6 - PARAFUSO M6 ZINCADO, Obs.: O código NCM do item não foi informado\n"
                                "Produto: 0001 - PZ-6 - PARAFUSO M6 ZINCADO, Obs.: O código CST do COFINS não foi informado"));
    EXPECT_EQ(Tela().Itens().RecNo(), 2);  // the grid keeps its line
}

// Where the note carries the IBS/CBS group the list names each line without
// its codes, by item: in production from 2026 for the normal regime (CRT 3),
// from 2027 for the Simples Nacional and the MEI (CRT 1, 4), whatever the
// station setting (off here); a note that does not carry it is not held back
// by them.
TEST_F(TValidacaoTest, TheNFeListNamesTheMissingReformCodesWhereTheNoteCarriesTheGroup) {
    Parametro(QStringLiteral("ambiente = 1, app_config = 'fiscal.enviar_tags_reforma_tributaria=False'"));
    for (const char* crt : {"1", "3", "4"})
        for (int ano : {2026, 2027}) {
            SCOPED_TRACE(testing::Message() << "CRT " << crt << ", " << ano);
            TParametrosFiscais p = Tela().Motor().Parametros();
            p.CRT = QLatin1String(crt);
            p.AliqBaseIBSUF = 0.1;
            p.AliqBaseCBS = 0.9;
            Tela().Motor().SetParametros(p);
            Cabecalho();
            Tela().Dados().FieldByName(QStringLiteral("DVENDA")).SetValue(Dia(ano, 1, 4, 10));
            TDataSet& itens = Tela().Itens();
            while (!itens.IsEmpty()) itens.Delete();
            Tela().CarregandoDocumento = true;
            Linha({{"item_id", 1}, {"cst_ibs_cbs", "200"}, {"class_trib_ibs_cbs", "200003"}});
            itens.Post();
            Linha({{"item_id", 2}, {"cst_ibs_cbs", ""}, {"class_trib_ibs_cbs", ""}});
            itens.Post();
            Tela().CarregandoDocumento = false;
            const bool devido = ano >= (QLatin1String(crt) == QLatin1String("3") ? 2026 : 2027);
            Tela().memValidacoes->clear();
            if (!devido) {
                EXPECT_NO_THROW(Tela().ValidarItensNFe());
                EXPECT_TRUE(Tela().memValidacoes->toPlainText().isEmpty());
                continue;
            }
            EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
                [&] { Tela().ValidarItensNFe(); },
                QString::fromUtf8("Existe(m) produto(s) com informação(ões) ausente(s) ou inválida(s)\r\n"
                                  "Primeiro: Produto: 0001 - PZ-6 - PARAFUSO M6 ZINCADO, Obs.: O CST do IBS/CBS do "
                                  "item 2 não foi informado\r\nA lista completa está na aba 'Validações'.")));
            EXPECT_EQ(Tela().memValidacoes->toPlainText(),
                      QString::fromUtf8("Produto: 0001 - PZ-6 - PARAFUSO M6 ZINCADO, Obs.: O CST do IBS/CBS do item 2 "
                                        "não foi informado\nProduto: 0001 - PZ-6 - PARAFUSO M6 ZINCADO, Obs.: O "
                                        "cClassTrib do IBS/CBS do item 2 não foi informado"));
        }
}

class TValidacaoModelo1Test : public TValidacaoTest {
protected:
    void SetUp() override { Tela<TfrmModelo1Teste>(); }
};

TEST_F(TValidacaoModelo1Test, AModel1FormOnlyClearsTheList) {
    Cabecalho();
    Tela().memValidacoes->setPlainText(QStringLiteral("antiga"));
    Tela().CarregandoDocumento = true;
    Linha({{"cod_ncm", ""}});
    Tela().Itens().Post();
    Tela().CarregandoDocumento = false;
    EXPECT_NO_THROW(Tela().ValidarItensNFe());
    EXPECT_TRUE(Tela().memValidacoes->toPlainText().isEmpty());
}

// The save runs the list after the header and refuses the note: nothing
// written, the lines kept, the list on its tab.
TEST_F(TValidacaoTest, ASaveRefusedByTheListWritesNothing) {
    Tela().Emitir = false;
    Cabecalho();
    Linha({{"cod_ncm", ""}});
    Tela().Itens().Post();
    const QString antes = Valor(QStringLiteral("select count(*) from notas"));
    QdTeste::TCaixasRoteirizadas caixas;
    EXPECT_THROW(Tela().actEmitirExecute(), uQD_Classes::EValidationError);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), antes);
    EXPECT_EQ(Tela().Itens().RecordCount(), 1);
    EXPECT_TRUE(Tela().memValidacoes->toPlainText().contains(QStringLiteral("O código NCM do item não foi informado")));
}

}  // namespace tst_fmCustomEmiNotaFiscalValidacao_impl
