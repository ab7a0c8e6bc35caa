#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadEntregadores.h>
#include <fmCadFrota.h>
#include <fmCadRotas.h>
#include <fmConOrdemEntrega.h>
#include <fmLanOrdens_Entrega.h>
#include <fmLanOrdens_EntregaRota.h>

void RegistrarTelasEntregas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanOrdens_Entrega"),
                          [](TAction&) { TForm::Create<TfrmLanOrdens_Entrega>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanOrdens_EntregaRota"),
                          [](TAction&) { TForm::Create<TfrmLanOrdens_EntregaRota>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConOrdemEntrega"),
                          [](TAction&) { TForm::Create<TfrmConOrdemEntrega>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadEntregadores"),
                          [](TAction&) { TForm::Create<TfrmCadEntregadores>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMotoristas"),
                          [](TAction&) { TForm::Create<TfrmCadMotoristas>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadVeiculos"), [](TAction&) { TForm::Create<TfrmCadVeiculos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadVeiculos_Tipos"),
                          [](TAction&) { TForm::Create<TfrmCadVeiculos_Tipos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadRotas"), [](TAction&) { TForm::Create<TfrmCadRotas>()->Show(); });
}
