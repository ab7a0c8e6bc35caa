#include "fmDlgAcompPedidos.h"

#include <uCompras.h>

#include <CustomEdit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

using uCompras::Tx;

TfrmDlgAcompPedidos::TfrmDlgAcompPedidos(QWidget* Owner, int Etapa)
    : TfrmCustomAcompPedidos(Owner), FEtapa(uAcompPedidos::TEtapa(qBound(0, Etapa, 3))) {
    setObjectName(QStringLiteral("frmDlgAcompPedidos"));
    static const char* const Titulos[] = {"Iniciar Separação", "Finalizar Separação", "Iniciar Conferência",
                                          "Finalizar Conferência"};
    SetCaption(Tx(Titulos[FEtapa]));
    const bool fechamento =
        FEtapa == uAcompPedidos::etFinalizarSeparacao || FEtapa == uAcompPedidos::etFinalizarConferencia;
    for (QWidget* w : {static_cast<QWidget*>(lblResultado), static_cast<QWidget*>(chkProblemaEncontrado),
                       static_cast<QWidget*>(lblObservacoes), static_cast<QWidget*>(edtObservacoes)})
        w->setVisible(fechamento);
    SetClientSize(435, fechamento ? 181 : 156);
}

void TfrmDlgAcompPedidos::Executar(int Etapa, int Numero) {
    TFormPtr<TfrmDlgAcompPedidos> f(TForm::Create<TfrmDlgAcompPedidos>(nullptr, Etapa));
    if (Numero != -1) f->edtNumPed->SetAsInteger(Numero);
    f->ShowModal();
}

void TfrmDlgAcompPedidos::ValidarStatus() {
    if (!FPedido) return;
    const QString recusa = uAcompPedidos::RecusaStatus(FEtapa, *FPedido);
    if (!recusa.isEmpty()) Recusar(recusa, edtNumPed);
}

void TfrmDlgAcompPedidos::ValidarUsuario() {
    if (!FPedido) return;
    const QString recusa = uAcompPedidos::RecusaUsuario(FEtapa, *FPedido, int(edtCodUsu->AsInteger()));
    if (!recusa.isEmpty()) Recusar(recusa, edtCodUsu);
}

void TfrmDlgAcompPedidos::btnOkClick() {
    const auto atencao = qScopeGuard([this] { lblAtencao->hide(); });
    TfrmCustomAcompPedidos::btnOkClick();
    uAcompPedidos::Executar(FEtapa, TipoSelecionado(), int(edtNumPed->Text().trimmed().toInt()),
                            int(edtCodUsu->AsInteger()), chkProblemaEncontrado->isChecked(),
                            edtObservacoes->Text().trimmed());
    SetModalResult(mrOk);
}
