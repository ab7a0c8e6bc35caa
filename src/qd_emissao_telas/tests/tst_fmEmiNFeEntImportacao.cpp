// The import note screen: its rules on the participant and the address,
// the items file and an NF-e XML loaded into a new note, and its look.
#include "EmissaoFormTeste.h"
#include "SefazEmissaoTeste.h"

#include <dmNotas.h>
#include <fmDlgImportadorNFImp.h>
#include <fmEmiNFeEntImportacao.h>
#include <uDadosNota.h>
#include <uEmissaoImportacao.h>

#include <DBClient.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <StdCtrls.h>
#include <uEventos.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tst_fmEmiNFeEntImportacao_impl {

class TAcessoImportacao : public TfrmEmiNFeEntImportacao {
public:
    using TfrmEmiNFeEntImportacao::cdsAdicao;
    using TfrmEmiNFeEntImportacao::cdsDados;
    using TfrmEmiNFeEntImportacao::cdsItens;
    using TfrmEmiNFeEntImportacao::cdsItensDI;
    using TfrmEmiNFeEntImportacao::ObterSQLTiposNota;
    using TfrmEmiNFeEntImportacao::ValidarEndereco;
    using TfrmEmiNFeEntImportacao::ValidarParticipante;
};

class TImportacaoTelaTest : public TEmissaoFormTeste {
protected:
    TImportacaoTelaTest() {
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipo, aendereco, nnumero, "
                                "abairro, acidade, auf, cod_municipio, acodempresa, ind_ie) values (77, 'ACME INC', "
                                "'J', '5TH AVENUE', 0, 'MANHATTAN', 'EXTERIOR', 'EX', '9999999', '1', '9')"));
        Executar(QStringLiteral("update or insert into regioes (auf, anomeuf, nicmsvenda, nicmslocal) "
                                "values ('EX', 'EXTERIOR', 0, 0) matching (auf)"));
        Executar(QStringLiteral("update produtos set asituacaotrib = '100' where acodproduto = '0001'"));
    }
    ~TImportacaoTelaTest() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TAcessoImportacao& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TAcessoImportacao>();
            FTela->Show();
        }
        return *FTela;
    }
    // A header ready to take items: a supplier code and the import CFOP.
    void CabecalhoPronto() {
        TDataSet& d = Tela().cdsDados;
        if (d.State() == dsBrowse) d.Edit();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(77);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("3102"));
    }
    // A line of "0001" typed on the screen.
    void NovoItem(Currency Preco = Currency()) {
        TDataSet& i = Tela().cdsItens;
        i.Append();
        const std::pair<const char*, QVariant> item[] = {{"acodproduto", QStringLiteral("0001")}, {"nqtde", 1},
                                                         {"npercicms", 18}, {"cst_pis", QStringLiteral("50")},
                                                         {"cst_cofins", QStringLiteral("50")}};
        for (const auto& [c, v] : item) i.FieldByName(QLatin1String(c)).SetValue(v);
        i.FieldByName(QStringLiteral("npreco")).SetAsCurrency(Preco);
        i.Post();
    }
    // An items file of two lines of "0001" under one declaration (its
    // clearance date left empty).
    QString ArquivoItens() {
        QStringList campos(57, QStringLiteral("0"));
        const std::pair<int, const char*> valores[] = {
            {1, "0001"}, {3, "2"}, {4, "100"}, {8, ""}, {9, "0"}, {25, "50"}, {29, "50"}, {11, "18"}, {24, "UN"},
            {34, "73181500"}, {35, ""}, {37, "50"}, {38, "200"}, {39, ""}, {40, ""}, {41, ""}, {42, ""},
            {43, "2412345678"}, {44, "20261103"}, {45, "SANTOS"}, {46, "SP"}, {47, ""}, {48, "1"}, {50, "1"},
            {51, ""}, {52, ""}, {53, "EXP-9"}, {54, "1"}, {55, "FAB"}, {56, ""}, {57, ""}};
        for (const auto& [p, v] : valores) campos[p - 1] = QString::fromLatin1(v);
        const QString arquivo = Pasta.Arquivo(QStringLiteral("itens.csv"));
        QdTeste::GravarArquivo(arquivo,
                               ("cabecalho\r\n" + campos.join(u';') + "\r\n" + campos.join(u';') + "\r\n").toUtf8());
        return arquivo;
    }
    TAcessoImportacao* FTela = nullptr;
    QdTeste::TPastaTemporaria Pasta;
};

