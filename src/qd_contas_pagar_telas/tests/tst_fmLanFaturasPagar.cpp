/*
 * Drives the supplier invoice screen, its two search dialogs, the printed invoice and the invoice
 * object against a database seeded with one supplier's notes and payables. Most tests start from
 * Tela, insert a new invoice, give the supplier code and then search and include rows, checking
 * the grids, the totals and the last message box. Handlers such as the exit of an edit are called
 * directly, so the order of calls in a test stands for the user's path through the screen. The
 * seeds differ in status, company, supplier or invoice, so that each filter has a row to leave
 * out.
 */
#include "BancoPagar.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmDlgPesquisaFaturas_Pagar.h>
#include <fmDlgPesquisaNF_FaturasForn.h>
#include <fmLanFaturasPagar.h>
#include <frPeriodo.h>
#include <repFaturasPagar.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmLanFaturasPagar_impl {

// Supplier 42's inbound notes of December 2026: 12 (1.000,00) and 13
// (500,00) to group; 14 cancelled, 15 in a receivables invoice and 16 of
// another supplier, none of which may be grouped; an open payable of 600,00.
class TfrmLanFaturasPagarTest : public TBancoPagar {
protected:
    // Each note has the id of its number plus 1000, so note 12 is row 1012. The tests repeat these
    // ids, numbers and amounts as literals, so a changed or added row shifts the expected sums and
    // lists.
    TfrmLanFaturasPagarTest() {
        Fornecedor(43, "FUNDICAO VALE LTDA");
        Nota(1012, 12, 1000);
        Nota(1013, 13, 500);
        Nota(1014, 14, 700, "C");
        Nota(1015, 15, 800);
        Nota(1016, 16, 900, "E", 43);
        // The other company's note and payable of the same supplier.
        Nota(1017, 17, 300, "E", 42, "2");
        Executar(
            QStringLiteral("insert into faturas (id, documento, cliente_id, tipofatura, acodempresa) values (5, "
                           "'000005', 42, 'R', '1')"));
        // This item is what takes note 15: its own status is regular, and only the link to invoice
        // 5 keeps it out of the searches.
        Executar(
            QStringLiteral("insert into faturas_items (fatura_id, nota_id, tipo, tipofatura) values (5, 1015, "
                           "'N', 'R')"));
        Executar(
            QStringLiteral("insert into contaspagar (id, documento, desdobramento, tipo_doc, fornecedor_id, "
                           "data_emissao, data_vencto, status, situacao, valor_nominal, acodempresa, lenviarconta, "
                           "prioridade) values (3001, 'BOL-600', 'A', 'B', 42, '2026-12-02', '2026-12-30', 'A', "
                           "'O', 600, '1', 'T', '1')"));
        // Open and dated like BOL-600, with the same supplier, so only the company keeps it out of
        // the results.
        Executar(
            QStringLiteral("insert into contaspagar (id, documento, desdobramento, tipo_doc, fornecedor_id, "
                           "data_emissao, data_vencto, status, situacao, valor_nominal, acodempresa, lenviarconta, "
                           "prioridade) values (3003, 'FILIAL', 'A', 'B', 42, '2026-12-02', '2026-12-30', 'A', "
                           "'O', 70, '2', 'T', '1')"));
    }
    // The issue date, 1 December, and the entry date, 3 December, differ, so a test can tell from
    // the text which of the two a grid or a search shows. The defaults give a regular inbound note
    // of supplier 42 in company 1.
    void Nota(int Id, int Documento, double Valor, const char* Status = "E", int Fornecedor = 42,
              const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, astatus, dvenda, "
                                "dentsaid, acodfornecedor, valor_contabil) values (:id, :e, 'E', '55', :doc, :s, "
                                "'2026-12-01 10:00', '2026-12-03 09:00', :f, :v)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("doc"), Documento},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("v"), Valor}});
    }
    // Opens the screen with both period frames on December 2026, which covers the dates of all the
    // seeded notes and payables. A search then never depends on the day the test runs.
    TfrmLanFaturasPagar& Tela() {
        auto& tela = *Abrir<TfrmLanFaturasPagar>();
        for (TfmePeriodo* p : {tela.fmePeriodo1, tela.fmprd2}) {
            p->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
            p->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        }
        return tela;
    }
    // A new invoice of supplier 42 with both notes and the open payable.
    void NovaFatura(TfrmLanFaturasPagar& Tela) {
        Tela.AtualizarAcoes();
        // A failed ASSERT here ends only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(Tela.actDataSetInsert->Execute());
        Tela.edtNumeroFatura->SetText(QStringLiteral("12"));
        Tela.edtCodParticipante->SetText(QStringLiteral("42"));
        // Setting the code does not look up the supplier; leaving the edit does, and that fills in
        // the name.
        Tela.edtCodParticipanteExit();
        Tela.PesquisarNotas();
        // Includes the rows the search has just listed, so each search has to run before its
        // inclusion.
        Tela.LancarTodasNotas();
        Tela.btnPesquisarContasClick();
        Tela.LancarTodasContas();
    }
    // One string per row, with the columns joined by bars. The blank row kept for typing reads
    // "|||".
    static QStringList Linhas(TGradeFatura* Grade) { return Grade->Textos(); }
};

}  // namespace tst_fmLanFaturasPagar_impl

