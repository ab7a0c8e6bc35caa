#include "fmLanOrdemProducao.h"

#include "fmDlgPesquisaLinhaProducao.h"
#include "fmDlgPesquisaSituacoesOP.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmOrdemProducao.h>
#include <dmProcessosProducao.h>
#include <fmDlgPesquisaProduto.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmLanOrdemProducao_impl {

// "dd/mm/aaaa hh:mm" typed; EValidationError "Data inválida" otherwise.
TDateTime LerDataHora(TztEdit& Edit) {
    const QDateTime d = QDateTime::fromString(Edit.Text().simplified(), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!d.isValid()) {
        Edit.setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Data inválida"));
    }
    return TDateTime(QDate(1899, 12, 30).daysTo(d.date()) + d.time().msecsSinceStartOfDay() / 86400000.0);
}

}  // namespace fmLanOrdemProducao_impl

using namespace fmLanOrdemProducao_impl;

TfrmLanOrdemProducao::TfrmLanOrdemProducao(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmLanOrdemProducao"));
    SetCaption(QStringLiteral("Lançamento de Ordem de Produção"));
    SetClientSize(860, 640);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    edtCodProduto = new TztEdit(this, QStringLiteral("edtCodProduto"));
    edtCodProduto->setFixedWidth(110);
    edtDescricaoProd = CaixaLeitura(this, "edtDescricaoProd");
    edtQtdProduzir = new TztEdit(this, QStringLiteral("edtQtdProduzir"));
    edtQtdProduzir->SetEditStyle(esInteger);
    edtQtdProduzir->setFixedWidth(110);
    edtLinha = new TztEdit(this, QStringLiteral("edtLinha"));
    edtLinha->SetEditStyle(esInteger);
    edtLinha->setFixedWidth(110);
    edtDescricaoLinha = CaixaLeitura(this, "edtDescricaoLinha");
    lblQtdeMin = new QLabel(this);
    lblQtdeMin->setObjectName(QStringLiteral("lblQtdeMin"));
    edtDataInicio = new TztEdit(this, QStringLiteral("edtDataInicio"));
    edtDataInicio->setInputMask(QStringLiteral("99/99/9999   99:99"));
    edtDataFim = new TztEdit(this, QStringLiteral("edtDataFim"));
    edtDataFim->setInputMask(QStringLiteral("99/99/9999   99:99"));
    cboPrioridade = new QComboBox(this);
    cboPrioridade->setObjectName(QStringLiteral("cboPrioridade"));
    cboPrioridade->addItems({QStringLiteral("Alta"), QStringLiteral("Normal"), QStringLiteral("Baixa")});
    edtSituacao = new TztEdit(this, QStringLiteral("edtSituacao"));
    edtSituacao->SetEditStyle(esInteger);
    edtSituacao->setFixedWidth(110);
    edtDescSituacao = CaixaLeitura(this, "edtDescSituacao");
    edtObs = new TztEdit(this, QStringLiteral("edtObs"));
    edtObs->SetMaxLength(100);
    edtObsRequisicao = new TztEdit(this, QStringLiteral("edtObsRequisicao"));
    int l = 0;
    const auto linha = [&](const char* Rotulo, QWidget* A, QWidget* B = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(Rotulo), this), l, 0);
        g->addWidget(A, l, 1);
        if (B) g->addWidget(B, l, 2, 1, 3);
        ++l;
    };
    linha("Produto:", edtCodProduto, edtDescricaoProd);
    linha("Quantidade a Produzir:", edtQtdProduzir, lblQtdeMin);
    linha("Linha de Produção/Montagem:", edtLinha, edtDescricaoLinha);
    g->addWidget(new QLabel(QStringLiteral("Previsão de Produção: Inicio:"), this), l, 0);
    g->addWidget(edtDataInicio, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Fim:"), this), l, 2);
    g->addWidget(edtDataFim, l++, 3);
    linha("Prioridade:", cboPrioridade);
    linha("Situação:", edtSituacao, edtDescSituacao);
    g->addWidget(new QLabel(QStringLiteral("Observações para OP:"), this), l, 0);
    g->addWidget(edtObs, l++, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Observações para Requisição:"), this), l, 0);
    g->addWidget(edtObsRequisicao, l++, 1, 1, 4);
    corpo->addLayout(g);

    auto* botoes = new QHBoxLayout;
    btnAnalisar = new QPushButton(QStringLiteral("Analisar"), this);
    btnAnalisar->setObjectName(QStringLiteral("btnAnalisar"));
    btnLancar = new QPushButton(QStringLiteral("Lançar"), this);
    btnLancar->setObjectName(QStringLiteral("btnLancar"));
    botoes->addWidget(btnAnalisar);
    botoes->addWidget(btnLancar);
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    pgcPaginas = new QTabWidget(this);
    grdMateriais = new QTableWidget(pgcPaginas);
    grdMateriais->setObjectName(QStringLiteral("grdMateriais"));
    PrepararGrade(*grdMateriais, {{QStringLiteral("Código"), 80},
                                  {QStringLiteral("Referência"), 100},
                                  {QStringLiteral("Descrição"), 260},
                                  {QStringLiteral("Qtde Consumo"), 100},
                                  {QStringLiteral("Qtde Atual"), 100},
                                  {QStringLiteral("Qtde Falta"), 90},
                                  {QStringLiteral("Und"), 40}});
    grdRecursos = new QTableWidget(pgcPaginas);
    grdRecursos->setObjectName(QStringLiteral("grdRecursos"));
    PrepararGrade(*grdRecursos, {{QStringLiteral("Recurso"), 300},
                                 {QStringLiteral("Qtde"), 100},
                                 {QStringLiteral("Und"), 50},
                                 {QStringLiteral("Tipo"), 150}});
    pgcPaginas->addTab(grdMateriais, QStringLiteral("Materiais"));
    pgcPaginas->addTab(grdRecursos, QStringLiteral("Recursos"));
    corpo->addWidget(pgcPaginas, 1);
    auto* status = new QHBoxLayout;
    pnlOrdem = new QLabel(this);
    pnlLote = new QLabel(this);
    pnlRequisicao = new QLabel(this);
    for (QLabel* p : {pnlOrdem, pnlLote, pnlRequisicao}) {
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        status->addWidget(p, 1);
    }
    corpo->addLayout(status);

    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmLanOrdemProducao::edtCodProdutoExit);
    Ligar(edtLinha, &TztCustomEdit::Exit, this, &TfrmLanOrdemProducao::edtLinhaExit);
    Ligar(edtSituacao, &TztCustomEdit::Exit, this, &TfrmLanOrdemProducao::edtSituacaoExit);
    Ligar(btnAnalisar, &QPushButton::clicked, this, [this] { Analisar(); });
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmLanOrdemProducao::btnLancarClick);
    LimparTela();
}

