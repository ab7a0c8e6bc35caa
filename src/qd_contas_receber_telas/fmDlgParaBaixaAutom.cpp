#include "fmDlgParaBaixaAutom.h"

#include "uEditsData.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace fmDlgParaBaixaAutom_impl {

TztEdit* EditValor(QWidget* Pai, const QString& Nome) {
    auto* e = new TztEdit(Pai, Nome);
    e->SetEditStyle(esCurrency);
    e->SetDecimalPlaces(2);
    e->SetDisplaySymbol(false);
    e->SetAlignment(taRightJustify);
    e->setFixedWidth(110);
    e->SetAsFloat(0);
    return e;
}

}  // namespace fmDlgParaBaixaAutom_impl

using namespace fmDlgParaBaixaAutom_impl;

TfrmDlgParamBaixaAutomatica::TfrmDlgParamBaixaAutomatica(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
    // Creation: the message emptied, the accounts listed, the situations
    // filled, the company's settlement account and today.
    lblMensagem->clear();
    qryContas.Open();
    // The balance the account list shows beside each name, as money.
    qryContas.FieldByName(QStringLiteral("SALDO")).SetDisplayFormat(QStringLiteral(",0.00"));
    TStringList situacoes;
    ListarNomesSituacaoCheque(situacoes);
    for (int i = 0; i < situacoes.Count(); ++i) cboSituacoes->addItem(situacoes[i]);
    cboSituacoes->setCurrentIndex(0);
    SetConta(Config ? Config->GetBxContaId() : QVariant());
    edtDataBaixa->SetAsDateTime(Date());
}

TfrmDlgParamBaixaAutomatica::~TfrmDlgParamBaixaAutomatica() { dsContas.SetDataSet(nullptr); }