using namespace tst_fmLanFaturasPagar_impl;

// Notes of 1.000,00 and 500,00 less a title of 600,00 leave 900,00; a new
// title of 900,00 for it leaves nothing and a further one is refused. The
// invoice typed as "12" is stored as "000012" with its notes and titles.
TEST_F(TfrmLanFaturasPagarTest, TheRemainderIsPaidByANewTitleAndTheInvoiceIsStored) {
    auto& tela = Tela();
    NovaFatura(tela);
    EXPECT_EQ(tela.edtNomeParticipante->Text(), QStringLiteral("METALURGICA SOUZA LTDA (METALURGICA SOUZA LTDA)"));
    EXPECT_EQ(Linhas(tela.dbgFaturas_Items),
              (QStringList{"000012|01/12/2026|1.000,00|", "000013|01/12/2026|500,00|", "|||"}));
    // 1.000,00 and 500,00 make 1.500,00 of notes; less the 600,00 of BOL-600, 900,00 remain to be
    // paid.
    EXPECT_EQ(tela.edtVrNotas->Text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(tela.edtVrBoletos->Text(), QStringLiteral("600,00"));
    EXPECT_EQ(tela.edtResto->Text(), QStringLiteral("900,00"));

    // Index 3 is the document type stored as B, as the row read below confirms.
    tela.cboTipoDocumento->setCurrentIndex(3);
    // Typed in lower case and found below as BOL-900, so the number is stored in capitals.
    tela.edtNumDocumento->SetText(QStringLiteral("bol-900"));
    tela.dtpVencimento->setDate(QDate(2027, 1, 15));
    tela.edtValorTitulo->SetAsFloat(900);
    tela.btnLancarTituloClick();
    // A new title raises no box when it succeeds; if one did appear, its text is printed with the
    // failure.
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_EQ(tela.edtResto->Text(), QStringLiteral("0,00"));
    EXPECT_EQ(tela.pgcMain->currentWidget(), tela.tbsContas);
    // The title can already be read here, before the invoice itself is posted. The amount is cast
    // to text so that it compares as "900.00" whatever numeric type the driver returns.
    const auto novo =
        Consultar(QStringLiteral("select tipo_doc, status, situacao, prioridade, lenviarconta, "
                                 "cast(valor_nominal as varchar(20)), observacao from contaspagar where "
                                 "documento = 'BOL-900'"));
    ASSERT_EQ(novo.size(), 1);
    QStringList colunas;
    for (const QVariant& v : novo[0]) colunas << VarToStr(v);
    EXPECT_EQ(colunas.join(QLatin1Char('|')), QStringLiteral("B|A|O|1|F|900.00|Referente a Fatura "));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_pagar"));

    // Only the number changes for the second try. With the remainder at zero it is refused, and no
    // row is written.
    tela.edtNumDocumento->SetText(QStringLiteral("BOL-901"));
    tela.btnLancarTituloClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há mais Resto a Pagar."));
    EXPECT_EQ(Consultar(QStringLiteral("select 1 from contaspagar where documento = 'BOL-901'")).size(), 0);

    // Queued before the post, because the question comes up while Execute is still running.
    Caixas.Responder(IDNO);  // "Deseja imprimir a Fatura?"
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    QStringList gravados;
    // An item points either to a note or to a payable, so both are joined from the left and
    // coalesce takes the number that exists. The descending type puts the notes (N) before the
    // payables (C).
    for (const auto& l : Consultar(QStringLiteral(
             "select f.documento, i.tipo, i.tipofatura, coalesce(cast(n.documento as varchar(25)), c.documento) from "
             "faturas f inner join faturas_items i on (i.fatura_id = f.id) left join notas n on (i.nota_id = n.id) "
             "left join contaspagar c on (i.cr_id = c.id) where f.cliente_id = 42 and f.tipofatura = 'P' order by 2 "
             "desc, 4")))
        gravados << QStringLiteral("%1|%2|%3|%4").arg(VarToStr(l[0]), VarToStr(l[1]), VarToStr(l[2]), VarToStr(l[3]));
    EXPECT_EQ(gravados, (QStringList{"000012|N|P|12", "000012|N|P|13", "000012|C|P|BOL-600", "000012|C|P|BOL-900"}));

    // Loaded again by its short number, as typed.
    auto& outra = Tela();
    outra.edtNumeroFatura->SetText(QStringLiteral("12"));
    // Leaving the number edit loads the invoice, and the short "12" is completed to "000012".
    outra.edtNumeroFaturaExit();
    EXPECT_EQ(outra.edtNumeroFatura->Text(), QStringLiteral("000012"));
    EXPECT_EQ(outra.edtVrNotas->Text(), QStringLiteral("1.500,00"));
    // Both titles now count, 600,00 and 900,00, which equals the notes and leaves nothing to pay.
    EXPECT_EQ(outra.edtVrBoletos->Text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(outra.edtResto->Text(), QStringLiteral("0,00"));
    // The supplier of a stored invoice cannot be changed.
    EXPECT_FALSE(outra.edtCodParticipante->isEnabled());

    // Deleted, the invoice takes its items along; the payables stay.
    outra.AtualizarAcoes();
    ASSERT_TRUE(outra.actDataSetDelete->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Fatura excluida com sucesso!"));
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from faturas_items i inner join faturas f on (f.id = i.fatura_id) "
                                         "where f.tipofatura = 'P'"))
                    .isEmpty());
    // BOL-900 was created from this very invoice and still outlives it.
    EXPECT_EQ(Consultar(QStringLiteral("select 1 from contaspagar where documento = 'BOL-900'")).size(), 1);
    outra.edtNumeroFatura->SetText(QStringLiteral("12"));
    // Looking the number up again shows that the invoice is gone, since the same entry loaded it
    // before the deletion.
    outra.edtNumeroFaturaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Fatura não cadastrada!"));
}

