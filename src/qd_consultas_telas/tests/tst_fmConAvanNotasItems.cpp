// The document items query on the demo's 21/10/2026: each filter lists the
// lines a plain query selects; packing lists never show; above the limit the
// user is asked first and "Não" keeps the last result; a ticked filter left
// empty is told; the footer totals, the workbook and the listing.
#include "BancoConsultas.h"

#include <fmConAvanNotasItems.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <System.h>
#include <dmConAvanNotasItemsModel.h>
#include <frPeriodo.h>
#include <DBGrids.h>
#include <uFiltrosCompras.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tst_fmConAvanNotasItems_impl {

using TT = TfrmConAvanNotasItems;

// Fixture shared by the tests below; what it adds to TBancoConsultas is a way to open the screen,
// so each test decides how long its form lives.
class ConAvanNotasItemsTest : public TBancoConsultas {
protected:
    // The caller owns the form, which is destroyed with the returned pointer. A test that opens
    // one per company therefore starts each round with a fresh grid and model.
    std::unique_ptr<TT> Abrir() {
        std::unique_ptr<TT> t(TForm::Create<TT>());
        t->show();
        return t;
    }
};

// Puts the filters in a known state: the single day 21/10/2026, both combos on their first entry
// and the six filters unticked. It only sets controls; nothing is queried until btnPesquisarClick
// runs.
void Neutra(TT& T) {
    T.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    T.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 10, 21)));
    T.cboTipoData->setCurrentIndex(0);
    T.cboTipo->setCurrentIndex(0);
    // Only the ticks are cleared. The edits and cboModelo keep what the previous case typed, so
    // the tests also rely on an unticked filter ignoring its leftover value.
    for (QCheckBox* c : {T.chkParticipante, T.chkModelo, T.chkNumDoc, T.chkCST, T.chkCFOP, T.chkCodProd})
        c->setChecked(false);
}

// The base condition in plain SQL, over alias n for notas. The upper bound carries 23:59:59
// because the dates hold a time: a note of 12:00 would fall outside a bound at midnight. The tests
// swap parts of this text with replace(), which changes nothing when the piece is not found, so
// keep the spelling of "n.dvenda" and "n.acodempresa = '1'" in step with those calls.
const char* const Dia = "n.acodempresa = '1' and n.dvenda between '2026-10-21 00:00' and '2026-10-21 23:59:59' "
                        "and n.astatus in ('E', 'T', 'C', 'D', 'M') and n.modelo <> '00'";

