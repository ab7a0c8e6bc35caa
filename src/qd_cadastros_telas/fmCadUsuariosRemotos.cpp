#include "fmCadUsuariosRemotos.h"

#include "dmUsuariosRemoto.h"
#include "fmDlgPesquisaUsuariosRemotos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgAlterarSenha.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCorePermissoes.h>
#include <uQD_Proc.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TfrmCadUsuariosRemotos::TfrmCadUsuariosRemotos(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadUsuariosRemotos::~TfrmCadUsuariosRemotos() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    delete FUsuarios;
}

void TfrmCadUsuariosRemotos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadUsuariosRemotos"));
    SetCaption(QStringLiteral("Cadastro de Usuários Remotos"));
    SetChavePrograma(QStringLiteral("USUARIO_REMOTO"));
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 16, 16, 16);
    auto Rotulo = [&](QLabel*& L, const char* Nome, const char* Texto) {
        L = new QLabel(QString::fromUtf8(Texto), painel);
        L->setObjectName(QString::fromLatin1(Nome));
    };
    auto Campo = [&](TDBEdit*& E, const char* Nome, const char* Coluna) {
        E = new TDBEdit(painel, QString::fromLatin1(Nome));
        E->SetDataSource(&DSDados);
        E->SetDataField(QString::fromLatin1(Coluna));
    };
    auto Botao = [&](TSpeedButton*& B, const char* Nome) {
        B = new TSpeedButton(painel, QString::fromLatin1(Nome));
        B->SetFlat(true);
    };
    auto Nome = [&](TztEdit*& E, const char* NomeEdit) {
        E = new TztEdit(painel, QString::fromLatin1(NomeEdit));
        E->SetReadOnly(true);
        E->setFocusPolicy(Qt::NoFocus);
    };

    Rotulo(lblCodigo, "lblCodigo", "Código");
    edtCodigo = new TztEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(10);
    edtCodigo->setFixedWidth(70);
    Botao(spdFind, "spdFind");
    Rotulo(lblNome, "lblNome", "Nome:");
    Campo(edtNome, "edtNome", "NOME_USUARIO");
    edtNome->SetMaxLength(80);
    Rotulo(lblSenha, "lblSenha", "Senha:");
    Campo(edtSenha, "edtSenha", "SENHA");
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->SetMaxLength(32);
    Rotulo(lblConfirmeSenha, "lblConfirmeSenha", "Confirme a Senha:");
    edtConfirmeSenha = new TztEdit(painel, QStringLiteral("edtConfirmeSenha"));
    edtConfirmeSenha->setEchoMode(QLineEdit::Password);
    edtConfirmeSenha->SetMaxLength(32);
    btnSetPassword = new QPushButton(QStringLiteral("Modificar Senha"), painel);
    btnSetPassword->setObjectName(QStringLiteral("btnSetPassword"));
    chkAcessoAutorizado = new TDBCheckBox(painel, QStringLiteral("chkAcessoAutorizado"));
    chkAcessoAutorizado->SetCaption(QStringLiteral("Acesso Autorizado"));
    chkAcessoAutorizado->SetDataSource(&DSDados);
    chkAcessoAutorizado->SetDataField(QStringLiteral("ACESSO_AUTORIZADO"));
    Rotulo(lblCliente, "lblCliente", "&Cliente:");
    Campo(edtCodCliente, "edtCodCliente", "COD_CLIENTE");
    edtCodCliente->setFixedWidth(70);
    Botao(spdFindCliente, "spdFindCliente");
    Nome(edtNomeCliente, "edtNomeCliente");
    Rotulo(lblVendedor, "lblVendedor", "&Vendedor:");
    Campo(edtCodVendedor, "edtCodVendedor", "COD_VENDEDOR");
    edtCodVendedor->setFixedWidth(70);
    Botao(spdFindVendedor, "spdFindVendedor");
    Nome(edtNomeVendedor, "edtNomeVendedor");
    lblNome->setBuddy(edtNome);
    lblSenha->setBuddy(edtSenha);
    lblConfirmeSenha->setBuddy(edtConfirmeSenha);
    lblCliente->setBuddy(edtCodCliente);
    lblVendedor->setBuddy(edtCodVendedor);

    // Caption, code (or edit), search button, description: one row each.
    const struct {
        QWidget* Rotulo;
        QWidget* Codigo;
        QWidget* Botao;
        QWidget* Descricao;
    } linhas[] = {
        {lblCodigo, edtCodigo, spdFind, nullptr},
        {lblNome, nullptr, nullptr, edtNome},
        {lblSenha, nullptr, nullptr, edtSenha},
        {lblConfirmeSenha, nullptr, nullptr, edtConfirmeSenha},
        {nullptr, nullptr, nullptr, btnSetPassword},
        {nullptr, nullptr, nullptr, chkAcessoAutorizado},
        {lblCliente, edtCodCliente, spdFindCliente, edtNomeCliente},
        {lblVendedor, edtCodVendedor, spdFindVendedor, edtNomeVendedor},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        if (l.Rotulo) grade->addWidget(l.Rotulo, linha, 0);
        if (l.Codigo) grade->addWidget(l.Codigo, linha, 1);
        if (l.Botao) grade->addWidget(l.Botao, linha, 2);
        if (l.Descricao == btnSetPassword)
            grade->addWidget(l.Descricao, linha, 1, 1, 2, Qt::AlignLeft);
        else if (l.Descricao)
            grade->addWidget(l.Descricao, linha, l.Codigo ? 3 : 1, 1, l.Codigo ? 1 : 3);
        ++linha;
    }
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(linha, 1);
    AdicionarAoCorpo(painel);

    // The name is typed in lower case; what is typed in the password is stored in upper case.
    InstalarFiltro(edtNome, &TfrmToolBarForm::MinusculasKeyPress);
    InstalarFiltro(edtSenha, &TfrmToolBarForm::ObservacaoKeyPress);
    InstalarFiltro(edtConfirmeSenha, &TfrmToolBarForm::ObservacaoKeyPress);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadUsuariosRemotos::edtCodigoExit);
    Ligar(edtSenha, &QLineEdit::textEdited, this, [this] { edtConfirmeSenha->clear(); });
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmCadUsuariosRemotos::spdFindClick);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmCadUsuariosRemotos::spdFindClienteClick);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, &TfrmCadUsuariosRemotos::spdFindVendedorClick);
    Ligar(btnSetPassword, &QPushButton::clicked, this, &TfrmCadUsuariosRemotos::btnSetPasswordClick);
    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
}