struct TCabecalho {
    TCabecalho() {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao);
        Dados.Append();
        const std::pair<const char*, QVariant> exterior[] = {
            {"ACODFORNECEDOR", 77},          {"AENDERECO", QStringLiteral("5TH AVENUE")},
            {"NNUMERO", 0},                  {"ABAIRRO", QStringLiteral("MANHATTAN")},
            {"ACIDADE", QStringLiteral(" EXTERIOR ")}, {"COD_MUNICIPIO", QStringLiteral("9999999")},
            {"AUF", QStringLiteral("EX")}};
        for (const auto& [c, v] : exterior) Dados.FieldByName(QLatin1String(c)).SetValue(v);
    }
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
};

// The demo's own files of goods bought abroad, so what a person loads on the
// demo database is what these tests issue and read.
QString ArquivoDemo(const char* Nome) {
    return qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/importacao/") + QLatin1String(Nome);
}

// The import note issued against the fake SEFAZ, with the two imported
// products of the demo (as its items file names them).
class TImportacaoNFeTest : public TImportacaoTelaTest {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        // A purchase's cost update logs the product change under the station.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
        Parametro(QStringLiteral("serie_nfe = 1, ambiente = 2"));
        // Abroad is state 99 of the NF-e's tables.
        Executar(QStringLiteral("update regioes set acoduf = '99' where auf = 'EX'"));
        Executar(QStringLiteral("update fornecedor set cod_pais = '2496' where acodfornecedor = 77"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                "class_trib_ibs_cbs) values (20, '02', 'COMPRA', '000', '000001') matching (id)"));
        Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('3102', "
                                "'COMPRA PARA COMERCIALIZACAO - IMPORTACAO') matching (acodnatope)"));
        const std::tuple<const char*, const char*, const char*, const char*> produtos[] = {
            {"100901", "CHAVE INGLESA 10 POL IMPORTADA", "82054000", "7891151009010"},
            {"100902", "ALICATE UNIVERSAL 8 POL IMPORTADO", "82032010", "7891151009027"}};
        for (const auto& [codigo, descricao, ncm, barras] : produtos) {
            Executar(QStringLiteral("update or insert into tabela_ncm (codigo, descricao) values (:n, 'FERRAMENTAS') "
                                    "matching (codigo)"),
                     {{QStringLiteral("n"), QLatin1String(ncm)}});
            NovoProduto(QLatin1String(codigo), {{QStringLiteral("adescricao"), QLatin1String(descricao)},
                                                {QStringLiteral("class_fiscal"), QLatin1String(ncm)},
                                                {QStringLiteral("acodbarras"), QLatin1String(barras)},
                                                {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                                {QStringLiteral("alegendaaliquota"), QStringLiteral("T")},
                                                {QStringLiteral("aposicaoaliquota"), QStringLiteral("01")},
                                                {QStringLiteral("asituacaotrib"), QStringLiteral("100")},
                                                {QStringLiteral("nicmsvenda"), 18}});
            DefinirEstoque(QLatin1String(codigo), 1, 0);
            Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values "
                                    "(next value for produtos_unidades_idgen, :c, 'UN', 1)"),
                     {{QStringLiteral("c"), QLatin1String(codigo)}});
        }
    }
    void TearDown() override {
        delete std::exchange(FTela, nullptr);
        Estacao.Desligar();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    SefazEmissaoTeste::TEstacao Estacao;
};

}  // namespace tst_fmEmiNFeEntImportacao_impl

using namespace tst_fmEmiNFeEntImportacao_impl;

