#include "uPaginaPreferencias.h"

#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <ztCheckBox.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace ControlesConfiguracoes;

TPaginaPreferencias::TPaginaPreferencias(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsPreferencias"),
                           QStringLiteral("Configurações do Sistema Relativas a Estação Local"), true) {
    QWidget* pai = Conteudo();
    QGridLayout* geral = NovoGrupo(QStringLiteral("Geral"), QStringLiteral("grpGeral"));
    chkUseEnter = NovaCaixa(pai, QStringLiteral("chkUseEnter"), QStringLiteral("Usar Enter no Lugar de Tab"));
    geral->addWidget(chkUseEnter, 0, 0);

    QGridLayout* caixa = NovoGrupo(QStringLiteral("Caixa"), QStringLiteral("grpCaixa"));
    grpCaixa = qobject_cast<QGroupBox*>(caixa->parentWidget());
    edtQtdLinhasAvancar = new TztEdit(pai, QStringLiteral("edtQtdLinhasAvancar"));
    edtQtdLinhasAvancar->SetEditStyle(esInteger);
    edtQtdLinhasAvancar->SetAlignment(taRightJustify);
    edtQtdLinhasAvancar->setFixedWidth(50);
    caixa->addWidget(NovoRotulo(pai, QStringLiteral("lblQtdLinhasAvancar"),
                                QStringLiteral("Linhas a Avançar após impressão do Cupom:"), edtQtdLinhasAvancar),
                     0, 0, 1, 2);
    caixa->addWidget(edtQtdLinhasAvancar, 0, 2);
    caixa->addWidget(
        NovoRotulo(pai, QStringLiteral("lblMensagensCupom"), QStringLiteral("Mensagens promocionais do cupom")), 1, 0,
        1, 3);
    for (int i = 0; i < int(edtLinhaCom.size()); ++i) {
        const QString numero = QString::number(i + 1);
        auto* edit = new TztEdit(pai, QStringLiteral("edtLinhaCom") + numero);
        edit->setMaxLength(60);  // the column's size
        // Typed in upper case, as the receipt prints them.
        Ligar(edit, &QLineEdit::textEdited, edit, [edit](const QString& Texto) {
            const QString maiusculas = Texto.toUpper();
            if (maiusculas != Texto) {
                const int cursor = edit->cursorPosition();
                edit->setText(maiusculas);
                edit->setCursorPosition(cursor);
            }
        });
        edtLinhaCom[i] = edit;
        caixa->addWidget(NovoRotulo(pai, QStringLiteral("lblLinhaCom") + numero, numero, edit), i + 2, 0);
        caixa->addWidget(edit, i + 2, 1, 1, 2);
    }
    // No code shows this group; its values still go back at every save.
    grpCaixa->setVisible(false);

    QGridLayout* produtos = NovoGrupo(QStringLiteral("Cadastro de produtos"), QStringLiteral("grpCadastroProdutos"));
    edtTituloPrecoProdUsuario1 = new TztEdit(pai, QStringLiteral("edtTituloPrecoProdUsuario1"));
    edtTituloPrecoProdUsuario2 = new TztEdit(pai, QStringLiteral("edtTituloPrecoProdUsuario2"));
    edtTituloPrecoProdUsuario1->setMaxLength(30);  // the columns' size
    edtTituloPrecoProdUsuario2->setMaxLength(30);
    produtos->addWidget(NovoRotulo(pai, QStringLiteral("lblTituloPrecoProdUsuario1"),
                                   QStringLiteral("Título do preço do usuário 1"), edtTituloPrecoProdUsuario1),
                        0, 0);
    produtos->addWidget(edtTituloPrecoProdUsuario1, 0, 1);
    produtos->addWidget(NovoRotulo(pai, QStringLiteral("lblTituloPrecoProdUsuario2"),
                                   QStringLiteral("Título do preço do usuário 2"), edtTituloPrecoProdUsuario2),
                        1, 0);
    produtos->addWidget(edtTituloPrecoProdUsuario2, 1, 1);
    produtos->setColumnStretch(1, 1);
}

void TPaginaPreferencias::Carregar() {
    chkUseEnter->SetChecked(Config->GetTabEnter());
    edtQtdLinhasAvancar->SetAsInteger(GetLocalConfig().GetLinhasAvancar());
    for (int i = 0; i < int(edtLinhaCom.size()); ++i) edtLinhaCom[i]->SetText(Config->GetLinhaCom(i));
    edtTituloPrecoProdUsuario1->SetText(Config->GetTituloPrecoProdUsuario1());
    edtTituloPrecoProdUsuario2->SetText(Config->GetTituloPrecoProdUsuario2());
}

void TPaginaPreferencias::GravarEmpresa() {
    Alterar(&TConfig::GetTabEnter, &TConfig::SetTabEnter, chkUseEnter->Checked());
    for (int i = 0; i < int(edtLinhaCom.size()); ++i)
        if (Config->GetLinhaCom(i) != edtLinhaCom[i]->Text()) Config->SetLinhaCom(i, edtLinhaCom[i]->Text());
    Alterar(&TConfig::GetTituloPrecoProdUsuario1, &TConfig::SetTituloPrecoProdUsuario1,
            edtTituloPrecoProdUsuario1->Text());
    Alterar(&TConfig::GetTituloPrecoProdUsuario2, &TConfig::SetTituloPrecoProdUsuario2,
            edtTituloPrecoProdUsuario2->Text());
}

void TPaginaPreferencias::GravarEstacao(TLocalConfig& Local) {
    Local.SetLinhasAvancar(int(edtQtdLinhasAvancar->AsInteger()));
}
