/*
 * Edits a payment profile together with its conditions, as a master and its detail rows.
 * TPerfisPgto holds both datasets: DSDados links the profile to the edits and DSItems links the
 * conditions to the grid, and a state change in either reaches the same DSDadosStateChange.
 * FormCreate creates the object, binds both sources and builds the grid columns before the base
 * creation runs. Gravar replaces the base's save: it posts the open grid row, checks both levels,
 * applies the changes and then returns the screen to the code edit.
 */
#include "fmCadPerfisPgto.h"

#include "dmPerfisPgto.h"
#include "fmDlgPesquisaPerfisPgto.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <uTypes.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QLabel>
#include <QVBoxLayout>

TfrmCadPerfisPgto::TfrmCadPerfisPgto(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadPerfisPgto::~TfrmCadPerfisPgto() {
    // The handler goes first because detaching the dataset can itself signal a state change, which
    // would run DSDadosStateChange during destruction. Both sources are released before the object
    // that holds their datasets is deleted.
    DSItems.OnStateChange = nullptr;
    DSItems.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
    delete FPerfisPgto;
}

void TfrmCadPerfisPgto::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadPerfisPgto"));
    SetCaption(QStringLiteral("Cadastro de Perfis de Pagamento"));
    SetClientSize(686, 460);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtCodigo->SetText(QStringLiteral("0"));
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(30);

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 0, 16, 16);
    lblFormas = new QLabel(QStringLiteral("Formas de pagamento do perfil"), painel);
    lblFormas->setObjectName(QStringLiteral("lblFormas"));
    dbgFormas_PGTO = new TztDBGrid(painel, QStringLiteral("dbgFormas_PGTO"));
    dbgFormas_PGTO->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    dbgFormas_PGTO->SetDataSource(&DSItems);
    lblFormas->setBuddy(dbgFormas_PGTO);
    vertical->addWidget(lblFormas);
    vertical->addWidget(dbgFormas_PGTO, 1);
    AdicionarAoCorpo(painel);
    // The items' edits change the profile: the toolbar follows them too.
    DSItems.OnStateChange = [this](QObject*) { Guard([this] { DSDadosStateChange(); }); };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadPerfisPgto::FormCreate() {
    FPerfisPgto = new TPerfisPgto(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FPerfisPgto);
    SetPesquisa(&TfrmDlgPesquisaPerfisPgto::Pesquisar);
    FPerfisPgto->FindByKey(QVariant());
    DSDados.SetDataSet(&FPerfisPgto->GetDataSet());
    DSItems.SetDataSet(&FPerfisPgto->Items());
    // The pick lists come from FPerfisPgto, so the columns can be built only after it exists.
    MontarColunas();
    TfrmCad2Flds::FormCreate();
}

// Clearing first keeps a second call from doubling the columns. Both columns are bound to id
// fields while their lists hold descriptions; nothing here converts one into the other.
void TfrmCadPerfisPgto::MontarColunas() {
    TColumns& colunas = dbgFormas_PGTO->Columns();
    colunas.Clear();
    TColumn& forma = colunas.Add(QStringLiteral("FORMA_PGTO_ID"), QStringLiteral("Forma de PGTO"));
    forma.SetWidth(280);
    forma.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    forma.SetPickList(FPerfisPgto->DescricoesFormas());
    TColumn& prazo = colunas.Add(QStringLiteral("PRAZO_ID"), QStringLiteral("Prazo de PGTO"));
    prazo.SetWidth(280);
    prazo.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    prazo.SetPickList(FPerfisPgto->DescricoesPrazos());
}

void TfrmCadPerfisPgto::Incluir() {
    TfrmCad2Flds::Incluir();
    // Set after the base call so that nothing done there overrides it: a new profile can be
    // cancelled before anything is typed.
    actDataSetCancel->SetEnabled(true);
}

void TfrmCadPerfisPgto::Gravar() {
    TDataSet& perfil = FPerfisPgto->GetDataSet();
    TClientDataSet& itens = FPerfisPgto->Items();
    // A condition still being typed in the grid is not yet a posted row; posting it first lets it
    // count in the empty test below and be saved. It stays posted even if a later check aborts.
    if (EmEdicao(itens)) itens.Post();
    // Refused only when field and edit are both blank: text just typed may not have reached the
    // field yet, so an empty field with "30 dias" in the edit passes.
    if (perfil.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty() &&
        edtDescricao->text().trimmed().isEmpty()) {
        MostrarAviso(QStringLiteral("O descrição do perfil de pagamento não foi informado!"));
        edtDescricao->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    // This holds for existing profiles too: deleting the last condition blocks the save.
    if (itens.IsEmpty()) {
        MostrarAviso(QStringLiteral("Não é possivel salvar no momento, não há items lancados\""));
        dbgFormas_PGTO->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    AplicarAlteracoes(perfil);
    MessageBox(QStringLiteral("Registro gravado com sucesso"), Application->Title(), MB_OK);
    // Reached only if applying the changes raised nothing. The edit is enabled before it gets the
    // focus, because Qt ignores setFocus on a disabled widget.
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(perfil.FieldByName(QStringLiteral("CODIGO")).DisplayText());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadPerfisPgto::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    if (FPerfisPgto->FindByKey(edtCodigo->Text())) return;
    // The focus is put back before the throw, which ends the method.
    edtCodigo->setFocus(Qt::OtherFocusReason);
    throw uTypes::ERecNotFoundError(QStringLiteral("Registro não encontrado"));
}
