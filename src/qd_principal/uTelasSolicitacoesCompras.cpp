#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadSolicitacoesCompras.h>
#include <fmConAvanSolicitacoesCompras.h>
#include <fmDlgAutorizacao.h>

void RegistrarTelasSolicitacoesCompras(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadSolicitacoesCompras"),
                          [](TAction&) { TForm::Create<TfrmCadSolicitacoesCompras>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanSolicitacoesCompras"),
                          [](TAction&) { TfrmConAvanSolicitacoesCompras::Abrir(); });
    TfrmConAvanSolicitacoesCompras::Servicos().Autorizar = [](const QString& Permissao, int& Usuario, QString& Nome) {
        return TfrmDlgAutorizacao::Autorizar(Permissao, Usuario, QStringLiteral("Acesso Negado!"), Nome);
    };
}
