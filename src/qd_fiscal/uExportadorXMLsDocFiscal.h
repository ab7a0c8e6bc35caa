// Unit uExportadorXMLsDocFiscal: the distribution XML files of authorised and
// cancelled electronic documents, one file per document named by its access
// key, written from the texts stored in notas: the note with its protocol
// (nfeProc), the cancellation event with its answer (procEventoNFe), or a
// CF-e as stored. Used for the notes selected on the query screens and by the
// export of a whole period.
#pragma once

#include <SysUtils.h>

#include <QString>

#include <functional>

class IDocumentoFiscalEletronico;
class QObject;

// One stored document as the exporter reads it.
struct TDocumentoXml {
    QString ChaveAcesso;
    QString Modelo;
    TDateTime DataVenda;
    bool Cancelada = false;  // astatus "C" or "M"
    QString NfeXml, AutXml, PedCancXml, CancXml;
};

class TExportadorXMLsDocFiscal {
public:
    // Fired after each file; Interromper set to true stops before the next.
    using TProgressoEvent =
        std::function<void(QObject* Sender, const QString& ChaveAcesso, bool& Interromper, int Quantidade)>;

    // Every row of Notas from the first to the end; the number of files written.
    int Exportar(IDocumentoFiscalEletronico& Notas);
    // One document: named, built and written; the file's path.
    QString ExportarDocumento(const TDocumentoXml& Documento);

    // The wrapper document: declaration, the root with Versao and the NF-e
    // namespace, Documento and Retorno side by side, nothing between.
    // Esquema is not written (the old signature kept it).
    static QString MontarProc(const QString& Raiz, const QString& Versao, QString& Xml, const QString& Retorno,
                              const QString& Documento, const QString& Esquema);
    // What the document's file holds.
    QString Conteudo(const TDocumentoXml& Documento) const;
    // The file of the document, its month and model folders created when
    // SepararPorMesModelo is on.
    QString NomeArquivo(const TDocumentoXml& Documento) const;
    // "NFe", "NFCe", "CFe", or "ROM" for any other model.
    static QString PrefixoModelo(const QString& Modelo);
    // Creates or overwrites Arquivo with Texto's UTF-8 bytes; EInOutError naming the file otherwise.
    static void GravarArquivo(const QString& Arquivo, const QString& Texto);

    QString Pasta() const { return FPasta; }
    void SetPasta(const QString& Value) { FPasta = Value; }
    bool SepararPorMesModelo() const { return FSepararPorMesModelo; }
    void SetSepararPorMesModelo(bool Value) { FSepararPorMesModelo = Value; }
    bool ExportarParaFortes() const { return FExportarParaFortes; }
    void SetExportarParaFortes(bool Value) { FExportarParaFortes = Value; }
    // The month folder's format: "yyyy.mmm" (short month name) for the
    // selected notes, "yyyy.mm" for the export by period.
    QString FormatoPastaMes() const { return FFormatoPastaMes; }
    void SetFormatoPastaMes(const QString& Value) { FFormatoPastaMes = Value; }

    TProgressoEvent OnProgresso;
    // The number of files written by this exporter so far.
    int Quantidade() const { return FQuantidade; }
    // Whether OnProgresso asked to stop.
    bool Interrompido() const { return FInterromper; }
    void LimparInterrupcao() { FInterromper = false; }

private:
    // Counts the file and fires OnProgresso.
    void Progresso(const QString& ChaveAcesso);

    QString FPasta;
    bool FSepararPorMesModelo = false;
    bool FExportarParaFortes = false;
    QString FFormatoPastaMes = QStringLiteral("yyyy.mmm");
    int FQuantidade = 0;
    bool FInterromper = false;
};

// What the export by period selects.
struct TFiltroExportacaoXML {
    TDateTime DataInicial, DataFinal;  // whole days
    bool NFe = true, NFCe = true, CFe = true;
    bool Cancelados = true;  // astatus "C" and "M" besides "E" and "T"
    QString CFOP;            // blank: every CFOP
};

// Every issued document of the filter in the current company, read in one
// forward pass in a transaction of its own ("concurrency", "nowait"), each
// written as its row is read, oldest first; the transaction is committed also
// after an error. Raises uAppCore::EValidationError when no model is marked.
// The number of files written (Exportador.Quantidade()).
int ExportarXMLPorPeriodo(const TFiltroExportacaoXML& Filtro, TExportadorXMLsDocFiscal& Exportador);
