// The store-credit screens and the returns' seller and reason reports open
// from their actions on the demo database: the reports' totals are those of
// plain queries over the demo's rows, a refund from the management dialog
// moves both balances, and a stored voucher is printed again as a PDF.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>

#include <QPlainTextEdit>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgManCredito.h>
#include <fmDlgParamRelCreditos.h>
#include <fmDlgReimpressaoComprovanteCredito.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasCreditosDevolucao_impl {

double Numero(QString Texto) { return Texto.remove(u'.').replace(u',', u'.').toDouble(); }

class TTelasCreditosTest : public TEstacaoDemo {
protected:
    TTelasCreditosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("relatorio.pdf"));
            Relatorio.ExportToPdf(pdf);
            Textos << QdTeste::TextoDoPdf(pdf);
        });
    }
    ~TTelasCreditosTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    // The report the action's dialog runs over the whole demo history (Preparar
    // fills the rest of the dialog first), as text; the dialog is pictured.
    QString RelatorioDe(const char* Acao, const std::function<void(TForm&)>& Preparar = {}) {
        Textos.clear();
        Modal.Esperar([&Preparar, Acao](TForm& Dialogo) {
            if (auto* periodo = Dialogo.findChild<TfmePeriodo*>()) {
                periodo->SetDataInicial(QVariant::fromValue(EncodeDate(2000, 1, 1)));
                periodo->SetDataFinal(QVariant::fromValue(EncodeDate(2030, 12, 31)));
            }
            if (Preparar) Preparar(Dialogo);
            FotografarWidget(Dialogo, QStringLiteral("demo_") + QLatin1String(Acao));
            Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(mrCancel);
        });
        if (!MainFormController->Acao(QLatin1String(Acao))->Execute() || Textos.size() != 1) return {};
        return Textos[0];
    }
    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
    QStringList Textos;
};

}  // namespace tst_uTelasCreditosDevolucao_impl

using namespace tst_uTelasCreditosDevolucao_impl;

