#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmNotas.h>
#include <fmCartaCorrecao.h>
#include <fmDlgExportarXMLPorPeriodo.h>
#include <fmDlgGerarSPED_SINTEGRA.h>
#include <fmDlgLancHistNotas.h>
#include <fmDlgSelecionarPasta.h>
#include <fmVisNotasSai.h>
#include <repHistoricoNotas.h>
#include <uExportadorXMLsDocFiscal.h>
#include <uFerramentasConNotas.h>

void RegistrarTelasFiscalCorrecaoExportacao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCartaCorrecao"), [](TAction&) { TfrmCartaCorrecao::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgExportarXMLPorPeriodo"),
                          [](TAction&) { TfrmDlgExportarXMLPorPeriodo::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgGerarSPED_SINTEGRA"),
                          [](TAction&) { TfrmDlgGerarSPED_SINTEGRA::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLancHistNotas"), [](TAction&) {
        TfrmDlgLancHistNotas::Executar(QStringLiteral("S"), QStringLiteral("000000"), false, QStringLiteral("01"),
                                       QStringLiteral("1"));
    });

    TfrmVisNotasSai::GerenciarCartaCorrecao = &TfrmCartaCorrecao::ExecutarPorChave;
    TFerramentasConNotas::CartaCorrecao = &TfrmCartaCorrecao::ExecutarPorChave;
    TFerramentasConNotas::EscolherPastaDistribuicao = &TfrmDlgSelecionarPasta::Selecionar;
    TFerramentasConNotas::ExportarParaDistribuicao = [](int NotaId, const QString& Pasta, bool Contabil) {
        TNotas nota;
        if (!nota.FindByIDSimples(NotaId)) return;
        TExportadorXMLsDocFiscal exportador;
        exportador.SetSepararPorMesModelo(false);
        exportador.SetExportarParaFortes(Contabil);
        exportador.SetPasta(Pasta);
        exportador.Exportar(nota);
    };
    TFerramentasConNotas::LancarHistorico = [](const QString& Tipo, const QString& Documento, const QString& Modelo,
                                               const QString& Serie) {
        TfrmDlgLancHistNotas::Executar(Tipo, Documento, true, Modelo, Serie);
    };
    TFerramentasConNotas::ImprimirHistorico = &TqrHistoricoNotas::Imprimir;
}
