// Unit uRemessaCobranca: the remittance of boleto titles to the bank of a
// collection agent of the current company. The file is written into the
// agent's folder and never over an existing file; in the same transaction
// every title is marked sent with that file and batch, and the agent's last
// batch becomes the one used, so the next remittance proposes the one after.
#pragma once

#include <functional>

#include <Currency.h>
#include <DateUtils.h>
#include <KitBoletoTipos.h>
#include <uPergunta.h>

#include <QList>
#include <QString>

#include <memory>

class IBundle;
class TKitBoleto;

// One title of the remittance as the console hands it over, for the grid
// and the checks. The file is written from the stored receivable of Id, as
// its slip is (TTituloBancario): the amounts here are shown, not sent.
struct TTituloRemessa {
    int Id = 0;
    QString Especie, Documento, Desdobramento;
    Currency VrNominal, VrDesconto, VrAbatimento, VrJuros, VrMulta;
    TDateTime DtEmissao, DtVencto;
    QString NossoNumero;
    int CodCliente = 0;
    QString NomeCliente, EndCliente, BaiCliente, CidCliente, UfCliente, CepCliente, NumCliente, EmailCliente,
        FoneCliente, TpCliente, CpfCnpjCliente;  // the tax number in digits only
    // The user agreed to send it again though a remittance already carries it.
    bool Reenvio = false;

    // The bundle's keys ("especie", "vr_nominal", "cliente.endereco.cep", "reenvio" ...)
    // checked in order; the first wrong one raises uAppCore::EValidationError.
    static TTituloRemessa DoBundle(IBundle& Dados);
};

class TRemessaCobranca {
public:
    TRemessaCobranca();
    ~TRemessaCobranca();
    TRemessaCobranca(const TRemessaCobranca&) = delete;
    TRemessaCobranca& operator=(const TRemessaCobranca&) = delete;

    struct TAgente {
        int Codigo = 0;
        QString Nome;
        int ProximoLote = 1;  // the last batch sent plus 1
    };
    // The collection agents of the current company, by name.
    static QList<TAgente> AgentesDaEmpresa();

    // A title the bank already received: the mark Gerar leaves on it.
    struct TEnvio {
        int Id = 0;
        QString Documento, Desdobramento, Arquivo;
        int Lote = 0;
        TDateTime Data;
    };
    // The titles among Ids (the current company's) that a remittance already
    // carries, in the order of Ids.
    static QList<TEnvio> JaEnviados(const QList<int>& Ids);
    // The question that names them before they go into another remittance.
    static QString PerguntaReenvio(const QList<TEnvio>& Enviados);

    // Writes the remittance of Titulos through agent Agente with batch Lote and
    // returns the file's full name. Nothing is written and no title is marked
    // when a check fails, the file exists or the database refuses. A title
    // already sent and not agreed to (Reenvio) is asked about through
    // OnPergunta; "Não" (or nobody to ask) writes nothing and returns "".
    // Without the access right of the receivables console (CONRECEBIMENTOS)
    // ESecurityError naming the option, before anything is read.
    QString Gerar(int Agente, int Lote, TKitLayoutRemessa Layout, const QList<TTituloRemessa>& Titulos);

    TKitBoleto& KitBoleto() { return *FKitBoleto; }

    TPergunta OnPergunta;
    // The folder the user picks when the agent names none or only a relative
    // one (which would land in whatever folder the program was started from),
    // offered the agent's; "" gives up and writes nothing. Without it such a
    // folder is refused.
    std::function<QString(const QString& Sugerida)> OnEscolherPasta;

private:
    std::unique_ptr<TKitBoleto> FKitBoleto;
};
