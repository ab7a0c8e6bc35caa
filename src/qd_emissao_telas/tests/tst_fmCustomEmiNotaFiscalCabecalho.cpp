// The header rules of the emission form: a new note's defaults, the
// participant copied into the note, the checks before a save, the XML folder
// and the GNRE reminder.
#include "EmissaoFormTeste.h"

#include <Servicos.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <uAppCore.h>
#include <uQD_Classes.h>

namespace tst_fmCustomEmiNotaFiscalCabecalho_impl {

class TCabecalhoTest : public TEmissaoFormTeste {
protected:
    TField& Campo(const char* Nome) { return Form().Dados().FieldByName(QLatin1String(Nome)); }
};

// A new NF-e note takes its kind, model, status and series from the form,
// the station and user, zeroed totals and the first note type.
TEST_F(TCabecalhoTest, ANewNoteTakesTheFormsDefaults) {
    EXPECT_EQ(Campo("ESPECIE").AsString(), QStringLiteral("N"));
    EXPECT_EQ(Campo("MODELO").AsString(), QStringLiteral("55"));
    EXPECT_EQ(Campo("ASTATUS").AsString(), QStringLiteral("A"));
    EXPECT_EQ(Campo("SERIE").AsString(), QStringLiteral("1"));
    EXPECT_EQ(Campo("TIPO").AsString(), QStringLiteral("S"));
    EXPECT_EQ(Campo("AMBIENTE").AsInteger(), 2);
    EXPECT_EQ(Campo("ACODUSUARIO").AsInteger(), 8);
    EXPECT_EQ(Campo("FIN_NFE").AsString(), QStringLiteral("1"));
    EXPECT_EQ(Campo("IND_PRES").AsString(), QStringLiteral("9"));
    EXPECT_EQ(Campo("IND_FINAL").AsString(), QStringLiteral("T"));
    EXPECT_EQ(Campo("TIPO_NOTA_ID").AsInteger(), 1);
    EXPECT_EQ(Campo("ATIPO").AsString(), QStringLiteral("01"));
    EXPECT_EQ(Campo("VALOR_FRETE").AsCurrency(), Currency());
    EXPECT_TRUE(Form().chkCalcAuto->isChecked());
    EXPECT_TRUE(Form().Dados().State() == dsInsert || Form().Dados().State() == dsEdit);
}

TEST_F(TCabecalhoTest, AHeaderAmountRefusesANegativeValue) {
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Campo("VALOR_FRETE").SetAsCurrency(Currency(-1)); },
        QString::fromUtf8("Não são permitidos números negativos neste campo: (VALOR_FRETE)")));
    EXPECT_EQ(Campo("VALOR_FRETE").AsCurrency(), Currency());
}

// The participant's row, by kind of person and country.
TEST_F(TCabecalhoTest, TheParticipantIsCopiedByKindAndCountry) {
    NovoCliente(20, QStringLiteral("FERRAGENS ALFA LTDA"),
                {{QStringLiteral("atipo"), QStringLiteral("J")},
                 {QStringLiteral("acpf"), QStringLiteral("52998224725")},
                 {QStringLiteral("acgf"), QStringLiteral("110042490114")},
                 {QStringLiteral("cod_pais"), QStringLiteral("1058")}});
    NovoCliente(21, QStringLiteral("JOHN SMITH"),
                {{QStringLiteral("atipo"), QStringLiteral("F")},
                 {QStringLiteral("acpf"), QStringLiteral("52998224725")},
                 {QStringLiteral("cod_pais"), QStringLiteral("1016")},
                 {QStringLiteral("doc_estrangeiro"), QStringLiteral(" P1234567 ")},
                 {QStringLiteral("auf"), QStringLiteral("EX")}});
    const struct {
        int Cliente;
        const char* CGC;
        const char* IE;
        const char* Estrangeiro;
        const char* Mascara;  // null: left as it was
    } casos[] = {
        {1, "12345678909", "", "", "###.###.###-##;0; "},
        // A company without CNPJ keeps its CPF, under the CNPJ mask.
        {20, "52998224725", "110042490114", "", "##.###.###/####-##;0; "},
        {21, "", "", "P1234567", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cliente);
        Campo("ACODCLIENTE").SetAsInteger(c.Cliente);
        EXPECT_EQ(Campo("ACGC").AsString(), QLatin1String(c.CGC));
        EXPECT_EQ(Campo("ACGF").AsString(), QLatin1String(c.IE));
        EXPECT_EQ(Campo("DOC_ESTRANGEIRO").AsString(), QLatin1String(c.Estrangeiro));
        if (c.Mascara) { EXPECT_EQ(Campo("ACGC").EditMask(), QLatin1String(c.Mascara)); }
    }
    Campo("ACODCLIENTE").SetAsInteger(20);
    EXPECT_EQ(Campo("ANOMECLIENTE").AsString(), QStringLiteral("FERRAGENS ALFA LTDA"));
    EXPECT_EQ(Campo("NNUMERO").AsInteger(), 0);
}

