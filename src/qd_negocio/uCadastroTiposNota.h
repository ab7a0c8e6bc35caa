// Unit uCadastroTiposNota: an invoice type as its registry screen edits it:
// the type's row and its CFOPs (a nested dataset, field "qryCFOP"), read and
// written in the screen's session. A change of an existing type leaves audit
// lines, one per changed column; a deleted type takes its CFOPs with it.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>

class IConnectionSession;

class TCadastroTiposNota {
public:
    // Sessao: the screen's (its transaction is the one written in); null
    // leaves the queries without a database.
    explicit TCadastroTiposNota(IConnectionSession* Sessao);
    ~TCadastroTiposNota();
    TCadastroTiposNota(const TCadastroTiposNota&) = delete;
    TCadastroTiposNota& operator=(const TCadastroTiposNota&) = delete;

    // What the screen's client dataset reads through.
    TDataSetProvider& Provedor() { return dspDados; }
    // The type the next opening reads (0 reads none, for a new one).
    void SelecionarTipo(int Id);

    // Applies Tipos (a client dataset on Provedor()) and commits retaining. A
    // row the database refuses (Tipos's OnReconcileError says why) rolls back
    // retaining and gives false, the change left pending in Tipos; any other
    // failure rolls back and is raised again.
    bool Gravar(TClientDataSet& Tipos);

private:
    void dspDadosBeforeUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void AuditarAlteracoes(TDeltaDataSet& DeltaDS);

    IConnectionSession* FSessao;
    TIBQuery qryDados;
    TIBQuery qryCFOP;
    TDataSetProvider dspDados{qryDados};
};
