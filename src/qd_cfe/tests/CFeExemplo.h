// A sale with every group of the CF-e filled, the text of every field of a
// document (so two documents compare as one string and a difference shows
// as a line), and stored documents as the reader meets them: signed by the
// test CA, or wrapped in a Signature of made-up values.
#pragma once

#include <uCFe.h>

#include <QString>

namespace CFeExemplo {

inline const QString Chave = QStringLiteral("35241211222333000181590009000040190000721234");

// Every field set to a value the writers keep (regime normal, PIS by rate,
// COFINS and both ST groups by quantity, two-decimal money).
void Preencher(uCFe::TCFe& CFe);

// One line per field, named by its path ("det[1].prod.qCom=3,0000").
QString Descrever(const uCFe::TCFe& CFe);

// The CFe root around Corpo (the content of infCFe) and a Signature with a
// made-up SignatureValue; Assinatura false leaves the Signature out.
QString Documento(
    const QString& Corpo, bool Assinatura = true,
    const QString& AtributosInfCFe = QStringLiteral("Id=\"CFe") + Chave +
                                     QStringLiteral("\" versao=\"0.08\" versaoDadosEnt=\"0.08\" versaoSB=\"010000\""));

// Reads Xml into a new document of layout 0.08 (nothing saved).
std::unique_ptr<uCFe::TCFe> Ler(const QString& Xml);

}  // namespace CFeExemplo
