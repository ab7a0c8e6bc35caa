#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repFichaCliente.h>

#include <gtest/gtest.h>

namespace tst_repFichaCliente_impl {

// The clock says 13/12/2026: the twelve months run back to 01/2026.
class TqrFichaClienteTest : public TBancoRelatorios {
protected:
    TqrFichaClienteTest() {
        const char* const linhas[] = {
            "insert into cliente (acodcliente, acodempresa, anome, atipo, acgc, acgf, acpf, arg, ind_ie, classe_abc, "
            "tipo_cadastro, acep, acodbanco, nrendimentos, dcadastro) values (7, '1', 'ACME LTDA', 'J', "
            "'11222333000181', '0601234567', '99999999999', 'RG-NAO', '1', 'A', 'C', '60165121', '001', 4500.5, "
            "'2024-03-05')",
            ("insert into cliente (acodcliente, acodempresa, anome, atipo, acpf, arg, tipo_cadastro, classe_abc) "
             "values (8, '1', 'BRUNO SEM COMPRAS', 'F', '12345678909', '2002001', 'X', 'Z')"),
            "insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')",
            "insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')",
            "insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')",
            "insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')",
            "insert into formas_pgto (id, codigo, descricao) values (2, '05', 'BOLETO')",
            "insert into formas_pgto (id, codigo, descricao) values (3, '80', 'TROCO')",
        };
        for (const char* l : linhas) Executar(QString::fromLatin1(l));
        // id, type, status, date, value; the customer is 7.
        const char* const notas[] = {
            "1, 1, 'E', '2026-09-10', 1000", "2, 1, 'T', '2026-09-20', 200.5", "3, 1, 'E', '2026-07-01', 300",
            "4, 1, 'C', '2026-08-01', 999",  // cancelled
            "5, 2, 'E', '2026-08-02', 888",  // a purchase from the customer
            "6, 1, 'E', '2025-12-31', 777",  // before the twelve months
        };
        for (const char* n : notas)
            Executar(QStringLiteral("insert into notas (id, tipo_nota_id, astatus, dvenda, valor_contabil, "
                                    "acodcliente, acodempresa) values (%1, 7, '1')")
                         .arg(QString::fromLatin1(n)));
        // The customer also buys from the branch: its sale, payment and
        // titles belong to the branch's sheet, not this company's.
        Executar(QStringLiteral("insert into notas (id, tipo_nota_id, astatus, dvenda, valor_contabil, acodcliente, "
                                "acodempresa) values (9, 1, 'E', '2026-09-15', 5000, 7, '2')"));
        // note, form, value: note 1 paid with two forms and change, note 3 with a zero line.
        const char* const pagamentos[] = {"1, '01', 600", "1, '05', 400", "1, '80', 50", "2, '05', 200.5",
                                          "3, '01', 0",   "4, '01', 999", "6, '01', 777", "9, '01', 5000"};
        int id = 0;
        for (const char* p : pagamentos)
            Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (%1, %2)")
                         .arg(++id)
                         .arg(QString::fromLatin1(p)));
        // due, paid, status, nominal, paid value; "to fall due" counts from the
        // clock's today (13/12/2026), not the server's: the open title due that
        // day is still to fall due, the one of 01/12/2026 is overdue.
        const char* const titulos[] = {"'2026-05-10', '2026-05-10', 'B', 100, 100",
                                       "'2026-05-10', '2026-05-20', 'B', 100, 110", "'2027-06-13', null, 'A', 250, 0",
                                       "'2026-12-13', null, 'A', 40, 0", "'2026-12-01', null, 'A', 999, 0"};
        for (const char* t : titulos)
            Executar(QStringLiteral("insert into contasreceber (id, cliente_id, data_vencto, data_pgto, status, "
                                    "valor_nominal, valor_pago, acodempresa) values (%1, 7, %2, '1')")
                         .arg(++id)
                         .arg(QString::fromLatin1(t)));
        for (const char* t : titulos)
            Executar(QStringLiteral("insert into contasreceber (id, cliente_id, data_vencto, data_pgto, status, "
                                    "valor_nominal, valor_pago, acodempresa) values (%1, 7, %2, '2')")
                         .arg(++id)
                         .arg(QString::fromLatin1(t)));
    }
    TQRPreparedReport Ficha(int Cliente) {
        FRelatorio = std::make_unique<TqrFichaCliente>();
        FRelatorio->SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        FRelatorio->SetTitulo(QStringLiteral("FICHA DO CLIENTE"));
        FRelatorio->CodCliente = Cliente;
        return FRelatorio->Prepare();
    }
    static QString Cadastro(const TQRPreparedReport& R) {
        return TextosDaBanda(R, QStringLiteral("DetailBand1")).join(u'|');
    }
    static QString Historico(const TQRPreparedReport& R) {
        return TextosDaBanda(R, QStringLiteral("DetailBand1ChildChild")).join(u'|');
    }
    std::unique_ptr<TqrFichaCliente> FRelatorio;
};

}  // namespace tst_repFichaCliente_impl

