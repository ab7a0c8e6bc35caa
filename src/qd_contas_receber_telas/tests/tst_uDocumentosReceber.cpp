// The raw documents the receivables console prints on the boleto printer:
// promissory notes, the second duplicate form, the pre-printed duplicates and
// carnê coupons, as the bytes the capture printer receives.
#include "BancoDocumentosReceber.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <fmDlgParamDuplicatas.h>
#include <uDocumentosReceber.h>
#include <uTypes.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tst_uDocumentosReceber_impl {

// The console's selection of one title, as its search hands it on.
inline TCriteriosTitulos TituloPorId(int Id) {
    TCriteriosTitulos c;
    c.Tabelas = QStringLiteral("contasreceber cr");
    c.Condicoes << QStringLiteral("cr.id = :id");
    c.Parametros.insert(QStringLiteral("id"), Id);
    return c;
}

class TDocumentosReceberTest : public TBancoDocumentosReceber {
protected:
    // The one job the capture printer got, checked against its golden file.
    ::testing::AssertionResult UmTrabalho(const char* Golden) {
        if (Impressao.Jobs().size() != 1)
            return ::testing::AssertionFailure() << Impressao.Jobs().size() << " jobs";
        if (Impressao.Jobs()[0].PrinterName != QLatin1String("EPSON LX-300"))
            return ::testing::AssertionFailure() << "printer " << Impressao.Jobs()[0].PrinterName.toStdString();
        return QdTeste::ConfereGolden(QString::fromLatin1(Golden), Impressao.Jobs()[0].Data);
    }
    QString Impresso() const { return Impressao.Jobs().isEmpty() ? QString() : Texto(Impressao.Jobs()[0].Data); }
};

}  // namespace tst_uDocumentosReceber_impl

using namespace tst_uDocumentosReceber_impl;

// The due date in words: day, "DIAS DO MÊS DE", the month spelt right, and
// the year as the amount in words writes it, without its currency.
TEST(DataPorExtenso, DayMonthAndYearInWords) {
    const struct {
        TDateTime Data;
        const char* Esperado;
    } casos[] = {
        {EncodeDate(2025, 2, 17), "DEZESSETE DIAS DO MÊS DE FEVEREIRO DO ANO DE DOIS MIL, VINTE E CINCO "},
        {EncodeDate(2026, 12, 1), "UM DIAS DO MÊS DE DEZEMBRO DO ANO DE DOIS MIL, VINTE E SEIS "},
        {EncodeDate(2030, 3, 31), "TRINTA E UM DIAS DO MÊS DE MARÇO DO ANO DE DOIS MIL E TRINTA "},
    };
    for (const auto& c : casos) EXPECT_EQ(DataPorExtenso(c.Data), QString::fromUtf8(c.Esperado));
}

// Two notes in one document: positions of row "888", the company, the due
// date and the amount in words, daily interest 1,00 on 1.000,00 at 3 %, the
// fine, CNPJ of a company and CPF of a person, the remarks in three pieces.
TEST_F(TDocumentosReceberTest, PromissoryNotesAtTheFormsPositions) {
    Caixas.Responder(IDOK);
    ImprimirPromissorias({101, 102}, true);
    ASSERT_TRUE(UmTrabalho("Promissorias.bin"));
    const QString t = Impresso();
    for (const char* esperado :
         {"DEZESSETE DIAS DO MES DE FEVEREIRO DO ANO DE DOIS MIL, ", "    VINTE E SETE", "Juros P/ Dia: R$ 1,00", "Multa: 2,00%",
          "CNPJ : 11.444.777/0001-61", "CPF  : 529.982.247-25", "LOJA EXEMPLO COMERCIO LTDA", "11.222.333/0001-81",
          "FORTALEZA-CE", "7-MARIA APARECIDA", "AV. BEIRA MAR 500 MEIRELES FORTA CE", "HUM MIL REAIS****"})
        EXPECT_TRUE(t.contains(QLatin1String(esperado))) << esperado;
    EXPECT_FALSE(t.contains(QStringLiteral("FEVEIRO")));
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Imprimir Promissória"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Promissorias impressas com sucesso"));
}

