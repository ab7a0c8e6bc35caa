/*
 * Builds and runs the supplier registry window: a tabbed form bound through DSDados to one
 * TFornecedores object, with contacts and supplied classes as detail grids. The constructor
 * creates the business objects and the controls, and FormCreate then loads the banks and attaches
 * the detail datasets. Typing goes from the bound edits to the dataset fields, whose change events
 * come back through FornecedorDataChange to fill in the representative's name and switch the
 * document fields. Gravar applies changes after ValidarDados returns; a refusal there leaves by
 * exception, so nothing is applied. Opening another record by search, representative or return
 * goes through Abrir, which keeps edtCodigo in step with the loaded supplier.
 */
#include "fmCadFornecedores.h"

#include "fmConFornecedores.h"
#include "repFichaFornecedor.h"
#include "uCamposCadastro.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmBancos.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgValidacaoCEP.h>
#include <frEndereco.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QTabWidget>

namespace fmCadFornecedores_impl {

// Names this screen in the permission checks: the constructor registers it for
// ExigirDireitoDoPrograma, and Exibir passes it explicitly.
const QString Chave = QStringLiteral("FORNECEDORES");

// Drops punctuation so that the length alone tells the documents apart: "123.456.789-09" becomes
// "12345678909", 11 characters. Text without digits gives an empty string, which ValidarDados
// treats as a missing document.
QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

// A question with Yes/No, No the default; No stops the save silently.
void PerguntarOuParar(const QString& Texto, const QString& Titulo, int Icone) {
    // Closing the box counts as No, since anything but IDYES aborts. Code after a call therefore
    // runs only when the user agreed.
    if (MessageBox(Texto, Titulo, MB_YESNO | Icone | MB_DEFBUTTON2) != IDYES) Abort();
}

TSpeedButton* BotaoBusca(QWidget* Pai, const char* Nome, int Imagem, const QString& Dica) {
    auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
    b->SetFlat(true);
    QPixmap glifo;
    CarregarImagemDaBarra(Imagem, glifo);
    b->SetGlyph(glifo);
    b->setToolTip(Dica);
    return b;
}

}  // namespace fmCadFornecedores_impl

using namespace fmCadFornecedores_impl;

// The order matters: the business objects exist before the controls are bound, and the change
// handler is installed last because it reaches controls made by CriarComponentes.
TfrmCadFornecedores::TfrmCadFornecedores(QWidget* Owner) : TfrmCadPessoa(Owner) {
    // Bound before the object opens: the base binds the name to another column.
    edtNome->SetDataField(QStringLiteral("ARAZAOSOCIAL"));
    SetChavePrograma(Chave);
    // The supplier, representative and bank objects all use the same context: the session's when
    // there is one, otherwise the shared one.
    const TDBContext contexto = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    FFornecedores = new TFornecedores(this, contexto);
    SetBizObj(FFornecedores);
    // A null key asks for no particular supplier, so the screen starts without one chosen. This
    // runs before DSDados receives the dataset.
    FFornecedores->FindByKey(QVariant());
    DSDados.SetDataSet(&FFornecedores->GetDataSet());
    // A second object of the same class, so that looking up a representative does not move the
    // supplier shown on screen.
    FRepresentantes = new TFornecedores(this, contexto);
    FRepresentantes->TiposCadastro = 2;  // representatives only
    FBancos = new TBancos(this, contexto);
    DSBancos.SetDataSet(&FBancos->GetDataSet());
    CriarComponentes();
    // Takes over the event, so the base handler has to be called by hand; it runs first.
    // Installing this before CriarComponentes would let MostrarDocumentos use edits that do not
    // exist yet.
    DSDados.OnDataChange = [this](QObject*, TField* Field) {
        Guard([&] {
            TfrmCadPessoa::DSDadosDataChange(Field);
            FornecedorDataChange(Field);
        });
    };
}

// The handler captures this, so it is cleared before the datasets are detached; otherwise
// detaching could call back into a form being destroyed. The links are cut here because member
// data sources are destroyed before Qt deletes the child widgets, and lkBanco would keep a pointer
// to DSBancos.
TfrmCadFornecedores::~TfrmCadFornecedores() {
    DSDados.OnDataChange = nullptr;
    lkBanco->SetListSource(nullptr);
    for (TDataSource* d : {&DSBancos, &DSContatos, &DSClasses, &DSDados}) d->SetDataSet(nullptr);
}

