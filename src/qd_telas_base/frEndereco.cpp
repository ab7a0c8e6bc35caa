/*
 * Builds the address frame and two small dialogs in code. The host's record reaches the bound
 * editors through the source given to SetDataSource, while the state, city and country look-ups
 * list from data sets the frame owns. A change of state reloads the cities, a change of country
 * refreshes the name beside it, and leaving the city or its code runs a check that can throw. The
 * postal-code search writes no field: its result goes to the host's callback. Both dialogs run
 * through a static Executar, which fills its out values only after Ok.
 */
#include "frEndereco.h"

#include "fmDlgPesquisaCEP.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmImageLists.h>
#include <dmPaises.h>
#include <dmRegioes.h>
#include <uAppCoreValidadores.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace frEndereco_impl {

// Typed letters become capitals, as the registry keeps its addresses.
void Maiusculas(QLineEdit* Edit) {
    // textEdited fires for the user's typing and not for setText, so the replacement does not call
    // this again. The cursor is saved because setText moves it to the end, which would disturb
    // typing in mid-word.
    Ligar(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& Texto) {
        const QString maiusculo = AnsiUpperCase(Texto);
        if (maiusculo == Texto) return;
        const int cursor = Edit->cursorPosition();
        Edit->setText(maiusculo);
        Edit->setCursorPosition(cursor);
    });
}

void Digitos(TztEdit* Edit, int Tamanho) {
    Edit->SetOptions(foNumeric);
    Edit->SetAcceptChars(QString());
    Edit->SetMaxLength(Tamanho);
}

// The combo is created without a parent: the caller must place it in a layout or call setParent.
// Chave names the list field whose value is stored, Mostra the one the user reads. The record's
// field and source are also set by the caller.
TDBLookupComboBox* Lookup(const char* Nome, TDataSource* Lista, const char* Chave, const char* Mostra) {
    auto* combo = new TDBLookupComboBox(nullptr, QLatin1String(Nome));
    combo->SetListSource(Lista);
    combo->SetKeyField(QLatin1String(Chave));
    combo->SetListField(QLatin1String(Mostra));
    return combo;
}

// Leaving a look-up is a focus-out of the combo itself, not of its popup.
class TAoSair : public QObject {
public:
    // Being a child of Alvo, the filter is deleted with it, so callers create it with new and keep
    // no pointer.
    TAoSair(QWidget* Alvo, std::function<void()> Acao) : QObject(Alvo), FAcao(std::move(Acao)) {
        Alvo->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* Event) override {
        // Opening the drop-down also takes the focus from the combo, with PopupFocusReason;
        // without this test the check would run before the user could choose. Acao may throw, as
        // dlcbCidadeExit does, hence the Guard inside an event handler.
        if (Event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason)
            Guard(FAcao);
        return false;
    }

private:
    std::function<void()> FAcao;
};

}  // namespace frEndereco_impl

using namespace frEndereco_impl;

void AoSairDoLookup(QWidget* Alvo, std::function<void()> Acao) { new TAoSair(Alvo, std::move(Acao)); }

// The three data sets must exist before CriarComponentes, whose signal connections lead to code
// that uses them.
TfmeEndereco::TfmeEndereco(QWidget* Owner) : TFrame(Owner) {
    FRegioes = std::make_unique<TRegioes>();
    FCidades = std::make_unique<TCidades>();
    FPaises = std::make_unique<TPaises>();
    CriarComponentes();
    FRegioes->FindAll(QString(), -1);
    FRegioes->GetDataSet().SetIndexFieldNames(QStringLiteral("AUF"));
    DSRegioes.SetDataSet(&FRegioes->GetDataSet());
    FPaises->FindAll(QStringLiteral("nome"), -1);
    DSPaises.SetDataSet(&FPaises->GetDataSet());
    // -1 is the code cdsRegioesAfterScroll also uses for no state, so the city list starts out as
    // it does with the state blank.
    FCidades->FindByUF(-1);
    DSCidades.SetDataSet(&FCidades->GetDataSet());
}

