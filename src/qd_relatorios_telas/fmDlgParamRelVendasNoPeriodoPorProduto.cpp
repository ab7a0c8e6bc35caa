#include "fmDlgParamRelVendasNoPeriodoPorProduto.h"

#include "repListagemVendas.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <fmDlgPesquisaProduto.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelLucratividade.h>
#include <ztButton.h>

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelVendasNoPeriodoPorProduto::TfrmDlgParamRelVendasNoPeriodoPorProduto(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelVendasNoPeriodoPorProduto::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelVendasNoPeriodoPorProduto"));
    SetCaption(QString::fromUtf8("Vendas no Período por Produto"));
    SetClientSize(500, 260);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    dlcbEstacao = CampoEstacao(*Corpo(), *v, QString::fromUtf8("&Estação: (Obs.: Clique Ctrl+Del para limpar)"));
    v->addWidget(new QLabel(QStringLiteral("Informe o Produto: (Obs.: Deixe vazio para listar todos)"), Corpo()));
    auto* g = new QGridLayout;
    edtCodigoProduto = new TztEdit(Corpo(), QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->setMaximumWidth(120);
    edtCodigoProduto->setToolTip(QString::fromUtf8(
        "Digite o código do produto que quer movimentar ou pressione (F3) para pesquisar. "));
    spdFindProduto = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindProduto"),
                                   QStringLiteral("Clique aqui para pesquisar os Produtos."));
    edtDescProduto = CampoDescricao(*Corpo(), QStringLiteral("edtDescProduto"));
    g->addWidget(edtCodigoProduto, 0, 0);
    g->addWidget(spdFindProduto, 0, 1);
    g->addWidget(edtDescProduto, 0, 2);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addStretch();
    Ligar(edtCodigoProduto, &TztCustomEdit::Exit, this,
          &TfrmDlgParamRelVendasNoPeriodoPorProduto::edtCodigoProdutoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelVendasNoPeriodoPorProduto::btnOkClick);
}

void TfrmDlgParamRelVendasNoPeriodoPorProduto::actLimparEstacaoExecute() { dlcbEstacao->setCurrentIndex(-1); }

void TfrmDlgParamRelVendasNoPeriodoPorProduto::edtCodigoProdutoExit() {
    ProdutoFiltro.clear();
    const QString digitado = edtCodigoProduto->Text().trimmed();
    if (digitado.isEmpty()) {
        edtDescProduto->SetText(QString());
        return;
    }
    QString codigo, descricao;
    if (uRelLucratividade::LocalizarProduto(digitado, codigo, descricao)) {
        ProdutoFiltro = codigo;
        edtDescProduto->SetText(descricao);
    } else {
        edtDescProduto->SetText(QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
    }
}

void TfrmDlgParamRelVendasNoPeriodoPorProduto::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10)) return;
    edtCodigoProduto->SetText(dados->GetString(QStringLiteral("ident")));
    edtCodigoProdutoExit();
}

void TfrmDlgParamRelVendasNoPeriodoPorProduto::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Key == VK_DELETE && Shift == TShiftState(ssCtrl)) {
        Key = 0;
        actLimparEstacaoExecute();
    } else if (Key == VK_F3 && Shift == 0) {
        Key = 0;
        PesquisarProduto();
    }
}

void TfrmDlgParamRelVendasNoPeriodoPorProduto::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    // An unknown product would list every product instead: refused.
    edtCodigoProdutoExit();
    if (!edtCodigoProduto->Text().trimmed().isEmpty() && ProdutoFiltro.isNull()) {
        edtCodigoProduto->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Produto não cadastrado"));
    }
    TqrVendasPorProdutoAnalitico::Executar(EstacaoEscolhida(*dlcbEstacao), ProdutoFiltro, ini, fin);
}

void TfrmDlgParamRelVendasNoPeriodoPorProduto::Abrir() {
    TFormPtr<TfrmDlgParamRelVendasNoPeriodoPorProduto> f(TForm::Create<TfrmDlgParamRelVendasNoPeriodoPorProduto>());
    f->ShowModal();
}
