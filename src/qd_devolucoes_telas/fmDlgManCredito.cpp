#include "fmDlgManCredito.h"

#include "uRelatoriosTelas.h"

#include "repCreditos.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include "uBotaoPesquisa.h"
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <uCalendarioPeriodo.h>
#include <uComprovantesDevolucao.h>
#include <uRelatoriosCreditos.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <algorithm>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace fmDlgManCredito_impl {

using uRelatoriosTelas::Dinheiro;

TztEdit* Somente(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->setReadOnly(true);
    return e;
}

TztButton* Botao(QWidget* Pai, const char* Nome, const QString& Texto) {
    auto* b = new TztButton(Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setText(Texto);
    return b;
}

QString Numero(int N, int Digitos) { return N ? QStringLiteral("%1").arg(N, Digitos, 10, QLatin1Char('0')) : QString(); }
// The fiscal document's model and the order's type as the list names them.
QString Modelo(const QString& M) {
    if (M == QLatin1String("55")) return QStringLiteral("NFE");
    if (M == QLatin1String("59")) return QStringLiteral("CFE");
    if (M == QLatin1String("65")) return QStringLiteral("NFCE");
    return {};
}
QString TipoPedido(const QString& T) {
    if (T == QLatin1String("V")) return QStringLiteral("DAV");
    if (T == QLatin1String("P")) return QStringLiteral("PV");
    if (T == QLatin1String("S")) return QStringLiteral("DAV-OS");
    return {};
}

}  // namespace fmDlgManCredito_impl

namespace mancred_impl = fmDlgManCredito_impl;

