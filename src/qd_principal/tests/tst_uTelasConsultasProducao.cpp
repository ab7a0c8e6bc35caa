// The production queries of the hub on the demo database: the advanced
// order query and the requisition query open from their actions, and what
// each filter lists is what a plain query over the demo's rows selects; the
// order summary counts as a plain grouping does; the grids export to a
// workbook read back and print as the ad-hoc listing, read back from its PDF.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <PlanilhasLidas.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dmConAvanOrdemProducaoModel.h>
#include <dmConRequisicoesProducaoModel.h>
#include <dmConfigEmpresa.h>
#include <fmConAvanOrdemProducao.h>
#include <fmConRequisicoesProducao.h>
#include <fmLanRequisicaoProducao.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace tst_uTelasConsultasProducao_impl {

class TConsultasProducaoHubTest : public THubDemo {
protected:
    TConsultasProducaoHubTest() {
        // Both queries are offered to the factories' personalisation only.
        Config->SetCodCliente(4);
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    template <class T>
    std::unique_ptr<T> Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        return std::unique_ptr<T>(Aberta<T>(Nome));
    }
    // One column of a dataset, every row, joined by commas.
    static QString Coluna(TDataSet& D, const char* Campo) {
        QStringList s;
        for (D.First(); !D.Eof(); D.Next()) s << D.FieldByName(QLatin1String(Campo)).AsString().trimmed();
        D.First();
        return s.join(u',');
    }
    // The first column of a plain query, joined by commas.
    QString Plano(const QString& Sql) { return Linhas(Sql).replace(u';', u','); }
    QString TextoDoPdf(TQuickRep& R, const QString& Nome) {
        const QString pdf = Pasta.Arquivo(Nome + QStringLiteral(".pdf"));
        R.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            QFile::copy(pdf, fotos + u'/' + Nome + QStringLiteral(".pdf"));
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput());
    }
    QList<QStringList> Exportar(TfrmCustomConAvan& Tela, const QString& Nome) {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([](TForm& Escolha) {
            auto* lista = Escolha.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
            lista->setCurrentItem(lista->findItems(QStringLiteral("Documento Excel"), Qt::MatchExactly).value(0));
            return int(mrOk);
        });
        const QString xlsx = Pasta.Arquivo(Nome);
        Tela.mxDBGridExport1.FileName = xlsx;
        Tela.mxDBGridExport1.Execute();
        return QdTeste::CelulasXlsx(xlsx);
    }
};

// The screen with every box unticked, the period too, and the fields empty.
void Desmarcar(TfrmConAvanOrdemProducao& T) {
    for (TztEdit* e : {T.edtOP, T.edtLote, T.edtCodProduto, T.edtObs, T.edtNrRequisicao}) e->SetText(QString());
    for (QCheckBox* c : {T.chkPeriodo, T.chkOP, T.chkLote, T.chkProduto, T.chkObs, T.chkNrRequisicao}) c->setChecked(false);
    for (QCheckBox* c : T.chkPrioridades) c->setChecked(false);
    for (QCheckBox* c : T.chkPares) c->setChecked(false);
}

void Periodo(TfrmConAvanOrdemProducao& T, int Tipo, const QDate& De, const QDate& Ate) {
    T.chkPeriodo->setChecked(true);
    T.rgPeriodos->button(Tipo)->setChecked(true);
    T.fmePeriodo1->SetDataInicial(QVariant::fromValue(FromQDate(De)));
    T.fmePeriodo1->SetDataFinal(QVariant::fromValue(FromQDate(Ate)));
}

