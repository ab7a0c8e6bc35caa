#include "fmCadCategorias.h"

#include "dmCategorias.h"
#include "fmDlgPesquisaCategoria.h"
#include "fmDlgPesquisaContasContabeis.h"
#include "repListagemCategorias.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmConfigEmpresa.h>
#include <dmContasContabeis.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

TfrmCadCategorias::TfrmCadCategorias(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadCategorias::~TfrmCadCategorias() {
    DSDados.SetDataSet(nullptr);
    delete FCategorias;
}

void TfrmCadCategorias::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadCategorias"));
    SetCaption(QStringLiteral("Cadastro de Categorias"));
    SetChavePrograma(QStringLiteral("CATEGORIAS"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setToolTip(QStringLiteral("Código da categoria"));
    edtDescricao->setToolTip(QStringLiteral("Nome da categoria"));

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->setHorizontalSpacing(6);
    lblCodConta = new QLabel(QStringLiteral("Conta Contábil"), painel);
    lblCodConta->setObjectName(QStringLiteral("lblCodConta"));
    edtCodConta = new TztEdit(painel, QStringLiteral("edtCodConta"));
    edtCodConta->setFixedWidth(110);
    lblCodConta->setBuddy(edtCodConta);
    spdFindConta = new TSpeedButton(painel, QStringLiteral("spdFindConta"));
    spdFindConta->SetFlat(true);
    spdFindConta->setToolTip(QStringLiteral("Pesquisar contas contábeis (F3)"));
    lblDescConta = new QLabel(QStringLiteral("Nome da conta"), painel);
    lblDescConta->setObjectName(QStringLiteral("lblDescConta"));
    edtDescConta = new TztEdit(painel, QStringLiteral("edtDescConta"));
    edtDescConta->setReadOnly(true);
    edtDescConta->setFocusPolicy(Qt::NoFocus);
    edtDescConta->setFixedWidth(300);
    lblDescricaoCurta = new QLabel(QStringLiteral("Descrição Abreviada"), painel);
    lblDescricaoCurta->setObjectName(QStringLiteral("lblDescricaoCurta"));
    edtDescricaoCurta = new TDBEdit(painel, QStringLiteral("edtDescricaoCurta"));
    edtDescricaoCurta->setFixedWidth(220);
    edtDescricaoCurta->SetDataSource(&DSDados);
    edtDescricaoCurta->SetDataField(QStringLiteral("DESCRICAO_CURTA"));
    edtDescricaoCurta->setToolTip(
        QStringLiteral("Informe aqui uma descrição abreviada para ser exibida no dashboard financeiro "));
    lblDescricaoCurta->setBuddy(edtDescricaoCurta);
    InstalarFiltro(edtDescricaoCurta, &TfrmToolBarForm::ObservacaoKeyPress);
    chkConstarNaDRE = new TDBCheckBox(painel, QStringLiteral("chkConstarNaDRE"));
    chkConstarNaDRE->SetCaption(QStringLiteral("Constar na DRE"));
    chkConstarNaDRE->SetValueChecked(QStringLiteral("T"));
    chkConstarNaDRE->SetValueUnchecked(QStringLiteral("F"));
    chkConstarNaDRE->SetDataSource(&DSDados);
    chkConstarNaDRE->SetDataField(QStringLiteral("CONSTAR_DRE"));

    grade->addWidget(lblCodConta, 0, 0, 1, 2);
    grade->addWidget(lblDescConta, 0, 2);
    grade->addWidget(edtCodConta, 1, 0);
    grade->addWidget(spdFindConta, 1, 1);
    grade->addWidget(edtDescConta, 1, 2);
    grade->addWidget(lblDescricaoCurta, 2, 0, 1, 3);
    grade->addWidget(edtDescricaoCurta, 3, 0, 1, 3, Qt::AlignLeft);
    grade->addWidget(chkConstarNaDRE, 4, 0, 1, 3);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);

    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
    Ligar(edtCodConta, &QLineEdit::textEdited, this, &TfrmCadCategorias::edtCodContaChange);
    Ligar(edtCodConta, &TztCustomEdit::Exit, this, &TfrmCadCategorias::edtCodContaExit);
    Ligar(spdFindConta, &QToolButton::clicked, this, &TfrmCadCategorias::spdFindContaClick);
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadCategorias::FormCreate() {
    AjustarContaContabil();
    FCategorias = new TCategorias(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FCategorias);
    FCategorias->FindByKey(-1);
    SetPesquisa(&TfrmDlgPesquisaCategoria::Pesquisar);
    DSDados.SetDataSet(&FCategorias->GetDataSet());
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindConta->SetGlyph(glifo);
}

bool TfrmCadCategorias::ComContaContabil() const { return Config && Config->GetCodCliente() == 4; }

void TfrmCadCategorias::AjustarContaContabil() {
    const bool visivel = ComContaContabil();
    for (QWidget* w : std::initializer_list<QWidget*>{lblCodConta, lblDescConta, edtCodConta, edtDescConta,
                                                      spdFindConta, chkConstarNaDRE})
        w->setVisible(visivel);
}

void TfrmCadCategorias::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadCategorias::LimparConta() {
    edtCodConta->SetText(QString());
    edtDescConta->SetText(QString());
}

void TfrmCadCategorias::Incluir() {
    TfrmCad2Flds::Incluir();
    LimparConta();
}

void TfrmCadCategorias::Gravar() {
    // An empty ledger code leaves the account as it was; without the
    // personalisation this screen never touches it.
    const QString conta = edtCodConta->Text().trimmed();
    if (ComContaContabil() && !conta.isEmpty()) {
        const int rowId = TContasContabeis::ObterRowID(conta);
        if (rowId == -1) throw uAppCore::EValidationError(QString::fromUtf8("Conta contábil inválida"));
        TDataSet& ds = FCategorias->GetDataSet();
        if (!EmEdicao(ds)) ds.Edit();
        FCategorias->SetContaID(rowId);
    }
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(FCategorias->FieldByName(QStringLiteral("ACODCATEGORIA")).AsString());
}

void TfrmCadCategorias::Excluir() {
    TfrmCad2Flds::Excluir();
    LimparConta();
}

void TfrmCadCategorias::Cancelar() {
    TfrmCad2Flds::Cancelar();
    LimparConta();
}

void TfrmCadCategorias::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadCategorias::edtCodigoExit() {
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
    TDataSet& ds = FCategorias->GetDataSet();
    if (!ds.Active() || ds.IsEmpty()) return;
    const QString codigo = TContasContabeis::ObterCodigo(FCategorias->GetContaID());
    edtCodConta->SetText(codigo);
    edtDescConta->SetText(TContasContabeis::ObterNome(codigo));
}

void TfrmCadCategorias::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadCategorias::actImprimirExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TqrListagemCategorias::Visualizar();
}

// A typed ledger code is a change of the category: Save must see it.
void TfrmCadCategorias::edtCodContaChange() {
    TDataSet& ds = FCategorias->GetDataSet();
    if (edtCodConta->hasFocus() && ds.Active() && ds.State() == dsBrowse && !ds.IsEmpty()) ds.Edit();
}

void TfrmCadCategorias::edtCodContaExit() {
    const QString codigo = edtCodConta->Text().trimmed();
    edtDescConta->SetText(codigo.isEmpty() ? QString() : TContasContabeis::ObterNome(codigo));
}

void TfrmCadCategorias::spdFindContaClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaContasContabeis::Pesquisar(dados)) return;
    edtCodConta->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescConta->SetText(dados->GetString(QStringLiteral("nome")));
    edtCodConta->setFocus(Qt::OtherFocusReason);
    // A picked account is a change as much as a typed one.
    TDataSet& ds = FCategorias->GetDataSet();
    if (ds.Active() && ds.State() == dsBrowse && !ds.IsEmpty()) ds.Edit();
}

void TfrmCadCategorias::FormKeyUp(Word& Key, TShiftState Shift) {
    TfrmCad2Flds::FormKeyUp(Key, Shift);
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodConta) {
        spdFindContaClick();
        Key = 0;
    }
}
