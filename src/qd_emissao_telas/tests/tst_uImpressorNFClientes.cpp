// The two customers' model-1 forms through the capture printer: golden bytes
// of a note with goods, services, receivables, the order and its vehicle;
// the page count of each layout; which station and company pick which
// layout; what stops them.
#include "ImpressorNFTeste.h"

namespace tst_uImpressorNFClientes_impl {

class TImpressorNFClientesTest : public ImpressorNFTeste::TImpressorNFTest {
protected:
    TImpressorNFClientesTest() {
        Executar(QStringLiteral("insert into veiculos (placa, id, descr_veiculo) values ('ABC1D23', 1, 'CAMINHAO VW "
                                "24.280')"));
        Executar(QStringLiteral("update pedidos set veiculo_id = 1, placa = 'ABC1D23', dataemissao = '2026-12-10', "
                                "odometro = 45210, documento = 'OS-77' where id = 14500"));
        NovoProduto(QStringLiteral("9001"), {{QStringLiteral("adescricao"), QStringLiteral("MAO DE OBRA")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("2")},
                                             {QStringLiteral("aunidade"), QStringLiteral("HR")},
                                             {QStringLiteral("niss"), 5}});
        Executar(QStringLiteral("update notas set base_iss = 150, vr_iss = 7.5 where id = 500"));
        Executar(QStringLiteral("update or insert into ultimos_numeros (acodempresa, ult_form_nf, ult_selo_fiscal) "
                                "values ('1', 100, 5000) matching (acodempresa)"));
    }
    // The station at a compatibility level, the company at a profile.
    void Layout(int Nivel, int Perfil) {
        DefinirEstacao(QStringLiteral("[Compatibilidade]\r\nNF=%1\r\n").arg(Nivel));
        Parametro(QStringLiteral("cod_cliente = %1").arg(Perfil));
    }
    // Quantos services, one a line on the forms; the first, when Longa,
    // with a text longer than the forms' service column.
    void Servicos(int Quantos, bool Longa = false) {
        for (int i = 0; i < Quantos; ++i)
            NovoItem(10 + i, {{QStringLiteral("acodproduto"), QStringLiteral("9001")},
                              {QStringLiteral("aunidade"), QStringLiteral("HR")},
                              {QStringLiteral("nqtde"), 1.5},
                              {QStringLiteral("npreco"), 20},
                              {QStringLiteral("descr_servico"),
                               i == 0 && Longa ? QStringLiteral("REVISAO DO SISTEMA DE FREIOS, ITEM 1, COM TROCA DE "
                                                                "PASTILHAS E REGULAGEM DO FREIO DE ESTACIONAMENTO")
                                               : QStringLiteral("REVISAO DOS FREIOS, ITEM %1,").arg(i + 1)}});
    }
    QString Formularios() {
        return Linhas(QStringLiteral("select form_ini, form_fin, selo, limpresso from notas where id = 500")) + u'|' +
               Linhas(QStringLiteral("select ult_form_nf, ult_selo_fiscal from ultimos_numeros where acodempresa = '1'"));
    }
    // The last job's pages.
    QStringList Paginas() { return Cp1252::Decode(Impressao.Jobs().last().Data).split(u'\f'); }
};

// Dravonel's form: one page holds two goods and five services; the order,
// its vehicle and the footer on it; one form number and no stamp.
TEST_F(TImpressorNFClientesTest, DravonelsFormPrintsTheGoldenBytes) {
    Layout(100, 16);
    DuasLinhas();
    Servicos(5, true);
    Duplicatas();
    Imprimir();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ImpressaoNFDravonel.prn"), Impressao.Jobs()[0].Data));
    EXPECT_EQ(Formularios(), QStringLiteral("101:101::T|101:5000"));
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    // Reset, 1/8 inch, a form of 96 lines, condensed for the whole job.
    EXPECT_TRUE(Impressao.Jobs()[0].Data.startsWith(QByteArray("\x1b@\x1bx\x00\x1b" "0\x1b" "C`\x1bO\x1bP\x0f", 15)));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("CAMINHAO VW 24.280")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("OS-77")));
    // Accents go to the printer as stored.
    EXPECT_TRUE(paginas[0].contains(QString::fromUtf8("MARIA DA SILVA ÁVILA")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("FL:")));
    // The long service text cut to the column's 68 characters.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("REVISAO DO SISTEMA DE FREIOS, ITEM 1, COM TROCA DE PASTILHAS E REGUL")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("ESTACIONAMENTO")));
}

