#include "fmCadInstrucoesCobranca.h"

#include "fmDlgPesquisaCobranca.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <dmInstrucoesCobranca.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaBanco.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolBar>

TfrmCadInstrucoesCobranca::TfrmCadInstrucoesCobranca(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadInstrucoesCobranca::~TfrmCadInstrucoesCobranca() {
    DSDados.SetDataSet(nullptr);
    delete FInstrucoes;
}

void TfrmCadInstrucoesCobranca::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadInstrucoesCobranca"));
    SetCaption(QStringLiteral("Instruções de cobranca"));
    SetChavePrograma(QStringLiteral("CAD_INSTR_COB"));
    edtCodigo->SetMaxLength(6);  // room for "(Auto)" while nothing is typed
    edtCodigo->setToolTip(
        QStringLiteral("Informe o código da instrução (2 caracteres) ou pressione F3 para pesquisar"));
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(100);
    edtDescricao->setFixedWidth(420);
    // Nothing to list: the instructions are read on the screen.
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    auto* rotulo = new QLabel(QStringLiteral("Banco"), painel);
    grade->addWidget(rotulo, 0, 0, 1, 3);
    edtCodBanco = new TDBEdit(painel, QStringLiteral("edtCodBanco"));
    edtCodBanco->SetDataSource(&DSDados);
    edtCodBanco->SetDataField(QStringLiteral("ACODBANCO"));
    edtCodBanco->SetMaxLength(3);
    edtCodBanco->setFixedWidth(45);
    edtCodBanco->setToolTip(QStringLiteral("Informe o código do banco ou pressione F3 para pesquisar"));
    InstalarFiltro(edtCodBanco, &TfrmToolBarForm::SomenteNumerosKeyPress);
    rotulo->setBuddy(edtCodBanco);
    spdFindBanco = new TSpeedButton(painel, QStringLiteral("spdFindBanco"));
    spdFindBanco->SetFlat(true);
    spdFindBanco->setFocusPolicy(Qt::NoFocus);
    edtNomeBanco = new TDBEdit(painel, QStringLiteral("edtNomeBanco"));
    edtNomeBanco->SetDataSource(&DSDados);
    edtNomeBanco->SetDataField(QStringLiteral("NOME_BANCO"));
    edtNomeBanco->SetReadOnly(true);
    edtNomeBanco->setFocusPolicy(Qt::NoFocus);
    edtNomeBanco->setFixedWidth(329);
    grade->addWidget(edtCodBanco, 1, 0);
    grade->addWidget(spdFindBanco, 1, 1);
    grade->addWidget(edtNomeBanco, 1, 2);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtCodigo, edtDescricao);
    setTabOrder(edtDescricao, edtCodBanco);
    Ligar(spdFindBanco, &QToolButton::clicked, this, [this] { spdFindBancoClick(); });
}

void TfrmCadInstrucoesCobranca::FormCreate() {
    FInstrucoes = new TInstrucoesCobranca(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FInstrucoes);
    FInstrucoes->FindByKey(QVariant());
    DSDados.SetDataSet(&FInstrucoes->GetDataSet());
    SetPesquisa([](IBundlePtr& Dados) { return TfrmDlgPesquisaInstrucoesCobranca::Pesquisar(Dados); });
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindBanco->SetGlyph(glifo);
}

void TfrmCadInstrucoesCobranca::ExigirConsulta() const {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// The user types the new instruction's code: the box is freed and emptied.
void TfrmCadInstrucoesCobranca::Incluir() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    FInstrucoes->Insert();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(false);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadInstrucoesCobranca::Gravar() {
    TDataSet& d = FInstrucoes->GetDataSet();
    if (d.State() == dsInsert) d.FieldByName(QStringLiteral("CODIGO")).SetAsString(edtCodigo->Text().trimmed());
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(FInstrucoes->GetCodigo());
}

void TfrmCadInstrucoesCobranca::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadInstrucoesCobranca::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadInstrucoesCobranca::spdFindBancoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaBanco::Pesquisar(dados)) return;
    TDataSet& d = FInstrucoes->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    FInstrucoes->SetCodBanco(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadInstrucoesCobranca::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodBanco) {
        Key = 0;
        spdFindBancoClick();
        return;
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}
