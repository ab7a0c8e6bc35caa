#include "fmEmiRomaneioSaiOutras.h"

#include "uEmissaoSaidaOutras.h"
#include "uMotorFiscalNota.h"

#include <Guard.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmPedidos.h>
#include <fmDlgPesquisaOrcamento.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uPesquisaPedidos.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace fmEmiRomaneioSaiOutras_impl {

// A packing slip carries no ICMS: every goods line "041" at rate 0.
class TMotorFiscalRomaneio : public TMotorFiscalNota {
public:
    using TMotorFiscalNota::TMotorFiscalNota;
    QString ObterCSTItem(IConsulta&) override { return QStringLiteral("041"); }
    double ObterAliquotaICMS(const QVariant&) override { return 0; }
    double ObterAliquotaICMSItem(IConsulta&, double) override { return 0; }

protected:
    // A line may be typed before the customer is chosen.
    bool AceitaItemSemUF() const override { return true; }
};

// The services slip discounts against goods and services alike.
class TMotorFiscalRomaneioServicos : public TMotorFiscalRomaneio {
public:
    using TMotorFiscalRomaneio::TMotorFiscalRomaneio;
    Currency ObterValorTotal() override {
        return Dados().FieldByName(QStringLiteral("NTOTAL")).AsCurrency() +
               Dados().FieldByName(QStringLiteral("BASE_ISS")).AsCurrency();
    }
};

// The caption beside Controle.
void Rotular(QWidget& Aba, QWidget* Controle, const QString& Texto) {
    for (QLabel* l : Aba.findChildren<QLabel*>())
        if (l->buddy() == Controle) l->setText(Texto);
}

// The service orders whose services are still to be invoiced, whatever
// became of their goods.
class TPesquisaOSServicos : public TfrmDlgPesquisaOrcamento {
public:
    using TfrmDlgPesquisaOrcamento::TfrmDlgPesquisaOrcamento;
    static bool Pesquisar(int& Numero) {
        TFormPtr<TPesquisaOSServicos> f(TForm::Create<TPesquisaOSServicos>());
        f->OrdemServico = true;
        f->StatusSet = ssPendente | ssBaixado | ssAgPgtoServicos;
        f->rgStatus->setVisible(false);
        if (f->ShowModal() != mrOk) return false;
        Numero = f->Query1.FieldByName(QStringLiteral("NUMERO")).AsInteger();
        return true;
    }

protected:
    void MontarSQL() override {
        TfrmDlgPesquisaOrcamento::MontarSQL();
        Query1.Condicoes.Add(QStringLiteral("p.lfaturado_servicos = 'F'"));
    }
};

void EscreverNumero(TDataSet& Dados, int Numero) {
    if (Dados.State() != dsEdit && Dados.State() != dsInsert) Dados.Edit();
    Dados.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(Numero);
}

}  // namespace fmEmiRomaneioSaiOutras_impl

using namespace fmEmiRomaneioSaiOutras_impl;

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiRomaneioSaiOutras::TfrmEmiRomaneioSaiOutras(QWidget* Owner) : TfrmCustomEmiNotaFiscalSaiVenda(Owner) {
    setObjectName(QStringLiteral("frmEmiRomaneioSaiOutras"));
    SetCaption(QString::fromUtf8("Emissão de Romaneio de Saída"));
}

void TfrmEmiRomaneioSaiOutras::AfterConstruction() {
    TfrmCustomEmiNotaFiscalSaiVenda::AfterConstruction();
    cboTipoPedido->addItem(QStringLiteral("OS (Pedido)"));
    cboTipoPedido->addItem(QStringLiteral("OS (Service)"));
}

QString TfrmEmiRomaneioSaiOutras::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 6);
}

QString TfrmEmiRomaneioSaiOutras::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE ROMANEIO DE SAÍDA");
}

std::unique_ptr<TMotorFiscalNota> TfrmEmiRomaneioSaiOutras::CriarMotor() {
    return std::make_unique<TMotorFiscalRomaneio>(cdsDados, cdsItens, ParametrosFiscais());
}

