#include "fmConLancFinanceiros.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IniFiles.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace fmConLancFinanceiros_impl {

const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
} Colunas[] = {{"CODIGO", "Codigo", 41},           {"CONTAORIGEM", "Conta Origem", 79},
               {"NOMEORIGEM", "Nome Origem", 173},   {"CONTADESTINO", "Conta Destino", 78},
               {"NOMEDESTINO", "Nome Destino", 225}, {"VALOR", "Valor", 76},
               {"OBSERVACAO", "Observação", 200}};

QComboBox* ListaOperadores(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="),
                 QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("Entre")});
    c->setCurrentIndex(olfEntre);
    return c;
}

TFiltroDataLancFinanceiros FiltroData(const QCheckBox* Caixa, const QComboBox* Operador, const QDateEdit* Inicio,
                                      const QDateEdit* Fim) {
    TFiltroDataLancFinanceiros f;
    f.Ativo = Caixa->isChecked();
    f.Operador = Operador->currentIndex();
    f.Inicio = FromQDate(Inicio->date());
    f.Fim = FromQDate(Fim->date());
    return f;
}

}  // namespace fmConLancFinanceiros_impl

using namespace fmConLancFinanceiros_impl;

std::function<void(int)> TfrmConLancFinanceiros::ExcluirTransacao;
const char* const TfrmConLancFinanceiros::ArquivoColunas = "ConLancFinanceiros.col";

TEditDataDias::TEditDataDias(QWidget* Pai, const char* Nome) : QDateEdit(ToQDate(Date()), Pai) {
    setObjectName(QLatin1String(Nome));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(false);
}

void TEditDataDias::stepBy(int Passos) { setDate(date().addDays(Passos)); }

TfrmConLancFinanceiros::TfrmConLancFinanceiros(QWidget* Owner)
    : TfrmConGenerica(Owner), FConsulta(std::make_unique<TConsultaLancFinanceiros>(CodigoEmpresaAtual().toInt())) {
    CriarComponentes();
}

TfrmConLancFinanceiros::~TfrmConLancFinanceiros() { DataSource1.SetDataSet(nullptr); }

void TfrmConLancFinanceiros::CriarComponentes() {
    setObjectName(QStringLiteral("frmConLancFinanceiros"));
    SetCaption(QStringLiteral("Consulta de Lançamentos Financeiros"));
    resize(980, 600);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Conta Origem"), QStringLiteral("Conta Destino"),
                        QStringLiteral("Valor"), QStringLiteral("Observação")});
    cboCampo->setCurrentIndex(clfCodigo);
    DigitarMaiusculas(*edtProcura);
    for (const auto& c : Colunas)
        dbgResultados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgResultados->setToolTip(QString());
    CriarFiltros();

    popColunas = new QMenu(this);
    popColunas->setObjectName(QStringLiteral("popColunas"));
    // Rebuilt as it opens, so a column dragged elsewhere has its item there too.
    Ligar(popColunas, &QMenu::aboutToShow, this, &TfrmConLancFinanceiros::MontarMenuColunas);
    popDados = new QMenu(this);
    popDados->setObjectName(QStringLiteral("popDados"));
    Ligar(popDados->addAction(QStringLiteral("Exportar...")), &QAction::triggered, this,
          &TfrmConGenerica::mnuExportarClick);
    mnuExcluirLancamento = popDados->addAction(QStringLiteral("Excluir Lançamento..."));
    mnuExcluirLancamento->setObjectName(QStringLiteral("mnuExcluirLancamento"));
    Ligar(mnuExcluirLancamento, &QAction::triggered, this, &TfrmConLancFinanceiros::mnuExcluirLancamentoClick);
    disconnect(dbgResultados, &QWidget::customContextMenuRequested, nullptr, nullptr);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, &TfrmConLancFinanceiros::dbgResultadosMenu);

    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    cdsDados.AfterOpen = [this](TDataSet&) {
        if (TField* v = cdsDados.FindField(QStringLiteral("VALOR"))) v->SetDisplayFormat(QStringLiteral(",0.00"));
        if (!chkContarRegistros->isChecked()) return;
        FConsulta->Aplicar(qry_Count, true);
        qry_Count.Open();
    };
}

