/*
 * Drives the LAN_CFE screen against the test database, through a fixture that grants the rights,
 * logs on and shows the screen before each test. One test loads a coupon file, has its save
 * refused and cancels, following the page, the messages and the datasets on the way. The other
 * calls the registry searches directly and expects each to be refused. Messages are read from the
 * list Mensagens and stored rows through SQL.
 */
#include "../../qd_notas_entrada/tests/LancamentoCFeTeste.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <uAppCoreExcecoes.h>
#include <dmImageLists.h>
#include <fmLanCFe.h>

#include <QCoreApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmLanCFe_impl {

class TfrmLanCFeTest : public TLancamentoCFeTeste {
protected:
    TfrmLanCFeTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('LAN_CFE', "
                                "'LAN_CFE') matching (acodprograma)"));
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (1, 'LAN_CFE', 'T', 'T', 'T', 'T', 'T', 'T') "
                                "matching (acodusuario, acodprograma)"));
        // The grants above come first because the rights are read at the logon.
        Logar(1);
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
        Tela = TForm::Create<TfrmLanCFe>();
        Tela->Show();
    }
    ~TfrmLanCFeTest() override {
        // The screen goes first, then the deletions it left pending are carried out, and only then
        // is the image list pointer cleared. FImagens itself is freed after this body, so nothing
        // of the screen outlives its images.
        delete Tela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
    }
    QString PaginaAtual() const { return Tela->pgcGeral->currentWidget()->objectName(); }

    std::unique_ptr<TImageLists> FImagens;
    TfrmLanCFe* Tela = nullptr;
};

}  // namespace tst_fmLanCFe_impl

using namespace tst_fmLanCFe_impl;

TEST_F(TfrmLanCFeTest, ARefusedSaveShowsTheInconsistenciesAndCancelEmptiesTheScreen) {
    EXPECT_EQ(PaginaAtual(), QStringLiteral("tbsItens"));
    Tela->CarregarXML(Arquivo(CupomOutraEmpresa));
    EXPECT_EQ(Tela->edtArquivoXML->Text(), Arquivo(CupomOutraEmpresa));
    Tela->AtualizarAcoes();
    ASSERT_TRUE(Tela->actDataSetPost->Enabled());
    Tela->actDataSetPost->Execute();
    // section() from field 1 drops what stands before the first bar and keeps the text. On an
    // empty list value(-1) gives an empty string, so the check fails instead of crashing.
    EXPECT_EQ(Mensagens.value(Mensagens.size() - 1).section(u'|', 1),
              QStringLiteral("Erro: Verifique as inconsistências e tente novamente."));
    EXPECT_EQ(PaginaAtual(), QStringLiteral("tbsInconsistencias"));
    FotografarWidget(*Tela, QStringLiteral("fmLanCFe_outra_empresa"));

    Tela->actDataSetCancel->Execute();
    EXPECT_TRUE(Tela->Lancamento().cdsDados.IsEmpty());
    EXPECT_TRUE(Tela->Lancamento().cdsInconsistencias.IsEmpty());
    EXPECT_EQ(Tela->edtArquivoXML->Text(), QString());
    EXPECT_EQ(PaginaAtual(), QStringLiteral("tbsItens"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
}

// The searches of registries the user may not query are refused before they open.
TEST_F(TfrmLanCFeTest, SearchesNeedTheQueryRightOfTheirRegistry) {
    Tela->CarregarXML(Arquivo(CupomDAV));
    const struct {
        const char* Busca;
        void (TfrmLanCFe::*Acao)();
    } buscas[] = {{"customer", &TfrmLanCFe::spdFindClienteClick},
                  {"carrier", &TfrmLanCFe::spdFindTransportadorClick},
                  {"payment form", &TfrmLanCFe::PesquisarFormaPgto}};
    for (const auto& b : buscas) {
        SCOPED_TRACE(b.Busca);
        // The constructor grants LAN_CFE and no registry, so each handler must raise the error
        // itself.
        EXPECT_TRUE(QdTeste::Lanca<ESecurityError>([&] { (Tela->*b.Acao)(); }, QStringLiteral("Acesso negado")));
    }
}