bool TfrmEmiRomaneioSaiOutras::LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) {
    const quint8 tipos[] = {TBasePedidos::tpDAV, TBasePedidos::tpOSPedido, TBasePedidos::tpOSServico};
    return Pedidos.LocalizarPorNumero(DadosEmpresaAtual().Codigo, Numero, tipos[qBound(0, TipoIndice, 2)]);
}

void TfrmEmiRomaneioSaiOutras::PesquisarPedido() {
    switch (cboTipoPedido->currentIndex()) {
        case 0:
            PesquisarPedidoDAV();
            break;
        case 1: {
            int numero = 0;
            QString nome, status;
            // Settled (B) and not invoiced.
            if (TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, TBasePedidos::tpOSPedido, -1, 4))
                EscreverNumero(cdsDados, numero);
            break;
        }
        default:
            PesquisarPedidoTipoR();
    }
}

void TfrmEmiRomaneioSaiOutras::ValidarCabecalho() { ValidarVendedor(); }

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiRomaneioSaiOutrasServicos::TfrmEmiRomaneioSaiOutrasServicos(QWidget* Owner) : TfrmEmiRomaneioSaiOutras(Owner) {
    DireitoGravacao = QStringLiteral("EMI_ROM_SAI_SRV");
    setObjectName(QStringLiteral("frmEmiRomaneioSaiOutrasServicos"));
    SetCaption(QString::fromUtf8("Lançamento de Romaneio de Saída - SERVIÇOS"));
}

void TfrmEmiRomaneioSaiOutrasServicos::AfterConstruction() {
    TfrmEmiRomaneioSaiOutras::AfterConstruction();
    cboTipoPedido->clear();
    cboTipoPedido->addItem(QStringLiteral("OS (Pedido)"));
    cboTipoPedido->addItem(QStringLiteral("OS (Service)"));
    cboTipoPedido->setCurrentIndex(1);
    // The user types the slip's number.
    edtDocumento->SetReadOnly(false);
    Rotular(*tsGeral, edtDocumento, QString::fromUtf8("Nº Documento:"));
    edtValorMerc->SetDataField(QStringLiteral("NVALORSERV"));
    Rotular(*tsGeral, edtValorMerc, QString::fromUtf8("Valor Serviços:"));
    Ligar(edtDocumento, &TztCustomEdit::Exit, this, &TfrmEmiRomaneioSaiOutrasServicos::ValidarNumeroRomaneio);
    auto anterior = cdsItens.OnNewRecord;
    cdsItens.OnNewRecord = [this, anterior](TDataSet& D) {
        if (anterior) anterior(D);
        NovoItemServico(D);
    };
    TField& tipo = cdsItens.FieldByName(QStringLiteral("TIPOPRODUTO"));
    auto validar = tipo.OnValidate;
    tipo.OnValidate = [this, validar](TField& F) {
        if (validar) validar(F);
        ValidarTipoProduto(F);
    };
    cdsItens.FieldByName(QStringLiteral("DESCR_SERVICO")).OnSetText = [](TField& F, const QString& Texto) {
        F.SetAsString(Texto.toUpper());
    };
}

QString TfrmEmiRomaneioSaiOutrasServicos::ObterNumeroDocumento() {
    return cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed();
}

QString TfrmEmiRomaneioSaiOutrasServicos::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE ROMANEIO DE SAÍDA - SERVIÇOS");
}

std::unique_ptr<TMotorFiscalNota> TfrmEmiRomaneioSaiOutrasServicos::CriarMotor() {
    return std::make_unique<TMotorFiscalRomaneioServicos>(cdsDados, cdsItens, ParametrosFiscais());
}

bool TfrmEmiRomaneioSaiOutrasServicos::EhOrdemServicoServicos() const { return cboTipoPedido->currentIndex() != 0; }

bool TfrmEmiRomaneioSaiOutrasServicos::LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) {
    return Pedidos.LocalizarPorNumero(DadosEmpresaAtual().Codigo, Numero,
                                      TipoIndice == 0 ? TBasePedidos::tpOSPedido : TBasePedidos::tpOSServico);
}

void TfrmEmiRomaneioSaiOutrasServicos::PesquisarPedido() {
    int numero = 0;
    if (cboTipoPedido->currentIndex() == 0) {
        QString nome, status;
        if (!TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, TBasePedidos::tpOSPedido, -1, 4)) return;
    } else {
        if (!TPesquisaOSServicos::Pesquisar(numero)) return;
    }
    EscreverNumero(cdsDados, numero);
}

