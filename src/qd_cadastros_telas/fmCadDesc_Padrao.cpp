/*
 * Edits the standard texts straight in the HIST_PADRAO table: a read-only grid moves between the
 * rows and the editors below it change the current one. The actions and the exit of the
 * description edit ask for the user's right and then call the table. The table's own handlers fill
 * in the company, refuse bad texts and refresh the length shown in the caption. As the checks sit
 * in BeforePost, they apply however a row comes to be posted.
 */
#include "fmCadDesc_Padrao.h"

#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmCadDesc_Padrao_impl {

// The stored value of each category and the text shown for it.
const struct {
    const char* Valor;
    const char* Texto;
} Categorias[] = {{"ES", "ESTOQUE"},
                  {"CT", "CONTAS"},
                  {"CR", "CONTAS A RECEBER"},
                  {"CP", "CONTAS A PAGAR"},
                  {"NF", "OBS. NOTA FISCAL"}};

// Longest text allowed outside category NF: 80 characters pass, 81 are refused. The warning in
// tblDadosBeforePost spells out the same 80, so both must change together.
constexpr int MaximoSemNota = 80;

}  // namespace fmCadDesc_Padrao_impl

TfrmCadDesc_Padrao::TfrmCadDesc_Padrao(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

// The table belongs to the base and outlives this part of the object. The handlers capture this,
// so they are removed before the base closes or destroys the table.
TfrmCadDesc_Padrao::~TfrmCadDesc_Padrao() {
    tblDados.OnNewRecord = nullptr;
    tblDados.BeforePost = nullptr;
    tblDados.AfterScroll = nullptr;
    tblDados.AfterOpen = nullptr;
}

void TfrmCadDesc_Padrao::CriarComponentes() {
    using namespace fmCadDesc_Padrao_impl;
    setObjectName(QStringLiteral("frmCadDesc_Padrao"));
    SetCaption(QString::fromUtf8("Cadastro de Descrições Padrão"));
    SetClientSize(686, 460);
    SetChavePrograma(QStringLiteral("DESC_PADRAO"));
    tblDados.SetTableName(QStringLiteral("HIST_PADRAO"));
    // The order follows the stored code, not the text shown: CONTAS A RECEBER (CR) comes before
    // CONTAS (CT). It also decides which row Last() reaches in FormCreate.
    tblDados.SetIndexFieldNames(QStringLiteral("CATEGORIA;ID"));
    tblDados.OnNewRecord = [this](TDataSet&) { tblDadosNewRecord(); };
    tblDados.BeforePost = [this](TDataSet&) { tblDadosBeforePost(); };
    tblDados.AfterScroll = [this](TDataSet&) { tblDadosAfterScroll(); };
    tblDados.AfterOpen = [this](TDataSet&) { tblDadosAfterOpen(); };

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 16, 16, 16);
    grdDados = new TztDBGrid(painel, QStringLiteral("grdDados"));
    grdDados->SetReadOnly(true);
    grdDados->SetDataSource(&DSDados);
    TColumns& colunas = grdDados->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("CATEGORIA"), QStringLiteral("Categoria")).SetWidth(130);
    colunas.Add(QStringLiteral("ID"), QString::fromUtf8("Código")).SetWidth(60);
    colunas.Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(420);
    vertical->addWidget(grdDados, 1);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    cboCategoria = new TztDbValueCombobox(painel, QStringLiteral("cboCategoria"));
    QStringList valores, textos;
    // One loop fills both lists, so value and text always pair by position. The grid translates
    // from the same table in tblDadosAfterOpen.
    for (const auto& c : Categorias) {
        valores << QString::fromLatin1(c.Valor);
        textos << QString::fromLatin1(c.Texto);
    }
    cboCategoria->SetStyle(csDropDownList);
    cboCategoria->SetItems(textos);
    cboCategoria->SetValues(valores);
    cboCategoria->SetDataSource(&DSDados);
    cboCategoria->SetDataField(QStringLiteral("CATEGORIA"));
    lblCategoria = new QLabel(QStringLiteral("Categoria"), painel);
    lblCategoria->setObjectName(QStringLiteral("lblCategoria"));
    lblCategoria->setBuddy(cboCategoria);
    edtCodigo = new TDBEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(70);
    edtCodigo->SetDataSource(&DSDados);
    edtCodigo->SetDataField(QStringLiteral("ID"));
    InstalarFiltro(edtCodigo, &TfrmToolBarForm::SomenteNumerosKeyPress);
    lblCodigo = new QLabel(QString::fromUtf8("Código"), painel);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setBuddy(edtCodigo);
    edtDescricao = new TDBEdit(painel, QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(&DSDados);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::ObservacaoKeyPress);
    lblDescricao = new QLabel(QString::fromUtf8("Descrição"), painel);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setBuddy(edtDescricao);
    grade->addWidget(lblCategoria, 0, 0);
    grade->addWidget(lblCodigo, 0, 1);
    grade->addWidget(lblDescricao, 0, 2);
    grade->addWidget(cboCategoria, 1, 0);
    grade->addWidget(edtCodigo, 1, 1);
    grade->addWidget(edtDescricao, 1, 2);
    grade->setColumnStretch(2, 1);
    vertical->addLayout(grade);
    AdicionarAoCorpo(painel);

    // The base asks for the rights before each of these.
    actDataSetPost->OnExecute = [this](TAction&) { actDataSetPostExecute(); };
    actDataSetInsert->OnExecute = [this](TAction&) { actDataSetInsertExecute(); };
    actDataSetDelete->OnExecute = [this](TAction&) { actDataSetDeleteExecute(); };
    Ligar(edtDescricao, &QLineEdit::textChanged, this, &TfrmCadDesc_Padrao::edtDescricaoChange);
    Ligar(edtDescricao, &TztCustomEdit::Exit, this, &TfrmCadDesc_Padrao::edtDescricaoExit);
}

