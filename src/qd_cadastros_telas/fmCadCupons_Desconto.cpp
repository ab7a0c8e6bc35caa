/*
 * Builds the coupon form by hand, binds its editors to one coupon record and keeps the customer's
 * name in step with the customer code. The widgets are made and wired in the constructor, but
 * FCupons exists from FormCreate on, so the handlers that use it must not run earlier. A customer
 * code, typed or picked in the search, lands in the COD_CLIENTE field; the data source then
 * reports the change and the name is read again. Searching, or leaving the code edit to load a
 * coupon, goes through the check of the query right first.
 */
#include "fmCadCupons_Desconto.h"

#include "dmCupons_Desconto.h"
#include "fmDlgPesquisaCupons_Desconto.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCorePermissoes.h>
#include <uSQLNegocio.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

TfrmCadCupons_Desconto::TfrmCadCupons_Desconto(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadCupons_Desconto::~TfrmCadCupons_Desconto() {
    // The event is cleared before the dataset is detached, since DSDadosDataChange reads FCupons;
    // the source then lets go of the dataset while the object that holds it still exists.
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    delete FCupons;
}

void TfrmCadCupons_Desconto::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadCupons_Desconto"));
    SetCaption(QStringLiteral("Cadastro de Cupons de Desconto"));
    SetChavePrograma(QStringLiteral("CUPONSDESCONTO"));
    edtCodigo->SetMaxLength(32);
    edtCodigo->setFixedWidth(260);
    Label2->setVisible(false);
    edtDescricao->setVisible(false);
    // The inherited description is not used for coupons: it is hidden and its field name emptied,
    // so it binds to no column.
    edtDescricao->SetDataField(QString());

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    auto Rotulo = [&](QLabel*& L, const char* Nome, const char* Texto) {
        L = new QLabel(QString::fromUtf8(Texto), painel);
        L->setObjectName(QString::fromLatin1(Nome));
    };
    // A Largura of 0 sets no fixed width and leaves the size to the layout, as for the
    // justification.
    auto Campo = [&](TDBEdit*& E, const char* Nome, const char* Coluna, int Largura) {
        E = new TDBEdit(painel, QString::fromLatin1(Nome));
        E->SetDataSource(&DSDados);
        E->SetDataField(QString::fromLatin1(Coluna));
        if (Largura > 0) E->setFixedWidth(Largura);
    };
    Rotulo(lblCliente, "lblCliente", "Cód. Cliente");
    Campo(edtCodCliente, "edtCodCliente", "COD_CLIENTE", 70);
    spdFindCliente = new TSpeedButton(painel, QStringLiteral("spdFindCliente"));
    spdFindCliente->SetFlat(true);
    edtNomeCliente = new TztEdit(painel, QStringLiteral("edtNomeCliente"));
    // Display only: DSDadosDataChange fills it, and without a focus policy the Tab key passes it
    // by.
    edtNomeCliente->SetReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    Rotulo(lblTipo, "lblTipo", "Tipo");
    cboTipo = new TztDbValueCombobox(painel, QStringLiteral("cboTipo"));
    cboTipo->SetStyle(csDropDownList);
    cboTipo->SetItems({QStringLiteral("Percentual"), QStringLiteral("Valor")});
    // Items and values pair by position, so Percentual stores P and Valor stores V; a change in
    // one list needs the same change in the other.
    cboTipo->SetValues({QStringLiteral("P"), QStringLiteral("V")});
    cboTipo->SetDataSource(&DSDados);
    cboTipo->SetDataField(QStringLiteral("TIPO"));
    Rotulo(lblValor, "lblValor", "Valor");
    Campo(edtValor, "edtValor", "VR_CUPOM", 110);
    Rotulo(lblValorPedido, "lblValorPedido", "Valor Pedido");
    Campo(edtValorPedido, "edtValorPedido", "VR_PEDIDO", 110);
    Rotulo(lblJustificativa, "lblJustificativa", "Justificativa");
    Campo(edtJustificativa, "edtJustificativa", "JUSTIFICATIVA", 0);
    edtJustificativa->SetMaxLength(200);
    Rotulo(lblDataVencto, "lblDataVencto", "Data Vencimento");
    Campo(edtDataVencto, "edtDataVencto", "DATA_VENCTO", 90);
    lblCliente->setBuddy(edtCodCliente);
    lblTipo->setBuddy(cboTipo);
    lblValor->setBuddy(edtValor);
    lblValorPedido->setBuddy(edtValorPedido);
    lblJustificativa->setBuddy(edtJustificativa);
    lblDataVencto->setBuddy(edtDataVencto);

    grade->addWidget(lblCliente, 0, 0);
    grade->addWidget(edtCodCliente, 0, 1);
    grade->addWidget(spdFindCliente, 0, 2);
    grade->addWidget(edtNomeCliente, 0, 3);
    const struct {
        QLabel* Rotulo;
        QWidget* Controle;
        bool Largo;
    } linhas[] = {
        {lblTipo, cboTipo, false},
        {lblValor, edtValor, false},
        {lblValorPedido, edtValorPedido, false},
        {lblJustificativa, edtJustificativa, true},
        {lblDataVencto, edtDataVencto, false},
    };
    // Row 0 holds the customer, so these start at 1. The row advances only when the control is
    // placed, after its label: lblTipo and cboTipo share row 1, lblDataVencto and its edit end on
    // row 5.
    int linha = 1;
    for (const auto& l : linhas) {
        grade->addWidget(l.Rotulo, linha, 0);
        grade->addWidget(l.Controle, linha++, 1, 1, l.Largo ? 3 : 1,
                         l.Largo ? Qt::Alignment() : Qt::Alignment(Qt::AlignLeft));
    }
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);

    InstalarFiltro(edtValor, &TfrmToolBarForm::PercentualKeyPress);
    InstalarFiltro(edtValorPedido, &TfrmToolBarForm::PercentualKeyPress);
    InstalarFiltro(edtJustificativa, &TfrmToolBarForm::ObservacaoKeyPress);
    InstalarFiltro(edtDataVencto, &TfrmToolBarForm::DataKeyPress);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmCadCupons_Desconto::spdFindClienteClick);
    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadCupons_Desconto::FormCreate() {
    FCupons = new TCupons_Desconto(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FCupons);
    FCupons->FindByKey(-1);
    DSDados.SetDataSet(&FCupons->GetDataSet());
    // The bundle is made before the dialog opens, so Dados is filled in even when the user
    // cancels; the false result is what tells that no coupon was chosen.
    SetPesquisa([](IBundlePtr& Dados) {
        QString codigo;
        Dados = std::make_shared<TBundle>();
        if (!TfrmDlgPesquisaCupons_Desconto::Pesquisar(codigo)) return false;
        Dados->SetString(QStringLiteral("codigo"), codigo);
        return true;
    });
    TfrmCad2Flds::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindCliente->SetGlyph(glifo);
}

