#include "fmDlgParamRelOrdemProducao.h"

#include "fmDlgPesquisaOrdemProducao.h"
#include "repOrdemProducao.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmOrdemProducao.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TfrmDlgParamRelOrdemProducao::TfrmDlgParamRelOrdemProducao(bool Historico, QWidget* Owner)
    : TfrmDlgOkCancelHelp(Owner), FHistorico(Historico) {
    setObjectName(Historico ? QStringLiteral("frmDlgParamRelHistoricoOrdemProducao")
                            : QStringLiteral("frmDlgParamRelOrdemProducao"));
    SetCaption(Historico ? QStringLiteral("Histórico da Ordem de Produção")
                         : QStringLiteral("Visualizar Ordem de Produção"));
    SetClientSize(520, 150);
    SetKeyPreview(true);
    btnOk->SetModalResult(mrNone);
    btnAjuda->setVisible(false);
    auto* g = new QGridLayout(Corpo());
    edtOP = new TztEdit(Corpo(), QStringLiteral("edtOP"));
    edtOP->setFixedWidth(110);
    spdFindOP = new QToolButton(Corpo());
    spdFindOP->setObjectName(QStringLiteral("spdFindOP"));
    spdFindOP->setText(QStringLiteral("..."));
    edtCodProduto = CaixaLeitura(Corpo(), "edtCodProduto");
    edtDescProduto = CaixaLeitura(Corpo(), "edtDescProduto");
    g->addWidget(new QLabel(QStringLiteral("Ordem Produção:"), Corpo()), 0, 0);
    g->addWidget(edtOP, 0, 1);
    g->addWidget(spdFindOP, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Produto:"), Corpo()), 1, 0);
    g->addWidget(edtCodProduto, 1, 1);
    g->addWidget(edtDescProduto, 1, 2, 1, 3);
    Ligar(edtOP, &TztCustomEdit::Exit, this, &TfrmDlgParamRelOrdemProducao::edtOPExit);
    Ligar(spdFindOP, &QToolButton::clicked, this, &TfrmDlgParamRelOrdemProducao::spdFindOPClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelOrdemProducao::btnOkClick);
}

void TfrmDlgParamRelOrdemProducao::edtOPExit() {
    MostrarProdutoDaOrdem(edtOP->Text(), *edtCodProduto, *edtDescProduto);
}

void TfrmDlgParamRelOrdemProducao::spdFindOPClick() {
    QString codigo;
    if (!TfrmDlgPesquisaOrdemProducao::Pesquisar(codigo)) return;
    edtOP->SetText(codigo);
    edtOP->setFocus();
    edtOPExit();
}

void TfrmDlgParamRelOrdemProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtOP) {
        Key = 0;
        spdFindOPClick();
        return;
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}

// A number that matches no order does nothing.
void TfrmDlgParamRelOrdemProducao::btnOkClick() {
    TOrdemProducao ordem;
    if (edtOP->Text().trimmed().isEmpty() || !ordem.FindByCodOrdem(edtOP->Text())) return;
    if (FHistorico) {
        TqrHistoricoOrdemProducao::Imprimir(ordem.GetId());
        SetModalResult(mrOk);
    } else {
        TqrOrdemProducao::Imprimir(ordem.GetId());
    }
}

void TfrmDlgParamRelOrdemProducao::Executar() {
    TFormPtr<TfrmDlgParamRelOrdemProducao> f(TForm::Create<TfrmDlgParamRelOrdemProducao>());
    f->ShowModal();
}

void TfrmDlgParamRelHistoricoOrdemProducao::Executar() {
    TFormPtr<TfrmDlgParamRelHistoricoOrdemProducao> f(TForm::Create<TfrmDlgParamRelHistoricoOrdemProducao>());
    f->ShowModal();
}
