// Small rules every group file of the NF-e writer shares.
#pragma once

#include "KitNFe.Classes.h"

#include <QString>

namespace KitNFe_XmlWriter_Comum {

// Layout versions are decimals such as 3.10: compare with a margin, not exactly.
inline bool DesdeVersao(double Versao, double Minima) { return Versao + 0.0001 >= Minima; }
inline bool AcimaDaVersao(double Versao, double Minima) { return Versao > Minima + 0.0001; }

inline QString MsgConteudoInvalido() { return QStringLiteral("Conteúdo inválido"); }

// The characters of an access key: letters (alphanumeric CNPJ) and digits.
QString CaracteresChave(const QString& Texto);

// The item as the model holds it, for the values the writer writes back
// ("SEM GTIN", IPI's default cEnq). Null for an item that is not the model's.
TDetCollectionItem* ItemDoModelo(TNFe& NFe, const TDetCollectionItem& Item);

}  // namespace KitNFe_XmlWriter_Comum