TEST(EmissaoImportacao, AForeignSupplierWithoutBrazilianNumbersAtTheExteriorAddress) {
    const QVariant nulo;
    const struct {
        const char* Campo;
        QVariant Valor;
        const char* Inicio;  // of the message; empty: passes
    } casos[] = {
        {"ACGF", QStringLiteral(" "), ""},
        {"ACGF", QStringLiteral("123"), "IE inválida. Para operações de importação"},
        {"ACGC", QStringLiteral("11222333000181"), "CPF/CNPJ inválido. Para operações de importação"},
        {"ACODFORNECEDOR", nulo, "Informe o fornecedor e tente novamente"},
        {"AENDERECO", QStringLiteral("  "), "Endereço inválido"},
        {"NNUMERO", nulo, "Numero do endereço inválido"},
        {"ABAIRRO", QString(), "Bairro inválido"},
        {"ACIDADE", QStringLiteral("exterior"), "Município inválido. Para operações de importação informe o município: EXTERIOR"},
        {"COD_MUNICIPIO", QStringLiteral("3550308"), "Código do município inválido"},
        {"AUF", QStringLiteral("SP"), "UF inválida. Para operações de importação informe a UF: EX"},
        {"ACEP", QStringLiteral("01310100"), "CEP inválido. Para operações de importação o cep deve ficar em branco."},
    };
    for (const auto& c : casos) {
        TCabecalho n;
        n.Dados.FieldByName(QLatin1String(c.Campo)).SetValue(c.Valor);
        QString campo;
        QString problema = EmissaoImportacao::ProblemaParticipante(n.Dados, campo);
        if (problema.isEmpty()) problema = EmissaoImportacao::ProblemaEndereco(n.Dados);
        EXPECT_TRUE(QLatin1String(c.Inicio).isEmpty() ? problema.isEmpty()
                                                      : problema.startsWith(QString::fromUtf8(c.Inicio)))
            << c.Campo << ": " << problema.toStdString();
    }
}

TEST_F(TImportacaoTelaTest, TheScreenOffersPurchasesAndStartsWithoutCalcAuto) {
    TAcessoImportacao& t = Tela();
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Emissão de Notas Fiscais de Entrada - Importação"));
    EXPECT_TRUE(t.ObterSQLTiposNota().contains(QStringLiteral("where atipo in ('02')")));
    EXPECT_FALSE(t.chkCalcAuto->isChecked());
    ASSERT_TRUE(t.actCarregarDocumento);
    EXPECT_EQ(t.actCarregarDocumento->Caption(), QStringLiteral("Carregar CSV"));
    ASSERT_TRUE(t.tbLayout);
    ASSERT_TRUE(t.dbgDeclaracaoImportacao && t.dbgAdicoes);
    EXPECT_EQ(t.cdsDados.FieldByName(QStringLiteral("IND_FINAL")).AsString(), QStringLiteral("F"));
}

// A supplier registered with a CNPJ cannot be used here.
TEST_F(TImportacaoTelaTest, ASupplierWithACNPJStopsTheSave) {
    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    t.cdsDados.FieldByName(QStringLiteral("ACGC")).SetAsString(QStringLiteral("11222333000181"));
    try {
        t.ValidarParticipante();
        FAIL() << "accepted";
    } catch (const uQD_Classes::EValidationError& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("CPF/CNPJ inválido. Para operações de importação")));
    }
}

