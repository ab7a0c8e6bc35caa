#include "fmDlgConciliacaoBancaria.h"

#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <uExportarTabela.h>
#include <uLancamentosFinanceiros.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmDlgConciliacaoBancaria_impl {

QString TextoValor(Currency V) { return FormatCurr(QStringLiteral("###,###,##0.00"), V); }

QString DataCurta(TDateTime D) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

QDate ParaQDate(TDateTime D) { return QDate(1899, 12, 30).addDays(qint64(D.Value())); }
TDateTime DeQDate(const QDate& D) { return TDateTime(double(QDate(1899, 12, 30).daysTo(D))); }

void Informar(const QString& Texto) { MessageBox(Texto, QStringLiteral("Conciliação Bancária"), MB_OK | MB_ICONINFORMATION); }

QTableWidgetItem* Celula(const QString& Texto, Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* c = new QTableWidgetItem(Texto);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    c->setTextAlignment(Alinhamento);
    return c;
}

QTableWidgetItem* Marca() {
    auto* c = new QTableWidgetItem();
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    c->setCheckState(Qt::Unchecked);
    return c;
}

QTableWidget* Grade(QWidget* Pai, const char* Nome, const QStringList& Titulos) {
    auto* g = new QTableWidget(0, int(Titulos.size()), Pai);
    g->setObjectName(QString::fromLatin1(Nome));
    g->setHorizontalHeaderLabels(Titulos);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

// A ticked row in the dialog's amber; a reconciled one in money green; a
// negative amount in red.
void Pintar(QTableWidget& G, int Linha, bool Marcada, bool Conciliada, int ColunaValor, Currency Valor) {
    const QColor fundo = Marcada ? QColor(250, 221, 163) : Conciliada ? QColor(192, 220, 192) : QColor();
    for (int c = 0; c < G.columnCount(); ++c)
        if (QTableWidgetItem* i = G.item(Linha, c)) i->setBackground(fundo.isValid() ? QBrush(fundo) : QBrush());
    if (QTableWidgetItem* v = G.item(Linha, ColunaValor)) v->setForeground(Valor < Currency() ? QBrush(Qt::red) : QBrush());
}

enum { ExtData, ExtDescricao, ExtValor, ExtConciliar };
enum { LanConciliar, LanData, LanDescricao, LanValor, LanConta };

}  // namespace fmDlgConciliacaoBancaria_impl

using namespace fmDlgConciliacaoBancaria_impl;

