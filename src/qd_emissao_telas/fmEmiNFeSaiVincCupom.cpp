#include "fmEmiNFeSaiVincCupom.h"

#include "fmEmiNFeSaiVenda.h"
#include "uEmissaoSaidaOutras.h"
#include "uEmissaoVenda.h"

#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>

TfrmEmiNFeSaiVincCupom::TfrmEmiNFeSaiVincCupom(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVincCupom(Owner) {
    DireitoGravacao = QStringLiteral("EMI_NF_VINC_CF");
    setObjectName(QStringLiteral("frmEmiNFeSaiVincCupom"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal Eletrônica Vinculada ao Cupom"));
    // A denied NF-e is kept with its denial; anything else undoes the save.
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
    FEmiteNFe = true;
}

QString TfrmEmiNFeSaiVincCupom::ObterSerie() { return FormatFloat(QStringLiteral("000"), Config ? Config->GetSerieNFe() : 1); }

QVariant TfrmEmiNFeSaiVincCupom::ObterAmbiente() { return Config ? QVariant(int(Config->GetAmbiente())) : QVariant(); }

QString TfrmEmiNFeSaiVincCupom::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 9);
}

void TfrmEmiNFeSaiVincCupom::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVincCupom::ConcluirProcesso(NotaId);
    EmitirNFe(NotaId);
}

void TfrmEmiNFeSaiVincCupom::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVincCupom::DoProcessoConcluido(NotaId);
    EmissaoVenda::ImprimirDANFEEnviarEmail(NotaId);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiVincCupom::TfrmEmiNF1SaiVincCupom(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVincCupom(Owner) {
    DireitoGravacao = QStringLiteral("EMI_NF_VINC_CF");
    setObjectName(QStringLiteral("frmEmiNF1SaiVincCupom"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal (Modelo 1) Vinculada ao Cupom"));
}

QString TfrmEmiNF1SaiVincCupom::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 6);
}

QString TfrmEmiNF1SaiVincCupom::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF VINCULADA AO CUPOM");
}

void TfrmEmiNF1SaiVincCupom::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSaiVincCupom::cdsDadosNovaNota();
    if (Config) cdsDados.FieldByName(QStringLiteral("AIDF")).SetAsString(Config->GetAIDF());
}

void TfrmEmiNF1SaiVincCupom::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVincCupom::DoProcessoConcluido(NotaId);
    // No error box of its own: a printing error reaches the user as it is.
    ImprimirNotaModelo1(NotaId);
}