TEST_F(TImportacaoTelaTest, TheItemsFileFillsANewNoteAndIsRefusedOnANoteWithItems) {
    TAcessoImportacao& t = Tela();
    const QString arquivo = ArquivoItens();

    try {
        t.CarregarArquivoItens(arquivo, false);
        FAIL() << "loaded without a supplier";
    } catch (const uQD_Classes::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("O Destinatário não foi informado. Verifique e tente novamente"));
    }
    CabecalhoPronto();
    ASSERT_TRUE(t.CarregarArquivoItens(arquivo, false));
    EXPECT_EQ(t.cdsItens.RecordCount(), 2);
    t.cdsItens.First();
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("3102"));
    EXPECT_EQ(t.cdsItensDI.RecordCount(), 1);
    EXPECT_TRUE(t.cdsItensDI.FieldByName(QStringLiteral("DATA_DESEMBARACO")).IsNull());
    EXPECT_FALSE(t.chkCalcAuto->isChecked()) << "Calc Auto gets its state back";
    // The empty clearance date reached the declaration check as a line of "Validações".
    EXPECT_TRUE(t.memValidacoes->toPlainText().contains(QString::fromUtf8("Data do desembaraco não informada")));
    EXPECT_EQ(t.memValidacoes->toPlainText().count(QStringLiteral("Item 1:")), 1) << "listed once";
    FotografarWidget(t, QStringLiteral("fmEmiNFeEntImportacao_validacoes"));
    t.PageControl1->setCurrentWidget(t.tsItens);
    FotografarWidget(t, QStringLiteral("fmEmiNFeEntImportacao_itens"));

    try {
        t.CarregarArquivoItens(arquivo, false);
        FAIL() << "loaded twice";
    } catch (const uQD_Classes::EValidationError& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Já existem itens lançados")));
    }
}

// The DI grid's lists: the states of the regions for both state columns, and
// the transport ways and import forms shown and offered by description while
// the code is what is kept.
TEST_F(TImportacaoTelaTest, TheDeclarationGridPicksStatesAndCodesByDescription) {
    TAcessoImportacao& t = Tela();
    TColumns& colunas = t.dbgDeclaracaoImportacao->Columns();
    const auto lista = [&](const char* Campo) {
        for (int i = 0; i < colunas.Count(); ++i)
            if (colunas[i].FieldName() == QLatin1String(Campo)) return colunas[i].PickList();
        return QStringList();
    };
    for (const char* uf : {"UF_DESEMBARACO", "UF_TERCEIRO"}) {
        EXPECT_TRUE(lista(uf).contains(QStringLiteral("EX"))) << uf;
        EXPECT_TRUE(lista(uf).contains(QStringLiteral("SP"))) << uf;
    }
    ASSERT_EQ(lista("VIA_TRANSPORTE").size(), 10);
    EXPECT_EQ(lista("VIA_TRANSPORTE").at(3), QString::fromUtf8("4=Aérea"));
    ASSERT_EQ(lista("FORMA_IMPORTACAO").size(), 3);

    CabecalhoPronto();
    NovoItem();
    t.cdsItensDI.Append();
    TField& via = t.cdsItensDI.FieldByName(QStringLiteral("VIA_TRANSPORTE"));
    const struct {
        const char* Texto;
        int Codigo;  // 0: empty
        const char* Mostrado;
    } casos[] = {{"4=Aérea", 4, "4=Aérea"}, {"1 = Marítima", 1, "1 = Marítima"}, {" 7", 7, "7=Rodoviária"},
                 {"11", 11, "11"}, {"", 0, ""}};
    for (const auto& c : casos) {
        via.SetText(QString::fromUtf8(c.Texto));
        EXPECT_EQ(via.IsNull() ? 0 : via.AsInteger(), c.Codigo) << c.Texto;
        EXPECT_EQ(via.DisplayText(), QString::fromUtf8(c.Mostrado)) << c.Texto;
    }
    via.SetAsInteger(2);
    try {
        via.SetText(QStringLiteral("AEREA"));
        FAIL() << "accepted";
    } catch (const uQD_Classes::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Via Transporte inválida: \"AEREA\". Escolha um item da lista."));
    }
    EXPECT_EQ(via.AsInteger(), 2) << "the value before stays";
    t.cdsItensDI.FieldByName(QStringLiteral("FORMA_IMPORTACAO")).SetText(QString::fromUtf8("2=Importação por conta e ordem"));
    EXPECT_EQ(t.cdsItensDI.FieldByName(QStringLiteral("FORMA_IMPORTACAO")).AsInteger(), 2);
    t.cdsItensDI.Cancel();
}