TfrmDlgConciliacaoBancaria::TfrmDlgConciliacaoBancaria(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgConciliacaoBancaria"));
    SetCaption(QStringLiteral("Conciliação Bancária"));
    SetClientSize(1000, 640);
    btnAjuda->hide();
    btnOk->hide();
    btnCancela->setText(QStringLiteral("Fechar"));
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);

    auto* topo = new QGridLayout();
    btnAbrirArquivo = new TztButton(Corpo(), QStringLiteral("btnAbrirArquivo"));
    btnAbrirArquivo->setText(QStringLiteral("Abrir Arquivo"));
    lblArquivo = new QLabel(Corpo());
    lblBanco = new QLabel(Corpo());
    lblBanco->setObjectName(QStringLiteral("lblBanco"));
    lblAgencia = new QLabel(Corpo());
    lblConta = new QLabel(Corpo());
    cboNomeConta = new QComboBox(Corpo());
    cboNomeConta->setObjectName(QStringLiteral("cboNomeConta"));
    edtDataIni = new QDateEdit(Corpo());
    edtDataFim = new QDateEdit(Corpo());
    for (QDateEdit* d : {edtDataIni, edtDataFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    btnPesquisar = new TztButton(Corpo(), QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("Pesquisar"));
    topo->addWidget(btnAbrirArquivo, 0, 0);
    topo->addWidget(lblArquivo, 0, 1, 1, 5);
    topo->addWidget(new QLabel(QStringLiteral("Banco:"), Corpo()), 1, 0);
    topo->addWidget(lblBanco, 1, 1);
    topo->addWidget(new QLabel(QStringLiteral("Agência:"), Corpo()), 1, 2);
    topo->addWidget(lblAgencia, 1, 3);
    topo->addWidget(new QLabel(QStringLiteral("Conta:"), Corpo()), 1, 4);
    topo->addWidget(lblConta, 1, 5);
    topo->addWidget(new QLabel(QStringLiteral("Agente de Cobrança:"), Corpo()), 2, 0);
    topo->addWidget(cboNomeConta, 2, 1);
    topo->addWidget(new QLabel(QStringLiteral("Período:"), Corpo()), 2, 2);
    topo->addWidget(edtDataIni, 2, 3);
    topo->addWidget(edtDataFim, 2, 4);
    topo->addWidget(btnPesquisar, 2, 5);
    v->addLayout(topo);

    auto* grades = new QHBoxLayout();
    xdbgrdArquivoBanco = Grade(Corpo(), "xdbgrdArquivoBanco",
                               {QStringLiteral("Dt. Movimento"), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                                QStringLiteral("Conciliar?")});
    xdbgrdLancamentos = Grade(Corpo(), "xdbgrdLancamentos",
                              {QStringLiteral("Conciliar?"), QStringLiteral("Dt. Ocorrência"), QStringLiteral("Descrição"),
                               QStringLiteral("Valor"), QStringLiteral("Centro de Resultado")});
    for (QTableWidget* g : {xdbgrdArquivoBanco, xdbgrdLancamentos})
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    xdbgrdArquivoBanco->horizontalHeader()->setSectionResizeMode(ExtDescricao, QHeaderView::Stretch);
    xdbgrdLancamentos->horizontalHeader()->setSectionResizeMode(LanDescricao, QHeaderView::Stretch);
    grades->addWidget(xdbgrdArquivoBanco, 1);
    grades->addWidget(xdbgrdLancamentos, 1);
    v->addLayout(grades, 1);

    auto* totais = new QGridLayout();
    edtVrSaldoInicial = new QLineEdit(QStringLiteral("0,00"), Corpo());
    edtVrSaldoInicial->setObjectName(QStringLiteral("edtVrSaldoInicial"));
    edtVrSaldoInicial->setAlignment(Qt::AlignRight);
    edtVrSaldoFinal = new QLabel(Corpo());
    edtSaldoAtualInicial = new QLabel(Corpo());
    edtValorAConciliar = new QLabel(Corpo());
    edtTotalConciliado = new QLabel(Corpo());
    edtSaldoFinal = new QLabel(Corpo());
    const QList<QPair<const char*, QWidget*>> campos = {
        {"Saldo Inicial:", edtVrSaldoInicial},       {"Saldo Extrato:", edtVrSaldoFinal},
        {"Saldo Atual Inicial:", edtSaldoAtualInicial}, {"Total a Conciliar:", edtValorAConciliar},
        {"Total Conciliado:", edtTotalConciliado},   {"Saldo Final:", edtSaldoFinal}};
    for (int i = 0; i < campos.size(); ++i) {
        totais->addWidget(new QLabel(QString::fromUtf8(campos[i].first), Corpo()), i % 2, (i / 2) * 2);
        if (auto* l = qobject_cast<QLabel*>(campos[i].second)) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFrameShape(QFrame::StyledPanel);
            l->setMinimumWidth(110);
        }
        totais->addWidget(campos[i].second, i % 2, (i / 2) * 2 + 1);
    }
    btnConciliar = new TztButton(Corpo(), QStringLiteral("btnConciliar"));
    btnConciliar->setText(QStringLiteral("Conciliar"));
    btnLancar = new TztButton(Corpo(), QStringLiteral("btnLancar"));
    btnLancar->setText(QStringLiteral("Lançar e Conciliar..."));
    btnLancar->setToolTip(QStringLiteral("Lança o movimento do extrato marcado que não está na contabilidade (uma "
                                         "tarifa, por exemplo) e o concilia"));
    totais->addWidget(btnConciliar, 0, 6);
    totais->addWidget(btnLancar, 1, 6);
    v->addLayout(totais);

    Ligar(btnAbrirArquivo, &QPushButton::clicked, this, [this] { btnAbrirArquivoClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesqLancamentosClick(); });
    Ligar(btnConciliar, &QPushButton::clicked, this, [this] { btnConciliarClick(); });
    Ligar(btnLancar, &QPushButton::clicked, this, [this] { btnLancarClick(); });
    Ligar(edtVrSaldoInicial, &QLineEdit::textChanged, this, [this] { AtualizarTotais(); });
    Ligar(cboNomeConta, &QComboBox::currentIndexChanged, this, [this] {
        const TAgenteConciliacao* a = AgenteAtual();
        lblBanco->setText(a ? a->CodigoNomeBanco() : QString());
        lblAgencia->setText(a ? a->AgenciaDig() : QString());
        if (a && FExtrato) FItensConciliados = TConciliacaoBancaria::ItensConciliados(*a, FExtrato->Items);
        PreencherExtrato();
    });
    Ligar(xdbgrdArquivoBanco, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* I) {
        if (!FPreenchendo && I->column() == ExtConciliar) ExtratoMarcado(I->row());
    });
    Ligar(xdbgrdLancamentos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* I) {
        if (!FPreenchendo && I->column() == LanConciliar) LancamentoMarcado(I->row());
    });
    Ligar(xdbgrdArquivoBanco, &QWidget::customContextMenuRequested, this, [this](const QPoint& P) {
        QMenu menu(this);
        QAction* exportar = menu.addAction(QStringLiteral("Exportar..."));
        if (menu.exec(xdbgrdArquivoBanco->viewport()->mapToGlobal(P)) == exportar) Exportar1Click();
    });
    Ligar(xdbgrdLancamentos, &QWidget::customContextMenuRequested, this, [this](const QPoint& P) {
        QMenu menu(this);
        QAction* desconciliar = menu.addAction(QStringLiteral("Desconciliar"));
        if (menu.exec(xdbgrdLancamentos->viewport()->mapToGlobal(P)) == desconciliar) Desconciliar();
    });
    AtualizarTotais();
}