// A typed note number is padded to six digits and looked up among the
// regular inbound notes; what is not a number or not such a note is refused.
TEST_F(TfrmLanFaturasPagarTest, ATypedNoteNumberIsPaddedAndLookedUp) {
    // Note 14 exists but is cancelled and 99 is not seeded at all; both get the same message.
    // "12A" is refused earlier, as no number.
    const struct {
        const char* Texto;
        const char* Recusa;  // null: included
        QStringList Linhas;
    } casos[] = {
        {"12", nullptr, {"000012|01/12/2026|1.000,00|", "|||"}},
        {"12A", "Número de documento inválido", {"|||"}},
        {"14", "Nota não cadastrada ou Nota Cancelada", {"|||"}},
        {"99", "Nota não cadastrada ou Nota Cancelada", {"|||"}},
    };
    auto& tela = Tela();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        tela.AtualizarAcoes();
        // Each case starts another new invoice on the same screen, so the note included by the
        // first case is gone and the refused ones show only the blank row.
        ASSERT_TRUE(tela.actDataSetInsert->Execute());
        tela.edtCodParticipante->SetText(QStringLiteral("42"));
        if (c.Recusa) {
            // Runs the call and gives back the text it was refused with. The accepted case takes
            // the other branch and is judged by its rows alone.
            EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela.DigitarDocumento(0, QString::fromLatin1(c.Texto)); }),
                      QString::fromUtf8(c.Recusa));
        }
        else
            tela.DigitarDocumento(0, QString::fromLatin1(c.Texto));
        EXPECT_EQ(Linhas(tela.dbgFaturas_Items), c.Linhas);
    }
}

