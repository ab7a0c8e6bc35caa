// The bank and card screens open from their actions on the demo database:
// December's Banco do Brasil statement (db/demo/extratos) reconciled with
// the ledger's entries and its bank fee launched; the demo brands with their
// SEFAZ codes and the demo terminals with their administrators.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmCadAdmCartoes.h>
#include <fmCadCartoesBandeiras.h>
#include <fmCadCartoesTaxas.h>
#include <fmCadFormasPgto.h>
#include <fmCadPOS.h>
#include <fmDlgConciliacaoBancaria.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_uTelasBancosCartoes_impl {

struct TAcessoBandeiras : TfrmCadCartoesBandeiras {
    using TfrmCadCartoesBandeiras::edtCodigoExit;
};
struct TAcessoPOS : TfrmCadPOS {
    using TfrmCadPOS::edtCodigoExit;
};
struct TAcessoFormas : TfrmCadFormasPgto {
    using TfrmCadFormasPgto::edtCodigoExit;
};

class TTelasBancosCartoesTest : public THubDemo {
protected:
    ~TTelasBancosCartoesTest() override {
        TfrmDlgConciliacaoBancaria::PerguntarConta = nullptr;
        delete FTela.data();
    }
    TAction* Acao(const char* Nome) {
        TAction* a = MainFormController->Acao(QLatin1String(Nome));
        a->SetVisible(true);
        a->SetEnabled(true);
        return a;
    }
    static QString ExtratoDemo() {
        return qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/extratos/banco_do_brasil_2026_12.ofx");
    }
    static void Marcar(QTableWidget* G, int Linha, int Coluna) { G->item(Linha, Coluna)->setCheckState(Qt::Checked); }

    QdTeste::TModalRoteirizado Modal;
    QPointer<QWidget> FTela;
};

}  // namespace tst_uTelasBancosCartoes_impl

using namespace tst_uTelasBancosCartoes_impl;

// The cheque of -850,00 is the two December payments of the Banco do Brasil
// account; the fee of -39,90 is not in the ledger and is launched as a bank
// fee. The grid lists what a plain query of the agent's account lists.
TEST_F(TTelasBancosCartoesTest, DecemberStatementOfTheDemoIsReconciled) {
    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgConciliacaoBancaria&>(Form);
        d.CarregarArquivo(ExtratoDemo());
        EXPECT_EQ(d.xdbgrdArquivoBanco->rowCount(), 3);
        EXPECT_EQ(d.cboNomeConta->currentText(), QStringLiteral("BANCO DO BRASIL - COBRANÇA"));
        EXPECT_EQ(d.edtVrSaldoInicial->text(), QStringLiteral("44.800,00")) << "November's closing balance";
        d.btnPesqLancamentosClick();
        QStringList ids;
        for (const auto& l : d.Lancamentos()) ids << QString::number(l.LancamentoID);
        EXPECT_EQ(ids.join(u','), Linhas(QStringLiteral("select l.row_id from contas_contabeis_lanc l join "
                                                        "contas_contabeis_trans t on t.row_id = l.transacao_id where "
                                                        "(l.conta_deb_id = 5 or l.conta_cred_id = 5) and l.codempresa = 1 "
                                                        "and t.dt_ocorrencia >= '2026-12-01' and t.dt_ocorrencia < "
                                                        "'2027-01-01' order by t.dt_ocorrencia, l.row_id"))
                                      .replace(u';', u','));
        EXPECT_EQ(d.edtSaldoAtualInicial->text(), QStringLiteral("44.800,00"));
        Marcar(d.xdbgrdArquivoBanco, 1, 3);
        for (int i = 0; i < d.Lancamentos().size(); ++i)
            if (d.Lancamentos()[i].LancamentoID == 28602 || d.Lancamentos()[i].LancamentoID == 28603)
                Marcar(d.xdbgrdLancamentos, i, 0);
        EXPECT_EQ(d.edtValorAConciliar->text(), QStringLiteral("-850,00"));
        d.btnConciliarClick();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Conciliação efetuada com sucesso"));
        Marcar(d.xdbgrdArquivoBanco, 2, 3);
        TfrmDlgConciliacaoBancaria::PerguntarConta = [](const QString&) { return QStringLiteral("3.1.04"); };
        d.btnLancarClick();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Conciliação efetuada com sucesso"));
        FotografarWidget(d, QStringLiteral("demo_dlg_conciliacao_bancaria"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Acao("actAbrirConciliacaoBancaria")->Execute());
    EXPECT_EQ(Linhas(QStringLiteral("select l.row_id from contas_contabeis_lanc l where l.is_conciliado = 'T' and "
                                    "l.row_id in (28602, 28603)")),
              QStringLiteral("28602;28603"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(l.valor as varchar(20)), d.codigo, c.codigo from contas_contabeis_lanc l "
                                    "join contas_contabeis d on d.row_id = l.conta_deb_id join contas_contabeis c on "
                                    "c.row_id = l.conta_cred_id where l.is_conciliado = 'T' and l.row_id not in "
                                    "(28602, 28603)")),
              QStringLiteral("39.90:3.1.04:1.1.01.002"));
}

