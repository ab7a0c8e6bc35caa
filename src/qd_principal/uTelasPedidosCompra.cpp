#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadSolicitacoesCompras.h>
#include <fmDlgAutorizacao.h>
#include <fmLanPedidosCompra.h>
#include <repPedidosHist.h>

void RegistrarTelasPedidosCompra(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanPedidosCompra"),
                          [](TAction&) { TForm::Create<TfrmLanPedidosCompra>()->Show(); });
    TfrmLanPedidosCompra::Servicos().Autorizar = [](const QString& Permissao, const QString& Mensagem, int& Usuario,
                                                    QString& Nome) {
        return TfrmDlgAutorizacao::Autorizar(Permissao, Usuario, Mensagem, Nome);
    };
    TfrmLanPedidosCompra::Servicos().AbrirSolicitacao = [](int Codigo) {
        TfrmCadSolicitacoesCompras::AbrirSolicitacao(Codigo);
    };
    Hub.RegistrarRelatorio(QStringLiteral("TqrPedidosHist"),
                           [](IPeriodoPtr, const QVariant& Parametros) { TqrPedidosHist::Executar(Parametros); });
}
