// The NCM table screen and the NCM file import dialog on the demo database.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgImportadorNCM.h>
#include <fmManTabelaNCM.h>
#include <frFiltrosNCM.h>

#include <DBGrids.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmManTabelaNCM.h>
#include <dmUsuarios.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmManTabelaNCM_impl {

class TManTabelaNCMTelaTest : public TBancoTelas {
protected:
    TManTabelaNCMTelaTest() { Logar(0); }
    TfrmManTabelaNCM* Tela() {
        FTela.reset(TForm::Create<TfrmManTabelaNCM>());
        FTela->show();
        return FTela.get();
    }
    QString Gravado(const char* Codigo, const char* Campo) {
        const QList<fb::Row> r = Consultar(QStringLiteral("select %1 from tabela_ncm where codigo = :c").arg(QLatin1String(Campo)),
                                           {{QStringLiteral("c"), QString::fromLatin1(Codigo)}});
        return r.isEmpty() ? QStringLiteral("?") : r[0].value(0).toString();
    }
    QdTeste::TPastaTemporaria FPasta;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    std::unique_ptr<TfrmManTabelaNCM, TFormDeleter> FTela;
};

// Searched by a code prefix, the CEST file fills the loaded codes it covers,
// the changed rows wait in bold, and one confirmed save writes them.
TEST_F(TManTabelaNCMTelaTest, SearchFillCESTFromAFileAndSave) {
    auto* t = Tela();
    EXPECT_FALSE(t->btnImportarCEST->isEnabled());
    t->fmeFiltros->edtTexto->setText(QStringLiteral("73"));
    FotografarWidget(*t, QStringLiteral("fmManTabelaNCM_filtros"));
    t->btnPesquisar->click();
    EXPECT_EQ(t->pgcPaginas->currentWidget(), t->tsResultados);
    TClientDataSet& d = t->Modelo().Dados();
    ASSERT_GT(d.RecordCount(), 1);
    for (d.First(); !d.Eof(); d.Next())
        EXPECT_TRUE(d.FieldByName(QStringLiteral("codigo")).AsString().startsWith(QStringLiteral("73")));
    EXPECT_EQ(t->lblQtdeRegistros->text(), QStringLiteral("Qtde de Registros: %1").arg(d.RecordCount()));
    EXPECT_TRUE(t->btnImportarCEST->isEnabled());

    const QString arquivo = FPasta.Arquivo(QStringLiteral("cest.csv"));
    QdTeste::GravarArquivo(arquivo, "NCM;CEST\r\n7318.15.00;01.999.00\r\n");
    t->ImportarTabelaCEST(arquivo, 1);
    EXPECT_EQ(d.ChangeCount(), 1);
    FotografarWidget(*t, QStringLiteral("fmManTabelaNCM_resultados"));
    t->dbgResultados->scrollTo(t->dbgResultados->model()->index(0, t->dbgResultados->model()->columnCount() - 1));
    FotografarWidget(*t, QStringLiteral("fmManTabelaNCM_resultados_fcp"));

    Caixas.Responder(IDYES);
    t->btnSalvarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_EQ(Gravado("73181500", "cest"), QStringLiteral("0199900"));
    EXPECT_EQ(d.ChangeCount(), 0);
}

// A bad CEST file changes nothing; closing with pending changes asks, and
// no keeps the screen open.
TEST_F(TManTabelaNCMTelaTest, ABadCESTFileChangesNothingAndClosingAsks) {
    auto* t = Tela();
    t->btnPesquisar->click();
    TClientDataSet& d = t->Modelo().Dados();
    const QString arquivo = FPasta.Arquivo(QStringLiteral("cest.csv"));
    QdTeste::GravarArquivo(arquivo, "NCM;CEST\r\n7318;0199900\r\n73;01999\r\n");
    EXPECT_THROW(t->ImportarTabelaCEST(arquivo, 1), uAppCore::EValidationError);
    EXPECT_EQ(d.ChangeCount(), 0);

    d.First();
    d.Edit();
    d.FieldByName(QStringLiteral("perc_ipi")).SetAsFloat(5);
    d.Post();
    Caixas.Responder(IDNO);
    t->Close();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Fechar"));
}

// A row another session holds refuses the save: its error in the box, no
// success message, every change still pending.
TEST_F(TManTabelaNCMTelaTest, ARefusedSaveShowsTheErrorAndKeepsTheChanges) {
    auto* t = Tela();
    t->fmeFiltros->edtTexto->setText(QStringLiteral("73"));
    t->btnPesquisar->click();
    TClientDataSet& d = t->Modelo().Dados();
    for (d.First(); !d.Eof(); d.Next()) {
        d.Edit();
        d.FieldByName(QStringLiteral("perc_ipi")).SetText(QStringLiteral("5"));
        d.Post();
    }
    IConnectionSessionPtr outra = Connection->NovaSessao();
    outra->StartTransaction();
    IConsultaPtr q = outra->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update tabela_ncm set descricao = descricao where codigo = '73181500'"));
    q->Execute();
    Caixas.Responder(IDYES);
    t->btnSalvarClick();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro aplicando alterações"));
    EXPECT_EQ(d.ChangeCount(), 2);
    outra->Rollback();
    EXPECT_NE(Gravado("73170090", "perc_ipi").toDouble(), 5.0);
}