void TfrmDlgParamBaixaAutomatica::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamBaixaAutomatica"));
    SetCaption(QString::fromUtf8("Parâmetros para Baixa de Títulos"));
    SetClientSize(560, 400);
    qryContas.setObjectName(QStringLiteral("qryContas"));
    if (Connection) {
        qryContas.SetDatabase(&Connection->GetDatabase());
        qryContas.SetTransaction(&Connection->GetTransaction());
    }
    // The company's own deposit accounts: another company's account never receives its money.
    qryContas.SQL().SetText(QStringLiteral("SELECT ID, NOME, NUMERO, SALDO FROM CONTAS WHERE CLIENTE_ID IS NULL AND "
                                           "TIPO = 'D' AND ACODEMPRESA = :ACODEMPRESA ORDER BY NOME"));
    qryContas.ParamByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    dsContas.SetDataSet(&qryContas);

    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(10, 8, 10, 4);
    int linha = 0;
    auto Rotulo = [&](const QString& Texto, QWidget* Controle, bool Parcial = false) {
        auto* r = new QLabel(Texto, Corpo());
        r->setBuddy(Controle);
        grade->addWidget(r, linha, 0);
        if (Parcial) FParcial << r;
        return r;
    };
    dlcbContas = new TDBLookupComboBox(Corpo(), QStringLiteral("dlcbContas"));
    dlcbContas->SetListSource(&dsContas);
    dlcbContas->SetKeyField(QStringLiteral("ID"));
    dlcbContas->SetListField(QStringLiteral("NOME;NUMERO;SALDO"));
    Rotulo(QStringLiteral("Conta:"), dlcbContas);
    grade->addWidget(dlcbContas, linha++, 1, 1, 3);
    edtObservacoes = new TztEdit(Corpo(), QStringLiteral("edtObservacoes"));
    edtObservacoes->SetMaxLength(80);
    Rotulo(QString::fromUtf8("Observação:"), edtObservacoes);
    grade->addWidget(edtObservacoes, linha++, 1, 1, 3);
    memObsAdicional = new QPlainTextEdit(Corpo());
    memObsAdicional->setObjectName(QStringLiteral("memObsAdicional"));
    memObsAdicional->setFixedHeight(50);
    memObsAdicional->setTabChangesFocus(true);
    Rotulo(QString::fromUtf8("Observação Adicional:"), memObsAdicional);
    grade->addWidget(memObsAdicional, linha++, 1, 1, 3);
    edtDataBaixa = NovoEditData(Corpo(), QStringLiteral("edtDataBaixa"));
    edtDataBaixa->SetReadOnly(true);
    Rotulo(QStringLiteral("Data da Baixa:"), edtDataBaixa);
    auto* dataBaixa = new QHBoxLayout;
    dataBaixa->addWidget(edtDataBaixa);
    dataBaixa->addWidget(NovoUpDownData(Corpo(), QStringLiteral("udDataBaixa"), edtDataBaixa));
    dataBaixa->addStretch();
    grade->addLayout(dataBaixa, linha, 1);
    cboSituacoes = new QComboBox(Corpo());
    cboSituacoes->setObjectName(QStringLiteral("cboSituacoes"));
    auto* rSit = new QLabel(QString::fromUtf8("Situação:"), Corpo());
    rSit->setBuddy(cboSituacoes);
    grade->addWidget(rSit, linha, 2);
    grade->addWidget(cboSituacoes, linha++, 3);
    edtDesconto = new TztEdit(Corpo(), QStringLiteral("edtDesconto"));
    edtDesconto->SetEditStyle(esPercentage);
    edtDesconto->SetDecimalPlaces(2);
    edtDesconto->setFixedWidth(110);
    edtDesconto->SetAsFloat(0);
    QLabel* rDesconto = Rotulo(QStringLiteral("Desconto% (-):"), edtDesconto);
    grade->addWidget(edtDesconto, linha++, 1);
    edtValorTotal = EditValor(Corpo(), QStringLiteral("edtValorTotal"));
    edtValorTotal->setEnabled(false);
    QLabel* rTotal = Rotulo(QStringLiteral("Valor Total:"), edtValorTotal);
    grade->addWidget(edtValorTotal, linha, 1);
    edtValorPago = EditValor(Corpo(), QStringLiteral("edtValorPago"));
    auto* rPago = new QLabel(QStringLiteral("Valor Pago:"), Corpo());
    rPago->setBuddy(edtValorPago);
    grade->addWidget(rPago, linha, 2);
    grade->addWidget(edtValorPago, linha++, 3);
    edtDataVencto = NovoEditData(Corpo(), QStringLiteral("edtDataVencto"));
    edtDataVencto->SetReadOnly(true);
    Rotulo(QStringLiteral("Data do Vencto:"), edtDataVencto, true);
    auto* udVencto = NovoUpDownData(Corpo(), QStringLiteral("udDataVencto"), edtDataVencto);
    auto* vencto = new QHBoxLayout;
    vencto->addWidget(edtDataVencto);
    vencto->addWidget(udVencto);
    vencto->addStretch();
    grade->addLayout(vencto, linha, 1);
    edtRestante = EditValor(Corpo(), QStringLiteral("edtRestante"));
    edtRestante->SetReadOnly(true);
    auto* rRestante = new QLabel(QStringLiteral("Restante:"), Corpo());
    rRestante->setBuddy(edtRestante);
    grade->addWidget(rRestante, linha, 2);
    grade->addWidget(edtRestante, linha++, 3);
    edtObservacao = new TztEdit(Corpo(), QStringLiteral("edtObservacao"));
    edtObservacao->SetText(QStringLiteral("Pagamento Parcial"));
    Rotulo(QString::fromUtf8("Observação:"), edtObservacao, true);
    grade->addWidget(edtObservacao, linha++, 1, 1, 3);
    FParcial << edtDataVencto << udVencto << edtRestante << rRestante << edtObservacao;
    lblMensagem = new QLabel(Corpo());
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    grade->addWidget(lblMensagem, linha++, 1, 1, 3);
    auto* opcional = new QLabel(QStringLiteral("[*Opcional]"), Corpo());
    opcional->setObjectName(QStringLiteral("lblOpcional"));
    grade->addWidget(opcional, linha++, 0);
    auto* aviso = new QLabel(
        QString::fromUtf8("Aviso: esta operação só será executada nos titulos que estão com o status (ABERTO)."), Corpo());
    aviso->setObjectName(QStringLiteral("lblAviso"));
    aviso->setWordWrap(true);
    grade->addWidget(aviso, linha++, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(linha, 1);

    for (QWidget* w : {static_cast<QWidget*>(edtDesconto), static_cast<QWidget*>(rDesconto),
                       static_cast<QWidget*>(edtValorTotal), static_cast<QWidget*>(rTotal),
                       static_cast<QWidget*>(edtValorPago), static_cast<QWidget*>(rPago)})
        w->hide();
    lblDesconto = rDesconto;
    lblValorTotal = rTotal;
    lblValorPago = rPago;
    ExibirParcial(false);

    setTabOrder(dlcbContas, edtObservacoes);
    setTabOrder(edtObservacoes, memObsAdicional);
    setTabOrder(memObsAdicional, cboSituacoes);
    setTabOrder(cboSituacoes, edtDesconto);
    setTabOrder(edtDesconto, edtValorPago);
    setTabOrder(edtValorPago, edtObservacao);
    Ligar(edtValorPago, &TztCustomEdit::Exit, this, &TfrmDlgParamBaixaAutomatica::edtValorPagoExit);
    Ligar(edtRestante, &TztCustomEdit::Exit, this, &TfrmDlgParamBaixaAutomatica::edtValorPagoExit);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamBaixaAutomatica::btnOkClick);
}

