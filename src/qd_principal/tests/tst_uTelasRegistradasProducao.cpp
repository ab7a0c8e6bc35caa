// The production screens of the hub on the demo database: each opens from
// its action and loads a demo row; the registries, the launch and the
// attendance save through their own buttons, and a bad value on the launch
// or the attendance is told in Portuguese and keeps what was typed; the
// process engineering also takes a longer finishing time and saves it, the
// manual history entry writes its line, and the printed order and
// requisition of the demo come out as PDF.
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

#include <SysUtils.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uTelasRegistradasProducao_impl {

class TTelasProducaoHubTest : public THubDemo {};

// The launch screen filled with Qtde benches of the demo, ending on Fim.
void PreencherLancamento(TfrmLanOrdemProducao& F, int Qtde, const QString& Fim) {
    F.edtCodProduto->SetText(QStringLiteral("230010"));
    F.edtCodProdutoExit();
    F.edtQtdProduzir->SetAsInteger(Qtde);
    F.edtSituacao->SetAsInteger(1);
    F.edtSituacaoExit();
    F.edtObs->SetText(QStringLiteral("PEDIDO DA FEIRA"));
    F.edtDataInicio->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy   hh:nn"), Now().Value() + 1.0 / 24));
    F.edtDataFim->setText(Fim);
}

QString DaquiATresDias() { return FormatDateTime(QStringLiteral("dd/mm/yyyy   hh:nn"), Now().Value() + 3); }

// The button of Tela captioned Texto, for the screens that keep no member of it.
QPushButton* Botao(QWidget& Tela, const QString& Texto) {
    for (QPushButton* b : Tela.findChildren<QPushButton*>())
        if (b->text() == Texto) return b;
    return nullptr;
}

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

