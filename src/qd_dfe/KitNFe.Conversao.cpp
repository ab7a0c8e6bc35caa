#include "KitNFe.Conversao.h"

#include "dfeConversaoNFe.h"

TtpEvento ConverterTipoEvento(bool& Ok, const QString& Codigo) { return CodigoToEnum(Ok, Codigo, LivroEventosNFe); }

void RegistrarConverterTipoEvento() { RegistrarStrTotpEventoDFe(ConverterTipoEvento, QStringLiteral("NFe")); }