void TfrmCadDesc_Padrao::FormCreate() {
    TfrmCadDataSet::FormCreate();
    // The handlers were set in the constructor, so this first opening already runs
    // tblDadosAfterOpen.
    tblDados.Open();
    tblDados.Last();
}

void TfrmCadDesc_Padrao::actDataSetPostExecute() {
    ExigirDireitoDeGravar();
    // Post is valid only while a row is being inserted or edited; with nothing pending the action
    // just checks the right.
    if (EmEdicao(tblDados)) tblDados.Post();
}

void TfrmCadDesc_Padrao::actDataSetInsertExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
    tblDados.Insert();
    cboCategoria->setFocus(Qt::OtherFocusReason);
}

void TfrmCadDesc_Padrao::actDataSetDeleteExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
    tblDados.Delete();
}

void TfrmCadDesc_Padrao::edtDescricaoChange() {
    // Counts the text as typed, spaces included, which is also how tblDadosBeforePost measures it.
    // With ABC the caption reads "Descrição, Tamanho: 3"; with no text it goes back to the plain
    // word.
    const int tamanho = edtDescricao->text().size();
    lblDescricao->setText(tamanho == 0 ? QString::fromUtf8("Descrição")
                                       : QString::fromUtf8("Descrição, Tamanho: %1").arg(tamanho));
}

// Leaving the text of a row being changed saves it.
void TfrmCadDesc_Padrao::edtDescricaoExit() {
    // A new row is in dsInsert and is not saved here, so the user can still go back to its
    // category and code; it waits for the save action.
    if (tblDados.State() != dsEdit) return;
    ExigirDireitoDeGravar();
    // If tblDadosBeforePost aborts, the exception leaves this method and the focus does not move
    // on to the code.
    tblDados.Post();
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadDesc_Padrao::tblDadosNewRecord() {
    // No editor shows the company, so a new row takes the current one here.
    tblDados.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
}

void TfrmCadDesc_Padrao::tblDadosBeforePost() {
    using namespace fmCadDesc_Padrao_impl;
    const QString descricao = tblDados.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // The length is checked before the empty text. A text of 100 characters passes under NF and is
    // refused under ES.
    if (tblDados.FieldByName(QStringLiteral("CATEGORIA")).AsString() != u"NF" && descricao.size() > MaximoSemNota) {
        MostrarAviso(
            QString::fromUtf8("Atenção, só é permitido uma descrição com mais de 80 caracteres se a "
                              "categoria for (OBS. NOTA FISCAL)."));
        // The user has already been told why, so Abort stops the post without a second message and
        // the row stays in edit.
        Abort();
    }
    // Text made only of spaces counts as empty, in category NF too.
    if (descricao.trimmed().isEmpty()) {
        MostrarAviso(QString::fromUtf8("Digite a descrição"));
        Abort();
    }
}

void TfrmCadDesc_Padrao::tblDadosAfterScroll() { edtDescricaoChange(); }

void TfrmCadDesc_Padrao::tblDadosAfterOpen() {
    using namespace fmCadDesc_Padrao_impl;
    // The row's code is typed by the user, or given by the database when
    // left empty.
    for (const auto& campo : tblDados.Fields()) campo->SetRequired(false);
    // Changes what is displayed, not what is stored: ES appears as ESTOQUE, and a code outside the
    // table appears as it is. The loop goes on after a match, so no shown text may equal the code
    // of a later entry.
    tblDados.FieldByName(QStringLiteral("CATEGORIA")).OnGetText = [](TField& Campo, QString& Texto, bool) {
        Texto = Campo.AsString();
        for (const auto& c : Categorias)
            if (Texto == QLatin1String(c.Valor)) Texto = QString::fromLatin1(c.Texto);
    };
}
