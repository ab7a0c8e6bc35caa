/*
 * Gives a record screen its own database session and ties its table to it. Each post or delete on
 * the table is committed at once with the transaction kept open, and a failed one becomes a
 * message and a silent abort. The data source's state also switches the search button. Derived
 * screens save either through the business object, with AplicarObjeto, or straight from a dataset,
 * with AplicarAlteracoes.
 */
#include "fmCadDataSet.h"

#include "uGravacaoNaSessao.h"
#include "ztDialogs.h"

#include <Guard.h>
#include <IB.h>
#include <IBDatabase.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmDataSetBizObj.h>
#include <ztDBUtils.h>

TfrmCadDataSet::TfrmCadDataSet(QWidget* Owner) : TfrmToolBarForm(Owner) {
    setObjectName(QStringLiteral("frmCadDataSet"));
    // Without a connection the form is still built, but FSessao stays null, which is why later
    // methods test it before committing.
    if (Connection) {
        FSessao = Connection->NovaSessao();
        tblDados.SetDatabase(&FSessao->GetDatabase());
        tblDados.SetTransaction(&FSessao->GetTransaction());
    }
    tblDados.setObjectName(QStringLiteral("tblDados"));
    DSDados.SetDataSet(&tblDados);
    tblDados.AfterPost = [this](TDataSet&) { tblDadosAfterPost(); };
    tblDados.AfterDelete = [this](TDataSet&) { tblDadosAfterDelete(); };
    tblDados.BeforeDelete = [this](TDataSet&) { tblDadosBeforeDelete(); };
    tblDados.OnDeleteError = [this](TDataSet&, EDatabaseError& E, TDataAction& A) { tblDadosDeleteError(E, A); };
    tblDados.OnPostError = [this](TDataSet&, EDatabaseError& E, TDataAction& A) { tblDadosPostError(E, A); };
    DSDados.OnStateChange = [this](QObject*) { Guard([this] { DSDadosStateChange(); }); };

    actPesquisa = new TAction(&ActionList1, QStringLiteral("actPesquisa"));
    actPesquisa->SetShortCut(QKeySequence(Qt::Key_F3));
}

// Null is accepted and leaves the form without an object; otherwise the object's questions are
// shown through MessageBox.
void TfrmCadDataSet::SetBizObj(TDataSetBizObj* Objeto) {
    FBizObj = Objeto;
    if (Objeto) Objeto->OnPergunta = MessageBox;
}

// The data source is detached before the table closes, so that closing does not send state changes
// to controls of a form being destroyed.
TfrmCadDataSet::~TfrmCadDataSet() {
    DSDados.SetDataSet(nullptr);
    tblDados.Close();
}

// The state is worked out at once, because the button may arrive after the dataset's last change.
void TfrmCadDataSet::SetBotaoPesquisa(TSpeedButton* Botao) {
    FBotaoPesquisa = Botao;
    DSDadosStateChange();
}

void TfrmCadDataSet::DSDadosStateChange() {
    if (!FBotaoPesquisa) return;
    TDataSet* ds = DSDados.DataSet();
    // Searching is blocked during an edit or insert, as it would move away from the pending
    // record. With no dataset there is nothing to lose, so the button stays enabled.
    FBotaoPesquisa->setEnabled(!ds || !EmEdicao(*ds));
}

// Commits first and then rereads the row, so the screen shows what the database really stored,
// including anything its triggers filled in.
void TfrmCadDataSet::tblDadosAfterPost() {
    if (FSessao) FSessao->CommitRetaining();
    tblDados.Refresh();
}

void TfrmCadDataSet::tblDadosAfterDelete() {
    if (FSessao) FSessao->CommitRetaining();
}

// Abort in this event cancels the deletion before the table is touched, so nothing is committed.
void TfrmCadDataSet::tblDadosBeforeDelete() {
    if (!Confirmar(QStringLiteral("Quer realmente excluí-lo dos arquivos?"), QStringLiteral("Confirme"))) Abort();
}

// SQL code -530 is a foreign key violation, meaning another table still refers to the row. With
// daAbort the dataset gives up without reporting the error a second time.
void TfrmCadDataSet::tblDadosDeleteError(EDatabaseError& E, TDataAction& Action) {
    const auto* ib = dynamic_cast<const EIBError*>(&E);
    if (ib && ib->SQLCode() == -530)
        MostrarAviso(QStringLiteral("Não é possível excluir este registro. Ele está sendo usado em outras tabelas"));
    else
        MostrarAviso(E.Message());
    Action = daAbort;
}

// The original message is added because -803 covers any unique index, not just the code's.
void TfrmCadDataSet::tblDadosPostError(EDatabaseError& E, TDataAction& Action) {
    const auto* ib = dynamic_cast<const EIBError*>(&E);
    if (ib && ib->SQLCode() == -803)
        MostrarAviso(QStringLiteral("Há um outro registro com o mesmo código") + sLineBreak +
                     QStringLiteral("Mens. Orig.: ") + E.Message());
    else
        MostrarAviso(E.Message());
    Action = daAbort;
}

// Needs SetBizObj to have been called with an object, since FBizObj is used without a test.
bool TfrmCadDataSet::AplicarObjeto() {
    return AplicarNaSessao(FSessao.get(), [&] { return FBizObj->ApplyUpdates(); });
}

// With no session, CheckBrowseMode merely posts a pending edit. Errors are not caught here, so the
// caller has to handle them, as TfrmCad2Flds::Gravar does.
void TfrmCadDataSet::AplicarAlteracoes(TDataSet& DataSet) {
    // A client dataset applies through its provider, a cached query writes
    // its log; both in the form's transaction, committed retaining.
    if (FSessao)
        FSessao->GetDatabase().ApplyUpdates({&DataSet}, FSessao->GetTransaction());
    else
        DataSet.CheckBrowseMode();
}
