// Unit uCodigosECFFormasPgto: the fiscal printer's code of each payment means
// of a station (FORMPGTO.ACODECF), which the settings' sales page edits. The
// rows are read in the shared transaction; only the code is written back,
// in the settings save's transaction.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>

class IConnectionSession;

class TCodigosECFFormasPgto {
public:
    TCodigosECFFormasPgto();
    TCodigosECFFormasPgto(const TCodigosECFFormasPgto&) = delete;
    TCodigosECFFormasPgto& operator=(const TCodigosECFFormasPgto&) = delete;

    // What the page's client dataset reads through: the station's payment
    // means with a fiscal printer (parameter "id", the station), by code.
    TDataSetProvider& Provedor() { return dspFormasPgto; }

    // Writes the codes changed in Formas (a client dataset on Provedor()) in
    // Sessao's transaction, which the caller commits. A row the database
    // refuses stops the save: Formas's OnReconcileError says why, and EAbort
    // follows.
    void Gravar(TClientDataSet& Formas, IConnectionSession& Sessao);

private:
    void qryFormasPgtoAfterOpen();

    TIBQuery qryFormasPgto;
    TDataSetProvider dspFormasPgto{qryFormasPgto};
};
