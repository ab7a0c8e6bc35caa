// The README's "a shop's day", its money steps followed as written on the
// demo as run.sh ships it: the administrator logs on by the keyboard alone,
// pays bill 60445 on "Consulta de Contas a Pagar" from the Banco do Brasil
// account (Ctrl+B on the title), then reads the bank's return file the demo
// ships, db/demo/retorno-bb-cnab240.ret, from the menu into that account: the
// demo agent's three open boletos are settled, and the same file read again
// settles nothing.
#include "FluxoPrograma.h"

#include <fmConPagamentos.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgPropPagamento.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QPlainTextEdit>

namespace tst_FluxoDia_impl {

class TFluxoDiaTest : public TFluxoPrograma {
protected:
    TFluxoDiaTest() : TFluxoPrograma("dia") {}
    qint64 Saldo(const QString& Conta) {
        return Linhas(QStringLiteral("select cast(saldo * 100 as bigint) from contas where acodempresa = '1' and "
                                     "nome = :n"),
                      {{QStringLiteral("n"), Conta}})
            .toLongLong();
    }
    // The return read from the menu into Conta; the dialog's log.
    QString LerRetorno(const QString& Arquivo, const QString& Conta) {
        QString log;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgLeituraArqRetorno&>(F);
            Digitar(d.edtArqRetorno, Arquivo);
            Escolher(d.dlcbContas, Conta + QStringLiteral("  -  "));
            Passo(QStringLiteral("retorno"), F);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
            log = d.memLog->toPlainText();
            Passo(QStringLiteral("retorno_lido"), F);
            return int(mrCancel);
        });
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLeituraArqRetornoBanco"))->Execute());
        EXPECT_EQ(modal.Executados(), 1);
        return log;
    }
};

TEST_F(TFluxoDiaTest, TheDaysMoneyStepsEndAsTheReadmeSays) {
    ASSERT_TRUE(EntrarPorTeclas(QStringLiteral("0"), QStringLiteral("admin")));
    const QString banco = QStringLiteral("BANCO DO BRASIL C/C 12345-6");

    // 5. A bill paid.
    const qint64 antes = Saldo(banco);
    auto* console = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
    ASSERT_TRUE(console);
    for (QCheckBox* filtro : {console->chkDataIni, console->chkDataFin, console->chkStatus})
        if (filtro->isChecked()) QTest::mouseClick(filtro, Qt::LeftButton, {}, QPoint(6, filtro->height() / 2));
    if (!console->chkDocumento->isChecked())
        QTest::mouseClick(console->chkDocumento, Qt::LeftButton, {}, QPoint(6, console->chkDocumento->height() / 2));
    Digitar(console->edtDocAPesq, QStringLiteral("60445"));
    Clicar(console->btnPesquisar);
    ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
    const int titulo = console->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    QdTeste::TModalRoteirizado pagamento;
    pagamento.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_B, Qt::ControlModifier);
        Escolher(d.dlcbContas, banco);
        Sair(d.dlcbContas);
        Passo(QStringLiteral("pagamento"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    const QPoint linha = console->dbgResultados->visualRect(console->dbgResultados->model()->index(0, 1)).center();
    QTest::mouseClick(console->dbgResultados->viewport(), Qt::LeftButton, {}, linha);
    QTest::mouseDClick(console->dbgResultados->viewport(), Qt::LeftButton, {}, linha);
    ASSERT_EQ(pagamento.Executados(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer) from contaspagar where id = :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("B:198000"));
    EXPECT_EQ(Saldo(banco), antes - 198000);

    // 6. The bank's return: the three boletos of own numbers 18101 to 18103,
    // paid 512,50, 320,00 and 281,00 less the bank's 3,50 each.
    const QString arquivo = qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/retorno-bb-cnab240.ret");
    const QString log = LerRetorno(arquivo, banco);
    EXPECT_EQ(log.count(QString::fromUtf8("Título baixado com sucesso")), 3) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Arquivo lido com sucesso"))) << log.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select documento, status, cast(valor_pago * 100 as integer) from contasreceber "
                                    "where id between 28701 and 28703 order by id")),
              QStringLiteral("28701:B:51250;28702:B:32000;28703:B:28100"));
    EXPECT_EQ(Saldo(banco), antes - 198000 + 110300);
    // A file is read once.
    LerRetorno(arquivo, banco);
    EXPECT_FALSE(Caixas.Caixas().isEmpty());
    if (!Caixas.Caixas().isEmpty())
        EXPECT_TRUE(Caixas.Ultima().Texto.contains(QString::fromUtf8("já processado"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Saldo(banco), antes - 198000 + 110300);
}

}  // namespace tst_FluxoDia_impl