// Every filter of the order query lists exactly the orders of company '1' a
// plain query selects: the products joined in the order's own company (the
// bench is carried by both), the requisition present, by number.
TEST_F(TConsultasProducaoHubTest, OrdensFiltradasComoAConsultaSimplesDaDemo) {
    auto tela = Abrir<TfrmConAvanOrdemProducao>("actAbrirOPConsultaAvancada", "frmConAvanOrdemProducao");
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->chkPeriodo->isChecked());
    EXPECT_EQ(tela->rgPeriodos->checkedId(), int(TConAvanOrdemProducaoModel::dtLancamento));
    using TT = TfrmConAvanOrdemProducao;
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        const char* Onde;
    } casos[] = {
        {"nothing ticked", [](TT&) {}, "1 = 1"},
        {"launched between two days, the last one whole",
         [](TT& T) { Periodo(T, 0, QDate(2026, 12, 9), QDate(2026, 12, 11)); },
         "o.dt_lancamento >= '2026-12-09' and o.dt_lancamento < '2026-12-12'"},
        {"finished on a day, at 16:40",
         [](TT& T) { Periodo(T, 4, QDate(2026, 12, 7), QDate(2026, 12, 7)); },
         "o.dt_fim >= '2026-12-07' and o.dt_fim < '2026-12-08'"},
        {"planned start", [](TT& T) { Periodo(T, 1, QDate(2026, 12, 10), QDate(2026, 12, 16)); },
         "o.dt_prev_inicio >= '2026-12-10' and o.dt_prev_inicio < '2026-12-17'"},
        {"order number", [](TT& T) { T.edtOP->SetText(QStringLiteral("3")); }, "o.cod_ordem = '3'"},
        {"lot", [](TT& T) { T.edtLote->SetText(QStringLiteral("6")); }, "o.lote_id = 3101"},
        {"product", [](TT& T) { T.edtCodProduto->SetText(QStringLiteral("230010")); }, "o.acodproduto = '230010'"},
        {"observation contains", [](TT& T) { T.edtObs->SetText(QStringLiteral("PEDIDO")); },
         "o.observacao like '%PEDIDO%'"},
        {"an apostrophe is a letter like any other", [](TT& T) { T.edtObs->SetText(QStringLiteral("D'AGUA")); },
         "1 = 0"},
        {"requisition number", [](TT& T) { T.edtNrRequisicao->SetText(QStringLiteral("3")); }, "o.requisicao_id = 3"},
        {"a requisition that is no number adds nothing",
         [](TT& T) { T.edtNrRequisicao->SetText(QStringLiteral("3A")); }, "1 = 1"},
        {"high and low priority",
         [](TT& T) {
             T.chkPrioridades[0]->setChecked(true);
             T.chkPrioridades[2]->setChecked(true);
         },
         "o.prioridade in ('1', '3')"},
        {"open in production and closed finished",
         [](TT& T) {
             T.chkPares[TConAvanOrdemProducaoModel::parAbertaProducao]->setChecked(true);
             T.chkPares[TConAvanOrdemProducaoModel::parFechadaFinalizada]->setChecked(true);
         },
         "o.status in ('AB', 'FE') and o.fase in ('EP', 'FI')"},
        {"product and pair together",
         [](TT& T) {
             T.edtCodProduto->SetText(QStringLiteral("230010"));
             T.chkPares[TConAvanOrdemProducaoModel::parAbertaPausada]->setChecked(true);
         },
         "o.acodproduto = '230010' and o.status = 'AB' and o.fase = 'PA'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Desmarcar(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        const QString esperado = Plano(
            QStringLiteral("select o.cod_ordem from pcp_ordem o where o.acodempresa = '1' and exists (select 1 from "
                           "pcp_requisicoes r where r.id = o.requisicao_id) and (%1) order by o.cod_ordem")
                .arg(QLatin1String(c.Onde)));
        EXPECT_EQ(Coluna(tela->Model().GetDados(), "COD_ORDEM"), esperado);
        EXPECT_EQ(tela->edtQtdRegistros->text().toInt(), esperado.isEmpty() ? 0 : esperado.count(u',') + 1);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
    // The typed filters tick their boxes.
    Desmarcar(*tela);
    tela->edtLote->setText(QStringLiteral("6"));
    EXPECT_TRUE(tela->chkLote->isChecked());
    tela->edtLote->setText(QStringLiteral("  "));
    EXPECT_FALSE(tela->chkLote->isChecked());
}