void TfrmLanOrdemProducao::LimparTela() {
    for (TztEdit* e : {edtCodProduto, edtDescricaoProd, edtDescricaoLinha, edtDescSituacao, edtObs, edtObsRequisicao,
                       edtDataInicio, edtDataFim})
        e->SetText(QString());
    for (TztEdit* e : {edtQtdProduzir, edtLinha, edtSituacao}) e->SetAsInteger(0);
    lblQtdeMin->setText(QString());
    cboPrioridade->setCurrentIndex(1);
    grdMateriais->setRowCount(0);
    grdRecursos->setRowCount(0);
}

void TfrmLanOrdemProducao::edtCodProdutoExit() {
    const QString codigo = edtCodProduto->Text().trimmed();
    if (QString(codigo).remove(u'0').isEmpty()) {
        edtDescricaoProd->SetText(QString());
        return;
    }
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select adescricao, linha_producao_id from produtos where acodproduto = "
                                      ":acodproduto and acodempresa = :empresa"));
    q.Param("acodproduto", codigo).Param("empresa", EmpresaProducao()).Executar();
    edtDescricaoProd->SetText(QString());
    if (q.Eof()) throw uAppCore::EValidationError(QStringLiteral("Produto Inexistente"));
    if (q.Campo("linha_producao_id").IsNull())
        throw uAppCore::EValidationError(QStringLiteral("Produto não está associado a linha de produção"));
    edtDescricaoProd->SetText(q.Texto("adescricao"));
    edtLinha->SetAsInteger(q.Inteiro("linha_producao_id"));
    edtLinhaExit();
}

void TfrmLanOrdemProducao::edtLinhaExit() {
    TLinhaProducao linha;
    if (!TLinhasProducao::Carregar(TDBContext::Compartilhado(), int(edtLinha->AsInteger()), linha)) {
        edtDescricaoLinha->SetText(QString());
        lblQtdeMin->setText(QString());
        if (edtLinha->AsInteger() != 0) MostrarAviso(QStringLiteral("Linha de produção não encontrada"));
        return;
    }
    edtDescricaoLinha->SetText(linha.Descricao);
    lblQtdeMin->setText(QStringLiteral("Quantidade Mínima para esta Linha Produção: ") +
                        TextoQuantidade(linha.ProducaoMin));
}

void TfrmLanOrdemProducao::edtSituacaoExit() {
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select descricao from pcp_ordem_situacoes where id = :id and status_op = 'LA' "
                                      "and fase_op = 'PP'"));
    q.Param("id", edtSituacao->AsInteger()).Executar();
    edtDescSituacao->SetText(q.Eof() ? QString() : q.Texto("descricao"));
    if (q.Eof() && edtSituacao->AsInteger() != 0) MostrarAviso(QStringLiteral("Situação não inválida!"));
}

