#include "fmDlgLanTransferenciasFinanceiras.h"

#include "uCampoContaContabil.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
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

namespace fmDlgLanTransferenciasFinanceiras_impl {

const QString Iguais = QStringLiteral("As contas de Origem e Destino não podem ser iguais");

}  // namespace fmDlgLanTransferenciasFinanceiras_impl

using namespace fmDlgLanTransferenciasFinanceiras_impl;

TfrmDlgLanTransferenciasFinanceiras::TfrmDlgLanTransferenciasFinanceiras(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgLanTransferenciasFinanceiras"));
    SetCaption(QStringLiteral("Lançamento de Transferências Financeiras"));
    SetClientSize(760, 430);
    // The dialog's own buttons post and close; the base's three are not used.
    for (QWidget* b : {static_cast<QWidget*>(btnOk), static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnAjuda)})
        b->hide();
    QWidget* c = Corpo();
    QLabel* painel = NovoPainelLancamento(c, QStringLiteral("TRANSFERÊNCIAS"));
    QFont negrito = font();
    negrito.setBold(true);
    De.Criar(c, QStringLiteral("De"), true);
    Para.Criar(c, QStringLiteral("Para"), true);
    CriarDataValorHistorico(c, edtData, edtValor, edtHistorico);

    auto* g = new QGridLayout;
    int linha = 0;
    const auto conta = [&](const QString& Rotulo, TCampoContaLancamento& Campo) {
        auto* l = new QLabel(Rotulo, c);
        l->setBuddy(Campo.edtCodigo);
        l->setFont(negrito);
        g->addWidget(l, linha, 0);
        auto* codigo = new QHBoxLayout;
        codigo->addWidget(Campo.edtCodigo);
        codigo->addWidget(Campo.spdPesquisa);
        codigo->addStretch(1);
        g->addLayout(codigo, linha++, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Descricão:"), c), linha, 0);
        g->addWidget(Campo.edtNome, linha++, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Grupo:"), c), linha, 0);
        g->addWidget(Campo.edtGrupo, linha, 1);
        g->addWidget(new QLabel(QStringLiteral("Saldo:"), c), linha, 2, Qt::AlignRight);
        g->addWidget(Campo.edtSaldo, linha++, 3);
    };
    conta(QStringLiteral("De:"), De);
    conta(QStringLiteral("Para:"), Para);
    g->addWidget(new QLabel(QStringLiteral("Data:"), c), linha, 0);
    g->addWidget(edtData, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor:"), c), linha, 0);
    g->addWidget(edtValor, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Histórico:"), c), linha, 0);
    g->addWidget(edtHistorico, linha++, 1, 1, 3);
    g->setColumnStretch(1, 1);

    btnLancar = NovoBotaoLancamento(c, "btnLancar", QStringLiteral("Lançar"));
    btnFechar = NovoBotaoLancamento(c, "btnFechar", QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnLancar);
    botoes->addWidget(btnFechar);
    auto* corpo = new QVBoxLayout(c);
    corpo->setContentsMargins(10, 6, 10, 6);
    corpo->addWidget(painel);
    corpo->addLayout(g);
    corpo->addStretch(1);
    corpo->addLayout(botoes);

    Ligar(De.edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgLanTransferenciasFinanceiras::edtDeExit);
    Ligar(Para.edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgLanTransferenciasFinanceiras::edtParaExit);
    Ligar(De.spdPesquisa, &QToolButton::clicked, this, [this] { Pesquisar(De, Para); });
    Ligar(Para.spdPesquisa, &QToolButton::clicked, this, [this] { Pesquisar(Para, De); });
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmDlgLanTransferenciasFinanceiras::btnLancarClick);
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfrmDlgLanTransferenciasFinanceiras::Executar() {
    TFormPtr<TfrmDlgLanTransferenciasFinanceiras> f(TForm::Create<TfrmDlgLanTransferenciasFinanceiras>());
    f->ShowModal();
}

void TfrmDlgLanTransferenciasFinanceiras::SairDaConta(TCampoContaLancamento& Campo,
                                                      const TCampoContaLancamento& Outra, const QString& Aviso) {
    const QString codigo = Campo.Codigo();
    if (codigo.isEmpty()) {
        Campo.Limpar();
        return;
    }
    if (codigo == Outra.Codigo()) {
        Campo.Limpar();
        MostrarAviso(Iguais);
        return;
    }
    if (!EhContaDisponivelAnalitica(codigo)) {
        Campo.Limpar();
        MostrarAviso(Aviso);
        return;
    }
    Campo.Preencher();
}

void TfrmDlgLanTransferenciasFinanceiras::edtDeExit() {
    SairDaConta(De, Para, QStringLiteral("A conta não é do grupo de Disponível ou não é uma conta analítica"));
}

void TfrmDlgLanTransferenciasFinanceiras::edtParaExit() {
    SairDaConta(Para, De, QStringLiteral("A conta não é do grupo de Disponíveis"));
}

void TfrmDlgLanTransferenciasFinanceiras::Pesquisar(TCampoContaLancamento& Campo, const TCampoContaLancamento& Outra) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(
            dados, QStringLiteral("ExibirCtasSinteticas=False;CICCContaMae=") + CICCDisponiveis, false) ||
        !dados)
        return;
    const QString codigo = dados->GetString(QStringLiteral("codigo"));
    if (codigo.trimmed() == Outra.Codigo()) {
        MostrarAviso(Iguais);
        return;
    }
    Campo.edtCodigo->SetText(codigo);
    Campo.Preencher();
    Campo.edtCodigo->setFocus(Qt::OtherFocusReason);
}

// Posted and committed at once; a refusal keeps what was typed and points at
// the field to mend.
void TfrmDlgLanTransferenciasFinanceiras::btnLancarClick() {
    const TTransferenciaFinanceira transferencia{edtData->Text(), De.Codigo(), Para.Codigo(), ValorDoEdit(*edtValor),
                                                 edtHistorico->Text()};
    try {
        ValidarTransferencia(transferencia);
    } catch (const ELancamentoInvalido& e) {
        FocarCampoRecusado(e.Campo(), {edtData, De.edtCodigo, Para.edtCodigo, edtValor});
        throw;
    }
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false)) return;
    GravarNumaTransacao([&](TDBContext Ctx) { return LancarTransferencia(Ctx, transferencia); });
    De.Limpar();
    Para.Limpar();
    edtData->SetText(QString());
    edtValor->SetAsFloat(0);
    edtHistorico->SetText(QString());
    MostrarInformacao(QStringLiteral("Lançamento efetuado com sucesso"));
    edtData->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgLanTransferenciasFinanceiras::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        for (auto [campo, outra] : {std::pair{&De, &Para}, std::pair{&Para, &De}})
            if (ActiveControl() == campo->edtCodigo) {
                Key = 0;
                Pesquisar(*campo, *outra);
                return;
            }
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

