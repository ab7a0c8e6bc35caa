#include "fmDlgMovIniciarOP.h"

#include "fmDlgPesquisaOrdemProducao.h"
#include "fmDlgPesquisaSituacoesOP.h"
#include "repOrdemProducao.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmRequisicoesProducao.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgMovIniciarOP_impl {

struct TTextosMovimento {
    const char* Titulo;
    const char* Botao;
    const char* Explicacao;
    const char* Pergunta;
    const char* TituloPergunta;
    const char* Sucesso;
};

TTextosMovimento Textos(TMovimentoOP M) {
    switch (M) {
    case TMovimentoOP::Pausar:
        return {"Pausar Ordem de Produção", "Pausar",
                "A ordem de produção precisa estar ABERTA e em PRODUÇÃO para ser pausada.",
                "ATENÇÃO! Você irá pausar uma ordem de produção. Confirma pausa?", "Pausar OP",
                "Produção Pausada com sucesso"};
    case TMovimentoOP::Cancelar:
        return {"Cancelar Ordem de Produção", "OK",
                "A ordem de produção precisa estar LANÇADA e em PREPARAÇÃO, ou PAUSADA, para ser cancelada. A "
                "requisição de estoque é cancelada com ela e o material que não foi consumido volta ao estoque de "
                "matéria-prima.",
                "ATENÇÃO! Você irá CANCELAR a ordem de produção. Confirma o cancelamento?", "Cancelar OP",
                "Produção Cancelada com sucesso"};
    case TMovimentoOP::Apontar:
        return {"Apontamento de Ordem de Produção", "Apontar",
                "A ordem de produção precisa estar ABERTA, em PRODUÇÃO ou PAUSADA. A quantidade apontada entra no "
                "estoque do produto.",
                "ATENÇÃO! Isso irá alimentar o estoque de produtos. Confirma apontamento?", "Apontameto OP",
                "Produção Apontada com sucesso!"};
    case TMovimentoOP::Finalizar:
        return {"Finalizar Ordem de Produção", "Finalizar",
                "A ordem de produção precisa estar ABERTA, em PRODUÇÃO ou PAUSADA. Informe o destino do material "
                "que sobrou: o que se perdeu e o que volta ao estoque de matéria-prima.",
                "ATENÇÃO! Você irá finalizar uma ordem de produção. Confirma finalização?", "Finalizar OP",
                "Produção finalizada com sucesso!"};
    case TMovimentoOP::Iniciar:
        break;
    }
    return {"Iniciar/Reiniciar Ordem de Produção", "Iniciar",
            "A ordem de produção precisa estar LANÇADA e em PREPARAÇÃO, ou PAUSADA para ser reiniciada. A "
            "requisição de estoque da ordem precisa ter sido atendida.",
            "ATENÇÃO! Você irá iniciar a ordem de produção. Confirma inicialização?", "Iniciar OP",
            "Produção Iniciada/Reiniciada com sucesso. Clique em OK para imprimir"};
}

// A grey box with its label on the left, at Linha and Coluna of Grade.
TztEdit* CampoLeitura(QGridLayout& Grade, const char* Rotulo, const char* Nome, int Linha, int Coluna,
                      int Colunas = 1) {
    QWidget* pai = Grade.parentWidget();
    TztEdit* e = CaixaLeitura(pai, Nome);
    Grade.addWidget(new QLabel(QString::fromUtf8(Rotulo), pai), Linha, Coluna);
    Grade.addWidget(e, Linha, Coluna + 1, 1, Colunas);
    return e;
}

}  // namespace fmDlgMovIniciarOP_impl

using namespace fmDlgMovIniciarOP_impl;

TfrmDlgMovIniciarOP::TfrmDlgMovIniciarOP(TMovimentoOP Movimento, QWidget* Owner)
    : TfrmDlgOkCancelHelp(Owner), FMovimento(Movimento) {
    CriarComponentes();
}

