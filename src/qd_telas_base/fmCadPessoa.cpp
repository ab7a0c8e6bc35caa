/*
 * Lays out the person form and ties its code box, name box and buttons to the record held by the
 * business object. Leaving the code box loads a record through FindByKey, and a change of the ACEP
 * field refills the address. Saving, deleting, inserting and cancelling run the base's steps or
 * the form's own session first and move the focus afterwards. The code box is open only while no
 * record is being edited, so it serves purely to choose one.
 */
#include "fmCadPessoa.h"

#include "uGravacaoNaSessao.h"
#include "ztDialogs.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmAddrBizObj.h>
#include <dmCEPs.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

#include <memory>

TfrmCadPessoa::TfrmCadPessoa(QWidget* Owner) : TfrmCadDataSet(Owner) {
    CriarComponentes();
}

void TfrmCadPessoa::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadPessoa"));
    SetCaption(QStringLiteral("Cadastro de Pessoas"));
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 16, 16, 16);
    Label1 = new QLabel(QStringLiteral("Código"), painel);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtCodigo = new TztEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetText(QStringLiteral("0"));
    edtCodigo->setFixedWidth(41);
    lblRazaoSocial = new QLabel(QStringLiteral("Nome/Razão Social:"), painel);
    lblRazaoSocial->setObjectName(QStringLiteral("lblRazaoSocial"));
    edtNome = new TDBEdit(painel, QStringLiteral("edtNome"));
    edtNome->setToolTip(QStringLiteral("Nome ou Razão Social do cliente"));
    edtNome->SetDataSource(&DSDados);
    edtNome->SetDataField(QStringLiteral("ANOME"));
    // Room for a whole name or corporate name, as the description of the
    // two-field registries has.
    edtNome->setMinimumWidth(330);
    lblRazaoSocial->setBuddy(edtNome);
    InstalarFiltro(edtNome, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    // Row 1, column 1 stays empty between the two edits: ColocarBotaoPesquisa fills it. Column 3
    // holds nothing and takes the spare width, so the edits stay at the left.
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(lblRazaoSocial, 0, 2);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(edtNome, 1, 2);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);

    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadPessoa::edtCodigoExit);
}

// Call it after the constructor, since it finds the grid through the parent of edtCodigo. The tab
// order is set from code straight to name, so Tab passes over the button.
void TfrmCadPessoa::ColocarBotaoPesquisa(TSpeedButton* Botao) {
    auto* grade = qobject_cast<QGridLayout*>(edtCodigo->parentWidget()->layout());
    Botao->setParent(edtCodigo->parentWidget());
    grade->addWidget(Botao, 1, 1);
    setTabOrder(edtCodigo, edtNome);
    SetBotaoPesquisa(Botao);
}

// Null both when no object is set and when the object is not a TAddrBizObj, so callers test the
// result.
TAddrBizObj* TfrmCadPessoa::Pessoa() const { return dynamic_cast<TAddrBizObj*>(BizObj()); }

void TfrmCadPessoa::DSDadosDataChange(TField* Field) {
    // A null Field means the record as a whole changed, as on a scroll; skipping it keeps stored
    // addresses from being rewritten while browsing. The name test also ends the recursion, as the
    // setters below write other fields.
    if (!Field || Field->FieldName().compare(QLatin1String("ACEP"), Qt::CaseInsensitive) != 0) return;
    TAddrBizObj* pessoa = Pessoa();
    if (!pessoa) return;
    QString endereco, bairro, cidade, municipio, uf;
    const QString cep = pessoa->GetCEP();
    // An empty postal code skips the lookup, and the five strings, still empty, clear the address
    // as well.
    if (!cep.isEmpty()) {
        std::unique_ptr<TCEPS> proprio;
        TCEPS* ceps = CEPS;
        if (!ceps) {
            // Without the shared CEPS a private lookup is built for this one search, on the form's
            // session when there is one. It lives until the end of this block, so the results are
            // copied out before it goes.
            proprio = std::make_unique<TCEPS>(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
            ceps = proprio.get();
        }
        if (ceps->FindByKey(cep)) {
            endereco = ceps->GetLogradouroCompleto();
            bairro = ceps->GetBairro();
            cidade = ceps->GetCidade();
            municipio = ceps->GetCodMunicipio();
            uf = ceps->GetUF();
        }
    }
    // A postal code that is not found clears the address.
    pessoa->SetEndereco(endereco);
    pessoa->SetBairro(bairro);
    pessoa->SetCidade(cidade);
    pessoa->SetCodMunicipio(municipio);
    pessoa->SetUF(uf);
}

void TfrmCadPessoa::DSDadosStateChange() {
    TfrmCadDataSet::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadPessoa::Incluir() {
    // The base goes first so that edtCodigoExit, if the focus change fires it, finds an insertion
    // under way and does not look up a code.
    TfrmCadDataSet::Incluir();
    edtNome->setFocus(Qt::OtherFocusReason);
    edtCodigo->SetText(QStringLiteral("(Auto)"));
}

void TfrmCadPessoa::Gravar() {
    ValidarDados();
    TfrmCadDataSet::Gravar();
}

void TfrmCadPessoa::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir este registro?"), QStringLiteral("Exclusão"))) return;
    // Both steps run inside the form's session. An exception that leaves this call skips the lines
    // below, so the code stays in the box.
    GravarNaSessao(FSessao.get(), [&] {
        AntesExcluir();
        DadosVinculados()->Delete();
    }, TFalhaDesfazer::Mostrar);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadPessoa::Cancelar() {
    // The code box is disabled during an edit and a disabled widget takes no focus, so the edit
    // has to end before setFocus.
    TfrmCadDataSet::Cancelar();
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadPessoa::edtCodigoExit() {
    // During an insertion the box shows "(Auto)", which is no code to search for.
    if (IncluindoRegistro()) return;
    if (!BizObj() || BizObj()->FindByKey(edtCodigo->AsInteger())) return;
    MostrarAviso(QStringLiteral("Registro não encontrado"));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    // Abort raises, so whatever would have followed the exit is dropped and the user stays on the
    // code.
    Abort();
}

void TfrmCadPessoa::FormCloseQuery(bool& CanClose) {
    TfrmCadDataSet::FormCloseQuery(CanClose);
    TDataSet* ds = DadosVinculados();
    // Asked only when the base refused to close and the edit is still open. Neither answer changes
    // CanClose, so the form stays open.
    if (CanClose || !ds || !EmEdicao(*ds)) return;
    // The user answered Cancel: the record may still be saved or dropped here.
    if (Confirmar(QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"), QStringLiteral("Confirme"))) {
        ExigirDireitoDeGravar();
        ds->Post();
    } else {
        ds->Cancel();
    }
}
