#include "fmDlgPedidosCompraAcoes.h"

#include "dmPedidosCompra.h"
#include "uCompras.h"

#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uArquivosTemporarios.h>
#include <ztButton.h>

#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgPedidosCompraAcoes_impl {

using uCompras::Tx;

// Letters a to z typed in the reason become capitals; accented letters and
// everything else stay as typed.
class TMemoMotivo : public QPlainTextEdit {
public:
    TMemoMotivo(QWidget* Pai, TztButton* Ok) : QPlainTextEdit(Pai), FOk(Ok) {}

protected:
    void keyPressEvent(QKeyEvent* Evento) override {
        const QString texto = Evento->text();
        if (texto.size() == 1 && texto[0] >= u'a' && texto[0] <= u'z') {
            QKeyEvent maiuscula(Evento->type(), Evento->key(), Evento->modifiers(), texto.toUpper(),
                                Evento->isAutoRepeat(), ushort(Evento->count()));
            QPlainTextEdit::keyPressEvent(&maiuscula);
            return;
        }
        QPlainTextEdit::keyPressEvent(Evento);
    }
    void focusInEvent(QFocusEvent* Evento) override {
        FOk->SetDefault(true);
        QPlainTextEdit::focusInEvent(Evento);
    }
    void focusOutEvent(QFocusEvent* Evento) override {
        FOk->SetDefault(false);
        QPlainTextEdit::focusOutEvent(Evento);
    }

private:
    TztButton* FOk;  // the dialog's; outlives the memo's events
};

struct TTextosAcao {
    const char* Titulo;
    const char* Rotulo;
};

TTextosAcao TextosAcao(int Acao) {
    switch (Acao) {
        case TfrmDlgPedidosCompraAcoes::acRecusar:
            return {"Recusar pedido de compra", "Informe o motivo da recusa"};
        case TfrmDlgPedidosCompraAcoes::acEstornar:
            return {"Estorno de pedido de compra", "Informe o motivo do estorno"};
        case TfrmDlgPedidosCompraAcoes::acDesvincular:
            return {"Desvinculação das solicitações do pedido de compra", "Informe o motivo da desvinculação"};
        case TfrmDlgPedidosCompraAcoes::acCancelarSolicitacoes:
            return {"Cancelamento das solicitações do pedido de compra", "Informe o motivo do cancelamento"};
        default:
            return {"Pedido de compra", "Informe o motivo"};
    }
}

// The fetched document goes to the private folder the viewer reads it
// from; the report client's temporary file goes at once.
QString MoverParaPastaPrivada(const QString& Arquivo) {
    QFile baixado(Arquivo);
    const auto remover = qScopeGuard([&] { baixado.remove(); });
    if (!baixado.open(QIODevice::ReadOnly))
        throw Exception(Tx("Não foi possível ler o documento baixado em %1").arg(Arquivo));
    return GravarArquivoTemporario(baixado.readAll(), QStringLiteral("pedido_compra.pdf"));
}

}  // namespace fmDlgPedidosCompraAcoes_impl

using namespace fmDlgPedidosCompraAcoes_impl;

TfrmDlgPedidosCompraAcoes::TfrmDlgPedidosCompraAcoes(QWidget* Owner, int Acao) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes(Acao);
}

void TfrmDlgPedidosCompraAcoes::CriarComponentes(int Acao) {
    setObjectName(QStringLiteral("frmDlgPedidosCompraAcoes"));
    const TTextosAcao textos = TextosAcao(Acao);
    SetCaption(Tx(textos.Titulo));
    SetClientSize(520, 330);
    lblMotivo = new QLabel(Tx(textos.Rotulo), Corpo());
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    mmoMotivo = new TMemoMotivo(Corpo(), btnOk);
    mmoMotivo->setObjectName(QStringLiteral("mmoMotivo"));
    mmoMotivo->setFont(QFont(QStringLiteral("Courier New"), 10));
    mmoMotivo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmoMotivo->setTabChangesFocus(false);
    lblMotivo->setBuddy(mmoMotivo);
    auto* caixa = new QVBoxLayout(Corpo());
    caixa->setContentsMargins(12, 8, 12, 4);
    caixa->addWidget(lblMotivo);
    caixa->addWidget(mmoMotivo, 1);
    btnVisualizar = new TztButton(this, QStringLiteral("btnVisualizar"));
    btnVisualizar->SetCaption(QStringLiteral("&Visualizar"));
    btnVisualizar->setGeometry(12, height() - 38, 90, 27);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPedidosCompraAcoes::btnOkClick);
    Ligar(btnVisualizar, &QPushButton::clicked, this, &TfrmDlgPedidosCompraAcoes::btnVisualizarClick);
}

bool TfrmDlgPedidosCompraAcoes::InformarMotivo(int PedidoId, int Acao, QString& Motivo) {
    TFormPtr<TfrmDlgPedidosCompraAcoes> f(TForm::Create<TfrmDlgPedidosCompraAcoes>(nullptr, Acao));
    if (PedidoId <= 0) throw uAppCore::EValidationError(Format(Tx("Parâmetro inválido. (PedidoId: %d)"), {PedidoId}));
    f->FPedidoId = PedidoId;
    if (f->ShowModal() != mrOk) return false;
    Motivo = f->mmoMotivo->toPlainText();
    return true;
}

void TfrmDlgPedidosCompraAcoes::btnOkClick() {
    SetModalResult(mrNone);
    // The length counts the line breaks, as the memo's text holds them.
    if (mmoMotivo->toPlainText().size() < 10)
        throw uAppCore::EValidationError(Tx("Informe um motivo de no minimo 10(dez) caracteres e tente novamente"));
    if (MessageBox(Tx("Tem certeza que deseja realizar esta operação?"), Tx("Pedido de compras"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        SetModalResult(mrOk);
}

void TfrmDlgPedidosCompraAcoes::btnVisualizarClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeImprimir(QStringLiteral("LANPEDCOMPRA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    QString arquivo;
    TPedidosCompra::ObterPdfPedido(FPedidoId, arquivo);
    ::TServicos::Shell().Abrir(MoverParaPastaPrivada(arquivo));
}
