#include "fmEmiNFeSaiVenda.h"

#include "uEmissaoSaidaOutras.h"
#include "uEmissaoVenda.h"
#include "uMotorFiscalVariantes.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>

#include <QComboBox>
#include <QScopeGuard>

using namespace EmissaoVenda;

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNFeSaiVenda::TfrmEmiNFeSaiVenda(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVenda(Owner) {
    DireitoGravacao = QStringLiteral("EMI_NF_VENDA");
    setObjectName(QStringLiteral("frmEmiNFeSaiVenda"));
    SetCaption(QStringLiteral("Emissão de NF-e de VENDA"));
    // A denied NF-e is kept with its denial; anything else undoes the save.
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
    FEmiteNFe = true;
}

void TfrmEmiNFeSaiVenda::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSaiVenda::AfterConstruction();
    cboTipoPedido->addItem(QStringLiteral("OS (Service)"));
}

QString TfrmEmiNFeSaiVenda::ObterSerie() { return SerieNFe(); }

QVariant TfrmEmiNFeSaiVenda::ObterAmbiente() { return AmbienteNFe(); }

QString TfrmEmiNFeSaiVenda::ObterNumeroDocumento() { return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 9); }

void TfrmEmiNFeSaiVenda::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVenda::ConcluirProcesso(NotaId);
    EmitirNFe(NotaId);
}

void TfrmEmiNFeSaiVenda::DoProcessoConcluido(int NotaId) {
    // The note is stored: whatever the DANFE or the e-mail do, the screen
    // moves on to a new note, and their error is shown afterwards.
    auto concluir = qScopeGuard([this, NotaId] { TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(NotaId); });
    ImprimirDANFEEnviarEmail(NotaId);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiVenda::TfrmEmiNF1SaiVenda(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVenda(Owner) {
    DireitoGravacao = QStringLiteral("EMI_NF_VENDA");
    setObjectName(QStringLiteral("frmEmiNF1SaiVenda"));
    SetCaption(QStringLiteral("Emissãode Nota Fiscal de Venda - Modelo 1"));
}

void TfrmEmiNF1SaiVenda::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSaiVenda::AfterConstruction();
    cboTipoPedido->addItem(QStringLiteral("OS (Service)"));
}

QString TfrmEmiNF1SaiVenda::ObterNumeroDocumento() { return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 6); }

void TfrmEmiNF1SaiVenda::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSaiVenda::cdsDadosNovaNota();
    if (Config) cdsDados.FieldByName(QStringLiteral("AIDF")).SetAsString(Config->GetAIDF());
}

void TfrmEmiNF1SaiVenda::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(NotaId);
    ImprimirNotaModelo1ComAviso(NotaId);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiEntregaFutura::TfrmEmiNF1SaiEntregaFutura(QWidget* Owner) : TfrmEmiNF1SaiVenda(Owner) {
    DireitoGravacao = QStringLiteral("EMI_NF_ENTRGFUT");
    setObjectName(QStringLiteral("frmEmiNF1SaiEntregaFutura"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal de Saída para Entrega Futura"));
}

QString TfrmEmiNF1SaiEntregaFutura::ObterSQLTiposNota() {
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('09') \r\norder by atipo,id");
}

QString TfrmEmiNF1SaiEntregaFutura::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF1 DE SAÍDA PARA ENTREGA FUTURA");
}

std::unique_ptr<TMotorFiscalNota> TfrmEmiNF1SaiEntregaFutura::CriarMotor() {
    return std::make_unique<TMotorFiscalEntregaFutura>(cdsDados, cdsItens, ParametrosFiscais(), true);
}

QString TfrmEmiNF1SaiEntregaFutura::ObterCFOPPadrao(bool, const QVariant&, const QString& UFDestino) {
    return CFOPEntregaFutura(UFDestino, Config ? Config->GetUF() : QString());
}
