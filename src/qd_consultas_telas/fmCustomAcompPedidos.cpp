#include "fmCustomAcompPedidos.h"

#include <fmDlgPesquisaPedido.h>
#include <uCompras.h>
#include <uTelasCompras.h>

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaUsuario.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace fmCustomAcompPedidos_impl {

using uCompras::Tx;

const char* const Titulo = "Acompanhamento de pedidos";
// Orders open or pending of the type chosen.
constexpr int StatusPesquisa = 3;

}  // namespace fmCustomAcompPedidos_impl

using namespace fmCustomAcompPedidos_impl;

TfrmCustomAcompPedidos::TfrmCustomAcompPedidos(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmCustomAcompPedidos"));
    SetCaption(QStringLiteral("Acompanhamento de Pedidos"));
    SetClientSize(435, 181);
    SetKeyPreview(true);
    QWidget* c = Corpo();
    cboTipoPedido = new QComboBox(c);
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    cboTipoPedido->addItem(Tx("PV (Pré-venda)"), QStringLiteral("P"));
    cboTipoPedido->addItem(QStringLiteral("DAV (Documento Auxiliar de Venda)"), QStringLiteral("V"));
    edtNumPed = CaixaCodigo(c, "edtNumPed", 7);
    spdFindPedido = BotaoPesquisa(c, "spdFindPedido");
    edtNomeCliente = CaixaNome(c, "edtNomeCliente");
    edtCodUsu = CaixaCodigo(c, "edtCodUsu", 3);
    spdFindUsuario = BotaoPesquisa(c, "spdFindUsuario");
    edtNomeUsu = CaixaNome(c, "edtNomeUsu");
    lblResultado = new QLabel(QStringLiteral("Resultado:"), c);
    chkProblemaEncontrado = new QCheckBox(QStringLiteral("Problema Encontrado"), c);
    chkProblemaEncontrado->setObjectName(QStringLiteral("chkProblemaEncontrado"));
    lblObservacoes = new QLabel(Tx("Observações:"), c);
    edtObservacoes = CaixaNome(c, "edtObservacoes");
    lblAtencao = new QLabel(Tx("ATENÇÂO: SOLICITADO ALTERAÇÃO"), c);
    lblAtencao->setObjectName(QStringLiteral("lblAtencao"));
    lblAtencao->hide();

    const auto linha = [](std::initializer_list<QWidget*> W) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : W) l->addWidget(w, w->inherits("QToolButton") ? 0 : 1);
        return l;
    };
    auto* f = new QFormLayout(c);
    f->setContentsMargins(12, 10, 12, 4);
    f->addRow(QStringLiteral("Tipo Pedido"), cboTipoPedido);
    f->addRow(Tx("Nº Pedido"), linha({edtNumPed, spdFindPedido, edtNomeCliente}));
    f->addRow(Tx("Cód. Usuário"), linha({edtCodUsu, spdFindUsuario, edtNomeUsu}));
    f->addRow(lblResultado, chkProblemaEncontrado);
    f->addRow(lblObservacoes, edtObservacoes);
    f->addRow(lblAtencao);

    btnOk->SetModalResult(mrNone);
    Ligar(edtNumPed, &TztCustomEdit::Exit, this, &TfrmCustomAcompPedidos::edtNumPedExit);
    Ligar(edtCodUsu, &TztCustomEdit::Exit, this, &TfrmCustomAcompPedidos::edtCodUsuExit);
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmCustomAcompPedidos::spdFindPedidoClick);
    Ligar(spdFindUsuario, &QToolButton::clicked, this, &TfrmCustomAcompPedidos::spdFindUsuarioClick);
    Ligar(chkProblemaEncontrado, &QCheckBox::clicked, this, &TfrmCustomAcompPedidos::chkProblemaEncontradoClick);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // The observation is kept in capitals, as typed.
    Ligar(edtObservacoes, &QLineEdit::textEdited, this, [this](const QString& T) {
        const int cursor = edtObservacoes->cursorPosition();
        edtObservacoes->setText(T.toUpper());
        edtObservacoes->setCursorPosition(cursor);
    });
}

void TfrmCustomAcompPedidos::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    lblAtencao->hide();
}

QString TfrmCustomAcompPedidos::TipoSelecionado() const { return cboTipoPedido->currentData().toString(); }

void TfrmCustomAcompPedidos::Recusar(const QString& Texto, QWidget* Foco) {
    Foco->setFocus();
    MessageBox(Texto, QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
    Abort();
}

void TfrmCustomAcompPedidos::edtNumPedExit() {
    if (focusWidget() == btnCancela) return;
    lblAtencao->hide();
    FPedido = uAcompPedidos::LerPedido(TipoSelecionado(), int(edtNumPed->AsInteger()));
    if (!FPedido) {
        edtNomeCliente->SetText(QString());
        MessageBox(Tx("Pedido não encontrado"), Tx(Titulo), MB_OK | MB_ICONWARNING);
        edtNumPed->setFocus();
        return;
    }
    edtNomeCliente->SetText(FPedido->NomeCliente);
    ValidarStatus();
}

void TfrmCustomAcompPedidos::edtCodUsuExit() {
    if (focusWidget() == btnCancela) return;
    QString nome;
    if (!TCustomUsuarios::ObterNomeUsuario(int(edtCodUsu->AsInteger()), nome)) {
        edtNomeUsu->SetText(QString());
        MessageBox(Tx("Usuário não encontrado"), Tx(Titulo), MB_OK | MB_ICONWARNING);
        edtCodUsu->setFocus();
        return;
    }
    edtNomeUsu->SetText(nome);
    ValidarUsuario();
}

void TfrmCustomAcompPedidos::spdFindPedidoClick() {
    int numero = 0;
    if (!TfrmDlgPesquisaPedido::Pesquisar(TipoSelecionado(), numero, StatusPesquisa)) return;
    edtNumPed->SetAsInteger(numero);
    edtNumPedExit();
}

void TfrmCustomAcompPedidos::spdFindUsuarioClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(dados, TfrmDlgPesquisaUsuario::fpSoUsuarios) || !dados) return;
    edtCodUsu->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodUsuExit();
}

void TfrmCustomAcompPedidos::chkProblemaEncontradoClick() {
    const bool problema = chkProblemaEncontrado->isChecked();
    edtObservacoes->SetReadOnly(!problema);
    edtObservacoes->setFocusPolicy(problema ? Qt::StrongFocus : Qt::NoFocus);
    edtObservacoes->SetColor(problema ? palette().color(QPalette::Base) : QColor(192, 192, 192));
}

void TfrmCustomAcompPedidos::btnOkClick() {
    if (chkProblemaEncontrado->isChecked() && edtObservacoes->Text().trimmed().isEmpty())
        Recusar(Tx("Digite a observação"), edtObservacoes);
}

void TfrmCustomAcompPedidos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        if (focusWidget() == edtNumPed) {
            Key = 0;
            spdFindPedidoClick();
            return;
        }
        if (focusWidget() == edtCodUsu) {
            Key = 0;
            spdFindUsuarioClick();
            return;
        }
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}