void TfrmDlgMovIniciarOP::CriarComponentes() {
    const TTextosMovimento t = Textos(FMovimento);
    setObjectName(QStringLiteral("frmDlgMovOP"));
    SetCaption(QString::fromUtf8(t.Titulo));
    SetClientSize(640, 560);
    SetKeyPreview(true);
    btnOk->SetCaption(QString::fromUtf8(t.Botao));
    btnOk->SetModalResult(mrNone);
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    btnAjuda->setVisible(false);

    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(12, 8, 12, 4);
    auto* titulo = new QLabel(QString::fromUtf8(t.Titulo), Corpo());
    titulo->setObjectName(QStringLiteral("lblNomeConsulta"));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: rgb(0, 0, 128);"));
    corpo->addWidget(titulo);

    auto* ordem = new QGridLayout;
    edtOP = new TztEdit(Corpo(), QStringLiteral("edtOP"));
    edtOP->setFixedWidth(110);
    spdFindOP = new QToolButton(Corpo());
    spdFindOP->setObjectName(QStringLiteral("spdFindOP"));
    spdFindOP->setText(QStringLiteral("..."));
    spdFindOP->setToolTip(QStringLiteral("Pesquisar ordens de produção (F3)"));
    edtCodProduto = CaixaLeitura(Corpo(), "edtCodProduto");
    edtCodProduto->setFixedWidth(90);
    edtDescProduto = CaixaLeitura(Corpo(), "edtDescProduto");
    ordem->addWidget(new QLabel(QStringLiteral("Ordem Produção:"), Corpo()), 0, 0);
    ordem->addWidget(edtOP, 0, 1);
    ordem->addWidget(spdFindOP, 0, 2);
    ordem->addWidget(new QLabel(QStringLiteral("Produto:"), Corpo()), 1, 0);
    ordem->addWidget(edtCodProduto, 1, 1);
    ordem->addWidget(edtDescProduto, 1, 2, 1, 4);
    corpo->addLayout(ordem);

    auto* atual = new QGroupBox(QStringLiteral("Situação Atual da OP"), Corpo());
    auto* ga = new QGridLayout(atual);
    edtStatusAtual = CampoLeitura(*ga, "Status:", "edtStatusAtual", 0, 0);
    edtFaseAtual = CampoLeitura(*ga, "Fase:", "edtFaseAtual", 0, 2);
    edtSituacaoAtual = CampoLeitura(*ga, "Situação:", "edtSituacaoAtual", 1, 0, 3);
    edtNrReq = CampoLeitura(*ga, "Requisição:", "edtNrReq", 2, 0);
    edtStatusReq = CampoLeitura(*ga, "Status Req.:", "edtStatusReq", 2, 2);
    corpo->addWidget(atual);

    auto* detalhes = new QGroupBox(QStringLiteral("Detalhes Atuais da OP"), Corpo());
    auto* gd = new QGridLayout(detalhes);
    edtDtLancamento = CampoLeitura(*gd, "Lançamento:", "edtDtLancamento", 0, 0);
    edtQtdeProduzir = CampoLeitura(*gd, "Qtde a Produzir:", "edtQtdeProduzir", 0, 2);
    edtDtInicioProducao = CampoLeitura(*gd, "Início Produção:", "edtDtInicioProducao", 1, 0);
    edtQtdeProduzida = CampoLeitura(*gd, "Qtde Produzida:", "edtQtdeProduzida", 1, 2);
    edtDtFimProducao = CampoLeitura(*gd, "Fim Produção:", "edtDtFimProducao", 2, 0);
    edtQtdeNaoProduzida = CampoLeitura(*gd, "Qtde Não Produzida:", "edtQtdeNaoProduzida", 2, 2);
    corpo->addWidget(detalhes);

    grpNova = new QGroupBox(QStringLiteral("Nova Situação da OP"), Corpo());
    FGradeNova = new QGridLayout(grpNova);
    edtCodSituacao = new TztEdit(grpNova, QStringLiteral("edtCodSituacao"));
    edtCodSituacao->SetEditStyle(esInteger);
    edtCodSituacao->setFixedWidth(80);
    spdFindSituacoes = new QToolButton(grpNova);
    spdFindSituacoes->setObjectName(QStringLiteral("spdFindSituacoes"));
    spdFindSituacoes->setText(QStringLiteral("..."));
    edtSituacaoNova = CaixaLeitura(grpNova, "edtSituacaoNova");
    edtStatusNovo = CaixaLeitura(grpNova, "edtStatusNovo");
    edtFaseNova = CaixaLeitura(grpNova, "edtFaseNova");
    edtObs = new TztEdit(grpNova, QStringLiteral("edtObs"));
    edtObs->SetMaxLength(100);
    FGradeNova->addWidget(new QLabel(QStringLiteral("Situação:"), grpNova), 0, 0);
    FGradeNova->addWidget(edtCodSituacao, 0, 1);
    FGradeNova->addWidget(spdFindSituacoes, 0, 2);
    FGradeNova->addWidget(edtSituacaoNova, 0, 3, 1, 3);
    FGradeNova->addWidget(new QLabel(QStringLiteral("Status:"), grpNova), 1, 0);
    FGradeNova->addWidget(edtStatusNovo, 1, 1, 1, 2);
    FGradeNova->addWidget(new QLabel(QStringLiteral("Fase:"), grpNova), 1, 3);
    FGradeNova->addWidget(edtFaseNova, 1, 4, 1, 2);
    FGradeNova->addWidget(new QLabel(QStringLiteral("Observação:"), grpNova), 2, 0);
    FGradeNova->addWidget(edtObs, 2, 1, 1, 5);
    corpo->addWidget(grpNova);

    memExplicacao = new QPlainTextEdit(Corpo());
    memExplicacao->setObjectName(QStringLiteral("memExplicacao"));
    memExplicacao->setReadOnly(true);
    memExplicacao->setPlainText(QString::fromUtf8(t.Explicacao));
    memExplicacao->setMaximumHeight(60);
    corpo->addWidget(memExplicacao);

    Ligar(edtOP, &TztCustomEdit::Exit, this, &TfrmDlgMovIniciarOP::edtOPExit);
    Ligar(edtCodSituacao, &TztCustomEdit::Exit, this, &TfrmDlgMovIniciarOP::edtCodSituacaoExit);
    Ligar(spdFindOP, &QToolButton::clicked, this, &TfrmDlgMovIniciarOP::spdFindOPClick);
    Ligar(spdFindSituacoes, &QToolButton::clicked, this, &TfrmDlgMovIniciarOP::spdFindSituacoesClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgMovIniciarOP::btnOkClick);
}

