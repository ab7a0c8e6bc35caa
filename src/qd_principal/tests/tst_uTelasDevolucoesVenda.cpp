// The sales return screen opens from its action on the demo database: Maria
// brings back the NFC-e she paid half in cash and half on a card; the return
// is saved with its credit split, and a note SEFAZ refuses stays pending and
// is shown as such.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaNotas.h>
#include <DBGrids.h>
#include <fmLanDevolucaoVenda.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasDevolucoesVenda_impl {

class TTelasDevolucoesVendaTest : public TEstacaoDemo {
protected:
    TTelasDevolucoesVendaTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasDevolucoesVendaTest() override {
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLanDevolucaoVenda")) telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
        FDm.reset();
    }
    // The return screen as its action opens it, with Maria and the reason
    // "02 - DESISTENCIA DA COMPRA" typed in.
    TfrmLanDevolucaoVenda* AbrirParaMaria() {
        if (!MainFormController->Acao(QStringLiteral("actAbrirLanDevolucaoVenda"))->Execute()) return nullptr;
        TfrmLanDevolucaoVenda* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLanDevolucaoVenda")) f = dynamic_cast<TfrmLanDevolucaoVenda*>(w);
        if (!f || !QdTeste::Ativar(f)) return nullptr;
        f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
        f->ClienteDigitado();
        // The demo's reasons leave the purchase requests open: confirmed.
        Caixas.Responder(IDYES);
        f->edtCodMotivo->setText(QStringLiteral("02"));
        f->MotivoDigitado();
        Caixas.Limpar();
        return f->MotivoId() > 0 ? f : nullptr;
    }
    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasDevolucoesVenda_impl

using namespace tst_uTelasDevolucoesVenda_impl;

TEST_F(TTelasDevolucoesVendaTest, MariasNFCeIsReturnedAndItsRefusedNoteStaysPending) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanDevolucaoVenda"))->Execute());
    TfrmLanDevolucaoVenda* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmLanDevolucaoVenda")) f = dynamic_cast<TfrmLanDevolucaoVenda*>(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QdTeste::Ativar(f));
    f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
    f->ClienteDigitado();
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    // The demo's reasons leave the purchase requests open: the operator is
    // asked, and confirms.
    Caixas.Responder(IDYES);
    f->edtCodMotivo->setText(QStringLiteral("02"));
    f->MotivoDigitado();
    EXPECT_EQ(f->edtDescricaoMotivo->text(), QStringLiteral("DESISTENCIA DA COMPRA"));
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Atenção! O motivo de devolução informado está configurado p/ NÃO CANCELAR as "
                             "solicitações de compras abertas vinculadas aos itens. Confirma?"));
    Caixas.Limpar();
    f->cboModeloDocumento->setCurrentIndex(1);
    f->cboCampoDocFiscal->setCurrentIndex(1);
    f->edtFiltroNumDocumento->setText(QStringLiteral("2882"));
    f->cboFiltroNumSerie->setEditText(QStringLiteral("1"));
    f->btnPesquisarCupom->click();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(f->dbgNotasItems->model()->rowCount(), 2);
    // Saved before a line is in: refused in Portuguese, nothing typed lost.
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não é possível gravar uma devolução sem itens"));
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(f->dbgNotasItems->model()->rowCount(), 2);
    f->btnAdicionarTodos->click();
    // 31,50 + 58,30, half of it paid in cash.
    TColumns& colunas = f->dbgItems->Columns();
    const auto rodape = [&](int Coluna) {
        return f->dbgItems->TextoRodape(colunas[colunas.IndexOf(TfrmLanDevolucaoVenda::CampoItens(Coluna))]);
    };
    EXPECT_EQ(rodape(TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("89,80"));
    EXPECT_EQ(rodape(TfrmLanDevolucaoVenda::colRessarcivel), QStringLiteral("44,90"));
    EXPECT_EQ(rodape(TfrmLanDevolucaoVenda::colNaoRessarcivel), QStringLiteral("44,90"));
    FotografarWidget(*f, QStringLiteral("demo_lan_devolucao_venda"));

    f->EnviarNFe = [](int) { throw EInvalidOperation(QStringLiteral("Rejeição 539: Duplicidade de NF-e")); };
    f->AtualizarAcoes();
    // The program's own hook: once saved, the voucher's destination is asked
    // and its PDF written and opened.
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgEscolheDestinoComprovanteCreditoDev&>(Form);
        d.chkImpressoraTermica->setChecked(false);
        d.chkImprimirPDF->setChecked(true);
        d.chkEnviarEmail->setChecked(false);
        return int(mrOk);
    });
    QdTeste::TShellRoteirizado shell;
    // The demo company does not e-mail the XML: nothing is asked of
    // Maria's NF-e e-mail.
    f->actDataSetPost->Execute();
    EXPECT_EQ(modal.Executados(), 1) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(shell.Abertos.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/devolucao_\\d{9}\\.pdf$")).match(shell.Abertos[0]).hasMatch())
        << shell.Abertos[0].toStdString();
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {shell.Abertos[0], QStringLiteral("-")});
    texto.waitForFinished(60000);
    const QString voucher = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* esperado : {"MARIA APARECIDA DOS SANTOS", "89,80"})
        EXPECT_TRUE(voucher.contains(QString::fromUtf8(esperado))) << esperado << "\n" << voucher.toStdString();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("NF-e de devolução ficou pendente"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(f->lblSituacao->text().contains(QStringLiteral("NF-e de devolução pendente: Rejeição 539")));
    EXPECT_EQ(Linhas(QStringLiteral("select d.status, d.credito_gerado, n.fin_nfe, n.astatus from devolucoes d join "
                                    "notas n on (n.id = d.nota_id) where d.acodempresa = '1' and d.cliente_id = 2 and "
                                    "d.motivo_id = 1461")),
              QStringLiteral("A:T:4:V"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(cast(valor as numeric(15,2)) as varchar(20)), cast(cast(vr_ressarcivel as numeric(15,2)) as varchar(20)) from "
                                    "creditos_lanc where devolucao_id = (select max(id) from devolucoes where cliente_id = 2 and motivo_id = 1461)")),
              QStringLiteral("89.80:44.90"));
    // Both lines were sold under tax substitution: the note takes the reason's substitution CFOP and
    // its header the taxed one.
    EXPECT_EQ(Linhas(QStringLiteral("select n.cfop, i.cfop from devolucoes d join notas n on (n.id = d.nota_id) join "
                                    "notas_items i on (i.nota_id = n.id) where d.id = (select max(id) from devolucoes "
                                    "where cliente_id = 2 and motivo_id = 1461) order by i.item_id")),
              QStringLiteral("1202:1411;1202:1411"));
    FotografarWidget(*f, QStringLiteral("demo_lan_devolucao_venda_pendente"));
}

