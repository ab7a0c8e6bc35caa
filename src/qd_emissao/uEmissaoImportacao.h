// Unit uEmissaoImportacao: the header rules of the import note: a foreign
// supplier without Brazilian document numbers, at the address "EXTERIOR",
// municipality 9999999, state "EX", no CEP.
#pragma once

#include <QString>

class TDataSet;

namespace EmissaoImportacao {

// The note types the import screen offers: purchases only.
QString SqlTiposNota();

// The first failed participant check of the header; empty when it passes.
// Campo names the header field to point out.
QString ProblemaParticipante(TDataSet& Dados, QString& Campo);
// The first failed address check; empty when it passes.
QString ProblemaEndereco(TDataSet& Dados);

}  // namespace EmissaoImportacao
