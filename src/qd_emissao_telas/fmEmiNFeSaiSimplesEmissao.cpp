#include "fmEmiNFeSaiSimplesEmissao.h"

#include "uEmissaoSaidaOutras.h"
#include "uMotorFiscalVariantes.h"

#include <dmConfigEmpresa.h>

TfrmEmiNFeSaiSimplesEmissao::TfrmEmiNFeSaiSimplesEmissao(QWidget* Owner) : TfrmEmiNFeSaiOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiSimplesEmissao"));
    SetCaption(QString::fromUtf8(
        "Emissão Notas Fiscais Eletrônica de Saída Por Pedido Sem Baixa de Estoque - SIMPLES EMISSÃO"));
}

QString TfrmEmiNFeSaiSimplesEmissao::ObterSQLTiposNota() {
    return SqlTiposNotaOutras(QStringLiteral("09"), true);
}

QString TfrmEmiNFeSaiSimplesEmissao::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTAS FISCAIS DE SAÍDA - SIMPLES EMISSÃO");
}

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNFeSaiEntregaFutura::TfrmEmiNFeSaiEntregaFutura(QWidget* Owner) : TfrmEmiNFeSaiSimplesEmissao(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiEntregaFutura"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal de Saída para Entrega Futura"));
}

void TfrmEmiNFeSaiEntregaFutura::AfterConstruction() {
    TfrmEmiNFeSaiSimplesEmissao::AfterConstruction();
    // The recipient's state decides the CFOP: inside the company's or not.
    EncadearAlteracao(cdsDados.FieldByName(QStringLiteral("AUF")), [this](TField& Campo) {
        if (Campo.AsString().trimmed().isEmpty()) return;
        TField& cfop = cdsDados.FieldByName(QStringLiteral("CFOP"));
        const QString novo = ObterCFOPPadrao(false, QVariant(), Campo.AsString());
        if (cfop.AsString() != novo) cfop.SetAsString(novo);
    });
}

void TfrmEmiNFeSaiEntregaFutura::cdsDadosNovaNota() {
    TfrmEmiNFeSaiSimplesEmissao::cdsDadosNovaNota();
    // Inside the company's state until a recipient says otherwise.
    cdsDados.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5922"));
}

std::unique_ptr<TMotorFiscalNota> TfrmEmiNFeSaiEntregaFutura::CriarMotor() {
    return std::make_unique<TMotorFiscalEntregaFutura>(cdsDados, cdsItens, ParametrosFiscais(), false);
}

QString TfrmEmiNFeSaiEntregaFutura::ObterCFOPPadrao(bool, const QVariant&, const QString& UFDestino) {
    return CFOPEntregaFutura(UFDestino, Config ? Config->GetUF() : QString());
}
