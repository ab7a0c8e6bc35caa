// The launch screen and the attendance screen on the fixture's product.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <fmDlgPesquisaLinhaProducao.h>
#include <fmDlgPesquisaOrdemProducao.h>
#include <fmDlgPesquisaRequisicoesProducao.h>
#include <fmLanOrdemProducao.h>
#include <fmLanRequisicaoProducao.h>
#include <repOrdemProducao.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QComboBox>
#include <QPushButton>
#include <ztButton.h>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmLanOrdemProducao_impl {

class TLanOrdemProducaoTest : public TTelasProducao {
protected:
    void Preencher(TfrmLanOrdemProducao& F, int Qtde) {
        F.edtCodProduto->SetText(QStringLiteral("1000"));
        F.edtCodProdutoExit();
        F.edtQtdProduzir->SetAsInteger(Qtde);
        F.edtSituacao->SetAsInteger(1);
        F.edtSituacaoExit();
        F.edtObs->SetText(QStringLiteral("pedido da loja"));
        F.edtDataInicio->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy   hh:nn"), Now().Value() + 1.0 / 24));
        F.edtDataFim->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy   hh:nn"), Now().Value() + 3));
    }
};

TEST_F(TLanOrdemProducaoTest, AnalysisThenLaunchInOneTransaction) {
    TFormPtr<TfrmLanOrdemProducao> f(TForm::Create<TfrmLanOrdemProducao>());
    f->show();
    Preencher(*f, 10);
    EXPECT_EQ(f->edtDescricaoProd->Text(), QStringLiteral("PRODUTO 1000"));
    EXPECT_EQ(f->edtDescricaoLinha->Text(), QStringLiteral("LINHA MONTAGEM"));
    f->Analisar();
    ASSERT_EQ(f->grdMateriais->rowCount(), 2);
    EXPECT_EQ(f->grdMateriais->item(0, 3)->text(), QStringLiteral("20"));
    EXPECT_EQ(f->grdMateriais->item(1, 3)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->grdMateriais->item(1, 4)->text(), QStringLiteral("50"));
    EXPECT_EQ(f->grdRecursos->item(0, 1)->text(), QStringLiteral("300"));
    FotografarWidget(*f, QStringLiteral("fmLanOrdemProducao"));
    Caixas.Responder(IDYES);
    f->btnLancarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Ordem de Produção e Requisição do Estoque lançada com sucesso."));
    EXPECT_EQ(f->pnlOrdem->text(), QStringLiteral("Última Ordem de Produção Lançada: 1"));
    EXPECT_EQ(Situacao(QStringLiteral("1")), QStringLiteral("LA+PP"));
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 10), 20);
    EXPECT_EQ(f->edtCodProduto->Text(), QString());
}

// A bad date or a shortage refuses the launch, keeps what was typed and
// writes nothing.
TEST_F(TLanOrdemProducaoTest, ARefusedLaunchKeepsTheScreenAndWritesNothing) {
    TFormPtr<TfrmLanOrdemProducao> f(TForm::Create<TfrmLanOrdemProducao>());
    f->show();
    Preencher(*f, 10);
    f->edtDataFim->setText(QStringLiteral("31/02/2026   10:00"));
    try {
        f->btnLancarClick();
        ADD_FAILURE() << "launched";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data inválida"));
    }
    Preencher(*f, 60);
    Caixas.Responder(IDYES);
    try {
        f->btnLancarClick();
        ADD_FAILURE() << "launched";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Materiais insuficientes para lançar a Ordem de Produção"));
    }
    EXPECT_EQ(f->edtCodProduto->Text(), QStringLiteral("1000"));
    EXPECT_EQ(f->grdMateriais->item(0, 5)->text(), QStringLiteral("20"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_ordem")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_requisicoes")), 0);
}

// The database refusing the order after the stock was posted: the user is
// told, and neither order, requisition, stock move nor number remains.
TEST_F(TLanOrdemProducaoTest, AFailureAfterTheStockPostingIsShownAndLeavesNothing) {
    Executar(QStringLiteral("create exception e_teste_ordem 'ordem recusada no teste'"));
    Executar(QStringLiteral("create trigger t_teste_ordem for pcp_ordem before insert as begin "
                            "if (new.observacao = 'FALHAR') then exception e_teste_ordem; end"));
    TFormPtr<TfrmLanOrdemProducao> f(TForm::Create<TfrmLanOrdemProducao>());
    f->show();
    Preencher(*f, 10);
    f->edtObs->SetText(QStringLiteral("falhar"));
    Caixas.Responder(IDYES);
    EXPECT_FALSE(Guard([&] { f->btnLancarClick(); }));
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("ordem recusada no teste"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtObs->Text(), QStringLiteral("falhar"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_requisicoes")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from movestoq where atipomov <> 'I'")), 0);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 6), 100);
    f->edtObs->SetText(QStringLiteral("agora vai"));
    Caixas.Responder(IDYES);
    f->btnLancarClick();
    EXPECT_EQ(f->pnlOrdem->text(), QStringLiteral("Última Ordem de Produção Lançada: 1"));
}

