// Unit uGravacaoContasPagar: how the payable entry's dataset stores a title
// (PrepararGravacaoTitulos over CONTASPAGAR): every column but the
// additional remarks, the effective due date, the abatement and the origins
// (invoice, freight bill, expense) that other screens set.
#pragma once

class TIBUpdateSQL;

void PrepararGravacaoContasPagar(TIBUpdateSQL& Gravacao);