// The summary by reason: the grand total is the plain sum of the company's
// returns not cancelled, each reason's line is there, the Pareto drawn.
TEST_F(TTelasCreditosTest, ResumoPorMotivoSomaAsDevolucoesDaDemo) {
    const QString texto = RelatorioDe("actRelResumoDevolucoesPorMotivo");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const double total = Linhas(QStringLiteral("select cast(sum(valor) * 100 as bigint) from devolucoes where "
                                               "acodempresa = '1' and status in ('A', 'B')"))
                             .toDouble() / 100;
    ASSERT_GT(total, 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("RESUMO DE DEVOLUCOES NO PERIODO POR MOTIVO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("DESISTENCIA DA COMPRA"))) << texto.toStdString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Total[^\\n]*?([\\d.]+,\\d\\d)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(Numero(m.captured(1)), total, 0.001) << texto.toStdString();
}

// The balance listing lists each holder with a balance once and totals the
// balances as a plain query does.
TEST_F(TTelasCreditosTest, ListagemDeCreditosTotalizaOsSaldos) {
    const QString texto = RelatorioDe("actRelListagemCreditos");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const double total =
        Linhas(QStringLiteral("select cast(sum(vr_saldo) * 100 as bigint) from creditos where vr_saldo <> 0")).toDouble() / 100;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Total:\\s*([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(Numero(m.captured(1)), total, 0.001);
    EXPECT_NEAR(Numero(m.captured(2)),
                Linhas(QStringLiteral("select cast(sum(vr_ressarcivel) * 100 as bigint) from creditos where vr_saldo <> 0"))
                        .toDouble() / 100,
                0.001);
    EXPECT_EQ(texto.count(QStringLiteral("33.000.167/0001-01")), 1) << texto.toStdString();
}

// The movement report of one holder lists each of its movements of the
// company once, with the customer's line.
TEST_F(TTelasCreditosTest, MovimentacaoDoTitularListaCadaLancamentoUmaVez) {
    const QString texto = RelatorioDe("actAbrirRelCreditos", [](TForm& D) {
        auto& d = dynamic_cast<TfrmDlgParamRelCreditos&>(D);
        d.Titular->edtCpfCnpj->setText(QStringLiteral("33000167000101"));
    });
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 01451 - OFICINA MECANICA GUANABARA LTDA (33.000.167/0001-01)")))
        << texto.toStdString();
    for (const char* id : {"0002891", "0002892"}) EXPECT_EQ(texto.count(QLatin1String(id)), 1) << id;
    EXPECT_FALSE(texto.contains(QStringLiteral("0002893")));  // the other company's
}

// By seller, synthetic: the returned value is the plain sum of the lines of
// the company's returns that came from a sale note.
TEST_F(TTelasCreditosTest, DevolucoesPorVendedorSomamAsLinhasDaDemo) {
    const QString texto = RelatorioDe("actRelDevolucoesPorVendedor");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const double total = Linhas(QStringLiteral(
        "select cast(sum(cast(i.nqtde * i.npreco as numeric(18,2)) - cast(i.nqtde * i.npreco * coalesce(i.npercdesc, "
        "0) / 100 as numeric(18,2))) * 100 as bigint) from devolucoes d join devolucoes_items i on i.devolucao_id = "
        "d.id join notas n on n.id = i.nota_id where d.acodempresa = '1'")).toDouble() / 100;
    ASSERT_GT(total, 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Totais\\s+\\d+\\s+\\d+\\s+([\\d.]+,\\d\\d)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(Numero(m.captured(1)), total, 0.001);
}

// The management dialog: the Guanabara workshop's 150,00 (all refundable);
// 200,00 is refused and keeps what was typed, 50,00 is paid from the store's
// cash: 100,00 left of both; the reversal gives both back.
TEST_F(TTelasCreditosTest, ManutencaoRessarceEEstorna) {
    const QString caixa = Linhas(QStringLiteral("select saldo from contas where id = 4"));
    bool fez = false;
    Modal.Esperar([this, &fez, &caixa](TForm& Dialogo) {
        auto& f = dynamic_cast<TfrmDlgManCredito&>(Dialogo);
        f.edtCpfCnpj->setFocus();
        QTest::keyClicks(f.edtCpfCnpj, QStringLiteral("33000167000101"));
        QTest::keyClick(f.edtCpfCnpj, Qt::Key_Tab);
        EXPECT_EQ(f.edtNome->text(), QStringLiteral("OFICINA MECANICA GUANABARA LTDA"));
        EXPECT_EQ(f.edtSaldo->text(), QStringLiteral("150,00"));
        EXPECT_EQ(f.edtSaldoRessarcivel->text(), QStringLiteral("150,00"));
        f.btnPesquisar->Click();
        EXPECT_EQ(f.cdsMovimentos.RecordCount(), 2);
        f.cboConta->setCurrentIndex(f.cboConta->findData(4));
        EXPECT_TRUE(f.cboConta->currentText().startsWith(QStringLiteral("CAIXA DA LOJA")));
        f.edtValor->SetAsFloat(200);
        f.btnRessarcimento->Click();
        EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("maior que o saldo ressarcível"))) << Caixas.Ultima().Texto.toStdString();
        EXPECT_DOUBLE_EQ(f.edtValor->AsFloat(), 200);
        f.edtValor->SetAsFloat(50);
        f.memObservacoes->setPlainText(QStringLiteral("DEVOLVIDO NO CAIXA"));
        f.btnRessarcimento->Click();
        EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Ressarcimento No. 000003"))) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f.edtSaldo->text(), QStringLiteral("100,00"));
        EXPECT_EQ(f.edtSaldoRessarcivel->text(), QStringLiteral("100,00"));
        EXPECT_EQ(f.cdsMovimentos.RecordCount(), 3);
        EXPECT_NE(Linhas(QStringLiteral("select saldo from contas where id = 4")), caixa);
        FotografarWidget(f, QStringLiteral("demo_man_credito_ressarcimento"));
        // The row of the refund just made (number 3 of the company: the register paid number 2).
        EXPECT_TRUE(f.cdsMovimentos.Locate(QStringLiteral("NUMERO_RES"), QStringLiteral("000003")));
        Caixas.Responder(IDYES);
        f.btnEstornar->Click();
        EXPECT_EQ(f.edtSaldo->text(), QStringLiteral("150,00"));
        EXPECT_EQ(f.edtSaldoRessarcivel->text(), QStringLiteral("150,00"));
        fez = true;
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManCreditos"))->Execute());
    EXPECT_TRUE(fez);
    EXPECT_EQ(Linhas(QStringLiteral("select vr_saldo, vr_ressarcivel from creditos where id = 2891")),
              QStringLiteral("150:150"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from ressarcimentos where cliente_id = 1451")), QStringLiteral("2"));
    EXPECT_EQ(Linhas(QStringLiteral("select saldo from contas where id = 4")), caixa);
}

// A stored voucher printed again as a PDF named after the movement.
TEST_F(TTelasCreditosTest, ReimpressaoGeraOPdfDoComprovanteGuardado) {
    Executar(QStringLiteral("update creditos_lanc set comprovante = '<n>COMPROVANTE DE DEVOLUCAO/CREDITO</n>' || "
                            "ascii_char(13) || ascii_char(10) where id = 2891"));
    QString arquivo;
    Modal.Esperar([&arquivo](TForm& Dialogo) {
        auto& f = dynamic_cast<TfrmDlgReimpressaoComprovanteCredito&>(Dialogo);
        f.chkImprimirPDF->setChecked(true);
        f.edtNumero->setText(QStringLiteral("2891"));
        FotografarWidget(f, QStringLiteral("demo_reimpressao_credito"));
        arquivo = f.Reimprimir();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirReimpressaoCredito"))->Execute());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("devolucao_000002891.pdf"));
    EXPECT_TRUE(QdTeste::TextoDoPdf(arquivo).contains(QStringLiteral("COMPROVANTE DE DEVOLUCAO/CREDITO")));
}

// The refund listing of the whole history: the refunds the company's
// registers paid, totalled as a plain query of the cash movements totals them.
TEST_F(TTelasCreditosTest, ListagemDeRessarcimentosSomaOsPagosNoCaixa) {
    const QString texto = RelatorioDe("actRelListagemRessarcimento");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const double total = Linhas(QStringLiteral("select cast(sum(m.nvalorrecebido) * 100 as bigint) from movcaixa m "
                                               "join ressarcimentos r on r.id = m.ressarcimento_id where m.cod_op = "
                                               "'70' and m.acodempresa = '1'"))
                             .toDouble() / 100;
    ASSERT_GT(total, 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("JOANA PEREIRA LIMA 295.000.001-05"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("MARCOS VIEIRA COSTA"))) << texto.toStdString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Total Geral:\\s*([\\d.]+,\\d\\d)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(Numero(m.captured(1)), total, 0.001);
}

// By seller, analytic: the details band only when asked for, the note on
// the commission under the listing.
TEST_F(TTelasCreditosTest, DevolucoesPorVendedorAnaliticoDetalhaSoQuandoPedido) {
    for (const bool detalhes : {false, true}) {
        SCOPED_TRACE(detalhes);
        const QString texto = RelatorioDe("actRelDevolucoesPorVendedor", [detalhes](TForm& D) {
            auto& d = dynamic_cast<TfrmDlgParamRelDevolucoesPorVendedorPeriodo&>(D);
            d.cboTipo->setCurrentIndex(1);
            d.chkExibirDetalhes->setChecked(detalhes);
        });
        ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("(ANALÍTICO)")));
        EXPECT_EQ(texto.contains(QStringLiteral("Detalhes ->")), detalhes) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("O Valor da Comissão refere-se à comissão estornada")));
    }
}
