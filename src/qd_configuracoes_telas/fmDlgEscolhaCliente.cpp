#include "fmDlgEscolhaCliente.h"

#include "fmDlgAutorizacao.h"

#include <Guard.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <uPersonalizacao.h>
#include <uQD_Proc.h>

#include <QComboBox>
#include <QFormLayout>
#include <QScopeGuard>

#include <memory>

namespace fmDlgEscolhaCliente_impl {

const QString Sequencia = QStringLiteral("plumQX");

}  // namespace fmDlgEscolhaCliente_impl

using namespace fmDlgEscolhaCliente_impl;

TfrmDlgEscolhaCliente::TfrmDlgEscolhaCliente(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgEscolhaCliente::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgEscolhaCliente"));
    SetCaption(QString::fromUtf8("Personalização de Clientes"));
    SetClientSize(380, 170);
    cboCliente = new QComboBox(Corpo());
    cboCliente->setObjectName(QStringLiteral("cboCliente"));
    cboCliente->addItem(QStringLiteral("Padrao"));
    for (int i = 1; i < Personalizacoes; ++i) cboCliente->addItem(NomePersonalizacao(i));
    auto* l = new QFormLayout(Corpo());
    l->setContentsMargins(16, 16, 16, 8);
    l->addRow(QStringLiteral("Cliente:"), cboCliente);
}

void TfrmDlgEscolhaCliente::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    cboCliente->setCurrentIndex(Config ? Config->GetCodCliente() : 0);
}

bool TfrmDlgEscolhaCliente::EscolherCliente(int& Indice) {
    TFormPtr<TfrmDlgEscolhaCliente> f(TForm::Create<TfrmDlgEscolhaCliente>());
    f->cboCliente->setCurrentIndex(Indice);
    if (f->ShowModal() != mrOk) return false;
    Indice = f->cboCliente->currentIndex();
    return true;
}

bool TSequenciaPersonalizacao::Digitar(QChar Tecla) {
    if (Tecla == QChar(0x1B)) {
        FDigitado.clear();
        return false;
    }
    const char16_t c = Tecla.unicode();
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) FDigitado += Tecla;
    if (FDigitado != Sequencia) return false;
    FDigitado.clear();
    return true;
}

bool PersonalizarCliente() {
    QString supervisor;
    // Nobody may be logged on yet: the release is always asked.
    if (!AutorizarSupervisor(supervisor, true)) return false;
    const int anterior = Config->GetCodCliente();
    int indice = anterior;
    if (!TfrmDlgEscolhaCliente::EscolherCliente(indice)) return false;
    Config->SetCodCliente(indice);
    // The entry is the supervisor's, whoever is (or isn't) logged on.
    TUsuarios autorizador;
    autorizador.SetCarregarPermissoes(false);
    if (!autorizador.LocalizarPorNome(supervisor)) return true;
    TUsuarios* const logado = std::exchange(UsuarioLogado, &autorizador);
    const auto restaurar = qScopeGuard([logado] { UsuarioLogado = logado; });
    GravarLogSistema(QString::fromUtf8("Personalização de clientes alterada de %1 para %2, autorizada por %3")
                         .arg(anterior)
                         .arg(indice)
                         .arg(supervisor),
                     1, true);
    return true;
}
