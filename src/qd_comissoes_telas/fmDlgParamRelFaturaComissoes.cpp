#include "fmDlgParamRelFaturaComissoes.h"

#include "fmDlgPesquisaFaturaComissoes.h"
#include "repFaturaComissoes.h"
#include "repFaturaComissoesCR.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCoreValidadores.h>
#include <uCamposRelatorios.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace fmDlgParamRelFaturaComissoes_impl {
void ErroFatura(const QString& Texto) { MessageBox(Texto, QString::fromUtf8("Fatura de comissões"), MB_OK | MB_ICONERROR); }
}  // namespace fmDlgParamRelFaturaComissoes_impl

using namespace fmDlgParamRelFaturaComissoes_impl;

TfrmDlgParamRelFaturaComissoes::TfrmDlgParamRelFaturaComissoes(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelFaturaComissoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelFaturaComissoes"));
    SetCaption(QString::fromUtf8("Relatório de fatura comissões"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelFaturaComissoes::btnOkClick);
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 12, 12, 8);
    rbVista = new QRadioButton(QString::fromUtf8("Fatura de comissões de &vendas à vista"), Corpo());
    rbVista->setObjectName(QStringLiteral("rbVista"));
    rbParcelada = new QRadioButton(QString::fromUtf8("Fatura de comissões &parceladas"), Corpo());
    rbParcelada->setObjectName(QStringLiteral("rbParcelada"));
    rbVista->setChecked(true);
    edtNumero = new TztEdit(Corpo(), QStringLiteral("edtNumero"));
    edtNumero->SetMaxLength(12);
    edtNumero->setFixedWidth(120);
    spdNumero = BotaoPesquisa(*Corpo(), QStringLiteral("spdNumero"), QStringLiteral("Pesquisar fatura (F3)"));
    edtVendedor = new TztEdit(Corpo(), QStringLiteral("edtVendedor"));
    edtVendedor->SetEditStyle(esInteger);
    edtVendedor->setFixedWidth(70);
    edtVendedor->SetText(QString());
    spdVendedor = BotaoPesquisa(*Corpo(), QStringLiteral("spdVendedor"), QStringLiteral("Pesquisar vendedor (F3)"));
    edtNomeVendedor = CampoDescricao(*Corpo(), QStringLiteral("edtNomeVendedor"));
    g->addWidget(rbVista, 0, 0, 1, 4);
    g->addWidget(new QLabel(QString::fromUtf8("Número da fatura:"), Corpo()), 1, 0);
    g->addWidget(edtNumero, 1, 1);
    g->addWidget(spdNumero, 1, 2);
    g->addWidget(rbParcelada, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:"), Corpo()), 3, 0);
    g->addWidget(edtVendedor, 3, 1);
    g->addWidget(spdVendedor, 3, 2);
    g->addWidget(edtNomeVendedor, 3, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    Ligar(rbVista, &QRadioButton::toggled, this, [this] { AtualizarEscolha(); });
    Ligar(spdNumero, &QToolButton::clicked, this, &TfrmDlgParamRelFaturaComissoes::PesquisarFatura);
    Ligar(spdVendedor, &QToolButton::clicked, this, &TfrmDlgParamRelFaturaComissoes::PesquisarVendedor);
    Ligar(edtVendedor, &TztEdit::Exit, this, &TfrmDlgParamRelFaturaComissoes::edtVendedorExit);
    SetClientSize(520, 230);
    AtualizarEscolha();
}

void TfrmDlgParamRelFaturaComissoes::AtualizarEscolha() {
    const bool vista = rbVista->isChecked();
    edtNumero->setEnabled(vista);
    spdNumero->setEnabled(vista);
    edtVendedor->setEnabled(!vista);
    spdVendedor->setEnabled(!vista);
}

void TfrmDlgParamRelFaturaComissoes::Exibir(const QString& Numero) {
    TFormPtr<TfrmDlgParamRelFaturaComissoes> dialogo(TForm::Create<TfrmDlgParamRelFaturaComissoes>());
    if (!Numero.trimmed().isEmpty()) dialogo->edtNumero->SetText(Numero);
    dialogo->ShowModal();
}

void TfrmDlgParamRelFaturaComissoes::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && ActiveControl() == edtNumero) {
        Key = 0;
        PesquisarFatura();
        return;
    }
    if (Key == VK_F3 && ActiveControl() == edtVendedor) {
        Key = 0;
        PesquisarVendedor();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelFaturaComissoes::PesquisarFatura() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaFaturaComissoes::Pesquisar(dados)) edtNumero->SetText(dados->GetString(QStringLiteral("numero")));
}

void TfrmDlgParamRelFaturaComissoes::PesquisarVendedor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, 1)) return;
    edtVendedor->SetText(dados->GetString(QStringLiteral("codigo")));
    edtVendedorExit();
}

void TfrmDlgParamRelFaturaComissoes::edtVendedorExit() {
    const qint64 codigo = edtVendedor->AsInteger();
    QString nome;
    if (codigo == 0 || !TVendedores::ObterNome(int(codigo), nome)) nome.clear();
    edtNomeVendedor->SetText(nome);
}

void TfrmDlgParamRelFaturaComissoes::btnOkClick() {
    if (rbVista->isChecked()) {
        const QString numero = edtNumero->Text().trimmed();
        if (!TValidador::ValidarNumeroFaturaComissoes(numero)) {
            ErroFatura(QString::fromUtf8("Número da fatura inválido. Verifique e tente novamente"));
            edtNumero->setFocus();
            return;
        }
        TqrFaturaComissoes::Visualizar(numero);
        return;
    }
    const qint64 codigo = edtVendedor->AsInteger();
    QString nome;
    if (codigo == 0) {
        ErroFatura(QString::fromUtf8("O código do vendedor não foi informado. Verifique e tente novamente"));
        edtVendedor->setFocus();
    } else if (!TVendedores::ObterNome(int(codigo), nome)) {
        ErroFatura(QString::fromUtf8("O vendedor informado é inválido. Verifique e tente novamente"));
        edtVendedor->setFocus();
    } else {
        TqrFaturaComissoesCR::Visualizar(int(codigo));
    }
}
