// The fiscal-document console headless over the fixture's notes: the filters
// as a table (what the grid lists and what the totals count and sum), the
// rules of the filter panel, colours, sorting, and the document actions'
// enabling and decisions.
#include "BancoConNotas.h"
#include "VigiaGrade.h"

#include <CustomEdit.h>
#include <ActnList.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <Variants.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace tst_fmConNotasFiscais_impl {

using TTela = TfrmConNotasFiscais;

struct TCasoFiltro {
    const char* Nome;
    std::function<void(TTela&)> Marcar;
    const char* Ids;    // grid rows, in note order
    const char* Qtde;   // the totals' count
    const char* Total;  // the totals' accounting value
};

const TCasoFiltro CasosFiltro[] = {
    // Today's regular outbound notes of the company; note 1 sits in two invoices: two rows, counted and summed once.
    {"defaults", [](TTela&) {}, "1,1,4", "2", "500,00"},
    // With every box unticked the company's whole table, never another company's note 6.
    {"nothing ticked",
     [](TTela& t) {
         for (QCheckBox* c : {t.chkDataIni, t.chkDataFin, t.chkTipo, t.chkStatus}) c->setChecked(false);
     },
     "1,1,2,3,4,5,7", "6", "2.200,00"},
    {"remarks with % as typed",
     [](TTela& t) { t.edtProcura->SetText(QStringLiteral("%50%")); }, "1,1", "1", "100,00"},
    {"remarks start with the text", [](TTela& t) { t.edtProcura->SetText(QStringLiteral("ENTREGA")); }, "1,1", "1",
     "100,00"},
    {"remarks do not start with 50", [](TTela& t) { t.edtProcura->SetText(QStringLiteral("50")); }, "", "0", "0,00"},
    // Notes without an order leave the grid and the totals alike.
    {"order number",
     [](TTela& t) {
         t.chkNumeroPedido->setChecked(true);
         t.edtNumeroPedido->SetText(QStringLiteral("555"));
     },
     "4", "1", "400,00"},
    {"cancelled", [](TTela& t) { t.rbStatus[1]->setChecked(true); }, "2", "1", "200,00"},
    {"cancelled at SEFAZ", [](TTela& t) { t.rbStatus[5]->setChecked(true); }, "7", "1", "700,00"},
    {"inbound", [](TTela& t) { t.cboTipo->setCurrentIndex(0); }, "3", "1", "300,00"},
    {"document of another day",
     [](TTela& t) {
         t.chkDataIni->setChecked(false);
         t.chkDataFin->setChecked(false);
         t.chkDocumento->setChecked(true);
         t.edtDocumento->SetText(QStringLiteral("105"));
     },
     "5", "1", "500,00"},
    {"model NFC-e",
     [](TTela& t) {
         t.chkModelo->setChecked(true);
         t.cboModelo->setCurrentIndex(TModelosDocFiscal::IndiceDoCodigo(QStringLiteral("65")));
     },
     "4", "1", "400,00"},
    {"CFOP list",
     [](TTela& t) {
         t.chkCFOP->setChecked(true);
         t.edtCFOP->SetText(QStringLiteral("5102,6102"));
     },
     "1,1", "1", "100,00"},
    {"period by entry date",
     [](TTela& t) {
         t.cboTipoData->setCurrentIndex(1);
         t.edtDataIni->SetAsDateTime(EncodeDate(2026, 12, 10));
         t.edtDataFin->SetAsDateTime(EncodeDate(2026, 12, 10));
     },
     "5", "1", "500,00"},
    {"customer",
     [](TTela& t) {
         t.chkCodigo->setChecked(true);
         t.edtCodigo->SetText(QStringLiteral("000007"));
     },
     "1,1", "1", "100,00"},
};

class TConNotasTest : public TBancoConNotas {};

TEST_F(TConNotasTest, FiltersListTheNotesAndTheTotalsCountEachOnce) {
    for (const TCasoFiltro& c : CasosFiltro) {
        SCOPED_TRACE(c.Nome);
        TTela& t = Abrir();
        c.Marcar(t);
        t.btnPesquisarClick();
        QStringList ids = Ids().split(u',', Qt::SkipEmptyParts);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids.join(u','), QLatin1String(c.Ids));
        EXPECT_EQ(t.edtQtdeRegistros->Text(), QLatin1String(c.Qtde));
        EXPECT_EQ(t.TextoTotal(QStringLiteral("VALOR_CONTABIL")), QString::fromUtf8(c.Total));
    }
}

