/*
 * Fills a test database with three suppliers and their notes, then checks the months and totals
 * that the supplier sheet prints. The fixture's constructor inserts the rows, and Ficha builds a
 * report for one supplier, prepares it and keeps it in FRelatorio. One test reads the month and
 * value memos straight from that kept report, so Ficha has to run first. The other exports the
 * report to a PDF and searches its text.
 */
#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repFichaFornecedor.h>

#include <gtest/gtest.h>

namespace tst_repFichaFornecedor_impl {

// The clock says 13/12/2026: the six months run back to 07/2026.
class TqrFichaFornecedorTest : public TBancoRelatorios {
protected:
    TqrFichaFornecedorTest() {
        // Supplier 7 has every document field, 8 is a person with CPF and RG, and 9 has only a
        // name and a kind.
        const char* const linhas[] = {
            "insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, afantasia, atipo, atipocadastro, "
            "acgc, acgf, acep, acodbanco) values (7, '1', 'ACME LTDA', 'ACME', 'J', 'F', '11222333000181', "
            "'0601234567', '60165121', '001')",
            ("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, atipo, acpf, arg) "
             "values (8, '1', 'BRUNO SEM COMPRAS', 'F', '52998224725', '2002001')"),
            "insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, atipo) values (9, '1', 'ANTIGO', 'J')",
            "insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')",
            "insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')",
            "insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')",
        };
        for (const char* l : linhas) Executar(QString::fromLatin1(l));
        // id, supplier, type, date, value.
        const char* const notas[] = {
            "1, 7, 2, '2026-12-02', 100",     "2, 7, 2, '2026-10-10', 1000", "3, 7, 2, '2026-10-20', 234.56",
            "4, 7, 2, '2026-08-01', 50",      "5, 7, 1, '2026-11-01', 999",  // a sale: not a purchase
            "6, 7, 2, '2026-06-30', 777",     // before the six months
            "7, 9, 2, '2026-08-20', 40",      "8, 9, 2, '2026-06-10', 60",
        };
        // Each string supplies the first five columns through %1; the company is fixed at '1', so
        // these are the only notes that may count on the sheets.
        for (const char* n : notas)
            Executar(QStringLiteral("insert into notas (id, acodfornecedor, tipo_nota_id, dvenda, valor_contabil, "
                                    "acodempresa) values (%1, '1')")
                         .arg(QString::fromLatin1(n)));
        // The branch's purchases from the same suppliers are on its own sheet.
        Executar(QStringLiteral("insert into notas (id, acodfornecedor, tipo_nota_id, dvenda, valor_contabil, "
                                "acodempresa) values (10, 7, 2, '2026-09-05', 5000, '2')"));
        // Supplier 8 has no other purchase. Were this one counted, his sheet would open at Nov/26
        // with 5.000,00 instead of showing six zero months from Dec/26.
        Executar(QStringLiteral("insert into notas (id, acodfornecedor, tipo_nota_id, dvenda, valor_contabil, "
                                "acodempresa) values (11, 8, 2, '2026-11-05', 5000, '2')"));
    }
    // The supplier code must be set before Prepare, which builds the sheet for it. Each call
    // replaces the report of the call before, so anything still wanted from FRelatorio has to be
    // read before the next call.
    TQRPreparedReport Ficha(int Fornecedor) {
        FRelatorio = std::make_unique<TqrFichaFornecedor>();
        FRelatorio->SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        FRelatorio->SetTitulo(QStringLiteral("FICHA DO FORNECEDOR"));
        FRelatorio->CodFornecedor = Fornecedor;
        return FRelatorio->Prepare();
    }
    std::unique_ptr<TqrFichaFornecedor> FRelatorio;
};

}  // namespace tst_repFichaFornecedor_impl

using namespace tst_repFichaFornecedor_impl;

// The first month is the newest with purchases; months without any, and
// those older than the window, print 0,00.
TEST_F(TqrFichaFornecedorTest, SixMonthsFromTheNewestPurchase) {
    // Supplier 7: October adds 1000 and 234.56 to 1.234,56, while the sale of November, the
    // branch's 5000 of September and the 777 of June stay out. Supplier 9: the newest purchase is
    // of August, so the lines run from Ago/26 to Mar/26; June prints 0,00 despite its 60, because
    // it lies before 07/2026.
    const struct {
        int Fornecedor;
        const char* Meses;
        const char* Valores;
    } casos[] = {
        {7, "Dez/26|Nov/26|Out/26|Set/26|Ago/26|Jul/26", "100,00|0,00|1.234,56|0,00|50,00|0,00"},
        {8, "Dez/26|Nov/26|Out/26|Set/26|Ago/26|Jul/26", "0,00|0,00|0,00|0,00|0,00|0,00"},
        {9, "Ago/26|Jul/26|Jun/26|Mai/26|Abr/26|Mar/26", "40,00|0,00|0,00|0,00|0,00|0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Fornecedor);
        Ficha(c.Fornecedor);
        // The two memos are parallel, line n of the values belonging to line n of the months, so
        // both are compared whole and in order.
        EXPECT_EQ(FRelatorio->qrmMeses->Lines.join(u'|'), QString::fromLatin1(c.Meses));
        EXPECT_EQ(FRelatorio->qrmValoresMeses->Lines.join(u'|'), QString::fromLatin1(c.Valores));
    }
}

// The sheet as the user prints it: the registration data and the purchase
// totals in a PDF, the document labels following the person kind.
TEST_F(TqrFichaFornecedorTest, RendersToAPdfWithTheTotalsAndSixMonths) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("ficha.pdf"));
    Ficha(7);
    FRelatorio->ExportToPdf(pdf);
    const QString t = QdTeste::TextoDoPdf(pdf);
    // 1.000,00 can only be the single note of 10/10, since October as a month prints 1.234,56;
    // 02/12/2026 is the date of the newest purchase.
    for (const char* esperado :
         {"FICHA DO FORNECEDOR", "DADOS CADASTRAIS DO FORNECEDOR", "RESUMO DO HISTORICO DO FORNECEDOR", "ACME LTDA",
          "11.222.333/0001-81", "CGF:", "60165-121", "001 - BANCO DO BRASIL", "02/12/2026", "1.000,00", "50,00",
          "NOS ÚLTIMOS 6 MESES", "Jul/26", "1.234,56"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << " in " << t.toStdString();

    // Same path as before: the export for the person overwrites the company's PDF, whose text is
    // already held in t.
    Ficha(8);
    FRelatorio->ExportToPdf(pdf);
    const QString pessoa = QdTeste::TextoDoPdf(pdf);
    for (const char* esperado : {"CPF:", "529.982.247-25", "RG:", "2002001", "Física"})
        EXPECT_TRUE(pessoa.contains(QString::fromUtf8(esperado))) << esperado << " in " << pessoa.toStdString();
}