// The summary is the plain grouping of the company's orders by situation
// and pair, in the pairs' order; the totals are its columns' sums, and an
// order whose requisition is gone is counted there though not listed.
TEST_F(TConsultasProducaoHubTest, ResumoContaAsOrdensPorSituacaoEPar) {
    Executar(QStringLiteral("insert into produtos_lotes (id, acodproduto, lote) values (3199, '230010', '99')"));
    Executar(QStringLiteral("insert into pcp_ordem (id, cod_ordem, acodproduto, linha_id, lote_id, qtde_produzir, "
                            "dt_lancamento, prioridade, status, fase, situacao_id, requisicao_id, acodempresa) values "
                            "(3199, '99', '230010', 1, 3199, 1, '2026-12-12 08:00', '2', 'LA', 'PP', 1, 9999, '1')"));
    auto tela = Abrir<TfrmConAvanOrdemProducao>("actAbrirOPConsultaAvancada", "frmConAvanOrdemProducao");
    ASSERT_NE(tela, nullptr);
    Desmarcar(*tela);
    tela->btnPesquisarClick();
    EXPECT_FALSE(Coluna(tela->Model().GetDados(), "COD_ORDEM").split(u',').contains(QStringLiteral("99")));

    using M = TConAvanOrdemProducaoModel;
    QStringList esperado;
    std::array<int, M::QtdPares> totais{};
    for (int par = 0; par < M::QtdPares; ++par) {
        const auto linhas = Consultar(QStringLiteral("select s.descricao, count(*) from pcp_ordem o join "
                                                     "pcp_ordem_situacoes s on s.id = o.situacao_id where "
                                                     "o.acodempresa = '1' and o.status = :s and o.fase = :f group by "
                                                     "s.descricao order by s.descricao"),
                                      {{QStringLiteral("s"), M::StatusDoPar(par)}, {QStringLiteral("f"), M::FaseDoPar(par)}});
        for (const auto& l : linhas) {
            QStringList linha{l.value(0).toString().trimmed()};
            for (int coluna = 0; coluna < M::QtdPares; ++coluna)
                linha << QString::number(coluna == par ? l.value(1).toInt() : 0);
            esperado << linha.join(u':');
            totais[par] += l.value(1).toInt();
        }
    }
    TClientDataSet& r = tela->Model().GetResumo();
    QStringList lido;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList linha{r.FieldByName(QStringLiteral("DESCRICAO")).AsString()};
        for (int coluna = 0; coluna < M::QtdPares; ++coluna)
            linha << r.FieldByName(M::ColunaDoPar(coluna)).AsString();
        lido << linha.join(u':');
    }
    EXPECT_EQ(lido, esperado);
    int soma = 0;
    for (int par = 0; par < M::QtdPares; ++par) {
        EXPECT_EQ(tela->edtTotais[par]->Text(), QString::number(totais[par])) << par;
        soma += totais[par];
    }
    EXPECT_EQ(soma, Linhas(QStringLiteral("select count(*) from pcp_ordem where acodempresa = '1'")).toInt());
    EXPECT_EQ(totais[M::parLancadaPreparacao], 2) << "the order without its requisition counts here";
    tela->PageControl1->setCurrentWidget(tela->tbsResumo);
    FotografarWidget(*tela, QStringLiteral("fmConAvanOrdemProducao_resumo"));

    // A pair ticked summarises that pair alone.
    tela->chkPares[M::parAbertaProducao]->setChecked(true);
    tela->btnPesquisarClick();
    EXPECT_EQ(Coluna(r, "DESCRICAO"), Plano(QStringLiteral(
                                          "select distinct s.descricao from pcp_ordem o join pcp_ordem_situacoes s on "
                                          "s.id = o.situacao_id where o.acodempresa = '1' and o.status = 'AB' and "
                                          "o.fase = 'EP' order by 1")));
}

