#include "fmDlgParamRelMovCaixaPDVs.h"

#include "repFechamentoCaixa.h"
#include "repFechamentoCaixaSintetico.h"
#include "repMovimCxAnalit.h"

#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmCaixa.h>
#include <uAppCore.h>
#include <uCamposRelatorios.h>
#include <uFechamentoCaixa.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmDlgParamRelMovCaixaPDVs::TfrmDlgParamRelMovCaixaPDVs(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelMovCaixaPDVs"));
    SetCaption(QString::fromUtf8("Movimentação dos caixas por estação"));
    SetClientSize(440, 300);
    auto* v = new QVBoxLayout(Corpo());
    dlcbEstacao = CampoEstacao(*Corpo(), *v, QString::fromUtf8("&Estação:"));
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Data:"), Corpo()));
    edtData = new QDateEdit(ToQDate(Date()), Corpo());
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtData->setToolTip(QString::fromUtf8(
        "Use as setas(Up / Down) ou (Page Up / Page Down) do teclado para modificar a data. "));
    edtData->installEventFilter(this);
    h->addWidget(edtData);
    h->addWidget(new QLabel(QString::fromUtf8("Sessão:"), Corpo()));
    cboSessoes = new QComboBox(Corpo());
    cboSessoes->setObjectName(QStringLiteral("cboSessoes"));
    h->addWidget(cboSessoes, 1);
    v->addLayout(h);
    lblAlerta = new QLabel(QString::fromUtf8("Não existe nenhuma sessão para a data/estação selecionada"), Corpo());
    lblAlerta->setObjectName(QStringLiteral("lblAlerta"));
    lblAlerta->setStyleSheet(QStringLiteral("color: red"));
    lblAlerta->hide();
    v->addWidget(lblAlerta);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), Corpo());
    tipo->setObjectName(QStringLiteral("rgTipoRel"));
    auto* ht = new QHBoxLayout(tipo);
    const char* itens[] = {"Sintético", "Analítico", "P/ Conferência"};
    for (int i = 0; i < 3; ++i) {
        rgTipoRel[i] = new QRadioButton(QString::fromUtf8(itens[i]), tipo);
        ht->addWidget(rgTipoRel[i]);
    }
    rgTipoRel[0]->setChecked(true);
    v->addWidget(tipo);
    chkExibirDetalhes = new QCheckBox(QStringLiteral("Exibir detalhes"), Corpo());
    chkExibirDetalhes->setObjectName(QStringLiteral("chkExibirDetalhes"));
    chkExibirDetalhes->hide();
    v->addWidget(chkExibirDetalhes);
    v->addStretch();
    // The details belong to the closing for conference alone.
    Ligar(rgTipoRel[2], &QRadioButton::toggled, this, [this](bool Sim) { chkExibirDetalhes->setVisible(Sim); });
    Ligar(dlcbEstacao, &QComboBox::currentIndexChanged, this, [this] { CarregarSessoes(); });
    Ligar(edtData, &QDateEdit::editingFinished, this, [this] { CarregarSessoes(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelMovCaixaPDVs::btnOkClick);
}

bool TfrmDlgParamRelMovCaixaPDVs::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == edtData && Evento->type() == QEvent::KeyPress) {
        // Whole days whatever part of the date the cursor is on; the
        // sessions wait until the edit is left.
        const int passo = [&] {
            switch (static_cast<QKeyEvent*>(Evento)->key()) {
            case Qt::Key_PageUp: return 10;
            case Qt::Key_PageDown: return -10;
            case Qt::Key_Up: return 1;
            case Qt::Key_Down: return -1;
            default: return 0;
            }
        }();
        if (passo) {
            edtData->setDate(edtData->date().addDays(passo));
            return true;
        }
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Objeto, Evento);
}

void TfrmDlgParamRelMovCaixaPDVs::CarregarSessoes() {
    const QVariant estacao = EstacaoEscolhida(*dlcbEstacao);
    if (estacao.isNull()) return;
    cboSessoes->clear();
    for (int s : TFechamentoCaixa::SessoesDoDia(estacao.toInt(), edtData->date())) cboSessoes->addItem(QString::number(s));
    cboSessoes->setCurrentIndex(cboSessoes->count() ? 0 : -1);
    lblAlerta->setVisible(cboSessoes->count() == 0);
}

void TfrmDlgParamRelMovCaixaPDVs::btnOkClick() {
    const QVariant estacao = EstacaoEscolhida(*dlcbEstacao);
    if (estacao.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Escolha uma estação válida e tente novamente"));
    bool ok = false;
    const int sessao = cboSessoes->currentText().toInt(&ok);
    if (cboSessoes->currentIndex() < 0 || !ok)
        throw uAppCore::EValidationError(QString::fromUtf8("Escolha uma sessão válida e tente novamente"));
    TCaixa caixa(nullptr, estacao.toInt());
    if (rgTipoRel[0]->isChecked())
        TqrFechamentoCaixaSintetico::Visualizar(caixa.GetCaixaID(), sessao);
    else if (rgTipoRel[1]->isChecked())
        TqrMovimCxAnalit::Visualizar(caixa.GetCaixaID(), sessao);
    else
        TqrFechamentoCaixa::Visualizar(caixa.GetCaixaID(), sessao, chkExibirDetalhes->isChecked());
}

void TfrmDlgParamRelMovCaixaPDVs::Abrir() {
    TFormPtr<TfrmDlgParamRelMovCaixaPDVs> f(TForm::Create<TfrmDlgParamRelMovCaixaPDVs>());
    f->ShowModal();
}