TfrmDlgManCredito::TfrmDlgManCredito(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgManCredito"));
    SetCaption(QStringLiteral("Manutenção do Crédito do Cliente"));
    SetClientSize(1100, 640);
    auto* raiz = new QVBoxLayout(Corpo());

    auto* cab = new QGridLayout;
    edtCpfCnpj = new TztEdit(Corpo(), QStringLiteral("edtCpfCnpj"));
    edtCpfCnpj->SetMaxLength(18);
    edtCodigo = mancred_impl::Somente(Corpo(), "edtCodigo");
    edtNome = mancred_impl::Somente(Corpo(), "edtNome");
    edtSaldo = mancred_impl::Somente(Corpo(), "edtSaldo");
    edtSaldoRessarcivel = mancred_impl::Somente(Corpo(), "edtSaldoRessarcivel");
    cab->addWidget(new QLabel(QStringLiteral("CPF / CNPJ"), Corpo()), 0, 0);
    cab->addWidget(new QLabel(QStringLiteral("Código"), Corpo()), 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Nome"), Corpo()), 0, 2);
    cab->addWidget(new QLabel(QStringLiteral("Saldo disponível"), Corpo()), 0, 3);
    cab->addWidget(new QLabel(QStringLiteral("Saldo ressarcível"), Corpo()), 0, 4);
    spdPesquisarCliente =
        NovoBotaoPesquisa(Corpo(), QStringLiteral("spdPesquisarCliente"), QStringLiteral("Pesquisar clientes (F3)"));
    auto* cpf = new QHBoxLayout;
    cpf->addWidget(edtCpfCnpj);
    cpf->addWidget(spdPesquisarCliente);
    cab->addLayout(cpf, 1, 0);
    cab->addWidget(edtCodigo, 1, 1);
    cab->addWidget(edtNome, 1, 2);
    cab->addWidget(edtSaldo, 1, 3);
    cab->addWidget(edtSaldoRessarcivel, 1, 4);
    cab->setColumnStretch(2, 1);
    raiz->addLayout(cab);

    auto* filtros = new QHBoxLayout;
    cboPeriodo = new QComboBox(Corpo());
    cboPeriodo->setObjectName(QStringLiteral("cboPeriodo"));
    cboPeriodo->addItems({QStringLiteral("(Todo o período)"), QStringLiteral("Hoje"), QStringLiteral("Últimos 3 dias"),
                          QStringLiteral("Últimos 5 dias"), QStringLiteral("Últimos 7 dias"),
                          QStringLiteral("Últimos 15 dias"), QStringLiteral("Últimos 30 dias"),
                          QStringLiteral("Últimos 60 dias"), QStringLiteral("Últimos 90 dias"),
                          QStringLiteral("Este Mês"), QStringLiteral("Mês Anterior"),
                          QStringLiteral("Desde o início do mês até agora"),
                          QStringLiteral("Desde o início do ano até agora")});
    edtDataIni = new QDateEdit(Corpo());
    edtDataIni->setObjectName(QStringLiteral("edtDataIni"));
    edtDataFin = new QDateEdit(Corpo());
    edtDataFin->setObjectName(QStringLiteral("edtDataFin"));
    for (QDateEdit* d : {edtDataIni, edtDataFin}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(ToQDate(Date()));
        d->setEnabled(false);
    }
    cboOperacao = new QComboBox(Corpo());
    cboOperacao->setObjectName(QStringLiteral("cboOperacao"));
    cboOperacao->addItems({QStringLiteral("(Todas)"), QStringLiteral("Lançamento"), QStringLiteral("Uso"),
                           QStringLiteral("Adiantamento"), QStringLiteral("Ressarcimento")});
    btnMesAnterior = mancred_impl::Botao(Corpo(), "btnMesAnterior", QStringLiteral("<"));
    btnProxMes = mancred_impl::Botao(Corpo(), "btnProxMes", QStringLiteral(">"));
    btnCalendarioIni = mancred_impl::Botao(Corpo(), "btnCalendarioIni", QStringLiteral("..."));
    btnCalendarioFin = mancred_impl::Botao(Corpo(), "btnCalendarioFin", QStringLiteral("..."));
    for (TztButton* b : {btnMesAnterior, btnProxMes, btnCalendarioIni, btnCalendarioFin}) {
        b->setFixedWidth(26);
        b->setEnabled(false);
    }
    cboOrdenar = new QComboBox(Corpo());
    cboOrdenar->setObjectName(QStringLiteral("cboOrdenar"));
    cboOrdenar->addItems({QStringLiteral("Mais antigo"), QStringLiteral("Mais recente")});
    cboOrdenar->setCurrentIndex(1);
    btnPesquisar = mancred_impl::Botao(Corpo(), "btnPesquisar", QStringLiteral("&Pesquisar"));
    btnTodas = mancred_impl::Botao(Corpo(), "btnTodas", QStringLiteral("&Todas"));
    btnEntradas = mancred_impl::Botao(Corpo(), "btnEntradas", QStringLiteral("&Entradas"));
    btnSaidas = mancred_impl::Botao(Corpo(), "btnSaidas", QStringLiteral("Saídas"));
    auto* lblPeriodo = new QLabel(QStringLiteral("&Período:"), Corpo());
    lblPeriodo->setBuddy(cboPeriodo);
    filtros->addWidget(lblPeriodo);
    filtros->addWidget(cboPeriodo);
    filtros->addWidget(btnMesAnterior);
    filtros->addWidget(edtDataIni);
    filtros->addWidget(btnCalendarioIni);
    filtros->addWidget(edtDataFin);
    filtros->addWidget(btnCalendarioFin);
    filtros->addWidget(btnProxMes);
    filtros->addWidget(new QLabel(QStringLiteral("Operação"), Corpo()));
    filtros->addWidget(cboOperacao);
    filtros->addWidget(new QLabel(QStringLiteral("Ordernar por..."), Corpo()));
    filtros->addWidget(cboOrdenar);
    filtros->addWidget(btnPesquisar);
    filtros->addStretch();
    filtros->addWidget(new QLabel(QStringLiteral("Visualizar"), Corpo()));
    filtros->addWidget(btnTodas);
    filtros->addWidget(btnEntradas);
    filtros->addWidget(btnSaidas);
    raiz->addLayout(filtros);

    TFieldDefs& defs = cdsMovimentos.FieldDefs();
    defs.Add(QStringLiteral("ID"), ftInteger);
    defs.Add(QStringLiteral("DH_LANC"), ftString, 19);
    defs.Add(QStringLiteral("DESC_OP"), ftString, 80);
    defs.Add(QStringLiteral("NUMERO_DEV"), ftString, 10);
    defs.Add(QStringLiteral("NUMERO_REC"), ftString, 10);
    defs.Add(QStringLiteral("NUMERO_ADIANT"), ftString, 10);
    defs.Add(QStringLiteral("NUMERO_RES"), ftString, 10);
    defs.Add(QStringLiteral("NUMERO_LANC_EST"), ftString, 10);
    defs.Add(QStringLiteral("NUMERO_DOC_FISCAL"), ftString, 10);
    defs.Add(QStringLiteral("MODELO_DOC_FISCAL"), ftString, 4);
    defs.Add(QStringLiteral("NUMERO_PED"), ftString, 11);
    defs.Add(QStringLiteral("TIPO_PED"), ftString, 6);
    defs.Add(QStringLiteral("VR_ENTRADA"), ftBCD, 2);
    defs.Add(QStringLiteral("VR_SAIDA"), ftBCD, 2);
    cdsMovimentos.CreateDataSet();
    for (const char* c : {"VR_ENTRADA", "VR_SAIDA"})
        cdsMovimentos.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    dsMovimentos.SetDataSet(&cdsMovimentos);
    grdMovimentos = new TDBGrid(Corpo(), QStringLiteral("grdMovimentos"));
    grdMovimentos->SetReadOnly(true);
    grdMovimentos->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                              dgAlwaysShowSelection | dgMultiSelect);
    grdMovimentos->SetDataSource(&dsMovimentos);
    const struct {
        const char* Campo;
        const char* Titulo;
        const char* Faixa;
        int Largura;
    } colunas[] = {{"DH_LANC", "Data/Hora", "", 150},
                   {"DESC_OP", "Operação", "", 150},
                   {"NUMERO_DEV", "Devolução", "Contra-Partida", 80},
                   {"NUMERO_REC", "Recebimento", "Contra-Partida", 90},
                   {"NUMERO_ADIANT", "Adiantamento", "Contra-Partida", 95},
                   {"NUMERO_RES", "Ressarcimento", "Contra-Partida", 100},
                   {"NUMERO_LANC_EST", "Estorno", "Contra-Partida", 70},
                   {"NUMERO_DOC_FISCAL", "Número", "Dóc. Fiscal", 80},
                   {"MODELO_DOC_FISCAL", "Modelo", "Dóc. Fiscal", 60},
                   {"NUMERO_PED", "Nº Pedido", "Pedido", 95},
                   {"TIPO_PED", "Tipo", "Pedido", 60},
                   {"VR_ENTRADA", "Entrada", "Movimentação", 100},
                   {"VR_SAIDA", "Saída", "Movimentação", 100}};
    for (const auto& c : colunas) {
        TColumn& coluna = grdMovimentos->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetFaixa(QString::fromUtf8(c.Faixa));
        if (QByteArray(c.Campo).startsWith("VR_")) coluna.SetRodapeSoma();
    }
    grdMovimentos->setContextMenuPolicy(Qt::CustomContextMenu);
    raiz->addWidget(grdMovimentos, 1);

    auto* grupo = new QGroupBox(QStringLiteral("Movimentação"), Corpo());
    auto* mov = new QFormLayout(grupo);
    cboConta = new QComboBox(grupo);
    cboConta->setObjectName(QStringLiteral("cboConta"));
    edtValor = new TztEdit(grupo, QStringLiteral("edtValor"));
    edtValor->SetEditStyle(esCurrency);
    edtAutorizacao = new TztEdit(grupo, QStringLiteral("edtAutorizacao"));
    edtAutorizacao->SetMaxLength(20);
    memObservacoes = new QPlainTextEdit(grupo);
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setFixedHeight(50);
    btnRessarcimento = mancred_impl::Botao(grupo, "btnRessarcimento", QStringLiteral("Ressarcimento"));
    btnEstornar = mancred_impl::Botao(grupo, "btnEstornar", QStringLiteral("Estornar ressarcimento"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnRessarcimento);
    botoes->addWidget(btnEstornar);
    botoes->addStretch();
    mov->addRow(QStringLiteral("Conta"), cboConta);
    mov->addRow(QStringLiteral("Valor"), edtValor);
    mov->addRow(QStringLiteral("Autorização"), edtAutorizacao);
    mov->addRow(QStringLiteral("Observações"), memObservacoes);
    mov->addRow(botoes);
    raiz->addWidget(grupo);

    Ligar(edtCpfCnpj, &QLineEdit::editingFinished, this, &TfrmDlgManCredito::CarregarTitular);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgManCredito::Pesquisar);
    Ligar(btnTodas, &QPushButton::clicked, this, [this] { Visualizar(0); });
    Ligar(btnEntradas, &QPushButton::clicked, this, [this] { Visualizar(1); });
    Ligar(btnSaidas, &QPushButton::clicked, this, [this] { Visualizar(2); });
    Ligar(btnRessarcimento, &QPushButton::clicked, this, &TfrmDlgManCredito::Ressarcir);
    Ligar(btnEstornar, &QPushButton::clicked, this, &TfrmDlgManCredito::EstornarRessarcimento);
    Ligar(cboPeriodo, &QComboBox::currentIndexChanged, this, [this](int I) {
        // No item (a date typed) keeps the edits open with the typed dates.
        for (QWidget* w : std::initializer_list<QWidget*>{edtDataIni, edtDataFin, btnMesAnterior, btnProxMes,
                                                          btnCalendarioIni, btnCalendarioFin})
            w->setEnabled(I != 0);
        if (I <= 0) return;
        const QDate hoje = ToQDate(Date());
        static const int Dias[] = {0, 0, 3, 5, 7, 15, 30, 60, 90};
        QDate ini = hoje, fim = hoje;
        if (I >= 1 && I <= 8) ini = hoje.addDays(-Dias[I]);
        if (I == 9 || I == 11) ini = QDate(hoje.year(), hoje.month(), 1);
        if (I == 9) fim = ini.addMonths(1).addDays(-1);
        if (I == 10) {
            ini = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
            fim = ini.addMonths(1).addDays(-1);
        }
        if (I == 12) ini = QDate(hoje.year(), 1, 1);
        DefinirDatas(ini, fim);
    });
    for (QDateEdit* d : {edtDataIni, edtDataFin})
        Ligar(d, &QDateEdit::dateChanged, this, [this] {
            if (!FAtualizandoDatas) cboPeriodo->setCurrentIndex(-1);
        });
    Ligar(btnMesAnterior, &QPushButton::clicked, this, [this] { MudarMes(-1); });
    Ligar(btnProxMes, &QPushButton::clicked, this, [this] { MudarMes(1); });
    Ligar(btnCalendarioIni, &QPushButton::clicked, this, [this] { EscolherNoCalendario(true); });
    Ligar(btnCalendarioFin, &QPushButton::clicked, this, [this] { EscolherNoCalendario(false); });
    Ligar(cboOrdenar, &QComboBox::currentIndexChanged, this, [this] {
        Ordenar();
        PreencherGrade();
    });
    Ligar(spdPesquisarCliente, &QAbstractButton::clicked, this, &TfrmDlgManCredito::PesquisarCliente);
    pmMovimentos = new QMenu(this);
    QMenu* credito = pmMovimentos->addMenu(QStringLiteral("Crédito"));
    actCreditoTermica = credito->addAction(QStringLiteral("Bobina térmica"));
    actCreditoPdf = credito->addAction(QStringLiteral("PDF"));
    mnuRessarcimento = pmMovimentos->addMenu(QStringLiteral("Ressarcimento"));
    actRessarcimentoTermica = mnuRessarcimento->addAction(QStringLiteral("Térmica"));
    actRessarcimentoPdf = mnuRessarcimento->addAction(QStringLiteral("PDF"));
    actImprimirMovimentacao = pmMovimentos->addAction(QStringLiteral("Imprimir movimentação"));
    Ligar(actCreditoTermica, &QAction::triggered, this, [this] { ImprimirComprovante(false, true); });
    Ligar(actCreditoPdf, &QAction::triggered, this, [this] { ImprimirComprovante(false, false); });
    Ligar(actRessarcimentoTermica, &QAction::triggered, this, [this] { ImprimirComprovante(true, true); });
    Ligar(actRessarcimentoPdf, &QAction::triggered, this, [this] { ImprimirComprovante(true, false); });
    Ligar(actImprimirMovimentacao, &QAction::triggered, this, &TfrmDlgManCredito::ImprimirMovimentacao);
    Ligar(grdMovimentos, &TDBGrid::SelectedRowsChanged, this, &TfrmDlgManCredito::AtualizarMenu);
    // The refund items follow the current row.
    dsMovimentos.OnDataChange = [this](QObject*, TField* Campo) {
        if (!Campo && actImprimirMovimentacao) AtualizarMenu();
    };
    Ligar(grdMovimentos, &QWidget::customContextMenuRequested, this, [this](const QPoint& P) {
        AtualizarMenu();
        pmMovimentos->exec(grdMovimentos->viewport()->mapToGlobal(P));
    });
    Ligar(qApp, &QApplication::focusChanged, this, &TfrmDlgManCredito::FocoMudou);
    CarregarContas();
    LimparControles();
}