// The items page: the note's II shown in its own edit that takes no minus,
// unit prices with ten decimals, and what is typed into the declaration
// grid's text cells stored in upper case.
TEST_F(TImportacaoTelaTest, TheItemsPageShowsTheIIAndTakesDeclarationsInUpperCase) {
    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    NovoItem(Currency(10.1234));
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("npreco")).DisplayText(), QStringLiteral("10,1234000000"));
    // The note's II is the sum of its items', as the totals are recomputed.
    t.chkCalcAuto->setChecked(true);
    t.cdsItens.Edit();
    t.cdsItens.FieldByName(QStringLiteral("vr_ii")).SetAsCurrency(Currency(1234.5));
    t.cdsItens.Post();
    ASSERT_TRUE(t.edtValorII);
    EXPECT_EQ(t.edtValorII->text(), QStringLiteral("1.234,50"));
    t.PageControl1->setCurrentWidget(t.tsItens);
    ASSERT_TRUE(QdTeste::Ativar(&t));
    t.edtValorII->setFocus();
    t.edtValorII->clear();
    QTest::keyClicks(t.edtValorII, QStringLiteral("-12"));
    EXPECT_EQ(t.edtValorII->text(), QStringLiteral("12"));

    t.cdsItensDI.Append();
    QAbstractItemModel& grade = *t.dbgDeclaracaoImportacao->model();
    const struct {
        const char* Campo;
        const char* Digitado;
        const char* Guardado;
    } casos[] = {{"DOCUMENTO", "24br1234567", "24BR1234567"},
                 {"LOCAL_DESEMBARACO", "porto de santos", "PORTO DE SANTOS"},
                 {"UF_DESEMBARACO", "sp", "SP"},
                 {"CODIGO_EXPORTADOR", "exp-arg 01", "EXP-ARG 01"}};
    for (const auto& c : casos) {
        const int coluna = t.dbgDeclaracaoImportacao->Columns().IndexOf(QLatin1String(c.Campo));
        ASSERT_GE(coluna, 0) << c.Campo;
        ASSERT_TRUE(grade.setData(grade.index(0, coluna), QString::fromUtf8(c.Digitado), Qt::EditRole)) << c.Campo;
        EXPECT_EQ(t.cdsItensDI.FieldByName(QLatin1String(c.Campo)).AsString(), QLatin1String(c.Guardado));
    }
    FotografarWidget(t, QStringLiteral("fmEmiNFeEntImportacao_declaracoes"));
    t.cdsItensDI.Cancel();
}

// "Carregar CSV" asks for the file in its own dialog: the name chosen with
// "..." is loaded after OK; a cancelled dialog loads nothing and says nothing.
TEST_F(TImportacaoTelaTest, TheItemsFileIsChosenInItsDialog) {
    class TEscolha : public IFileDialogs {
    public:
        QString Arquivo;
        QString AbrirArquivo(const QString&, const QString&, const QString&) override { return Arquivo; }
        QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
        QString EscolherPasta(const QString&, const QString&) override { return {}; }
    } escolha;
    escolha.Arquivo = ArquivoItens();
    IFileDialogs* anterior = TServicos::SetArquivos(&escolha);
    auto restaurar = qScopeGuard([&] { TServicos::SetArquivos(anterior); });
    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    QdTeste::TModalRoteirizado modal;
    QdTeste::TCaixasRoteirizadas caixas;
    modal.Esperar([](TForm&) { return int(mrCancel); });
    t.actCarregarDocumento->Execute();
    EXPECT_EQ(t.cdsItens.RecordCount(), 0);
    EXPECT_TRUE(caixas.Caixas().isEmpty());

    modal.Esperar([&](TForm& F) {
        auto* dlg = dynamic_cast<TfrmDlgImportadorNFImp*>(&F);
        if (!dlg) return int(mrCancel);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Importador de NF de Importação"));
        EXPECT_TRUE(dlg->edtNomeArquivoNFimp->isReadOnly());
        dlg->spdFindArquivoSC->click();
        EXPECT_EQ(dlg->edtNomeArquivoNFimp->text(), escolha.Arquivo);
        FotografarWidget(*dlg, QStringLiteral("fmDlgImportadorNFImp"));
        return int(mrOk);
    });
    t.actCarregarDocumento->Execute();
    EXPECT_EQ(modal.Executados(), 2);
    EXPECT_EQ(t.cdsItens.RecordCount(), 2);
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Importação concluída com sucesso"));
}

