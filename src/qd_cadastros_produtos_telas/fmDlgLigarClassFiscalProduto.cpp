#include "fmDlgLigarClassFiscalProduto.h"

#include "fmDlgPesquisaCodigoNCM.h"

#include <Guard.h>
#include <StdCtrls.h>
#include <CustomEdit.h>
#include <dmUsuarios.h>
#include <uSQLNegocio.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>

TfrmDlgLigarClassFiscalProduto::TfrmDlgLigarClassFiscalProduto(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgLigarClassFiscalProduto"));
    SetCaption(QString::fromUtf8("Escolha de Classificação Fiscal"));
    SetClientSize(520, 200);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(10, 10, 10, 4);
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(8);
    edtCodigo->setFixedWidth(90);
    edtCodigo->SetText(QStringLiteral("00000000"));
    spdPesquisa = new TSpeedButton(Corpo(), QStringLiteral("spdPesquisa"));
    spdPesquisa->setText(QStringLiteral("..."));
    spdPesquisa->setToolTip(QStringLiteral("Pesquisar NCM (F3)"));
    edtDescricao = new TztEdit(Corpo(), QStringLiteral("edtDescricao"));
    edtDescricao->SetReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::ClickFocus);
    auto* lblCodigo = new QLabel(QStringLiteral("Codigo:"), Corpo());
    lblCodigo->setBuddy(edtCodigo);
    auto* lblDescricao = new QLabel(QString::fromUtf8("Descrição:"), Corpo());
    lblDescricao->setBuddy(edtDescricao);
    grade->addWidget(lblCodigo, 0, 0);
    grade->addWidget(edtCodigo, 0, 1);
    grade->addWidget(spdPesquisa, 0, 2);
    grade->addWidget(lblDescricao, 1, 0);
    grade->addWidget(edtDescricao, 1, 1, 1, 3);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(2, 1);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgLigarClassFiscalProduto::edtCodigoExit);
    Ligar(spdPesquisa, &QToolButton::clicked, this, &TfrmDlgLigarClassFiscalProduto::Pesquisar);
    SetActiveControl(edtCodigo);
}

QString TfrmDlgLigarClassFiscalProduto::GetCodigo() const { return edtCodigo->Text(); }

void TfrmDlgLigarClassFiscalProduto::edtCodigoExit() {
    QString descricao;
    if (!LerPrimeiroTexto(QStringLiteral("select descricao from tabela_ncm where codigo = :codigo"),
                          {{QStringLiteral("codigo"), edtCodigo->Text()}}, descricao))
        descricao = QString::fromUtf8("NÃO CADASTRADO");
    edtDescricao->SetText(descricao);
}

void TfrmDlgLigarClassFiscalProduto::Pesquisar() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("TABELA_NCM")))
        throw Exception(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCodigoNCM::Pesquisar(dados)) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgLigarClassFiscalProduto::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodigo) {
        Key = 0;
        Guard([this] { Pesquisar(); });
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