using namespace tst_repFichaCliente_impl;

TEST_F(TqrFichaClienteTest, ACompanyPrintsItsCNPJAndCGFWithTheCodedTexts) {
    const QString c = Cadastro(Ficha(7));
    for (const char* esperado :
         {"Código:|00007", "Tipo:|Jurídica", "CNPJ:|11222333000181", "CGF:|0601234567", "Classe:|Cliente Especial",
          "Tipo de Cadastro:|Convênio", "CEP:|60165-121", "Banco:|001 - BANCO DO BRASIL", "Rendimentos:|R$ 4.500,50",
          "Contribuinte do ICMS?|1. Contribuinte", "Data Cadastro:|05/03/24"})
        EXPECT_TRUE(c.contains(QString::fromUtf8(esperado))) << esperado << " in " << c.toStdString();
    EXPECT_FALSE(c.contains(QStringLiteral("99999999999"))) << "a company prints no CPF";
    const QString p = Cadastro(Ficha(8));
    for (const char* esperado : {"CPF:|12345678909", "RG:|2002001", "Tipo:|Física", "Classe:|Z", "Tipo de Cadastro:|X"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(esperado))) << esperado << " in " << p.toStdString();
}

// The newest month with sales opens the twelve lines (the newer ones are not
// shown); a note paid with two forms counts in full under both, the change
// line and zero payments never.
TEST_F(TqrFichaClienteTest, HistoryOfPurchasesPaymentsAndForms) {
    const TQRPreparedReport r = Ficha(7);
    const QString h = Historico(r);
    for (const char* esperado :
         // The purchases of every time; the months only of the last twelve.
         {"Maior compra|1.000,00", "Menor compra|200,50", "Média de compras|569,37", "Total de compras|2.277,50",
          "Set/26|Ago/26|Jul/26|Jun/26|Mai/26|Abr/26|Mar/26|Fev/26|Jan/26|Dez/25|Nov/25|Out/25",
          "1.200,50|0,00|300,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
          "Pagos em dia|1|100,00|Pagos com atraso|1|110,00|Titulos a vencer|2|290,00",
          "BOLETO      1.200,50|DINHEIRO      1.777,00"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(esperado))) << esperado << " in " << h.toStdString();
    EXPECT_FALSE(h.contains(QStringLiteral("TROCO")));
}

TEST_F(TqrFichaClienteTest, ACustomerWithoutSalesPrintsTwelveEmptyMonthsFromThisOne) {
    const QString h = Historico(Ficha(8));
    EXPECT_TRUE(h.contains(QStringLiteral("Dez/26|Nov/26|Out/26|Set/26|Ago/26|Jul/26|Jun/26|Mai/26|Abr/26|Mar/26|"
                                          "Fev/26|Jan/26|") +
                           QStringList(12, QStringLiteral("0,00")).join(u'|')))
        << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("FORMAS DE PGTO"))) << h.toStdString();
    EXPECT_FALSE(h.contains(QStringLiteral("DINHEIRO")));
}

// The sheet as the user prints it: a PDF whose text is the sheet's, the
// pie drawn in vectors with each slice labelled with its share.
TEST_F(TqrFichaClienteTest, RendersToAPdfWithThePieOfThePaymentForms) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("ficha.pdf"));
    Ficha(7);
    FRelatorio->ExportToPdf(pdf);
    const QString t = QdTeste::TextoDoPdf(pdf);
    for (const char* esperado :
         {"FICHA DO CLIENTE", "DADOS CADASTRAIS DO CLIENTE", "RESUMO DO HISTORICO DO CLIENTE", "ACME LTDA", "Set/26",
          "FORMAS DE PGTO", "Compras por Forma de Pagamentos", "BOLETO (40,3%)", "DINHEIRO (59,7%)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << " in " << t.toStdString();
    // The one picture is the company's 6 x 4 logo: the pie is drawn, not pasted.
    const QStringList imagens = QdTeste::ImagensDoPdf(pdf);
    ASSERT_EQ(imagens.size(), 1);
    EXPECT_TRUE(imagens[0].simplified().startsWith(QStringLiteral("1 0 image 6 4 "))) << imagens[0].toStdString();
}

// Without purchases there is no slice to draw.
TEST_F(TqrFichaClienteTest, ACustomerWithoutPurchasesHasAnEmptyPie) {
    Ficha(8);
    ASSERT_EQ(FRelatorio->qrcFormasPgto->Chart.Series.size(), 1u);
    EXPECT_TRUE(FRelatorio->qrcFormasPgto->Chart.Series[0].Points.empty());
}
