#include "fmCadUsuarios.h"

#include "fmCadPermissoes.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

namespace fmCadUsuarios_impl {

const QString Chave = QStringLiteral("USUARIOS");

void Exigir(bool (TPermissoes::*Teste)(const QString&) const) { ExigirDireito(Chave, Teste); }

int CodigoLogado() {
    const QVariant codigo = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    return codigo.isNull() ? -1 : codigo.toInt();
}

void Avisar(const QString& Texto) { Application->MessageBox(Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING); }

}  // namespace fmCadUsuarios_impl

TfrmCadUsuarios::TfrmCadUsuarios(QWidget* Owner) : TfrmCadPessoa(Owner) {
    // Bound before the object opens: the base binds the name to another column.
    edtNome->SetDataField(QStringLiteral("ANOMEUSUARIO"));
    FUsuarios = new TUsuarios(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FUsuarios);
    FUsuarios->FindByKey(-1);
    DSDados.SetDataSet(&FUsuarios->GetDataSet());
    dsGrupos.SetDataSet(&FUsuarios->qryGrupos);
    CriarComponentes();
}

TfrmCadUsuarios::~TfrmCadUsuarios() {
    dbgGrupos->SetDataSource(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmCadUsuarios::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadUsuarios"));
    SetCaption(QStringLiteral("Cadastro de usuários"));
    lblRazaoSocial->setText(QStringLiteral("Nome do usuário"));
    edtCodigo->setToolTip(QStringLiteral("Código dos usuários"));
    edtNome->setToolTip(QStringLiteral("Nome do usuário"));

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->setVerticalSpacing(2);
    int linha = 0;
    const auto campo = [&](const char* Nome, const char* Campo, const QString& Rotulo, int Coluna, int Largura = 1) {
        auto* e = new TDBEdit(painel, QString::fromLatin1(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QString::fromLatin1(Campo));
        auto* l = new QLabel(Rotulo, painel);
        l->setBuddy(e);
        grade->addWidget(l, linha, Coluna, 1, Largura);
        grade->addWidget(e, linha + 1, Coluna, 1, Largura);
        return e;
    };
    edtEndereco = campo("edtEndereco", "AENDERECO", QStringLiteral("Endereço"), 0, 2);
    edtBairro = campo("edtBairro", "ABAIRRO", QStringLiteral("Bairro"), 2);
    linha += 2;
    edtCEP = campo("edtCEP", "ACEP", QStringLiteral("CEP"), 0);
    edtFone = campo("edtFone", "AFONE", QStringLiteral("Telefone"), 1);
    edtEMail = campo("edtEMail", "AEMAIL", QStringLiteral("E-mail"), 2);
    InstalarFiltro(edtCEP, &TfrmToolBarForm::SomenteNumerosKeyPress);
    InstalarFiltro(edtFone, &TfrmToolBarForm::FoneKeyPress);
    InstalarFiltro(edtNome, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    // Addresses are kept in lower case.
    Ligar(edtEMail, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        if (Texto != Texto.toLower()) {
            const int pos = edtEMail->cursorPosition();
            edtEMail->setText(Texto.toLower());
            edtEMail->setCursorPosition(pos);
        }
    });
    linha += 2;

    const auto marca = [&](const char* Nome, const char* Campo, const QString& Legenda, int Coluna) {
        auto* c = new TDBCheckBox(painel, QString::fromLatin1(Nome));
        c->SetCaption(Legenda);
        c->SetDataSource(&DSDados);
        c->SetDataField(QString::fromLatin1(Campo));
        grade->addWidget(c, linha, Coluna);
        return c;
    };
    dckSupervisorGeral = marca("dckSupervisorGeral", "LSUPERVISOR", QStringLiteral("Supervisor Geral"), 0);
    dckSupervisorCx = marca("dckSupervisorCx", "LSUPERVISORDECX", QStringLiteral("Supervisor de Caixa"), 1);
    dckVendedor = marca("dckVendedor", "LVENDEDOR", QStringLiteral("Vendedor/Corretor"), 2);
    DBCheckBox1 = marca("DBCheckBox1", "INATIVO", QStringLiteral("Inativo"), 3);
    ++linha;

    edtNovaSenha = new TztEdit(painel, QStringLiteral("edtNovaSenha"));
    edtConfirmeSenha = new TztEdit(painel, QStringLiteral("edtConfirmeSenha"));
    lblNovaSenha = new QLabel(QStringLiteral("Senha"), painel);
    lblConfirmeSenha = new QLabel(QStringLiteral("Confirme a senha"), painel);
    lblNovaSenha->setBuddy(edtNovaSenha);
    lblConfirmeSenha->setBuddy(edtConfirmeSenha);
    for (TztEdit* e : {edtNovaSenha, edtConfirmeSenha}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(TUsuarios::MaxTamanhoSenha());
    }
    btnAlterarSenha = new TztButton(painel, QStringLiteral("btnAlterarSenha"));
    btnAlterarSenha->SetCaption(QStringLiteral("&Modificar Senha"));
    btnAlterarSenha->setEnabled(false);  // the password dialog is not wired here
    btnGerenciarAcessos = new TztButton(painel, QStringLiteral("btnGerenciarAcessos"));
    btnGerenciarAcessos->SetCaption(QStringLiteral("&Gerenciar Acessos"));
    grade->addWidget(lblNovaSenha, linha, 0);
    grade->addWidget(lblConfirmeSenha, linha, 1);
    grade->addWidget(edtNovaSenha, linha + 1, 0);
    grade->addWidget(edtConfirmeSenha, linha + 1, 1);
    grade->addWidget(btnAlterarSenha, linha + 1, 2);
    grade->addWidget(btnGerenciarAcessos, linha + 1, 3);
    linha += 2;

    lblGrupos = new QLabel(QStringLiteral("Grupos"), painel);
    dbgGrupos = new TDBGrid(painel, QStringLiteral("dbgGrupos"));
    dbgGrupos->SetDataSource(&dsGrupos);
    dbgGrupos->Columns().Add(QStringLiteral("GRUPO_ID"), QStringLiteral("Grupo"));
    dbgGrupos->Columns().Add(QStringLiteral("ANOMEUSUARIO"), QStringLiteral("Nome do grupo")).SetReadOnly(true);
    dbgGrupos->setMinimumHeight(90);
    grade->addWidget(lblGrupos, linha, 0, 1, 2);
    grade->addWidget(dbgGrupos, linha + 1, 0, 1, 2);
    memObservacoes = new TDBMemo(painel, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    memObservacoes->setMinimumHeight(90);
    auto* lblObs = new QLabel(QStringLiteral("Observações"), painel);
    lblObs->setBuddy(memObservacoes);
    grade->addWidget(lblObs, linha, 2, 1, 2);
    grade->addWidget(memObservacoes, linha + 1, 2, 1, 2);
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(2, 2);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);
    MostrarSenhas(false);

    disconnect(edtCodigo, &TztCustomEdit::Exit, this, nullptr);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadUsuarios::edtCodigoExitUsuario);
    Ligar(btnGerenciarAcessos, &TButton::clicked, this, &TfrmCadUsuarios::btnGerenciarAcessosClick);
    // A new password asks to be confirmed again.
    Ligar(edtNovaSenha, &QLineEdit::textEdited, this, [this] { edtConfirmeSenha->clear(); });
}

void TfrmCadUsuarios::MostrarSenhas(bool Visiveis) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblNovaSenha, edtNovaSenha, lblConfirmeSenha, edtConfirmeSenha})
        w->setVisible(Visiveis);
    btnAlterarSenha->setVisible(!Visiveis);
}

