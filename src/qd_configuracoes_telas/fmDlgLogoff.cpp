#include "fmDlgLogoff.h"

#include <Guard.h>
#include <dmConfig.h>
#include <dmUsuarios.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgLogoff_impl {

const char* const Descricoes[] = {
    "Finaliza o sistema sem realizar o BACKUP de segurança.",
    "Finaliza o sistema, mas antes solicita ao usuário a realização do BACKUP de segurança.",
    "Finaliza o logoff do usuário atual sem sair do sistema.",
};

}  // namespace fmDlgLogoff_impl

TfrmDlgLogoff::TfrmDlgLogoff(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgLogoff::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgLogoff"));
    SetCaption(QStringLiteral("Sair do sistema"));
    SetClientSize(420, 230);
    QWidget* corpo = Corpo();
    auto* pergunta = new QLabel(QStringLiteral("O que você deseja fazer?"), corpo);
    QFont negrito = pergunta->font();
    negrito.setBold(true);
    pergunta->setFont(negrito);
    cboOpcoes = new QComboBox(corpo);
    cboOpcoes->setObjectName(QStringLiteral("cboOpcoes"));
    cboOpcoes->addItems(
        {QStringLiteral("Sair do sistema"), QStringLiteral("Fazer backup dos dados e sair do sistema")});
    lblDescricao = new QLabel(corpo);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setWordWrap(true);
    lblDescricao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* l = new QVBoxLayout(corpo);
    l->setContentsMargins(16, 12, 16, 8);
    l->addWidget(pergunta);
    l->addWidget(cboOpcoes);
    l->addWidget(lblDescricao, 1);
    Ligar(cboOpcoes, &QComboBox::currentIndexChanged, this, &TfrmDlgLogoff::cboOpcoesChange);
}

void TfrmDlgLogoff::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    cboOpcoes->addItem(QStringLiteral("Fazer logoff de ") + (UsuarioLogado ? UsuarioLogado->GetNome() : QString()));
    cboOpcoes->setCurrentIndex(GetLocalConfig().GetFazerBackupAoSair() ? opBackupESair : opSair);
    cboOpcoesChange();
}

int TfrmDlgLogoff::Opcao() const { return cboOpcoes->currentIndex(); }

void TfrmDlgLogoff::cboOpcoesChange() {
    const int i = cboOpcoes->currentIndex();
    lblDescricao->setText(i >= 0 && i < 3 ? QString::fromUtf8(fmDlgLogoff_impl::Descricoes[i]) : QString());
    btnOk->SetDefault(true);
}