void TfrmCadUsuariosRemotos::FormCreate() {
    FUsuarios = new TUsuariosRemotos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FUsuarios);
    FUsuarios->FindByKey(QVariant());
    DSDados.SetDataSet(&FUsuarios->GetDataSet());
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    for (TSpeedButton* b : {spdFind, spdFindCliente, spdFindVendedor}) b->SetGlyph(glifo);
    SetBotaoPesquisa(spdFind);
    MostrarCamposSenha(false);
}

void TfrmCadUsuariosRemotos::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCadDataSet::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    QWidget* foco = ActiveControl();
    if (foco == edtCodigo)
        spdFindClick();
    else if (foco == edtCodCliente)
        spdFindClienteClick();
    else if (foco == edtCodVendedor)
        spdFindVendedorClick();
    else
        return;
    Key = 0;
}

void TfrmCadUsuariosRemotos::MostrarCamposSenha(bool Mostrar) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblSenha, edtSenha, lblConfirmeSenha, edtConfirmeSenha})
        w->setVisible(Mostrar);
    btnSetPassword->setVisible(!Mostrar);
}

void TfrmCadUsuariosRemotos::Incluir() {
    TfrmCadDataSet::Incluir();
    edtNome->setFocus(Qt::OtherFocusReason);
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtConfirmeSenha->clear();
    MostrarCamposSenha(true);
}

void TfrmCadUsuariosRemotos::Gravar() {
    TDataSet& ds = FUsuarios->GetDataSet();
    const auto Recusar = [](const QString& Mensagem, QWidget* Controle) {
        MostrarAviso(Mensagem);
        Controle->setFocus(Qt::OtherFocusReason);
        Abort();
    };
    ds.UpdateRecord();
    if (ds.FieldByName(QStringLiteral("NOME_USUARIO")).AsString().trimmed().isEmpty())
        Recusar(QStringLiteral("Informe o nome do usuario"), edtNome);
    const QString senha = ds.FieldByName(QStringLiteral("SENHA")).AsString();
    if (ds.State() == dsInsert && senha.isEmpty()) Recusar(QStringLiteral("Informe a senha"), edtSenha);
    if (EmEdicao(ds)) {
        if (ds.State() == dsInsert) {
            if (edtConfirmeSenha->Text() != senha)
                Recusar(QString::fromUtf8("A senha não foi confirmada exatamente. Por favor, assegure-se de que a "
                                          "nova senha e a confirmação são exatamente iguais"),
                        edtConfirmeSenha);
            FUsuarios->SetSenha(senha);
        }
        ds.FieldByName(QStringLiteral("NOME_USUARIO"))
            .SetAsString(ds.FieldByName(QStringLiteral("NOME_USUARIO")).AsString().toLower());
        GravarConta();
        edtCodigo->SetText(FormatFloat(QStringLiteral("00000"), FUsuarios->GetId()));
        edtConfirmeSenha->clear();
    }
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    MostrarCamposSenha(false);
}

void TfrmCadUsuariosRemotos::GravarConta() {
    GravarNaSessao(FSessao.get(), [&] {
        FUsuarios->Post();
    });
}