// Detaches the sets while sources and sets both exist. The members then go in reverse order of
// declaration, the sources before the sets, and the child widgets go last, in the base destructor.
TfmeEndereco::~TfmeEndereco() {
    for (TDataSource* d : {&DSRegioes, &DSCidades, &DSPaises}) d->SetDataSet(nullptr);
}

void TfmeEndereco::CriarComponentes() {
    setObjectName(QStringLiteral("fmeEndereco"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(4, 4, 4, 4);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);

    auto* titulo = new QWidget(this);
    titulo->setAutoFillBackground(true);
    QPalette paleta = titulo->palette();
    paleta.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));  // 14680063, light yellow
    titulo->setPalette(paleta);
    auto* linhaTitulo = new QHBoxLayout(titulo);
    linhaTitulo->setContentsMargins(6, 2, 6, 2);
    lblTitulo = new QLabel(QString::fromUtf8("ENDEREÇO 1"), titulo);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);
    lblSubtitulo = new QLabel(QStringLiteral("(Faturamento/Trabalho)"), titulo);
    linhaTitulo->addWidget(lblTitulo);
    linhaTitulo->addWidget(lblSubtitulo, 1);
    spdCopiaEndereco = new TSpeedButton(titulo, QStringLiteral("spdCopiaEndereco"));
    spdCopiaEndereco->SetFlat(true);
    spdCopiaEndereco->hide();
    linhaTitulo->addWidget(spdCopiaEndereco);
    grade->addWidget(titulo, 0, 0, 1, 6);

    const auto edit = [this](const char* Nome, const char* Campo) {
        auto* e = new TDBEdit(this, QLatin1String(Nome));
        e->SetDataField(QLatin1String(Campo));
        return e;
    };
    const auto rotulo = [this](const QString& Texto, QWidget* Para) {
        auto* r = new QLabel(Texto, this);
        r->setBuddy(Para);
        return r;
    };
    edtCEP = edit("edtCEP", "CEP");
    Digitos(edtCEP, 8);
    edtCEP->setFixedWidth(75);
    spdFindCEP = new TSpeedButton(this, QStringLiteral("spdFindCEP"));
    spdFindCEP->SetFlat(true);
    spdFindCEP->setToolTip(QStringLiteral("Pesquisar CEP (F3)"));
    edtEndereco = edit("edtEndereco", "AEndereco");
    edtEndereco->setToolTip(QStringLiteral("Endereço: Rua/Av. e Complemento"));
    Maiusculas(edtEndereco);
    edtNumero = edit("edtNumero", "NNumero");
    Digitos(edtNumero, 5);
    edtNumero->setFixedWidth(55);
    edtBairro = edit("edtBairro", "ABairro");
    Maiusculas(edtBairro);
    // Key and shown text are both the abbreviation, so the record stores what the user sees and
    // cdsRegioesAfterScroll can search the states by the combo's key value.
    lkEditUF = Lookup("lkEditUF", &DSRegioes, "AUF", "AUF");
    lkEditUF->SetDataField(QStringLiteral("AUf"));
    lkEditUF->setMaxVisibleItems(16);
    lkEditUF->setFixedWidth(60);
    // The city is stored by name, not by code, which is why edtCod_MunicipioExit writes a name
    // into this field.
    dlcbCidade = Lookup("dlcbCidade", &DSCidades, "CIDADE_DESCRICAO", "CIDADE_DESCRICAO");
    dlcbCidade->SetDataField(QStringLiteral("ACIDADE"));
    edtCod_Municipio = edit("edtCod_Municipio", "cod_municipio");
    Digitos(edtCod_Municipio, 7);
    edtCod_Municipio->setFixedWidth(65);
    edtCod_Municipio->setToolTip(QString::fromUtf8("Código do Município"));
    lkPais = Lookup("lkPais", &DSPaises, "CODIGO", "CODIGO");
    lkPais->SetDataField(QStringLiteral("COD_PAIS"));
    lkPais->setFixedWidth(70);
    edtNomePais = new QLineEdit(this);
    edtNomePais->setObjectName(QStringLiteral("edtNomePais"));
    edtNomePais->setReadOnly(true);
    edtNomePais->setFocusPolicy(Qt::NoFocus);
    edtPontoReferencia = edit("edtPontoReferencia", "APontoReferencia");
    Maiusculas(edtPontoReferencia);
    // No list yet: SetRotas supplies it. The explicit hide keeps the combo out of sight when the
    // frame itself is shown.
    lkRota = Lookup("lkRota", nullptr, "ROTA_ID", "DESCRICAO");
    lkRota->SetDataField(QStringLiteral("ROTA_ID"));
    lkRota->hide();

    auto* linhaCEP = new QHBoxLayout;
    linhaCEP->setSpacing(2);
    linhaCEP->addWidget(edtCEP);
    linhaCEP->addWidget(spdFindCEP);
    linhaCEP->addStretch();
    grade->addWidget(rotulo(QStringLiteral("CEP"), edtCEP), 1, 0);
    grade->addLayout(linhaCEP, 1, 1);
    grade->addWidget(rotulo(QStringLiteral("Logradouro"), edtEndereco), 1, 2);
    grade->addWidget(edtEndereco, 1, 3);
    grade->addWidget(rotulo(QString::fromUtf8("Nº"), edtNumero), 1, 4);
    grade->addWidget(edtNumero, 1, 5);
    lblUF = rotulo(QStringLiteral("UF/Rota"), lkEditUF);
    auto* linhaUF = new QHBoxLayout;
    linhaUF->setSpacing(2);
    linhaUF->addWidget(lkEditUF);
    linhaUF->addWidget(lkRota, 1);
    grade->addWidget(lblUF, 2, 0);
    grade->addLayout(linhaUF, 2, 1);
    grade->addWidget(rotulo(QStringLiteral("Cidade"), dlcbCidade), 2, 2);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->setSpacing(2);
    linhaCidade->addWidget(dlcbCidade, 1);
    linhaCidade->addWidget(edtCod_Municipio);
    grade->addLayout(linhaCidade, 2, 3);
    grade->addWidget(rotulo(QStringLiteral("Bairro"), edtBairro), 3, 2);
    grade->addWidget(edtBairro, 3, 3, 1, 3);
    grade->addWidget(rotulo(QString::fromUtf8("País"), lkPais), 3, 0);
    auto* linhaPais = new QHBoxLayout;
    linhaPais->setSpacing(2);
    linhaPais->addWidget(lkPais);
    linhaPais->addWidget(edtNomePais, 1);
    grade->addLayout(linhaPais, 3, 1);
    grade->addWidget(rotulo(QStringLiteral("Ponto Ref."), edtPontoReferencia), 4, 0);
    grade->addWidget(edtPontoReferencia, 4, 1, 1, 5);
    grade->setColumnStretch(3, 1);
    setTabOrder(edtCEP, edtEndereco);
    setTabOrder(edtEndereco, edtNumero);
    setTabOrder(edtNumero, lkEditUF);
    setTabOrder(lkEditUF, dlcbCidade);
    setTabOrder(dlcbCidade, edtCod_Municipio);
    setTabOrder(edtCod_Municipio, edtBairro);
    setTabOrder(edtBairro, lkPais);
    setTabOrder(lkPais, edtPontoReferencia);

    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindCEP->SetGlyph(glifo);
    CarregarImagemDaBarra(1, glifo);
    spdCopiaEndereco->SetGlyph(glifo);

    Ligar(spdFindCEP, &QToolButton::clicked, this, [this] { Guard([this] { spdFindCEPClick(); }); });
    // currentIndexChanged fires for a choice by the user and for a change made by code, so the
    // city list follows the state in both cases.
    Ligar(lkEditUF, &QComboBox::currentIndexChanged, this, [this](int) { Guard([this] { cdsRegioesAfterScroll(); }); });
    Ligar(lkPais, &QComboBox::currentIndexChanged, this, [this](int) { lkPaisChange(); });
    Ligar(edtCod_Municipio, &TztCustomEdit::Exit, this, [this] { edtCod_MunicipioExit(); });
    new TAoSair(dlcbCidade, [this] { dlcbCidadeExit(); });
}

