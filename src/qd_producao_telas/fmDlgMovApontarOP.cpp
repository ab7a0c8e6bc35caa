#include "fmDlgMovApontarOP.h"

#include "fmDlgMovFinalizarOP.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

#include <cmath>

TfrmDlgMovApontarOP::TfrmDlgMovApontarOP(QWidget* Owner) : TfrmDlgMovIniciarOP(TMovimentoOP::Apontar, Owner) {
    grpNova->setTitle(QStringLiteral("Apontamento da OP"));
    for (QWidget* w : {static_cast<QWidget*>(edtCodSituacao), static_cast<QWidget*>(spdFindSituacoes),
                       static_cast<QWidget*>(edtSituacaoNova), static_cast<QWidget*>(edtStatusNovo),
                       static_cast<QWidget*>(edtFaseNova), static_cast<QWidget*>(edtQtdeNaoProduzida)})
        w->setVisible(false);
    for (int i = 0; i < FGradeNova->count(); ++i)
        if (auto* l = qobject_cast<QLabel*>(FGradeNova->itemAt(i)->widget()); l && l->text() != u"Observação:")
            l->setVisible(false);
    for (auto* l : findChildren<QLabel*>())
        if (l->text() == u"Qtde Não Produzida:") l->setVisible(false);
    edtQtdProduzidaInformada = new TztEdit(grpNova, QStringLiteral("edtQtdProduzidaInformada"));
    edtQtdProduzidaInformada->SetEditStyle(esFloat);
    edtQtdProduzidaInformada->SetDecimalPlaces(3);
    edtQtdProduzidaInformada->SetAsFloat(0);
    trbOP = new QSlider(Qt::Horizontal, grpNova);
    trbOP->setObjectName(QStringLiteral("trbOP"));
    trbOP->setEnabled(false);
    pbOP = new QProgressBar(grpNova);
    pbOP->setObjectName(QStringLiteral("pbOP"));
    FGradeNova->addWidget(new QLabel(QStringLiteral("Informe a Quantidade Produzida:"), grpNova), 3, 0, 1, 2);
    FGradeNova->addWidget(edtQtdProduzidaInformada, 3, 2, 1, 2);
    FGradeNova->addWidget(trbOP, 4, 0, 1, 6);
    FGradeNova->addWidget(pbOP, 5, 0, 1, 6);
    Ligar(edtQtdProduzidaInformada, &TztCustomEdit::Exit, this, &TfrmDlgMovApontarOP::edtQtdProduzidaInformadaExit);
}

void TfrmDlgMovApontarOP::LimparCampos() {
    TfrmDlgMovIniciarOP::LimparCampos();
    edtQtdProduzidaInformada->SetAsFloat(0);
    trbOP->setValue(0);
    pbOP->setValue(0);
}

void TfrmDlgMovApontarOP::edtOPExit() {
    TfrmDlgMovIniciarOP::edtOPExit();
    if (FOrdem.Id == 0) return;
    if (std::fabs(FOrdem.QtdeProduzida - FOrdem.QtdeProduzir) < 1e-9) {
        if (OferecerFinalizacao(FOrdem.CodOrdem)) SetModalResult(mrOk);
        LimparCampos();
        return;
    }
    trbOP->setMaximum(int(FOrdem.QtdeProduzir));
    trbOP->setValue(int(FOrdem.QtdeProduzida));
    pbOP->setMaximum(int(FOrdem.QtdeProduzir));
    pbOP->setValue(int(FOrdem.QtdeProduzida));
}

void TfrmDlgMovApontarOP::edtQtdProduzidaInformadaExit() {
    const double q = edtQtdProduzidaInformada->AsFloat();
    if (q > FOrdem.QtdeProduzir - FOrdem.QtdeProduzida + 1e-9) {
        edtQtdProduzidaInformada->SetAsFloat(0);
        MostrarAviso(QStringLiteral("Quantidade a apontar inválida"));
    }
    trbOP->setValue(int(FOrdem.QtdeProduzida + edtQtdProduzidaInformada->AsFloat()));
}

void TfrmDlgMovApontarOP::btnOkClick() {
    const QString cod = edtOP->Text().trimmed();
    const double q = edtQtdProduzidaInformada->AsFloat();
    const QString obs = edtObs->Text();
    TMovimentosOrdemProducao::ValidarOrdem(TDBContext::Compartilhado(), TMovimentoOP::Apontar, cod);
    if (q <= 0 || q > FOrdem.QtdeProduzir - FOrdem.QtdeProduzida + 1e-9) {
        edtQtdProduzidaInformada->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Quantidade a apontar inválida"));
    }
    if (!Confirmar(QStringLiteral("ATENÇÃO! Isso irá alimentar o estoque de produtos. Confirma apontamento?"),
                   QStringLiteral("Apontameto OP")))
        return;
    bool completa = false;
    ExecutarNaTransacao([&](TDBContext Ctx) { completa = TMovimentosOrdemProducao::Apontar(Ctx, cod, q, obs); });
    MostrarInformacao(QStringLiteral("Produção Apontada com sucesso!"));
    if (completa) OferecerFinalizacao(cod);
    SetModalResult(mrOk);
}

bool TfrmDlgMovApontarOP::OferecerFinalizacao(QString CodOrdem) {
    if (!Confirmar(QStringLiteral("A Ordem de Produção foi totalmente apontada. Deseja fazer a FINALIZAÇÃO dessa "
                                  "Ordem de Produção?"),
                   QStringLiteral("Apontameto OP")))
        return false;
    TFormPtr<TfrmDlgMovFinalizarOP> f(TForm::Create<TfrmDlgMovFinalizarOP>());
    f->edtOP->SetText(CodOrdem);
    f->edtOPExit();
    f->ShowModal();
    return true;
}