QVariant TfrmDlgParamBaixaAutomatica::Conta() const {
    return dlcbContas->currentIndex() < 0 ? QVariant() : dlcbContas->KeyValue();
}

void TfrmDlgParamBaixaAutomatica::SetConta(const QVariant& Id) {
    dlcbContas->setCurrentIndex(-1);
    if (Id.isNull()) return;
    for (int i = 0; i < dlcbContas->count(); ++i) {
        dlcbContas->setCurrentIndex(i);
        if (dlcbContas->KeyValue().toInt() == Id.toInt()) return;
    }
    dlcbContas->setCurrentIndex(-1);
}

Currency TfrmDlgParamBaixaAutomatica::ValorTotal() const { return edtValorTotal->AsCurrency(); }
Currency TfrmDlgParamBaixaAutomatica::ValorPago() const { return edtValorPago->AsCurrency(); }
Currency TfrmDlgParamBaixaAutomatica::Restante() const { return edtRestante->AsCurrency(); }
double TfrmDlgParamBaixaAutomatica::Desconto() const { return edtDesconto->AsFloat(); }

void TfrmDlgParamBaixaAutomatica::ExibirValores(bool ComDesconto, bool ComValorPago) {
    for (QWidget* w : {static_cast<QWidget*>(edtDesconto), static_cast<QWidget*>(lblDesconto)}) w->setVisible(ComDesconto);
    for (QWidget* w : {static_cast<QWidget*>(edtValorTotal), static_cast<QWidget*>(lblValorTotal)})
        w->setVisible(!ComDesconto);
    for (QWidget* w : {static_cast<QWidget*>(edtValorPago), static_cast<QWidget*>(lblValorPago)})
        w->setVisible(ComValorPago);
}

void TfrmDlgParamBaixaAutomatica::ExibirParcial(bool Exibir) {
    for (QWidget* w : FParcial) w->setVisible(Exibir);
}

void TfrmDlgParamBaixaAutomatica::edtValorPagoExit() {
    const Currency total = ValorTotal();
    const Currency pago = ValorPago();
    if (pago > total) {
        edtValorPago->SetAsFloat(total.ToDouble());
        MessageBox(QString::fromUtf8("Operação inválida!"), QStringLiteral("Baixar todos os documentos"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    if (total > pago) {
        lblMensagem->setText(QStringLiteral("Pagamento Parcial"));
        ExibirParcial(true);
    } else {
        lblMensagem->clear();
        ExibirParcial(false);
    }
    edtRestante->SetAsFloat((total - pago).ToDouble());
}

void TfrmDlgParamBaixaAutomatica::btnOkClick() {
    if (Conta().isNull()) {
        SetModalResult(mrNone);
        throw uAppCore::EValidationError(QStringLiteral("Escolha a conta"));
    }
    SetModalResult(mrOk);
}

void TfrmDlgParamBaixaAutomatica::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    qryContas.Close();
}