// SetDataSource and SetRotas may come in either order. With the routes first, lkRota already has
// its list and is bound here; with the source first, it is skipped here and SetRotas later takes
// the source from edtCEP.
void TfmeEndereco::SetDataSource(TDataSource* Fonte) {
    for (TDBEdit* e : {edtCEP, edtEndereco, edtNumero, edtBairro, edtCod_Municipio, edtPontoReferencia})
        e->SetDataSource(Fonte);
    for (TDBLookupComboBox* c : {lkEditUF, dlcbCidade, lkPais}) c->SetDataSource(Fonte);
    // Hosts without routes have no route column.
    if (lkRota->ListSource()) lkRota->SetDataSource(Fonte);
}

void TfmeEndereco::SetRotas(TDataSource* Rotas) {
    lkRota->SetListSource(Rotas);
    lkRota->SetDataSource(Rotas ? edtCEP->DataSource() : nullptr);
    lkRota->setVisible(Rotas != nullptr);
}

// The cities of the state shown; none while no state is.
void TfmeEndereco::cdsRegioesAfterScroll() {
    // The key is the abbreviation, but FindByUF takes a number, so the row is located first and
    // its ACODUF read. If the row for "SP" held "12", the cities of 12 would be loaded. A blank or
    // unknown state leaves codigo at -1.
    const QString uf = lkEditUF->KeyValue().toString().trimmed();
    TDataSet& regioes = FRegioes->GetDataSet();
    int codigo = -1;
    if (!uf.isEmpty() && regioes.Locate(QStringLiteral("AUF"), uf))
        codigo = regioes.FieldByName(QStringLiteral("ACODUF")).AsString().trimmed().toInt();
    FCidades->FindByUF(codigo);
}