// Maria's packing slip, chosen in the search of her documents (F3), fills
// the model, number, series and cash desk; its line and its payment load.
TEST_F(TTelasDevolucoesVendaTest, MariasPackingSlipIsChosenAmongHerDocuments) {
    TfrmLanDevolucaoVenda* f = AbrirParaMaria();
    ASSERT_NE(f, nullptr);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto* d = dynamic_cast<TfrmDlgPesquisaNotaSaida*>(&Form);
        if (!d) return int(mrCancel);
        d->btnPesquisar->Click();
        FotografarWidget(*d, QStringLiteral("demo_lan_devolucao_venda_documentos"));
        if (!d->Query1.Active() || !d->Query1.Locate(QStringLiteral("documento"), 3011)) return int(mrCancel);
        d->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d->ModalResult());
    });
    f->cboCampoDocFiscal->setCurrentIndex(1);
    f->edtFiltroNumDocumento->setFocus();
    QTest::keyClick(f->edtFiltroNumDocumento, Qt::Key_F3);
    ASSERT_EQ(modal.Executados(), 1);
    EXPECT_EQ(f->cboModeloDocumento->currentText(), QStringLiteral("Romaneio"));
    EXPECT_EQ(f->cboCampoDocFiscal->currentIndex(), 1);
    EXPECT_FALSE(f->cboCampoDocFiscal->isEnabled());
    EXPECT_EQ(f->edtFiltroNumDocumento->text(), QStringLiteral("003011"));
    EXPECT_EQ(f->cboFiltroNumSerie->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->edtNumCx->text(), QStringLiteral("2"));
    f->btnPesquisarCupom->click();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(f->dbgNotasItems->model()->rowCount(), 1);
    QTest::keyClick(f->dbgNotasItems, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(f->pgcDocVenda->currentWidget(), f->dbgNotasPgtos);
    ASSERT_EQ(f->dbgNotasPgtos->model()->rowCount(), 1);
    EXPECT_EQ(f->dbgNotasPgtos->model()->index(0, 2).data().toString(), QStringLiteral("35,00"));
    FotografarWidget(*f, QStringLiteral("demo_lan_devolucao_venda_romaneio"));
}
