// The import note screen: its rules on the participant and the address,
// the items file and an NF-e XML loaded into a new note, and its look.
#include "EmissaoFormTeste.h"

#include <fmEmiNFeEntImportacao.h>
#include <uDadosNota.h>
#include <uEmissaoImportacao.h>

#include <DBClient.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <uQD_Classes.h>

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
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
    QStringList campos(57, QStringLiteral("0"));
    const std::pair<int, const char*> valores[] = {
        {1, "0001"}, {3, "2"}, {4, "100"}, {8, ""}, {9, "0"}, {25, "50"}, {29, "50"}, {11, "18"}, {24, "UN"}, {34, "73181500"},
        {35, ""}, {37, "50"}, {38, "200"}, {39, ""}, {40, ""}, {41, ""}, {42, ""}, {43, "2412345678"},
        {44, "20261103"}, {45, "SANTOS"}, {46, "SP"}, {47, ""}, {48, "1"}, {50, "1"}, {51, ""}, {52, ""},
        {53, "EXP-9"}, {54, "1"}, {55, "FAB"}, {56, ""}, {57, ""}};
    for (const auto& [p, v] : valores) campos[p - 1] = QString::fromLatin1(v);
    const QString arquivo = Pasta.Arquivo(QStringLiteral("itens.csv"));
    QdTeste::GravarArquivo(arquivo, ("cabecalho\r\n" + campos.join(u';') + "\r\n" + campos.join(u';') + "\r\n").toUtf8());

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