TEST_F(TTelasBancosCartoesTest, DemoBrandsAndTerminalsOpenFromTheirActions) {
    ASSERT_TRUE(Acao("actAbrirCadCartoesBandeiras")->Execute());
    auto* b = Aberta<TfrmCadCartoesBandeiras>("frmCadCartoesBandeiras");
    ASSERT_NE(b, nullptr);
    FTela = b;
    b->edtCodigo->SetText(QStringLiteral("3"));
    (b->*&TAcessoBandeiras::edtCodigoExit)();
    EXPECT_EQ(b->edtDescricao->Text(), QStringLiteral("ELO"));
    EXPECT_EQ(b->cboBandeira->currentText(), QStringLiteral("06. Elo"));
    delete b;

    ASSERT_TRUE(Acao("actAbrirCadPOS")->Execute());
    auto* p = Aberta<TfrmCadPOS>("frmCadPOS");
    ASSERT_NE(p, nullptr);
    FTela = p;
    p->edtCodigo->SetText(QStringLiteral("28601"));
    (p->*&TAcessoPOS::edtCodigoExit)();
    EXPECT_EQ(p->edtDescricao->Text(), QStringLiteral("CAIXA 2"));
    EXPECT_EQ(p->edtDescricaoADM->Text(), QStringLiteral("CIELO S.A."));
    FotografarWidget(*p, QStringLiteral("demo_cad_pos"));
}

// The demo's fee tables: Rede's Visa instalments (debit 1,59 first) and its
// anticipation table, each opened from its action and loaded by code.
TEST_F(TTelasBancosCartoesTest, DemoFeeTablesOpenFromTheirActions) {
    ASSERT_TRUE(Acao("actAbrirCadCartoesParcelas")->Execute());
    auto* p = Aberta<TfrmCadCartoesParcelas>("frmCadCartoesParcelas");
    ASSERT_NE(p, nullptr);
    FTela = p;
    p->edtCodigo->SetText(QStringLiteral("1"));
    p->edtCodigoExit();
    EXPECT_EQ(p->edtDescricao->Text(), QStringLiteral("REDE VISA"));
    EXPECT_EQ(p->dbgItens->rowCount(), 4);
    EXPECT_EQ(p->dbgItens->item(0, 1)->text() + u'|' + p->dbgItens->item(0, 2)->text(), QStringLiteral("1,59|Débito"));
    EXPECT_FALSE(p->edtDescricaoAdministradora->Text().isEmpty());
    EXPECT_EQ(p->edtDescricaoBandeira->Text(), Linhas(QStringLiteral("select descricao from cartoes_bandeiras where id = 15600")));
    FotografarWidget(*p, QStringLiteral("demo_cad_cartoes_parcelas"));
    delete p;

    ASSERT_TRUE(Acao("actAbrirCadCartoesAntecipacao")->Execute());
    auto* a = Aberta<TfrmCadCartoesAntecipacao>("frmCadCartoesAntecipacao");
    ASSERT_NE(a, nullptr);
    FTela = a;
    a->edtCodigo->SetText(QStringLiteral("1"));
    a->edtCodigoExit();
    EXPECT_EQ(a->dbgItens->rowCount(), 3);
    EXPECT_EQ(a->dbgItens->item(2, 1)->text(), QStringLiteral("2,90"));
}

// Every demo payment form that is not the system's loads by its code.
TEST_F(TTelasBancosCartoesTest, DemoPaymentFormsOpenFromTheirAction) {
    ASSERT_TRUE(Acao("actAbrirCadFormasPgto")->Execute());
    auto* f = Aberta<TfrmCadFormasPgto>("frmCadFormasPgto");
    ASSERT_NE(f, nullptr);
    FTela = f;
    const QString comuns = Linhas(QStringLiteral("select codigo || ':' || descricao from formas_pgto where "
                                                 "bin_and(flags, 2) = 0 order by codigo"));
    ASSERT_FALSE(comuns.isEmpty());
    QStringList lidas;
    for (const QString& c : comuns.split(u';')) {
        f->edtCodigo->SetText(c.section(u':', 0, 0));
        (f->*&TAcessoFormas::edtCodigoExit)();
        lidas << f->edtCodigo->Text() + u':' + f->edtDescricao->Text();
    }
    EXPECT_EQ(lidas.join(u';'), comuns);
    FotografarWidget(*f, QStringLiteral("demo_cad_formas_pgto"));
}

// The demo's second administrator: Cielo, paid the next day, all
// instalments on the same day.
TEST_F(TTelasBancosCartoesTest, DemoAdministratorOpensFromItsAction) {
    ASSERT_TRUE(Acao("actAbrirCadAdmCartoes")->Execute());
    auto* a = Aberta<TfrmCadAdmCartoes>("frmCadAdmCartoes");
    ASSERT_NE(a, nullptr);
    FTela = a;
    a->edtCodigo->SetText(QStringLiteral("28601"));
    a->edtCodigoExit();
    EXPECT_EQ(a->edtNome->Text(), QStringLiteral("CIELO S.A."));
    EXPECT_EQ(a->edtCodinomeRedeAdq->Text(), QStringLiteral("CIELO"));
    EXPECT_EQ(a->cboQtdeDiasGeracaoCRCartao->currentText() + u'|' + a->cboPlanoParc->currentText(),
              QStringLiteral("1 dia|Pro mesmo dia"));
    FotografarWidget(*a, QStringLiteral("demo_cad_adm_cartoes"));
}
