#include "fmLanRequisicaoProducao.h"

#include "fmDlgPesquisaRequisicoesProducao.h"
#include "repOrdemProducao.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmOrdemProducao.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmLanRequisicaoProducao_impl {

enum { ReqCodigo, ReqReferencia, ReqDescricao, ReqUn, ReqSolicitada, ReqAtendida };

const QString ProgramaRequisicao = QStringLiteral("LANREQUISICAO");

}  // namespace fmLanRequisicaoProducao_impl

using namespace fmLanRequisicaoProducao_impl;

TfrmLanRequisicaoProducao::TfrmLanRequisicaoProducao(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmLanRequisicaoProducao"));
    SetCaption(QStringLiteral("Requisições de Estoque para Produção"));
    SetClientSize(760, 575);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnAtender = new QPushButton(QStringLiteral("Atender"), this);
    btnAtender->setObjectName(QStringLiteral("btnAtender"));
    btnNaoAtender = new QPushButton(QStringLiteral("Não atender"), this);
    btnNaoAtender->setObjectName(QStringLiteral("btnNaoAtender"));
    tbImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    for (QPushButton* b : {btnAtender, btnNaoAtender, tbImprimir, fechar}) botoes->addWidget(b);
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    auto* g = new QGridLayout;
    dbeNumRequisicao = new TztEdit(this, QStringLiteral("dbeNumRequisicao"));
    dbeNumRequisicao->SetEditStyle(esInteger);
    dbeNumRequisicao->setFixedWidth(90);
    spdFindRequisicao = new QToolButton(this);
    spdFindRequisicao->setObjectName(QStringLiteral("spdFindRequisicao"));
    spdFindRequisicao->setText(QStringLiteral("..."));
    spdFindRequisicao->setToolTip(QStringLiteral("Clique aqui para pesquisar as Requisições."));
    edtRequisitante = CaixaLeitura(this, "edtRequisitante");
    edtRequisitante->setFixedWidth(60);
    edtNomeRequisitante = CaixaLeitura(this, "edtNomeRequisitante");
    edtDataHoraLanc = CaixaLeitura(this, "edtDataHoraLanc");
    edtDataHoraAtend = CaixaLeitura(this, "edtDataHoraAtend");
    dvcbStatus = CaixaLeitura(this, "dvcbStatus");
    edtDataHoraLanc->setMinimumWidth(170);
    edtDataHoraAtend->setMinimumWidth(170);
    dvcbStatus->setMinimumWidth(210);
    lblNrOP = new QLabel(this);
    lblNrOP->setObjectName(QStringLiteral("lblNrOP"));
    lblNrOP->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    g->addWidget(new QLabel(QStringLiteral("Número:"), this), 0, 0);
    g->addWidget(dbeNumRequisicao, 0, 1);
    g->addWidget(spdFindRequisicao, 0, 2);
    g->addWidget(lblNrOP, 0, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Requisitante:"), this), 1, 0);
    g->addWidget(edtRequisitante, 1, 1);
    g->addWidget(edtNomeRequisitante, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Data/Hora:"), this), 2, 0);
    g->addWidget(edtDataHoraLanc, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Data Atendimento:"), this), 2, 3);
    g->addWidget(edtDataHoraAtend, 2, 4);
    g->addWidget(new QLabel(QStringLiteral("Status:"), this), 3, 0);
    g->addWidget(dvcbStatus, 3, 1, 1, 2);
    corpo->addLayout(g);
    dbgItens = new QTableWidget(this);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setToolTip(
        QStringLiteral("A quantidade atendida só pode ser alterada por quem está na central de distribuição"));
    PrepararGrade(*dbgItens, {{QStringLiteral("Codigo"), 80},
                              {QStringLiteral("Referência"), 90},
                              {QStringLiteral("Descrição"), 260},
                              {QStringLiteral("Un"), 40},
                              {QStringLiteral("Qt Solicit"), 90},
                              {QStringLiteral("Qt Atendida"), 90}});
    dbgItens->setEditTriggers(QAbstractItemView::AllEditTriggers);
    corpo->addWidget(dbgItens, 1);
    corpo->addWidget(new QLabel(QStringLiteral("Observações:"), this));
    memObservacoes = new QPlainTextEdit(this);
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setReadOnly(true);
    memObservacoes->setMaximumHeight(70);
    corpo->addWidget(memObservacoes);

    Ligar(dbeNumRequisicao, &TztCustomEdit::Exit, this, &TfrmLanRequisicaoProducao::dbeNumRequisicaoExit);
    Ligar(spdFindRequisicao, &QToolButton::clicked, this, &TfrmLanRequisicaoProducao::spdFindRequisicaoClick);
    Ligar(btnAtender, &QPushButton::clicked, this, &TfrmLanRequisicaoProducao::btnAtenderClick);
    Ligar(btnNaoAtender, &QPushButton::clicked, this, &TfrmLanRequisicaoProducao::btnNaoAtenderClick);
    Ligar(tbImprimir, &QPushButton::clicked, this, &TfrmLanRequisicaoProducao::tbImprimirClick);
    Ligar(fechar, &QPushButton::clicked, this, [this] { Close(); });
    Limpar();
}

TfrmLanRequisicaoProducao* TfrmLanRequisicaoProducao::Exibir(int Numero) {
    auto* f = TForm::Create<TfrmLanRequisicaoProducao>();
    f->Show();
    if (Numero > 0) {
        f->dbeNumRequisicao->SetAsInteger(Numero);
        Guard([f] { f->dbeNumRequisicaoExit(); });
    }
    return f;
}

void TfrmLanRequisicaoProducao::Limpar() {
    FRequisicao = {};
    FItens.clear();
    for (TztEdit* e : {edtRequisitante, edtNomeRequisitante, edtDataHoraLanc, edtDataHoraAtend, dvcbStatus})
        e->SetText(QString());
    lblNrOP->setText(QString());
    dbgItens->setRowCount(0);
    memObservacoes->setPlainText(QString());
    for (QPushButton* b : {btnAtender, btnNaoAtender, tbImprimir}) b->setEnabled(false);
}

void TfrmLanRequisicaoProducao::dbeNumRequisicaoExit() {
    const int numero = int(dbeNumRequisicao->AsInteger());
    Limpar();
    if (numero <= 0) return;
    if (!TRequisicoesProducao::Carregar(TDBContext::Compartilhado(), numero, FRequisicao, &FItens)) {
        dbeNumRequisicao->setFocus();
        MostrarAviso(QStringLiteral("Requisição não encontrada!"));
        return;
    }
    TOrdemProducao ordem;
    if (!ordem.LocalizarPorRequisicao(numero)) {
        Limpar();
        dbeNumRequisicao->setFocus();
        MostrarAviso(QStringLiteral("A requisição não é de Produção!"));
        return;
    }
    const bool aguardando = FRequisicao.Status == u"D";
    lblNrOP->setText(QStringLiteral("No da Ordem de Produção: ") + ordem.GetCodOrdem());
    edtRequisitante->SetText(QString::number(FRequisicao.RequisitanteId));
    edtNomeRequisitante->SetText(FRequisicao.NomeRequisitante);
    edtDataHoraLanc->SetText(TextoDataHora(FRequisicao.DhLanc, {}, true));
    edtDataHoraAtend->SetText(TextoDataHora(FRequisicao.DhAtend, {}, true));
    dvcbStatus->SetText(TRequisicoesProducao::DescricaoStatus(FRequisicao.Status).toUpper());
    memObservacoes->setPlainText(FRequisicao.Observacoes);
    dbgItens->setRowCount(int(FItens.size()));
    for (int i = 0; i < FItens.size(); ++i) {
        const TItemRequisicaoProducao& it = FItens[i];
        Celula(*dbgItens, i, ReqCodigo, it.CodProduto);
        Celula(*dbgItens, i, ReqReferencia, it.Referencia);
        Celula(*dbgItens, i, ReqDescricao, it.Descricao);
        Celula(*dbgItens, i, ReqUn, it.Un);
        Celula(*dbgItens, i, ReqSolicitada, TextoQuantidade(it.Qtde), true);
        // Waiting for service, the served quantity starts as the one asked.
        Celula(*dbgItens, i, ReqAtendida, TextoQuantidade(aguardando ? it.Qtde : it.QtdeAtendida), true);
        for (int c = 0; c < dbgItens->columnCount(); ++c)
            if (c != ReqAtendida || !aguardando)
                dbgItens->item(i, c)->setFlags(dbgItens->item(i, c)->flags() & ~Qt::ItemIsEditable);
    }
    btnAtender->setEnabled(aguardando);
    btnNaoAtender->setEnabled(aguardando);
    tbImprimir->setEnabled(true);
    if (FRequisicao.Status == u"C") MostrarAviso(QStringLiteral("Não é possivel alterar uma requisição cancelada!"));
}

void TfrmLanRequisicaoProducao::spdFindRequisicaoClick() {
    ExigirDireito(ProgramaRequisicao, &TPermissoes::PodeConsultar);
    int id = 0;
    if (!TfrmDlgPesquisaRequisicoesProducao::Pesquisar(id)) return;
    dbeNumRequisicao->SetAsInteger(id);
    dbeNumRequisicaoExit();
}

QList<QPair<int, double>> TfrmLanRequisicaoProducao::QuantidadesDigitadas() const {
    QList<QPair<int, double>> lista;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < FItens.size(); ++i) {
        const QString t = dbgItens->item(i, ReqAtendida)->text().trimmed();
        bool ok = false;
        const double v = br.toDouble(t, &ok);
        if (!ok)
            throw uAppCore::EValidationError(
                QStringLiteral("Quantidade atendida inválida no material %1: %2").arg(FItens[i].CodProduto, t));
        lista.append({FItens[i].ItemId, v});
    }
    return lista;
}

void TfrmLanRequisicaoProducao::btnAtenderClick() {
    ExigirDireito(ProgramaRequisicao, &TPermissoes::PodeAlterar);
    if (FRequisicao.Status != u"D")
        throw uAppCore::EValidationError(QStringLiteral("Requisição não está aguardando atendimento"));
    const QList<QPair<int, double>> quantidades = QuantidadesDigitadas();
    if (!Confirmar(QStringLiteral("Confirma atendimento da requisição?"), QStringLiteral("Atender Requisição"))) return;
    const int id = FRequisicao.Id;
    ExecutarNaTransacao([&](TDBContext Ctx) { TRequisicoesProducao::Atender(Ctx, id, quantidades); });
    Limpar();
    dbeNumRequisicao->setFocus();
    MostrarInformacao(QStringLiteral("Registro Gravado com Sucesso!"));
}

void TfrmLanRequisicaoProducao::btnNaoAtenderClick() {
    ExigirDireito(ProgramaRequisicao, &TPermissoes::PodeAlterar);
    if (FRequisicao.Status != u"D")
        throw uAppCore::EValidationError(QStringLiteral("Requisição não está aguardando atendimento"));
    if (!Confirmar(QStringLiteral("Confirma NÃO atendimento da requisição?"), QStringLiteral("NÃO Atender Requisição")))
        return;
    const int id = FRequisicao.Id;
    ExecutarNaTransacao([&](TDBContext Ctx) { TRequisicoesProducao::NaoAtender(Ctx, id); });
    Limpar();
    dbeNumRequisicao->setFocus();
    MostrarInformacao(QStringLiteral("Registro Gravado com Sucesso!"));
}

void TfrmLanRequisicaoProducao::tbImprimirClick() {
    ExigirDireito(ProgramaRequisicao, &TPermissoes::PodeImprimir);
    if (FRequisicao.Id > 0) TqrRequisicaoProducao::Imprimir(FRequisicao.Id);
}

void TfrmLanRequisicaoProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == dbeNumRequisicao) {
        Key = 0;
        spdFindRequisicaoClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
