// The production screens of the hub on the demo database: each opens from
// its action and loads a demo row; the process engineering also takes a
// longer finishing time and saves it, the manual history entry writes its
// line, and the printed order and requisition of the demo come out as PDF.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadRecursos.h>
#include <fmDlgLanDiasUteis.h>
#include <fmDlgLancHistOrdemProducao.h>
#include <fmDlgMovIniciarOP.h>
#include <fmDlgParamRelOrdemProducao.h>
#include <fmEngenhariaProcessos.h>
#include <fmLanOrdemProducao.h>
#include <fmLanRequisicaoProducao.h>
#include <fmManLotes.h>
#include <fmManSituacoesOP.h>
#include <repOrdemProducao.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasProducao_impl {

class TTelasProducaoHubTest : public THubDemo {};

}  // namespace tst_uTelasRegistradasProducao_impl

using namespace tst_uTelasRegistradasProducao_impl;

TEST_F(TTelasProducaoHubTest, EngenhariaAbrePelaAcaoCarregaALinhaDemoEGrava) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirEngenhariaProcessos"))->Execute());
    std::unique_ptr<TfrmEngenhariaProcessos> tela(Aberta<TfrmEngenhariaProcessos>("frmEngenhariaProcessos"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetAsInteger(1);
    tela->edtCodigoExit();
    EXPECT_EQ(tela->dbedtDescricao->Text(), QStringLiteral("LINHA DE MÓVEIS DE MADEIRA"));
    ASSERT_EQ(tela->dbgEtapas->rowCount(), 3);
    EXPECT_EQ(tela->dbgEtapas->item(2, 2)->text(), QStringLiteral("CABINE DE PINTURA"));
    tela->dbgEtapas->item(2, 3)->setText(QStringLiteral("20"));
    tela->pgcPaginas->setCurrentWidget(tela->dbgEtapas);
    FotografarWidget(*tela, QStringLiteral("fmEngenhariaProcessos_demo"));
    tela->Salvar();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select cast(qtde as integer) from pcp_etapas where id = 3")).value(0).value(0).toInt(),
              20);
    EXPECT_FALSE(tela->Editando());
}

// "Lançar Histórico" opens the manual history entry; the line it writes goes
// to the order of the current company, not to the other company's order of
// the same code.
TEST_F(TTelasProducaoHubTest, LancarHistoricoAbrePelaAcaoEGravaNaOrdemDaEmpresa) {
    const auto linhas = [this](int Ordem) {
        return Consultar(QStringLiteral("select count(*) from pcp_ordem_historico where ordem_id = %1").arg(Ordem))
            .value(0)
            .value(0)
            .toInt();
    };
    const int antes = linhas(1), outraEmpresa = linhas(6);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& dlg = dynamic_cast<TfrmDlgLancHistOrdemProducao&>(Form);
        dlg.edtOP->SetText(QStringLiteral("1"));
        dlg.edtOPExit();
        EXPECT_EQ(dlg.edtCodProduto->Text(), QStringLiteral("230010"));
        dlg.edtObs->SetText(QStringLiteral("conferida pelo encarregado"));
        FotografarWidget(dlg, QStringLiteral("fmDlgLancHistOrdemProducao_demo"));
        dlg.btnOkClick();
        return dlg.ModalResult();
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirOPHistorico"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Histórico da OP 1 registrado com sucesso!"));
    EXPECT_EQ(linhas(1), antes + 1);
    EXPECT_EQ(linhas(6), outraEmpresa);
}

