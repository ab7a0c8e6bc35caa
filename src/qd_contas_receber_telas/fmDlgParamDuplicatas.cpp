#include "fmDlgParamDuplicatas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgParamDuplicatas::TfrmDlgParamDuplicatas(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgParamDuplicatas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamDuplicatas"));
    SetCaption(QStringLiteral("Impressão de Duplicatas"));
    SetClientSize(420, 250);
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 10, 12, 4);
    const auto rotulo = [&](int Linha, const char* Texto, QWidget* Controle) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Corpo());
        l->setBuddy(Controle);
        g->addWidget(l, Linha, 0);
    };
    edtDesconto = new TNumEdit(Corpo(), QStringLiteral("edtDesconto"));
    edtDesconto->SetEditStyle(esCurrency);
    edtDesconto->SetDecimals(2);
    edtDesconto->SetDisplaySymbol(false);  // the form prints the amount beside its own "R$"
    edtDesconto->setFixedWidth(110);
    rotulo(0, "Desconto de:", edtDesconto);
    g->addWidget(edtDesconto, 0, 1, Qt::AlignLeft);

    edtAte = new TztEdit(Corpo(), QStringLiteral("edtAte"));
    edtAte->SetEditStyle(esDateTime);
    edtAte->setFixedWidth(110);
    spdAteMais = new TSpeedButton(Corpo(), QStringLiteral("spdAteMais"));
    spdAteMais->setArrowType(Qt::UpArrow);
    spdAteMais->setFixedSize(18, 12);
    spdAteMais->setFocusPolicy(Qt::NoFocus);
    spdAteMenos = new TSpeedButton(Corpo(), QStringLiteral("spdAteMenos"));
    spdAteMenos->setArrowType(Qt::DownArrow);
    spdAteMenos->setFixedSize(18, 12);
    spdAteMenos->setFocusPolicy(Qt::NoFocus);
    auto* setas = new QVBoxLayout;
    setas->setSpacing(0);
    setas->addWidget(spdAteMais);
    setas->addWidget(spdAteMenos);
    auto* ate = new QHBoxLayout;
    ate->setSpacing(2);
    ate->addWidget(edtAte);
    ate->addLayout(setas);
    ate->addStretch();
    rotulo(1, "Até:", edtAte);
    g->addLayout(ate, 1, 1);

    edtCond_Especial = new TztEdit(Corpo(), QStringLiteral("edtCond_Especial"));
    edtCond_Especial->SetMaxLength(39);
    rotulo(2, "Condições Especiais:", edtCond_Especial);
    g->addWidget(edtCond_Especial, 2, 1);

    chkImprimirData = new QCheckBox(QStringLiteral("Imp. Data?"), Corpo());
    chkImprimirData->setObjectName(QStringLiteral("chkImprimirData"));
    chkImprimirData->setChecked(true);
    g->addWidget(chkImprimirData, 3, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);

    edtAte->SetAsDateTime(Date());
    Ligar(spdAteMais, &QToolButton::clicked, this, [this] { MudarAte(1); });
    Ligar(spdAteMenos, &QToolButton::clicked, this, [this] { MudarAte(-1); });
    // The conditions print on the form in capitals, as typed.
    Ligar(edtCond_Especial, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = edtCond_Especial->cursorPosition();
        edtCond_Especial->setText(Texto.toUpper());
        edtCond_Especial->setCursorPosition(cursor);
    });
    setTabOrder(edtDesconto, edtAte);
    setTabOrder(edtAte, edtCond_Especial);
    setTabOrder(edtCond_Especial, chkImprimirData);
}

void TfrmDlgParamDuplicatas::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    edtDesconto->setFocus();
}

void TfrmDlgParamDuplicatas::MudarAte(int Dias) {
    TDateTime data;
    try {
        data = edtAte->AsDateTime();
    } catch (const EConvertError&) {
        data = Date();  // a half-typed date starts again from today
    }
    edtAte->SetAsDateTime(IncDay(data, Dias));
}

void TfrmDlgParamDuplicatas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (QApplication::focusWidget() == edtAte && Shift == 0) {
        const int dias = Key == VK_UP ? 1 : Key == VK_DOWN ? -1 : Key == VK_PRIOR ? 10 : Key == VK_NEXT ? -10 : 0;
        if (dias != 0) {
            MudarAte(dias);
            Key = 0;
            return;
        }
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
