// A saved model-1 note printed through the raw output into the capture
// printer: the bytes of a one-page and a three-page note against golden
// files, the form and stamp counters the print takes, and what leaves them
// as they were.
#include "ImpressorNFTeste.h"

namespace tst_uImpressorNF_impl {

using namespace ImpressorNFTeste;

// One page: header, both lines, the totals, the carrier and the footer with
// order, seller, discounts, observation and the stamp; one form and one
// stamp taken and recorded on the note.
TEST_F(TImpressorNFTest, AOnePageNotePrintsTheGoldenBytes) {
    DuasLinhas();
    Imprimir();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ImpressaoNF1Pagina.prn"), Impressao.Jobs()[0].Data));
    EXPECT_EQ(Numeros(), QStringLiteral("101:101:5001:5001:T|101:5001"));
    const QString texto = Cp1252::Decode(Impressao.Jobs()[0].Data);
    EXPECT_FALSE(texto.contains(QStringLiteral("FL:")));
    EXPECT_FALSE(texto.contains(QStringLiteral("*********")));
    EXPECT_EQ(texto.count(QStringLiteral("PARAFUSO M6 ZINCADO")), 1);
}

// Three pages: "FL: n/3" on each, asterisks for the totals on the first two,
// the totals, volumes and every item's observation on the last; three forms
// and three stamps.
TEST_F(TImpressorNFTest, AThreePageNotePrintsTheGoldenBytes) {
    CincoLinhas();
    Imprimir();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ImpressaoNF3Paginas.prn"), Impressao.Jobs()[0].Data));
    EXPECT_EQ(Numeros(), QStringLiteral("101:103:5001:5003:T|103:5003"));

    const QStringList paginas = Cp1252::Decode(Impressao.Jobs()[0].Data).split(u'\f');
    ASSERT_EQ(paginas.size(), 3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("FL: %1/3").arg(p + 1)));
        // The totals, volumes and weights on the last page, asterisks in their places before.
        static const QRegularExpression asteriscos(QStringLiteral("\r *\\*{8,9}\x1bP"));
        // Twelve totals and four volume fields, less the three ISS fields a station prints blank by default.
        EXPECT_EQ(paginas[p].count(asteriscos), p < 2 ? 13 : 0);
        EXPECT_EQ(paginas[p].contains(QStringLiteral("256,50")), p == 2);
        EXPECT_EQ(paginas[p].contains(QStringLiteral("21,500Kg")), p == 2);
        // The first page's item brought its observation; it is printed with the last page's.
        EXPECT_EQ(paginas[p].contains(QStringLiteral("PRODUTO COM REDUCAO DE BASE")), p == 2);
        EXPECT_EQ(paginas[p].contains(QStringLiteral("ICMS RECOLHIDO POR ST")), p == 2);
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("000777/A")));
        EXPECT_TRUE(paginas[p].contains(QString::fromUtf8("DUZENTOS E CINQUENTA E SEIS REAIS")));
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("00000500%1  1").arg(p + 1)));
    }
}

// A note that is no sale keeps each line's mark ("*" a reduced base, blank
// otherwise) with the ICMS rate: the two-character field prints the whole
// rate, the mark in the column before it, never in place of the rate's
// first digit.
TEST_F(TImpressorNFTest, ANoteThatIsNoSalePrintsTheWholeRateWithItsMark) {
    Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('5949', 'OUTRA SAIDA') "
                            "matching (acodnatope)"));
    Executar(QStringLiteral("update notas set cfop = '5949' where id = 500"));
    NovoItem(1, {{QStringLiteral("cfop"), QStringLiteral("5949")},
                 {QStringLiteral("nfator_red"), 1},
                 {QStringLiteral("tributacao"), QStringLiteral("T")}});
    NovoItem(2, {{QStringLiteral("acodproduto"), QStringLiteral("0002")},
                 {QStringLiteral("cfop"), QStringLiteral("5949")},
                 {QStringLiteral("nfator_red"), 0.6},
                 {QStringLiteral("tributacao"), QStringLiteral("T")}});
    Imprimir();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ImpressaoNFOutrasSaidas.prn"), Impressao.Jobs()[0].Data));
    // Each field is written on its own pass over the line: its text ends at the escape.
    QStringList campos;
    for (const QString& passada : Cp1252::Decode(Impressao.Jobs()[0].Data).split(u'\r'))
        campos << passada.section(QChar(0x1b), 0, 0).trimmed();
    EXPECT_EQ(campos.count(QStringLiteral("18")), 1) << campos.join(u'|').toStdString();
    EXPECT_EQ(campos.count(QStringLiteral("18*")), 1);
    for (const char* cortado : {"8", "8*"}) EXPECT_FALSE(campos.contains(QLatin1String(cortado))) << cortado;
}