// One form serves all the cases, so a filter that leaked from one search into the next would show
// up as a wrong list of ids.
TEST_F(ConAvanNotasItemsTest, FiltrosListamAsLinhasDaConsultaSimples) {
    auto tela = Abrir();
    // Each case states one filter twice: Filtro sets it on the screen and Onde writes it in SQL
    // over the aliases n (notas) and ni (notas_items).
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        // Placed after an "and" in the query, so a case without an extra condition needs "1 = 1"
        // to keep the SQL valid.
        const char* Onde;
    } casos[] = {
        {"the day's lines, cancelled ones too", [](TT&) {}, "1 = 1"},
        {"entry/exit date", [](TT& T) { T.cboTipoData->setCurrentIndex(1); }, "1 = 1"},
        {"supplier", [](TT& T) {
             // Date type 1 filters by n.dentsaid instead of n.dvenda. cboTipo stays at 0, which
             // makes the participant code a supplier.
             T.cboTipoData->setCurrentIndex(1);
             T.chkParticipante->setChecked(true);
             T.edtCodParticipante->SetAsInteger(1500);
         },
         "n.acodfornecedor = 1500"},
        {"customer", [](TT& T) {
             // The same participant box now means a customer: cboTipo at 1 moves the comparison
             // from acodfornecedor to acodcliente.
             T.cboTipo->setCurrentIndex(1);
             T.chkParticipante->setChecked(true);
             T.edtCodParticipante->SetAsInteger(32701);
         },
         "n.acodcliente = 32701"},
        {"model", [](TT& T) {
             T.chkModelo->setChecked(true);
             // The position in the list matters here: entry 4 is model '55', while entry 0, used
             // further down, is the packing list. Reordering the combo's items breaks these cases.
             T.cboModelo->setCurrentIndex(4);
         },
         "n.modelo = '55'"},
        {"model and number", [](TT& T) {
             T.chkModelo->setChecked(true);
             T.cboModelo->setCurrentIndex(4);
             // The number only counts together with a model, so the model has to be ticked as
             // well.
             T.chkNumDoc->setChecked(true);
             // Documents are compared as text, leading zeros included: '000032701' is not the same
             // as '32701'.
             T.edtNumDoc->SetText(QStringLiteral("000032701"));
         },
         "n.modelo = '55' and n.documento = '000032701'"},
        {"CST", [](TT& T) {
             T.chkCST->setChecked(true);
             T.edtCST->SetText(QStringLiteral("060"));
         },
         "ni.cst = '060'"},
        {"CFOP", [](TT& T) {
             T.cboTipoData->setCurrentIndex(1);
             T.chkCFOP->setChecked(true);
             // The dot is part of the stored code, so the filter has to match '1.102' and not
             // '1102'.
             T.edtCFOP->SetText(QStringLiteral("1.102"));
         },
         "ni.cfop = '1.102'"},
        {"product", [](TT& T) {
             T.chkCodProd->setChecked(true);
             T.edtCodigoProduto->SetText(QStringLiteral("327002"));
         },
         "ni.acodproduto = '327002'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The order matters: reset first, then apply the case's filter, then search. Resetting
        // after the filter would untick it.
        Neutra(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        QString onde = QLatin1String(Dia);
        // Follows the date type the case chose: "n.dvenda between ..." becomes "n.dentsaid between
        // ..." with the same limits, and the rest of the condition stays.
        if (tela->cboTipoData->currentIndex() == 1) onde.replace(QStringLiteral("n.dvenda"), QStringLiteral("n.dentsaid"));
        // The left join keeps lines whose product is not registered. The ids are compared as one
        // text, so the order by note and item is part of what is checked, not just the set of
        // lines.
        const QString esperado = Plano(
            QStringLiteral("select ni.id from notas n join notas_items ni on ni.nota_id = n.id "
                           "left join produtos p on p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa "
                           "where %1 and %2 order by n.id, ni.item_id")
                .arg(onde, QLatin1String(c.Onde)));
        // Two empty lists would compare equal, so a case that selects nothing in the demo data
        // must fail here.
        EXPECT_FALSE(esperado.isEmpty());
        EXPECT_EQ(Coluna(tela->Model().GetDataSet(), "NOTA_ITEM_ID"), esperado);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
    // A number without its model is no filter; a packing list never shows.
    Neutra(*tela);
    // With no model ticked the number field is disabled and its 999 is ignored, so the day's lines
    // still come up.
    tela->chkNumDoc->setChecked(true);
    tela->edtNumDoc->SetText(QStringLiteral("999"));
    tela->btnPesquisarClick();
    EXPECT_FALSE(tela->edtNumDoc->isEnabled());
    EXPECT_GT(tela->Model().GetDataSet().RecordCount(), 0);
    Neutra(*tela);
    tela->chkModelo->setChecked(true);
    // Asking for the packing list explicitly gives zero lines, because the exclusion of model '00'
    // applies on top of the chosen filter.
    tela->cboModelo->setCurrentIndex(0);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->Model().GetDataSet().RecordCount(), 0);
    // Another company's documents never show.
    DefinirEmpresa("2");
    // The form opened under company 1 is reused, so this also proves that the company is taken at
    // search time and not fixed when the form is created.
    Neutra(*tela);
    tela->btnPesquisarClick();
    EXPECT_EQ(Coluna(tela->Model().GetDataSet(), "NOTA_ITEM_ID"),
              Plano(QStringLiteral("select ni.id from notas n join notas_items ni on ni.nota_id = n.id "
                                   "left join produtos p on p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa "
                                   "where %1 order by n.id, ni.item_id")
                        .arg(QString::fromLatin1(Dia).replace(QStringLiteral("n.acodempresa = '1'"),
                                                              QStringLiteral("n.acodempresa = '2'")))));
}

// The cancelled NF-e shows as such; the lines' values and the footer's sums.
TEST_F(ConAvanNotasItemsTest, LinhasComSituacaoEValoresTotalizados) {
    auto tela = Abrir();
    Neutra(*tela);
    FotografarWidget(*tela, QStringLiteral("fmConAvanNotasItems_filtros"));
    tela->cboTipo->setCurrentIndex(1);
    tela->chkParticipante->setChecked(true);
    tela->edtCodParticipante->SetAsInteger(32701);
    tela->btnPesquisarClick();
    // The reference is kept through the second search below, which refills this same dataset.
    TClientDataSet& d = tela->Model().GetDataSet();
    // Customer 32701 has four lines that day, and the cancelled one is listed along with the
    // regular ones.
    EXPECT_EQ(Coluna(d, "SITUACAO"), QStringLiteral("Regular,Regular,Regular,Cancelado"));
    EXPECT_EQ(Coluna(d, "EMISSAO_PROPRIA"), QStringLiteral("Sim,Sim,Sim,Sim"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("VR_TOTAL")).DisplayText(), QStringLiteral("250,00"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DVENDA")).DisplayText(), QStringLiteral("21/10/2026"));
    TDBGrid& grade = *tela->dbgResultados;
    // Finds the column by field name, so the checks don't depend on its position. The footer text
    // is padded to a minimum width, hence the trim.
    const auto rodape = [&](const char* Campo) {
        return grade.TextoRodape(grade.Columns()[grade.Columns().IndexOf(QLatin1String(Campo))]).trimmed();
    };
    EXPECT_EQ(rodape("VR_TOTAL"), QStringLiteral("585,00"));
    EXPECT_EQ(rodape("VR_ICMS"), QStringLiteral("100,80"));

    // Drops the customer filter and searches by entry/exit date, which brings in the purchase line
    // looked up below.
    Neutra(*tela);
    tela->cboTipoData->setCurrentIndex(1);
    tela->btnPesquisarClick();
    EXPECT_EQ(d.FieldByName(QStringLiteral("QTD_TOTAL")).AsFloat() > 0, true);
    // Locate also moves the cursor to the line, and the next check reads that current record;
    // without a match it would read some other line, so the test stops here.
    ASSERT_TRUE(d.Locate(QStringLiteral("NOTA_ITEM_ID"), 3270501, {}));
    // The total quantity is in internal units: 4 boxes x 10 units each = 40, not the 4 of the
    // document.
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("QTD_TOTAL")).AsFloat(), 40.0) << "4 boxes of 10";
    TColumns& ordem = tela->dbgResultados->Columns();
    // Calls the title's handler directly, as one click would; a single click has to leave the
    // lines in ascending order.
    tela->dbgResultadosTitleClick(ordem[ordem.IndexOf(QStringLiteral("VR_TOTAL"))]);
    QList<double> totais;
    // Walks the dataset itself, so the sort is checked on the records and not only on what the
    // grid paints.
    for (d.First(); !d.Eof(); d.Next()) totais << d.FieldByName(QStringLiteral("VR_TOTAL")).AsFloat();
    EXPECT_TRUE(std::is_sorted(totais.begin(), totais.end())) << "sorted by the column's title";
    FotografarWidget(*tela, QStringLiteral("fmConAvanNotasItems_resultados"));
    // Reading the workbook back depends on the unzip tool; on a machine without it this block is
    // skipped and the rest of the test still runs.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("itens.xlsx"));
        QStringList linha;
        // Product and unit must be in the same row, which tells the line in boxes from others of
        // that product. With no match, linha stays empty and the next check fails.
        for (const QStringList& l : celulas)
            if (l.contains(QStringLiteral("CHAVE COMBINADA 13MM")) && l.contains(QStringLiteral("CX"))) linha = l;
        EXPECT_TRUE(linha.contains(QStringLiteral("500,00"))) << linha.join(u'|').toStdString();
        // The footer line closes the sheet with the sums under their columns.
        ASSERT_FALSE(celulas.isEmpty());
        // Takes the last row as the footer, so nothing may be written to the sheet after it.
        const QStringList rodape = celulas.last();
        for (const char* campo : {"VR_TOTAL", "VR_ICMS"})
            EXPECT_TRUE(rodape.contains(grade.TextoRodape(ordem[ordem.IndexOf(QLatin1String(campo))]).trimmed()))
                << campo << ": " << rodape.join(u'|').toStdString();
    }
    TColumns& colunas = tela->dbgResultados->Columns();
    const QStringList mostradas{"DOCUMENTO", "DESC_PRODUTO", "VR_TOTAL"};
    // Cuts the grid down to three columns before the listing is made. Besides the title, the texts
    // searched for in the PDF are a document, a product and a value, one for each column left
    // visible.
    for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
    std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("ITENS DE 21/10"));
    const QString texto = TextoDoPdf(*listagem, QStringLiteral("listagem_itens"));
    for (const char* t : {"ITENS DE 21/10", "4571", "ALICATE UNIVERSAL 8 POL", "500,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// Above the limit the user is asked; "Não" keeps the result; a filter left
// empty is told before anything runs.
TEST_F(ConAvanNotasItemsTest, PerguntaAcimaDoLimiteEFiltroVazio) {
    // The day's result becomes the reference: each refused search further down must leave exactly
    // these ids in the dataset.
    auto tela = Abrir();
    Neutra(*tela);
    tela->btnPesquisarClick();
    const QString antes = Coluna(tela->Model().GetDataSet(), "NOTA_ITEM_ID");
    ASSERT_FALSE(antes.isEmpty());
    // A result above the limit: asked first; "Não" keeps the last result, "Sim" loads.
    tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
    tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    // Hands the period straight to the model so the year can be counted without running a search,
    // which would already replace the result under test.
    tela->Model().SetPeriodo(tela->fmePeriodo1->GetPeriodo());
    const int ano = tela->Model().ContarRegistros();
    // The year must hold more lines than the day; otherwise a kept result could not be told from a
    // reloaded one.
    ASSERT_GT(ano, tela->Model().GetDataSet().RecordCount());
    EXPECT_LE(ano, tela->Model().LimiteSemPergunta) << "the demo's year asks nothing";
    // Puts the limit one below the count, the smallest excess that asks. If the year had 30 lines,
    // a limit of 29 would ask and a limit of 30, tried further down, would load at once.
    tela->Model().LimiteSemPergunta = ano - 1;
    // Back to the filters tab first, as the earlier search left the results showing; staying here
    // is then proof that the refused search did not switch tabs.
    tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
    Caixas.Limpar();
    // The answer must be set before the click, because the box opens and is answered inside
    // btnPesquisarClick.
    Caixas.Responder(IDNO);
    // Refusing may leave the handler through EAbort, which is an expected way out here; any other
    // exception still fails the test.
    try {
        tela->btnPesquisarClick();
    } catch (const EAbort&) {
    }
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    // The wording says 20 mil even though the limit was just lowered, so the message does not
    // follow LimiteSemPergunta.
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8("Atenção! A quantidade de registros é superior a 20 mil.")));
    EXPECT_EQ(Coluna(tela->Model().GetDataSet(), "NOTA_ITEM_ID"), antes);
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
    Caixas.Responder(IDYES);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->Model().GetDataSet().RecordCount(), ano);
    // The boundary itself: a count equal to the limit is not above it, so no box may appear. The
    // recorded boxes are cleared first so the earlier ones don't count.
    tela->Model().LimiteSemPergunta = ano;
    Caixas.Limpar();
    tela->btnPesquisarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << "exactly the limit loads without a question";

    const struct {
        std::function<void(TT&)> Filtro;
        const char* Mensagem;
    } casos[] = {
        {[](TT& T) {
             T.chkCFOP->setChecked(true);
             T.edtCFOP->SetText(QString());
         },
         "Informe um CFOP válido e tente novamente"},
        {[](TT& T) {
             T.chkCodProd->setChecked(true);
             // A lone blank counts as empty, so the text has to be trimmed before it is judged.
             T.edtCodigoProduto->SetText(QStringLiteral(" "));
         },
         "Informe um produto válido e tente novamente"},
        {[](TT& T) { T.fmePeriodo1->SetDataInicial(QVariant()); }, "Informe um período válido e tente novamente"},
    };
    // The dataset still holds the whole year from the "Sim" above; the day is loaded again so that
    // antes is once more the result to be kept.
    Neutra(*tela);
    tela->btnPesquisarClick();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        // Besides unticking the last case's filter, this restores the start date, which the period
        // case sets to null.
        Neutra(*tela);
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        c.Filtro(*tela);
        // Recusa runs the search and gives back the message it was refused with. The checks after
        // it show that the refusal comes before the dataset or the tab is touched.
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Coluna(tela->Model().GetDataSet(), "NOTA_ITEM_ID"), antes);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
    }
}