// A note kept and sent, SEFAZ's answer not yet stored: its own filter finds it, no other status filter does, and
// the grid names its status instead of leaving the column empty.
TEST_F(TConNotasTest, NoteWaitingForSefazAnswerHasItsFilterAndItsStatusText) {
    Nota(8, "S", "55", "R", 108, "2026-12-13 10:00:00", 800, {});
    TTela& t = Abrir();
    ASSERT_EQ(t.rbStatus[6]->text(), QStringLiteral("Aguard. Retorno SEFAZ"));
    t.rbStatus[6]->setChecked(true);
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(), u"8");
    EXPECT_EQ(t.edtQtdeRegistros->Text(), u"1");
    EXPECT_EQ(t.TextoTotal(QStringLiteral("VALOR_CONTABIL")), u"800,00");
    EXPECT_EQ(t.cdsDados.FieldByName(QStringLiteral("DESC_STATUS")).AsString().trimmed(), u"Ag. Retorno SEFAZ");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        t.rbStatus[i]->setChecked(true);
        t.btnPesquisarClick();
        EXPECT_FALSE(Ids().split(u',').contains(u"8"));
    }
}

// More notes than a packet: the count and totals read them all, so the grid must show its first rows before
// they are asked, and the footer must still equal a plain query's over every note.
TEST_F(TConNotasTest, FirstRowsArePaintedBeforeTheTotalsAndTheTotalsCoverEveryNote) {
    Executar(QStringLiteral(R"(execute block as
declare i integer = 1000;
begin
  while (i < 1250) do
  begin
    insert into notas (id, tipo, modelo, astatus, documento, serie, dvenda, dentsaid, valor_contabil, nvalordesc,
                       ntotdescit, emitida, sestacao, acodempresa)
    values (:i, 'S', '55', 'E', :i, '1', timestamp '2026-12-13 10:00:00', timestamp '2026-12-13 10:00:00',
            :i + 0.25, 0, 0, 'T', 1, '1');
    i = i + 1;
  end
end)"));
    TTela& t = Abrir();
    TVigiaGrade vigia(*t.dbgResultados);
    t.qrySum.BeforeOpen = [&](TDataSet&) { vigia.Abriu(); };
    t.btnPesquisarClick();
    EXPECT_EQ(vigia.Aberturas, QList<bool>{true});
    EXPECT_TRUE(t.cdsDados.MoreRows());
    QApplication::processEvents();
    const auto plana = Consultar(QStringLiteral("select count(*), sum(valor_contabil) from notas where acodempresa = "
                                                "'1' and tipo = 'S' and astatus in ('E', 'T') and dvenda between "
                                                "'2026-12-13' and '2026-12-13 23:59:59'"))
                           .value(0);
    EXPECT_EQ(t.edtQtdeRegistros->Text(), plana.value(0).toString());
    EXPECT_EQ(t.TextoTotal(QStringLiteral("VALOR_CONTABIL")),
              FormatCurr(QStringLiteral("###,###,###,##0.00"), VarToCurr(plana.value(1))));
    // Painted under its own column, below the rows.
    TDBGrid& grade = *t.dbgResultados;
    const TColumn& valor = grade.Columns()[grade.Columns().IndexOf(QStringLiteral("VALOR_CONTABIL"))];
    int mostrada = -1;
    for (int v = 0; v < grade.Model().columnCount(); ++v)
        if (grade.ColumnOf(v) == &valor) mostrada = v;
    ASSERT_GE(mostrada, 0);
    EXPECT_EQ(grade.RetanguloRodape(valor).width(), grade.columnWidth(mostrada));
    EXPECT_GE(grade.RetanguloRodape(valor).top(), grade.viewport()->geometry().bottom());
}

// The ten sums each under its own column: those of a plain query over the
// notes the search shows (today's regular outbound notes of the company),
// the other company's note and the cancelled one left out.
TEST_F(TConNotasTest, TenTotalsUnderTheirColumnsAreThePlainSums) {
    Executar(QStringLiteral("update notas set valor_frete = id * 1.10, valor_ipi = id * 0.25, nvalordesc = id, "
                            "ntotdescit = 0.05, base_icms_normal = id * 10, vr_icms_normal = id * 1.8, "
                            "base_icms_subst = id * 3, vr_icms_subst = id * 0.33, base_iss = id * 7, vr_iss = id * 0.35"));
    TTela& t = Abrir();
    t.btnPesquisarClick();
    const fb::Row somas =
        Consultar(QStringLiteral(
                      "select sum(valor_contabil), sum(valor_frete), sum(nvalordesc + ntotdescit), sum(base_icms_normal), "
                      "sum(vr_icms_normal), sum(valor_ipi), sum(base_icms_subst), sum(vr_icms_subst), sum(base_iss), "
                      "sum(vr_iss) from notas where acodempresa = '1' and tipo = 'S' and astatus in ('E', 'T') and "
                      "dvenda between '2026-12-13' and '2026-12-13 23:59:59'"))
            .value(0);
    const char* const colunas[] = {"VALOR_CONTABIL", "VALOR_FRETE",   "VALOR_DESCONTO", "BASE_ICMS_NORMAL",
                                   "VR_ICMS_NORMAL", "VALOR_IPI",     "BASE_ICMS_SUBST", "VR_ICMS_SUBST",
                                   "BASE_ISS",       "VR_ISS"};
    TDBGrid& grade = *t.dbgResultados;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(colunas[i]);
        const TColumn& c = grade.Columns()[grade.Columns().IndexOf(QLatin1String(colunas[i]))];
        EXPECT_EQ(grade.TextoRodape(c), FormatCurr(QStringLiteral("###,###,###,##0.00"), VarToCurr(somas.value(i))));
        EXPECT_EQ(grade.ValorRodape(c).value<Currency>(), VarToCurr(somas.value(i)));
        EXPECT_EQ(grade.AlinhamentoRodape(c), Qt::AlignRight);
    }
    EXPECT_EQ(grade.TextoRodape(grade.Columns()[grade.Columns().IndexOf(QStringLiteral("VR_ISS"))]),
              QStringLiteral("1,75")) << "notes 1 and 4 at 0,35 a unit of id";
    FotografarWidget(t, QStringLiteral("fmConNotasFiscais_totais"));
}

