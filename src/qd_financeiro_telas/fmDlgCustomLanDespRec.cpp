#include "fmDlgCustomLanDespRec.h"

#include "uCampoContaContabil.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmContasContabeis.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgPesquisaContasContabeis.h>
#include <uEditsData.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fmDlgCustomLanDespRec_impl {

QString Dinheiro(Currency Valor) { return FormatCurr(QStringLiteral(",0.00"), Valor); }

}  // namespace fmDlgCustomLanDespRec_impl

using namespace fmDlgCustomLanDespRec_impl;

QPushButton* NovoBotaoLancamento(QWidget* Pai, const char* Nome, const QString& Texto) {
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setAutoDefault(false);
    return b;
}

TztEdit* NovoEditSomenteLeitura(QWidget* Pai, const QString& Nome) {
    auto* e = new TztEdit(Pai, Nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLabel* NovoPainelLancamento(QWidget* Pai, const QString& Texto) {
    auto* l = new QLabel(Texto, Pai);
    l->setObjectName(QStringLiteral("lblPainel"));
    QFont negrito = l->font();
    negrito.setBold(true);
    // A font set in pixels reads -1 points.
    negrito.setPointSize((negrito.pointSize() > 0 ? negrito.pointSize() : 9) + 4);
    l->setFont(negrito);
    return l;
}

void CriarDataValorHistorico(QWidget* Pai, TztEdit*& Data, TNumEdit*& Valor, TztEdit*& Historico) {
    Data = NovoEditData(Pai, QStringLiteral("edtData"));
    Data->setFixedWidth(100);
    Data->SetAsDateTime(Date());
    Valor = NovoEditValor(Pai, "edtValor");
    Historico = new TztEdit(Pai, QStringLiteral("edtHistorico"));
    Historico->SetMaxLength(100);
    DigitarMaiusculas(*Historico);
}

void FocarCampoRecusado(TCampoLancamento Campo, std::initializer_list<QWidget*> Campos) {
    const auto indice = static_cast<size_t>(Campo);
    if (indice < Campos.size()) Campos.begin()[indice]->setFocus(Qt::OtherFocusReason);
}

void TCampoContaLancamento::Criar(QWidget* Pai, const QString& Nome, bool ComSaldo) {
    edtCodigo = new TztEdit(Pai, QStringLiteral("edtCodigo") + Nome);
    edtCodigo->SetMaxLength(30);
    edtCodigo->setFixedWidth(130);
    DigitarMaiusculas(*edtCodigo);
    spdPesquisa = NovoBotaoPesquisa(Pai, ("spdPesquisa" + Nome).toLatin1().constData());
    spdPesquisa->setToolTip(QStringLiteral("Pesquisar (F3)"));
    edtNome = NovoEditSomenteLeitura(Pai, QStringLiteral("edtNome") + Nome);
    edtGrupo = NovoEditSomenteLeitura(Pai, QStringLiteral("edtGrupo") + Nome);
    if (ComSaldo) {
        edtSaldo = NovoEditValor(Pai, ("edtSaldo" + Nome).toLatin1().constData());
        edtSaldo->setReadOnly(true);
        edtSaldo->setFocusPolicy(Qt::NoFocus);
    }
}

QString TCampoContaLancamento::Codigo() const { return edtCodigo->Text().trimmed(); }

void TCampoContaLancamento::Preencher() {
    const QString codigo = Codigo();
    if (codigo.isEmpty()) {
        Limpar();
        return;
    }
    edtNome->SetText(TContasContabeis::ObterNome(codigo));
    edtGrupo->SetText(TContasContabeis::ObterNomeCompleto(codigo));
    if (edtSaldo) edtSaldo->SetAsFloat(TContasContabeis::ObterSaldo(codigo, Now()).ToDouble());
}

void TCampoContaLancamento::Limpar() {
    edtCodigo->SetText(QString());
    edtNome->SetText(QString());
    edtGrupo->SetText(QString());
    if (edtSaldo) edtSaldo->SetAsFloat(0);
}

TfrmDlgCustomLanDespRec::TfrmDlgCustomLanDespRec(const TRamoLancamento& Ramo, const QString& Painel,
                                                 const QString& RotuloPrimeira, const QString& RotuloSegunda,
                                                 const QString& TituloPrimeira, const QString& TituloSegunda,
                                                 QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FLista(Ramo) {
    CriarComponentes(Painel, RotuloPrimeira, RotuloSegunda, TituloPrimeira, TituloSegunda);
}

void TfrmDlgCustomLanDespRec::CriarComponentes(const QString& Painel, const QString& RotuloPrimeira,
                                               const QString& RotuloSegunda, const QString& TituloPrimeira,
                                               const QString& TituloSegunda) {
    SetClientSize(900, 600);
    // The dialog's own buttons post and close; the base's three are not used.
    btnOk->hide();
    btnCancela->hide();
    btnAjuda->hide();
    QWidget* c = Corpo();
    lblPainel = NovoPainelLancamento(c, Painel);
    QFont negrito = font();
    negrito.setBold(true);
    CriarDataValorHistorico(c, edtData, edtValor, edtHistorico);
    Primeira.Criar(c, QStringLiteral("Primeira"), false);
    Segunda.Criar(c, QStringLiteral("Segunda"), true);

    auto* g = new QGridLayout;
    int linha = 0;
    const auto rotulo = [&](const QString& Texto, QWidget* Parceiro) {
        auto* l = new QLabel(Texto, c);
        l->setBuddy(Parceiro);
        return l;
    };
    g->addWidget(rotulo(QStringLiteral("Data:"), edtData), linha, 0);
    g->addWidget(edtData, linha++, 1);
    const auto conta = [&](const QString& Rotulo, TCampoContaLancamento& Campo) {
        g->addWidget(rotulo(Rotulo, Campo.edtCodigo), linha, 0);
        auto* codigo = new QHBoxLayout;
        codigo->addWidget(Campo.edtCodigo);
        codigo->addWidget(Campo.spdPesquisa);
        codigo->addWidget(Campo.edtNome, 1);
        g->addLayout(codigo, linha++, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Grupo:"), c), linha, 0);
        g->addWidget(Campo.edtGrupo, linha, 1, 1, Campo.edtSaldo ? 1 : 3);
        if (Campo.edtSaldo) {
            g->addWidget(rotulo(QStringLiteral("Saldo:"), Campo.edtSaldo), linha, 2, Qt::AlignRight);
            g->addWidget(Campo.edtSaldo, linha, 3);
        }
        ++linha;
    };
    conta(RotuloPrimeira, Primeira);
    conta(RotuloSegunda, Segunda);
    g->addWidget(rotulo(QStringLiteral("Valor:"), edtValor), linha, 0);
    g->addWidget(edtValor, linha++, 1);
    g->addWidget(rotulo(QStringLiteral("Histórico:"), edtHistorico), linha, 0);
    g->addWidget(edtHistorico, linha++, 1, 1, 3);
    g->setColumnStretch(1, 1);

    lblAlterando = new QLabel(QStringLiteral("Alterando o lançamento do código:"), c);
    lblAlterando->setObjectName(QStringLiteral("lblAlterando"));
    lblCodigoAlterando = new QLabel(c);
    lblCodigoAlterando->setObjectName(QStringLiteral("lblCodigoAlterando"));
    lblCodigoAlterando->setFont(negrito);
    lblAlterando->hide();
    lblCodigoAlterando->hide();

    btnLancar = NovoBotaoLancamento(c, "btnLancar", QStringLiteral("Lançar"));
    btnAlterar = NovoBotaoLancamento(c, "btnAlterar", QStringLiteral("Alterar"));
    btnExcluir = NovoBotaoLancamento(c, "btnExcluir", QStringLiteral("Excluir"));
    btnCancelar = NovoBotaoLancamento(c, "btnCancelar", QStringLiteral("Cancelar"));
    btnCancelar->setEnabled(false);
    btnConfirmar = NovoBotaoLancamento(c, "btnConfirmar", QStringLiteral("Confirmar Lanç."));
    btnFechar = NovoBotaoLancamento(c, "btnFechar", QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblAlterando);
    botoes->addWidget(lblCodigoAlterando);
    botoes->addStretch(1);
    for (QPushButton* b : {btnLancar, btnAlterar, btnExcluir, btnCancelar}) botoes->addWidget(b);

    dbgLancamentos = new QTableWidget(0, 6, c);
    dbgLancamentos->setObjectName(QStringLiteral("dbgLancamentos"));
    dbgLancamentos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Data"), TituloPrimeira,
                                               TituloSegunda, QStringLiteral("Valor"), QStringLiteral("Histórico")});
    dbgLancamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLancamentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgLancamentos->verticalHeader()->hide();
    dbgLancamentos->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [coluna, largura] : {std::pair{0, 60}, {1, 90}, {2, 120}, {3, 120}, {4, 110}})
        dbgLancamentos->setColumnWidth(coluna, largura);

    lblQtde = new QLabel(c);
    lblQtde->setObjectName(QStringLiteral("lblQtde"));
    lblTotal = new QLabel(c);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblQtde);
    rodape->addSpacing(20);
    rodape->addWidget(lblTotal);
    rodape->addStretch(1);
    rodape->addWidget(btnConfirmar);
    rodape->addWidget(btnFechar);

    auto* corpo = new QVBoxLayout(c);
    corpo->setContentsMargins(10, 6, 10, 6);
    corpo->addWidget(lblPainel);
    corpo->addLayout(g);
    corpo->addLayout(botoes);
    corpo->addWidget(dbgLancamentos, 1);
    corpo->addLayout(rodape);
    MostrarLista();

    Ligar(Primeira.edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgCustomLanDespRec::edtPrimeiraExit);
    Ligar(Segunda.edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgCustomLanDespRec::edtSegundaExit);
    Ligar(Primeira.spdPesquisa, &QToolButton::clicked, this, &TfrmDlgCustomLanDespRec::PesquisarPrimeira);
    Ligar(Segunda.spdPesquisa, &QToolButton::clicked, this, &TfrmDlgCustomLanDespRec::PesquisarSegunda);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmDlgCustomLanDespRec::btnLancarClick);
    Ligar(btnAlterar, &QPushButton::clicked, this, &TfrmDlgCustomLanDespRec::btnAlterarClick);
    Ligar(btnExcluir, &QPushButton::clicked, this, &TfrmDlgCustomLanDespRec::btnExcluirClick);
    Ligar(btnCancelar, &QPushButton::clicked, this, &TfrmDlgCustomLanDespRec::btnCancelarClick);
    Ligar(btnConfirmar, &QPushButton::clicked, this, &TfrmDlgCustomLanDespRec::btnConfirmarClick);
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