void TfrmConLancFinanceiros::CriarFiltros() {
    auto* g = new QGridLayout(tbsAvancada);
    g->setContentsMargins(4, 4, 4, 4);
    const auto caixa = [this](const char* Nome, const char* Texto) {
        auto* c = new QCheckBox(QString::fromUtf8(Texto), tbsAvancada);
        c->setObjectName(QLatin1String(Nome));
        Ligar(c, &QCheckBox::toggled, this, &TfrmConLancFinanceiros::AtualizarFiltros);
        return c;
    };
    const auto rotuloE = [this](const char* Nome) {
        auto* l = new QLabel(QStringLiteral("E"), tbsAvancada);
        l->setObjectName(QLatin1String(Nome));
        return l;
    };
    chkContaOrigem = caixa("chkContaOrigem", "Conta Origem");
    ContaOrigem.Criar(tbsAvancada, "edtContaOrigem", "btnContaOrigem", "lblNomeContaOrigem", QString());
    chkContaDestino = caixa("chkContaDestino", "Conta Destino");
    ContaDestino.Criar(tbsAvancada, "edtContaDestino", "btnContaDestino", "lblNomeContaDestino", QString());
    for (TCampoContaContabil* c : {&ContaOrigem, &ContaDestino}) DigitarMaiusculas(*c->edtCodigo);
    chkObservacao = caixa("chkObservacao", "Observação");
    edtObservacao = new TztEdit(tbsAvancada, QStringLiteral("edtObservacao"));
    DigitarMaiusculas(*edtObservacao);
    chkDtOcorrencia = caixa("chkDtOcorrencia", "Dt. Ocorrência");
    cboOperOcorrencia = ListaOperadores(tbsAvancada, "cboOperOcorrencia");
    edtOcorrenciaIni = new TEditDataDias(tbsAvancada, "edtOcorrenciaIni");
    lblEOcorrencia = rotuloE("lblEOcorrencia");
    edtOcorrenciaFim = new TEditDataDias(tbsAvancada, "edtOcorrenciaFim");
    chkDtTransacao = caixa("chkDtTransacao", "Dt. Transação");
    cboOperTransacao = ListaOperadores(tbsAvancada, "cboOperTransacao");
    edtTransacaoIni = new TEditDataDias(tbsAvancada, "edtTransacaoIni");
    lblETransacao = rotuloE("lblETransacao");
    edtTransacaoFim = new TEditDataDias(tbsAvancada, "edtTransacaoFim");
    chkValor = caixa("chkValor", "Valor");
    cboOperValor = ListaOperadores(tbsAvancada, "cboOperValor");
    edtValorIni = NovoEditValor(tbsAvancada, "edtValorIni");
    lblEValor = rotuloE("lblEValor");
    edtValorFim = NovoEditValor(tbsAvancada, "edtValorFim");
    for (QComboBox* c : {cboOperOcorrencia, cboOperTransacao, cboOperValor})
        Ligar(c, &QComboBox::currentIndexChanged, this, &TfrmConLancFinanceiros::AtualizarFiltros);

    const auto linhaConta = [g](int Linha, QCheckBox* Caixa, TCampoContaContabil& Campo) {
        g->addWidget(Caixa, Linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(Campo.edtCodigo);
        h->addWidget(Campo.spdPesquisa);
        h->addWidget(Campo.lblNome, 1);
        g->addLayout(h, Linha, 1, 1, 4);
    };
    linhaConta(0, chkContaOrigem, ContaOrigem);
    linhaConta(1, chkContaDestino, ContaDestino);
    g->addWidget(chkObservacao, 2, 0);
    g->addWidget(edtObservacao, 2, 1, 1, 4);
    const auto linhaFaixa = [g](int Linha, QCheckBox* Caixa, QComboBox* Operador, QWidget* De, QLabel* E,
                                QWidget* Ate) {
        g->addWidget(Caixa, Linha, 5);
        g->addWidget(Operador, Linha, 6);
        g->addWidget(De, Linha, 7);
        g->addWidget(E, Linha, 8);
        g->addWidget(Ate, Linha, 9);
    };
    linhaFaixa(0, chkDtOcorrencia, cboOperOcorrencia, edtOcorrenciaIni, lblEOcorrencia, edtOcorrenciaFim);
    linhaFaixa(1, chkDtTransacao, cboOperTransacao, edtTransacaoIni, lblETransacao, edtTransacaoFim);
    linhaFaixa(2, chkValor, cboOperValor, edtValorIni, lblEValor, edtValorFim);
    g->setColumnMinimumWidth(4, 12);
    g->setColumnStretch(10, 1);
    g->setRowStretch(3, 1);
    AtualizarFiltros();
}

void TfrmConLancFinanceiros::AtualizarFiltros() {
    const auto mostrar = [](bool Visivel, std::initializer_list<QWidget*> Controles) {
        for (QWidget* w : Controles) w->setVisible(Visivel);
    };
    mostrar(chkContaOrigem->isChecked(), {ContaOrigem.edtCodigo, ContaOrigem.spdPesquisa, ContaOrigem.lblNome});
    mostrar(chkContaDestino->isChecked(), {ContaDestino.edtCodigo, ContaDestino.spdPesquisa, ContaDestino.lblNome});
    mostrar(chkObservacao->isChecked(), {edtObservacao});
    const struct {
        QCheckBox* Caixa;
        QComboBox* Operador;
        QWidget* De;
        QLabel* E;
        QWidget* Ate;
    } faixas[] = {{chkDtOcorrencia, cboOperOcorrencia, edtOcorrenciaIni, lblEOcorrencia, edtOcorrenciaFim},
                  {chkDtTransacao, cboOperTransacao, edtTransacaoIni, lblETransacao, edtTransacaoFim},
                  {chkValor, cboOperValor, edtValorIni, lblEValor, edtValorFim}};
    for (const auto& f : faixas) {
        const bool ativo = f.Caixa->isChecked();
        mostrar(ativo, {f.Operador, f.De});
        mostrar(ativo && f.Operador->currentIndex() == olfEntre, {f.E, f.Ate});
    }
}

void TfrmConLancFinanceiros::FormCreate() {
    DataSource1.SetDataSet(&cdsDados);
    qry_Count.Campos = QLatin1String(TConsultaLancFinanceiros::CamposContagem);
    qry_Count.Tabelas = QLatin1String(TConsultaLancFinanceiros::Tabelas);
    TfrmConGenerica::FormCreate();
    if (QFileInfo::exists(ArquivoLayoutColunas(QLatin1String(ArquivoColunas))))
        dbgResultados->LoadColumnsFromFile(QLatin1String(ArquivoColunas));
    PageControl1->setCurrentWidget(tbsAvancada);
    edtProcura->SetText(QString());
    FConsulta->Limpar();
    Reabrir();
}

void TfrmConLancFinanceiros::FormClose(TCloseAction& Action) {
    Guard([this] { dbgResultados->SaveColumnsToFile(QLatin1String(ArquivoColunas)); });
    TfrmConGenerica::FormClose(Action);
}

void TfrmConLancFinanceiros::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && PesquisarContaComF3(focusWidget(), {&ContaOrigem, &ContaDestino})) {
        Key = 0;
        return;
    }
    TfrmConGenerica::FormKeyDown(Key, Shift);
}