TfrmDlgExclusaoTransFinanceiras::TfrmDlgExclusaoTransFinanceiras(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgExclusaoTransFinanceiras"));
    SetCaption(QStringLiteral("Exclusão de Transações Financeiras"));
    SetClientSize(860, 460);
    // The dialog's own buttons post and close; the base's three are not used.
    for (QWidget* b : {static_cast<QWidget*>(btnOk), static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnAjuda)})
        b->hide();
    QWidget* c = Corpo();
    edtCodigo = new TNumEdit(c, QStringLiteral("edtCodigo"));
    edtCodigo->SetDecimalPlaces(0);
    edtCodigo->setFixedWidth(100);
    edtDtOcorrencia = NovoEditSomenteLeitura(c, QStringLiteral("edtDtOcorrencia"));
    edtDtTransacao = NovoEditSomenteLeitura(c, QStringLiteral("edtDtTransacao"));
    edtHistorico = NovoEditSomenteLeitura(c, QStringLiteral("edtHistorico"));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Código:"), c), 0, 0);
    g->addWidget(edtCodigo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Dt.Ocorrência: "), c), 0, 2);
    g->addWidget(edtDtOcorrencia, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Dt.Transação: "), c), 0, 4);
    g->addWidget(edtDtTransacao, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Histórico:"), c), 1, 0);
    g->addWidget(edtHistorico, 1, 1, 1, 5);
    g->setColumnStretch(5, 1);

    dbgLancamentos = new QTableWidget(0, 6, c);
    dbgLancamentos->setObjectName(QStringLiteral("dbgLancamentos"));
    dbgLancamentos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Valor"),
                                               QStringLiteral("Conta Origem"), QStringLiteral("Descrição Conta Origem"),
                                               QStringLiteral("Conta Destino"),
                                               QStringLiteral("Descrição Conta Destino")});
    dbgLancamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLancamentos->verticalHeader()->hide();
    dbgLancamentos->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [coluna, largura] : {std::pair{0, 60}, {1, 100}, {2, 110}, {3, 220}, {4, 110}})
        dbgLancamentos->setColumnWidth(coluna, largura);

    btnConfirmar = NovoBotaoLancamento(c, "btnConfirmar", QStringLiteral("Confirmar"));
    btnFechar = NovoBotaoLancamento(c, "btnFechar", QStringLiteral("Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    auto* corpo = new QVBoxLayout(c);
    corpo->setContentsMargins(10, 6, 10, 6);
    corpo->addLayout(g);
    corpo->addWidget(dbgLancamentos, 1);
    corpo->addLayout(botoes);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgExclusaoTransFinanceiras::edtCodigoExit);
    Ligar(btnConfirmar, &QPushButton::clicked, this, &TfrmDlgExclusaoTransFinanceiras::btnConfirmarClick);
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfrmDlgExclusaoTransFinanceiras::Executar(int Transacao) {
    TFormPtr<TfrmDlgExclusaoTransFinanceiras> f(TForm::Create<TfrmDlgExclusaoTransFinanceiras>());
    if (Transacao > 0) {
        f->edtCodigo->SetAsInteger(Transacao);
        f->edtCodigoExit();
        f->btnConfirmar->setFocus(Qt::OtherFocusReason);
    }
    f->ShowModal();
}

void TfrmDlgExclusaoTransFinanceiras::Limpar() {
    edtDtOcorrencia->SetText(QString());
    edtDtTransacao->SetText(QString());
    edtHistorico->SetText(QString());
    dbgLancamentos->setRowCount(0);
}

void TfrmDlgExclusaoTransFinanceiras::edtCodigoExit() {
    const int codigo = int(edtCodigo->AsInteger());
    Limpar();
    if (codigo <= 0) return;
    TTransacaoFinanceira t;
    if (!ConsultarTransacaoFinanceira(codigo, t)) {
        MostrarAviso(QStringLiteral("A Transação Financeira com o código %1 não encontrado.").arg(codigo));
        return;
    }
    const QString formato = QStringLiteral("dd/mm/yyyy hh:nn");
    edtDtOcorrencia->SetText(FormatDateTime(formato, t.DtOcorrencia));
    edtDtTransacao->SetText(t.DtTransacao.Value() == 0 ? QString() : FormatDateTime(formato, t.DtTransacao));
    edtHistorico->SetText(t.Historico);
    dbgLancamentos->setRowCount(int(t.Entradas.size()));
    for (int i = 0; i < t.Entradas.size(); ++i) {
        const TEntradaTransacaoFinanceira& e = t.Entradas[i];
        const QStringList textos{QString::number(codigo), FormatCurr(QStringLiteral(",0.00"), e.Valor),
                                 e.ContaOrigem, e.NomeOrigem, e.ContaDestino, e.NomeDestino};
        for (int coluna = 0; coluna < textos.size(); ++coluna) {
            auto* item = new QTableWidgetItem(textos[coluna]);
            if (coluna < 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dbgLancamentos->setItem(i, coluna, item);
        }
    }
}

void TfrmDlgExclusaoTransFinanceiras::btnConfirmarClick() {
    const int codigo = int(edtCodigo->AsInteger());
    if (!Confirmar(QStringLiteral("Confirma a exclusão dos lançamentos?"), QStringLiteral("Excluir Lançamentos")))
        return;
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false)) return;
    GravarNumaTransacao([codigo](TDBContext Ctx) {
        ExcluirTransacaoFinanceira(Ctx, codigo);
        return 0;
    });
    edtCodigo->SetText(QString());
    Limpar();
    MostrarInformacao(QStringLiteral("Lançamento efetuado com sucesso"));
}