int TfrmDlgCustomLanDespRec::GetContaCredito() const {
    const QString codigo = FLista.Ramo().PrimeiraEhDebito ? Segunda.Codigo() : Primeira.Codigo();
    return codigo.isEmpty() ? -1 : TContasContabeis::ObterRowID(codigo);
}

int TfrmDlgCustomLanDespRec::GetContaDebito() const {
    const QString codigo = FLista.Ramo().PrimeiraEhDebito ? Primeira.Codigo() : Segunda.Codigo();
    return codigo.isEmpty() ? -1 : TContasContabeis::ObterRowID(codigo);
}

// The general member has no tree: it only keeps the two sides apart.
void TfrmDlgCustomLanDespRec::edtPrimeiraExit() {
    const TRamoLancamento& ramo = FLista.Ramo();
    if (ramo.CICC.isEmpty() && !Primeira.Codigo().isEmpty() && Primeira.Codigo() == Segunda.Codigo()) {
        Primeira.Limpar();
        MostrarAviso(QStringLiteral("A Conta Crédito e a Conta Débito não podem ser iguais."));
        return;
    }
    ValidarContaDoRamo(ramo, Primeira.Codigo());
    Primeira.Preencher();
}

void TfrmDlgCustomLanDespRec::edtSegundaExit() {
    const TRamoLancamento& ramo = FLista.Ramo();
    const QString codigo = Segunda.Codigo();
    if (codigo.isEmpty()) {
        Segunda.Limpar();
        return;
    }
    if (ramo.CICC.isEmpty() && codigo == Primeira.Codigo()) {
        Segunda.Limpar();
        MostrarAviso(QStringLiteral("A Conta Crédito e a Conta Débito não podem ser iguais."));
        return;
    }
    if (ramo.SegundaDisponivel && !EhContaDisponivelAnalitica(codigo)) {
        Segunda.Limpar();
        MostrarAviso(QStringLiteral("A conta não é do grupo de Disponíveis"));
        return;
    }
    Segunda.Preencher();
}

