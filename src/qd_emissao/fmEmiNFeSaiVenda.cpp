#include "fmEmiNFeSaiVenda.h"

#include "uEmissaoSaidaOutras.h"
#include "uImpressorNF.h"
#include "uMotorFiscalVariantes.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmNotas.h>
#include <dmSequencias.h>
#include <fmDlgStatus.h>
#include <uAppCoreLogger.h>

#include <QComboBox>
#include <QScopeGuard>

namespace fmEmiNFeSaiVenda_impl {

QString ProximoNumero(IConnectionSession& Sessao, const QString& Modelo, const QString& Serie, int Digitos) {
    TSequencias s(Sessao.GetDatabase(), Sessao.GetTransaction());
    return QStringLiteral("%1").arg(s.ProximoNumeroPorModelo(Modelo, Serie.toInt(), 1), Digitos, 10, QLatin1Char('0'));
}

}  // namespace fmEmiNFeSaiVenda_impl

using namespace fmEmiNFeSaiVenda_impl;

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNFeSaiVenda::TfrmEmiNFeSaiVenda(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVenda(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiVenda"));
    SetCaption(QStringLiteral("Emissão de NF-e de VENDA"));
    // A denied NF-e is kept with its denial; anything else undoes the save.
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroNFe(Sender, E); };
}

void TfrmEmiNFeSaiVenda::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSaiVenda::AfterConstruction();
    cboTipoPedido->addItem(QStringLiteral("OS (Service)"));
}

QString TfrmEmiNFeSaiVenda::ObterSerie() {
    return QStringLiteral("%1").arg(Config ? Config->GetSerieNFe() : 1, 3, 10, QLatin1Char('0'));
}

QVariant TfrmEmiNFeSaiVenda::ObterAmbiente() { return Config ? QVariant(int(Config->GetAmbiente())) : QVariant(); }

QString TfrmEmiNFeSaiVenda::ObterNumeroDocumento() { return ProximoNumero(*FSessao, ObterModelo(), ObterSerie(), 9); }

void TfrmEmiNFeSaiVenda::ConcluirProcesso(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVenda::ConcluirProcesso(NotaId);
    EmitirNFe(NotaId);
}

void TfrmEmiNFeSaiVenda::DoProcessoConcluido(int NotaId) {
    // The note is stored: whatever the DANFE or the e-mail do, the screen
    // moves on to a new note, and their error is shown afterwards.
    auto concluir = qScopeGuard([this, NotaId] { TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(NotaId); });
    ImprimirEEnviarNFe(NotaId);
}

void ImprimirEEnviarNFe(int NotaId) {
    TNotas::ImprimirDANFE(NotaId, !(Config && Config->GetEnviarXmlNFePorEmail()), 1, 1, QString(),
                          QStringLiteral("selecionar"));
    TNotas::EnviarEmailNFe(NotaId, [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    });
}


// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiVenda::TfrmEmiNF1SaiVenda(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVenda(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1SaiVenda"));
    SetCaption(QStringLiteral("Emissãode Nota Fiscal de Venda - Modelo 1"));
}

void TfrmEmiNF1SaiVenda::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSaiVenda::AfterConstruction();
    cboTipoPedido->addItem(QStringLiteral("OS (Service)"));
}

QString TfrmEmiNF1SaiVenda::ObterNumeroDocumento() { return ProximoNumero(*FSessao, ObterModelo(), ObterSerie(), 6); }

void TfrmEmiNF1SaiVenda::cdsDadosNovaNota() {
    TfrmCustomEmiNotaFiscalSaiVenda::cdsDadosNovaNota();
    if (Config) cdsDados.FieldByName(QStringLiteral("AIDF")).SetAsString(Config->GetAIDF());
}

void TfrmEmiNF1SaiVenda::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalSaiVenda::DoProcessoConcluido(NotaId);
    try {
        ImprimirNotaModelo1(NotaId);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        // The note stays issued; it is reprinted from the note queries.
        MessageBox(Format(QString::fromUtf8("Ocorreu um erro na impressão da NF:\r\n%s\r\nPor favor, utilize a opção "
                                            "de consulta de Notas p/ tentar imprimir a nota."),
                          {e.Message()}),
                   QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
    }
}

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiEntregaFutura::TfrmEmiNF1SaiEntregaFutura(QWidget* Owner) : TfrmEmiNF1SaiVenda(Owner) {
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
