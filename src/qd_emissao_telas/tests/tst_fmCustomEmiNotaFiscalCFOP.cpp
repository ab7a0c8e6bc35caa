// The CFOP rules of the emission form: the header's checks before a save,
// the review of every line into the "Validações" memo, the CFOP against the
// states, the default sale CFOP and the export shipping fields.
#include "EmissaoFormTeste.h"

#include <QdFotos.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QPlainTextEdit>
#include <QTabWidget>

namespace tst_fmCustomEmiNotaFiscalCFOP_impl {

struct TAcesso : TfrmTesteEmiNota {
    using TfrmCustomEmiNotaFiscal::dlcbUFEmbarque;
    using TfrmCustomEmiNotaFiscal::edtLocalEmbarque;
    using TfrmCustomEmiNotaFiscal::HabilitarEmbarque;
    using TfrmCustomEmiNotaFiscal::ObterCFOPPadrao;
    using TfrmCustomEmiNotaFiscal::RevisarItens;
    using TfrmCustomEmiNotaFiscal::ValidarCabecalho;
    using TfrmCustomEmiNotaFiscal::ValidarCFOPUF;
};

// An NF-e form (its class name says so), which also checks each line's CFOP
// when asked to.
class TfrmTesteEmiNFe : public TfrmTesteEmiNota {
    Q_OBJECT
public:
    using TfrmTesteEmiNota::TfrmTesteEmiNota;
    bool ChecarCFOP = false;

protected:
    bool ValidarCFOPItens() override { return ChecarCFOP; }
};

class TCFOPTest : public TEmissaoFormTeste {
protected:
    TField& Campo(const char* Nome) { return Form().Dados().FieldByName(QLatin1String(Nome)); }
    // Writes a column of the current line.
    void NaLinha(const char* Coluna, const QVariant& Valor) {
        TDataSet& i = Form().Itens();
        i.Edit();
        i.FieldByName(QLatin1String(Coluna)).SetValue(Valor);
        i.Post();
    }
    void UsarFormNFe() {
        delete FForm;
        DescartarBackups();
        FForm = TForm::Create<TfrmTesteEmiNFe>();
        FForm->Show();
    }
    TfrmTesteEmiNFe& NFe() { return *static_cast<TfrmTesteEmiNFe*>(FForm.data()); }
    // The review's outcome: the error raised, "abortado" for a silent end, or
    // "" when the save goes on; and the memo's lines.
    QString Revisar() {
        try {
            (Form().*&TAcesso::RevisarItens)();
        } catch (const EAbort&) {
            return QStringLiteral("abortado");
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    QString Memo() { return Form().memValidacoes->toPlainText(); }
};

const char* const ErroItens = "Erro: Existe(m) produto(s) com informação(ões) ausente(s) ou inválida(s)";

// The refusal as the user reads it: the first problem named, the list's page told.
QString ErroItensPrimeiro(const QString& Primeiro) {
    return QString::fromUtf8(ErroItens) + QStringLiteral("\r\nPrimeiro: ") + Primeiro +
           QString::fromUtf8("\r\nA lista completa está na aba 'Validações'.");
}

// ---------------------------------------------------------------------------------------------------------------
TEST_F(TCFOPTest, TheHeaderChecksRefuseACFOPOfTheWrongKind) {
    const struct {
        const char* Caso;
        const char* Tipo;
        const char* CFOP;
        const char* CGC;
        const char* Mensagem;
        bool Pinta;
    } casos[] = {
        {"sem CFOP", "S", " ", "12345678909", "CFOP inválido. Digite o CFOP corretamente", true},
        {"venda com CFOP de compra", "S", "1102", "12345678909", "CFOP de entrada para nota de saída não é permitido",
         true},
        {"entrada com CFOP de venda", "E", "5102", "12345678909", "CFOP de saída para nota de entrada não é permitido",
         false},
        {"transferência a outro CNPJ", "S", "5152", "12345678909",
         "Notas de transferência só são permitidas para empresas com o mesmo CNPJ Base", false},
        {"transferência a uma filial", "S", "5152", "11222333000262", "", false},
        {"venda", "S", "5102", "12345678909", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Cabecalho();
        Campo("TIPO").SetAsString(QLatin1String(c.Tipo));
        Campo("CFOP").SetAsString(QLatin1String(c.CFOP));
        Campo("ACGC").SetAsString(QLatin1String(c.CGC));
        Form().PageControl1->setCurrentWidget(Form().tsItens);
        QString mensagem;
        try {
            (Form().*&TAcesso::ValidarCabecalho)();
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Form().edtCFOP->palette().color(QPalette::Base) == QColor(0xFF, 0x3C, 0x3C), c.Pinta);
        if (c.Pinta) { EXPECT_EQ(Form().PageControl1->currentWidget(), Form().tsGeral); }
        delete FForm;
    }
}

// An NF-e line without NCM and another without CST PIS: one memo line each
// and one error; the same lines pass on a form that is not an NF-e's.
TEST_F(TCFOPTest, AnNFeLineWithoutNCMOrCSTStopsTheSave) {
    for (bool nfe : {true, false}) {
        SCOPED_TRACE(nfe);
        if (nfe) UsarFormNFe();
        Cabecalho();
        Item(1, Currency(10));
        NaLinha("cod_ncm", QString());
        Item(2, Currency(10));
        {
            // The line's own check asks first about PIS and COFINS differing.
            QdTeste::TCaixasRoteirizadas caixas;
            caixas.Responder(IDYES);
            NaLinha("cst_pis", QString());
        }
        EXPECT_EQ(Revisar(),
                  nfe ? ErroItensPrimeiro(QString::fromUtf8("Código NCM não informado. Produto: 0001-PARAFUSO M6 ZINCADO"))
                      : QString());
        if (nfe) { EXPECT_EQ(Form().PageControl1->currentWidget(), Form().tsValidacoes); }
        EXPECT_EQ(Memo(), nfe ? QString::fromUtf8("Erro: Código NCM não informado. Produto: 0001-PARAFUSO M6 ZINCADO\n"
                                                  "Erro: Código CST do PIS não foi informado. Produto: 0001-PARAFUSO "
                                                  "M6 ZINCADO")
                              : QString());
        if (nfe) {
            EXPECT_EQ(Form().PageControl1->currentWidget(), Form().tsValidacoes);
            FotografarWidget(Form(), QStringLiteral("emissao_revisao_itens"));
        }
        delete FForm;
    }
}

// Barcodes of 8 or 13 characters are checked as GTINs (13 only on a packing
// slip); a wrong one is a warning the user may pass over.
TEST_F(TCFOPTest, AWrongBarcodeIsAWarning) {
    const struct {
        const char* Modelo;
        const char* Barras;
        bool Aviso;
    } casos[] = {
        {"55", "7891234567895", false}, {"55", "7891234567896", true}, {"55", "789123456789", false},
        {"55", "96385074", false},      {"55", "96385075", true},      {"00", "96385075", false},
        {"00", "7891234567896", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Barras);
        // The line takes the product's barcode.
        Executar(QStringLiteral("update produtos set acodbarras = :b where acodproduto = '0001'"),
                 {{QStringLiteral("b"), QString::fromLatin1(c.Barras)}});
        Cabecalho();
        Campo("MODELO").SetAsString(QLatin1String(c.Modelo));
        Item(1, Currency(10));
        QdTeste::TCaixasRoteirizadas caixas;
        if (c.Aviso) caixas.Responder(IDYES);
        EXPECT_EQ(Revisar(), QString());
        EXPECT_EQ(Memo(), c.Aviso ? QString::fromUtf8("Aviso: Código EAN (%1) inválido. Produto: 0001-PARAFUSO M6 "
                                                      "ZINCADO.")
                                        .arg(QLatin1String(c.Barras))
                                  : QString());
        if (c.Aviso) { EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Aviso")); }
        delete FForm;
    }
    // "Não" (the product keeps the last wrong code): nothing saved, no
    // message, the memo shown.
    Cabecalho();
    Item(1, Currency(10));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDNO);
    EXPECT_EQ(Revisar(), QStringLiteral("abortado"));
    EXPECT_EQ(Form().PageControl1->currentWidget(), Form().tsValidacoes);
}

// Interstate sales to a final consumer need the interstate rate on each line.
TEST_F(TCFOPTest, AnInterstateSaleToAConsumerNeedsTheInterstateRate) {
    const struct {
        const char* UF;
        const char* IE;
        const char* Final;
        double Inter;
        bool Erro;
    } casos[] = {
        {"RJ", "", "F", 0, true},
        {"RJ", "", "F", 12, false},
        {"RJ", "110042490114", "T", 0, true},
        {"RJ", "110042490114", "F", 0, false},
        {"SP", "", "T", 0, false},
        {"EX", "", "T", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.UF), QLatin1String(c.IE)).arg(c.Inter).toStdString());
        Cabecalho();
        Item(1, Currency(10));
        NaLinha("perc_icms_inter", c.Inter);
        Campo("AUF").SetAsString(QLatin1String(c.UF));
        Campo("ACGF").SetAsString(QLatin1String(c.IE));
        Campo("IND_FINAL").SetAsString(QLatin1String(c.Final));
        const QString erro = Revisar();
        EXPECT_EQ(erro, c.Erro ? ErroItensPrimeiro(Memo()) : QString());
        EXPECT_EQ(Memo().startsWith(QString::fromUtf8("Para operações interestaduais com consumidor final")), c.Erro);
        delete FForm;
    }
}

// A form that checks lines' CFOPs: an empty one is an error; one the note
// type does not list, or one that does not fit the states, a warning.
TEST_F(TCFOPTest, TheLinesCFOPsAreReviewedWhenTheFormAsks) {
    Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (1, '5102')"));
    // A sale CFOP takes the line's PIS and COFINS codes from the NCM.
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, codigo_cst_pis, codigo_cst_cofins, perc_pis, "
                            "perc_cofins) values ('73181500', 'PARAFUSOS', '01', '01', 1.65, 7.6)"));
    const struct {
        const char* CFOP;
        const char* Memo;
        const char* Resultado;  // the first problem the refusal names
    } casos[] = {
        {"5102", "", ""},
        {"", "Erro: CFOP inválido. Produto: 0001-PARAFUSO M6 ZINCADO", "CFOP inválido. Produto: 0001-PARAFUSO M6 ZINCADO"},
        {"5405", "Erro: CFOP (5405) incompatível com o tipo de Nota. Produto: 0001-PARAFUSO M6 ZINCADO", ""},
        {"6102",
         "Erro: CFOP (6102) incompatível com o tipo de Nota. Produto: 0001-PARAFUSO M6 ZINCADO\n"
         "Erro: CFOP incompatível com a UF. Produto: 0001-PARAFUSO M6 ZINCADO",
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        UsarFormNFe();
        NFe().ChecarCFOP = true;
        Cabecalho();
        Item(1, Currency(10));
        QdTeste::TCaixasRoteirizadas caixas;
        if (QLatin1String(c.CFOP) == QLatin1String("6102")) caixas.Responder(IDYES);  // the line's own question
        NaLinha("cfop", QLatin1String(c.CFOP));
        if (*c.Memo && !*c.Resultado) caixas.Responder(IDYES);
        EXPECT_EQ(Revisar(), *c.Resultado ? ErroItensPrimeiro(QString::fromUtf8(c.Resultado)) : QString());
        EXPECT_EQ(Memo(), QString::fromUtf8(c.Memo));
        delete FForm;
    }
}

// A line CFOP that does not fit the states asks before it is taken.
TEST_F(TCFOPTest, ALineCFOPOfAnotherStateAsksFirst) {
    Cabecalho();
    Item(1, Currency(10));
    {
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(IDNO);
        Form().Itens().Edit();
        EXPECT_THROW(Form().Itens().FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("6102")), EAbort);
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Possível incompatibilidade do CFOP (6102) com a UF do "
                                                           "destinatário (SP). Deseja continuar?"));
        EXPECT_EQ(caixas.Ultima().Titulo, QString::fromUtf8("Emissão de Nota Fiscal"));
        Form().Itens().Cancel();
    }
    EXPECT_EQ(Form().Itens().FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("5102"));
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    NaLinha("cfop", QStringLiteral("6102"));
    EXPECT_EQ(Form().Itens().FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("6102"));
}