void TfrmDlgManCredito::Executar() {
    TFormPtr<TfrmDlgManCredito> f(TForm::Create<TfrmDlgManCredito>());
    f->ShowModal();
}

void TfrmDlgManCredito::LimparControles() {
    FCpfCnpj.clear();
    FCodigoCliente = 0;
    edtCodigo->SetText(QString());
    edtNome->SetText(QString());
    edtSaldo->SetText(mancred_impl::Dinheiro(Currency()));
    edtSaldoRessarcivel->SetText(mancred_impl::Dinheiro(Currency()));
    FMovimentos.clear();
    PreencherGrade();
    btnRessarcimento->setEnabled(false);
}

void TfrmDlgManCredito::CarregarContas() {
    FContas = TRessarcimentos::ContasDisponiveis();
    const int atual = cboConta->currentData().toInt();
    cboConta->clear();
    cboConta->addItem(QString(), 0);
    for (const TContaDisponivel& c : FContas)
        cboConta->addItem(QStringLiteral("%1 - %2 (%3)").arg(c.Nome, c.Numero, mancred_impl::Dinheiro(c.Saldo)), c.Id);
    const int i = cboConta->findData(atual);
    cboConta->setCurrentIndex(i < 0 ? 0 : i);
}

void TfrmDlgManCredito::AtualizarSaldos() {
    Currency saldo, ressarcivel;
    TRessarcimentos::Saldos(FCpfCnpj, saldo, ressarcivel);
    edtSaldo->SetText(mancred_impl::Dinheiro(saldo));
    edtSaldoRessarcivel->SetText(mancred_impl::Dinheiro(ressarcivel));
}