void TfmeEndereco::lkPaisChange() {
    const QString codigo = lkPais->KeyValue().toString();
    // With no code nome stays empty, so the name of the previous country does not linger.
    QString nome;
    if (!codigo.isEmpty()) TPaises::ObterNome(codigo, nome);
    edtNomePais->setText(nome);
}

void TfmeEndereco::spdFindCEPClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCEP::Pesquisar(dados)) return;
    if (OnSelecionarCEP) OnSelecionarCEP(this, dados);
}

void TfmeEndereco::dlcbCidadeExit() {
    // Tests the text shown rather than the key value, so a name typed outside the list is caught
    // too. An empty city passes. Only the name is checked, not whether the city belongs to the
    // state shown.
    const QString cidade = dlcbCidade->currentText().trimmed();
    if (cidade.isEmpty() || TCidades::ExisteCidade(cidade)) return;
    dlcbCidade->setFocus();
    throw Exception(QStringLiteral("Cidade não localizada"));
}

void TfmeEndereco::edtCod_MunicipioExit() {
    const QString codigo = edtCod_Municipio->Text().trimmed();
    if (codigo.isEmpty()) return;
    TCidades cidades;
    QString uf;
    if (cidades.FindByCodIBGE(codigo)) uf = TUFs::SiglaPorCodigoIBGE(cidades.GetUFCodIBGE());
    // An empty uf covers both failures: a code not found, and a state code without an
    // abbreviation. Either way the exception leaves before the record is touched.
    if (uf.isEmpty()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Município não localizado."));
    QString nome;
    cidades.GetCidadeDescricao(nome);
    TDataSource* fonte = edtCod_Municipio->DataSource();
    TDataSet* ds = fonte ? fonte->DataSet() : nullptr;
    if (!ds) return;
    // Fields can be written only while editing or inserting; a new record already is, so Edit is
    // called just from browse.
    if (ds->State() == dsBrowse) ds->Edit();
    // Field names come from the look-ups, so a host that renamed the fields is served too. The
    // state goes first because a change of lkEditUF reloads the city list, which should hold the
    // new state's cities when the name arrives.
    ds->FieldByName(lkEditUF->DataField()).SetAsString(uf);
    ds->FieldByName(dlcbCidade->DataField()).SetAsString(nome);
}

// ---- TfrmDlgLogradouro ----------------------------------------------------------------------------------------------

TfrmDlgLogradouro::TfrmDlgLogradouro(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgLogradouro"));
    SetCaption(QStringLiteral("Logradouro"));
    SetClientSize(430, 230);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(12, 8, 12, 4);
    auto* texto = new QLabel(QStringLiteral("Informe o logradouro corretamente para efetuar o cadastro do novo CEP."),
                             Corpo());
    texto->setWordWrap(true);
    edtLogradouro = new TztEdit(Corpo(), QStringLiteral("edtLogradouro"));
    edtLogradouro->SetMaxLength(100);
    Maiusculas(edtLogradouro);
    FTipos = TCEPS::TiposLogradouro();
    DSTipos.SetDataSet(FTipos->GetDataSet());
    lkTipo = Lookup("lkTipo", &DSTipos, "ID", "TIPO");
    lkTipo->setParent(Corpo());
    auto* lblLogradouro = new QLabel(QStringLiteral("Logradouro:"), Corpo());
    lblLogradouro->setBuddy(edtLogradouro);
    auto* lblTipo = new QLabel(QStringLiteral("Tipo:"), Corpo());
    lblTipo->setBuddy(lkTipo);
    grade->addWidget(texto, 0, 0, 1, 2);
    grade->addWidget(lblTipo, 1, 0);
    grade->addWidget(lkTipo, 1, 1);
    grade->addWidget(lblLogradouro, 2, 0);
    grade->addWidget(edtLogradouro, 2, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(3, 1);
}

// FTipos is released after this body, so the source lets go of its data set first.
TfrmDlgLogradouro::~TfrmDlgLogradouro() { DSTipos.SetDataSet(nullptr); }

bool TfrmDlgLogradouro::Executar(QString& TipoID, QString& Logradouro, const QString& Inicial) {
    TFormPtr<TfrmDlgLogradouro> dialogo(TForm::Create<TfrmDlgLogradouro>());
    dialogo->edtLogradouro->SetText(Inicial);
    if (dialogo->ShowModal() != mrOk) return false;
    const QVariant tipo = dialogo->lkTipo->KeyValue();
    // An invalid key value means no type was picked. Neither that nor an empty street is refused
    // here, so callers must expect empty texts.
    TipoID = tipo.isValid() ? tipo.toString() : QString();
    Logradouro = dialogo->edtLogradouro->Text();
    return true;
}

// ---- TfrmDlgTipoEnder -----------------------------------------------------------------------------------------------

TfrmDlgTipoEnder::TfrmDlgTipoEnder(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgTipoEnder"));
    SetCaption(QString::fromUtf8("Escolha do Endereço"));
    SetClientSize(340, 200);
    btnAjuda->hide();
    auto* coluna = new QVBoxLayout(Corpo());
    coluna->setContentsMargins(12, 8, 12, 4);
    auto* grupo = new QGroupBox(QString::fromUtf8("Tipo de Endereço"), Corpo());
    auto* linha = new QHBoxLayout(grupo);
    rbEndereco1 = new QRadioButton(QString::fromUtf8("Endereço 1"), grupo);
    rbEndereco2 = new QRadioButton(QString::fromUtf8("Endereço 2"), grupo);
    // One button is checked from the start and the two exclude each other, so Executar needs to
    // read just the second.
    rbEndereco1->setChecked(true);
    linha->addWidget(rbEndereco1);
    linha->addWidget(rbEndereco2);
    coluna->addWidget(grupo);
    coluna->addStretch();
}

bool TfrmDlgTipoEnder::Executar(int& Tipo) {
    TFormPtr<TfrmDlgTipoEnder> dialogo(TForm::Create<TfrmDlgTipoEnder>());
    if (dialogo->ShowModal() != mrOk) return false;
    Tipo = dialogo->rbEndereco2->isChecked() ? 2 : 1;
    return true;
}
