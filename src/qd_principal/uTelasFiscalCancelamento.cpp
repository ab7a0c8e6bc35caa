#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCanNotasFiscais.h>
#include <fmDlgCancNFe.h>
#include <fmDlgConStatusNFe.h>
#include <fmDlgInutilizacao.h>
#include <uFerramentasConNotas.h>

void RegistrarTelasFiscalCancelamento(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCanNotasFiscais"),
                          [](TAction&) { TForm::Create<TfrmCanNotasFiscais>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgInutilizacao"), [](TAction&) { TfrmDlgInutilizacao::Executar(); });
    TFerramentasConNotas::CancelarNFe = &TfrmDlgCancNFe::Executar;
    // The status dialog hands over the key and protocol it just read.
    TfrmDlgConStatusNFe::AbrirCancelamento() = [](QWidget*, const QString& Chave, const QString& Protocolo) {
        TfrmDlgCancNFe::Executar(Chave, Protocolo);
    };
}
