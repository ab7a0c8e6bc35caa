// Production on the demo database: a bench launched from the launch screen
// against the demo's stock, the demo's waiting requisition served from the
// attendance screen, and the paused order restarted, each screen opened
// from its action.
#include "../../qd_negocio/tests/BancoPessoas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <Variants.h>
#include <fmDlgMovIniciarOP.h>
#include <fmLanOrdemProducao.h>
#include <fmLanRequisicaoProducao.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_ProducaoDemo_impl {

class TProducaoDemoTest : public TBancoPessoas {
protected:
    TProducaoDemoTest() : FPastaAnterior(QDir::currentPath()) {
        QDir::setCurrent(FPasta.Caminho());
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        // The stock keeper, with the right to serve requisitions.
        NovoUsuario(77, QStringLiteral("ALMOXARIFE"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
                                "lconsultar, limprimir) values (77, 'LANREQUISICAO', 'T', 'T', 'T', 'T', 'T', 'T')"));
        Logar(77);
        QRSetPreviewInterface([this](TQuickRep&, bool) { ++Previstos; });
    }
    ~TProducaoDemoTest() override {
        QRSetPreviewInterface(nullptr);
        LiberarLocalConfig();
        ArquivoConfig = QString();
        QDir::setCurrent(FPastaAnterior);
    }
    double Setor(const char* Produto, int Setor) {
        return VarToFloat(Consultar(QStringLiteral("select nestoqatual from produtos_estoque where acodempresa = '1' "
                                                   "and acodproduto = :p and setor_id = :s"),
                                    {{QStringLiteral("p"), QString::fromLatin1(Produto)}, {QStringLiteral("s"), Setor}})
                              .value(0)
                              .value(0));
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    int Previstos = 0;

private:
    QdTeste::TPastaTemporaria FPasta;
    QString FPastaAnterior;
};

TEST_F(TProducaoDemoTest, ABenchIsLaunchedAndTheWaitingRequisitionServed) {
    TFormPtr<TfrmLanOrdemProducao> f(TForm::Create<TfrmLanOrdemProducao>());
    f->show();
    f->edtCodProduto->SetText(QStringLiteral("230010"));
    f->edtCodProdutoExit();
    EXPECT_EQ(f->edtDescricaoLinha->Text(), QStringLiteral("LINHA DE MÓVEIS DE MADEIRA"));
    f->edtQtdProduzir->SetAsInteger(5);
    f->edtSituacao->SetAsInteger(1);
    f->edtSituacaoExit();
    f->edtDataInicio->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy   hh:nn"), Now().Value() + 1.0 / 24));
    f->edtDataFim->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy   hh:nn"), Now().Value() + 2));
    f->Analisar();
    ASSERT_EQ(f->grdMateriais->rowCount(), 3);
    FotografarWidget(*f, QStringLiteral("demo_lancamento_ordem_producao"));
    Caixas.Responder(IDYES);
    f->btnLancarClick();
    // The demo's sixth order was the last: this one is the seventh, its lot too.
    EXPECT_EQ(f->pnlOrdem->text(), QStringLiteral("Última Ordem de Produção Lançada: 7"));
    EXPECT_DOUBLE_EQ(Setor("230001", 6), 170);
    EXPECT_DOUBLE_EQ(Setor("230001", 10), 54);

    TfrmLanRequisicaoProducao* r = TfrmLanRequisicaoProducao::Exibir(1);
    TFormPtr<TfrmLanRequisicaoProducao> dono(r);
    ASSERT_EQ(r->dbgItens->rowCount(), 3);
    EXPECT_EQ(r->lblNrOP->text(), QStringLiteral("No da Ordem de Produção: 1"));
    r->dbgItens->item(2, 5)->setText(QStringLiteral("3"));
    FotografarWidget(*r, QStringLiteral("demo_atendimento_requisicao"));
    Caixas.Responder(IDYES);
    r->btnAtenderClick();
    // Varnish: 2,5 asked, 3 served.
    EXPECT_DOUBLE_EQ(Setor("230003", 6), 18 - 1.25 - 0.5);
}

// The paused order of the demo restarts and keeps its first start.
TEST_F(TProducaoDemoTest, ThePausedOrderRestarts) {
    TFormPtr<TfrmDlgMovIniciarOP> d(TForm::Create<TfrmDlgMovIniciarOP>());
    d->show();
    d->edtOP->SetText(QStringLiteral("3"));
    d->edtOPExit();
    EXPECT_EQ(d->edtFaseAtual->Text(), QStringLiteral("PAUSADA"));
    EXPECT_EQ(d->edtDtInicioProducao->Text(), QStringLiteral("09/12/2026 15:10"));
    d->edtCodSituacao->SetAsInteger(2);
    d->edtCodSituacaoExit();
    FotografarWidget(*d, QStringLiteral("demo_reiniciar_ordem"));
    Caixas.Responder(IDYES);
    d->btnOkClick();
    const auto o = Consultar(QStringLiteral("select fase, dt_inicio from pcp_ordem where cod_ordem = '3' and "
                                            "acodempresa = '1'"));
    ASSERT_EQ(o.size(), 1);
    EXPECT_EQ(o[0].value(0).toString(), QStringLiteral("EP"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from pcp_ordem where cod_ordem = '3' and acodempresa = '1' and "
                                       "dt_inicio = '2026-12-09 15:10:00'"))
                  .value(0)
                  .value(0)
                  .toInt(),
              1);
    EXPECT_EQ(Previstos, 1);
}

}  // namespace tst_ProducaoDemo_impl