// The filters start from an empty set, not from the search's defaults.
void TfrmDlgCustomLanDespRec::Pesquisar(TCampoContaLancamento& Campo, const QString& CICC) {
    QString filtros = QStringLiteral("ExibirCtasSinteticas=False");
    if (!CICC.isEmpty()) filtros += QStringLiteral(";CICCContaMae=") + CICC;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, filtros, false) || !dados) return;
    Campo.edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    Campo.Preencher();
    Campo.edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgCustomLanDespRec::PesquisarPrimeira() { Pesquisar(Primeira, FLista.Ramo().CICC); }

void TfrmDlgCustomLanDespRec::PesquisarSegunda() {
    Pesquisar(Segunda, FLista.Ramo().SegundaDisponivel ? CICCDisponiveis : QString());
}

void TfrmDlgCustomLanDespRec::Focar(TCampoLancamento Campo) {
    FocarCampoRecusado(Campo, {edtData, Primeira.edtCodigo, Segunda.edtCodigo, edtValor});
}

// A refusal leaves every field as typed and points at the one to mend.
void TfrmDlgCustomLanDespRec::btnLancarClick() {
    TLancamentoFinanceiro lancamento;
    try {
        lancamento = FLista.Montar({edtData->Text(), Primeira.Codigo(), Segunda.Codigo(),
                                    ValorDoEdit(*edtValor), edtHistorico->Text()});
    } catch (const ELancamentoInvalido& e) {
        Focar(e.Campo());
        throw;
    }
    if (FEditando) {
        FLista.Alterar(FEditando, lancamento);
        Editar(false);
    } else {
        FLista.Adicionar(lancamento);
    }
    MostrarLista();
    LimparCampos();
}

