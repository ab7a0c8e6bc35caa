#include "fmDlgLanContabeis.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <uEditsData.h>
#include <uMovimentacaoRecursos.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDlgLanContabeis::TfrmDlgLanContabeis(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    setObjectName(QStringLiteral("frmDlgLanContabeis"));
    SetCaption(QStringLiteral("Movimentação de Recursos"));
    SetClientSize(560, 260);
    SetKeyPreview(true);
    const QString soAnaliticas = QStringLiteral("ExibirCtasSinteticas=False");
    Credito.Criar(this, "edtCredito", "spdCredito", "lblNomeCredito", soAnaliticas);
    Debito.Criar(this, "edtDebito", "spdDebito", "lblNomeDebito", soAnaliticas);
    edtDescricao = new TztEdit(this, QStringLiteral("edtDescricao"));
    edtDescricao->SetMaxLength(80);
    DigitarMaiusculas(*edtDescricao);
    edtData = NovoEditData(this, QStringLiteral("edtData"));
    edtData->SetAsDateTime(Date());
    edtValor = NovoEditValor(this, "edtValor");

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Conta Crédito"), this), 0, 0);
    AdicionarCampoConta(*g, 0, Credito);
    g->addWidget(new QLabel(QStringLiteral("Contra Débito"), this), 1, 0);
    AdicionarCampoConta(*g, 1, Debito);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), this), 2, 0);
    g->addWidget(edtDescricao, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data"), this), 3, 0);
    g->addWidget(edtData, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), this), 4, 0);
    g->addWidget(edtValor, 4, 1);
    g->setColumnStretch(3, 1);

    btnLancar = new QPushButton(QStringLiteral("Lançar"), this);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnLancar);
    botoes->addWidget(btnFechar);
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(g);
    corpo->addStretch(1);
    corpo->addLayout(botoes);

    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmDlgLanContabeis::btnLancarClick);
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfrmDlgLanContabeis::Executar() {
    TFormPtr<TfrmDlgLanContabeis> f(TForm::Create<TfrmDlgLanContabeis>());
    f->ShowModal();
}

void TfrmDlgLanContabeis::btnLancarClick() {
    const TDateTime data = edtData->AsDateTime();
    LancarMovimentacaoRecursos(TMovimentacaoRecursos{Credito.Codigo(), Debito.Codigo(), ValorDoEdit(*edtValor), data,
                                                     edtDescricao->Text().trimmed(), QStringLiteral("M")});
    MostrarInformacao(QStringLiteral("Lançamento efetuado com sucesso"));
    edtValor->SetAsFloat(0);
    Credito.edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgLanContabeis::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && PesquisarContaComF3(ActiveControl(), {&Credito, &Debito})) {
        Key = 0;
        return;
    }
    TfrmDlgGeneric::FormKeyDown(Key, Shift);
}