// The groups over the titles; under every money column from "Vr Total" on
// the sum of the day's lines as a plain query adds them, in each company,
// with a line of no registered product and money left null on both sides of
// a discount and of the IPI.
TEST_F(ConAvanNotasItemsTest, GruposESomasDoRodapeConferemComAConsultaSimples) {
    // Registers product 327001 for company 2. Code 999999, used by two of the lines below, is not
    // registered here, which makes them the lines of no product.
    Executar(QStringLiteral(
        "insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, "
        "ACODBARRAS, NPRECOVENDA, NPRECOCUSTO, ACLASSE, ASUBCLASSE, LBALANCO, UPDATED, ALEGENDAALIQUOTA, "
        "APOSICAOALIQUOTA) values (32791, '2', '327001', 'CHAVE COMBINADA 13MM', '1', 'UN', 'CC-13', "
        "'7890003279011', 30.00, 12.00, 1, 101, 'F', 'F', 'F', '00')"));
    // The note has to pass the screen's fixed conditions to be counted: status 'E', model '55' and
    // a sale date at noon of the day searched.
    Executar(QStringLiteral(
        "insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, SESTACAO, ASTATUS, "
        "EMITIDA, FIN_NFE, DVENDA, DENTSAID, ACODCLIENTE, AUF, ACIDADE, CFOP, VALOR_CONTABIL, NTOTAL, AG_MARC_PRECO) "
        "values (32791, '2', 'S', 1, '55', 'N', '001', '000032791', 1, 'E', 'T', '1', '2026-10-21 12:00:00', "
        "'2026-10-21 12:00:00', 32701, 'SP', 'CAMPINAS', '5.102', 130.00, 130.00, 'F')"));
    // The order is binding: these names become the column list of the insert, and each Valores
    // below gives its 24 values in the same sequence.
    const char* const dinheiro[] = {"NSUBTOTAL",           "NVALORDESC",          "VR_RATEIO_DESC",        "VR_LIQ",
                                    "VR_BASE_ICMS",        "VR_ICMS",             "VR_BASE_OUTRAS_ICMS",   "VR_BASE_ISENTAS_ICMS",
                                    "VR_BASE_NAO_TRIB_ICMS", "VR_BASE_PIS",       "VR_PIS",                "VR_BASE_COFINS",
                                    "VR_COFINS",           "VR_BASE_IPI",         "VR_IPI",                "NVALORIPI",
                                    "VR_FRETE",            "VR_SEGURO",           "VR_DESPESAS",           "VR_CUSTO_ADIC",
                                    "VR_CUSTO_ADIC_FRETE", "VR_DESP_ADU",         "VR_IOF",                "VR_II"};
    // The nulls are spread on purpose across the pairs that share a footer. The discount is 4.5 +
    // null in the first line and null + 1.5 in the second; the IPI is in VR_IPI for the first two
    // and in NVALORIPI (1.25) for the third.
    const struct {
        const char* Chave;  // id, document, item, company, product, CFOP
        const char* Valores;  // in the order of dinheiro
    } linhas[] = {
        {"3279101, 32791, 1, '2', '327001', '5.102'",
         "90, 4.5, null, 85.5, 85.5, 15.39, null, 0, null, 85.5, 1.41, 85.5, 6.50, 85.5, 4.28, null, 7.25, null, 1.10, "
         "0.60, null, null, 0.15, null"},
        {"3279102, 32791, 2, '2', '999999', '5.102'",
         "40, null, 1.5, 38.5, null, null, 38.5, null, null, null, null, null, null, 38.5, 3.2, null, null, 0.75, null, "
         "null, 0.40, null, null, 1.05"},
        {"3270104, 32701, 4, '1', '999999', '5.102'",
         "12.34, null, 0.8, 11.54, 11.54, 2.08, null, null, 11.54, null, null, null, null, null, null, 1.25, 3.3, null, "
         "null, null, null, 0.22, null, null"},
    };
    QStringList colunas;
    for (const char* c : dinheiro) colunas << QLatin1String(c);
    // Fixed values fill the columns that don't matter here; price 10 and quantity 1 are unrelated
    // to NSUBTOTAL, so a footer computed from them instead of the stored amounts would not match.
    for (const auto& l : linhas)
        Executar(QStringLiteral("insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, CFOP, AUNIDADE, "
                                "NUNID_TRANS, ASTATUS, CST, NQTDE, NPRECO, DESCR_SERVICO, %1) "
                                "values (%2, 'UN', 1, 'E', '000', 1, 10, 'AVULSO', %3)")
                     .arg(colunas.join(QStringLiteral(", ")), QLatin1String(l.Chave), QLatin1String(l.Valores)));

    // Each footer and the plain sum of its line columns.
    const char* const somadas[][2] = {{"VR_TOTAL", "NSUBTOTAL"},
                                      {"VR_DESC", "NVALORDESC+VR_RATEIO_DESC"},
                                      {"VR_LIQ", "VR_LIQ"},
                                      {"VR_BASE_ICMS", "VR_BASE_ICMS"},
                                      {"VR_ICMS", "VR_ICMS"},
                                      {"VR_BASE_OUTRAS_ICMS", "VR_BASE_OUTRAS_ICMS"},
                                      {"VR_BASE_ISENTAS_ICMS", "VR_BASE_ISENTAS_ICMS"},
                                      {"VR_BASE_NAO_TRIB_ICMS", "VR_BASE_NAO_TRIB_ICMS"},
                                      {"VR_BASE_PIS", "VR_BASE_PIS"},
                                      {"VR_PIS", "VR_PIS"},
                                      {"VR_BASE_COFINS", "VR_BASE_COFINS"},
                                      {"VR_COFINS", "VR_COFINS"},
                                      {"VR_BASE_IPI", "VR_BASE_IPI"},
                                      {"VR_IPI", "VR_IPI+NVALORIPI"},
                                      {"VR_FRETE", "VR_FRETE"},
                                      {"VR_SEGURO", "VR_SEGURO"},
                                      {"VR_DESPESAS", "VR_DESPESAS"},
                                      {"VR_CUSTO_ADIC", "VR_CUSTO_ADIC"},
                                      {"VR_CUSTO_ADIC_FRETE", "VR_CUSTO_ADIC_FRETE"},
                                      {"VR_DESP_ADU", "VR_DESP_ADU"},
                                      {"VR_IOF", "VR_IOF"},
                                      {"VR_II", "VR_II"}};
    QString somas;
    // Each column is summed on its own and only then added, with coalesce around each sum. For the
    // two lines of company 2 above, the discount gives 4.5 + 1.5 = 6.00, whereas adding the
    // columns line by line would give null in both.
    for (const auto& s : somadas) {
        QStringList partes;
        for (const QString& c : QString::fromLatin1(s[1]).split(u'+'))
            partes << QStringLiteral("coalesce(sum(ni.%1), 0)").arg(c);
        // Scaled to whole ten-thousandths, the unit Currency::FromUnits takes: 6.00 becomes 60000.
        // The comparison is then exact, with no floating point in between.
        somas += QStringLiteral(", cast((%1) * 10000 as bigint)").arg(partes.join(u'+'));
    }
    // The expected stretches from left to right, 4 + 16 + 4 + 8 = 32. An empty title stands for a
    // column outside any group; neighbouring ones are not merged, so adding or moving a column
    // changes these counts.
    const QStringList faixas = QStringList{QString(), QStringLiteral("Documento"), QString(), QStringLiteral("Produto")} +
                               QStringList(16, QString()) +
                               QStringList{QStringLiteral("ICMS"), QStringLiteral("PIS"), QStringLiteral("COFINS"),
                                           QStringLiteral("IPI")} +
                               QStringList(8, QString());
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        // Set before the form is opened, and a new form is made each round, so the zero footer
        // checked before the search is that of a grid never filled.
        DefinirEmpresa(empresa);
        auto tela = Abrir();
        TDBGrid& grade = *tela->dbgResultados;
        TColumns& cols = grade.Columns();
        // The explicit return type matters: without it the lambda would return the column by value
        // instead of the grid's own.
        const auto coluna = [&](const char* Campo) -> TColumn& { return cols[cols.IndexOf(QLatin1String(Campo))]; };
        EXPECT_EQ(grade.TextoRodape(coluna("VR_TOTAL")).trimmed(), QStringLiteral("0,00")) << "before a search";
        Neutra(*tela);
        tela->btnPesquisarClick();
        QStringList bandas;
        for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) bandas << t.Titulo;
        EXPECT_EQ(bandas, faixas);
        // No join to produtos at all, so this count includes the lines of unregistered products;
        // the screen must show as many.
        const auto plano = Consultar(
            QStringLiteral("select count(*)%1 from notas n join notas_items ni on ni.nota_id = n.id "
                           "where n.acodempresa = '%2' and n.dvenda between '2026-10-21 00:00' and '2026-10-21 23:59:59' "
                           "and n.astatus in ('E', 'T', 'C', 'D', 'M') and n.modelo <> '00'")
                .arg(somas, QLatin1String(empresa)));
        ASSERT_EQ(plano.size(), 1);
        EXPECT_EQ(tela->Model().GetDataSet().RecordCount(), plano[0].value(0).toInt()) << "the line of no product too";
        for (size_t i = 0; i < std::size(somadas); ++i) {
            SCOPED_TRACE(somadas[i][0]);
            // Value 0 of the row is the count, so the sum for somadas[i] sits at i + 1, in the
            // order somas was built.
            const Currency soma = Currency::FromUnits(plano[0].value(int(i) + 1).toLongLong());
            TColumn& c = coluna(somadas[i][0]);
            // The value is compared in full and the text at two decimals, so a difference hidden
            // by rounding is still caught. The width is measured on the untrimmed text.
            EXPECT_EQ(grade.ValorRodape(c).value<Currency>(), soma);
            EXPECT_EQ(grade.TextoRodape(c).trimmed(), FormatCurr(QStringLiteral(",0.00"), soma));
            EXPECT_GE(grade.TextoRodape(c).size(), 12) << "twelve places wide";
        }
        // The units' short titles spelt out, as the title's tooltip reads them.
        TDataSetModel& modelo = grade.Model();
        QStringList dicas;
        // Collects only the titles that have a tooltip, so the comparison below also fails if
        // another column gains one or the two change order.
        for (int v = 0; v < modelo.columnCount(); ++v)
            if (const QString d = modelo.headerData(v, Qt::Horizontal, Qt::ToolTipRole).toString(); !d.isEmpty())
                dicas << modelo.headerData(v, Qt::Horizontal).toString() + QStringLiteral(": ") + d;
        EXPECT_EQ(dicas.join(u'|'), QStringLiteral("UMC: Unidade de Medida da Nota|UMI: Unidade Interna"));
        // Prices, rates, tax codes and quantities in mixed units have no meaningful sum, so their
        // columns must carry no footer.
        for (const char* semSoma : {"NPRECO", "NPERCICMS", "CST_PIS", "CST_COFINS", "CST_IPI", "NQTDE"})
            EXPECT_EQ(coluna(semSoma).Rodape().Tipo, trNenhum) << semSoma;
    }
}

}  // namespace tst_fmConAvanNotasItems_impl