void TfrmDlgManCredito::CarregarTitular() {
    QString digitos;
    try {
        digitos = uRelatoriosCreditos::DigitosCpfCnpj(edtCpfCnpj->Text());
    } catch (...) {
        edtCpfCnpj->setFocus();
        throw;
    }
    if (digitos == FCpfCnpj && !digitos.isEmpty()) return;
    LimparControles();
    if (digitos.isEmpty()) return;
    int codigo = 0;
    QString nome;
    if (!uRelatoriosCreditos::ClientePorCpfCnpj(digitos, codigo, nome)) {
        edtCpfCnpj->setFocus();
        MessageBox(QStringLiteral("Cliente não cadastrado"), QStringLiteral("Consulta de crédito"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    FCpfCnpj = digitos;
    FCodigoCliente = codigo;
    edtCpfCnpj->SetText(MascararCpfCnpj(digitos));
    edtCodigo->SetText(QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0')));
    edtNome->SetText(nome);
    AtualizarSaldos();
    btnRessarcimento->setEnabled(true);
}

void TfrmDlgManCredito::Pesquisar() {
    if (FCpfCnpj.isEmpty()) {
        FMovimentos.clear();
        PreencherGrade();
        MessageBox(QStringLiteral("Informe um cliente e tente novamente"), QStringLiteral("Consulta de créditos"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    FMovimentos = TRessarcimentos::Movimentos(FCpfCnpj, UsaPeriodo(), FromQDate(edtDataIni->date()),
                                              FromQDate(edtDataFin->date()),
                                              uRelatoriosCreditos::CodigosOperacao(cboOperacao->currentIndex()));
    Ordenar();
    PreencherGrade();
    if (FMovimentos.isEmpty()) {
        MessageBox(QStringLiteral("Nenhum registro foi localizado"), QStringLiteral("Consulta de crédito"),
                   MB_OK | MB_ICONWARNING);
        edtCpfCnpj->setFocus();
    }
}

void TfrmDlgManCredito::Visualizar(int Tipo) {
    FTipoVisualizacao = Tipo;
    PreencherGrade();
}

void TfrmDlgManCredito::PreencherGrade() {
    cdsMovimentos.DisableControls();
    cdsMovimentos.EmptyDataSet();
    for (const TMovimentoCredito& m : FMovimentos) {
        const bool entrada = m.Valor > Currency();
        if ((FTipoVisualizacao == 1 && !entrada) || (FTipoVisualizacao == 2 && entrada)) continue;
        cdsMovimentos.Append();
        cdsMovimentos.FieldByName(QStringLiteral("ID")).SetAsInteger(m.Id);
        cdsMovimentos.FieldByName(QStringLiteral("DH_LANC"))
            .SetAsString(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), m.DhLanc));
        cdsMovimentos.FieldByName(QStringLiteral("DESC_OP"))
            .SetAsString(m.CodOp + u'-' + uRelatoriosCreditos::DescricaoOperacao(m.CodOp));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_DEV")).SetAsString(mancred_impl::Numero(m.NumDevolucao, 6));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_RES")).SetAsString(mancred_impl::Numero(m.NumRessarcimento, 6));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_LANC_EST")).SetAsString(mancred_impl::Numero(m.LancEstornado, 6));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_REC")).SetAsString(mancred_impl::Numero(m.NumRecebimento, 6));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_ADIANT")).SetAsString(mancred_impl::Numero(m.NumAdiantamento, 6));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_DOC_FISCAL"))
            .SetAsString(m.NumDocFiscal ? QString::number(m.NumDocFiscal) : QString());
        cdsMovimentos.FieldByName(QStringLiteral("MODELO_DOC_FISCAL")).SetAsString(mancred_impl::Modelo(m.ModeloDocFiscal));
        cdsMovimentos.FieldByName(QStringLiteral("NUMERO_PED")).SetAsString(mancred_impl::Numero(m.NumPedido, 11));
        cdsMovimentos.FieldByName(QStringLiteral("TIPO_PED")).SetAsString(mancred_impl::TipoPedido(m.TipoPedido));
        // Exits show as positive amounts.
        cdsMovimentos.FieldByName(QStringLiteral("VR_ENTRADA")).SetAsCurrency(entrada ? m.Valor : Currency());
        cdsMovimentos.FieldByName(QStringLiteral("VR_SAIDA")).SetAsCurrency(entrada ? Currency() : Currency() - m.Valor);
        cdsMovimentos.Post();
    }
    cdsMovimentos.First();
    cdsMovimentos.EnableControls();
    AtualizarMenu();
    for (TztButton* b : {btnTodas, btnEntradas, btnSaidas}) b->setDown(false);
    (FTipoVisualizacao == 1 ? btnEntradas : FTipoVisualizacao == 2 ? btnSaidas : btnTodas)->setDown(true);
}

