#include "fmManSituacoesOP.h"

#include "fmDlgPesquisaSituacoesOP.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmOrdemProducao.h>
#include <dmOrdemProducaoSituacoes.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmManSituacoesOP_impl {

const QString ProgramaSituacoes = QStringLiteral("SIT_ORD_PRODUC");

void PreencherFases(QComboBox& Fases, const QStringList& Codigos) {
    Fases.clear();
    for (const QString& c : Codigos) Fases.addItem(TOrdemProducao::DescricaoFase(c, false), c);
    Fases.setCurrentIndex(-1);
}

}  // namespace fmManSituacoesOP_impl

using namespace fmManSituacoesOP_impl;

TfrmManSituacoesOP::TfrmManSituacoesOP(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmManSituacoesOP"));
    SetCaption(QStringLiteral("Cadastro de Situações da Ordem de Produção"));
    SetClientSize(560, 220);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnIncluir = new QPushButton(QStringLiteral("Incluir"), this);
    btnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    for (QPushButton* b : {btnIncluir, btnGravar, btnExcluir, btnCancelar}) botoes->addWidget(b);
    botoes->addStretch(1);
    corpo->addLayout(botoes);
    auto* g = new QGridLayout;
    edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->setFixedWidth(90);
    spdFindSituacoes = new QToolButton(this);
    spdFindSituacoes->setObjectName(QStringLiteral("spdFindSituacoes"));
    spdFindSituacoes->setText(QStringLiteral("..."));
    edtDescricao = new TztEdit(this, QStringLiteral("edtDescricao"));
    edtDescricao->SetMaxLength(30);
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(QStringLiteral("cbbStatus"));
    for (const QString& s : {CodigosOP::Lancada, CodigosOP::Cancelada, CodigosOP::Aberta, CodigosOP::Fechada})
        cbbStatus->addItem(TOrdemProducao::DescricaoStatus(s, false), s);
    cbbFases = new QComboBox(this);
    cbbFases->setObjectName(QStringLiteral("cbbFases"));
    g->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    g->addWidget(edtCodigo, 0, 1);
    g->addWidget(spdFindSituacoes, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), this), 1, 0);
    g->addWidget(edtDescricao, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Status da OP:"), this), 2, 0);
    g->addWidget(cbbStatus, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Fase da OP:"), this), 3, 0);
    g->addWidget(cbbFases, 3, 1, 1, 2);
    g->setColumnStretch(3, 1);
    corpo->addLayout(g);
    corpo->addStretch(1);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmManSituacoesOP::edtCodigoExit);
    Ligar(spdFindSituacoes, &QToolButton::clicked, this, &TfrmManSituacoesOP::spdFindSituacoesClick);
    Ligar(btnIncluir, &QPushButton::clicked, this, &TfrmManSituacoesOP::Incluir);
    Ligar(btnGravar, &QPushButton::clicked, this, &TfrmManSituacoesOP::Gravar);
    Ligar(btnExcluir, &QPushButton::clicked, this, &TfrmManSituacoesOP::Excluir);
    Ligar(btnCancelar, &QPushButton::clicked, this, &TfrmManSituacoesOP::Cancelar);
    Ligar(cbbStatus, &QComboBox::currentIndexChanged, this, &TfrmManSituacoesOP::cbbStatusChange);
    Cancelar();
}

void TfrmManSituacoesOP::cbbStatusChange() {
    if (FInserindo) PreencherFases(*cbbFases, TOrdemProducaoSituacoes::FasesDoStatus(cbbStatus->currentData().toString()));
}

void TfrmManSituacoesOP::edtCodigoExit() {
    if (FInserindo || edtCodigo->AsInteger() <= 0) return;
    TSituacaoOP s;
    if (!TOrdemProducaoSituacoes::Carregar(TDBContext::Compartilhado(), int(edtCodigo->AsInteger()), s)) {
        FId = 0;
        edtDescricao->SetText(QString());
        edtCodigo->setFocus();
        MostrarAviso(QStringLiteral("Situação não cadastrada"));
        return;
    }
    FId = s.Id;
    edtDescricao->SetText(s.Descricao);
    cbbStatus->setCurrentIndex(cbbStatus->findData(s.StatusOP));
    PreencherFases(*cbbFases, TOrdemProducaoSituacoes::FasesDoStatus(s.StatusOP));
    cbbFases->setCurrentIndex(cbbFases->findData(s.FaseOP));
}

void TfrmManSituacoesOP::spdFindSituacoesClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaSituacoesOP::Pesquisar(codigo) || FInserindo) return;
    edtCodigo->SetAsInteger(codigo);
    edtCodigo->setFocus();
    edtCodigoExit();
}

void TfrmManSituacoesOP::Incluir() {
    ExigirDireito(ProgramaSituacoes, &TPermissoes::PodeIncluir);
    FInserindo = true;
    FId = 0;
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtCodigo->setEnabled(false);
    edtDescricao->SetText(QString());
    cbbStatus->setEnabled(true);
    cbbFases->setEnabled(true);
    cbbStatus->setCurrentIndex(-1);
    cbbFases->clear();
    cbbStatus->setFocus();
}

void TfrmManSituacoesOP::Gravar() {
    if (!FInserindo && FId == 0) return;
    if (!FInserindo) ExigirDireito(ProgramaSituacoes, &TPermissoes::PodeAlterar);
    if (FInserindo && cbbStatus->currentIndex() < 0) {
        cbbStatus->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Necessário informar o Status antes da Fase"));
    }
    TSituacaoOP s{FInserindo ? 0 : FId, edtDescricao->Text(), cbbStatus->currentData().toString(),
                  cbbFases->currentData().toString()};
    ExecutarNaTransacao([&](TDBContext Ctx) { TOrdemProducaoSituacoes::Gravar(Ctx, s); });
    FInserindo = false;
    FId = s.Id;
    edtCodigo->setEnabled(true);
    edtCodigo->SetAsInteger(s.Id);
    edtDescricao->SetText(s.Descricao);
    cbbStatus->setEnabled(false);
    cbbFases->setEnabled(false);
}

void TfrmManSituacoesOP::Excluir() {
    if (FInserindo || FId == 0) return;
    ExigirDireito(ProgramaSituacoes, &TPermissoes::PodeExcluir);
    if (!Confirmar(QStringLiteral("Confirma exclusão da situação?"), QStringLiteral("Exclusão"))) return;
    const int id = FId;
    ExecutarNaTransacao([&](TDBContext Ctx) { TOrdemProducaoSituacoes::Excluir(Ctx, id); });
    Cancelar();
    edtCodigo->SetText(QString());
}

void TfrmManSituacoesOP::Cancelar() {
    FInserindo = false;
    edtCodigo->setEnabled(true);
    if (edtCodigo->Text() == u"(Auto)") edtCodigo->SetText(QString());
    cbbStatus->setEnabled(false);
    cbbFases->setEnabled(false);
    PreencherFases(*cbbFases, {CodigosOP::Preparacao, CodigosOP::Producao, CodigosOP::Pausada, CodigosOP::Finalizada});
    edtCodigoExit();
}

void TfrmManSituacoesOP::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodigo) {
        Key = 0;
        spdFindSituacoesClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
