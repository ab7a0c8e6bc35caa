#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgAlterarNumeracaoLote.h>
#include <fmDlgAlterarNumeracaoNF1.h>
#include <fmDlgAlterarNumeracaoNFe.h>
#include <fmEmiRomaneioSaiOutras.h>

void RegistrarTelasEmissaoRomaneio(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmEmiRomaneioSaiOutrasServicos"),
                          [](TAction&) { TForm::Create<TfrmEmiRomaneioSaiOutrasServicos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgAlterarNumeracaoNF1"),
                          [](TAction&) { TfrmDlgAlterarNumeracaoNF1::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgAlterarNumeracaoRomaneio"),
                          [](TAction&) { TfrmDlgAlterarNumeracaoRomaneio::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgAlterarNumeracaoNFe"),
                          [](TAction&) { TfrmDlgAlterarNumeracaoNFe::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgAlterarNumeracaoNFCe"),
                          [](TAction&) { TfrmDlgAlterarNumeracaoNFCe::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgAlterarNumeracaoLote"),
                          [](TAction&) { TfrmDlgAlterarNumeracaoLote::Abrir(); });
}