// The listing as shown goes to a workbook and to the ad-hoc listing whole.
TEST_F(TConsultasProducaoHubTest, OrdensExportadasEListadasComoAGrade) {
    auto tela = Abrir<TfrmConAvanOrdemProducao>("actAbrirOPConsultaAvancada", "frmConAvanOrdemProducao");
    ASSERT_NE(tela, nullptr);
    Desmarcar(*tela);
    tela->chkPrioridades[0]->setChecked(true);
    FotografarWidget(*tela, QStringLiteral("fmConAvanOrdemProducao_filtros"));
    tela->btnPesquisarClick();
    ASSERT_EQ(Coluna(tela->Model().GetDados(), "COD_ORDEM"), QStringLiteral("2,6"));
    FotografarWidget(*tela, QStringLiteral("fmConAvanOrdemProducao_listagem"));

    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("ordens.xlsx"));
        int titulos = -1;
        for (int i = 0; i < celulas.size() && titulos < 0; ++i)
            if (celulas[i].contains(QStringLiteral("Nr. OP"))) titulos = i;
        ASSERT_GE(titulos, 0) << celulas.size();
        const int op = celulas[titulos].indexOf(QStringLiteral("Nr. OP"));
        const int obs = celulas[titulos].indexOf(QStringLiteral("Observação"));
        const int lancamento = celulas[titulos].indexOf(QStringLiteral("Dt. Lançamento"));
        ASSERT_GE(celulas.size(), titulos + 3);
        EXPECT_EQ(celulas[titulos + 1].value(op), QStringLiteral("2"));
        EXPECT_EQ(celulas[titulos + 2].value(op), QStringLiteral("6"));
        EXPECT_EQ(celulas[titulos + 2].value(obs), QStringLiteral("MESA PARA A FEIRA DE MÓVEIS"));
        EXPECT_EQ(celulas[titulos + 2].value(lancamento), QStringLiteral("11/12/2026 10:00"));
    }

    // The listing prints the columns left visible, as chosen for a page.
    const QStringList mostradas{"COD_ORDEM", "ADESCRICAO", "PRIORIDADE", "DESCRICAO", "OBSERVACAO"};
    TColumns& colunas = tela->dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
    std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("ORDENS DE ALTA PRIORIDADE"));
    const QString texto = TextoDoPdf(*listagem, QStringLiteral("listagem_ordens_producao"));
    for (const char* t : {"ORDENS DE ALTA PRIORIDADE", "MESA DE CENTRO DE PINUS", "URGENTE", "MESA PARA A FEIRA DE MÓVEIS",
                          "ALTA", "EM PRODUÇÃO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("CAMPINAS"))) << "a normal-priority order";

    // The row's order and its history from the listing's menu, previewed.
    QStringList previstos;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        previstos << TextoDoPdf(R, QStringLiteral("ordem_producao_%1").arg(previstos.size()));
    });
    const auto restaurar = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    ASSERT_TRUE(tela->Model().GetDados().Locate(QStringLiteral("COD_ORDEM"), QStringLiteral("2")));
    tela->ActionList1.UpdateActions();
    ASSERT_TRUE(tela->actImprimirOrdem->isEnabled());
    tela->actImprimirOrdem->Execute();
    tela->actImprimirHistorico->Execute();
    ASSERT_EQ(previstos.size(), 2);
    EXPECT_TRUE(previstos[0].contains(QStringLiteral("MESA DE CENTRO DE PINUS"))) << previstos[0].toStdString();
    EXPECT_TRUE(previstos[1].contains(QStringLiteral("HISTÓRICO DA ORDEM DE PRODUÇÃO No 2"))) << previstos[1].toStdString();
}