// What the filter page gives the search: a situation chosen by its code,
// "Entre" with its two ends typed with a comma, the status by its name.
TEST_F(TManTabelaNCMTelaTest, TheFilterPageGivesWhatWasChosen) {
    auto* t = Tela();
    TfmeFiltrosNCM& f = *t->fmeFiltros;
    EXPECT_FALSE(f.CSTPisSaida.Codigo->isVisibleTo(&f));
    f.CSTPisSaida.Codigo->setCurrentIndex(f.CSTPisSaida.Codigo->findData(QStringLiteral("49")));
    f.CSTPisSaida.Ativo->setChecked(true);
    EXPECT_TRUE(f.CSTPisSaida.Codigo->isVisibleTo(&f));
    EXPECT_TRUE(f.CSTPisSaida.Codigo->currentText().startsWith(QStringLiteral("49 - ")));
    f.PercPis.Ativo->setChecked(true);
    f.PercPis.Operador->setCurrentText(QStringLiteral("Entre"));
    f.PercPis.Valor->setText(QStringLiteral("0,00"));
    f.PercPis.Valor2->setText(QStringLiteral("1,5"));
    f.chkStatus->setChecked(true);
    f.cbbStatus->setCurrentIndex(0);
    const TFiltrosNCM filtros = f.Filtros();
    EXPECT_TRUE(filtros.CSTPisSaida.Ativo);
    EXPECT_EQ(filtros.CSTPisSaida.Valor.toString(), QStringLiteral("49"));
    EXPECT_EQ(filtros.PercPis.Operador, QStringLiteral("Entre"));
    EXPECT_DOUBLE_EQ(filtros.PercPis.Valor2.toDouble(), 1.5);
    EXPECT_EQ(filtros.Status, TFiltrosNCM::stOficial);
    EXPECT_FALSE(filtros.CSTCofinsSaida.Ativo);
    t->btnPesquisar->click();
    EXPECT_GT(t->Modelo().Dados().RecordCount(), 1);
}

// Saving needs the change right on "TABELA_NCM", before any question.
TEST_F(TManTabelaNCMTelaTest, SavingWithoutTheRightIsRefused) {
    NovoUsuario(7, QStringLiteral("SEM DIREITO"));
    Logar(7);
    auto* t = Tela();
    EXPECT_ANY_THROW(t->btnSalvarClick());
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

class TImportadorNCMTelaTest : public TManTabelaNCMTelaTest {};

struct TAcessoImportador : TfrmDlgImportadorNCM {
    using TfrmDlgImportadorNCM::btnAjuda;
    using TfrmDlgImportadorNCM::btnOk;
};

// A clean file says so; a file with errors shows them as the report and
// writes nothing.
TEST_F(TImportadorNCMTelaTest, ImportReportsSuccessOrShowsTheErrors) {
    std::unique_ptr<TfrmDlgImportadorNCM, TFormDeleter> dlg(TForm::Create<TfrmDlgImportadorNCM>());
    dlg->show();
    EXPECT_EQ((dlg.get()->*&TAcessoImportador::btnOk)->Caption(), QStringLiteral("Imp&ortar"));
    EXPECT_FALSE((dlg.get()->*&TAcessoImportador::btnAjuda)->isEnabled());
    FotografarWidget(*dlg, QStringLiteral("fmDlgImportadorNCM"));
    const QString arquivo = FPasta.Arquivo(QStringLiteral("ncm.csv"));
    dlg->edtNomeArquivo->setText(arquivo);

    QdTeste::GravarArquivo(arquivo, "01012100;Reprodutores de ra\xc3\xa7" "a pura;UN;0;01/04/2022;;\r\n");
    dlg->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Importação concluída com sucesso"));
    EXPECT_EQ(Gravado("01012100", "descricao"), QStringLiteral("Reprodutores de raça pura"));
    EXPECT_TRUE((dlg.get()->*&TAcessoImportador::btnOk)->isEnabled());

    QdTeste::GravarArquivo(arquivo, "01012900;Outros;UN;6,5;;;\r\n");
    QString titulo;
    Modais.Esperar([&](TForm& F) {
        titulo = F.Caption();
        return mrCancel;
    });
    dlg->btnOkClick();
    EXPECT_EQ(Gravado("01012900", "descricao"), QStringLiteral("?"));
}

}  // namespace tst_fmManTabelaNCM_impl
