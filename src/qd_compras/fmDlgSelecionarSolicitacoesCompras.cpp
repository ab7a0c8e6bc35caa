/*
 * Lets the user pick purchase requests in a modal dialog, with one JSON object carrying the
 * parameters in and the answer out. Selecionar drives the whole sequence: it reads the parameters,
 * loads, filters, shows the dialog and fills the answer only on OK.
 */
#include "fmDlgSelecionarSolicitacoesCompras.h"

#include "uCompras.h"

#include <QJsonArray>

using uCompras::Tx;

TfrmDlgSelecionarSolicitacoesCompras::TfrmDlgSelecionarSolicitacoesCompras(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

TfrmDlgSelecionarSolicitacoesCompras::~TfrmDlgSelecionarSolicitacoesCompras() = default;

void TfrmDlgSelecionarSolicitacoesCompras::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgSelecionarSolicitacoesCompras"));
    SetCaption(Tx("Solicitações de compras..."));
}

void TfrmDlgSelecionarSolicitacoesCompras::LerParametros(const QJsonObject& Parametros) {
    // A missing key, or a value that is not a JSON boolean, reads as false.
    FSelecionarTodos = Parametros.value(QStringLiteral("selecionar_todos")).toBool();
}

void TfrmDlgSelecionarSolicitacoesCompras::Carregar() {}

void TfrmDlgSelecionarSolicitacoesCompras::AplicarFiltro() {}

void TfrmDlgSelecionarSolicitacoesCompras::MarcarTodos(bool) {}

void TfrmDlgSelecionarSolicitacoesCompras::MarcarSelecionados(bool) {}

QString TfrmDlgSelecionarSolicitacoesCompras::Contador() const { return QString(); }

void TfrmDlgSelecionarSolicitacoesCompras::btnOkClick() {}

void TfrmDlgSelecionarSolicitacoesCompras::PreencherResultado(QJsonObject& Resultado) {
    Resultado.insert(QStringLiteral("produtos"), QJsonArray());
}

bool TfrmDlgSelecionarSolicitacoesCompras::Selecionar(QJsonObject& Parametros) {
    TFormPtr<TfrmDlgSelecionarSolicitacoesCompras> f(TForm::Create<TfrmDlgSelecionarSolicitacoesCompras>());
    f->LerParametros(Parametros);
    // The same object serves as input and output, so it is emptied only after LerParametros has
    // read it. A cancelled dialog therefore leaves the caller an empty object, not its original
    // parameters.
    Parametros = QJsonObject();
    f->Carregar();
    f->AplicarFiltro();
    if (f->ShowModal() != mrOk) return false;
    f->PreencherResultado(Parametros);
    return true;
}