// The grid outlives the members it reads: it lets go of them first.
TfrmDlgManCredito::~TfrmDlgManCredito() {
    dsMovimentos.OnDataChange = nullptr;
    if (grdMovimentos) grdMovimentos->SetDataSource(nullptr);
}

const TMovimentoCredito* TfrmDlgManCredito::Selecionado() const {
    if (!cdsMovimentos.Active() || cdsMovimentos.IsEmpty()) return nullptr;
    const int id = const_cast<TClientDataSet&>(cdsMovimentos).FieldByName(QStringLiteral("ID")).AsInteger();
    for (const TMovimentoCredito& m : FMovimentos)
        if (m.Id == id) return &m;
    return nullptr;
}

void TfrmDlgManCredito::AtualizarMenu() {
    const bool linhas = !cdsMovimentos.IsEmpty();
    actCreditoPdf->setEnabled(linhas);
    const TMovimentoCredito* m = Selecionado();
    mnuRessarcimento->setEnabled(m && m->NumRessarcimento > 0);
    actImprimirMovimentacao->setEnabled(!FMovimentos.isEmpty());
}

void TfrmDlgManCredito::FocoMudou(QWidget* Anterior, QWidget* Atual) {
    if (Atual == cboOrdenar && Anterior != cboOrdenar) {
        FOkEraPadrao = btnOk->Default();
        btnOk->SetDefault(false);
        btnPesquisar->SetDefault(true);
    } else if (Anterior == cboOrdenar && Atual != cboOrdenar) {
        btnPesquisar->SetDefault(false);
        btnOk->SetDefault(FOkEraPadrao);
    }
}