// A print that fails once the job has begun takes no number, marks nothing
// and sends nothing.
TEST_F(TImpressorNFTest, AFailingPrintLeavesTheCountersAsTheyWere) {
    DuasLinhas();
    const struct {
        const char* Caso;
        const char* Estacao;   // extra station keys
        bool ImpressoraRecusa;  // the spooler refuses the job
        const char* Mensagem;
    } casos[] = {
        {"impressora recusa", "", true, "Falha ao imprimir em \"Captura\": Impressora desligada"},
        {"posição que não é número", "Selo=76,98,x\r\n", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        DefinirEstacao(QString::fromUtf8(c.Estacao));
        Impressao.Captura().SetFailure(c.ImpressoraRecusa ? QStringLiteral("Impressora desligada") : QString());
        QString erro = QStringLiteral("<nenhum>");
        try {
            Imprimir();
        } catch (const Exception& e) {
            erro = e.Message();
        }
        if (*c.Mensagem) { EXPECT_EQ(erro, QString::fromLatin1(c.Mensagem)); }
        EXPECT_NE(erro, QStringLiteral("<nenhum>"));
        EXPECT_TRUE(Impressao.Jobs().isEmpty());
        EXPECT_FALSE(Printer().Printing());
        EXPECT_EQ(Numeros(), QStringLiteral("::::F|100:5000"));
    }
}

// What stops a print before the job: a warning, a reprint declined, a
// participant the form cannot carry.
TEST_F(TImpressorNFTest, WhatStopsAPrintBeforeTheJob) {
    DuasLinhas();
    const struct {
        const char* Caso;
        int Nota;
        const char* Sql;  // run first
        int Resposta;     // to the reprint question
        const char* Caixa;
        const char* Erro;
    } casos[] = {
        {"nota inexistente", 999, "", 0, "Nota não cadastrada", ""},
        {"reimpressão recusada", 500, "update notas set limpresso = 'T' where id = 500", IDNO,
         "ATENÇÃO! Esta nota já foi impressa. Confirma a impressão?", ""},
        {"sem bairro", 500, "update notas set abairro = ' ' where id = 500", 0, "",
         "Não é possível imprimir uma Nota Fiscal sem o Endereço completo. Verifique o Endereço, Bairro, Cidade, UF "
         "do participante"},
        {"sem nome", 500, "update notas set anomecliente = null where id = 500", 0, "",
         "Não é possível imprimir uma Nota Fiscal sem o Nome/Razão Social do participante"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (*c.Sql) Executar(QString::fromLatin1(c.Sql));
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        QString erro;
        try {
            Imprimir(c.Nota);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Caixa));
        EXPECT_TRUE(Impressao.Jobs().isEmpty());
        EXPECT_EQ(Valor(QStringLiteral("select ult_form_nf from ultimos_numeros where acodempresa = '1'")),
                  QStringLiteral("100"));
        Executar(QStringLiteral("update notas set limpresso = 'F', abairro = 'BELA VISTA', anomecliente = 'MARIA' "
                                "where id = 500"));
    }
}

// A reprint the user confirms takes new numbers and overwrites the note's.
TEST_F(TImpressorNFTest, AConfirmedReprintTakesNewNumbers) {
    DuasLinhas();
    Imprimir();
    Caixas.Responder(IDYES);
    Imprimir();
    EXPECT_EQ(Impressao.Jobs().size(), 2);
    EXPECT_EQ(Numeros(), QStringLiteral("102:102:5002:5002:T|102:5002"));
}

}  // namespace tst_uImpressorNF_impl
