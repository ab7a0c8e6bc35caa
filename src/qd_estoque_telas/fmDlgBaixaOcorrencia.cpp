#include "fmDlgBaixaOcorrencia.h"

#include "dmOcorrencias.h"
#include "fmDlgPesquisaOcorrencias.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TfrmDlgBaixaOcorrencia::TfrmDlgBaixaOcorrencia(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgBaixaOcorrencia"));
    SetCaption(QStringLiteral("Baixa de Ocorrência de Estoque"));
    SetClientSize(440, 170);
    btnAjuda->hide();
    btnCancela->SetCaption(QStringLiteral("&Fechar"));
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 10, 12, 4);
    edtNumero = new TztEdit(Corpo(), QStringLiteral("edtNumero"));
    edtNumero->SetOptions(foNumeric);
    edtNumero->SetMaxLength(6);
    edtNumero->setFixedWidth(90);
    spdFind = new QToolButton(Corpo());
    spdFind->setObjectName(QStringLiteral("spdFind"));
    spdFind->setToolTip(QStringLiteral("Clique aqui para pesquisar as ocorrência"));
    spdFind->setFocusPolicy(Qt::NoFocus);
    cbxStatus = new QComboBox(Corpo());
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    cbxStatus->addItems({QStringLiteral("Enviado/Faturado"), QStringLiteral("Solucionado"), QStringLiteral("Cancelado")});
    lblOcorrencia = new QLabel(Corpo());
    lblOcorrencia->setObjectName(QStringLiteral("lblOcorrencia"));
    // Date, customer and status: a long customer name wraps instead of
    // widening the fixed dialog past its edges.
    lblOcorrencia->setWordWrap(true);
    auto* lblNumero = new QLabel(QStringLiteral("Número da Ocorrência:"), Corpo());
    lblNumero->setBuddy(edtNumero);
    auto* lblStatus = new QLabel(QStringLiteral("Status:"), Corpo());
    lblStatus->setBuddy(cbxStatus);
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtNumero);
    linha->addWidget(spdFind);
    linha->addStretch();
    g->addWidget(lblNumero, 0, 0);
    g->addLayout(linha, 0, 1);
    g->addWidget(lblStatus, 1, 0);
    g->addWidget(cbxStatus, 1, 1);
    g->addWidget(lblOcorrencia, 2, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    setTabOrder(edtNumero, cbxStatus);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgBaixaOcorrencia::btnOkClick);
    Ligar(edtNumero, &TztCustomEdit::Exit, this, &TfrmDlgBaixaOcorrencia::edtNumeroExit);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmDlgBaixaOcorrencia::spdFindClick);
}

void TfrmDlgBaixaOcorrencia::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFind->setIcon(lupa);
    btnOk->setEnabled(false);
}

void TfrmDlgBaixaOcorrencia::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    edtNumero->setFocus();
}

void TfrmDlgBaixaOcorrencia::Abrir() {
    TFormPtr<TfrmDlgBaixaOcorrencia> f(TForm::Create<TfrmDlgBaixaOcorrencia>());
    f->ShowModal();
}

int TfrmDlgBaixaOcorrencia::LerOcorrencia(int Numero) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select e.status, e.data_lanc, c.anome from estoque_retiradas e "
                                       "left join cliente c on (c.acodcliente = e.cliente_id) where e.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Numero);
    q->Open();
    if (q->IsEmpty()) {
        lblOcorrencia->clear();
        return -1;
    }
    const int status = q->Fields()[0].AsInteger();
    lblOcorrencia->setText(QStringLiteral("%1 - %2 - %3")
                               .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), q->Fields()[1].AsDateTime()),
                                    q->Fields()[2].AsString().trimmed(), TOcorrencias::DescricaoStatus(status)));
    return status;
}

void TfrmDlgBaixaOcorrencia::edtNumeroExit() {
    if (QApplication::focusWidget() == btnCancela) return;
    btnOk->setEnabled(false);
    const int numero = edtNumero->Text().trimmed().toInt();
    if (numero <= 0) return;
    const int status = LerOcorrencia(numero);
    if (status < 0) {
        MessageBox(QStringLiteral("Registro não encontrado"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        edtNumero->setFocus();
    } else if (status >= 2) {
        MessageBox(QStringLiteral("Ocorrência já finalizada"), QStringLiteral("Aviso"), MB_OK | MB_ICONERROR);
        lblOcorrencia->clear();
        edtNumero->setFocus();
    } else {
        btnOk->setEnabled(true);
    }
}

void TfrmDlgBaixaOcorrencia::spdFindClick() {
    int id = 0;
    if (!TfrmDlgPesquisaOcorrencias::Pesquisar(id)) return;
    edtNumero->SetText(Format(QStringLiteral("%.6d"), {id}));
    edtNumeroExit();
}

void TfrmDlgBaixaOcorrencia::btnOkClick() {
    const int numero = edtNumero->Text().trimmed().toInt();
    const auto status = TOcorrencias::TStatusBaixa(cbxStatus->currentIndex() + 1);
    {
        TCursorGuard ampulheta;
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        GravarEmTransacao(*sessao, [&] {
            TOcorrencias::Baixar(numero, status, sessao->Contexto());
        });
    }
    btnOk->setEnabled(LerOcorrencia(numero) == 1);
    edtNumero->setFocus();
    MostrarInformacao(QStringLiteral("Baixa efetuada com sucesso"));
}

void TfrmDlgBaixaOcorrencia::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && QApplication::focusWidget() == edtNumero) {
        Key = 0;
        spdFindClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
