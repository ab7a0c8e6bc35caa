/*
 * Runs the screen of the companies: main data, pages for address, contact and tax, the logo and
 * the list of CNAE activities. One TEmpresas object, made in FormCreate, gives both the company
 * record and its activity rows, which the editors reach through DSDados and DSCnae. Field changes
 * come back through DataChange, which reloads the cities of the state, fills the contact address
 * from its postal code and sets the municipality code from the city. Gravar posts the pending
 * activity row, validates, applies the changes and then refreshes the program's copy of the
 * company in use.
 */
#include "fmCadEmpresas.h"

#include "fmDlgPesquisaCnae.h"
#include "repCadEmpresa.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmRegioes.h>
#include <dmUsuarios.h>
#include <dmUtilities.h>
#include <fmDlgPesquisaCEP.h>
#include <fmDlgValidacaoCEP.h>
#include <uAppCoreString.h>
#include <uAppCoreValidadores.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace fmCadEmpresas_impl {

// A missing column, a null and a text of spaces all come back as an empty string, so callers test
// for "not filled in" with isEmpty() alone.
QString Texto(TDataSet& DataSet, const char* Coluna) {
    const TField* campo = DataSet.FindField(QLatin1String(Coluna));
    return !campo || campo->IsNull() ? QString() : campo->AsString().trimmed();
}

// Strips the punctuation before lengths are compared: 6201-5/01 becomes 6201501, seven digits.
QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

// The caption above its editor, in the grid's cell pair (Linha, Coluna).
template <class T>
T* NaGrade(QGridLayout* Grade, T* Editor, const QString& Rotulo, int Linha, int Coluna, int Extensao = 1) {
    // Each call takes two rows, Linha for the caption and Linha + 1 for the editor, which is why
    // the pages place their pairs at rows 0, 2, 4 and so on. The caption gets the editor's parent,
    // so the editor must already have one. Returning the editor lets it be created, placed and
    // stored in one expression.
    auto* r = new QLabel(Rotulo, Editor->parentWidget());
    r->setBuddy(Editor);
    Grade->addWidget(r, Linha, Coluna, 1, Extensao);
    Grade->addWidget(Editor, Linha + 1, Coluna, 1, Extensao);
    return Editor;
}

// A data edit of the record on Pai, at most Tamanho characters (0: the field's).
TDBEdit* NovoEditor(QWidget* Pai, TDataSource& Fonte, const char* Nome, const char* Campo, int Tamanho) {
    auto* e = new TDBEdit(Pai, QLatin1String(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QLatin1String(Campo));
    if (Tamanho > 0) e->SetMaxLength(Tamanho);
    return e;
}

}  // namespace fmCadEmpresas_impl


TfrmCadEmpresas::TfrmCadEmpresas(QWidget* Owner) : TfrmCadPessoa(Owner) { CriarComponentes(); }

// The company object's queries run on the form's session, which goes before
// the form's children do.
TfrmCadEmpresas::~TfrmCadEmpresas() {
    // The event goes first, so that detaching cannot call back into DataChange. Each source then
    // lets go of its dataset while that dataset still exists, and the city query is closed before
    // the company object is deleted.
    DSDados.OnDataChange = nullptr;
    DSCnae.SetDataSet(nullptr);
    DSRegioes.SetDataSet(nullptr);
    DSCidades.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
    qryCidades.Close();
    delete FEmpresas;
}