void TfrmEmiRomaneioSaiOutrasServicos::SelecionarPedido(int Numero) {
    const QString chave = Format(QStringLiteral("%.10d"), {Numero});
    int id = 0;
    {
        TPedidos pedidos;
        if (!LocalizarPedido(Numero, cboTipoPedido->currentIndex(), pedidos))
            throw uAppCore::ERecNotFoundError(QStringLiteral("Pedido/OS"), chave);
        // Goods invoiced by a sale note do not matter here: only the services are.
        pedidos.ValidarFaturamentoServicos();
        id = pedidos.GetId();
    }
    AtribuirPedido(id, QStringLiteral("Carregando a OS No.: ") + chave);
}

void TfrmEmiRomaneioSaiOutrasServicos::ValidarNumeroRomaneio() {
    const QString documento = ObterNumeroDocumento();
    if (documento.toLongLong() <= 0) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select count(*) from notas\r\nwhere especie = :especie and \r\nmodelo  = "
                       ":modelo and \r\nserie  = :serie and \r\ntipo  = :tipo and \r\ndocumento = "
                       ":documento and acodempresa = :acodempresa"));
    // Each company numbers its own slips: the branch's of the same number is no clash.
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->ParamByName(QStringLiteral("especie")).SetAsString(ObterEspecie());
    q->ParamByName(QStringLiteral("modelo")).SetAsString(ObterModelo());
    q->ParamByName(QStringLiteral("serie")).SetAsString(ObterSerie());
    q->ParamByName(QStringLiteral("tipo")).SetAsString(ObterTipo());
    q->ParamByName(QStringLiteral("documento")).SetAsString(documento);
    q->Open();
    if (q->Fields()[0].AsInteger() > 0)
        throw Exception(QString::fromUtf8("Erro: Já existe um romaneio cadastrado com o mesmo número"));
}

void TfrmEmiRomaneioSaiOutrasServicos::Validar() {
    ValidarNumeroRomaneio();
    TfrmEmiRomaneioSaiOutras::Validar();
}

void TfrmEmiRomaneioSaiOutrasServicos::CalcularCamposNota() {
    TField* serv = cdsDados.FindField(QStringLiteral("NVALORSERV"));
    if (!serv) return;
    serv->SetValue(QVariant::fromValue(cdsDados.FieldByName(QStringLiteral("NTOTAL")).AsCurrency() +
                                       cdsDados.FieldByName(QStringLiteral("BASE_ISS")).AsCurrency() -
                                       cdsDados.FieldByName(QStringLiteral("NTOTDESCIT")).AsCurrency()));
}

void TfrmEmiRomaneioSaiOutrasServicos::FaturarPedido() {
    if (cdsDados.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull()) return;
    MarcarPedidoFaturado(QStringLiteral("lfaturado_servicos"));
}

void TfrmEmiRomaneioSaiOutrasServicos::NovoItemServico(TDataSet& Itens) {
    Itens.FieldByName(QStringLiteral("CST")).SetAsString(QStringLiteral("090"));
    Itens.FieldByName(QStringLiteral("COD_NCM")).Clear();
    Itens.FieldByName(QStringLiteral("CST_PIS")).SetAsString(QStringLiteral("99"));
    Itens.FieldByName(QStringLiteral("CST_COFINS")).SetAsString(QStringLiteral("99"));
    for (const char* c : {"PERC_PIS", "PERC_COFINS", "ALIQ_NAC_FED", "ALIQ_IMP_FED", "ALIQ_EST", "ALIQ_MUN"})
        Itens.FieldByName(QLatin1String(c)).SetAsFloat(0);
}

void TfrmEmiRomaneioSaiOutrasServicos::ValidarTipoProduto(TField& Campo) {
    if (Campo.IsNull() || Campo.AsString() == QLatin1String("3")) return;
    throw Exception(
        QString::fromUtf8("Erro: Nessa opção so é permitido lançar serviços do tipo \"3-Serviço sem "
                          "incidência de ICMS\"."));
}
