// Unit uNotaDoCupom: what the save of an NF-e issued for a fiscal receipt
// writes besides the note itself. The note has no titles of its own: the
// receipt's titles say which note it became. Runs on the caller's session and
// transaction, which it never starts, commits nor rolls back.
#pragma once

#include <QString>

class IConnectionSession;

namespace EmissaoCupom {

// " \r\nNFE sss-Documento" (Serie in three digits) appended to the remark
// of every title of sale CupomId of the current company.
void AnotarNotaNosTitulos(IConnectionSession& Sessao, int CupomId, int Serie, const QString& Documento);

}  // namespace EmissaoCupom