// "Secundário" puts the customer's second address on the note.
TEST_F(TDocumentosReceberTest, PromissoryNoteWithTheSecondAddress) {
    Caixas.Responder(IDOK);
    ImprimirPromissorias({102}, false);
    EXPECT_TRUE(Impresso().contains(QStringLiteral("SITIO BOA ESPERANCA ZONA RURAL CAUCA CE")));
    EXPECT_FALSE(Impresso().contains(QStringLiteral("RUA SAO JOAO")));
}

// What stops a document before it reaches the printer: each with its
// message, nothing printed, nothing asked after the refusal.
TEST_F(TDocumentosReceberTest, RefusalsPrintNothing) {
    const auto semFormulario = [this](const char* Codigo) {
        Executar(QStringLiteral("delete from bancos where acodbanco = :c"), {{QStringLiteral("c"), QString::fromLatin1(Codigo)}});
    };
    const struct {
        const char* Caso;
        std::function<void()> Preparar;
        std::function<void()> Imprimir;
        int Confirmacoes;
        const char* Mensagem;
    } casos[] = {
        {"promissory, nothing marked", [] {}, [] { ImprimirPromissorias({}, true); }, 0,
         "Não há nenhum registro selecionado no momento para a impressão de promissórias"},
        {"promissory, no row 888", [&] { semFormulario("888"); }, [] { ImprimirPromissorias({101}, true); }, 1,
         "Não há parâmetros configurados para impressão das promissórias.\rBanco Padrão (888) inexistente."},
        {"promissory, printer not installed",
         [] { GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("OKIDATA")); },
         [] { ImprimirPromissorias({101}, true); }, 0,
         "Atenção! A impressora p/ impressão de boletos não está definida ou é inválida"},
        {"second duplicates, no row 889", [&] { semFormulario("889"); },
         [] { ImprimirDuplicatasSegundaVia({101}); }, 1,
         "Não há parâmetros configurados para impressão das duplicatas.\rBanco Padrão (889) inexistente."},
        {"second duplicates, nothing marked", [] {}, [] { ImprimirDuplicatasSegundaVia({}); }, 1,
         "Não há nenhum registro selecionado no momento para a impressão de duplicatas"},
        {"carnê, nothing marked", [] {}, [] { ImprimirCarnesPreImpressos({}); }, 0,
         "Não há nenhum registro selecionado no momento para a impressão de carnês"},
        {"carnê, no row 901", [&] { semFormulario("901"); }, [] { ImprimirCarnesPreImpressos({101}); }, 1,
         "O banco padrão para impressão de carnês (901) não está cadastrado"},
        {"pre-printed duplicates, bank without its row", [] {},
         [] { ImprimirDuplicatasPreImpressas(TituloPorId(101),
                                             true); },
         1, "O banco \"001\" do título 000101/A não está cadastrado: não há posições para imprimir a duplicata."},
        {"pre-printed duplicates, nothing selected", [] {},
         [] { ImprimirDuplicatasPreImpressas(TituloPorId(999),
                                             true); },
         1, "Duplicatas não encontradas ou banco do título não informado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        c.Preparar();
        Caixas.Limpar();
        for (int i = 0; i < c.Confirmacoes; ++i) Caixas.Responder(IDOK);
        try {
            c.Imprimir();
            ADD_FAILURE() << "printed";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
        EXPECT_EQ(Caixas.Caixas().size(), c.Confirmacoes);
        EXPECT_TRUE(Impressao.Jobs().isEmpty());
        Executar(QStringLiteral("delete from bancos where acodbanco in ('888', '889', '901')"));
        FormulariosDemo();
        GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("EPSON LX-300"));
        Executar(QStringLiteral("delete from bancos where acodbanco = '001'"));
    }
}

// Cancel in the confirmation box ends without printing or a message.
TEST_F(TDocumentosReceberTest, CancelPrintsNothing) {
    for (const auto& imprimir : std::initializer_list<std::function<void()>>{
             [] { ImprimirPromissorias({101}, true); }, [] { ImprimirDuplicatasSegundaVia({101}); },
             [] { ImprimirCarnesPreImpressos({101}); }}) {
        Caixas.Limpar();
        Caixas.Responder(IDCANCEL);
        imprimir();
        EXPECT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_TRUE(Impressao.Jobs().isEmpty());
    }
}

