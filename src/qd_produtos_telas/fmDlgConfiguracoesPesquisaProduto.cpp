#include "fmDlgConfiguracoesPesquisaProduto.h"

#include <uPesquisaProdutoSQL.h>

#include <Guard.h>
#include <dmConfig.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgConfiguracoesPesquisaProduto::TfrmDlgConfiguracoesPesquisaProduto(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgConfiguracoesPesquisaProduto"));
    SetCaption(QStringLiteral("Configurações da pesquisa"));
    SetClientSize(420, 200);
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(12, 12, 12, 8);
    cboCampo = new QComboBox(Corpo());
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->setToolTip(QStringLiteral("Escolha o campo a pesquisar"));
    // Position 0 remembers the last field; the others are the search's fields.
    cboCampo->addItem(QStringLiteral("Lembrar último campo"));
    cboCampo->addItems(PesquisaProduto::NomesCampos());
    lblCampo = new QLabel(QStringLiteral("&Campo de pesquisa:"), Corpo());
    lblCampo->setObjectName(QStringLiteral("lblCampo"));
    lblCampo->setBuddy(cboCampo);
    chkRefAdicionais = new QCheckBox(QStringLiteral("Pesquisar nas referências adicionais por padrão"), Corpo());
    chkRefAdicionais->setObjectName(QStringLiteral("chkRefAdicionais"));
    grade->addWidget(lblCampo, 0, 0);
    grade->addWidget(cboCampo, 1, 0);
    grade->addWidget(chkRefAdicionais, 2, 0);
    grade->setRowStretch(3, 1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgConfiguracoesPesquisaProduto::btnOkClick);
}

void TfrmDlgConfiguracoesPesquisaProduto::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    const TLocalConfig& config = GetLocalConfig();
    const int posicao = config.GetIndiceCampoPesquisaProduto() + 1;
    cboCampo->setCurrentIndex(posicao >= 0 && posicao < cboCampo->count() ? posicao : 0);
    chkRefAdicionais->setChecked(config.LerBool(QStringLiteral("Miscelaneas.PesquisarRefAdicDefault"), false));
}

void TfrmDlgConfiguracoesPesquisaProduto::btnOkClick() {
    TLocalConfig& config = GetLocalConfig();
    config.SetIndiceCampoPesquisaProduto(cboCampo->currentIndex() - 1);
    config.GravarBool(QStringLiteral("Miscelaneas.PesquisarRefAdicDefault"), chkRefAdicionais->isChecked());
    SetModalResult(mrOk);
}

bool TfrmDlgConfiguracoesPesquisaProduto::Exibir() {
    TFormPtr<TfrmDlgConfiguracoesPesquisaProduto> dialogo(TForm::Create<TfrmDlgConfiguracoesPesquisaProduto>());
    return dialogo->ShowModal() == mrOk;
}
