// The answers of the fake SEFAZ: the SOAP 1.2 envelope unwrapped, the
// request's signature and schema checked, then the scenario of the request
// answered as SEFAZ would, with what it authorised kept for the queries.
//
// enviNFe (synchronous) by the note number nNF:
//   2 → 150, 3 → 110, 4 → 301, 5 → 302, 6 → 303, 7 → 204, 8 → 539,
//   10 → HTTP 500, 11 → SOAP Fault, 12 → a body that is not XML,
//   13 → authorised, but answered only after the delay (a lost answer);
//   14 → 225 for the whole batch (a schema SEFAZ holds and we do not);
//   15 → 103 with a receipt: consReciNFe answers 105 once, then 104 with
//        the note authorised; 16 → the connection reset, no answer;
//   17 → authorised, but the answer's protocol names another key (the
//        situation query gives the note's own);
//   5391 → 539 naming the key of the same number under another code, which
//        was authorised here (its situation query gives its protocol);
//   5392 → 539 naming such a key that never was (its query gives 217);
//   any other → 100 (204 when that key was already authorised).
// A request that fails its schema gets 225 (enviNFe) or 215; a signed
// request whose signature does not verify gets 297.
// consStatServ → the cStat given at start-up (107, 108, 109, 113).
// consSitNFe → the protocol given to that key, or 217; 101 (151 when out
//   of time) once its cancellation event was registered.
// consReciNFe → 105 while the receipt is in processing, then 104 with its
//   protocol; 106 for a receipt unknown here.
// envEvento → 135; 136 for a key not authorised here; 155 for the
//   cancellation of note nNF 9; 573 for the same event twice.
// inutNFe → 102.
// ConsCad → 111 for the test issuer's CNPJ 11222333000181 and for 11444777000161
//   (two establishments, the second closed), else 259.
// downloadNFe → 139 with retNFe 140 and the note for a key authorised
//   here, 632 for any other.
// consGTIN → 9490 with the product of a GTIN of its small register, 9492
//   (not found) for any other.
// A request to the path "/quit" ends the program.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

struct TResposta {
    int Status = 200;
    QByteArray Tipo = "application/soap+xml; charset=utf-8";
    QByteArray Corpo;
    int AtrasoMs = 0;        // wait this long before answering
    bool Reiniciar = false;  // drop the connection instead of answering
};

class TSefazFalsa {
public:
    using TRegistro = std::function<void(const QString& Linha)>;
    TSefazFalsa(QString PastaEsquemas, int CStatStatus, int AtrasoMs, TRegistro Registro,
                std::function<void()> Encerrar);

    // Cabecalho: request line and headers; Corpo: the body.
    TResposta Responder(const QByteArray& Cabecalho, const QByteArray& Corpo);

private:
    struct TPedido;
    struct TResultado;
    TResultado Status(const TPedido& P);
    TResultado Autorizacao(const TPedido& P);
    TResultado Consulta(const TPedido& P);
    TResultado Recibo(const TPedido& P);
    TResultado Evento(const TPedido& P);
    TResultado Inutilizacao(const TPedido& P);
    TResultado Cadastro(const TPedido& P);
    TResultado Download(const TPedido& P);
    TResultado Gtin(const TPedido& P);
    QString NovoProtocolo(const QString& UF);
    // The protNFe of that status; a granted one (authorised or denied) is
    // kept for the queries.
    QString Protocolo(const TPedido& P, const QString& Chave, int CStat, const QString& Motivo = QString());

    QString FPastaEsquemas;
    int FCStatStatus;
    int FAtrasoMs;
    TRegistro FRegistro;
    std::function<void()> FEncerrar;
    QHash<QString, QString> FProtocolos;    // chNFe → protNFe as answered
    QHash<QString, QString> FAutorizacoes;  // chNFe → cStat of its protocol
    QSet<QString> FEventos;                 // chNFe|tpEvento|nSeqEvento
    QHash<QString, QString> FNotas;         // chNFe → the NFe element as sent
    struct TRecibo {
        QString Chave;
        QString Protocolo;  // protNFe, given once the batch is processed
        int Consultas = 0;
    };
    QHash<QString, TRecibo> FRecibos;  // nRec → its batch
    int FSequencia = 0;
};
