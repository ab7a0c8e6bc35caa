#include "fmDlgParamRelVendasPorConvenio.h"

#include "repVendasConvenio.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmClientes.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelVendasPorConvenio::TfrmDlgParamRelVendasPorConvenio(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelVendasPorConvenio::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelVendasPorConvenio"));
    SetCaption(QString::fromUtf8("Relatório de Vendas por Convênio"));
    SetClientSize(470, 260);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    auto* g = new QGridLayout;
    auto* rotulo = new QLabel(QString::fromUtf8("Informe o Convênio:"), Corpo());
    edtCodCliente = new TztEdit(Corpo(), QStringLiteral("edtCodCliente"));
    edtCodCliente->SetMaxLength(8);
    edtCodCliente->setMaximumWidth(80);
    rotulo->setBuddy(edtCodCliente);
    spdFindCliente = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindCliente"),
                                   QString::fromUtf8("Clique aqui para pesquisar os Clientes/Convênios."));
    edtNomeCliente = CampoDescricao(*Corpo(), QStringLiteral("edtNomeCliente"));
    g->addWidget(rotulo, 0, 0, 1, 3);
    g->addWidget(edtCodCliente, 1, 0);
    g->addWidget(spdFindCliente, 1, 1);
    g->addWidget(edtNomeCliente, 1, 2);
    auto* rotuloEstacao = new QLabel(QString::fromUtf8("&Estação:"), Corpo());
    dlcbEstacao = new QComboBox(Corpo());
    dlcbEstacao->setObjectName(QStringLiteral("dlcbEstacao"));
    rotuloEstacao->setBuddy(dlcbEstacao);
    PreencherEstacoes(*dlcbEstacao);
    g->addWidget(rotuloEstacao, 2, 0, 1, 3);
    g->addWidget(dlcbEstacao, 3, 0, 1, 3);
    auto* nota = new QLabel(QString::fromUtf8("(Pressione a tecla \"Delete\" para limpar o filtro da estação)"), Corpo());
    g->addWidget(nota, 4, 0, 1, 3);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    chkAgrupar = new QCheckBox(QStringLiteral("Agrupado"), Corpo());
    chkAgrupar->setObjectName(QStringLiteral("chkAgrupar"));
    v->addWidget(chkAgrupar);
    v->addStretch();
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { BuscarCliente(); });
    Ligar(edtCodCliente, &QLineEdit::editingFinished, this, [this] { edtCodClienteExit(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelVendasPorConvenio::btnOkClick);
}

void TfrmDlgParamRelVendasPorConvenio::BuscarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelVendasPorConvenio::edtCodClienteExit() {
    const QString codigo = edtCodCliente->Text().trimmed();
    if (codigo.isEmpty()) {
        edtNomeCliente->SetText(QString());
        return;
    }
    QString nome;
    if (TClientes::ObterNome(codigo.toInt(), nome)) {
        edtNomeCliente->SetText(nome);
        return;
    }
    edtNomeCliente->SetText(QString());
    MessageBox(QString::fromUtf8("Cliente não cadastrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    edtCodCliente->setFocus();
}

// Delete clears the station whichever field has the focus, but a text field
// keeps its own Delete.
void TfrmDlgParamRelVendasPorConvenio::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Shift != 0) return;
    if (Key == VK_F3 && edtCodCliente->hasFocus()) {
        Key = 0;
        BuscarCliente();
    } else if (Key == VK_DELETE) {
        dlcbEstacao->setCurrentIndex(-1);
    }
}

void TfrmDlgParamRelVendasPorConvenio::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    QVariant convenio;
    const QString codigo = edtCodCliente->Text().trimmed();
    if (!codigo.isEmpty()) {
        bool ok = false;
        const int c = codigo.toInt(&ok);
        if (!ok) {
            edtCodCliente->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe o código do convênio só com números."));
        }
        TClientes clientes;
        if (clientes.FindByKey(c) && clientes.GetTipoCadastro() != QLatin1String("C")) {
            edtCodCliente->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("O Cliente informado não é um convênio"));
        }
        convenio = c;
    }
    const QVariant estacao = EstacaoEscolhida(*dlcbEstacao);
    if (chkAgrupar->isChecked())
        TqrVendasConvenioAgrupado::Executar(convenio, estacao, ini, fin);
    else
        TqrVendasConvenio::Executar(convenio, estacao, ini, fin);
}

void TfrmDlgParamRelVendasPorConvenio::Abrir() {
    TFormPtr<TfrmDlgParamRelVendasPorConvenio> f(TForm::Create<TfrmDlgParamRelVendasPorConvenio>());
    f->ShowModal();
}