// Each requisition filter lists what a plain query over company '1' does:
// never company '2''s, never by approver, in the database's order.
TEST_F(TConsultasProducaoHubTest, RequisicoesFiltradasComoAConsultaSimplesDaDemo) {
    auto tela = Abrir<TfrmConRequisicoesProducao>("actAbrirConRequisicoesProducao", "frmConRequisicoesProducao");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->edtDataIni->date(), ToQDate(Date()));
    EXPECT_FALSE(tela->edtDataFin->isEnabled());
    using TT = TfrmConRequisicoesProducao;
    const auto data = [](TT& T, int Campo, int Comparador, QDate De, QDate Ate = {}) {
        T.chkData->setChecked(true);
        T.cboData->setCurrentIndex(Campo);
        T.cboDataOp->setCurrentIndex(Comparador);
        T.edtDataIni->setDate(De);
        T.edtDataFin->setDate(Ate.isValid() ? Ate : De);
    };
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        const char* Onde;
    } casos[] = {
        {"nothing", [](TT&) {}, "1 = 1"},
        {"number", [](TT& T) { T.edtProcura->SetText(QStringLiteral("3101")); }, "r.id = 3101"},
        {"remarks start",
         [](TT& T) {
             T.cboCampo->setCurrentIndex(1);
             T.edtProcura->SetText(QStringLiteral("ENTREGAR"));
         },
         "r.observacoes starting with 'ENTREGAR'"},
        {"cancelled", [](TT& T) { T.chkStatus->setChecked(true), T.cboStatus->setCurrentIndex(3); }, "r.status = 'C'"},
        {"not attended", [](TT& T) { T.chkStatus->setChecked(true), T.cboStatus->setCurrentIndex(2); },
         "r.status = 'N'"},
        {"attendant",
         [](TT& T) {
             T.chkAtendente->setChecked(true);
             T.edtCodAtendente->SetAsInteger(12);
         },
         "r.atendente_id = 12"},
        {"requester",
         [](TT& T) {
             T.chkRequisitante->setChecked(true);
             T.edtCodRequisitante->SetAsInteger(11);
         },
         "r.requisitante_id = 11"},
        {"launched on a day, any hour", [&](TT& T) { data(T, 0, 0, QDate(2026, 12, 10)); },
         "cast(r.dh_lanc as date) = '2026-12-10'"},
        {"launched on another day", [&](TT& T) { data(T, 0, 5, QDate(2026, 12, 10)); },
         "cast(r.dh_lanc as date) <> '2026-12-10'"},
        {"launched after", [&](TT& T) { data(T, 0, 1, QDate(2026, 12, 10)); }, "cast(r.dh_lanc as date) > '2026-12-10'"},
        {"launched between, the last day to its last minute",
         [&](TT& T) { data(T, 0, 6, QDate(2026, 12, 1), QDate(2026, 12, 9)); },
         "r.dh_lanc >= '2026-12-01' and r.dh_lanc < '2026-12-10'"},
        {"cancelled on a day", [&](TT& T) { data(T, 1, 0, QDate(2026, 12, 2)); },
         "cast(r.dh_canc as date) = '2026-12-02'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        tela->edtProcura->SetText(QString());
        tela->cboCampo->setCurrentIndex(0);
        for (QCheckBox* b : {tela->chkData, tela->chkStatus, tela->chkAtendente, tela->chkRequisitante})
            b->setChecked(false);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        const QString esperado = Plano(QStringLiteral("select r.id from pcp_requisicoes r where r.acodempresa = '1' and "
                                                      "r.tipo = 1 and (%1) order by r.id")
                                           .arg(QLatin1String(c.Onde)));
        QStringList lidos = Coluna(tela->Model().GetDados(), "ID").split(u',', Qt::SkipEmptyParts);
        std::sort(lidos.begin(), lidos.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(lidos.join(u','), esperado);
        EXPECT_EQ(tela->edtQtdRegistros->text().toInt(), lidos.size());
    }
}

// The lines follow the requisition chosen; the names and texts the grid
// shows; a double click opens the requisition in the attendance screen.
TEST_F(TConsultasProducaoHubTest, RequisicaoMostraSeusItensEAbreNoAtendimento) {
    auto tela = Abrir<TfrmConRequisicoesProducao>("actAbrirConRequisicoesProducao", "frmConRequisicoesProducao");
    ASSERT_NE(tela, nullptr);
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    for (int id : {1, 3101}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(d.Locate(QStringLiteral("ID"), id));
        EXPECT_EQ(Coluna(tela->Model().GetItens(), "ACODPRODUTO"),
                  Plano(QStringLiteral("select acodproduto from pcp_requisicoes_items where requisicao_id = %1 order "
                                       "by item_id")
                            .arg(id)));
    }
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_STATUS")).AsString(), QStringLiteral("Não Atendida"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("NOME_ATENDENTE")).AsString(), QStringLiteral("JOAO"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ATENDENTE_ID")).DisplayText(), QStringLiteral("012"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DH_LANC")).DisplayText(), QStringLiteral("11/12/2026 10:00:00"));
    EXPECT_EQ(tela->Model().GetItens().FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
              QStringLiteral("TÁBUA DE PINUS 2,5X30X100"));
    FotografarWidget(*tela, QStringLiteral("fmConRequisicoesProducao_resultados"));

    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("requisicoes.xlsx"));
        QStringList linha;
        for (const QStringList& l : celulas)
            if (l.contains(QStringLiteral("3101"))) linha = l;
        EXPECT_TRUE(linha.contains(QStringLiteral("Não Atendida"))) << linha.join(u'|').toStdString();
        EXPECT_TRUE(linha.contains(QStringLiteral("MARIA"))) << linha.join(u'|').toStdString();
    }

    tela->AbrirRequisicao();
    std::unique_ptr<TfrmLanRequisicaoProducao> atendimento(
        Aberta<TfrmLanRequisicaoProducao>("frmLanRequisicaoProducao"));
    ASSERT_NE(atendimento, nullptr);
    EXPECT_EQ(atendimento->dbeNumRequisicao->AsInteger(), 3101);
}

