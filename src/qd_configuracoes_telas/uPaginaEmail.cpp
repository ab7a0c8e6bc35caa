#include "uPaginaEmail.h"

#include "fmDlgEnviarEmail.h"

#include <CustomEdit.h>
#include <dmConfig.h>
#include <uAppCoreSistema.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TExibirEnvioEmailFunc ExibirEnvioEmail = &TfrmDlgEnviarEmail::Exibir;

TPaginaEmail::TPaginaEmail(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsEmail"),
                           QStringLiteral("Configurações relativas ao envio de emails"), true) {
    struct TDefinicao {
        const char* Titulo;
        const char* Sufixo;
    };
    static constexpr TDefinicao definicoes[] = {
        {"E-Mail para envio geral", "Geral"},
        {"E-Mail para envio de NF-e", "NFe"},
        {"E-Mail para envio de Boletos", "Boleto"},
    };
    for (int conta = 0; conta < 3; ++conta) {
        const QString sufixo = QString::fromLatin1(definicoes[conta].Sufixo);
        QGridLayout* g = NovoGrupo(QString::fromUtf8(definicoes[conta].Titulo), QStringLiteral("grp") + sufixo);
        TGrupo& grupo = Grupos[conta];
        auto Edit = [&](const char* Nome, const QString& Rotulo, int Linha, int Coluna, int Largura = 1) {
            auto* edit = new TztEdit(this, QString::fromLatin1(Nome) + sufixo);
            g->addWidget(new QLabel(Rotulo, this), Linha, Coluna);
            g->addWidget(edit, Linha, Coluna + 1, 1, Largura);
            return edit;
        };
        grupo.edtNomeAmigavel = Edit("edtNomeAmigavel", QStringLiteral("Nome Amigável:"), 0, 0, 3);
        grupo.edtNomeAmigavel->SetMaxLength(30);
        auto* nota =
            new QLabel(QStringLiteral("(Se o campo tiver vazio, será usado o nome fantasia da empresa)"), this);
        nota->setEnabled(false);
        g->addWidget(nota, 1, 1, 1, 3);
        grupo.edtServidorSMTP = Edit("edtServidorSMTP", QStringLiteral("Servidor SMTP:"), 2, 0);
        grupo.edtPortaSMTP = Edit("edtPortaSMTP", QStringLiteral("Porta:"), 2, 2);
        grupo.edtPortaSMTP->SetEditStyle(esInteger);
        grupo.edtPortaSMTP->SetAlignment(taRightJustify);
        grupo.edtPortaSMTP->setFixedWidth(60);
        grupo.edtContaEmail = Edit("edtContaEmail", QStringLiteral("Conta de Email:"), 3, 0, 3);
        grupo.edtUsuarioEmail = Edit("edtUsuarioEmail", QStringLiteral("Usuário:"), 4, 0);
        grupo.edtSenhaEmail = Edit("edtSenhaEmail", QStringLiteral("Senha:"), 4, 2);
        grupo.edtSenhaEmail->setEchoMode(QLineEdit::Password);
        g->addWidget(new QLabel(QStringLiteral("Tipo de Criptografia:"), this), 5, 0);
        grupo.cboTipoCriptografia = new QComboBox(this);
        grupo.cboTipoCriptografia->setObjectName(QStringLiteral("cboTipoCriptografia") + sufixo);
        grupo.cboTipoCriptografia->addItems({QStringLiteral("Nenhuma"), QStringLiteral("SSL"), QStringLiteral("TLS")});
        g->addWidget(grupo.cboTipoCriptografia, 5, 1);
        grupo.chkRequerAutenticacao = new TztCheckBox(this, QStringLiteral("chkRequerAutenticacao") + sufixo);
        grupo.chkRequerAutenticacao->SetCaption(QStringLiteral("Requer Autenticação"));
        g->addWidget(grupo.chkRequerAutenticacao, 5, 2, 1, 2);
        grupo.btnTestarEnvioEmail = new TztButton(this, QStringLiteral("btnTestarEnvioEmail") + sufixo);
        grupo.btnTestarEnvioEmail->SetCaption(QStringLiteral("Testar"));
        grupo.btnTestarEnvioEmail->setFixedSize(75, 25);
        g->addWidget(grupo.btnTestarEnvioEmail, 6, 3, Qt::AlignRight);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        Ligar(grupo.btnTestarEnvioEmail, &QPushButton::clicked, this, [this, conta] { TestarEnvio(conta); });
    }
}