void TfrmCadEmpresas::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadEmpresas"));
    SetCaption(QStringLiteral("Cadastro de Empresas"));
    SetChavePrograma(QStringLiteral("EMPRESAS"));
    SetClientSize(800, 640);
    lblRazaoSocial->setText(QStringLiteral("Razão Social"));
    // The name edit of the base is reused for the legal name of the company, with its own column
    // and length.
    edtNome->SetDataField(QStringLiteral("ARAZAOSOCIAL"));
    edtNome->SetMaxLength(40);
    edtNome->setToolTip(QStringLiteral("Razão social da empresa"));
    // The city query joins the form's session when there is one; otherwise its database and
    // transaction are left as they are.
    if (FSessao) {
        qryCidades.SetDatabase(&FSessao->GetDatabase());
        qryCidades.SetTransaction(&FSessao->GetTransaction());
    }
    qryCidades.setObjectName(QStringLiteral("qryCidades"));
    // The query stays closed here. cdsRegioesAfterScroll supplies acoduf and opens it once the
    // state of the company is known.
    qryCidades.SQL().SetText(QStringLiteral("select cidade_cod_ibge, cidade_descricao from cidade where uf_cod_ibge = "
                                            ":acoduf order by cidade_descricao"));
    DSCidades.SetDataSet(&qryCidades);

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 0, 16, 8);
    auto* topo = new QHBoxLayout;
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    const auto editor = [&](const char* Nome, const char* Campo, int Tamanho) {
        return fmCadEmpresas_impl::NovoEditor(painel, DSDados, Nome, Campo, Tamanho);
    };
    edtFantasia = fmCadEmpresas_impl::NaGrade(grade, editor("edtFantasia", "ANOMEFANTASIA", 30), QStringLiteral("Nome de Fantasia"), 0, 0, 2);
    edtSigla = fmCadEmpresas_impl::NaGrade(grade, editor("edtSigla", "SIGLA", 30), QStringLiteral("Sigla"), 0, 2);
    edtCNPJ = fmCadEmpresas_impl::NaGrade(grade, editor("edtCNPJ", "ACGC", 14), QStringLiteral("CNPJ"), 2, 0);
    edtIE = fmCadEmpresas_impl::NaGrade(grade, editor("edtIE", "ACGF", 14), QStringLiteral("IE"), 2, 1);
    edtIM = fmCadEmpresas_impl::NaGrade(grade, editor("edtIM", "IM", 20), QStringLiteral("IM"), 2, 2);
    for (TDBEdit* e : {edtFantasia, edtSigla}) InstalarFiltro(e, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    for (TDBEdit* e : {edtCNPJ, edtIE, edtIM}) InstalarFiltro(e, &TfrmToolBarForm::SomenteNumerosKeyPress);
    topo->addLayout(grade, 1);

    auto* logo = new QVBoxLayout;
    auto* rotuloLogo = new QLabel(QStringLiteral("LogoTipo"), painel);
    imgLogo = new QLabel(painel);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(150, 80);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setAlignment(Qt::AlignCenter);
    spdOpenFile = new TSpeedButton(painel, QStringLiteral("spdOpenFile"));
    spdOpenFile->setToolTip(QStringLiteral("Clique aqui para carregar a foto"));
    spdClearFoto = new TSpeedButton(painel, QStringLiteral("spdClearFoto"));
    spdClearFoto->setToolTip(QStringLiteral("Clique aqui para apagar a foto"));
    auto* botoesLogo = new QHBoxLayout;
    botoesLogo->addWidget(spdOpenFile);
    botoesLogo->addWidget(spdClearFoto);
    botoesLogo->addStretch();
    logo->addWidget(rotuloLogo);
    logo->addWidget(imgLogo);
    logo->addLayout(botoesLogo);
    topo->addLayout(logo);
    vertical->addLayout(topo);

    pgcDados = new QTabWidget(painel);
    pgcDados->setObjectName(QStringLiteral("pgcDados"));
    // The pages are created without a parent; addTab below hands them to the tab widget, which
    // owns them from then on.
    tsEndereco = CriarPaginaEndereco();
    tsContato = CriarPaginaContato();
    tsFiscal = CriarPaginaFiscal();
    pgcDados->addTab(tsEndereco, QStringLiteral("&Endereço"));
    pgcDados->addTab(tsContato, QStringLiteral("&Contato"));
    pgcDados->addTab(tsFiscal, QStringLiteral("&Fiscal"));
    vertical->addWidget(pgcDados);
    CriarGradeCnae(painel);
    vertical->addWidget(lblCnae);
    vertical->addWidget(dbgCnae, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtNome, edtFantasia);

    // Inserting and deleting stay reachable through their actions only.
    for (QAction* a : MainToolBar->actions()) {
        QWidget* w = MainToolBar->widgetForAction(a);
        if (w == tbIncluir || w == tbExcluir) a->setVisible(false);
    }

    // This assignment replaces any handler the base had set, so the base's method is called
    // explicitly, ahead of the reactions of this form.
    DSDados.OnDataChange = [this](QObject*, TField* Field) {
        Guard([&] {
            TfrmCadPessoa::DSDadosDataChange(Field);
            DataChange(Field);
        });
    };
    // Drops whatever connections the base made from this signal to the form. edtCodigoExitEmpresa
    // calls the base's edtCodigoExit itself, so keeping them would load the company twice. This
    // must come before the new connection, which it would otherwise remove too.
    disconnect(edtCodigo, &TztCustomEdit::Exit, this, nullptr);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadEmpresas::edtCodigoExitEmpresa);
    Ligar(edtCNPJ, &TztCustomEdit::Exit, this, &TfrmCadEmpresas::edtCNPJExit);
    // Both search buttons share one handler; the flag tells whether the postal code goes to the
    // contact (true) or to the company's own address (false).
    Ligar(spdFindCEP, &QToolButton::clicked, this, [this] { spdFindCEPClick(false); });
    Ligar(spdFindCEPContato, &QToolButton::clicked, this, [this] { spdFindCEPClick(true); });
    Ligar(spdOpenFile, &QToolButton::clicked, this, &TfrmCadEmpresas::spdOpenFileClick);
    Ligar(spdClearFoto, &QToolButton::clicked, this, &TfrmCadEmpresas::spdClearFotoClick);
    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
}