// A refused search leaves no footer of the search before it.
TEST_F(TConNotasTest, FailedSearchClearsTheLastTotals) {
    TTela& t = Abrir();
    t.btnPesquisarClick();
    ASSERT_EQ(t.edtQtdeRegistros->Text(), QStringLiteral("2"));
    t.qry_Pesquisa.BeforeOpen = [](TDataSet&) { throw Exception(QStringLiteral("falha de rede")); };
    EXPECT_ANY_THROW(t.btnPesquisarClick());
    EXPECT_EQ(t.edtQtdeRegistros->Text(), QString());
    EXPECT_EQ(t.TextoTotal(QStringLiteral("VALOR_CONTABIL")), QStringLiteral("0,00"));
}

TEST_F(TConNotasTest, StartDateAfterEndDateWarnsAndSearchesNothing) {
    TTela& t = Abrir();
    t.edtDataIni->SetAsDateTime(EncodeDate(2026, 12, 14));
    t.btnPesquisarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A data inicial não pode ser maior do que a final!"));
    EXPECT_FALSE(t.cdsDados.Active());
}

// Without "CNF_TODOS_CLI" the participant box is locked on; an unknown code keeps it on with 000000, which
// matches no note, and unticking the direction drops the participant restriction with it.
TEST_F(TConNotasTest, UserLimitedToOneParticipantNeverListsEveryone) {
    GravarDireitos(8, "FFFFFF", QStringLiteral("CNF_TODOS_CLI"));
    Logar(8);
    TTela& t = Abrir();
    EXPECT_TRUE(t.chkCodigo->isChecked());
    EXPECT_FALSE(t.chkCodigo->isEnabled());
    t.edtCodigo->SetText(QStringLiteral("999"));
    t.edtCodigoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cliente não cadastrado"));
    EXPECT_EQ(t.edtCodigo->Text(), QStringLiteral("000000"));
    EXPECT_TRUE(t.chkCodigo->isChecked());
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(), QString());
    t.chkTipo->setChecked(false);
    EXPECT_FALSE(t.chkCodigo->isChecked());
}