// Refusals: an end before the start searches nothing; an unknown attendant
// is told, its code back to 0 and its box unticked; a number search with
// letters is told in Portuguese, not by the database; the titles do not sort.
TEST_F(TConsultasProducaoHubTest, RequisicoesRecusamOQueNaoServe) {
    auto tela = Abrir<TfrmConRequisicoesProducao>("actAbrirConRequisicoesProducao", "frmConRequisicoesProducao");
    ASSERT_NE(tela, nullptr);
    tela->chkData->setChecked(true);
    tela->cboDataOp->setCurrentIndex(6);
    EXPECT_TRUE(tela->edtDataFin->isEnabled());
    tela->edtDataIni->setDate(QDate(2026, 12, 10));
    tela->edtDataFin->setDate(QDate(2026, 12, 9));
    tela->btnPesquisarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A data inicial não pode ser maior do que a final!"));
    EXPECT_TRUE(tela->Model().GetDados().IsEmpty());
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
    tela->chkData->setChecked(false);

    tela->chkAtendente->setChecked(true);
    tela->edtCodAtendente->SetAsInteger(99);
    tela->edtCodAtendenteExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Atendente não cadastrado"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Pesquisa de Usuários - Atendentes"));
    EXPECT_EQ(tela->edtCodAtendente->AsInteger(), 0);
    EXPECT_FALSE(tela->chkAtendente->isChecked());
    tela->edtCodRequisitante->SetAsInteger(11);
    tela->edtCodRequisitanteExit();
    EXPECT_EQ(tela->edtNomeRequisitante->Text(), QStringLiteral("MARIA"));

    tela->edtProcura->SetText(QStringLiteral("12A"));
    tela->btnPesquisar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe um número de requisição válido e tente novamente"));
    EXPECT_EQ(tela->edtProcura->Text(), QStringLiteral("12A"));
    FotografarWidget(*tela, QStringLiteral("fmConRequisicoesProducao_filtros"));

    tela->edtProcura->SetText(QString());
    tela->btnPesquisarClick();
    const QString antes = Coluna(tela->Model().GetDados(), "ID");
    tela->dbgResultados->OnTitleClick(tela->dbgResultados->Columns()[0]);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Organização não disponível."));
    EXPECT_EQ(Coluna(tela->Model().GetDados(), "ID"), antes);
}

}  // namespace tst_uTelasConsultasProducao_impl