TfrmDlgConciliacaoBancaria::~TfrmDlgConciliacaoBancaria() = default;

void TfrmDlgConciliacaoBancaria::Exportar1Click() { ExportarTabela(*xdbgrdArquivoBanco, xtExcel, {}, true); }

void TfrmDlgConciliacaoBancaria::Abrir() {
    TFormPtr<TfrmDlgConciliacaoBancaria> f(TForm::Create<TfrmDlgConciliacaoBancaria>());
    f->ShowModal();
}

void TfrmDlgConciliacaoBancaria::btnAbrirArquivoClick() {
    const QString arquivo =
        TServicos::Arquivos().AbrirArquivo(QStringLiteral("Abrir Extrato"), QString(), QStringLiteral("Extratos OFX (*.ofx)"));
    if (arquivo.isEmpty()) return;
    CarregarArquivo(arquivo);
}

// A statement that cannot be read leaves everything as it was.
void TfrmDlgConciliacaoBancaria::CarregarArquivo(const QString& Arquivo) {
    std::unique_ptr<TOFXData> extrato = TOFXReader::ReadFile(Arquivo);
    FExtrato = std::move(extrato);
    lblArquivo->setText(Arquivo);
    FAgentes = TConciliacaoBancaria::Agentes(FExtrato->BankID);
    const QString codigo = TConciliacaoBancaria::CodigoBanco(FExtrato->BankID);
    const QString nome = TConciliacaoBancaria::NomeBanco(codigo);
    lblConta->setText(FExtrato->AccountID);
    // The statement's own opening balance, which the user may still correct.
    edtVrSaldoInicial->setText(TextoValor(FExtrato->InitialBalance));
    if (FExtrato->DateStart.Value() != 0) edtDataIni->setDate(ParaQDate(FExtrato->DateStart));
    if (FExtrato->DateEnd.Value() != 0) edtDataFim->setDate(ParaQDate(FExtrato->DateEnd));
    FLancamentos.clear();
    PreencherLancamentos();
    {
        const QSignalBlocker bloqueio(cboNomeConta);
        cboNomeConta->clear();
        for (const TAgenteConciliacao& a : FAgentes) cboNomeConta->addItem(a.Nome);
        cboNomeConta->setCurrentIndex(int(FAgentes.size()) - 1);
    }
    const TAgenteConciliacao* a = AgenteAtual();
    lblBanco->setText(a ? a->CodigoNomeBanco() : nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome);
    lblAgencia->setText(a ? a->AgenciaDig() : QString());
    FItensConciliados = a ? TConciliacaoBancaria::ItensConciliados(*a, FExtrato->Items) : QSet<QString>();
    PreencherExtrato();
}

