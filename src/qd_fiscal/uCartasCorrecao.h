// Unit uCartasCorrecao: the correction letters of an NF-e (table
// notas_eventos, event 110110). A letter is typed and edited while its status
// is "A" and becomes "R" when SEFAZ registers it. Each change is written in a
// session of its own and committed at once: the shared transaction only reads.
#pragma once

#include <QString>
#include <QVariant>

struct TcceRetornoEnvio;

class TCartasCorrecao {
public:
    // The event type of a correction letter.
    static const QString TipoEvento;

    // A new letter of note NotaId with status "A".
    static void Incluir(const QVariant& NotaId, int Sequencial, const QString& Correcao);
    // The text of letter Id while it is still "A"; a registered one stays as it is.
    static void Alterar(const QVariant& Id, const QString& Correcao);
    // Letter Id deleted while it is still "A".
    static void Excluir(const QVariant& Id);
    // Letter Id registered at SEFAZ: status "R" with its protocol, environment,
    // the event's answer and the batch sent.
    static void Registrar(const QVariant& Id, const TcceRetornoEnvio& Retorno, const QString& Lote);
};
