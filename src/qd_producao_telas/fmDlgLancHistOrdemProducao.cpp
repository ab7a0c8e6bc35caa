#include "fmDlgLancHistOrdemProducao.h"

#include "fmDlgPesquisaOrdemProducao.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmOrdemProducao.h>
#include <uAppCoreExcecoes.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TfrmDlgLancHistOrdemProducao::TfrmDlgLancHistOrdemProducao(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgLancHistOrdemProducao"));
    SetCaption(QStringLiteral("Lançamento de Histórico da Ordem de Produção"));
    SetClientSize(560, 170);
    btnOk->SetModalResult(mrNone);
    btnAjuda->setVisible(false);
    auto* g = new QGridLayout(Corpo());
    edtOP = new TztEdit(Corpo(), QStringLiteral("edtOP"));
    edtOP->setFixedWidth(110);
    spdFindOP = new QToolButton(Corpo());
    spdFindOP->setText(QStringLiteral("..."));
    edtCodProduto = CaixaLeitura(Corpo(), "edtCodProduto");
    edtDescProduto = CaixaLeitura(Corpo(), "edtDescProduto");
    edtObs = new TztEdit(Corpo(), QStringLiteral("edtObs"));
    edtObs->SetMaxLength(200);
    g->addWidget(new QLabel(QStringLiteral("Ordem Produção:"), Corpo()), 0, 0);
    g->addWidget(edtOP, 0, 1);
    g->addWidget(spdFindOP, 0, 2);
    g->addWidget(edtCodProduto, 1, 1);
    g->addWidget(edtDescProduto, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Observação:"), Corpo()), 2, 0);
    g->addWidget(edtObs, 2, 1, 1, 4);
    Ligar(edtOP, &TztCustomEdit::Exit, this, &TfrmDlgLancHistOrdemProducao::edtOPExit);
    Ligar(spdFindOP, &QToolButton::clicked, this, [this] {
        QString codigo;
        if (!TfrmDlgPesquisaOrdemProducao::Pesquisar(codigo)) return;
        edtOP->SetText(codigo);
        edtOPExit();
    });
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgLancHistOrdemProducao::btnOkClick);
}

void TfrmDlgLancHistOrdemProducao::edtOPExit() {
    MostrarProdutoDaOrdem(edtOP->Text(), *edtCodProduto, *edtDescProduto);
}

void TfrmDlgLancHistOrdemProducao::btnOkClick() {
    TOrdemProducao ordem;
    const QString cod = edtOP->Text().trimmed();
    if (!ordem.FindByCodOrdem(cod)) {
        edtOP->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Ordem de Produção inválida"));
    }
    if (edtObs->Text().trimmed().isEmpty()) {
        edtObs->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Necessário incluir a observação"));
    }
    for (const QString& s : {CodigosOP::Cancelada, CodigosOP::Fechada})
        if (ordem.GetStatus() == s)
            throw uAppCore::EValidationError(
                QStringLiteral("Não foi possivel lançar, pois a Ordem de Produção está com o status de %1")
                    .arg(TOrdemProducao::DescricaoStatus(s, true)));
    bool ok = false;
    const QString obs = edtObs->Text().toUpper();
    ExecutarNaTransacao([&](TDBContext Ctx) { ok = TOrdemProducaoHistorico::Registrar(Ctx, cod, obs); });
    if (!ok) {
        edtOP->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Não foi possível registrar o histórico da OP %1!").arg(cod));
    }
    MostrarInformacao(QStringLiteral("Histórico da OP %1 registrado com sucesso!").arg(cod));
    SetModalResult(mrOk);
}

void TfrmDlgLancHistOrdemProducao::Executar() {
    TFormPtr<TfrmDlgLancHistOrdemProducao> f(TForm::Create<TfrmDlgLancHistOrdemProducao>());
    f->ShowModal();
}