// The audit line and the deletion are one unit of work, committed at once.
void TfrmCadUsuariosRemotos::Excluir() {
    GravarNaSessao(FSessao.get(), [&] {
        AntesExcluir();
        FUsuarios->Delete();
    });
    edtCodigo->SetText(QString());
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadUsuariosRemotos::AntesExcluir() {
    const QString linha = QString::fromUtf8("Usuário Remoto Excluído: %1-%2")
                              .arg(FUsuarios->GetId(), 3, 10, QLatin1Char('0'))
                              .arg(FUsuarios->GetNomeUsuario());
    if (FSessao)
        GravarLogSistemaNaTransacao(linha, 3, FSessao->GetTransaction());
    else
        GravarLogSistema(linha, 3, true);
}

void TfrmCadUsuariosRemotos::Cancelar() {
    TfrmCadDataSet::Cancelar();
    MostrarCamposSenha(false);
    edtConfirmeSenha->clear();
    edtCodigo->setEnabled(true);
}

void TfrmCadUsuariosRemotos::DSDadosStateChange() {
    TfrmCadDataSet::DSDadosStateChange();
    const TDataSet* ds = DSDados.DataSet();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

// The code edit is disabled while a record is typed, which takes its focus:
// that is no request to load.
void TfrmCadUsuariosRemotos::edtCodigoExit() {
    TDataSet* ds = DadosVinculados();
    if (ds && EmEdicao(*ds)) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (FUsuarios->FindByKey(edtCodigo->Text())) return;
    MostrarAviso(QString::fromUtf8("Registro não encontrado"));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    Abort();
}

void TfrmCadUsuariosRemotos::spdFindClick() {
    TDataSet* ds = DadosVinculados();
    if (ds && ds->State() == dsInsert) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    int id = 0;
    QString nome;
    if (!TfrmDlgPesquisaUsuariosRemotos::Pesquisar(id, nome)) return;
    edtCodigo->SetText(QString::number(id));
    edtCodigoExit();
}

void TfrmCadUsuariosRemotos::spdFindClienteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) {
        edtNomeCliente->SetText(QString());
        return;
    }
    TDataSet& ds = FUsuarios->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    FUsuarios->SetCodCliente(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadUsuariosRemotos::spdFindVendedorClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, 1)) {
        edtNomeVendedor->SetText(QString());
        return;
    }
    TDataSet& ds = FUsuarios->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    FUsuarios->SetCodVendedor(dados->GetInteger(QStringLiteral("codigo")));
}

// The previous password is checked against the stored digest; supervisors
// are not asked for it.
void TfrmCadUsuariosRemotos::btnSetPasswordClick() {
    const bool supervisor = UsuarioLogado && UsuarioLogado->GetSupervisor();
    QString nova;
    if (!TfrmDlgAlterarSenha::SolicitarNovaSenha(
            !supervisor, [this](const QString& Senha) { return FUsuarios->ConferirSenha(Senha); }, nova))
        return;
    TDataSet& ds = FUsuarios->GetDataSet();
    const bool navegando = !EmEdicao(ds);
    if (navegando) ds.Edit();
    FUsuarios->SetSenha(nova);
    if (navegando) GravarConta();
}

void TfrmCadUsuariosRemotos::DSDadosDataChange(TField* Field) {
    const bool todos = !Field;
    if (todos || Field->FieldName().compare(QStringLiteral("COD_CLIENTE"), Qt::CaseInsensitive) == 0)
        MostrarCliente(!todos);
    if (todos || Field->FieldName().compare(QStringLiteral("COD_VENDEDOR"), Qt::CaseInsensitive) == 0)
        MostrarVendedor();
}

// A customer changed while editing brings its seller to the account; a
// record that only moved keeps the seller it has.
void TfrmCadUsuariosRemotos::MostrarCliente(bool Alterado) {
    TDataSet& ds = FUsuarios->GetDataSet();
    if (!ds.Active()) return;
    TField& codigo = ds.FieldByName(QStringLiteral("COD_CLIENTE"));
    const bool editando = Alterado && EmEdicao(ds);
    if (codigo.IsNull()) {
        edtNomeCliente->SetText(QString());
        if (editando) FUsuarios->SetCodVendedor(QVariant());
        return;
    }
    TClientes clientes;
    if (!clientes.FindByKey(codigo.AsInteger())) {
        edtNomeCliente->SetText(QString());
        return;
    }
    edtNomeCliente->SetText(clientes.GetNome());
    if (editando) FUsuarios->SetCodVendedor(clientes.GetVendedorID());
}

void TfrmCadUsuariosRemotos::MostrarVendedor() {
    TDataSet& ds = FUsuarios->GetDataSet();
    if (!ds.Active()) return;
    TField& codigo = ds.FieldByName(QStringLiteral("COD_VENDEDOR"));
    if (codigo.IsNull()) {
        edtNomeVendedor->SetText(QString());
        return;
    }
    TVendedores vendedores;
    edtNomeVendedor->SetText(vendedores.FindByKey(codigo.AsInteger()) ? vendedores.GetNome() : QString());
}
