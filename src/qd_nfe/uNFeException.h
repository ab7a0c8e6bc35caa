// The exceptions every failure between the fiscal-note business object and
// the SEFAZ web services is reported with, the two records that carry the
// answer of a send or an event back, and the entry point of the NF-e error
// dialog. Messages are Portuguese and may be shown as they are.
#pragma once

#include <SysUtils.h>
#include <System.h>
#include <uPergunta.h>

#include <QString>

#include <functional>

// The answer of an NF-e send or query.
struct TnfeRetornoEnvio {
    int tpAmb = 0;
    int Reservado = 0;  // written by no operation
    QString nRec;
    QString nProt;
    QString XmlProtocolo;  // the protNFe element
    QString Xml;           // the answer of an EPEC request only
    QString cStat;
    QString xMotivo;
    QString verAplic;
    // A duplicate of this number under another key (539): the key SEFAZ
    // named, whether that note is authorised (its situation queried), and
    // what the user is told of it; empty for any other answer.
    QString ChaveDuplicada;
    bool DuplicadaAutorizada = false;
    QString SituacaoDuplicada;
};

// The answer of an event such as the correction letter.
struct TcceRetornoEnvio {
    int tpAmb = 0;
    int Reservado = 0;  // written by no operation
    QString nProt;
    QString XmlEvento;  // the retEvento element
    QString cStat;
    QString xMotivo;
    QString verAplic;
};

class EnfeCoreError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EnfeCoreError"); }
};

// Carries the XML the error concerns (request, answer or batch).
class EnfeXmlError : public EnfeCoreError {
public:
    EnfeXmlError() = default;
    // Create
    EnfeXmlError(const QString& Msg, const QString& Xml);
    // CreateFmt
    EnfeXmlError(const QString& Fmt, std::initializer_list<TVarRec> Args, const QString& Xml);
    QString ClassName() const override { return QStringLiteral("EnfeXmlError"); }

    QString Xml() const { return FXml; }
    void SetXml(const QString& Valor) { FXml = Valor; }

private:
    QString FXml;
};

class EnfeValidationError : public EnfeXmlError {
public:
    using EnfeXmlError::EnfeXmlError;
    QString ClassName() const override { return QStringLiteral("EnfeValidationError"); }
};

// A SEFAZ status. Messages read "Erro: <code>-<text>\r\nAmbiente: <tpAmb>".
class ENfeException : public EnfeXmlError {
public:
    using EnfeXmlError::EnfeXmlError;
    // CreateMotivo: sets Xml only; Codigo and Ambiente stay 0.
    ENfeException(int Codigo, const QString& Motivo, int Ambiente, const QString& Xml);
    // CreateCodigo: the text is the last row of the status table with that
    // code; an unknown code leaves the message empty and Xml unset.
    ENfeException(int Codigo, int Ambiente, const QString& Xml);
    // CreateRetorno: a cStat that is not a number gives Codigo -1 and
    // "Não foi possível obter uma resposta válida do servidor".
    ENfeException(const TnfeRetornoEnvio& Retorno, const QString& Xml);
    QString ClassName() const override { return QStringLiteral("ENfeException"); }

    int Ambiente() const { return FAmbiente; }
    int Codigo() const { return FCodigo; }

private:
    int FAmbiente = 0;
    int FCodigo = 0;
};

class EnfeDenegadaException : public ENfeException {
public:
    using ENfeException::ENfeException;
    // Create: the message as by CreateCodigo.
    EnfeDenegadaException(int Codigo, int Ambiente, int NotaId, int NumeroLote, const QString& Xml,
                          const QString& XmlProtocolo, const QString& Protocolo, const QString& NumeroRecibo,
                          const QString& ChaveAcesso);
    QString ClassName() const override { return QStringLiteral("EnfeDenegadaException"); }

    QString Protocolo() const { return FProtocolo; }
    QString XmlProtocolo() const { return FXmlProtocolo; }
    int NotaId() const { return FNotaId; }
    int NumeroLote() const { return FNumeroLote; }
    QString ChaveAcesso() const { return FChaveAcesso; }
    QString NumeroRecibo() const { return FNumeroRecibo; }

private:
    QString FProtocolo;
    QString FXmlProtocolo;
    int FNotaId = 0;
    int FNumeroLote = 0;
    QString FChaveAcesso;
    QString FNumeroRecibo;
};

class ENfeRejeitadaException : public ENfeException {
public:
    using ENfeException::ENfeException;
    QString ClassName() const override { return QStringLiteral("ENfeRejeitadaException"); }
};

class ENfeTimeOutException : public EnfeCoreError {
public:
    using EnfeCoreError::EnfeCoreError;
    QString ClassName() const override { return QStringLiteral("ENfeTimeOutException"); }
};

// Outside the EnfeCoreError family on purpose: the send-and-poll proxy
// passes every EnfeCoreError on but re-queries after any other failure.
class ENfeRespostaInvalida : public Exception {
public:
    explicit ENfeRespostaInvalida(const QString& Resposta);
    QString ClassName() const override { return QStringLiteral("ENfeRespostaInvalida"); }
};

// The SEFAZ status table: text of the last row with that code, empty when
// no row has it.
QString MensagemStatusSefaz(int Codigo);

// The error dialog is a screen and lives with the screens, which sit above
// this library; the UI layer installs it here. OnEnviarRelatorio may be empty.
using TEnviarRelatorioNFe = std::function<void(const ENfeException& E)>;
using TExibirErroNFe = std::function<void(const ENfeException& E, const TEnviarRelatorioNFe& OnEnviarRelatorio)>;
void DefinirExibirErroNFe(TExibirErroNFe Exibir);
// Shows the dialog modally; with no dialog installed, the message alone is
// told to SemDialogo as an error.
void ExibirErroNFe(const ENfeException& E, const TEnviarRelatorioNFe& OnEnviarRelatorio, const TPergunta& SemDialogo);