TDadosLancamento TfrmLanOrdemProducao::DadosDigitados() {
    TDadosLancamento d;
    d.CodProduto = edtCodProduto->Text().trimmed();
    d.Quantidade = int(edtQtdProduzir->AsInteger());
    d.LinhaId = int(edtLinha->AsInteger());
    d.SituacaoId = int(edtSituacao->AsInteger());
    d.Prioridade = cboPrioridade->currentText();
    d.Observacao = edtObs->Text().toUpper();
    d.ObservacaoRequisicao = edtObsRequisicao->Text().toUpper();
    return d;
}

void TfrmLanOrdemProducao::MostrarAnalise(const TLancamentoOrdemProducao& L) {
    grdMateriais->setRowCount(int(L.Materiais().size()));
    for (int i = 0; i < L.Materiais().size(); ++i) {
        const TMaterialLancamento& m = L.Materiais()[i];
        Celula(*grdMateriais, i, 0, m.CodProd);
        Celula(*grdMateriais, i, 1, m.RefProd);
        Celula(*grdMateriais, i, 2, m.DescProd);
        Celula(*grdMateriais, i, 3, TextoQuantidade(m.QtdComposicao), true);
        Celula(*grdMateriais, i, 4, TextoQuantidade(m.QtdAtual), true);
        Celula(*grdMateriais, i, 5, TextoQuantidade(m.QtdFalta), true);
        Celula(*grdMateriais, i, 6, m.UndMedida);
        if (m.QtdFalta > 0) grdMateriais->item(i, 5)->setForeground(Qt::red);
    }
    grdRecursos->setRowCount(int(L.Recursos().size()));
    for (int i = 0; i < L.Recursos().size(); ++i) {
        const TRecursoLinha& r = L.Recursos()[i];
        Celula(*grdRecursos, i, 0, r.Descricao);
        Celula(*grdRecursos, i, 1, TextoQuantidade(r.Minutos), true);
        Celula(*grdRecursos, i, 2, QStringLiteral("MIN"));
        Celula(*grdRecursos, i, 3, TProcessosProducao::DescricaoTipoRecurso(r.Tipo));
    }
    pgcPaginas->setCurrentIndex(0);
}

bool TfrmLanOrdemProducao::Analisar() {
    grdMateriais->setRowCount(0);
    grdRecursos->setRowCount(0);
    TLancamentoOrdemProducao l(TDBContext::Compartilhado());
    l.Analisar(DadosDigitados());
    MostrarAnalise(l);
    return true;
}

void TfrmLanOrdemProducao::btnLancarClick() {
    TDadosLancamento d = DadosDigitados();
    d.PrevInicio = LerDataHora(*edtDataInicio);
    d.PrevFim = LerDataHora(*edtDataFim);
    if (!Confirmar(QStringLiteral("ATENÇÃO! Você irá lançar uma ordem de produção. Confirma lançamento?"),
                   QStringLiteral("Lançamento OP")))
        return;
    TResultadoLancamento r;
    ExecutarNaTransacao([&](TDBContext Ctx) {
        TLancamentoOrdemProducao l(Ctx);
        try {
            r = l.Lancar(d);
        } catch (...) {
            MostrarAnalise(l);
            throw;
        }
    });
    pnlOrdem->setText(QStringLiteral("Última Ordem de Produção Lançada: ") + r.CodOrdem);
    pnlLote->setText(QStringLiteral("Último Lote Lançado: ") + r.Lote);
    pnlRequisicao->setText(QStringLiteral("Última Requisição da Ordem de Produção Lançada: ") +
                           QString::number(r.RequisicaoId));
    LimparTela();
    edtCodProduto->setFocus();
    MostrarInformacao(QStringLiteral("Ordem de Produção e Requisição do Estoque lançada com sucesso."));
}

void TfrmLanOrdemProducao::spdFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7) || !dados) return;
    edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodProdutoExit();
}

void TfrmLanOrdemProducao::spdFindLinhaClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaLinhaProducao::Pesquisar(codigo)) return;
    edtLinha->SetAsInteger(codigo);
    edtLinhaExit();
}

void TfrmLanOrdemProducao::spdFindSituacaoClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaSituacoesOP::Pesquisar(codigo, CodigosOP::Lancada, CodigosOP::Preparacao)) return;
    edtSituacao->SetAsInteger(codigo);
    edtSituacaoExit();
}

void TfrmLanOrdemProducao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        const QWidget* foco = focusWidget();
        const auto acao = foco == edtCodProduto ? &TfrmLanOrdemProducao::spdFindProdutoClick
                          : foco == edtLinha    ? &TfrmLanOrdemProducao::spdFindLinhaClick
                          : foco == edtSituacao ? &TfrmLanOrdemProducao::spdFindSituacaoClick
                                                : nullptr;
        if (acao) {
            Key = 0;
            (this->*acao)();
            return;
        }
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}