// Each screen opened from its action changes a demo row (or enters a new
// one) and saves through its own button; the row read back plainly holds
// what was typed, and the only message is the screen's word of success.
TEST_F(TTelasProducaoHubTest, CadaTelaGravaPeloSeuBotaoNaDemo) {
    const struct {
        const char* Acao;
        const char* Tela;
        std::function<void(QWidget&)> AlterarEGravar;
        const char* Releitura;
        const char* Esperado;
        const char* Aviso;
    } casos[] = {
        {"actAbrirCadRecursos", "frmCadRecursos",
         [](QWidget& W) {
             auto& r = dynamic_cast<TfrmCadRecursos&>(W);
             Botao(r, QStringLiteral("Incluir"))->click();
             r.edtDescricao->SetText(QStringLiteral("lixadeira orbital"));
             Botao(r, QStringLiteral("Salvar"))->click();
             EXPECT_EQ(r.edtCodigo->Text(), QStringLiteral("4"));
         },
         "select descricao from pcp_recursos where id = 4", "LIXADEIRA ORBITAL", nullptr},
        {"actAbrirOPSituacoes", "frmManSituacoesOP",
         [](QWidget& W) {
             auto& s = dynamic_cast<TfrmManSituacoesOP&>(W);
             s.edtCodigo->SetAsInteger(3);
             s.edtCodigoExit();
             s.edtDescricao->SetText(QStringLiteral("PARADA PARA LIMPEZA"));
             s.btnGravar->click();
         },
         "select descricao from pcp_ordem_situacoes where id = 3", "PARADA PARA LIMPEZA", nullptr},
        {"actAbrirOPLancamento", "frmLanOrdemProducao",
         [this](QWidget& W) {
             auto& l = dynamic_cast<TfrmLanOrdemProducao&>(W);
             PreencherLancamento(l, 7, DaquiATresDias());
             Caixas.Responder(IDYES);
             l.btnLancar->click();
         },
         "select o.acodproduto, cast(o.qtde_produzir as integer), o.status, r.status from pcp_ordem o join "
         "pcp_requisicoes r on (r.id = o.requisicao_id and r.acodempresa = o.acodempresa) where o.acodempresa = '1' "
         "and o.observacao = 'PEDIDO DA FEIRA'",
         "230010:7:LA:D", "Ordem de Produção e Requisição do Estoque lançada com sucesso."},
        {"actAbrirAtendRequsicaoProducao", "frmLanRequisicaoProducao",
         [this](QWidget& W) {
             auto& r = dynamic_cast<TfrmLanRequisicaoProducao&>(W);
             r.dbeNumRequisicao->SetAsInteger(1);
             r.dbeNumRequisicaoExit();
             ASSERT_EQ(r.dbgItens->rowCount(), 3);
             r.dbgItens->item(0, 5)->setText(QStringLiteral("22"));
             Caixas.Responder(IDYES);
             r.btnAtender->click();
         },
         "select r.status, cast(i.qtde_atendida as integer) from pcp_requisicoes r join pcp_requisicoes_items i on "
         "(i.requisicao_id = r.id) where r.id = 1 and r.acodempresa = '1' and i.item_id = 1",
         "T:22", "Registro Gravado com Sucesso!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Caixas.Limpar();
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        std::unique_ptr<QWidget> tela(Aberta<QWidget>(c.Tela));
        ASSERT_NE(tela, nullptr);
        c.AlterarEGravar(*tela);
        EXPECT_EQ(Caixas.Ultima().Texto, c.Aviso ? QString::fromUtf8(c.Aviso) : QString());
        EXPECT_EQ(Linhas(QLatin1String(c.Releitura)), QString::fromUtf8(c.Esperado));
    }
}

// The main entry screens refuse a bad value with their Portuguese message,
// keep every value typed and write nothing.
TEST_F(TTelasProducaoHubTest, ValorErradoNaTelaDaDemoAvisaEMantemODigitado) {
    const struct {
        const char* Acao;
        const char* Tela;
        std::function<void(QWidget&)> DigitarEGravar;
        const char* Mensagem;
        std::function<QString(QWidget&)> Digitado;
        const char* Esperado;
        const char* Contagem;
    } casos[] = {
        {"actAbrirOPLancamento", "frmLanOrdemProducao",
         [](QWidget& W) {
             auto& l = dynamic_cast<TfrmLanOrdemProducao&>(W);
             PreencherLancamento(l, 7, QStringLiteral("31/02/2027   10:00"));
             l.btnLancar->click();
         },
         "Data inválida",
         [](QWidget& W) {
             auto& l = dynamic_cast<TfrmLanOrdemProducao&>(W);
             return l.edtCodProduto->Text() + u'|' + l.edtQtdProduzir->Text() + u'|' + l.edtObs->Text() + u'|' +
                    l.edtDataFim->text();
         },
         "230010|7|PEDIDO DA FEIRA|31/02/2027   10:00", "select count(*) from pcp_ordem where acodempresa = '1'"},
        {"actAbrirAtendRequsicaoProducao", "frmLanRequisicaoProducao",
         [](QWidget& W) {
             auto& r = dynamic_cast<TfrmLanRequisicaoProducao&>(W);
             r.dbeNumRequisicao->SetAsInteger(1);
             r.dbeNumRequisicaoExit();
             r.dbgItens->item(0, 5)->setText(QStringLiteral("vinte"));
             r.btnAtender->click();
         },
         "Quantidade atendida inválida no material 230001: vinte",
         [](QWidget& W) {
             auto& r = dynamic_cast<TfrmLanRequisicaoProducao&>(W);
             return r.dbeNumRequisicao->Text() + u'|' + r.dbgItens->item(0, 5)->text();
         },
         "1|vinte", "select count(*) from pcp_requisicoes where acodempresa = '1' and status = 'D'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Caixas.Limpar();
        const QString antes = Linhas(QLatin1String(c.Contagem));
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        std::unique_ptr<QWidget> tela(Aberta<QWidget>(c.Tela));
        ASSERT_NE(tela, nullptr);
        c.DigitarEGravar(*tela);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(c.Digitado(*tela), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Linhas(QLatin1String(c.Contagem)), antes);
    }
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