void TfrmDlgManCredito::Ressarcir() {
    TDadosRessarcimento d;
    d.CpfCnpj = FCpfCnpj;
    d.ClienteId = FCodigoCliente;
    d.Valor = edtValor->AsCurrency();
    d.ContaId = cboConta->currentData().toInt();
    d.Observacoes = memObservacoes->toPlainText();
    d.CodigoAutorizacao = edtAutorizacao->Text().trimmed();
    if (FCpfCnpj.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Informe um cliente e tente novamente"));
    // Refused before anything is written; the field keeps what was typed.
    try {
        TRessarcimentos(TDBContext::Compartilhado()).Validar(d);
    } catch (const uAppCore::EValidationError&) {
        (d.ContaId <= 0 ? static_cast<QWidget*>(cboConta) : static_cast<QWidget*>(edtValor))->setFocus();
        throw;
    }
    const TRessarcimentoGravado r = TRessarcimentos::Registrar(d);
    edtAutorizacao->SetText(QString());
    CarregarContas();
    AtualizarSaldos();
    Pesquisar();
    MessageBox(QStringLiteral("Ressarcimento No. %1 registrado com sucesso").arg(r.Numero, 6, 10, QLatin1Char('0')),
               QStringLiteral("Ressarcimento"), MB_OK | MB_ICONINFORMATION);
}

void TfrmDlgManCredito::EstornarRessarcimento() {
    const TMovimentoCredito* m = Selecionado();
    if (!m || m->RessarcimentoId == 0 || m->Valor > Currency())
        throw uAppCore::EValidationError(QStringLiteral("Selecione o lançamento do ressarcimento e tente novamente"));
    if (MessageBox(QStringLiteral("Confirma o estorno do ressarcimento No. %1?")
                       .arg(m->NumRessarcimento, 6, 10, QLatin1Char('0')),
                   QStringLiteral("Ressarcimento"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TRessarcimentos::RegistrarEstorno(m->RessarcimentoId);
    CarregarContas();
    AtualizarSaldos();
    Pesquisar();
}

void TfrmDlgManCredito::ImprimirComprovante(bool Ressarcimento, bool Termica) {
    if (cdsMovimentos.IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Erro: Nenhum registro encontrado"));
    // One voucher per print: a selection of several rows is not guessed at.
    if (grdMovimentos->SelectedRows().Count() > 1) {
        MessageBox(QStringLiteral("Selecione apenas um registro e tente novamente!"), QStringLiteral("Atenção"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    const TMovimentoCredito* m = Selecionado();
    if (!m) throw uAppCore::EValidationError(QStringLiteral("Erro: Nenhum registro encontrado"));
    const QString texto = Ressarcimento ? TRessarcimentos::ComprovanteRessarcimento(m->NumRessarcimento)
                                        : TRessarcimentos::ComprovanteCredito(m->Id);
    if (texto.trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Não foi possível realizar operação. O arquivo do comprovante não foi localizado"));
    const IConfigurationPtr config = ConfiguracaoComprovanteCredito();
    if (Termica) {
        TImpressorComprovanteTermico t(config);
        t.OnPergunta = &MessageBox;
        t.Imprimir(texto);
        return;
    }
    const QString arquivo = Ressarcimento ? ArquivoComprovante(QStringLiteral("ressarcimento"), m->NumRessarcimento)
                                          : ArquivoComprovante(QStringLiteral("devolucao"), m->Id);
    TImpressorComprovantePdf pdf(config, arquivo);
    pdf.OnPergunta = &MessageBox;
    if (pdf.Imprimir(texto)) QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

void TfrmDlgManCredito::DefinirDatas(const QDate& Inicio, const QDate& Fim) {
    FAtualizandoDatas = true;
    edtDataIni->setDate(Inicio);
    edtDataFin->setDate(Fim);
    FAtualizandoDatas = false;
}

// Dates typed by hand are a period too: the search and the movement report
// use the same dates the user sees.
bool TfrmDlgManCredito::UsaPeriodo() const { return cboPeriodo->currentIndex() != 0; }

void TfrmDlgManCredito::Ordenar() {
    const bool recente = cboOrdenar->currentIndex() == 1;
    std::stable_sort(FMovimentos.begin(), FMovimentos.end(),
                     [recente](const TMovimentoCredito& A, const TMovimentoCredito& B) {
                         if (A.DhLanc == B.DhLanc) return recente ? A.Id > B.Id : A.Id < B.Id;
                         return recente ? A.DhLanc > B.DhLanc : A.DhLanc < B.DhLanc;
                     });
}

void TfrmDlgManCredito::MudarMes(int Meses) {
    const QDate d = edtDataIni->date();
    const QDate inicio = QDate(d.year(), d.month(), 1).addMonths(Meses);
    edtDataIni->setDate(inicio);
    edtDataFin->setDate(inicio.addMonths(1).addDays(-1));
}

void TfrmDlgManCredito::EscolherNoCalendario(bool Inicio) {
    TDateTime ini, fim;
    if (!EscolherDatasNoCalendario(ini, fim)) return;
    const bool faixa = fim > ini;
    if (Inicio || faixa) edtDataIni->setDate(ToQDate(ini));
    if (!Inicio || faixa) edtDataFin->setDate(ToQDate(fim));
}

void TfrmDlgManCredito::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    const QString cpfCnpj = dados->GetString(QStringLiteral("cpf_cnpj")).trimmed();
    if (cpfCnpj.isEmpty()) {
        edtCpfCnpj->SetText(QString());
        LimparControles();
        throw uAppCore::EValidationError(QStringLiteral("CPF/CNPJ do cliente não informado"));
    }
    edtCpfCnpj->SetText(cpfCnpj);
    CarregarTitular();
}

void TfrmDlgManCredito::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        Key = 0;
        PesquisarCliente();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgManCredito::ImprimirMovimentacao() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeImprimir(QStringLiteral("REL_CREDITOS")))
        throw uAppCore::EValidationError(QStringLiteral("Acesso negado!"));
    if (FCpfCnpj.isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe um cliente válido e tente novamente"));
    const bool periodo = UsaPeriodo();
    TqrCreditos::Imprimir(periodo ? FromQDate(edtDataIni->date()) : EncodeDate(1900, 1, 1),
                          periodo ? FromQDate(edtDataFin->date()) : Now(), FCpfCnpj,
                          uRelatoriosCreditos::CodigosOperacao(cboOperacao->currentIndex()));
}