// One marked title: the discount, its date and the special conditions come
// from the dialog; the note's value and number print beside the title's.
TEST_F(TDocumentosReceberTest, SecondDuplicateOfOneTitleAsksForTheDiscount) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& dlg = dynamic_cast<TfrmDlgParamDuplicatas&>(Form);
        EXPECT_EQ(Form.Caption(), QStringLiteral("Impressão de Duplicatas"));
        dlg.edtDesconto->SetAsFloat(50);
        dlg.edtAte->SetAsDateTime(EncodeDate(2027, 2, 10));
        dlg.edtCond_Especial->SetText(QStringLiteral("PAGAR NO ESCRITÓRIO"));
        return mrOk;
    });
    Caixas.Responder(IDOK);
    ImprimirDuplicatasSegundaVia({101});
    ASSERT_TRUE(UmTrabalho("DuplicataSegundaVia.bin"));
    const QString t = Impresso();
    for (const char* esperado : {"01/12/2026", "2.500,00", "4711", "1.000,00", "000101/A", "17/02/2027", "50,00",
                                 "10/02/2027", "PAGAR NO ESCRITORIO", "7 - MARIA APARECIDA DOS SANTOS LTDA",
                                 "11.444.777/0001-61", "069876543", "60180000"})
        EXPECT_TRUE(t.contains(QLatin1String(esperado))) << esperado;
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As duplicatas foram impressas com sucesso"));
}

// Several marked titles: no dialog, empty discount fields, one form each in
// one document; a title without a note prints "0,00" and "*******".
TEST_F(TDocumentosReceberTest, SecondDuplicatesOfSeveralTitlesInOneDocument) {
    Caixas.Responder(IDOK);
    ImprimirDuplicatasSegundaVia({102, 103, 101});
    ASSERT_TRUE(UmTrabalho("DuplicatasSegundaViaTres.bin"));
    const QString t = Impresso();
    EXPECT_EQ(t.count(QStringLiteral(" *******\r")), 2);
    EXPECT_EQ(t.count(QLatin1Char('\f')), 3);  // a form each: two moves to the next form and the last feed
    EXPECT_LT(t.indexOf(QStringLiteral("000102/B")), t.indexOf(QStringLiteral("000103/C")));
    EXPECT_LT(t.indexOf(QStringLiteral("000103/C")), t.indexOf(QStringLiteral("000101/A")));
    EXPECT_TRUE(t.contains(QStringLiteral("529.982.247-25")));
}

// The pre-printed carnê: each field on the stub and on the coupon, struck
// twice; the rates as daily interest and fine.
TEST_F(TDocumentosReceberTest, PrePrintedCarneCoupons) {
    Caixas.Responder(IDOK);
    ImprimirCarnesPreImpressos({101, 102});
    ASSERT_TRUE(UmTrabalho("CarnePreImpresso.bin"));
    const QString t = Impresso();
    EXPECT_EQ(t.count(QStringLiteral("MARIA APARECIDA DOS SANTOS LT")), 4);
    EXPECT_EQ(t.count(QStringLiteral("0,10 2,00")), 8);
    EXPECT_EQ(t.count(QStringLiteral("    123.456,78")), 4);
    EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Imprimir Carnês"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Carnê(s) impresso(s) com sucesso"));
}

// The layout follows the personalisation code; every title the search
// selects prints, only the current company's.
TEST_F(TDocumentosReceberTest, PrePrintedDuplicatesByPersonalisationCode) {
    BancoComPosicoes();
    Executar(QStringLiteral("insert into tabparam (acodempresa) values ('2')"));
    Titulo(104, 9, "000104", "A", 10, "2027-05-05", QVariant(), "");
    Executar(QStringLiteral("update contasreceber set acodempresa = '2' where id = 104"));
    TCriteriosTitulos pesquisa;
    pesquisa.Tabelas = QStringLiteral("contasreceber cr inner join cliente c on (cr.cliente_id = c.acodcliente)");
    pesquisa.Condicoes << QStringLiteral("c.acodcliente in (:a, :b)");
    pesquisa.Parametros = {{QStringLiteral("a"), 7}, {QStringLiteral("b"), 9}};
    for (const auto& [codigo, golden] : {std::pair{0, "DuplicatasPadrao.bin"}, std::pair{24, "DuplicatasOMQ.bin"},
                                         std::pair{31, "DuplicatasCorventa.bin"}}) {
        SCOPED_TRACE(codigo);
        Ajustar(QStringLiteral("cod_cliente"), codigo);
        TCapturaImpressao impressao({QStringLiteral("EPSON LX-300")}, QStringLiteral("EPSON LX-300"));
        Caixas.Limpar();
        Caixas.Responder(IDOK);
        ImprimirDuplicatasPreImpressas(pesquisa, true);
        ASSERT_EQ(impressao.Jobs().size(), 1);
        EXPECT_TRUE(QdTeste::ConfereGolden(QString::fromLatin1(golden), impressao.Jobs()[0].Data));
        const QString t = Texto(impressao.Jobs()[0].Data);
        for (const char* d : {"000101", "000102", "000103"}) EXPECT_TRUE(t.contains(QLatin1String(d))) << d;
        EXPECT_FALSE(t.contains(QStringLiteral("000104")));
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As duplicatas foram impressas!"));
    }
}