const TAgenteConciliacao* TfrmDlgConciliacaoBancaria::AgenteAtual() const {
    const int i = cboNomeConta->currentIndex();
    return i >= 0 && i < FAgentes.size() ? &FAgentes[i] : nullptr;
}

void TfrmDlgConciliacaoBancaria::PreencherExtrato() {
    const QSignalBlocker bloqueio(xdbgrdArquivoBanco);
    FPreenchendo = true;
    xdbgrdArquivoBanco->setRowCount(0);
    if (FExtrato) {
        xdbgrdArquivoBanco->setRowCount(FExtrato->Count());
        for (int i = 0; i < FExtrato->Count(); ++i) {
            const TOFXItem& item = FExtrato->Get(i);
            xdbgrdArquivoBanco->setItem(i, ExtData, Celula(DataCurta(item.MovDate)));
            xdbgrdArquivoBanco->setItem(i, ExtDescricao, Celula(item.Description));
            xdbgrdArquivoBanco->setItem(i, ExtValor, Celula(TextoValor(item.Value), Qt::AlignRight | Qt::AlignVCenter));
            const bool conciliado = FItensConciliados.contains(TConciliacaoBancaria::ChaveItem(item));
            QTableWidgetItem* marca = Marca();
            if (conciliado) marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            xdbgrdArquivoBanco->setItem(i, ExtConciliar, marca);
            Pintar(*xdbgrdArquivoBanco, i, false, conciliado, ExtValor, item.Value);
        }
    }
    FPreenchendo = false;
    AtualizarTotais();
}

void TfrmDlgConciliacaoBancaria::PreencherLancamentos() {
    const QSignalBlocker bloqueio(xdbgrdLancamentos);
    FPreenchendo = true;
    xdbgrdLancamentos->setRowCount(int(FLancamentos.size()));
    for (int i = 0; i < FLancamentos.size(); ++i) {
        const TLancamentoConciliacao& l = FLancamentos[i];
        QTableWidgetItem* marca = Marca();
        if (l.Conciliado) marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        xdbgrdLancamentos->setItem(i, LanConciliar, marca);
        xdbgrdLancamentos->setItem(i, LanData, Celula(DataCurta(l.DtOcorrencia)));
        xdbgrdLancamentos->setItem(i, LanDescricao, Celula(l.Descricao));
        xdbgrdLancamentos->setItem(i, LanValor, Celula(TextoValor(l.Valor), Qt::AlignRight | Qt::AlignVCenter));
        xdbgrdLancamentos->setItem(i, LanConta, Celula(l.ContaNome));
        Pintar(*xdbgrdLancamentos, i, false, l.Conciliado, LanValor, l.Valor);
    }
    FPreenchendo = false;
    AtualizarTotais();
}

