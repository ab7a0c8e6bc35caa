#include "fmEmiNFeSaiVendaSemPedido.h"

#include "uEmissaoSaidaOutras.h"
#include "uEmissaoVenda.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>

#include <QScopeGuard>

using namespace EmissaoVenda;

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNFeSaiVendaSemPedido::TfrmEmiNFeSaiVendaSemPedido(QWidget* Owner)
    : TfrmCustomEmiNotaFiscalSaiVendaSemPedido(Owner) {
    DireitoGravacao = QStringLiteral("EM_NF_VEN_S_PED");
    setObjectName(QStringLiteral("frmEmiNFeSaiVendaSemPedido"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de VENDA - Sem Pedido"));
    // A denied NF-e is kept with its denial; anything else undoes the save.
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
    FEmiteNFe = true;
}

QString TfrmEmiNFeSaiVendaSemPedido::ObterSerie() { return SerieNFe(); }

QVariant TfrmEmiNFeSaiVendaSemPedido::ObterAmbiente() { return AmbienteNFe(); }

QString TfrmEmiNFeSaiVendaSemPedido::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 9);
}

void TfrmEmiNFeSaiVendaSemPedido::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVendaSemPedido::ConcluirProcesso(NotaId);
    EmitirNFe(NotaId);
}

void TfrmEmiNFeSaiVendaSemPedido::DoProcessoConcluido(int NotaId) {
    // The note is stored: the screen moves on whatever the DANFE or the e-mail do.
    auto concluir =
        qScopeGuard([this, NotaId] { TfrmCustomEmiNotaFiscalSaiVendaSemPedido::DoProcessoConcluido(NotaId); });
    ImprimirDANFEEnviarEmail(NotaId);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiVENDASemPedido::TfrmEmiNF1SaiVENDASemPedido(QWidget* Owner)
    : TfrmCustomEmiNotaFiscalSaiVendaSemPedido(Owner) {
    DireitoGravacao = QStringLiteral("EMI_NF1S_S_PED");
    setObjectName(QStringLiteral("frmEmiNF1SaiVENDASemPedido"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal de Venda - Modelo 1 - Sem Pedido"));
}

QString TfrmEmiNF1SaiVENDASemPedido::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 6);
}

QString TfrmEmiNF1SaiVENDASemPedido::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF DE VENDA");
}

void TfrmEmiNF1SaiVENDASemPedido::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSaiVendaSemPedido::cdsDadosNovaNota();
    if (Config) cdsDados.FieldByName(QStringLiteral("AIDF")).SetAsString(Config->GetAIDF());
}

void TfrmEmiNF1SaiVENDASemPedido::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVendaSemPedido::DoProcessoConcluido(NotaId);
    ImprimirNotaModelo1ComAviso(NotaId);
}