TEST_F(TCFOPTest, ACFOPMustFitTheParticipantsState) {
    const struct {
        const char* CFOP;
        const char* UF;
        bool Aceito;
    } casos[] = {{"7101", "EX", true}, {"6101", "EX", false}, {"6102", "SP", false},
                 {"5102", "SP", true}, {"5102", "RJ", false}, {"6102", "RJ", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.CFOP), QLatin1String(c.UF)).toStdString());
        bool aceito = true;
        try {
            (Form().*&TAcesso::ValidarCFOPUF)(QLatin1String(c.CFOP), QLatin1String(c.UF), QStringLiteral("SP"));
        } catch (const uQD_Classes::EValidationError& e) {
            aceito = false;
            EXPECT_EQ(e.Message(), QString::fromUtf8("CFOP incompatível com a UF do participante"));
        }
        EXPECT_EQ(aceito, c.Aceito);
    }
}

TEST_F(TCFOPTest, TheDefaultSaleCFOPFollowsTheStateAndTheSettings) {
    const struct {
        const char* Dentro;
        const char* Fora;
        bool Contribuinte;
        const char* UF;
        const char* CFOP;
    } casos[] = {
        {"", "", true, "SP", "5102"},     {"5405", "", false, "SP", "5405"}, {"", "", true, "RJ", "6102"},
        {"", "", false, "RJ", "6108"},    {"", "6403", true, "RJ", "6403"}, {"5405", "6403", false, "RJ", "6108"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(QLatin1String(c.Dentro), QLatin1String(c.Fora), QLatin1String(c.UF)).toStdString());
        Parametro(QStringLiteral("cfovenda_dentroestado = :d, cfovenda_foraestado = :f"),
                  {{QStringLiteral("d"), QString::fromLatin1(c.Dentro)}, {QStringLiteral("f"), QString::fromLatin1(c.Fora)}});
        EXPECT_EQ((Form().*&TAcesso::ObterCFOPPadrao)(c.Contribuinte, 1, QLatin1String(c.UF)), QLatin1String(c.CFOP));
    }
}