// The tabs are built before the signals are connected at the end, because the connections use
// buttons and edits that CriarGeral and CriarOutros create.
void TfrmCadFornecedores::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadFornecedores"));
    SetCaption(QStringLiteral("Cadastro de Fornecedores"));
    SetClientSize(900, 600);
    if (pnlTituloDaJanela) pnlTituloDaJanela->setText(QStringLiteral("Cadastro de Fornecedores de Produtos ou Serviços"));
    lblRazaoSocial->setText(QStringLiteral("Razão Social:"));
    edtNome->setToolTip(QStringLiteral("Razão social ou nome do fornecedor"));
    spdFindForn = BotaoBusca(this, "spdFindForn", 24, QStringLiteral("Pesquisar fornecedores (F3)"));
    ColocarBotaoPesquisa(spdFindForn);
    const TCamposCadastro c{*this, DSDados};
    edtFantasia = c.Edit("edtFantasia", "AFANTASIA", 260, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    // The trade name joins the grid the base made around edtCodigo, so that parent must be laid
    // out by a QGridLayout with column 3 free in its first two rows.
    auto* grade = qobject_cast<QGridLayout*>(edtCodigo->parentWidget()->layout());
    auto* rotulo = new QLabel(QStringLiteral("Fantasia:"), edtCodigo->parentWidget());
    rotulo->setBuddy(edtFantasia);
    edtFantasia->setParent(edtCodigo->parentWidget());
    grade->addWidget(rotulo, 0, 3);
    grade->addWidget(edtFantasia, 1, 3);
    // The stretch moves to the empty column 4, so the spare width falls to the right of the trade
    // name instead of widening its column.
    grade->setColumnStretch(3, 0);
    grade->setColumnStretch(4, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(CriarGeral(), QStringLiteral("&Geral"));
    auto* endereco = new QWidget;
    auto* e = new QVBoxLayout(endereco);
    fmeEndereco = new TfmeEndereco(endereco);
    fmeEndereco->lblTitulo->setText(QStringLiteral("ENDEREÇO"));
    fmeEndereco->lblSubtitulo->clear();
    fmeEndereco->edtCEP->SetDataField(QStringLiteral("ACEP"));
    fmeEndereco->edtPontoReferencia->SetDataField(QString());
    TCamposCadastro::Ocultar(fmeEndereco->edtPontoReferencia);
    fmeEndereco->lblUF->setText(QStringLiteral("UF"));
    fmeEndereco->SetDataSource(&DSDados);
    // Has to follow the frame's own SetDataSource, so that the hidden reference-point edit ends up
    // without a source whatever the frame assigned to its edits.
    fmeEndereco->edtPontoReferencia->SetDataSource(nullptr);
    fmeEndereco->OnSelecionarCEP = [this](TfmeEndereco*, const IBundlePtr& Dados) {
        // A field can be written only while the dataset is in edit or insert state, and the postal
        // code may be picked while merely browsing.
        if (!EmEdicao(*DadosVinculados())) DadosVinculados()->Edit();
        FFornecedores->SetCEP(Dados->GetString(QStringLiteral("cep")));
    };
    e->addWidget(fmeEndereco);
    e->addStretch();
    PageControl1->addTab(endereco, QStringLiteral("&Endereço"));
    PageControl1->addTab(CriarContato(), QStringLiteral("&Contato"));

    auto* contatos = new QWidget;
    auto* k = new QVBoxLayout(contatos);
    grdContatos = new TztDBGrid(contatos, QStringLiteral("grdContatos"));
    // DSContatos has no dataset at this point, and neither has DSClasses below; the grids get
    // their rows once FormCreate attaches them.
    grdContatos->SetDataSource(&DSContatos);
    for (const auto& [campo, titulo] : {std::pair{"NOME", "Nome"}, {"CARGO", "Cargo"}, {"SETOR", "Setor"},
                                        {"FONE", "Fone"}, {"CELULAR", "Celular"}, {"EMAIL", "E-mail"}})
        grdContatos->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
    k->addWidget(grdContatos);
    PageControl1->addTab(contatos, QStringLiteral("Contatos"));
    PageControl1->addTab(CriarOutros(), QStringLiteral("&Outros"));

    auto* obs = new QWidget;
    auto* o = new QVBoxLayout(obs);
    memObservacoes = new TDBMemo(obs, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    o->addWidget(memObservacoes);
    PageControl1->addTab(obs, QStringLiteral("O&bservações"));

    auto* classes = new QWidget;
    auto* l = new QVBoxLayout(classes);
    grdClasses = new TztDBGrid(classes, QStringLiteral("grdClasses"));
    grdClasses->SetDataSource(&DSClasses);
    grdClasses->Columns().Add(QStringLiteral("CLASSE_ID"), QStringLiteral("Cód. Classe"));
    // Descriptions cannot be typed over. Input goes into the code columns, by hand or through
    // PesquisarClasseGrade.
    grdClasses->Columns().Add(QStringLiteral("DESC_CLASSE"), QStringLiteral("Descrição Classe")).SetReadOnly(true);
    grdClasses->Columns().Add(QStringLiteral("SUBCLASSE_ID"), QStringLiteral("Cód. SubClasse"));
    grdClasses->Columns().Add(QStringLiteral("DESC_SUBCLASSE"), QStringLiteral("Descrição SubClasse")).SetReadOnly(true);
    grdClasses->setToolTip(QStringLiteral("F3 pesquisa a classe ou a subclasse da coluna"));
    l->addWidget(grdClasses);
    PageControl1->addTab(classes, QStringLiteral("&Fornecedor de ..."));

    auto* config = new QWidget;
    auto* f = new QGridLayout(config);
    edtDiasAtualizacao = c.Edit("edtDiasAtualizacao", "DIAS_ATUALIZACAO_PRECOS", 60, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtPrazoEntrega = c.Edit("edtPrazoEntrega", "PRZ_ENTRG", 60, &TfrmToolBarForm::SomenteNumerosKeyPress);
    TCamposCadastro::Por(f, QStringLiteral("Dias para atualização de preços dos produtos"), edtDiasAtualizacao, 0, 0);
    TCamposCadastro::Por(f, QStringLiteral("Prazo de Entrega:"), edtPrazoEntrega, 1, 0);
    f->setColumnStretch(1, 1);
    f->setRowStretch(2, 1);
    PageControl1->addTab(config, QStringLiteral("Con&figurações"));
    AdicionarAoCorpo(PageControl1);

    actCriarCliente = new TAction(&ActionList1, QStringLiteral("actCriarCliente"));
    actCriarCliente->SetCaption(QStringLiteral("Criar Cliente"));
    actCriarCliente->OnExecute = [this](TAction&) { actCriarClienteExecute(); };
    // A client can be created only from a loaded supplier with no pending changes, so a record
    // being typed has to be saved or cancelled first.
    actCriarCliente->OnUpdate = [this](TAction& a) {
        a.SetEnabled(!FFornecedores->GetDataSet().IsEmpty() && !ExistemAlteracoes());
    };
    if (MainToolBar) MainToolBar->addAction(actCriarCliente);
    // With no supplier loaded this returns quietly, before the print right is even asked for.
    actImprimir->OnExecute = [this](TAction&) {
        if (FFornecedores->GetDataSet().IsEmpty()) return;
        ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
        TqrFichaFornecedor::Visualizar(FFornecedores->GetCodigo().toInt());
    };
    // One search key serves the whole form, and the focused control decides what it does. In the
    // representative's code it opens that representative rather than searching for one; in a
    // control not tested here it does nothing.
    actPesquisa->OnExecute = [this](TAction&) {
        QWidget* ativo = ActiveControl();
        if (ativo == edtCodigo) spdFindFornClick();
        else if (ativo == fmeEndereco->edtCEP) fmeEndereco->spdFindCEPClick();
        else if (ativo == edtRepresentante) spdGotoRepresentanteClick();
        else if (grdClasses->isAncestorOf(ativo) || ativo == grdClasses) PesquisarClasseGrade();
    };
    Ligar(spdFindForn, &QToolButton::clicked, this, [this] { spdFindFornClick(); });
    Ligar(spdFindRepresentante, &QToolButton::clicked, this, [this] { spdFindRepresentanteClick(); });
    Ligar(spdGotoRepresentante, &QToolButton::clicked, this, [this] { spdGotoRepresentanteClick(); });
    Ligar(spdVoltar, &QToolButton::clicked, this, [this] { spdVoltarClick(); });
    // Connects the check that runs when Edicao loses the focus; Documento supplies the text and
    // takes the focus back if the check fails. The handler copies both pointers, since the
    // parameters of conferir are gone by the time it runs.
    const auto conferir = [this](TDBEdit* Edicao, TDBEdit* Documento, void (*Validar)(const QString&, bool)) {
        Ligar(Edicao, &TztCustomEdit::Exit, this, [Documento, Validar] {
            try {
                Validar(Documento->text(), false);
            } catch (...) {
                // The focus is moved before rethrowing, so the user is already back in the field
                // when the error is reported.
                Documento->setFocus(Qt::OtherFocusReason);
                throw;
            }
        });
    };
    conferir(edtCNPJ, edtCNPJ, &TCNPJ::Validar);
    conferir(edtDocEstrangeiro, edtCNPJ, &TCNPJ::Validar);
    conferir(edtCPF, edtCPF, &TCPF::Validar);
}

QWidget* TfrmCadFornecedores::CriarGeral() {
    const TCamposCadastro c{*this, DSDados};
    auto* geral = new QWidget;
    auto* g = new QGridLayout(geral);
    // Captions and stored codes are paired by position, so both lists must keep the same order and
    // length: "Fabricante" is stored as B. ValidarDados tests for F and ValidarEndereco for B, so
    // changing a code here changes which checks run.
    cboTipoCadastro = c.Valores("cboTipoCadastro", "ATIPOCADASTRO",
                                {QStringLiteral("Fornecedor"), QStringLiteral("Fabricante"), QStringLiteral("Representante"),
                                 QStringLiteral("Transportador"), QStringLiteral("Vendedor")},
                                {QStringLiteral("F"), QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("T"),
                                 QStringLiteral("V")});
    // The F here means an individual, not the supplier type F of the previous field. It decides
    // which document ValidarDados reads and which edits MostrarDocumentos enables.
    cboTipoPessoa = c.Valores("cboTipoPessoa", "ATIPO", {QStringLiteral("Jurídica"), QStringLiteral("Física")},
                              {QStringLiteral("J"), QStringLiteral("F")});
    edtCNPJ = c.Edit("edtCNPJ", "ACGC", 130, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtCPF = c.Edit("edtCPF", "ACPF", 110, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtRG = c.Edit("edtRG", "ARG", 110);
    edtIE = c.Edit("edtIE", "ACGF", 130);
    // The stored codes are not consecutive: the third caption is saved as 9, not 3.
    cboIndIE = c.Valores("cboIndIE", "IND_IE",
                         {QStringLiteral("Contribuinte ICMS"), QStringLiteral("Contribuinte ISENTO"),
                          QStringLiteral("Não Contribuinte")},
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")});
    cboCRT = c.Valores("cboCRT", "CRT", {QStringLiteral("1 - Simples Nacional"), QStringLiteral("3 - Regime Normal")},
                       {QStringLiteral("1"), QStringLiteral("3")});
    edtDocEstrangeiro = c.Edit("edtDocEstrangeiro", "DOC_ESTRANGEIRO", 160, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtDataCadastro = c.Edit("edtDataCadastro", "DCADASTRO", 90);
    edtDataCadastro->SetReadOnly(true);
    // T stands for inactive and F for active, so the letter F has a third meaning in this tab.
    cboInativo = c.Valores("cboInativo", "LINATIVO", {QStringLiteral("Sim"), QStringLiteral("Não")},
                           {QStringLiteral("T"), QStringLiteral("F")});
    TCamposCadastro::Por(g, QStringLiteral("Tipo de Cadastro:"), cboTipoCadastro, 0, 0);
    TCamposCadastro::Por(g, QStringLiteral("Tipo de pessoa"), cboTipoPessoa, 0, 1);
    TCamposCadastro::Por(g, QStringLiteral("Data do Cadastro"), edtDataCadastro, 0, 2);
    TCamposCadastro::Por(g, QStringLiteral("Inativo"), cboInativo, 0, 3);
    // MostrarDocumentos hides the parent widget of the document controls, so each of them needs a
    // container apart from those that must stay visible.
    TCamposCadastro::Por(g, QStringLiteral("CNPJ"), edtCNPJ, 1, 0);
    TCamposCadastro::Por(g, QStringLiteral("CPF"), edtCPF, 1, 1);
    TCamposCadastro::Por(g, QStringLiteral("RG"), edtRG, 1, 2);
    TCamposCadastro::Por(g, QStringLiteral("IE"), edtIE, 1, 3);
    TCamposCadastro::Por(g, QStringLiteral("Indicador IE:"), cboIndIE, 2, 0);
    TCamposCadastro::Por(g, QStringLiteral("CRT (Código de regime tributário)."), cboCRT, 2, 1);
    TCamposCadastro::Por(g, QStringLiteral("Doc. Estrangeiro"), edtDocEstrangeiro, 2, 2);
    g->setColumnStretch(4, 1);
    g->setRowStretch(3, 1);
    return geral;
}

QWidget* TfrmCadFornecedores::CriarContato() {
    const TCamposCadastro c{*this, DSDados};
    auto* contato = new QWidget;
    auto* k = new QGridLayout(contato);
    const TfrmToolBarForm::TFiltroTecla minusculas = &TfrmToolBarForm::MinusculasKeyPress;
    edtEmail = c.Edit("edtEmail", "AEMAIL", 0, minusculas);
    edtSite = c.Edit("edtSite", "ASITE", 0, minusculas);
    edtEmailNFe = c.Edit("edtEmailNFe", "EMAIL_NFE", 0, minusculas);
    edtContato = c.Edit("edtContato", "ACONTATO", 0, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtCargo = c.Edit("edtCargo", "ACARGO");
    edtFone = c.Edit("edtFone", "AFONE", 130, &TfrmToolBarForm::FoneKeyPress);
    edtFax = c.Edit("edtFax", "AFAX", 130, &TfrmToolBarForm::FoneKeyPress);
    edtCelular = c.Edit("edtCelular", "ACELULAR", 130, &TfrmToolBarForm::FoneKeyPress);
    edtWhatsapp = c.Edit("edtWhatsapp", "WHATSAPP", 130, &TfrmToolBarForm::FoneKeyPress);
    TCamposCadastro::Por(k, QStringLiteral("Email:"), edtEmail, 0, 0, 2);
    TCamposCadastro::Por(k, QStringLiteral("Site:"), edtSite, 0, 2, 2);
    TCamposCadastro::Por(k, QStringLiteral("Email NF-e:"), edtEmailNFe, 1, 0, 2);
    int coluna = 2;
    // Control name and column both derive from the caption: "Instagram" gives edtInstagram bound
    // to INSTAGRAM in column 2, and "Facebook" follows in column 3. A network added here needs a
    // column with its upper-case name. The temporary byte arrays behind constData() live until the
    // whole Por call ends.
    for (const char* rede : {"Instagram", "Facebook"}) {
        TCamposCadastro::Por(k, QLatin1String(rede),
                             c.Edit(QStringLiteral("edt%1").arg(QLatin1String(rede)).toLatin1().constData(),
                                    QString::fromLatin1(rede).toUpper().toLatin1().constData(), 0, minusculas),
                             1, coluna++);
    }
    TCamposCadastro::Por(k, QStringLiteral("Twitter"), c.Edit("edtTwitter", "TWITTER", 0, minusculas), 2, 0, 2);
    TCamposCadastro::Por(k, QStringLiteral("Nome do Contato:"), edtContato, 3, 0, 2);
    TCamposCadastro::Por(k, QStringLiteral("Cargo:"), edtCargo, 3, 2, 2);
    TCamposCadastro::Por(k, QStringLiteral("Fone:"), edtFone, 4, 0);
    TCamposCadastro::Por(k, QStringLiteral("Fax:"), edtFax, 4, 1);
    TCamposCadastro::Por(k, QStringLiteral("Celular:"), edtCelular, 4, 2);
    TCamposCadastro::Por(k, QStringLiteral("Whatsapp"), edtWhatsapp, 4, 3);
    k->setRowStretch(5, 1);
    return contato;
}

QWidget* TfrmCadFornecedores::CriarOutros() {
    const TCamposCadastro c{*this, DSDados};
    auto* outros = new QWidget;
    auto* g = new QGridLayout(outros);
    // This edit and lkBanco are bound to the same column, so the bank can be typed by code or
    // picked by name, and both show the same value.
    edtCodBanco = c.Edit("edtCodBanco", "ACODBANCO", 50, &TfrmToolBarForm::SomenteNumerosKeyPress);
    lkBanco = new TDBLookupComboBox(nullptr, QStringLiteral("lkBanco"));
    // The list comes from FBancos through DSBancos, while the chosen key is written to the
    // supplier through DSDados. FormCreate and FormActivate load the list.
    lkBanco->SetListSource(&DSBancos);
    lkBanco->SetKeyField(QStringLiteral("ACODBANCO"));
    lkBanco->SetListField(QStringLiteral("ADESCRICAO"));
    lkBanco->SetDataSource(&DSDados);
    lkBanco->SetDataField(QStringLiteral("ACODBANCO"));
    lkBanco->setMinimumWidth(240);
    edtAgencia = c.Edit("edtAgencia", "AAGENCIA", 80);
    edtConta = c.Edit("edtConta", "ACONTA", 110);
    TCamposCadastro::Por(g, QStringLiteral("Banco:"), edtCodBanco, 0, 0);
    TCamposCadastro::Por(g, QStringLiteral("Nome do banco"), lkBanco, 0, 1);
    TCamposCadastro::Por(g, QStringLiteral("Agência:"), edtAgencia, 0, 2);
    TCamposCadastro::Por(g, QStringLiteral("Conta:"), edtConta, 0, 3);

    edtRepresentante = c.Edit("edtRepresentante", "REPRESENTANTE_ID", 60, &TfrmToolBarForm::SomenteNumerosKeyPress);
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // The edit moves into the row widget so that the code and its three buttons fill a single grid
    // cell.
    edtRepresentante->setParent(linha);
    h->addWidget(edtRepresentante);
    spdFindRepresentante = BotaoBusca(linha, "spdFindRepresentante", 24, QStringLiteral("Pesquisar representantes"));
    spdGotoRepresentante = BotaoBusca(linha, "spdGotoRepresentante", 4, QStringLiteral("Ir p/ o representante (F3)"));
    spdVoltar = BotaoBusca(linha, "spdVoltar", 21, QStringLiteral("Volta p/ o fornecedor anterior"));
    for (QWidget* b : {spdFindRepresentante, spdGotoRepresentante, spdVoltar}) h->addWidget(b);
    TCamposCadastro::Por(g, QStringLiteral("Representante: Código"), linha, 1, 0);
    // Read-only because FornecedorDataChange fills it whenever the representative's code changes.
    edtNomeRepresentante = c.Edit("edtNomeRepresentante", "NOME_REPRESENTANTE");
    edtNomeRepresentante->SetReadOnly(true);
    TCamposCadastro::Por(g, QStringLiteral("Nome"), edtNomeRepresentante, 1, 1, 3);
    chkNaoDestacRef = new TDBCheckBox(outros, QStringLiteral("chkNaoDestacRef"));
    chkNaoDestacRef->SetCaption(QStringLiteral(
        "Não destacar referência do produto na nota fiscal ainda q esteja configurado globalmente para destacar?"));
    chkNaoDestacRef->SetDataSource(&DSDados);
    chkNaoDestacRef->SetDataField(QStringLiteral("NAO_DESTAC_REF_PROD_NFE"));
    g->addWidget(chkNaoDestacRef, 2, 0, 1, 4);
    g->setColumnStretch(4, 1);
    g->setRowStretch(3, 1);
    return outros;
}

void TfrmCadFornecedores::FormCreate() {
    TfrmCadPessoa::FormCreate();
    PageControl1->setCurrentIndex(0);
    // Without a loaded configuration the invoice e-mail stays hidden, just as when electronic
    // invoices are turned off.
    const bool nfe = Config && Config->GetEmiteNFe();
    edtEmailNFe->parentWidget()->setVisible(nfe);
    FBancos->FindAll(QStringLiteral("ACODBANCO"), 0);
    DSContatos.SetDataSet(&FFornecedores->Contatos());
    DSClasses.SetDataSet(&FFornecedores->Fornecimentos());
    // Sets the starting state of the document fields; it copes with a dataset that is not active
    // yet.
    MostrarDocumentos();
}

void TfrmCadFornecedores::FormShow() {
    TfrmCadPessoa::FormShow();
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

// The banks are loaded again on each activation, so one registered meanwhile in another window
// appears in the list.
void TfrmCadFornecedores::FormActivate() {
    TfrmCadPessoa::FormActivate();
    FBancos->FindAll(QStringLiteral("ACODBANCO"), 0);
}

// The code edit is filled only when the supplier is found; with an unknown code the window stays
// open and the edit is left as it was.
void TfrmCadFornecedores::Exibir(const QVariant& Codigo) {
    auto* f = TForm::Create<TfrmCadFornecedores>();
    f->Show();
    ExigirDireito(Chave, &TPermissoes::PodeConsultar);
    if (f->FFornecedores->FindByKey(Codigo)) f->edtCodigo->SetText(f->FFornecedores->GetCodigo().toString());
}

// While a supplier is being inserted the right to consult is not required, so a user who may
// include but not consult can still leave the code field. The base method does the rest of the
// work.
void TfrmCadFornecedores::edtCodigoExit() {
    if (FFornecedores->GetDataSet().State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    TfrmCadPessoa::edtCodigoExit();
}

// An unknown code leaves the text of edtCodigo unchanged, and the caller gets no error.
void TfrmCadFornecedores::Abrir(int Codigo) {
    if (FFornecedores->FindByKey(Codigo)) edtCodigo->SetText(QString::number(Codigo));
}

void TfrmCadFornecedores::Gravar() {
    // Refuses by exception, so the lines below run only for accepted data.
    ValidarDados();
    TDataSet& ds = FFornecedores->GetDataSet();
    AplicarAlteracoes(ds);
    // The code is read back from the object after applying, so the edit shows the code the record
    // really has and not what was typed.
    edtCodigo->SetText(FFornecedores->GetCodigo().toString());
    // Must come before setFocus, because Qt does not give the focus to a disabled widget.
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

// The two names are checked on the text of the edits, before the pending edit is flushed; from the
// address on, most values come from the object's fields, so the focus step between the two must
// stay there.
void TfrmCadFornecedores::ValidarDados() {
    if (edtNome->text().trimmed().isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Informe a razão social"));
    if (edtFantasia->text().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe o nome fantasia"));
    // The edit being typed in writes its value to the field.
    if (QWidget* atual = ActiveControl()) {
        // Moving the focus away and back also fires the exit checks, so an invalid CPF or CNPJ
        // still being typed can stop the save here.
        SelectNext(atual, true, true);
        atual->setFocus(Qt::OtherFocusReason);
    }
    // Manufacturers, representatives, carriers and salespeople are done after the two names; the
    // address, state registration and document checks below apply to type F.
    if (FFornecedores->GetTipoCadastro() != u"F") return;
    ValidarEndereco();
    const QString uf = FFornecedores->GetUF().trimmed();
    const QString ie = FFornecedores->GetCGF().trimmed();
    // The state registration is checked only when filled in and when the local configuration asks
    // for it. A missing state or a failed check merely asks, and answering Yes goes on to the
    // document checks.
    if (!ie.isEmpty() && GetLocalConfig().GetValidarIE()) {
        if (uf.isEmpty())
            PerguntarOuParar(QStringLiteral("Para validar a inscrição estadual é necessário informar a UF. Deseja "
                                            "continuar assim mesmo?"),
                             QStringLiteral("Validação dos dados"), MB_ICONWARNING);
        else if (!TValidador::ValidarIE(ie, uf))
            PerguntarOuParar(QStringLiteral("A IE informada parece inválida. Por favor, antes de continuar, verifique "
                                            "no site do SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                             QStringLiteral("Validação dos dados"), MB_ICONWARNING);
    }
    // Suppliers from abroad need neither CPF nor CNPJ. Their address and any state registration
    // have already been checked above.
    if (uf == u"EX") return;
    const bool fisica = FFornecedores->GetTipo() == u"F";
    // The length of the digits picks the check: 11 go to TCPF and 14 to TCNPJ, so punctuation in
    // the edit makes no difference.
    const QString documento = Digitos(fisica ? edtCPF->text() : edtCNPJ->text());
    if (documento.size() == 11 && !TCPF::EhValido(documento, false))
        throw uAppCore::EValidationError(QStringLiteral("CPF inválido"));
    if (documento.size() == 14 && !TCNPJ::EhValido(documento, false))
        throw uAppCore::EValidationError(QStringLiteral("CNPJ inválido"));
    if (documento.isEmpty()) {
        // Saving without a document takes both the special right and a confirmation. Having no
        // logged user counts as not having the right.
        if (!(UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CAD_FOR_S_CPF"))))
            throw uAppCore::EValidationError(
                QStringLiteral("Você não tem permissão para cadastrar um fornecedor s/ CPF ou CNPJ"));
        PerguntarOuParar(QStringLiteral("CPF e/ou CNPJ não informado. Deseja continuar mesmo assim?"),
                         QStringLiteral("Validar Dados"), MB_ICONQUESTION);
    }
}

// Returns only in the soft case and after a Yes, so ValidarEndereco can simply carry on with the
// next check.
void TfrmCadFornecedores::Recusar(bool Suave, const QString& Erro, const QString& Pergunta) {
    if (!Suave) throw uAppCore::EValidationError(Erro);
    PerguntarOuParar(Pergunta, QStringLiteral("Validar Endereço"), MB_ICONQUESTION);
}

bool TfrmCadFornecedores::ConfirmarCEP(const QString& CEP, const QString& UF) {
    // Starts as false, so the postal code is refused unless the dialog sets the flag.
    bool naoAvisar = false;
    TfrmDlgValidacaoCEP::Confirmar(CEP, UF, naoAvisar);
    return naoAvisar;
}

void TfrmCadFornecedores::ValidarEndereco() {
    // Only manufacturers get the soft treatment. ValidarDados returns before the address for them,
    // so it takes effect when actCriarClienteExecute calls this method directly.
    const bool suave = FFornecedores->GetTipoCadastro() == u"B";
    const QString uf = FFornecedores->GetUF().trimmed();
    const QString cep = FFornecedores->GetCEP().trimmed();
    // ConfirmarCEP stands last because it opens a dialog: it is reached only when a domestic state
    // is given, the postal code does not fit it and the code is not a deactivated one. An empty
    // state skips the check altogether.
    if (uf != u"EX" && !uf.isEmpty() && !TValidador::ValidarCEP(cep, uf) && !TCEPS::CepDesativado(cep) &&
        !ConfirmarCEP(cep, uf))
        Recusar(suave, QStringLiteral("CEP inválido ou incompativel com a UF informada. Digite-o corretamente"),
                QStringLiteral("CEP inválido. Deseja continuar mesmo assim?"));
    if (FFornecedores->GetEndereco().trimmed().isEmpty())
        Recusar(suave, QStringLiteral("Endereço inválido. Informe corretamente"),
                QStringLiteral("Endereço inválido. Deseja continuar mesmo assim?"));
    // Tests for a missing value, so 0 is accepted for an address without a number. This one is
    // mandatory for manufacturers too.
    if (FFornecedores->GetDataSet().FieldByName(QStringLiteral("NNUMERO")).IsNull())
        throw uAppCore::EValidationError(
            QStringLiteral("Número do endereço inválido. Informe corretamente, preenchendo pelo menos com 0(zero)"));
    if (FFornecedores->GetBairro().trimmed().isEmpty())
        Recusar(suave, QStringLiteral("Bairro inválido. Informe corretamente"),
                QStringLiteral("Bairro inválido. Deseja continuar mesmo assim?"));
    const QString cidade = FFornecedores->GetCidade().trimmed();
    // An empty city name skips the lookup by name, but the municipality code below is still
    // validated.
    if (!cidade.isEmpty()) {
        TCidades cidades(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
        if (!cidades.FindByNomeUF(cidade, TUFs::CodigoIBGE(uf)))
            throw uAppCore::EValidationError(QStringLiteral("Cidade inválida"));
    }
    // Clamping comes before the narrowing: a negative state code such as -1 would otherwise turn
    // into 255 as quint8, while here it becomes 0.
    TCidades::ValidarMunicipio(FFornecedores->GetCodMunicipio().trimmed(), quint8(qMax(0, TUFs::CodigoIBGE(uf))));
}

// A null Field means the change is not tied to a single field, as when another record is loaded;
// then only the document fields are refreshed.
void TfrmCadFornecedores::FornecedorDataChange(TField* Field) {
    if (Field && !Colando()) {
        const QString nome = Field->FieldName().toLower();
        TDataSet& ds = FFornecedores->GetDataSet();
        if (nome == u"representante_id") {
            TField& nomeRep = ds.FieldByName(QStringLiteral("NOME_REPRESENTANTE"));
            // An empty or unknown code clears the name, so the name of the previous representative
            // never stays beside a new code. Writing the name may fire this handler again, but
            // that field does not match the test above, so it goes no deeper.
            if (Field->IsNull() || !FRepresentantes->FindByKey(Field->Value()))
                nomeRep.Clear();
            else
                nomeRep.SetAsString(FRepresentantes->GetNome());
        }
    }
    MostrarDocumentos();
}

// Chooses the visible fields by country and the enabled ones by type of person. With an inactive
// dataset both values count as empty, which leaves the domestic fields visible and the CNPJ
// enabled.
void TfrmCadFornecedores::MostrarDocumentos() {
    TDataSet& ds = FFornecedores->GetDataSet();
    const QString pais = ds.Active() ? ds.FieldByName(QStringLiteral("COD_PAIS")).AsString().trimmed() : QString();
    // An empty country counts as domestic, like 1058. A code such as 2496 shows the foreign
    // document and hides CNPJ, CPF, IE, its indicator and RG.
    const bool estrangeiro = !pais.isEmpty() && pais != u"1058";
    // The container is hidden rather than the edit, so whatever Por placed around the control
    // disappears with it.
    edtDocEstrangeiro->parentWidget()->setVisible(estrangeiro);
    for (QWidget* w : std::initializer_list<QWidget*>{edtCNPJ, edtCPF, edtIE, cboIndIE, edtRG})
        w->parentWidget()->setVisible(!estrangeiro);
    const bool fisica = ds.Active() && ds.FieldByName(QStringLiteral("ATIPO")).AsString() == u"F";
    // CPF and RG go together and exclude the CNPJ. A type still empty is treated as a company, so
    // the CNPJ is the one open for typing.
    edtCPF->setEnabled(fisica);
    edtRG->setEnabled(fisica);
    edtCNPJ->setEnabled(!fisica);
}

void TfrmCadFornecedores::actCriarClienteExecute() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeIncluir);
    // The action is normally disabled in this case; the test covers a call that does not pass
    // through its update handler.
    if (FFornecedores->GetDataSet().IsEmpty()) {
        MessageBox(QStringLiteral("Abra o cadastro de algum fornecedor para poder efetuar esta operação"),
                   QStringLiteral("Operação inválida"), MB_OK | MB_ICONERROR);
        Abort();
    }
    ValidarDados();
    // Needed because ValidarDados skips the address for types other than F, while a client
    // requires it for every type.
    ValidarEndereco();
    if (MessageBox(QStringLiteral("Você está prestes a cadastrar esse fornecedor em um cliente. Confima?"),
                   QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    FFornecedores->CriarCliente(FFornecedores->GetCodigo().toInt());
    MostrarInformacao(QStringLiteral("Operação realizada com sucesso"));
}

// Codigo is written only when something was chosen; on false it keeps the caller's value.
bool TfrmCadFornecedores::EscolherFornecedor(const QString& Opcoes, int& Codigo) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, Opcoes, false)) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

void TfrmCadFornecedores::spdFindFornClick() {
    if (FFornecedores->GetDataSet().State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    QString opcoes;
    // Builds a list such as "ExibirFornecedores=True;ExibirFabricantes=True;" and so on, so the
    // main search offers every kind of registration, inactive ones included.
    for (const char* o : {"ExibirFornecedores", "ExibirFabricantes", "ExibirTransportadores", "ExibirRepresentantes",
                          "ExibirVendedores", "ExibirInativos"})
        opcoes += QStringLiteral("%1=True;").arg(QLatin1String(o));
    int codigo = 0;
    if (EscolherFornecedor(opcoes, codigo)) Abrir(codigo);
}

void TfrmCadFornecedores::spdFindRepresentanteClick() {
    int codigo = 0;
    if (!EscolherFornecedor(QStringLiteral("ExibirRepresentantes=True;"), codigo)) return;
    TDataSet& ds = FFornecedores->GetDataSet();
    // The dataset must accept writes before the code is set. The resulting field change is what
    // brings in the representative's name.
    if (!EmEdicao(ds)) ds.Edit();
    FFornecedores->SetRepresentanteID(codigo);
}

void TfrmCadFornecedores::spdGotoRepresentanteClick() {
    TDataSet& ds = FFornecedores->GetDataSet();
    // Opening another record would replace the one being typed, so pending changes have to be
    // settled first.
    if (EmEdicao(ds)) {
        MostrarAviso(QStringLiteral("Você deve salvar antes de ir p/ representante"));
        return;
    }
    if (ds.IsEmpty()) {
        MessageBox(QStringLiteral("Você deve abrir o cadastro de um fornecedor antes de tentar esta operação"),
                   QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
        return;
    }
    // Remembers one step only. From supplier 10 with representative 25, this stores 10 and opens
    // 25, and spdVoltarClick opens 10 again; going on from 25 to a further representative would
    // overwrite the 10.
    FAnterior = FFornecedores->GetCodigo().toInt();
    const QVariant representante = FFornecedores->GetRepresentanteID();
    if (!representante.isNull()) Abrir(representante.toInt());
}

void TfrmCadFornecedores::spdVoltarClick() {
    // A negative value means there is no earlier supplier to return to.
    if (FAnterior < 0) return;
    if (EmEdicao(FFornecedores->GetDataSet())) {
        MostrarAviso(QStringLiteral("Você deve salvar ou cancelar as alterações primeiro."));
        return;
    }
    Abrir(FAnterior);
}

// Searches a class or a subclass according to the selected grid column and writes the chosen code
// into the current row.
void TfrmCadFornecedores::PesquisarClasseGrade() {
    TColumn* coluna = grdClasses->SelectedField();
    if (!coluna) return;
    const bool subclasse = coluna->FieldName().compare(QLatin1String("SUBCLASSE_ID"), Qt::CaseInsensitive) == 0;
    const bool classe = coluna->FieldName().compare(QLatin1String("CLASSE_ID"), Qt::CaseInsensitive) == 0;
    // The description columns have no search of their own.
    if (!classe && !subclasse) return;
    if (FFornecedores->GetDataSet().State() != dsInsert)
        ExigirDireito(subclasse ? QStringLiteral("SUBCLASSES") : QStringLiteral("CLASSES"), &TPermissoes::PodeConsultar);
    const auto& servicos = TfrmConFornecedores::Servicos();
    const auto& pesquisa = subclasse ? servicos.PesquisarSubClasse : servicos.PesquisarClasse;
    IBundlePtr dados;
    // The search service may not be set, so it is tested before the call. A cancelled search or an
    // empty result leaves the grid untouched.
    if (!pesquisa || !pesquisa(dados) || !dados) return;
    TClientDataSet& lista = FFornecedores->Fornecimentos();
    // An empty list has no row to edit, so one is appended. A row already being edited or inserted
    // is kept as it is, and the values typed in it stay.
    if (lista.IsEmpty()) lista.Append();
    else if (!EmEdicao(lista)) lista.Edit();
    lista.FieldByName(subclasse ? QStringLiteral("SUBCLASSE_ID") : QStringLiteral("CLASSE_ID"))
        .SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}