// The movement and print dialogs, each with a demo order its move admits:
// the order's product is shown and nothing is refused.
TEST_F(TTelasProducaoHubTest, OsDialogosDaOrdemAbremPelaAcaoECarregamAOrdemDaDemo) {
    const struct {
        const char* Acao;
        const char* Ordem;
        const char* Produto;
    } casos[] = {{"actAbrirMovOPIniciarProducao", "3", "230010"},     {"actAbrirMovOPPausarProducao", "2", "230011"},
                 {"actAbrirMovOPCancelarProducao", "1", "230010"},    {"actAbrirOPApontamento", "2", "230011"},
                 {"actAbrirMovOPFinalizarProducao", "3", "230010"},   {"actRelOrdemProducao", "4", "230011"},
                 {"actAbrirConHistoricoOrdemProducao", "5", "230010"}};
    QdTeste::TModalRoteirizado modal;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        modal.Esperar([&c](TForm& Form) {
            if (auto* mov = dynamic_cast<TfrmDlgMovIniciarOP*>(&Form)) {
                mov->edtOP->SetText(QLatin1String(c.Ordem));
                mov->edtOPExit();
                EXPECT_EQ(mov->edtCodProduto->Text(), QLatin1String(c.Produto));
            } else {
                auto& rel = dynamic_cast<TfrmDlgParamRelOrdemProducao&>(Form);
                rel.edtOP->SetText(QLatin1String(c.Ordem));
                rel.edtOPExit();
                EXPECT_EQ(rel.edtCodProduto->Text(), QLatin1String(c.Produto));
            }
            FotografarWidget(Form, QStringLiteral("demo_") + QLatin1String(c.Acao));
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    EXPECT_EQ(modal.Executados(), int(std::size(casos)));
}

// The registries, the launch and the attendance: each opens from its action
// and the registries load a demo row by its code.
TEST_F(TTelasProducaoHubTest, OsCadastrosELancamentosAbremPelaAcaoECarregamADemo) {
    QList<QPointer<QWidget>> abertas;
    const auto abrir = [&](const char* Acao, const char* Nome) -> QWidget* {
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute()) << Acao;
        QWidget* w = Aberta<QWidget>(Nome);
        EXPECT_NE(w, nullptr) << Nome << " not opened by " << Acao;
        abertas << w;
        return w;
    };
    if (auto* r = dynamic_cast<TfrmCadRecursos*>(abrir("actAbrirCadRecursos", "frmCadRecursos"))) {
        r->edtCodigo->SetAsInteger(3);
        r->edtCodigoExit();
        EXPECT_EQ(r->edtDescricao->Text(), QStringLiteral("CABINE DE PINTURA"));
    }
    if (auto* s = dynamic_cast<TfrmManSituacoesOP*>(abrir("actAbrirOPSituacoes", "frmManSituacoesOP"))) {
        s->edtCodigo->SetAsInteger(3);
        s->edtCodigoExit();
        EXPECT_EQ(s->edtDescricao->Text(), QStringLiteral("PARADA PARA MANUTENÇÃO"));
    }
    if (auto* l = dynamic_cast<TfrmManLotes*>(abrir("actAbrirManLotes", "frmManLotes"))) {
        l->edtCodigo->SetAsInteger(23004);
        l->edtCodigoExit();
        EXPECT_EQ(l->edtCodProduto->Text(), QStringLiteral("230011"));
        EXPECT_EQ(l->dbgSeries->rowCount(), 5);
        FotografarWidget(*l, QStringLiteral("demo_fmManLotes"));
    }
    EXPECT_NE(dynamic_cast<TfrmDlgLanDiasUteis*>(abrir("actAbrirDiasUteis", "frmDlgLanDiasUteis")), nullptr);
    EXPECT_NE(dynamic_cast<TfrmLanOrdemProducao*>(abrir("actAbrirOPLancamento", "frmLanOrdemProducao")), nullptr);
    EXPECT_NE(
        dynamic_cast<TfrmLanRequisicaoProducao*>(abrir("actAbrirAtendRequsicaoProducao", "frmLanRequisicaoProducao")),
        nullptr);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    for (const QPointer<QWidget>& w : abertas) delete w.data();
}

// The demo's finished order printed from "Visualizar Ordem de Produção" and
// its waiting requisition, both read back from their PDF.
TEST_F(TTelasProducaoHubTest, AOrdemEARequisicaoDaDemoSaemEmPdf) {
    QdTeste::TPastaTemporaria pasta;
    QStringList textos;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        const QString pdf = pasta.Arquivo(QStringLiteral("producao%1.pdf").arg(textos.size()));
        Relatorio.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            QFile::copy(pdf, fotos + QStringLiteral("/demo_producao_%1.pdf").arg(textos.size()));
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        textos << QString::fromUtf8(texto.readAllStandardOutput());
    });
    const auto fim = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& dlg = dynamic_cast<TfrmDlgParamRelOrdemProducao&>(Form);
        dlg.edtOP->SetText(QStringLiteral("4"));
        dlg.edtOPExit();
        dlg.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelOrdemProducao"))->Execute());
    TqrRequisicaoProducao::Imprimir(1);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("MESA DE CENTRO DE PINUS"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("PARAFUSO"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].contains(QStringLiteral("PARAFUSO"))) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains(QStringLiteral("Aguardando Atendimento"))) << textos[1].toStdString();
}