void TfrmDlgConciliacaoBancaria::btnPesqLancamentosClick() {
    const TAgenteConciliacao* a = AgenteAtual();
    if (!a) {
        Informar(QStringLiteral("Não há Agente de Cobrança para o banco desse extrato"));
        return;
    }
    if (!edtDataIni->date().isValid() || !edtDataFim->date().isValid()) {
        Informar(QStringLiteral("Data inválida"));
        return;
    }
    if (edtDataIni->date() > edtDataFim->date()) {
        Informar(QStringLiteral("Período inválido"));
        return;
    }
    auto lancamentos = TConciliacaoBancaria::Lancamentos(*a, DeQDate(edtDataIni->date()), DeQDate(edtDataFim->date()));
    if (lancamentos.isEmpty()) {
        Informar(QStringLiteral("Não há lançamentos nesse período"));
        return;
    }
    FLancamentos = lancamentos;
    PreencherLancamentos();
}

int TfrmDlgConciliacaoBancaria::LinhaExtratoMarcada() const {
    for (int i = 0; i < xdbgrdArquivoBanco->rowCount(); ++i)
        if (xdbgrdArquivoBanco->item(i, ExtConciliar)->checkState() == Qt::Checked) return i;
    return -1;
}

QList<int> TfrmDlgConciliacaoBancaria::LancamentosMarcados() const {
    QList<int> ids;
    for (int i = 0; i < xdbgrdLancamentos->rowCount(); ++i)
        if (xdbgrdLancamentos->item(i, LanConciliar)->checkState() == Qt::Checked) ids << FLancamentos[i].LancamentoID;
    return ids;
}

// At most one statement line is ticked at a time.
void TfrmDlgConciliacaoBancaria::ExtratoMarcado(int Linha) {
    const QSignalBlocker bloqueio(xdbgrdArquivoBanco);
    const bool marcada = xdbgrdArquivoBanco->item(Linha, ExtConciliar)->checkState() == Qt::Checked;
    for (int i = 0; i < xdbgrdArquivoBanco->rowCount(); ++i) {
        if (i != Linha && marcada) xdbgrdArquivoBanco->item(i, ExtConciliar)->setCheckState(Qt::Unchecked);
        const TOFXItem& item = FExtrato->Get(i);
        Pintar(*xdbgrdArquivoBanco, i, xdbgrdArquivoBanco->item(i, ExtConciliar)->checkState() == Qt::Checked,
               FItensConciliados.contains(TConciliacaoBancaria::ChaveItem(item)), ExtValor, item.Value);
    }
}

// An entry is ticked only against a ticked statement line.
void TfrmDlgConciliacaoBancaria::LancamentoMarcado(int Linha) {
    QTableWidgetItem* marca = xdbgrdLancamentos->item(Linha, LanConciliar);
    if (marca->checkState() == Qt::Checked && LinhaExtratoMarcada() < 0) {
        const QSignalBlocker bloqueio(xdbgrdLancamentos);
        marca->setCheckState(Qt::Unchecked);
        Informar(QStringLiteral("Escolha um movimento do arquivo"));
        return;
    }
    Pintar(*xdbgrdLancamentos, Linha, marca->checkState() == Qt::Checked, FLancamentos[Linha].Conciliado, LanValor,
           FLancamentos[Linha].Valor);
    AtualizarTotais();
}

void TfrmDlgConciliacaoBancaria::AtualizarTotais() {
    Currency soma, inicial, conciliado, marcado;
    if (FExtrato)
        for (const TOFXItem& i : FExtrato->Items) soma += i.Value;
    const Currency digitado = StrToCurrDef(edtVrSaldoInicial->text().remove(u'.'), Currency());
    edtVrSaldoFinal->setText(TextoValor(digitado + soma));
    for (int i = 0; i < FLancamentos.size(); ++i) {
        if (FLancamentos[i].Conciliado) conciliado += FLancamentos[i].Valor;
        if (QTableWidgetItem* m = xdbgrdLancamentos->item(i, LanConciliar); m && m->checkState() == Qt::Checked)
            marcado += FLancamentos[i].Valor;
    }
    if (const TAgenteConciliacao* a = AgenteAtual(); a && !FLancamentos.isEmpty())
        inicial = TConciliacaoBancaria::SaldoAnterior(*a, DeQDate(edtDataIni->date()));
    edtSaldoAtualInicial->setText(TextoValor(inicial));
    edtTotalConciliado->setText(TextoValor(conciliado));
    edtValorAConciliar->setText(TextoValor(marcado));
    edtSaldoFinal->setText(TextoValor(inicial + conciliado + marcado));
}

