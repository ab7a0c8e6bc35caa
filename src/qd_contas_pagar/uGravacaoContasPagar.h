// Unit uGravacaoContasPagar: how the payable entry's dataset stores a title
// (DefinirAtualizacao over CONTASPAGAR by ID): every column but the
// additional remarks, the effective due date, the abatement and the origins
// (invoice, freight bill, expense) that other screens set.
#pragma once

class TIBUpdateSQL;

void PrepararGravacaoContasPagar(TIBUpdateSQL& Gravacao);