QWidget* TfrmCadEmpresas::CriarPaginaEndereco() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    const auto editor = [&](const char* Nome, const char* Campo, int Tamanho) {
        return fmCadEmpresas_impl::NovoEditor(pagina, DSDados, Nome, Campo, Tamanho);
    };
    edtCEP = editor("edtCEP", "ACEP", 8);
    spdFindCEP = new TSpeedButton(pagina, QStringLiteral("spdFindCEP"));
    spdFindCEP->setToolTip(QStringLiteral("Pesquisar CEP (F3)"));
    auto* rotuloCEP = new QLabel(QStringLiteral("CEP"), pagina);
    rotuloCEP->setBuddy(edtCEP);
    grade->addWidget(rotuloCEP, 0, 0);
    auto* linhaCEP = new QHBoxLayout;
    linhaCEP->addWidget(edtCEP);
    linhaCEP->addWidget(spdFindCEP);
    grade->addLayout(linhaCEP, 1, 0);
    edtEndereco = fmCadEmpresas_impl::NaGrade(grade, editor("edtEndereco", "AENDERECO", 60), QStringLiteral("Endereço"), 0, 1, 2);
    edtNumero = fmCadEmpresas_impl::NaGrade(grade, editor("edtNumero", "NNUMERO", 6), QStringLiteral("Numero"), 0, 3);
    edtBairro = fmCadEmpresas_impl::NaGrade(grade, editor("edtBairro", "ABAIRRO", 60), QStringLiteral("Bairro"), 2, 0, 2);
    lkUF = new TDBLookupComboBox(pagina, QStringLiteral("lkUF"));
    // The list comes from FRegioes, while the chosen abbreviation is stored in the company's own
    // AUF column. That change reaches DataChange, which reloads the cities.
    lkUF->SetListSource(&DSRegioes);
    lkUF->SetKeyField(QStringLiteral("AUF"));
    lkUF->SetListField(QStringLiteral("AUF"));
    lkUF->SetDataSource(&DSDados);
    lkUF->SetDataField(QStringLiteral("AUF"));
    fmCadEmpresas_impl::NaGrade(grade, lkUF, QStringLiteral("UF"), 2, 2);
    lkCidade = new TDBLookupComboBox(pagina, QStringLiteral("lkCidade"));
    lkCidade->SetListSource(&DSCidades);
    // The city is stored by name, not by number. DataChange looks the name up in the same query
    // and writes the matching code to COD_MUNICIPIO.
    lkCidade->SetKeyField(QStringLiteral("CIDADE_DESCRICAO"));
    lkCidade->SetListField(QStringLiteral("CIDADE_DESCRICAO"));
    lkCidade->SetDataSource(&DSDados);
    lkCidade->SetDataField(QStringLiteral("ACIDADE"));
    fmCadEmpresas_impl::NaGrade(grade, lkCidade, QStringLiteral("Cidade:"), 4, 0, 2);
    edtCodMunicipio = fmCadEmpresas_impl::NaGrade(grade, editor("edtCodMunicipio", "COD_MUNICIPIO", 7), QStringLiteral("Cod. Município"), 4, 2);
    InstalarFiltro(edtBairro, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    for (TDBEdit* e : {edtCEP, edtNumero, edtCodMunicipio}) InstalarFiltro(e, &TfrmToolBarForm::SomenteNumerosKeyPress);
    grade->setColumnStretch(1, 1);
    // The pairs above fill rows 0 to 5; the empty row 6 takes the spare height and keeps them
    // together at the top.
    grade->setRowStretch(6, 1);
    return pagina;
}

QWidget* TfrmCadEmpresas::CriarPaginaContato() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    const auto editor = [&](const char* Nome, const char* Campo, int Tamanho) {
        return fmCadEmpresas_impl::NovoEditor(pagina, DSDados, Nome, Campo, Tamanho);
    };
    edtSite = fmCadEmpresas_impl::NaGrade(grade, editor("edtSite", "AENDERECOWEB", 100), QStringLiteral("Endereço na Web (site):"), 0, 0, 2);
    edtEmail = fmCadEmpresas_impl::NaGrade(grade, editor("edtEmail", "AEMAIL", 60), QStringLiteral("E-Mail:"), 0, 2, 2);
    edtFone = fmCadEmpresas_impl::NaGrade(grade, editor("edtFone", "AFONE", 20), QStringLiteral("Fone:"), 2, 0);
    edtFax = fmCadEmpresas_impl::NaGrade(grade, editor("edtFax", "AFAX", 20), QStringLiteral("Fax:"), 2, 1);
    edtNomeContato = fmCadEmpresas_impl::NaGrade(grade, editor("edtNomeContato", "ANOME_CONTATO", 60), QStringLiteral("Nome:"), 4, 0, 2);
    edtFoneContato = fmCadEmpresas_impl::NaGrade(grade, editor("edtFoneContato", "AFONE_CONTATO", 20), QStringLiteral("Fone:"), 4, 2);
    edtCEPContato = editor("edtCEPContato", "ACEP_CONTATO", 8);
    spdFindCEPContato = new TSpeedButton(pagina, QStringLiteral("spdFindCEPContato"));
    auto* rotuloCEP = new QLabel(QStringLiteral("CEP:"), pagina);
    rotuloCEP->setBuddy(edtCEPContato);
    grade->addWidget(rotuloCEP, 4, 3);
    auto* linhaCEP = new QHBoxLayout;
    linhaCEP->addWidget(edtCEPContato);
    linhaCEP->addWidget(spdFindCEPContato);
    grade->addLayout(linhaCEP, 5, 3);
    edtEnderecoContato =
        fmCadEmpresas_impl::NaGrade(grade, editor("edtEnderecoContato", "AENDERECO_CONTATO", 60), QStringLiteral("Endereço:"), 6, 0, 2);
    edtNumeroContato = fmCadEmpresas_impl::NaGrade(grade, editor("edtNumeroContato", "NNUMERO_END_CONTATO", 6), QStringLiteral("Nº:"), 6, 2);
    edtBairroContato = fmCadEmpresas_impl::NaGrade(grade, editor("edtBairroContato", "ABAIRRO_CONTATO", 60), QStringLiteral("Bairro:"), 6, 3);
    // City and state of the contact are plain text here, not lists as on the address page, so they
    // do not depend on the cities loaded for the company's state. DataChange fills them from the
    // contact's postal code.
    edtCidadeContato = fmCadEmpresas_impl::NaGrade(grade, editor("edtCidadeContato", "ACIDADE_CONTATO", 60), QStringLiteral("Cidade:"), 8, 0, 2);
    edtUFContato = fmCadEmpresas_impl::NaGrade(grade, editor("edtUFContato", "AUF_CONTATO", 2), QStringLiteral("UF:"), 8, 2);
    for (TDBEdit* e : {edtNomeContato, edtBairroContato, edtCidadeContato, edtUFContato})
        InstalarFiltro(e, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    for (TDBEdit* e : {edtFone, edtFax, edtFoneContato}) InstalarFiltro(e, &TfrmToolBarForm::FoneKeyPress);
    for (TDBEdit* e : {edtCEPContato, edtNumeroContato}) InstalarFiltro(e, &TfrmToolBarForm::SomenteNumerosKeyPress);
    grade->setColumnStretch(0, 1);
    grade->setRowStretch(10, 1);
    return pagina;
}