TEmailAccount& TPaginaEmail::Conta(int Tipo) {
    return Tipo == 1   ? Config->GetContaEmailNFe()
           : Tipo == 2 ? Config->GetContaEmailBoleto()
                       : Config->GetContaEmailGeral();
}

void TPaginaEmail::Carregar() {
    for (int tipo = 0; tipo < 3; ++tipo) {
        const TEmailAccount& conta = Conta(tipo);
        const TGrupo& g = Grupos[tipo];
        g.edtNomeAmigavel->SetText(conta.GetNomeAmigavel());
        g.edtServidorSMTP->SetText(conta.GetServidorSMTP());
        g.edtPortaSMTP->SetAsInteger(conta.GetPortaSMTP());
        g.edtContaEmail->SetText(conta.GetEmail());
        g.edtUsuarioEmail->SetText(conta.GetUsuario());
        g.edtSenhaEmail->SetText(conta.GetSenha());
        MostrarIndice(g.cboTipoCriptografia, conta.GetTipoCriptografia());
        g.chkRequerAutenticacao->SetChecked(conta.GetRequerAutenticacao());
    }
}

void TPaginaEmail::GravarEmpresa() {
    using C = TEmailAccount;
    for (int tipo = 0; tipo < 3; ++tipo) {
        TEmailAccount& conta = Conta(tipo);
        const TGrupo& g = Grupos[tipo];
        Alterar(conta, &C::GetNomeAmigavel, &C::SetNomeAmigavel, g.edtNomeAmigavel->Text());
        Alterar(conta, &C::GetServidorSMTP, &C::SetServidorSMTP, g.edtServidorSMTP->Text());
        Alterar(conta, &C::GetPortaSMTP, &C::SetPortaSMTP, static_cast<int>(g.edtPortaSMTP->AsInteger()));
        Alterar(conta, &C::GetEmail, &C::SetEmail, g.edtContaEmail->Text());
        Alterar(conta, &C::GetUsuario, &C::SetUsuario, g.edtUsuarioEmail->Text());
        Alterar(conta, &C::GetSenha, &C::SetSenha, g.edtSenhaEmail->Text());
        Alterar(conta, &C::GetTipoCriptografia, &C::SetTipoCriptografia,
                IndiceOu(g.cboTipoCriptografia, conta.GetTipoCriptografia()));
        Alterar(conta, &C::GetRequerAutenticacao, &C::SetRequerAutenticacao, g.chkRequerAutenticacao->Checked());
    }
}

TSMTPData TPaginaEmail::ObterDadosSMTP(int Conta) const {
    const TGrupo& g = Grupos[Conta >= 0 && Conta < 3 ? Conta : 0];
    TSMTPData dados;
    dados.NomeRemetente = g.edtNomeAmigavel->Text();
    dados.Host = g.edtServidorSMTP->Text();
    dados.Porta = static_cast<int>(g.edtPortaSMTP->AsInteger());
    dados.EmailRemetente = g.edtContaEmail->Text();
    dados.Usuario = g.edtUsuarioEmail->Text();
    dados.Senha = g.edtSenhaEmail->Text();
    dados.UsarTLS = g.cboTipoCriptografia->currentIndex() > 0;
    dados.RequerAutenticacao = g.chkRequerAutenticacao->Checked();
    return dados;
}

void TPaginaEmail::TestarEnvio(int Conta) {
    if (ExibirEnvioEmail) ExibirEnvioEmail(ObterDadosSMTP(Conta));
}
