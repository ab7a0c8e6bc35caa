#include "fmCadGruposUsuarios.h"

#include "fmCadPermissoes.h"
#include "fmDlgPesquisaUsuario.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <System.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QHBoxLayout>
#include <QLabel>

namespace fmCadGruposUsuarios_impl {

const QString Chave = QStringLiteral("GRUPO_USUARIOS");

void Exigir(bool (TPermissoes::*Teste)(const QString&) const) { ExigirDireito(Chave, Teste); }
const QString Legenda = QStringLiteral("Grupo de usuários");

}  // namespace fmCadGruposUsuarios_impl

TfrmCadGruposUsuarios::TfrmCadGruposUsuarios(QWidget* Owner) : TfrmCadPessoa(Owner) {
    // Bound before the object opens: the base binds the name to another column.
    edtNome->SetDataField(QStringLiteral("ANOMEUSUARIO"));
    SetChavePrograma(fmCadGruposUsuarios_impl::Chave);
    FGrupos = new TGruposUsuarios(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FGrupos);
    FGrupos->FindByKey(-1);
    DSDados.SetDataSet(&FGrupos->GetDataSet());
    CriarComponentes();
}

TfrmCadGruposUsuarios::~TfrmCadGruposUsuarios() { DSDados.SetDataSet(nullptr); }

void TfrmCadGruposUsuarios::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadGruposUsuarios"));
    SetCaption(QStringLiteral("Cadastro de Grupos de Usuários"));
    Label1->setText(QStringLiteral("Código"));
    lblRazaoSocial->setText(QStringLiteral("Nome do grupo"));
    edtCodigo->setToolTip(QStringLiteral("Código do grupo de usuários"));
    edtNome->setToolTip(QStringLiteral("Nome do grupo de usuários"));

    // The magnifier beside the code it searches, as in the users' registry.
    spdPesquisa = new TSpeedButton(this, QStringLiteral("spdPesquisa"));
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdPesquisa->SetGlyph(lupa);
    spdPesquisa->setToolTip(QStringLiteral("Pesquisar grupos de usuários (F3)"));
    spdPesquisa->setFixedSize(26, 24);
    ColocarBotaoPesquisa(spdPesquisa);
    auto* painel = new QWidget(this);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(16, 0, 16, 16);
    btnPermissoes = new TztButton(painel, QStringLiteral("btnPermissoes"));
    btnPermissoes->SetCaption(QStringLiteral("Permissões"));
    btnPermissoes->setToolTip(QStringLiteral("Configurar as permissões do grupo"));
    linha->addWidget(btnPermissoes);
    linha->addStretch(1);
    AdicionarAoCorpo(painel);

    // The code's look-up needs the query right first.
    disconnect(edtCodigo, &TztCustomEdit::Exit, this, nullptr);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadGruposUsuarios::edtCodigoExitGrupo);
    actPesquisa->OnExecute = [this](TAction&) { Pesquisar(); };
    Ligar(spdPesquisa, &QToolButton::clicked, this, &TfrmCadGruposUsuarios::Pesquisar);
    Ligar(btnPermissoes, &TButton::clicked, this, &TfrmCadGruposUsuarios::btnPermissoesClick);
}

void TfrmCadGruposUsuarios::edtCodigoExitGrupo() {
    if (IncluindoRegistro()) return;
    fmCadGruposUsuarios_impl::Exigir(&TPermissoes::PodeConsultar);
    edtCodigoExit();
}

void TfrmCadGruposUsuarios::Pesquisar() {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) fmCadGruposUsuarios_impl::Exigir(&TPermissoes::PodeConsultar);
    int codigo = 0;
    if (!EscolherGrupo(codigo)) return;
    FGrupos->FindByKey(codigo);
    edtCodigo->SetText(QString::number(codigo));
}

bool TfrmCadGruposUsuarios::EscolherGrupo(int& Codigo) {
    IBundlePtr escolhido;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(escolhido, TfrmDlgPesquisaUsuario::fpSoGrupos)) return false;
    Codigo = escolhido->GetInteger(QStringLiteral("codigo"));
    return true;
}

void TfrmCadGruposUsuarios::EditarPermissoes(int Codigo) { TfrmCadPermissoes::Editar(Codigo); }

void TfrmCadGruposUsuarios::Gravar() {
    TDataSet& ds = FGrupos->GetDataSet();
    // Leaving the name posts what was typed into it.
    if (edtNome->hasFocus()) focusNextChild();
    if (EmEdicao(ds)) ds.UpdateRecord();
    if (FGrupos->GetNome().trimmed().isEmpty()) {
        Application->MessageBox(QStringLiteral("Informe o nome do usuario"), fmCadGruposUsuarios_impl::Legenda, MB_OK | MB_ICONWARNING);
        edtNome->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    if (EmEdicao(ds)) {
        GravarNaSessao(FSessao.get(), [&] {
            FGrupos->Post();
        }, TFalhaDesfazer::Mostrar);
        edtCodigo->SetText(FGrupos->GetCodigo().toString());
    }
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadGruposUsuarios::Excluir() {
    if (FGrupos->GetProtegido()) {
        Application->MessageBox(QStringLiteral("Atenção! Não é permitido excluir um grupo de usuário do sistema."),
                                fmCadGruposUsuarios_impl::Legenda, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!ExcluirConfirmado(*FSessao, *FGrupos, [this] { AntesExcluir(); })) return;
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadGruposUsuarios::AntesExcluir() {
    const QVariant codigo = FGrupos->GetCodigo();
    GravarLogSistemaNaTransacao(
        QStringLiteral("Grupo de usuário Excluído: %1-%2").arg(codigo.toInt(), 3, 10, QLatin1Char('0')).arg(FGrupos->GetNome()),
        3, FSessao->GetTransaction());
}

void TfrmCadGruposUsuarios::btnPermissoesClick() {
    if (EmEdicao(FGrupos->GetDataSet())) {
        Application->MessageBox(QStringLiteral("Atenção, é preciso gravar antes de prosseguir..."),
                                QStringLiteral("Configurar Permissões"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QVariant codigo = FGrupos->GetCodigo();
    if (codigo.isNull()) return;
    EditarPermissoes(codigo.toInt());
}
