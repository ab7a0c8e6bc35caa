/*
 * Takes one quotation code and two sort orders and hands them to the report preview. A code typed
 * by the user, one chosen in the search dialog and one passed to Exibir all end in edtCodigoExit,
 * which looks the quotation up and fills in the description. The OK handler makes no lookup of its
 * own: it passes on the code field and the positions of the two combos as they stand.
 */
#include "fmDlgParamRelAnaliseCotacaoFornXItens.h"

#include "dmCotacao.h"
#include "fmDlgPesquisaCotacao.h"
#include "repCotacaoRelatorios.h"
#include "uCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmImageLists.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using uCompras::Tx;

TfrmDlgParamRelAnaliseCotacaoFornXItens::TfrmDlgParamRelAnaliseCotacaoFornXItens(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelAnaliseCotacaoFornXItens"));
    SetCaption(Tx("Relatório de Análise da Cotação (Fornecedor x Itens)"));
    SetClientSize(520, 200);
    SetKeyPreview(true);
    btnAjuda->hide();
    // The report is previewed and the dialog stays for another order.
    btnOk->SetModalResult(mrNone);
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    // Nine digits at most keep a typed code at 999999999 or below, which fits the int that
    // btnOkClick casts it to.
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetMaxLength(9);
    edtCodigo->SetAlignment(taRightJustify);
    edtCodigo->setFixedWidth(80);
    spdFindCotacao = BotaoPesquisa(Corpo(), "spdFindCotacao");
    edtDescricao = new TztEdit(Corpo(), QStringLiteral("edtDescricao"));
    edtDescricao->SetReadOnly(true);
    // Out of the focus chain, so Tab goes from the code straight to the orders; the text here is
    // set only by edtCodigoExit.
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    cboOrdemFornecedor = new QComboBox(Corpo());
    cboOrdemFornecedor->setObjectName(QStringLiteral("cboOrdemFornecedor"));
    // The report receives the position, not the text: 0 is the code and 1 the name, the initial
    // choice. Moving an entry changes what its number stands for.
    cboOrdemFornecedor->addItems({Tx("Código"), Tx("Razão Social")});
    cboOrdemFornecedor->setCurrentIndex(1);
    cboOrdemProduto = new QComboBox(Corpo());
    cboOrdemProduto->setObjectName(QStringLiteral("cboOrdemProduto"));
    // Passed by position as well, from 0 for the code to 4 for the unit price; the initial 3 is
    // the description.
    cboOrdemProduto->addItems({Tx("Código"), Tx("Referência"), Tx("Código de Barras"), Tx("Descrição"), Tx("Vr. Unitário")});
    cboOrdemProduto->setCurrentIndex(3);

    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(10, 10, 10, 4);
    const auto rotulo = [this](const QString& Texto, QWidget* Buddy) {
        auto* l = new QLabel(Texto, Corpo());
        l->setBuddy(Buddy);
        return l;
    };
    g->addWidget(rotulo(Tx("Código:"), edtCodigo), 0, 0);
    g->addWidget(edtCodigo, 0, 1);
    g->addWidget(spdFindCotacao, 0, 2);
    g->addWidget(rotulo(Tx("Descrição:"), edtDescricao), 1, 0);
    // Covers columns 1 to 3. Column 3 takes the spare width, so the description grows with the
    // dialog while the code and its button stay together.
    g->addWidget(edtDescricao, 1, 1, 1, 3);
    g->addWidget(rotulo(Tx("Ordem Fornecedor"), cboOrdemFornecedor), 2, 0);
    g->addWidget(cboOrdemFornecedor, 2, 1, 1, 2);
    g->addWidget(rotulo(Tx("Ordem Produto"), cboOrdemProduto), 3, 0);
    g->addWidget(cboOrdemProduto, 3, 1, 1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    setTabOrder(edtCodigo, cboOrdemFornecedor);
    setTabOrder(cboOrdemFornecedor, cboOrdemProduto);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgParamRelAnaliseCotacaoFornXItens::edtCodigoExit);
    Ligar(spdFindCotacao, &QToolButton::clicked, this, &TfrmDlgParamRelAnaliseCotacaoFornXItens::spdFindCotacaoClick);
    Ligar(btnOk, &TztButton::clicked, this, &TfrmDlgParamRelAnaliseCotacaoFornXItens::btnOkClick);
}

// A code that is not found clears the description before the exception leaves, so the name of the
// previous quotation never stays beside it. Callers are cut short by the same exception.
void TfrmDlgParamRelAnaliseCotacaoFornXItens::edtCodigoExit() {
    const qint64 codigo = edtCodigo->AsInteger();
    TCotacao cotacao;
    if (!cotacao.Localizar(codigo)) {
        edtDescricao->SetText(QString());
        throw uAppCore::EValidationError(Tx("Erro: Registro não encontrado"));
    }
    // Pads to six digits, so 42 becomes 000042. Six is a minimum width: 1234567 is shown whole.
    edtCodigo->SetText(QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0')));
    edtDescricao->SetText(cotacao.GetDescricao().toUpper());
}

void TfrmDlgParamRelAnaliseCotacaoFornXItens::spdFindCotacaoClick() {
    int codigo = 0;
    // A cancelled search leaves the code and the description as they were.
    if (!TfrmDlgPesquisaCotacao::Pesquisar(codigo)) return;
    edtCodigo->SetAsInteger(codigo);
    // The code was set by program and not by the user leaving the field, so the lookup is called
    // directly to bring the description into line.
    edtCodigoExit();
}

void TfrmDlgParamRelAnaliseCotacaoFornXItens::btnOkClick() {
    TqrAnaliseCotacaoFornXItens::Visualizar(int(edtCodigo->AsInteger()), cboOrdemFornecedor->currentIndex(),
                                            cboOrdemProduto->currentIndex());
}

void TfrmDlgParamRelAnaliseCotacaoFornXItens::FormKeyDown(Word& Key, TShiftState Shift) {
    // Only a plain F3 with the focus in the code field opens the search. Key is zeroed and the
    // base handler skipped, so the same key press is not handled twice.
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodigo) {
        Key = 0;
        spdFindCotacaoClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

// The lookup comes before ShowModal, so an unknown code raises its error to the caller and the
// dialog is not shown.
void TfrmDlgParamRelAnaliseCotacaoFornXItens::Exibir(int Codigo) {
    TFormPtr<TfrmDlgParamRelAnaliseCotacaoFornXItens> f(TForm::Create<TfrmDlgParamRelAnaliseCotacaoFornXItens>());
    f->edtCodigo->SetAsInteger(Codigo);
    f->edtCodigoExit();
    f->ShowModal();
}