// Under the notes and the titles, included or searched, the count and the
// sum of the rows shown, against the database's own sums of supplier 42's
// groupable notes and open payables of company 1 (the blank row for typing
// is no note).
TEST_F(TfrmLanFaturasPagarTest, TheGridsCountAndSumUnderTheirColumns) {
    // Returns the sum and the number of rows. The sum travels as whole cents, 1.500,00 as 150000,
    // and Scale / 100 turns cents into Currency units, so no floating point is involved. With no
    // rows, coalesce makes the sum 0 instead of null.
    const auto somado = [this](const char* Soma, const char* De) {
        const auto l = Consultar(QStringLiteral("select cast(coalesce(sum(%1), 0) * 100 as bigint), count(*) %2")
                                     .arg(QLatin1String(Soma), QLatin1String(De)));
        return std::pair{Currency::FromUnits(l[0][0].toLongLong() * (Currency::Scale / 100)), l[0][1].toInt()};
    };
    // Checks one grid's footer: the label under the first column, the count under the second and
    // the sum under the named column. The sum is compared both as a value and as formatted text,
    // so a wrong format fails even when the amount is right.
    const auto conferir = [](TDBGrid& G, const char* Campo, const std::pair<Currency, int>& Esperado) {
        SCOPED_TRACE(G.objectName().toStdString());
        TColumns& c = G.Columns();
        EXPECT_EQ(G.TextoRodape(c[0]), QStringLiteral("Qtde Reg.:"));
        EXPECT_EQ(G.TextoRodape(c[1]), QString::number(Esperado.second));
        TColumn& valor = c[c.IndexOf(QLatin1String(Campo))];
        EXPECT_EQ(G.ValorRodape(valor).value<Currency>(), Esperado.first);
        EXPECT_EQ(G.TextoRodape(valor), FormatCurr(QStringLiteral("###,###,##0.00"), Esperado.first));
    };
    // States the rules for a groupable note in its own query, apart from the screen's, so that a
    // mistake in one is not repeated in the other.
    const auto notas = somado("n.valor_contabil",
                              "from notas n where n.acodempresa = '1' and n.acodfornecedor = 42 and n.tipo = 'E' "
                              "and n.astatus in ('E', 'T') and not exists (select 1 from faturas_items i "
                              "where i.nota_id = n.id)");
    const auto titulos = somado("valor_nominal",
                                "from contaspagar where acodempresa = '1' and fornecedor_id = 42 and status = 'A'");
    // Notes 12 and 13. Without this guard, seeds that no longer matched would let empty grids
    // agree with an empty sum.
    ASSERT_EQ(notas.second, 2);
    auto& tela = Tela();
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetInsert->Execute());
    tela.edtCodParticipante->SetText(QStringLiteral("42"));
    tela.edtCodParticipanteExit();
    tela.PesquisarNotas();
    conferir(*tela.dbgPesquisaNF, "VALOR_CONTABIL", notas);
    tela.btnPesquisarContasClick();
    conferir(*tela.dbgPesquisaContas, "VALOR_NOMINAL", titulos);
    tela.LancarTodasNotas();
    tela.LancarTodasContas();
    // The included rows must give the same figures as the searched ones, although this grid also
    // holds the blank row.
    conferir(*tela.dbgFaturas_Items, "VALOR_CONTABIL", notas);
    conferir(*tela.dbgContas_Items, "VALOR_NOMINAL", titulos);
    // Included notes leave the search grid, so its footer falls back to zero rows and a zero sum.
    conferir(*tela.dbgPesquisaNF, "VALOR_CONTABIL", {Currency(), 0});
}