void TfrmDlgMovIniciarOP::LimparCampos() {
    for (TztEdit* e : {edtCodProduto, edtDescProduto, edtSituacaoAtual, edtStatusAtual, edtFaseAtual, edtDtLancamento,
                       edtDtInicioProducao, edtDtFimProducao, edtQtdeProduzir, edtQtdeProduzida, edtQtdeNaoProduzida,
                       edtCodSituacao, edtSituacaoNova, edtStatusNovo, edtFaseNova, edtObs, edtNrReq, edtStatusReq})
        e->SetText(QString());
    FOrdem = {};
    StatusAtual.clear();
    FaseAtual.clear();
}

void TfrmDlgMovIniciarOP::edtOPExit() {
    if (edtOP->Text().trimmed().isEmpty()) {
        LimparCampos();
        return;
    }
    try {
        FOrdem = TMovimentosOrdemProducao::ValidarOrdem(TDBContext::Compartilhado(), FMovimento, edtOP->Text());
    } catch (const uAppCore::EValidationError& e) {
        LimparCampos();
        MostrarAviso(e.Message());
        return;
    }
    StatusAtual = FOrdem.Status;
    FaseAtual = FOrdem.Fase;
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select p.adescricao, s.descricao from pcp_ordem o left join produtos p on "
                                      "(p.acodproduto = o.acodproduto and p.acodempresa = o.acodempresa) left join "
                                      "pcp_ordem_situacoes s on (s.id = o.situacao_id) where o.id = :id"));
    q.Param("id", FOrdem.Id).Executar();
    edtCodProduto->SetText(FOrdem.CodProduto);
    edtDescProduto->SetText(q.Eof() ? QString() : q.Texto("adescricao"));
    edtSituacaoAtual->SetText(q.Eof() ? QString() : q.Texto("descricao"));
    edtStatusAtual->SetText(TOrdemProducao::DescricaoStatus(FOrdem.Status, true));
    edtFaseAtual->SetText(TOrdemProducao::DescricaoFase(FOrdem.Fase, true));
    edtDtLancamento->SetText(TextoDataHora(FOrdem.DtLancamento, QStringLiteral("")));
    edtDtInicioProducao->SetText(TextoDataHora(FOrdem.DtInicio, QStringLiteral("NÃO INICIADA")));
    edtDtFimProducao->SetText(TextoDataHora(FOrdem.DtFim, QStringLiteral("NÃO FINALIZADA")));
    edtQtdeProduzir->SetText(TextoQuantidade(FOrdem.QtdeProduzir));
    edtQtdeProduzida->SetText(TextoQuantidade(FOrdem.QtdeProduzida));
    edtQtdeNaoProduzida->SetText(TextoQuantidade(FOrdem.QtdeNaoProduzida));
    TCabecalhoRequisicaoProducao req;
    if (TRequisicoesProducao::Carregar(TDBContext::Compartilhado(), FOrdem.RequisicaoId, req)) {
        edtNrReq->SetText(QStringLiteral("%1").arg(req.Id, 5, 10, QLatin1Char('0')));
        edtStatusReq->SetText(TRequisicoesProducao::DescricaoStatus(req.Status).toUpper());
    } else {
        edtNrReq->SetText(QString());
        edtStatusReq->SetText(QString());
    }
}