TEST_F(TConNotasTest, RowsAreColouredByStatus) {
    TTela& t = Abrir();
    t.chkStatus->setChecked(false);
    t.chkDataIni->setChecked(false);
    t.btnPesquisarClick();
    Executar(QStringLiteral("update notas set ag_marc_preco = 'T' where id = 5"));
    t.btnPesquisarClick();
    const struct {
        int Id;
        QColor Cor;
    } casos[] = {{4, Qt::black}, {5, Qt::gray}, {2, Qt::red}, {7, QColor(0x80, 0, 0)}};
    TColumn& coluna = *t.dbgResultados->ColumnOf(0);
    for (const auto& c : casos) {
        IrPara(c.Id);
        TCellStyle estilo;
        t.dbgResultados->OnGetCellStyle(0, coluna, estilo);
        EXPECT_EQ(estilo.Foreground, c.Cor) << "note " << c.Id;
    }
}

TEST_F(TConNotasTest, TitleClicksSortAndReverse) {
    TTela& t = Abrir();
    t.chkStatus->setChecked(false);
    t.btnPesquisarClick();
    t.dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(Ids(), QStringLiteral("1,1,2,4,7"));
    t.dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(Ids(), QStringLiteral("7,4,2,1,1"));
    t.dbgResultadosTitleClick(QStringLiteral("VALOR_DESCONTO"));
    EXPECT_EQ(t.OrdemAtual, QStringLiteral("1"));
}

TEST_F(TConNotasTest, FilterPanelTicksFollowTheUser) {
    TTela& t = Abrir();
    t.chkTipo->setChecked(false);
    t.chkCodigo->setChecked(true);
    t.chkCodigoClick();
    EXPECT_TRUE(t.chkTipo->isChecked());
    t.cboPeriodo->setCurrentIndex(1);  // "Este Mês"
    EXPECT_EQ(t.edtDataIni->Text(), QStringLiteral("01/12/2026"));
    EXPECT_EQ(t.edtDataFin->Text(), QStringLiteral("31/12/2026"));
    t.chkDataFin->setChecked(false);
    t.edtDataFin->SetText(QStringLiteral("20/12/2026"));
    EXPECT_EQ(t.cboPeriodo->currentIndex(), -1);
    EXPECT_TRUE(t.chkDataFin->isChecked());
    t.cboCampo->setCurrentIndex(TFiltrosConNotas::clChaveAcesso);
    EXPECT_EQ(t.edtProcura->maxLength(), 44);
    QTest::keyClicks(t.edtProcura, QStringLiteral("35a1-"));
    EXPECT_EQ(t.edtProcura->Text(), QStringLiteral("351"));
    t.cboModelo->setCurrentIndex(TModelosDocFiscal::IndiceDoCodigo(QStringLiteral("65")));
    EXPECT_EQ(t.edtDocumento->maxLength(), 6);
}

// The toolbar print lists the result's visible columns under the title given.
TEST_F(TConNotasTest, ListingPrintsTheResultUnderTheTitleGiven) {
    TTela& t = Abrir();
    t.btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    QString pergunta;
    modal.Esperar([&](TForm& Form) {
        pergunta = Form.Caption();
        return int(mrOk);
    });
    QString texto;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const QString pdf = FPasta.Arquivo(QStringLiteral("listagem.pdf"));
        R.ExportToPdf(pdf);
        texto = QdTeste::TextoDoPdf(pdf).simplified();
    });
    const auto semPreview = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    t.actImprimir->Execute();
    EXPECT_EQ(pergunta, QStringLiteral("Listagem de Notas Fiscais"));
    for (const char* esperado : {"Listagem de Notas Fiscais", "104", "400,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << '\n' << texto.toStdString();
}

// The title row's menu shows every grid column ticked by its visibility and toggles it.
TEST_F(TConNotasTest, ColumnMenuTogglesTheColumn) {
    TTela& t = Abrir();
    t.btnPesquisarClick();
    QMenu* menu = t.CriarMenuColunas();
    QAction* serie = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Série")) serie = a;
    ASSERT_NE(serie, nullptr);
    EXPECT_TRUE(serie->isChecked());
    serie->setChecked(false);
    TColumns& colunas = t.dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i)
        if (colunas[i].FieldName() == QStringLiteral("SERIE")) { EXPECT_FALSE(colunas[i].Visible()); }
    delete menu;
}

TEST_F(TConNotasTest, ConsoleIsPhotographed) {
    TTela& t = Abrir();
    t.chkStatus->setChecked(false);
    t.btnPesquisarClick();
    FotografarWidget(t, QStringLiteral("ConNotasFiscais"));
}

}  // namespace tst_fmConNotasFiscais_impl