// The participant checks of a save, in order; each failure names its
// field's problem, and a foreign participant skips the CPF/CNPJ rules.
TEST_F(TCabecalhoTest, ParticipantChecksRefuseWhatCannotBeIssued) {
    const struct {
        const char* Caso;
        const char* CGC;
        const char* UF;
        const char* Mensagem;  // empty: the participant passes
    } casos[] = {
        {"CPF válido", "12345678909", "SP", ""},
        {"CPF com dígito errado", "12345678900", "SP", "CPF/CNPJ inválido"},
        {"CNPJ com dígito errado", "11222333000180", "SP", "CPF/CNPJ inválido"},
        {"12 dígitos passam", "123456789012", "SP", ""},
        {"sem documento", "", "SP", "CPF/CNPJ é requerido para operações de compra e venda"},
        {"exterior sem documento", "", "EX", ""},
    };
    Cabecalho();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Campo("ACGC").SetAsString(QLatin1String(c.CGC));
        Campo("AUF").SetAsString(QLatin1String(c.UF));
        QString mensagem;
        try {
            Form().ValidarParticipante();
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem));
    }
    Campo("ACODCLIENTE").Clear();
    Campo("AUF").SetAsString(QStringLiteral("SP"));
    Campo("ACGC").SetAsString(QStringLiteral("12345678909"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Form().ValidarParticipante(); },
                                          QString::fromUtf8("Digite o Destinatário/Cliente")));
}

TEST_F(TCabecalhoTest, AddressChecksNameTheFieldToCorrect) {
    const struct {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    } casos[] = {
        {"AENDERECO", QStringLiteral(" "), "Endereço inválido. Informe corretamente"},
        {"NNUMERO", QVariant(), "Numero do endereço inválido. Informe corretamente, preenchendo pelo menos com 0(zero)"},
        {"NNUMERO", 0, ""},
        {"ABAIRRO", QString(), "Bairro inválido. Informe corretamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        Cabecalho();
        Campo(c.Campo).SetValue(c.Valor);
        QString mensagem;
        try {
            Form().ValidarEndereco();
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem));
    }
}

// The reminder of the interstate slip: an interstate sale to someone
// without IE; never an internal one.
TEST_F(TCabecalhoTest, TheGNREReminderComesForInterstateSalesWithoutIE) {
    const struct {
        const char* CFOP;
        const char* IE;
        bool Lembra;
    } casos[] = {{"6102", "", true}, {"6102", "110042490114", false}, {"5102", "", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        Campo("ACGF").SetAsString(QLatin1String(c.IE));
        QdTeste::TCaixasRoteirizadas caixas;
        Form().LembrarGNRE(QLatin1String(c.CFOP));
        EXPECT_EQ(caixas.Caixas().size(), c.Lembra ? 1 : 0);
        if (c.Lembra) {
            EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Lembrete"));
        }
    }
}

// The XML folder chosen when the configured one is missing is the current
// company's only.
class TPastasRoteirizadas : public IFileDialogs {
public:
    QString Pasta;
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return Pasta; }
};