void TfrmDlgMovIniciarOP::edtCodSituacaoExit() {
    const qint64 codigo = edtCodSituacao->AsInteger();
    if (codigo <= 0) return;
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select descricao, status_op, fase_op from pcp_ordem_situacoes where id = :id "
                                      "and status_op = :s and fase_op = :f"));
    q.Param("id", codigo)
        .Param("s", TMovimentosOrdemProducao::StatusAlvo(FMovimento))
        .Param("f", TMovimentosOrdemProducao::FaseAlvo(FMovimento))
        .Executar();
    if (q.Eof()) {
        for (TztEdit* e : {edtSituacaoNova, edtStatusNovo, edtFaseNova}) e->SetText(QString());
        MostrarAviso(QStringLiteral("Situação não inválida!"));
        return;
    }
    edtSituacaoNova->SetText(q.Texto("descricao"));
    edtStatusNovo->SetText(TOrdemProducao::DescricaoStatus(q.Texto("status_op"), true));
    edtFaseNova->SetText(TOrdemProducao::DescricaoFase(q.Texto("fase_op"), true));
}

void TfrmDlgMovIniciarOP::spdFindOPClick() {
    QString codigo;
    if (!TfrmDlgPesquisaOrdemProducao::Pesquisar(codigo)) return;
    edtOP->SetText(codigo);
    edtOP->setFocus();
    edtOPExit();
}

void TfrmDlgMovIniciarOP::spdFindSituacoesClick() {
    // Only for an order the move admits.
    if (FOrdem.Id == 0) return;
    int codigo = 0;
    if (!TfrmDlgPesquisaSituacoesOP::Pesquisar(codigo, TMovimentosOrdemProducao::StatusAlvo(FMovimento),
                                                TMovimentosOrdemProducao::FaseAlvo(FMovimento)))
        return;
    edtCodSituacao->SetAsInteger(codigo);
    edtCodSituacao->setFocus();
    edtCodSituacaoExit();
}

void TfrmDlgMovIniciarOP::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        if (focusWidget() == edtOP) {
            Key = 0;
            spdFindOPClick();
            return;
        }
        if (focusWidget() == edtCodSituacao) {
            Key = 0;
            spdFindSituacoesClick();
            return;
        }
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}

void TfrmDlgMovIniciarOP::btnOkClick() {
    const TTextosMovimento t = Textos(FMovimento);
    const QString cod = edtOP->Text().trimmed();
    const int situacao = int(edtCodSituacao->AsInteger());
    const QString obs = edtObs->Text();
    const auto validar = [&] {
        try {
            TMovimentosOrdemProducao::Validar(TDBContext::Compartilhado(), FMovimento, cod, situacao);
        } catch (const uAppCore::EValidationError&) {
            (FOrdem.Id == 0 ? static_cast<QWidget*>(edtOP) : static_cast<QWidget*>(edtCodSituacao))->setFocus();
            throw;
        }
    };
    validar();
    if (!Confirmar(QString::fromUtf8(t.Pergunta), QString::fromUtf8(t.TituloPergunta))) return;
    validar();
    ExecutarNaTransacao([&](TDBContext Ctx) {
        switch (FMovimento) {
        case TMovimentoOP::Pausar: TMovimentosOrdemProducao::Pausar(Ctx, cod, situacao, obs); break;
        case TMovimentoOP::Cancelar: TMovimentosOrdemProducao::Cancelar(Ctx, cod, situacao, obs); break;
        default: TMovimentosOrdemProducao::Iniciar(Ctx, cod, situacao, obs); break;
        }
    });
    MostrarInformacao(QString::fromUtf8(t.Sucesso));
    if (FMovimento == TMovimentoOP::Iniciar) TqrOrdemProducao::Imprimir(FOrdem.Id);
    SetModalResult(mrOk);
}