// Solquime's form takes one service a page: five services are five pages,
// each with the header, the receivables, the date and the number, the
// totals on the last only; five form numbers.
TEST_F(TImpressorNFClientesTest, SolquimesFormTakesOneServiceAPage) {
    Layout(101, 0);
    DuasLinhas();
    Servicos(5);
    Duplicatas();
    Imprimir();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ImpressaoNFSolquime.prn"), Impressao.Jobs()[0].Data));
    EXPECT_EQ(Formularios(), QStringLiteral("101:105::T|105:5000"));
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 5);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("FL: %1/5").arg(p + 1)));
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("000777/C")));
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("13/12/2026")));
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("ITEM %1,").arg(p + 1)));
        // Totals, ISS and volumes on the last page, asterisks before.
        EXPECT_EQ(paginas[p].contains(QStringLiteral("256,50")), p == 4);
        // Nine asterisks alone, not the amount in words' padding.
        static const QRegularExpression asteriscos(QStringLiteral("(?<!\\*)\\*{9}(?!\\*)"));
        EXPECT_EQ(paginas[p].contains(asteriscos), p < 4);
        EXPECT_EQ(paginas[p].contains(QStringLiteral("ENTREGAR NA PORTARIA")), p == 4);
    }
    // The same note on Dravonel's form: one page.
    Layout(100, 30);
    Caixas.Responder(IDYES);
    Imprimir();
    EXPECT_EQ(Paginas().size(), 1);
    EXPECT_EQ(Formularios(), QStringLiteral("106:106::T|106:5000"));
}

// A note that is no sale: no receivables, no order line, no seller.
TEST_F(TImpressorNFClientesTest, ANoteThatIsNoSalePrintsNoReceivablesOrderOrSeller) {
    Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('5949', 'OUTRA SAIDA') "
                            "matching (acodnatope)"));
    Executar(QStringLiteral("update notas set cfop = '5949' where id = 500"));
    Layout(100, 32);
    DuasLinhas();
    Duplicatas();
    Imprimir();
    const QString texto = Paginas().join(u'\f');
    EXPECT_FALSE(texto.contains(QStringLiteral("000777/A")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Pedido   :")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Vendedor :")));
    // The order and vehicle line does not depend on the sale.
    EXPECT_TRUE(texto.contains(QStringLiteral("CAMINHAO VW 24.280")));
}

TEST_F(TImpressorNFClientesTest, TheStationAndTheCompanyPickTheLayout) {
    const struct {
        int Nivel, Perfil;
        const char* Layout;
    } casos[] = {{100, 16, "Dravonel"}, {100, 30, "Dravonel"}, {100, 32, "Dravonel"}, {100, 7, "Padrao"},
                 {101, 0, "Solquime"},  {101, 16, "Solquime"}, {3, 16, "Padrao"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Nivel).arg(c.Perfil).toStdString());
        Layout(c.Nivel, c.Perfil);
        IImpressorNFPtr impressor = TImpressorNF1Factory::CriarImpressor();
        const char* nome = dynamic_cast<TImpressorNF_Dravonel*>(impressor.get())   ? "Dravonel"
                           : dynamic_cast<TImpressorNF_Solquime*>(impressor.get()) ? "Solquime"
                           : dynamic_cast<TImpressorNFPadrao*>(impressor.get())    ? "Padrao"
                                                                                   : "?";
        EXPECT_STREQ(nome, c.Layout);
    }
}

// Without the participant's CPF or CNPJ these forms refuse while the
// station's own prints; a refused job takes no form number.
TEST_F(TImpressorNFClientesTest, WhatStopsTheCustomersForms) {
    DuasLinhas();
    const struct {
        const char* Caso;
        int Nivel, Perfil;
        const char* Documento;
        bool ImpressoraRecusa;
        const char* Erro;
    } casos[] = {
        {"Dravonel sem CPF", 100, 16, " ", false,
         "Não é possível imprimir uma Nota Fiscal sem CPF/CNPJ. Verifique o CPF/CNPJ do Participante"},
        {"Solquime sem CPF", 101, 0, "", false,
         "Não é possível imprimir uma Nota Fiscal sem CPF/CNPJ. Verifique o CPF/CNPJ do Participante"},
        {"Solquime, impressora recusa", 101, 0, "123.456.789-09", true,
         "Falha ao imprimir em \"Captura\": Impressora desligada"},
        {"padrão sem CPF imprime", 3, 0, "", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Layout(c.Nivel, c.Perfil);
        Executar(QStringLiteral("update notas set acgc = :d, limpresso = 'F', form_ini = null, form_fin = null, selo = "
                                "null, selo_fin = null where id = 500"),
                 {{QStringLiteral("d"), QString::fromLatin1(c.Documento)}});
        Executar(QStringLiteral("update ultimos_numeros set ult_form_nf = 100, ult_selo_fiscal = 5000"));
        const auto trabalhos = Impressao.Jobs().size();
        Impressao.Captura().SetFailure(c.ImpressoraRecusa ? QStringLiteral("Impressora desligada") : QString());
        QString erro;
        try {
            Imprimir();
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(Impressao.Jobs().size() - trabalhos, *c.Erro ? 0 : 1);
        if (*c.Erro) { EXPECT_EQ(Formularios(), QStringLiteral(":::F|100:5000")); }
    }
}

}  // namespace tst_uImpressorNFClientes_impl