TEST_F(TCabecalhoTest, TheXmlFolderChosenIsWrittenToTheCurrentCompanyOnly) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, pasta_xml_ws) values ('2', '/outra') "
                            "matching (acodempresa)"));
    Parametro(QStringLiteral("gravar_xml_ws = 'T', pasta_xml_ws = '/nao/existe' where acodempresa = '1'"));
    QdTeste::TPastaTemporaria pasta;
    TPastasRoteirizadas dialogos;
    dialogos.Pasta = pasta.Caminho();
    IFileDialogs* anterior = TServicos::SetArquivos(&dialogos);
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    Form().VerificarPastaXML();
    TServicos::SetArquivos(anterior);
    EXPECT_EQ(Valor(QStringLiteral("select pasta_xml_ws from tabparam where acodempresa = '1'")), pasta.Caminho());
    EXPECT_EQ(Valor(QStringLiteral("select pasta_xml_ws from tabparam where acodempresa = '2'")), QStringLiteral("/outra"));
    EXPECT_EQ(Config->GetPastaXmlWS(), pasta.Caminho());

    // Refused: the save cannot go on.
    Parametro(QStringLiteral("pasta_xml_ws = '/nao/existe' where acodempresa = '1'"));
    caixas.Responder(IDNO);
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [&] { Form().VerificarPastaXML(); },
        QString::fromUtf8("O diretório de armazenamento dos XMLs não foi informado, não é possivel continuar.")));
}

// F7, F8 and F9 show the general, items and observations tabs.
TEST_F(TCabecalhoTest, FunctionKeysShowTheirTabs) {
    const struct {
        Qt::Key Tecla;
        QWidget* TfrmTesteEmiNota::*Aba;
    } casos[] = {{Qt::Key_F8, &TfrmTesteEmiNota::tsItens},
                 {Qt::Key_F9, &TfrmTesteEmiNota::tsObservacoes},
                 {Qt::Key_F7, &TfrmTesteEmiNota::tsGeral}};
    Form().activateWindow();
    for (const auto& c : casos) {
        QTest::keyClick(static_cast<QWidget*>(&Form()), c.Tecla);
        EXPECT_EQ(Form().PageControl1->currentWidget(), Form().*c.Aba) << int(c.Tecla);
    }
}

// Cancelling undoes every line typed and starts a fresh note.
TEST_F(TCabecalhoTest, CancellingDropsTheLinesAndStartsAFreshNote) {
    Cabecalho();
    Item(2, Currency(5));
    Item(1, Currency(7));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    Form().actDataSetCancel->Execute();
    EXPECT_EQ(Form().Itens().RecordCount(), 0);
    EXPECT_TRUE(Campo("ACODCLIENTE").IsNull());
    EXPECT_EQ(caixas.Ultima().Titulo, QString::fromUtf8("Cancelar Alterações"));
}

// Company 2 alone codes product 0005: typed in company 1 by code, reference
// or barcode, it is no product of this company; company 1's own 0001 is.
TEST_F(TCabecalhoTest, ACodeOnlyAnotherCompanyHoldsIsNoProduct) {
    NovoProduto(QStringLiteral("0005"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("areferencia"), QStringLiteral("REF5")},
                                         {QStringLiteral("acodbarras"), QStringLiteral("7890000000055")}},
                {});
    Cabecalho();
    const struct {
        const char* Coluna;
        const char* Codigo;
        const char* Erro;
    } casos[] = {{"acodproduto", "0005", "Produto não cadastrado"},
                 {"areferencia", "REF5", "Produto não cadastrado"},
                 {"acodbarras", "7890000000055", "Produto não cadastrado"},
                 {"acodproduto", "0001", ""}};
    TDataSet& i = Form().Itens();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        i.Append();
        QString erro;
        try {
            i.FieldByName(QLatin1String(c.Coluna)).SetAsString(QLatin1String(c.Codigo));
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        i.Cancel();
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalCabecalho_impl
