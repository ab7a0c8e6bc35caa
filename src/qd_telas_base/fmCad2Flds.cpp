/*
 * Edits one record made of a code and a description. Leaving the code field drives the screen:
 * edtCodigoExit looks the key up in the business object, and the description is bound to the base
 * form's data source. A search only fills in the code and moves the focus, so it loads the record
 * by that same path. Including locks the code and the search, and saving or cancelling releases
 * them. The search function and the business object come from outside, and without them the
 * matching step does nothing.
 */
#include "fmCad2Flds.h"

#include "ztDialogs.h"

#include <CustomEdit.h>
#include <IB.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmDataSetBizObj.h>
#include <dmImageLists.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>
#include <QLayout>

TfrmCad2Flds::TfrmCad2Flds(QWidget* Owner) : TfrmCadDataSet(Owner) {
    CriarComponentes();
}

void TfrmCad2Flds::CriarComponentes() {
    setObjectName(QStringLiteral("frmCad2Flds"));
    SetClientSize(686, 413);
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 16, 16, 16);
    grade->setHorizontalSpacing(6);

    Label1 = new QLabel(QStringLiteral("Código"), painel);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtCodigo = new TztEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(45);
    spdFind = new TSpeedButton(painel, QStringLiteral("spdFind"));
    spdFind->SetFlat(true);
    Label2 = new QLabel(QStringLiteral("Descrição"), painel);
    Label2->setObjectName(QStringLiteral("Label2"));
    edtDescricao = new TDBEdit(painel, QStringLiteral("edtDescricao"));
    edtDescricao->setFixedWidth(329);
    edtDescricao->SetDataSource(&DSDados);
    // The linked dataset must have a field with this name, whatever table the screen serves.
    edtDescricao->SetDataField(QStringLiteral("ADESCRICAO"));
    Label2->setBuddy(edtDescricao);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::ObservacaoKeyPress);

    grade->addWidget(Label1, 0, 0, 1, 2);
    grade->addWidget(Label2, 0, 2);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(spdFind, 1, 1);
    grade->addWidget(edtDescricao, 1, 2);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCad2Flds::edtCodigoExit);
    Ligar(spdFind, &QToolButton::clicked, this, [this] { Pesquisar(); });
}

// Handing over the button comes last: from then on the base form enables it or not by the
// dataset's state.
void TfrmCad2Flds::FormCreate() {
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFind->SetGlyph(glifo);
    SetBotaoPesquisa(spdFind);
}

// Enabling comes before the focus, since a disabled widget cannot take it.
void TfrmCad2Flds::LiberarCodigo() {
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCad2Flds::LimparCodigo() {
    LiberarCodigo();
    edtCodigo->SetText(QString());
}

// The focus leaves the code before the code is disabled, and that fires edtCodigoExit. Its test of
// IncluindoRegistro keeps "(Auto)" from being looked up as a key.
void TfrmCad2Flds::Incluir() {
    TfrmCadDataSet::Incluir();
    edtDescricao->setFocus(Qt::OtherFocusReason);
    edtCodigo->setEnabled(false);
    spdFind->setEnabled(false);
    edtCodigo->SetText(QStringLiteral("(Auto)"));
}

void TfrmCad2Flds::Gravar() {
    try {
        AplicarAlteracoes(*DadosVinculados());
    } catch (const EIBError& e) {
        // SQL code -803 is the database's answer to a duplicate value in a unique key. Other
        // database errors go to the application's handler.
        if (e.SQLCode() == -803)
            MessageBox(QStringLiteral("Já existe outro registro com o mesmo código"), QStringLiteral("Erro"),
                       MB_OK | MB_ICONERROR);
        else
            Application->HandleException(e);
        // Abort stops the caller silently, as the message has already been shown. The code stays
        // locked, because LiberarCodigo is not reached.
        Abort();
    }
    LiberarCodigo();
}

// A refused question leaves everything as it was. The code is cleared only after the deletion has
// been applied, since an exception in either step skips the last line.
void TfrmCad2Flds::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Exclusão"))) return;
    TDataSet& ds = *DadosVinculados();
    ds.Delete();
    AplicarAlteracoes(ds);
    LimparCodigo();
}

void TfrmCad2Flds::Cancelar() {
    TfrmCadDataSet::Cancelar();
    LimparCodigo();
}

// While a record is being included there is no key to look up, and without a business object any
// code is accepted.
void TfrmCad2Flds::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (!BizObj() || BizObj()->FindByKey(edtCodigo->Text())) return;
    MostrarAviso(QStringLiteral("Registro não encontrado"));
    Abort();   // the edit keeps the focus
}

// LiberarCodigo puts the focus on the code first, so that moving on to the description counts as
// leaving it. A search that returns true without data is treated as cancelled.
void TfrmCad2Flds::Pesquisar() {
    if (!FPesquisa) return;
    IBundlePtr dados;
    if (!FPesquisa(dados) || !dados) return;
    LiberarCodigo();
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescricao->setFocus(Qt::OtherFocusReason);   // leaving the code loads the record
}

void TfrmCad2Flds::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCadDataSet::FormKeyDown(Key, Shift);
    // F3 searches only from the code field, which is disabled during an inclusion. Zeroing Key
    // marks the key as handled.
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodigo) {
        Pesquisar();
        Key = 0;
    }
}