TFiltroAvancadoLancFinanceiros TfrmConLancFinanceiros::FiltroAvancado() const {
    TFiltroAvancadoLancFinanceiros f;
    f.Campo = cboCampo->currentIndex();
    f.Texto = edtProcura->Text();
    f.ContaOrigem = chkContaOrigem->isChecked();
    f.CodContaOrigem = ContaOrigem.Codigo();
    f.ContaDestino = chkContaDestino->isChecked();
    f.CodContaDestino = ContaDestino.Codigo();
    f.Observacao = chkObservacao->isChecked();
    f.TextoObservacao = edtObservacao->Text();
    f.Ocorrencia = FiltroData(chkDtOcorrencia, cboOperOcorrencia, edtOcorrenciaIni, edtOcorrenciaFim);
    f.Transacao = FiltroData(chkDtTransacao, cboOperTransacao, edtTransacaoIni, edtTransacaoFim);
    f.Valor = chkValor->isChecked();
    f.OperadorValor = cboOperValor->currentIndex();
    f.ValorInicial = ValorDoEdit(*edtValorIni);
    f.ValorFinal = ValorDoEdit(*edtValorFim);
    return f;
}

void TfrmConLancFinanceiros::btnPesquisarClick() {
    if (PageControl1->currentWidget() == tbsSimples) {
        if (TConsultaLancFinanceiros::FaltaTexto(cboCampo->currentIndex(), edtProcura->Text())) {
            MostrarAviso(QStringLiteral("Digite a informação a ser pesquisada"));
            return;
        }
        FConsulta->PesquisaSimples(cboCampo->currentIndex(), edtProcura->Text(), chkLike->isChecked(),
                                   chkOnResults->isChecked());
    } else {
        FConsulta->PesquisaAvancada(FiltroAvancado());
    }
    Reabrir();
}

void TfrmConLancFinanceiros::Reabrir() {
    FConsulta->Aplicar(qry_Pesquisa);
    ReabrirResultado();
}

void TfrmConLancFinanceiros::dbgResultadosMenu(const QPoint& Posicao) {
    const bool linha = dbgResultados->indexAt(Posicao).isValid() && cdsDados.Active() && !cdsDados.IsEmpty();
    mnuExcluirLancamento->setEnabled(static_cast<bool>(ExcluirTransacao));
    (linha ? popDados : popColunas)->popup(dbgResultados->viewport()->mapToGlobal(Posicao));
}

void TfrmConLancFinanceiros::MontarMenuColunas() {
    popColunas->clear();
    TColumns& colunas = dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        QAction* a = popColunas->addAction(colunas[i].Title().Caption());
        a->setCheckable(true);
        a->setChecked(colunas[i].Visible());
        const QString campo = colunas[i].FieldName();
        Ligar(a, &QAction::toggled, this, [this, campo](bool Visivel) {
            TColumns& c = dbgResultados->Columns();
            if (const int k = c.IndexOf(campo); k >= 0) c[k].SetVisible(Visivel);
        });
    }
}

void TfrmConLancFinanceiros::mnuExcluirLancamentoClick() {
    ExigirDireito(QStringLiteral("EXC_LAN_FINAN"), &TPermissoes::PodeConsultar);
    if (!cdsDados.Active() || cdsDados.IsEmpty() || !ExcluirTransacao) return;
    // The result stays as it was: the user searches again to see the change.
    ExcluirTransacao(cdsDados.FieldByName(QStringLiteral("CODIGO")).AsInteger());
}
