// Unit uFerramentasConNotas: the tools of the fiscal-document console that
// live beside it but are built apart: the status query, the NF-e cancel
// dialog, the correction letter, the folder dialog and exporter of the XML
// for distribution and the note history. Each tool's register function sets
// its entry; while one is unset the console's action tells the user that the
// tool comes in a later version.
#pragma once

#include <QString>

#include <functional>

struct TFerramentasConNotas {
    // TfrmDlgConStatusNFe, non-modal, with the key in its box.
    static std::function<void(const QString& ChaveAcesso)> ConsultarStatus;
    // TfrmDlgCancNFe with TServCancelamNFeSai, modal, key and authorisation protocol filled.
    static std::function<void(const QString& ChaveAcesso, const QString& Protocolo)> CancelarNFe;
    // TfrmCartaCorrecao.ExecutarPorChave.
    static std::function<void(const QString& ChaveAcesso)> CartaCorrecao;
    // TfrmDlgSelecionarPasta, modal: false on Cancel; the folder and the accounting-package box.
    static std::function<bool(QString& Pasta, bool& Contabil)> EscolherPastaDistribuicao;
    // TExportadorXMLsDocFiscal writing the note straight into Pasta (no month or kind subfolders).
    static std::function<void(int NotaId, const QString& Pasta, bool Contabil)> ExportarParaDistribuicao;
    // The history-entry dialog (flag set) and the note-history report.
    static std::function<void(const QString& Tipo, const QString& Documento, const QString& Modelo,
                              const QString& Serie)>
        LancarHistorico, ImprimirHistorico;

    // "Disponível em uma próxima versão" while Ferramenta is unset.
    static void ExigirFerramenta(bool Definida);
};