// The export fields open for a participant abroad; closed, the state of
// shipment is cleared.
TEST_F(TCFOPTest, TheShippingFieldsOpenOnlyForAnExport) {
    Campo("UF_EMBARQUE").SetAsString(QStringLiteral("SP"));
    (Form().*&TAcesso::HabilitarEmbarque)(true);
    EXPECT_FALSE((Form().*&TAcesso::edtLocalEmbarque)->ReadOnly());
    EXPECT_FALSE((Form().*&TAcesso::dlcbUFEmbarque)->ReadOnly());
    EXPECT_EQ(Campo("UF_EMBARQUE").AsString(), QStringLiteral("SP"));
    (Form().*&TAcesso::HabilitarEmbarque)(false);
    EXPECT_TRUE((Form().*&TAcesso::edtLocalEmbarque)->ReadOnly());
    EXPECT_TRUE((Form().*&TAcesso::dlcbUFEmbarque)->ReadOnly());
    EXPECT_TRUE(Campo("UF_EMBARQUE").IsNull());
}

// The note type chosen gives its tax-reform codes to every line and to the
// lines to come; a type without them is reported once and takes the codes
// the previous type gave off the lines (they stayed, and went out under a
// type that never had them), leaving the codes a line got elsewhere.
TEST_F(TCFOPTest, TheNoteTypesReformCodesGoToTheLines) {
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '01', 'VENDA SEM CODIGOS')"));
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, class_trib_ibs_cbs) values "
                            "(3, '01', 'VENDA REDUZIDA', '200', '200003')"));
    Cabecalho();
    Item(1, Currency(10));
    Item(2, Currency(10));
    auto codigos = [this] {
        QStringList l;
        TDataSet& i = Form().Itens();
        for (i.First(); !i.Eof(); i.Next())
            l << i.FieldByName(QStringLiteral("cst_ibs_cbs")).AsString() + u'/' +
                     i.FieldByName(QStringLiteral("class_trib_ibs_cbs")).AsString();
        return l.join(u';');
    };
    QdTeste::TCaixasRoteirizadas caixas;
    Campo("TIPO_NOTA_ID").SetAsInteger(3);
    EXPECT_EQ(codigos(), QStringLiteral("200/200003;200/200003"));
    EXPECT_TRUE(caixas.Caixas().isEmpty());
    Item(1, Currency(10));
    EXPECT_EQ(codigos(), QStringLiteral("200/200003;200/200003;200/200003"));

    Campo("TIPO_NOTA_ID").SetAsInteger(2);
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima(),
              (QdTeste::TCaixa{QString::fromUtf8("Atenção! O CST e cClassTrib não foram definidos no cadastro de tipos "
                                                 "de nota. Esta informação é obrigatória\r\nPor favor, acesse o "
                                                 "cadastro de tipos de nota, digite o código 2 e preencha o CST e "
                                                 "cClassTrib na aba Reforma Tributária"),
                               QString::fromUtf8("Validação do tipo de nota"), MB_OK | MB_ICONWARNING}));
    EXPECT_EQ(codigos(), QStringLiteral("/;/;/"));
    Item(1, Currency(10));
    EXPECT_EQ(codigos(), QStringLiteral("/;/;/;/"));

    // A line with codes of its own (its product's NCM) keeps them.
    Campo("TIPO_NOTA_ID").SetAsInteger(3);
    TDataSet& itens = Form().Itens();
    itens.First();
    itens.Edit();
    itens.FieldByName(QStringLiteral("cst_ibs_cbs")).SetAsString(QStringLiteral("000"));
    itens.FieldByName(QStringLiteral("class_trib_ibs_cbs")).SetAsString(QStringLiteral("000001"));
    itens.Post();
    Campo("TIPO_NOTA_ID").SetAsInteger(2);
    EXPECT_EQ(codigos(), QStringLiteral("000/000001;/;/;/"));
}

}  // namespace tst_fmCustomEmiNotaFiscalCFOP_impl

#include "tst_fmCustomEmiNotaFiscalCFOP.moc"