void TfrmCadCupons_Desconto::FormKeyDown(Word& Key, TShiftState Shift) {
    // The base sees the key first. If it zeroes Key, the test below fails and the customer search
    // does not open on top of what the base did.
    TfrmCad2Flds::FormKeyDown(Key, Shift);
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodCliente) {
        spdFindClienteClick();
        Key = 0;
    }
}

void TfrmCadCupons_Desconto::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    // With no dataset bound the right is asked for as well; only the insert state is let through.
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadCupons_Desconto::Incluir() {
    TfrmCad2Flds::Incluir();
    // The cursor goes to the customer, because the code is not typed for a new coupon.
    if (edtCodCliente->isEnabled()) edtCodCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCupons_Desconto::Gravar() {
    // The base must save first: the code is read back from the record into the edit, which would
    // otherwise still show what it held before.
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(FCupons->GetDataSet().FieldByName(QStringLiteral("CODIGO")).AsString());
}

void TfrmCadCupons_Desconto::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

// Disabling the code edit when a record starts being edited takes its
// focus: that is no request to load.
void TfrmCadCupons_Desconto::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadCupons_Desconto::spdFindClienteClick() {
    IBundlePtr dados;
    // A cancelled search leaves the record as it was, not even in edit state.
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    TDataSet& ds = FCupons->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    // Setting the field is enough to show the name: the change comes back through
    // DSDadosDataChange.
    ds.FieldByName(QStringLiteral("COD_CLIENTE")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadCupons_Desconto::DSDadosDataChange(TField* Field) {
    // A null Field means the record as a whole changed, so the name is read again; a change in
    // VR_CUPOM, say, returns here without a query.
    if (Field && Field->FieldName().compare(QStringLiteral("COD_CLIENTE"), Qt::CaseInsensitive) != 0) return;
    TDataSet& ds = FCupons->GetDataSet();
    if (!ds.Active()) return;
    const TField& codigo = ds.FieldByName(QStringLiteral("COD_CLIENTE"));
    // Stays empty for a null customer code, which wipes the name of the coupon shown before.
    QString nome;
    if (!codigo.IsNull())
        LerPrimeiroTexto(
            QStringLiteral("select anome from cliente where acodcliente = :codigo and acodempresa = "
                           ":acodempresa"),
            {{QStringLiteral("codigo"), codigo.AsInteger()}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}},
            nome);
    edtNomeCliente->SetText(nome);
}