void TfrmDlgConciliacaoBancaria::btnConciliarClick() {
    if (FLancamentos.isEmpty()) {
        Informar(QStringLiteral("Não há lançamentos para conciliar"));
        return;
    }
    const int linha = LinhaExtratoMarcada();
    const QList<int> ids = LancamentosMarcados();
    if (linha < 0 || ids.isEmpty()) {
        Informar(QStringLiteral("Selecione os movimentos a conciliar"));
        return;
    }
    const TAgenteConciliacao agente = *AgenteAtual();
    const TOFXItem item = FExtrato->Get(linha);
    GravarNumaTransacao([&](TDBContext Ctx) { return TConciliacaoBancaria::Conciliar(Ctx, agente, item, ids); });
    FItensConciliados << TConciliacaoBancaria::ChaveItem(item);
    FLancamentos = TConciliacaoBancaria::Lancamentos(agente, DeQDate(edtDataIni->date()), DeQDate(edtDataFim->date()));
    PreencherExtrato();
    PreencherLancamentos();
    Informar(QStringLiteral("Conciliação efetuada com sucesso"));
}

void TfrmDlgConciliacaoBancaria::btnLancarClick() {
    const int linha = LinhaExtratoMarcada();
    const TAgenteConciliacao* a = AgenteAtual();
    if (linha < 0 || !a) {
        Informar(QStringLiteral("Escolha um movimento do arquivo"));
        return;
    }
    const TOFXItem item = FExtrato->Get(linha);
    const QString pergunta = item.Value < Currency() ? QStringLiteral("Conta da despesa para %1 (%2):")
                                                     : QStringLiteral("Conta da receita para %1 (%2):");
    const QString texto = pergunta.arg(item.Description, TextoValor(item.Value));
    const QString conta = PerguntarConta ? PerguntarConta(texto)
                                         : QInputDialog::getText(this, QStringLiteral("Lançar e Conciliar"), texto);
    if (conta.trimmed().isEmpty()) return;
    const TAgenteConciliacao agente = *a;
    GravarNumaTransacao(
        [&](TDBContext Ctx) { return TConciliacaoBancaria::LancarEConciliar(Ctx, agente, item, conta.trimmed()); });
    FItensConciliados << TConciliacaoBancaria::ChaveItem(item);
    FLancamentos = TConciliacaoBancaria::Lancamentos(agente, DeQDate(edtDataIni->date()), DeQDate(edtDataFim->date()));
    PreencherExtrato();
    PreencherLancamentos();
    Informar(QStringLiteral("Conciliação efetuada com sucesso"));
}

void TfrmDlgConciliacaoBancaria::Desconciliar() {
    const int linha = xdbgrdLancamentos->currentRow();
    const TAgenteConciliacao* a = AgenteAtual();
    if (linha < 0 || linha >= FLancamentos.size() || !FLancamentos[linha].Conciliado || !a) return;
    const int id = FLancamentos[linha].LancamentoID;
    GravarNumaTransacao([&](TDBContext Ctx) {
        TConciliacaoBancaria::Desconciliar(Ctx, id);
        return 0;
    });
    const TAgenteConciliacao agente = *a;
    FItensConciliados = FExtrato ? TConciliacaoBancaria::ItensConciliados(agente, FExtrato->Items) : QSet<QString>();
    FLancamentos = TConciliacaoBancaria::Lancamentos(agente, DeQDate(edtDataIni->date()), DeQDate(edtDataFim->date()));
    PreencherExtrato();
    PreencherLancamentos();
}