// Typed into the blank row of the notes grid, the number goes through the
// same look-up once the editor closes.
TEST_F(TfrmLanFaturasPagarTest, ANumberTypedInTheNotesGridIncludesTheNote) {
    auto& tela = Tela();
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetInsert->Execute());
    tela.edtCodParticipante->SetText(QStringLiteral("42"));
    TGradeFatura* grade = tela.dbgFaturas_Items;
    // The keys are delivered through the focused widget, and a window must be active for its
    // children to hold the focus.
    ASSERT_TRUE(QdTeste::Ativar(&tela));
    grade->setFocus();
    grade->IrPara(0);
    // The first key both opens the editor and becomes its first character. The second goes to the
    // editor, which makes the number 13.
    QTest::keyClick(grade, Qt::Key_1);
    QWidget* editor = QApplication::focusWidget();
    // Still the grid here would mean that no editor opened, and the remaining keys would go
    // astray.
    ASSERT_NE(editor, grade);
    QTest::keyClick(editor, Qt::Key_3);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor in a queued call, which queues the screen's.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_EQ(Linhas(grade), (QStringList{"000013|01/12/2026|500,00|", "|||"}));
    EXPECT_EQ(tela.edtVrNotas->Text(), QStringLiteral("500,00"));
}

// The searches offer only what may still be grouped: the supplier's regular
// inbound notes in no invoice of any kind, and its open titles in no
// payables invoice; without a supplier they ask for one.
TEST_F(TfrmLanFaturasPagarTest, TheSearchesOfferOnlyWhatMayBeGrouped) {
    // Status B marks this title as paid; its supplier, company and dates match BOL-600, so only
    // the status can leave it out.
    Executar(
        QStringLiteral("insert into contaspagar (id, documento, desdobramento, tipo_doc, fornecedor_id, "
                       "data_emissao, data_vencto, status, situacao, valor_nominal, acodempresa, lenviarconta, "
                       "prioridade) values (3002, 'PAGO', 'A', 'B', 42, '2026-12-02', '2026-12-30', 'B', 'O', 50, "
                       "'1', 'T', '1')"));
    auto& tela = Tela();
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetInsert->Execute());
    tela.PesquisarNotas();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Escolha um fornecedor para realizar uma pesquisa!"));
    tela.edtCodParticipante->SetText(QStringLiteral("42"));
    // The exit handler is not called here: the search takes the supplier code straight from the
    // edit.
    tela.PesquisarNotas();
    EXPECT_EQ(Linhas(tela.dbgPesquisaNF), (QStringList{"000012|01/12/2026|1.000,00|", "000013|01/12/2026|500,00|"}));
    tela.btnPesquisarContasClick();
    // The listed date is the issue date, 2 December, and not the due date of the 30th. PAGO and
    // FILIAL stay out, one by status and one by company.
    EXPECT_EQ(Linhas(tela.dbgPesquisaContas), QStringList{"BOL-600|02/12/2026|600,00"});
    // Supplier 43 has a note but no payable, so the search answers with a message instead of an
    // empty grid.
    tela.edtCodParticipante->SetText(QStringLiteral("43"));
    tela.btnPesquisarContasClick();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Não há Contas a Pagar desse fornecedor no período selecionado!"));
}

