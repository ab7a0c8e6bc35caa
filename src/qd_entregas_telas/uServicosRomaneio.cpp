#include "uServicosRomaneio.h"

#include "repCanhotoRomaneioVantreck.h"
#include "repRomaneio.h"
#include "repRomaneioSaida.h"
#include "repRomaneioSaidaVantreck.h"

#include <MessageHook.h>
#include <Servicos.h>
#include <QRPreview.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmNotas.h>
#include <fmDlgAutorizacao.h>
#include <uNotasRomaneios.h>

#include <QPrinter>

namespace uServicosRomaneio_impl {

bool ImprimirRelatorio(TRomaneioNota& Romaneio, int Modelo) {
    const int id = Romaneio.Notas().GetID();
    switch (Modelo) {
        case 1: {
            TqrRomaneioSaida relatorio;
            relatorio.SetNotaID(id);
            relatorio.PreviewModal();
            return true;
        }
        case 2:
            // Two shops have their own inbound slip: weights for the carrier,
            // margins for the buyer.
            switch (Config ? Config->GetCodCliente() : 0) {
                case 33: TqrRomaneioEntPelmadra::Visualizar(id); break;
                case 6: TqrRomaneioPimbra::Visualizar(id); break;
                default: TqrRomaneio::Visualizar(id);
            }
            return true;
        case 3:
        case 21:
            ImprimirNotaEntrega(Romaneio);
            return true;
        default: break;
    }
    throw EOperationError(QStringLiteral("Disponível em uma próxima versão"));
}

// The station's slip printer when it is installed, else the default one.
QString ImpressoraRomaneio() {
    IPrintDialogs& impressao = TServicos::Impressao();
    const QString nome = GetLocalConfig().ImpressoraOrcamento().GetNomeImpPadrao();
    return impressao.Impressoras().contains(nome) ? nome : impressao.ImpressoraPadrao();
}

}  // namespace uServicosRomaneio_impl

namespace usr = uServicosRomaneio_impl;

void RegistrarServicosRomaneio() {
    TServicosRomaneio& s = ServicosRomaneio();
    s.Perguntar = &MessageBox;
    s.AutorizarSupervisor = &AutorizarSupervisor;
    s.ImprimirRelatorio = &usr::ImprimirRelatorio;
}

void RemoverServicosRomaneio() { ServicosRomaneio() = TServicosRomaneio(); }

std::function<void(QPrinter&, const QString&)>& DestinoNotaEntrega() {
    static std::function<void(QPrinter&, const QString&)> destino;
    return destino;
}

TQRPreparedReport PrepararNotaEntrega(TRomaneioNota& Romaneio) {
    TNotas& notas = Romaneio.Notas();
    Currency saldo, limite;
    Romaneio.SaldoLimiteCliente(saldo, limite);
    TqrRomaneioSaidaVantreck vias[2];
    TqrCanhotoRomaneioVantreck canhoto;
    const QVariant cliente = notas.GetCodCliente();
    canhoto.Cliente = QString::number(cliente.toInt()) + QStringLiteral(" - ") + notas.GetNomeCliente();
    canhoto.Romaneio = notas.GetDocumento();
    TQRPreparedReport conjunto;
    conjunto.Page = vias[0].Page;
    const auto juntar = [&conjunto](TQuickRep& Relatorio) {
        TQRPreparedReport r = Relatorio.Prepare();
        for (TQRPreparedPage& p : r.Pages) {
            p.Margins = Relatorio.Page;
            conjunto.Pages.push_back(std::move(p));
        }
    };
    for (TqrRomaneioSaidaVantreck& via : vias) {
        via.SetNotaID(notas.GetID());
        via.SetSaldoLimite(saldo, limite);
        juntar(via);
        if (via.AfterPrint) via.AfterPrint();
    }
    juntar(canhoto);
    return conjunto;
}

void ImprimirNotaEntrega(TRomaneioNota& Romaneio) {
    TQRPrinter relatorio;
    relatorio.SetTitle(QStringLiteral("Romaneio de Saída %1").arg(Romaneio.Notas().GetDocumento()));
    TQRPreparedReport conjunto = PrepararNotaEntrega(Romaneio);
    const TQRPage pagina = conjunto.Page;
    relatorio.Iniciar(pagina);
    relatorio.Concluir(std::move(conjunto));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true);  // the pages place their margins themselves
    const QString nome = usr::ImpressoraRomaneio();
    if (!nome.isEmpty()) impressora.setPrinterName(nome);
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    impressora.setDocName(relatorio.Title());
    if (DestinoNotaEntrega()) DestinoNotaEntrega()(impressora, nome);
    relatorio.ImprimirEm(impressora);
}