QWidget* TfrmCadEmpresas::CriarPaginaFiscal() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    cboCRT = new TztDbValueCombobox(pagina, QStringLiteral("cboCRT"));
    cboCRT->SetItems({QStringLiteral("1 - Simples Nacional"),
                      QStringLiteral("2 - Simples Nacional - excesso de sublimite de receita bruta"),
                      QStringLiteral("3 - Regime Normal")});
    // Paired by position with the items: "3 - Regime Normal" stores 3.
    cboCRT->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    cboCRT->SetDataSource(&DSDados);
    cboCRT->SetDataField(QStringLiteral("CRT"));
    fmCadEmpresas_impl::NaGrade(grade, cboCRT, QStringLiteral("CRT (Código de regime tributário)."), 0, 0, 2);
    cboPerfilSPED = new TztDbValueCombobox(pagina, QStringLiteral("cboPerfilSPED"));
    cboPerfilSPED->SetItems({QStringLiteral("Perfil A"), QStringLiteral("Perfil B")});
    cboPerfilSPED->SetValues({QStringLiteral("A"), QStringLiteral("B")});
    cboPerfilSPED->SetDataSource(&DSDados);
    cboPerfilSPED->SetDataField(QStringLiteral("PERFIL_SPED"));
    fmCadEmpresas_impl::NaGrade(grade, cboPerfilSPED, QStringLiteral("Perfil de Ger. SPED"), 2, 0);
    edtCodReceitaSPED = fmCadEmpresas_impl::NovoEditor(pagina, DSDados, "edtCodReceitaSPED", "COD_RECEITA_SPED", 10);
    InstalarFiltro(edtCodReceitaSPED, &TfrmToolBarForm::SomenteNumerosKeyPress);
    fmCadEmpresas_impl::NaGrade(grade, edtCodReceitaSPED, QStringLiteral("Cód. Receita SPED"), 2, 1);
    // Both check boxes store the letters T and F, so the columns hold text rather than a boolean.
    const auto marca = [&](const char* Nome, const char* Campo, const QString& Legenda) {
        auto* c = new TDBCheckBox(pagina, QLatin1String(Nome));
        c->SetCaption(Legenda);
        c->SetValueChecked(QStringLiteral("T"));
        c->SetValueUnchecked(QStringLiteral("F"));
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        return c;
    };
    chkEquiparadaIndustria =
        marca("chkEquiparadaIndustria", "EQUIPARADA_INDUSTRIA", QStringLiteral("Indústria ou equiparada a ela"));
    chkInclPrgConcessaoCred = marca("chkInclPrgConcessaoCred", "INCL_PRG_CONCESSAO_CRED",
                                    QStringLiteral("Incluída no Prog. de Concessão de Créd."));
    grade->addWidget(chkEquiparadaIndustria, 4, 0, 1, 2);
    grade->addWidget(chkInclPrgConcessaoCred, 5, 0, 1, 2);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(6, 1);
    return pagina;
}