// Setting the II runs the screen's expense rule, so the item's expenses end
// as customs expenses + II; the IOF, set after it, is not included.
TEST_F(TImportacaoTelaTest, AnXmlItemEndsWithItsExpensesFromTheII) {
    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    t.ImportarXML(QByteArrayLiteral(
        "<NFe><infNFe versao=\"4.00\"><det nItem=\"1\"><prod><cProd>0001</cProd><CFOP>3102</CFOP><uCom>UN</uCom>"
        "<qCom>12.5</qCom><vUnCom>10</vUnCom><vOutro>30</vOutro></prod><imposto><ICMS><ICMS00><orig>1</orig>"
        "<CST>00</CST><vBC>100</vBC><pICMS>18</pICMS><vICMS>18</vICMS></ICMS00></ICMS><II><vBC>100</vBC>"
        "<vDespAdu>50</vDespAdu><vII>200</vII><vIOF>10</vIOF></II><PIS><PISAliq><CST>50</CST></PISAliq></PIS>"
        "<COFINS><COFINSAliq><CST>50</CST></COFINSAliq></COFINS></imposto></det></infNFe></NFe>"));
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(t.cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat(), 12.5);
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("vr_despesas")).AsCurrency(), Currency(250));
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("vr_iof")).AsCurrency(), Currency(10));
}

// Typed on the screen: a declaration is checked as it is posted, and new
// declarations and additions are numbered from 1 under their item.
TEST_F(TImportacaoTelaTest, ADeclarationIsCheckedAsItIsPostedAndNumbered) {
    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    t.cdsItens.Append();
    t.cdsItens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
    t.cdsItens.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1);
    t.cdsItens.FieldByName(QStringLiteral("npercicms")).SetAsFloat(18);
    t.cdsItens.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("50"));
    t.cdsItens.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("50"));
    t.cdsItens.Post();
    t.cdsItensDI.Append();
    EXPECT_EQ(t.cdsItensDI.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
    try {
        t.cdsItensDI.Post();
        FAIL() << "posted without a number";
    } catch (const uQD_Classes::EValidationError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("Código da delaração de importação não informado")));
    }
    const std::pair<const char*, QVariant> di[] = {
        {"DOCUMENTO", QStringLiteral("2412345678")}, {"DATA_REGISTRO", QDateTime(QDate(2026, 11, 3), QTime(0, 0))},
        {"DATA_DESEMBARACO", QDateTime(QDate(2026, 11, 5), QTime(0, 0))}, {"UF_DESEMBARACO", QStringLiteral("SP")},
        {"VIA_TRANSPORTE", 1}, {"FORMA_IMPORTACAO", 1}, {"CODIGO_EXPORTADOR", QStringLiteral("EXP")}};
    for (const auto& [c, v] : di) t.cdsItensDI.FieldByName(QLatin1String(c)).SetValue(v);
    t.cdsItensDI.Post();
    for (int k = 1; k <= 2; ++k) {
        t.cdsAdicao.Append();
        EXPECT_EQ(t.cdsAdicao.FieldByName(QStringLiteral("NUM_SEQ")).AsInteger(), k);
        EXPECT_EQ(t.cdsAdicao.FieldByName(QStringLiteral("VR_DESCONTO")).AsCurrency(), Currency());
        t.cdsAdicao.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(k);
        t.cdsAdicao.FieldByName(QStringLiteral("COD_FABR_ESTRANG")).SetAsString(QStringLiteral("FAB"));
        t.cdsAdicao.Post();
    }
    EXPECT_EQ(t.cdsAdicao.RecordCount(), 2);
}