void TfrmCadUsuarios::edtCodigoExitUsuario() {
    TDataSet* ds = DadosVinculados();
    if (ds && ds->State() == dsInsert) return;
    fmCadUsuarios_impl::Exigir(&TPermissoes::PodeConsultar);
    edtCodigoExit();
}

void TfrmCadUsuarios::Incluir() {
    fmCadUsuarios_impl::Exigir(&TPermissoes::PodeIncluir);
    TfrmCadPessoa::Incluir();
    edtNovaSenha->clear();
    edtConfirmeSenha->clear();
    MostrarSenhas(true);
}

void TfrmCadUsuarios::Gravar() {
    TDataSet& ds = FUsuarios->GetDataSet();
    const QVariant codigo = FUsuarios->GetCodigo();
    if (!codigo.isNull() && codigo.toInt() == 0 && fmCadUsuarios_impl::CodigoLogado() != 0)
        throw uAppCore::EValidationError(
            QStringLiteral("Acesso negado! Somente o usuário BALVENFORGE pode realizar esta operação."));
    const bool incluindo = ds.State() == dsInsert;
    if (!incluindo) fmCadUsuarios_impl::Exigir(&TPermissoes::PodeAlterar);
    if (EmEdicao(ds)) ds.UpdateRecord();
    if (FUsuarios->GetNome().trimmed().isEmpty()) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Informe o nome do usuario"));
        edtNome->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    const QString senha = edtNovaSenha->Text().toUpper();
    if (incluindo && senha.isEmpty()) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Informe a senha"));
        edtNovaSenha->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    if (EmEdicao(ds)) {
        if (incluindo && senha != edtConfirmeSenha->Text().toUpper()) {
            fmCadUsuarios_impl::Avisar(QStringLiteral("A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova "
                                  "senha e a confirmação são exatamente iguais"));
            edtConfirmeSenha->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (incluindo) FUsuarios->SetSenha(senha);
        try {
            FUsuarios->Post();
            FSessao->CommitRetaining();
        } catch (...) {
            Guard([this] { FSessao->RollbackRetaining(); });
            throw;
        }
        edtCodigo->SetText(FUsuarios->GetCodigo().toString());
        edtConfirmeSenha->clear();
    }
    edtNovaSenha->clear();
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    MostrarSenhas(false);
    // The logged-on user's own record: its data and rights are read again.
    const QVariant salvo = FUsuarios->GetCodigo();
    if (UsuarioLogado && !salvo.isNull() && salvo.toInt() == fmCadUsuarios_impl::CodigoLogado()) UsuarioLogado->FindByKey(salvo);
}

void TfrmCadUsuarios::Cancelar() {
    TfrmCadPessoa::Cancelar();
    MostrarSenhas(false);
    edtNovaSenha->clear();
    edtConfirmeSenha->clear();
}

void TfrmCadUsuarios::Excluir() {
    fmCadUsuarios_impl::Exigir(&TPermissoes::PodeExcluir);
    if (FUsuarios->GetProtegido()) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Atenção! Não é permitido excluir este usuário"));
        return;
    }
    const bool excluido = ExcluirConfirmado(*FSessao, *FUsuarios, [this] {
        AntesExcluir();
        // The memberships go first: they point at the user.
        TIBQuery& grupos = FUsuarios->qryGrupos;
        while (!grupos.IsEmpty()) grupos.Delete();
        if (grupos.ChangeCount() > 0) grupos.ApplyUpdates();
    });
    if (!excluido) return;
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadUsuarios::AntesExcluir() {
    GravarLogSistemaNaTransacao(QStringLiteral("Usuario Excluído: %1-%2")
                                    .arg(FUsuarios->GetCodigo().toInt(), 3, 10, QLatin1Char('0'))
                                    .arg(FUsuarios->GetNome()),
                                3, FSessao->GetTransaction());
}

void TfrmCadUsuarios::btnGerenciarAcessosClick() {
    if (EmEdicao(FUsuarios->GetDataSet())) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Atenção! É preciso gravar antes de prosseguir..."));
        return;
    }
    const QVariant codigo = FUsuarios->GetCodigo();
    if (codigo.isNull()) return;
    EditarPermissoes(codigo.toInt());
}

void TfrmCadUsuarios::EditarPermissoes(int Codigo) { TfrmCadPermissoes::Editar(Codigo); }