TEST_F(TLanOrdemProducaoTest, AttendanceServesTheExcess) {
    const TResultadoLancamento r = Lancar(10);
    TfrmLanRequisicaoProducao* f = TfrmLanRequisicaoProducao::Exibir(r.RequisicaoId);
    TFormPtr<TfrmLanRequisicaoProducao> dono(f);
    // Serving needs the change right of the requisitions.
    EXPECT_THROW(f->btnAtenderClick(), ESecurityError);
    Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
                            "lconsultar, limprimir) values (1, 'LANREQUISICAO', 'T', 'T', 'T', 'T', 'T', 'T')"));
    Logar(1);
    ASSERT_EQ(f->dbgItens->rowCount(), 2);
    EXPECT_EQ(f->dbgItens->item(1, 5)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->dvcbStatus->Text(), QStringLiteral("AGUARDANDO ATENDIMENTO"));
    f->dbgItens->item(1, 5)->setText(QStringLiteral("5,5"));
    FotografarWidget(*f, QStringLiteral("fmLanRequisicaoProducao"));
    Caixas.Responder(IDYES);
    f->btnAtenderClick();
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 6), 44.5);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 10), 5.5);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));

    // Served, it reads only and prints its served quantities.
    f->dbeNumRequisicao->SetAsInteger(r.RequisicaoId);
    f->dbeNumRequisicaoExit();
    EXPECT_FALSE(f->btnAtender->isEnabled());
    f->tbImprimirClick();
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("REQUISIÇÃO No %1").arg(r.RequisicaoId)));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("ANA PRODUCAO")));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("Entregador(a):")));

    // A number that is no requisition.
    f->dbeNumRequisicao->SetAsInteger(999);
    f->dbeNumRequisicaoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Requisição não encontrada!"));
}

TEST_F(TLanOrdemProducaoTest, TimesOfResourcesAsPrinted) {
    struct {
        double Qtde;
        const char* Un;
        const char* Texto;
    } casos[] = {{90, "MIN", "1,5 HOR"}, {45, "SEG", "45 SEG"}, {7200, "SEG", "2 HOR"}, {59, "MIN", "59 MIN"},
                 {120, "SEG", "2 MIN"},  {7, "UN", "7 UN"}};
    for (const auto& c : casos)
        EXPECT_EQ(TqrOrdemProducao::TempoRecurso(c.Qtde, QLatin1String(c.Un)), QLatin1String(c.Texto)) << c.Texto;
}

TEST_F(TLanOrdemProducaoTest, TheOrderSearchFindsByNumberAndLot) {
    Lancar(10);
    Lancar(5);
    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaOrdemProducao&>(F);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaOrdemProducao::CampoLote);
        d.edtWhat->SetText(QStringLiteral("2"));
        d.btnPesquisar->click();
        FotografarWidget(d, QStringLiteral("fmDlgPesquisaOrdemProducao"));
        return d.Query1.IsEmpty() ? int(mrCancel) : int(mrOk);
    });
    QString codigo;
    ASSERT_TRUE(TfrmDlgPesquisaOrdemProducao::Pesquisar(codigo));
    EXPECT_EQ(codigo, QStringLiteral("2"));
}

// The line search fills the line and its description.
TEST_F(TLanOrdemProducaoTest, TheLineSearchFillsTheLine) {
    Executar(QStringLiteral("insert into pcp_linhas (id, codigo, descricao, producao_min) values (2, 2, 'LINHA "
                            "PINTURA', 0)"));
    TFormPtr<TfrmLanOrdemProducao> f(TForm::Create<TfrmLanOrdemProducao>());
    f->show();
    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaLinhaProducao&>(F);
        d.cboCampo->setCurrentIndex(1);
        d.edtWhat->SetText(QStringLiteral("%pint%"));
        d.btnPesquisar->click();
        return d.Query1.IsEmpty() ? int(mrCancel) : int(mrOk);
    });
    f->spdFindLinhaClick();
    EXPECT_EQ(f->edtLinha->AsInteger(), 2);
    EXPECT_EQ(f->edtDescricaoLinha->Text(), QStringLiteral("LINHA PINTURA"));
}

// Requisitions by status: the text typed is the start of the status' name.
TEST_F(TLanOrdemProducaoTest, TheRequisitionSearchFindsByStatus) {
    const TResultadoLancamento a = Lancar(10);
    const TResultadoLancamento b = Lancar(5);
    TRequisicoesProducao::Atender(Sessao->Contexto(), b.RequisicaoId, {});
    Gravar();
    QList<int> achadas;
    Modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaRequisicoesProducao&>(F);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaRequisicoesProducao::CampoStatus);
        d.edtWhat->SetText(QStringLiteral("atend"));
        d.btnPesquisar->click();
        for (d.Query1.First(); !d.Query1.Eof(); d.Query1.Next())
            achadas << d.Query1.FieldByName(QStringLiteral("id")).AsInteger();
        d.Query1.First();
        // Below the grid, the current row.
        QStringList detalhes;
        for (const char* n : {"dbedtDESC_TIPO", "dbedtNOME_REQUISITANTE", "dbedtDESC_STATUS"})
            if (auto* e = d.findChild<TztEdit*>(QLatin1String(n))) detalhes << e->Text().trimmed();
        EXPECT_EQ(detalhes, (QStringList{QStringLiteral("Requisição de estoque p/ produção"),
                                         QStringLiteral("ANA PRODUCAO"), QStringLiteral("Atendida")}));
        FotografarWidget(d, QStringLiteral("fmDlgPesquisaRequisicoesProducao"));
        return int(mrOk);
    });
    int id = 0;
    ASSERT_TRUE(TfrmDlgPesquisaRequisicoesProducao::Pesquisar(id));
    EXPECT_EQ(achadas, QList<int>{b.RequisicaoId});
    EXPECT_NE(a.RequisicaoId, b.RequisicaoId);
}

}  // namespace tst_fmLanOrdemProducao_impl