// The demo's items file loaded, two more additions typed under the first
// declaration, and the note issued: authorised inside the save, its
// declarations stored with the additions numbered 1, 2, 3, the DI groups in
// the NF-e, and the DANFE printed after the commit.
TEST_F(TImportacaoNFeTest, TheItemsFileIsIssuedWithItsDeclarationsAndPrinted) {
    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    TDataSet& d = t.cdsDados;
    d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(20);
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    d.FieldByName(QStringLiteral("IND_PRES")).SetAsString(QStringLiteral("9"));
    ASSERT_TRUE(t.CarregarArquivoItens(ArquivoDemo("itens_importacao.csv"), false));
    ASSERT_EQ(t.cdsItens.RecordCount(), 2);
    t.cdsItens.First();
    ASSERT_EQ(t.cdsItensDI.RecordCount(), 1);
    for (int k = 2; k <= 3; ++k) {
        t.cdsAdicao.Append();
        t.cdsAdicao.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(k);
        t.cdsAdicao.FieldByName(QStringLiteral("COD_FABR_ESTRANG")).SetAsString(QStringLiteral("FAB-0%1").arg(k));
        t.cdsAdicao.Post();
    }
    QdTeste::TCaixasRoteirizadas caixas;
    try {
        t.actEmitirExecute();
    } catch (...) {
        ADD_FAILURE() << t.memValidacoes->toPlainText().toStdString();
        throw;
    }

    const QString id = Valor(QStringLiteral("select id from notas where modelo = '55' and cfop = '3102'"));
    ASSERT_NE(id, QStringLiteral("<none>")) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    EXPECT_EQ(Valor(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || tipo || '|' || "
                                   "acodfornecedor from notas where id = :id"),
                    nota),
              QStringLiteral("E|44|E|77"));
    EXPECT_EQ(Valor(QStringLiteral("select list(documento, ',') from (select documento from notas_items_di where "
                                   "nota_id = :id order by documento)"),
                    nota),
              QStringLiteral("2612345678,2612345679"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) || '|' || min(a.num_seq) || '|' || max(a.num_seq) || '|' || "
                                   "sum(a.num_seq) from notas_items_di_adicoes a join notas_items_di d on d.id = "
                                   "a.di_id where d.nota_id = :id and d.documento = '2612345678'"),
                    nota),
              QStringLiteral("3|1|3|6"));

    const QString xml = TNotas::LerXmlNFe(id.toInt());
    EXPECT_TRUE(SegueEsquemaDe(xml, QStringLiteral("nfe_v4.00.xsd")));
    EXPECT_EQ(xml.count(QStringLiteral("<DI>")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("<adi>")), 4);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nDI>2612345678</nDI>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cExportador>EXP-ARG-01</cExportador>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xMun>EXTERIOR</xMun>")));

    ASSERT_TRUE(QFile::exists(Estacao.Pdf()));
    const QString danfe = Estacao.TextoPdf();
    EXPECT_TRUE(danfe.contains(QStringLiteral("100901"))) << danfe.toStdString();
    EXPECT_TRUE(danfe.contains(QStringLiteral("ALICATE UNIVERSAL"))) << danfe.toStdString();
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
}

// The demo's import NF-e is the note above as our writer wrote it: it follows
// the official schema, and "Importar XML" brings back its items, each with
// its declaration and, as the reader takes it, the declaration's first addition.
TEST_F(TImportacaoNFeTest, TheDemoImportNFeFollowsTheSchemaAndLoadsBack) {
    const QByteArray xml = QdTeste::LerArquivo(ArquivoDemo("nfe_importacao.xml"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(SegueEsquemaDe(QString::fromUtf8(xml), QStringLiteral("nfe_v4.00.xsd")));

    TAcessoImportacao& t = Tela();
    CabecalhoPronto();
    t.ImportarXML(xml);
    if (t.cdsItens.State() == dsInsert) t.cdsItens.Post();
    ASSERT_EQ(t.cdsItens.RecordCount(), 2);
    t.cdsItens.First();
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("100901"));
    EXPECT_EQ(t.cdsItens.FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(t.cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat(), 10);
    ASSERT_EQ(t.cdsItensDI.RecordCount(), 1);
    EXPECT_EQ(t.cdsItensDI.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("2612345678"));
    ASSERT_EQ(t.cdsAdicao.RecordCount(), 1);
    EXPECT_EQ(t.cdsAdicao.FieldByName(QStringLiteral("COD_FABR_ESTRANG")).AsString(), QStringLiteral("FAB-01"));
}