int TfrmDlgCustomLanDespRec::PedirCodigo(const QString& Titulo, const QString& Pergunta) const {
    QString texto;
    if (!PedirTexto(Titulo, Pergunta, texto)) return 0;
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    if (!ok) throw uAppCore::EValidationError(QStringLiteral("Código inválido"));
    if (codigo != 0 && !FLista.Localizar(codigo))
        throw uAppCore::EValidationError(QStringLiteral("Código inválido"));
    return codigo;
}

void TfrmDlgCustomLanDespRec::btnAlterarClick() {
    const int codigo = PedirCodigo(QStringLiteral("Alterar"), QStringLiteral("Insira o código que deseja alterar:"));
    if (!codigo) return;
    const TLancamentoFinanceiro& l = *FLista.Localizar(codigo);
    edtData->SetAsDateTime(l.Data);
    Primeira.edtCodigo->SetText(FLista.Primeira(l));
    Segunda.edtCodigo->SetText(FLista.Segunda(l));
    Primeira.Preencher();
    Segunda.Preencher();
    edtValor->SetAsFloat(l.Valor.ToDouble());
    edtHistorico->SetText(l.Historico);
    FEditando = codigo;
    lblCodigoAlterando->setText(QString::number(codigo));
    Editar(true);
    edtData->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgCustomLanDespRec::btnExcluirClick() {
    const int codigo = PedirCodigo(QStringLiteral("Excluir"), QStringLiteral("Insira o código que deseja excluir:"));
    if (!codigo || !Confirmar(QStringLiteral("Realmente deseja excluir?"), QStringLiteral("Excluir"))) return;
    FLista.Excluir(codigo);
    MostrarLista();
}

void TfrmDlgCustomLanDespRec::btnCancelarClick() {
    LimparCampos();
    Editar(false);
}

void TfrmDlgCustomLanDespRec::Editar(bool Editando) {
    if (!Editando) FEditando = 0;
    lblAlterando->setVisible(Editando);
    lblCodigoAlterando->setVisible(Editando);
    btnAlterar->setEnabled(!Editando);
    btnExcluir->setEnabled(!Editando);
    btnConfirmar->setEnabled(!Editando);
    btnCancelar->setEnabled(Editando);
}

// The whole list in one transaction: a refusal of any launch stores none,
// and the list stays for another attempt.
void TfrmDlgCustomLanDespRec::btnConfirmarClick() {
    if (FLista.Itens().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Não há lançamentos para serem efetuados"));
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false)) return;
    GravarNumaTransacao([this](TDBContext Ctx) { return FLista.Gravar(Ctx); });
    FLista.Limpar();
    MostrarLista();
    LimparCampos();
    edtData->SetText(QString());
    MostrarInformacao(QStringLiteral("Lançamentos efetuados com sucesso"));
    edtData->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgCustomLanDespRec::LimparCampos() {
    Primeira.Limpar();
    Segunda.Limpar();
    edtHistorico->SetText(QString());
    edtValor->SetAsFloat(0);
    Primeira.edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgCustomLanDespRec::MostrarLista() {
    const auto& itens = FLista.Itens();
    dbgLancamentos->setRowCount(int(itens.size()));
    for (int i = 0; i < itens.size(); ++i) {
        const TLancamentoFinanceiro& l = itens[i];
        const QStringList textos{QString::number(l.Codigo), FormatDateTime(QStringLiteral("dd/mm/yyyy"), l.Data),
                                 FLista.Primeira(l), FLista.Segunda(l),
                                 FormatCurr(QStringLiteral("#,###,##0.00"), l.Valor), l.Historico};
        for (int coluna = 0; coluna < textos.size(); ++coluna) {
            auto* item = new QTableWidgetItem(textos[coluna]);
            if (coluna == 0 || coluna == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dbgLancamentos->setItem(i, coluna, item);
        }
    }
    lblQtde->setText(QStringLiteral("Qtde de Lançamentos: %1").arg(itens.size()));
    lblTotal->setText(QStringLiteral("Total: ") + fmDlgCustomLanDespRec_impl::Dinheiro(FLista.Total()));
}

void TfrmDlgCustomLanDespRec::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        if (ActiveControl() == Primeira.edtCodigo) {
            Key = 0;
            PesquisarPrimeira();
            return;
        }
        if (ActiveControl() == Segunda.edtCodigo) {
            Key = 0;
            PesquisarSegunda();
            return;
        }
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgCustomLanDespRec::FormCloseQuery(bool& CanClose) {
    if (!FLista.Itens().isEmpty())
        CanClose = Confirmar(QStringLiteral("Há lançamentos não efetuados, realmente deseja sair?"),
                             QStringLiteral("Sair"));
}

namespace fmDlgCustomLanDespRec_impl {
template <class T>
void Mostrar() {
    TFormPtr<T> f(TForm::Create<T>());
    f->ShowModal();
}
}  // namespace fmDlgCustomLanDespRec_impl

TfrmDlgLanDespesas::TfrmDlgLanDespesas(QWidget* Owner)
    : TfrmDlgCustomLanDespRec(RamosLancamento::Despesas, QStringLiteral("DESPESAS"), QStringLiteral("Despesa:"),
                              QStringLiteral("Pago com os\nRecursos do:"), QStringLiteral("Despesa"),
                              QStringLiteral("Recurso"), Owner) {
    setObjectName(QStringLiteral("frmDlgLanDespesas"));
    SetCaption(QStringLiteral("Lançamentos de Despesas"));
}

void TfrmDlgLanDespesas::Executar() { Mostrar<TfrmDlgLanDespesas>(); }

TfrmDlgLanReceitas::TfrmDlgLanReceitas(QWidget* Owner)
    : TfrmDlgCustomLanDespRec(RamosLancamento::Receitas, QStringLiteral("RECEITAS"), QStringLiteral("Receita:"),
                              QStringLiteral("Destino:"), QStringLiteral("Receita"), QStringLiteral("Recebido"),
                              Owner) {
    setObjectName(QStringLiteral("frmDlgLanReceitas"));
    SetCaption(QStringLiteral("Lançamentos de Receitas"));
}

void TfrmDlgLanReceitas::Executar() { Mostrar<TfrmDlgLanReceitas>(); }

TfrmDlgLanFinanceiros::TfrmDlgLanFinanceiros(QWidget* Owner)
    : TfrmDlgCustomLanDespRec(RamosLancamento::Geral, QStringLiteral("GERAL"), QStringLiteral("Conta Origem:"),
                              QStringLiteral("Conta Destino:"), QStringLiteral("Conta Origem"),
                              QStringLiteral("Conta Destino"), Owner) {
    setObjectName(QStringLiteral("frmDlgLanFinanceiros"));
    SetCaption(QStringLiteral("Lançamentos Financeiros"));
}

void TfrmDlgLanFinanceiros::Executar() { Mostrar<TfrmDlgLanFinanceiros>(); }