namespace tst_fmLanFaturasPagar_impl {

// Makes ExecutarPesquisa public, so that a test can run the search directly without going through
// the dialog's button.
class TPesquisaFaturasAberta : public TfrmDlgPesquisaFaturas_Pagar {
public:
    using TfrmDlgPesquisaFaturas_Pagar::ExecutarPesquisa;
};

// Opens the note search to the tests in the same way.
class TPesquisaNotasAberta : public TfrmDlgPesquisaNF_FaturasForn {
public:
    using TfrmDlgPesquisaNF_FaturasForn::ExecutarPesquisa;
};

}  // namespace tst_fmLanFaturasPagar_impl

// The invoice search and the printed invoice know only the payables kind:
// the receivables invoice 5, whose customer code is 42, is neither found nor printed.
TEST_F(TfrmLanFaturasPagarTest, SearchAndPrintKnowOnlyPayablesInvoices) {
    // Invoice 6 has the same code 42 as the receivables invoice 5, so only the kind P or R tells
    // them apart. It holds note 12 and BOL-600, both seeded by the fixture.
    Executar(
        QStringLiteral("insert into faturas (id, documento, cliente_id, tipofatura, acodempresa, data_emissao) "
                       "values (6, '000012', 42, 'P', '1', '2026-12-05')"));
    Executar(
        QStringLiteral("insert into faturas_items (fatura_id, nota_id, tipo, tipofatura) values (6, 1012, 'N', "
                       "'P')"));
    Executar(
        QStringLiteral("insert into faturas_items (fatura_id, cr_id, tipo, tipofatura) values (6, 3001, 'C', 'P')"));
    TFormPtr<TPesquisaFaturasAberta> pesquisa(TForm::Create<TPesquisaFaturasAberta>());
    pesquisa->cboCampo->setCurrentIndex(TfrmDlgPesquisaFaturas::CampoNomeCliente);
    // Part of the name in lower case is enough to find METALURGICA SOUZA.
    pesquisa->edtWhat->SetText(QStringLiteral("metal"));
    pesquisa->ExecutarPesquisa();
    QStringList achadas;
    for (pesquisa->Query1.First(); !pesquisa->Query1.Eof(); pesquisa->Query1.Next())
        achadas << pesquisa->Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    EXPECT_EQ(achadas, QStringList{"000012"});

    QdTeste::TPastaTemporaria pasta;
    for (int fatura : {5, 6}) {
        SCOPED_TRACE(fatura);
        TqrFaturasPagar relatorio;
        relatorio.FaturaId = fatura;
        // The report does not work this amount out; whoever prints the invoice passes it in as
        // finished text.
        relatorio.ValorFatura = QStringLiteral("R$ 1.000,00");
        const QString pdf = pasta.Arquivo(QStringLiteral("fatura%1.pdf").arg(fatura));
        relatorio.ExportToPdf(pdf);
        // Runs of blanks and line breaks in the extracted text collapse to single spaces, so a
        // table row can be matched as one string.
        const QString t = QdTeste::TextoDoPdf(pdf).simplified();
        // The name must be on the page for invoice 6 and missing for 5, whose report is still
        // exported without its data.
        EXPECT_EQ(t.contains(QStringLiteral("METALURGICA SOUZA LTDA")), fatura == 6) << qPrintable(t);
        if (fatura == 6) {
            EXPECT_TRUE(t.contains(QStringLiteral("FATURA A PAGAR"))) << qPrintable(t);
            EXPECT_TRUE(t.contains(QString::fromUtf8("DISCRIMINAÇÃO DAS CONTAS A PAGAR UTILIZADAS"))) << qPrintable(t);
            EXPECT_TRUE(t.contains(QStringLiteral("BOL-600 02/12/2026 R$ 600,00"))) << qPrintable(t);
        }
    }
}