void TfrmCadEmpresas::CriarGradeCnae(QWidget* Pai) {
    lblCnae = new QLabel(
        QStringLiteral("CNAE - Classificação Nacional de Atividades Econômicas (* Pressione F3 para pesquisar um cnae)"),
        Pai);
    dbgCnae = new TztDBGrid(Pai, QStringLiteral("dbgCnae"));
    dbgCnae->SetDataSource(&DSCnae);
    dbgCnae->setMinimumHeight(110);
    lblCnae->setBuddy(dbgCnae);
    TColumns& colunas = dbgCnae->Columns();
    colunas.Clear();
    TColumn& principal = colunas.Add(QStringLiteral("principal"), QStringLiteral("Principal"));
    // The same T is what ValidarAtividades counts to find the main activity, so the two must
    // agree.
    principal.SetValueChecked(QStringLiteral("T"));
    principal.SetValueUnchecked(QStringLiteral("F"));
    principal.SetWidth(70);
    colunas.Add(QStringLiteral("codigo"), QStringLiteral("Código")).SetWidth(90);
    TColumn& descricao = colunas.Add(QStringLiteral("descricao"), QStringLiteral("Descrição"));
    // An activity is chosen through its code, typed or found with F3; the description is there to
    // be read.
    descricao.SetReadOnly(true);
    descricao.SetWidth(520);
    // The row number is ignored and the dataset's current row is read instead, so this relies on
    // the grid calling it with the dataset placed on the row being drawn. Green is tested first:
    // in the main activity's row the description is green as well, not silver.
    dbgCnae->OnGetCellStyle = [this](int, TColumn& Column, TCellStyle& Style) {
        TDataSet* cnae = DSCnae.DataSet();
        if (cnae && fmCadEmpresas_impl::Texto(*cnae, "principal") == u"T")
            Style.Background = QColor(0xC0, 0xDC, 0xC0);  // Delphi's clMoneyGreen
        else if (Column.FieldName() == u"descricao")
            Style.Background = QColor(0xC0, 0xC0, 0xC0);  // read only: clSilver
    };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadEmpresas::FormCreate() {
    const TDBContext contexto = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    // The company and the states share one context: the form's session if it has one, the common
    // connection otherwise. Both objects exist before the source is bound, as
    // cdsRegioesAfterScroll returns early while either is missing.
    FEmpresas = new TEmpresas(this, contexto);
    FRegioes = std::make_unique<TRegioes>(nullptr, contexto);
    SetBizObj(FEmpresas);
    // A refused row stays in the log, so nothing the user typed is lost.
    if (auto* cds = dynamic_cast<TClientDataSet*>(&FEmpresas->GetDataSet()))
        cds->OnReconcileError = [](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
            MessageBox(E.Message(), QStringLiteral("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
            Action = raAbort;
        };
    DSDados.SetDataSet(&FEmpresas->GetDataSet());
    // The screen starts on company 1; the code edit is set to the same value below, so that what
    // it shows matches the record loaded.
    FEmpresas->FindByKey(QStringLiteral("1"));
    DSCnae.SetDataSet(&FEmpresas->Cnae());
    edtCodigo->SetText(QStringLiteral("1"));
    FRegioes->FindAll(QString(), -1);
    TDataSet& regioes = FRegioes->GetDataSet();
    regioes.SetIndexFieldNames(QStringLiteral("ANOMEUF"));
    DSRegioes.SetDataSet(&regioes);
    // Loading the company may already have asked for its cities while the list of states was not
    // yet there, which gives code -1. Now that the states are loaded, the right cities can be
    // found.
    cdsRegioesAfterScroll();
    const struct {
        TSpeedButton* Botao;
        int Imagem;
    } glifos[] = {{spdOpenFile, 7}, {spdClearFoto, 6}, {spdFindCEP, 24}, {spdFindCEPContato, 24}};
    for (const auto& g : glifos) {
        QPixmap glifo;
        CarregarImagemDaBarra(g.Imagem, glifo);
        g.Botao->SetGlyph(glifo);
    }
    // Without Config the number is 0 and the check box stays hidden; it appears for 4, 17 and 33.
    // Hiding it does not touch the column, which keeps its value in the record.
    const int personalizacao = Config ? Config->GetCodCliente() : 0;
    chkEquiparadaIndustria->setVisible(personalizacao == 4 || personalizacao == 17 || personalizacao == 33);
    pgcDados->setCurrentWidget(tsEndereco);
    MostrarLogo();
    TfrmCadPessoa::FormCreate();
    // Set after the base creation, so that nothing done there can replace it. Insert is disabled
    // again at each update of the action, whatever state the dataset is in.
    actDataSetInsert->OnUpdate = [](TAction& a) { a.SetEnabled(false); };
}

void TfrmCadEmpresas::FormShow() {
    TfrmCadPessoa::FormShow();
    if (edtCodigo->isEnabled() && edtCodigo->isVisible()) edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadEmpresas::FormKeyDown(Word& Key, TShiftState Shift) {
    // These F3 cases come before the base. They zero Key and return, so that the base does not act
    // on the same key press.
    if (Key == VK_F3 && Shift == 0) {
        if (ActiveControl() == edtCEP) {
            Key = 0;
            spdFindCEPClick(false);
            return;
        }
        TColumn* coluna = dbgCnae->SelectedField();
        // F3 opens the activity search only with the cursor in the code column. The grid may have
        // no selected column, hence the null test before its name is read.
        if (ActiveControl() == dbgCnae && coluna && coluna->FieldName() == u"codigo") {
            Key = 0;
            PesquisarCnae();
            return;
        }
    }
    TfrmCadPessoa::FormKeyDown(Key, Shift);
}

void TfrmCadEmpresas::edtCodigoExitEmpresa() {
    // The code field loses the focus when an edit disables it: that is no
    // request to load another company.
    TDataSet* ds = DadosVinculados();
    // Covers inserting as well as editing: loading another record here would collide with the
    // changes still pending.
    if (ds && EmEdicao(*ds)) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    edtCodigoExit();
    // The cities and the logo belong to the company shown. The logo label is not bound to the
    // data, so it has to be redrawn by hand after a load.
    cdsRegioesAfterScroll();
    MostrarLogo();
}

void TfrmCadEmpresas::edtCNPJExit() {
    const QString cnpj = edtCNPJ->text().trimmed();
    // Only a warning, and the focus moves on. The refusal comes on saving, in ValidarDados, so the
    // user may finish the other fields first. An empty edit is not checked.
    if (!cnpj.isEmpty() && !TCNPJ::EhValido(cnpj, false)) MostrarAviso(QStringLiteral("CNPJ inválido"));
}

void TfrmCadEmpresas::spdFindCEPClick(bool Contato) {
    IBundlePtr dados;
    // Cancelling returns before Edit, so merely opening the search does not put the record into
    // edit state.
    if (!TfrmDlgPesquisaCEP::Pesquisar(dados)) return;
    TDataSet& ds = FEmpresas->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    const QString cep = dados->GetString(QStringLiteral("cep"));
    // For the contact, setting the field is enough: DataChange reacts to ACEP_CONTATO and looks up
    // the address. The company's own postal code goes through the object's SetCEP instead.
    if (Contato)
        ds.FieldByName(QStringLiteral("ACEP_CONTATO")).SetAsString(cep);
    else
        FEmpresas->SetCEP(cep);
}

void TfrmCadEmpresas::spdOpenFileClick() {
    TOpenPictureDialog local;
    // The program's common dialog is used when Utilities exists; the local one stands in for it
    // otherwise.
    TOpenPictureDialog& dialogo = Utilities ? Utilities->OpenPictureDialog1 : local;
    if (!dialogo.Execute()) return;
    QFile arquivo(dialogo.FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw uAppCore::EValidationError(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(dialogo.FileName));
    const QByteArray dados = arquivo.readAll();
    // Only a picture the program can show goes into the record.
    if (QPixmap imagem; !imagem.loadFromData(dados))
        throw uAppCore::EValidationError(
            QStringLiteral("O arquivo %1 não é uma imagem que possa ser lida.").arg(dialogo.FileName));
    // The record enters edit state only after the file has been opened, read and recognised as a
    // picture, so a failure above leaves it unchanged.
    TDataSet& ds = FEmpresas->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    // The bytes of the file are stored as they are; the decoded pixmap served only as a test and
    // is discarded.
    ds.FieldByName(QStringLiteral("GLOGOTIPO")).SetAsBytes(dados);
    MostrarLogo();
}

void TfrmCadEmpresas::spdClearFotoClick() {
    TDataSet& ds = FEmpresas->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    // The column becomes null in the record being edited; nothing reaches the database until
    // Gravar applies the changes.
    ds.FieldByName(QStringLiteral("GLOGOTIPO")).Clear();
    MostrarLogo();
}

void TfrmCadEmpresas::MostrarLogo() {
    // A pixmap that stays null, whether from a closed or empty dataset or from a company without a
    // logo, clears the label, so the picture of the previous company does not remain.
    QPixmap logo;
    TDataSet& ds = FEmpresas->GetDataSet();
    if (ds.Active() && !ds.IsEmpty()) FEmpresas->CarregarFoto(logo);
    // The picture is fitted into the 150 by 80 label without distortion: one of 300 by 80 is shown
    // as 150 by 40. The stored picture keeps its size.
    if (logo.isNull())
        imgLogo->clear();
    else
        imgLogo->setPixmap(logo.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmCadEmpresas::actImprimirExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TrepCadEmpresas::Visualizar();
}

void TfrmCadEmpresas::DataChange(TField* Field) {
    // A null Field means the record as a whole changed, as after a load. Only the cities are
    // refreshed then: the contact address is not looked up, so what was saved is shown even where
    // it differs from the postal code table.
    if (!Field) {
        cdsRegioesAfterScroll();
        return;
    }
    // While Colando() is true the fields are left as they arrive, with nothing derived from them.
    if (Colando()) return;
    const QString nome = Field->FieldName().toUpper();
    TDataSet& ds = FEmpresas->GetDataSet();
    if (nome == u"AUF") {
        cdsRegioesAfterScroll();
    } else if (nome == u"ACEP_CONTATO") {
        const QString cep = fmCadEmpresas_impl::Texto(ds, "ACEP_CONTATO");
        // Clearing the postal code keeps the contact address already typed.
        if (cep.isEmpty()) return;
        // The common CEPS object is used when it exists. Otherwise one is made for this lookup
        // alone, and the unique_ptr frees it on leaving the block.
        std::unique_ptr<TCEPS> proprio;
        TCEPS* ceps = CEPS;
        if (!ceps) {
            proprio = std::make_unique<TCEPS>(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
            ceps = proprio.get();
        }
        const bool achou = ceps->FindByKey(cep);
        // An unknown postal code empties the four fields, so the address of the previous code does
        // not stay beside the new one.
        FEmpresas->SetEnderecoContato(achou ? ceps->GetLogradouroCompleto() : QString());
        FEmpresas->SetBairroContato(achou ? ceps->GetBairro() : QString());
        FEmpresas->SetCidadeContato(achou ? ceps->GetCidade() : QString());
        FEmpresas->SetUFContato(achou ? ceps->GetUF() : QString());
    } else if (nome == u"ACIDADE") {
        const QString cidade = fmCadEmpresas_impl::Texto(ds, "ACIDADE");
        // The search covers just the cities of the state loaded by cdsRegioesAfterScroll. With no
        // city, no open query or no match, the municipality code is left as it is.
        if (cidade.isEmpty() || !qryCidades.Active()) return;
        if (!qryCidades.Locate(QStringLiteral("CIDADE_DESCRICAO"), cidade)) return;
        const QString codigo = fmCadEmpresas_impl::Texto(qryCidades, "CIDADE_COD_IBGE");
        // An equal code ends here, so the record is not put into edit state or marked as changed
        // for nothing.
        if (codigo == fmCadEmpresas_impl::Texto(ds, "COD_MUNICIPIO")) return;
        if (!EmEdicao(ds)) ds.Edit();
        ds.FieldByName(QStringLiteral("COD_MUNICIPIO")).SetAsString(codigo);
    }
}

// Loads into the city list the cities of the company's state. With AUF equal to SP, Locate finds
// that state's row, ACODUF gives 35, and the query brings the cities whose uf_cod_ibge is 35.
void TfrmCadEmpresas::cdsRegioesAfterScroll() {
    // Data events can arrive before FormCreate has made both objects.
    if (!FEmpresas || !FRegioes) return;
    const QString uf = fmCadEmpresas_impl::Texto(FEmpresas->GetDataSet(), "AUF");
    TDataSet& regioes = FRegioes->GetDataSet();
    // Kept when the state is empty, not in the list, or the list is not open yet. No state has a
    // negative code, so the city list then opens empty.
    int codigo = -1;
    if (!uf.isEmpty() && regioes.Active() && regioes.Locate(QStringLiteral("AUF"), uf))
        codigo = fmCadEmpresas_impl::Texto(regioes, "ACODUF").toInt();
    // This runs at each change of the whole record as well as of the state, so the query is not
    // repeated while the code stays the same. FCodUFCidades holds the code of the cities now
    // loaded.
    if (codigo == FCodUFCidades && qryCidades.Active()) return;
    FCodUFCidades = codigo;
    // The parameter takes effect when the query opens, so it is closed first and opened again with
    // the new value.
    qryCidades.Close();
    qryCidades.ParamByName(QStringLiteral("acoduf")).SetAsInteger(codigo);
    qryCidades.Open();
}

void TfrmCadEmpresas::PesquisarCnae() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCnae::Pesquisar(dados)) return;
    TDataSet& cnae = FEmpresas->Cnae();
    if (!EmEdicao(cnae)) cnae.Edit();
    // Only the code is written from the search, into the current activity row; that row stays in
    // edit until it is posted, at the latest in Gravar.
    cnae.FieldByName(QStringLiteral("codigo")).SetAsString(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadEmpresas::Gravar() {
    TDataSet& ds = FEmpresas->GetDataSet();
    // An activity still being typed is posted first, because ValidarAtividades walks through the
    // rows and has to count this one too.
    if (EmEdicao(FEmpresas->Cnae())) FEmpresas->Cnae().Post();
    // A refusal leaves by exception, so the changes below are not applied and stay on the screen
    // to be corrected.
    ValidarDados();
    AplicarAlteracoes(ds);
    // The program's own copy of the company in use takes the new data now.
    const QString codigo = fmCadEmpresas_impl::Texto(ds, "ACODEMP");
    // The copy is reloaded only if it is another object and holds the company just saved. The code
    // is compared as trimmed text, the form in which Texto returns it.
    if (EmpresaAtual && EmpresaAtual != FEmpresas && !codigo.isEmpty() &&
        VarToStr(EmpresaAtual->GetCodigo()).trimmed() == codigo)
        EmpresaAtual->FindByKey(codigo);
}

void TfrmCadEmpresas::ValidarDados() {
    TDataSet& ds = FEmpresas->GetDataSet();
    ds.UpdateRecord();  // the edit being typed in writes its text first
    if (fmCadEmpresas_impl::Texto(ds, "ARAZAOSOCIAL").isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe a razão social da empresa."));
    if (fmCadEmpresas_impl::Texto(ds, "ANOMEFANTASIA").isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe o nome de fantasia da empresa."));
    // The address comes before the state registration, and its questions may already abort the
    // save.
    ValidarEndereco();
    const QString ie = fmCadEmpresas_impl::Texto(ds, "ACGF");
    const QString uf = fmCadEmpresas_impl::Texto(ds, "AUF");
    const QString titulo = QStringLiteral("Validação dos dados");
    // The check of the state registration can be switched off in the local configuration, and an
    // empty one is accepted.
    if (!ie.isEmpty() && GetLocalConfig().GetValidarIE()) {
        // The rule for the number depends on the state, so without one nothing can be verified and
        // the user decides. No is the default button, and any answer but Yes aborts.
        if (uf.isEmpty()) {
            if (MessageBox(QStringLiteral("Para validar a inscrição estadual é necessário informar a UF. Deseja "
                                          "continuar assim mesmo?"),
                           titulo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
                Abort();
        } else if (!TValidador::ValidarIE(ie, uf) &&
                   MessageBox(QStringLiteral("A IE informada parece inválida. Por favor, antes de continuar, verifique "
                                             "no site do SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                              titulo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            Abort();
        }
    }
    // The column holds either document, and the count of digits chooses the check: 11 is taken as
    // a CPF and 14 as a CNPJ. Other lengths, an empty one included, match neither test.
    const QString numero = fmCadEmpresas_impl::Digitos(fmCadEmpresas_impl::Texto(ds, "ACGC"));
    if (numero.size() == 11 && !TCPF::EhValido(numero, false))
        throw uAppCore::EValidationError(QStringLiteral("CPF inválido"));
    if (numero.size() == 14 && !TCNPJ::EhValido(numero, false))
        throw uAppCore::EValidationError(QStringLiteral("CNPJ inválido"));
    ValidarAtividades();
}

// Requires a seven-digit code in each activity and exactly one activity marked as main. It runs
// after Gravar has posted the pending row.
void TfrmCadEmpresas::ValidarAtividades() {
    TDataSet& cnae = FEmpresas->Cnae();
    // A company with no activities may be saved; the rule of one main activity applies once there
    // is at least one row.
    if (!cnae.Active() || cnae.IsEmpty()) return;
    // The loop moves the dataset that the grid shows. The controls are switched off so the grid
    // does not follow, and the bookmark returns the user to the row they were on.
    const TBookmark atual = cnae.GetBookmark();
    cnae.DisableControls();
    int principais = 0;
    QString invalido;
    // Kept apart from the description, because an invalid row may have an empty one; the text
    // alone could not tell that a row was found. Only the first such row is remembered for the
    // message.
    bool temInvalido = false;
    for (cnae.First(); !cnae.Eof(); cnae.Next()) {
        if (fmCadEmpresas_impl::Texto(cnae, "principal") == u"T") ++principais;
        // A row whose code was refused has no activity to save.
        if (!temInvalido && fmCadEmpresas_impl::Digitos(fmCadEmpresas_impl::Texto(cnae, "codigo")).size() != 7) {
            temInvalido = true;
            invalido = fmCadEmpresas_impl::Texto(cnae, "descricao");
        }
    }
    // Position and controls are restored before anything is thrown. That is why the loop only
    // takes notes: an exception inside it would leave the grid switched off.
    cnae.GotoBookmark(atual);
    cnae.EnableControls();
    if (temInvalido)
        throw uAppCore::EValidationError(
            QStringLiteral("Código: %1. Informe um código válido e tente novamente.").arg(invalido));
    // A bad code is reported before this count. Zero and several main activities are both refused,
    // each with its own message.
    if (principais == 0)
        throw uAppCore::EValidationError(QStringLiteral("Marque um dos CNAE's como principal e tente novamente"));
    if (principais > 1)
        throw uAppCore::EValidationError(
            QStringLiteral("Só será permitido 1(um) CNAE como atividade principal, verifique e tente novamente"));
}

void TfrmCadEmpresas::ValidarEndereco() {
    TDataSet& ds = FEmpresas->GetDataSet();
    const QString cep = fmCadEmpresas_impl::Texto(ds, "ACEP");
    const QString uf = fmCadEmpresas_impl::Texto(ds, "AUF");
    // The user is disturbed only if all of these hold: a postal code is given, the state is not
    // EX, the code does not fit the state, and it is not listed as deactivated.
    if (!cep.isEmpty() && uf != u"EX" && !TValidador::ValidarCEP(cep, uf) && !TCEPS::CepDesativado(cep)) {
        // The dialog may set this flag, and then the question below is skipped and the save goes
        // on. While it stays false, an answer other than Yes aborts the save.
        bool naoAvisar = false;
        TfrmDlgValidacaoCEP::Confirmar(cep, uf, naoAvisar);
        if (!naoAvisar && MessageBox(QStringLiteral("CEP inválido. Deseja continuar mesmo assim?"),
                                     QStringLiteral("Validar Endereço"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
    }
    const QString cidade = fmCadEmpresas_impl::Texto(ds, "ACIDADE");
    // Unlike the postal code, an unknown city cannot be confirmed by the user: it stops the save.
    // An empty city passes.
    if (!cidade.isEmpty() && !TCidades::ExisteCidade(cidade))
        throw uAppCore::EValidationError(QStringLiteral("Cidade inválida"));
    const QString municipio = fmCadEmpresas_impl::Texto(ds, "COD_MUNICIPIO");
    // The municipality is checked against the number of the state, 35 for SP. The IBGE numbers of
    // the states have two digits, so they fit in a quint8.
    if (!municipio.isEmpty()) TCidades::ValidarMunicipio(municipio, quint8(TUFs::CodigoIBGE(uf)));
}