// The default layout, field by field on the form of bank "001": dates, the
// note's value and number, the title's, the protest message under the
// document, daily interest and the fine 27 columns right of the remarks,
// the other message under them, the customer with both addresses and the
// amount in words on four lines of 60 filled with "*".
TEST_F(TDocumentosReceberTest, PrePrintedDuplicateDefaultLayoutOnTheForm) {
    BancoComPosicoes();
    Caixas.Responder(IDOK);
    ImprimirDuplicatasPreImpressas(TituloPorId(101),
                                   true);
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    const auto em = [](std::initializer_list<std::pair<int, const char*>> Campos) {
        QString l;
        for (const auto& [coluna, texto] : Campos) l = l.leftJustified(coluna) + QString::fromUtf8(texto);
        return l;
    };
    const QString b = QString(6, QLatin1Char(' '));
    const QStringList esperado{
        QString(), QString(), QString(),
        em({{50, "01/12/2026"}}), QString(), QString(),
        em({{5, "2.500,00"}, {18, "000101"}, {30, "000101/A"}, {54, "1.000,00"}, {66, "17/02/2027"}}),
        em({{30, "PROTESTAR APOS 5 DIAS"}}), QString(),
        em({{2, "Mora Diaria: 1,00"}, {29, "Multa: 2,00"}}),
        em({{2, "NAO RECEBER APOS 30 DIAS"}}), QString(),
        em({{10, "7-MARIA APARECIDA DOS SANTOS LTDA"}}),
        em({{10, "AV. BEIRA MAR 500   MEIRELES"}}),
        em({{10, "FORTALEZA"}, {48, "CE"}, {58, "60165121"}}),
        em({{10, "FORTALEZA"}, {58, "60165121"}}),
        em({{10, "11444777000161"}, {53, "069876543"}}),
        em({{10, "RUA DO PORTO 12 MUCURIPE FORTALEZA - CE  60180000"}}), QString(),
        b + PadRChar(QStringLiteral("HUM MIL REAIS"), 60, QLatin1Char('*')),
        b + QString(60, QLatin1Char('*')), b + QString(60, QLatin1Char('*')), b + QString(60, QLatin1Char('*'))};
    const QList<QStringList> formularios = Formularios(Impressao.Jobs()[0].Data);
    ASSERT_EQ(formularios.size(), 1);
    EXPECT_EQ(formularios[0], esperado);
}

// On an ink-jet station the texts are drawn on the printer's canvas, while
// the pitch bytes still go through the pass-through as PCL commands.
TEST_F(TDocumentosReceberTest, InkJetStationDrawsOnTheCanvas) {
    GetLocalConfig().GravarBool(QStringLiteral("Dispositivos.TipoImpressoraJatoTinta"), true);
    QImage pagina(1400, 900, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    Printer().SetCanvas(&pintor);
    Caixas.Responder(IDOK);
    ImprimirPromissorias({101}, true);
    Printer().SetCanvas(nullptr);
    pintor.end();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    const QByteArray job = Impressao.Jobs()[0].Data;
    EXPECT_TRUE(job.contains("\x1B(s10H"));
    EXPECT_TRUE(job.contains("\x1B(s15H"));
    EXPECT_FALSE(job.contains("000101"));
    EXPECT_FALSE(job.contains("\x1B@"));  // no ESC/P set-up for a page printer
    int tinta = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) tinta += pagina.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(tinta, 1000);
}