// F3's note search lists the supplier's regular inbound notes in no invoice,
// dated by their entry, and finds one by its number.
TEST_F(TfrmLanFaturasPagarTest, TheNoteSearchListsTheSuppliersFreeInboundNotes) {
    TFormPtr<TPesquisaNotasAberta> pesquisa(TForm::Create<TPesquisaNotasAberta>());
    // Holds the supplier's code in spite of its name, and is set before the first search, which
    // filters by it.
    pesquisa->ClienteId = 42;
    pesquisa->show();
    // An empty text lists both free notes, "13" narrows the list to one, and "14" finds nothing
    // because that note is cancelled.
    const struct {
        const char* Texto;
        QStringList Notas;
    } casos[] = {{"", {"12|03/12/2026", "13|03/12/2026"}}, {"13", {"13|03/12/2026"}}, {"14", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        pesquisa->cboCampo->setCurrentIndex(TfrmDlgPesquisaNF_FaturasCli::CampoDocumento);
        pesquisa->edtWhat->SetText(QString::fromLatin1(c.Texto));
        pesquisa->ExecutarPesquisa();
        QStringList notas;
        TDataSet& q = pesquisa->Query1;
        // DVENDA carries the entry date here: the seeds have 1 December in dvenda and 3 December
        // in dentsaid, and the list shows the 3rd.
        for (q.First(); !q.Eof(); q.Next())
            notas << q.FieldByName(QStringLiteral("DOCUMENTO")).AsString() + QStringLiteral("|") +
                         q.FieldByName(QStringLiteral("DVENDA")).DisplayText();
        EXPECT_EQ(notas, c.Notas);
    }
    // The last case left the list empty, so the full list is searched again before the picture is
    // taken.
    pesquisa->edtWhat->SetText(QString());
    pesquisa->ExecutarPesquisa();
    FotografarWidget(*pesquisa, QStringLiteral("pesquisa_notas_faturas_pagar"));
}

// An invoice is stored under a six-digit number no other supplier invoice
// holds; a receivables invoice's number is no obstacle.
TEST_F(TfrmLanFaturasPagarTest, AnInvoiceNeedsANumberOfItsOwn) {
    // The number belongs to another supplier's invoice, so the refusal of "12" shows that numbers
    // are unique across suppliers and are compared after padding.
    Executar(
        QStringLiteral("insert into faturas (id, documento, cliente_id, tipofatura, acodempresa) values (6, "
                       "'000012', 43, 'P', '1')"));
    // "0" counts as no number at all. "5" is accepted although the receivables invoice holds
    // 000005, because only payables invoices compete for a number.
    const struct {
        const char* Numero;
        const char* Recusa;  // null: stored
    } casos[] = {
        {"", "Informe o número da fatura."},
        {"0", "Informe o número da fatura."},
        {"12", "Já existe uma fatura a pagar com esse número."},
        {"5", nullptr},
    };
    auto sessao = Connection->NovaSessao();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        // A new object for each case, so nothing from a refused attempt carries over into the
        // next.
        TFaturaPagar fatura(*sessao);
        fatura.FornecedorId = 42;
        if (c.Recusa) {
            try {
                fatura.Gravar(QString::fromLatin1(c.Numero));
                // Reached only when Gravar did not throw; without it, a wrongly accepted number
                // would pass unnoticed.
                ADD_FAILURE() << "stored";
            } catch (const uAppCore::EValidationError& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.Recusa));
            }
            // A refused invoice must still count as new, so that it can be stored later under
            // another number.
            EXPECT_TRUE(fatura.EhNova());
        } else {
            fatura.Gravar(QString::fromLatin1(c.Numero));
            EXPECT_EQ(fatura.Documento, QStringLiteral("000005"));
        }
    }
    // Invoice 000005 was written in this session only and is dropped again here.
    sessao->Rollback();
}
