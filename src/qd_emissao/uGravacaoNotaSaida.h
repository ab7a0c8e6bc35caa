// Unit uGravacaoNotaSaida: the save road of a note the company issues, with
// no screen. It writes the note in memory (uDadosNota) row by row on the
// caller's session and transaction: the header (and the customer's last
// purchase), the items with their import declarations and the sales returns
// they settle, the payments, the referenced documents and the production
// serials. It never starts, commits nor rolls back: the caller's transaction
// decides, as the emission form's pipeline does around it.
//
// What the form read from its check boxes comes in TOpcoesGravacaoNota; the
// one question of the road (the note type without its ICMS exclusion text)
// goes to OnPergunta, and a batch nobody asks answers No: the save stops.
#pragma once

#include <System.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

#include <functional>

class IConnectionSession;
class TClientDataSet;
class TDataSet;
class TField;
class TIBSQL;
class TMotorFiscalNota;

struct TOpcoesGravacaoNota {
    // An entry note the company issues (supplier's columns, both dates now);
    // otherwise an outbound note.
    bool Entrada = false;
    // The header's ICMS amounts written into OBS_FISCO for the buyer's credit.
    bool DestacarICMSCredito = false;
    // DENTSAID written; off, it is stored null.
    bool DestacarDataEntSai = false;
    // An outbound note keeps the typed day of DVENDA and DENTSAID (with the
    // time now); otherwise both are now (customer profile 31 keeps the day).
    bool ManterDiaEmissao = false;
    // The option of the screen the note is issued on (the sale's
    // EMI_NF_VENDA...), asked before the header is written: the sale's titles,
    // payments and cash follow that header, so a batch or a second screen
    // holds no more right than the screen. Empty: a note that moves no money
    // of its own (the outbound notes but sales), whose screen asked for it.
    QString Direito;
};

// The datasets of one note as CriarCamposNota made them (none owned).
struct TNotaEmMemoria {
    TClientDataSet& Dados;
    TClientDataSet& Itens;
    TClientDataSet& Pgtos;
    TClientDataSet& NotasRef;
    TClientDataSet& SeriaisProducao;
};

class TGravacaoNotaSaida {
public:
    // Motor: the note's tax engine (its header and items are the note's).
    TGravacaoNotaSaida(IConnectionSession& Sessao, TMotorFiscalNota& Motor, TOpcoesGravacaoNota Opcoes = {});

    TPergunta OnPergunta;

    // Every row of the note in the form's order: header, items, payments,
    // references, serials; the new note's id. DOCUMENTO must be filled.
    int Gravar(const TNotaEmMemoria& Nota);

    // The header through this road's own insert (outbound or entry columns).
    int InserirNota(TDataSet& Dados);
    // The header through a statement of the caller's: Sql returns the new
    // id in a column "id", Atribuir binds its parameters. The texts, plate
    // and customer's last purchase follow by updates.
    int InserirNota(TDataSet& Dados, const QString& Sql, const std::function<void(TIBSQL&, TDataSet&)>& Atribuir);
    // ComRMA adds the note's rma_id: the RMA's own notes name their RMA,
    // any other note leaves the column null.
    static QString ObterSQLInsertNota(bool Entrada, bool ComRMA = false);
    // The dates the row is written with go back to the header first, so the
    // record digest and the stock movements see the stored values.
    void AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) const;
    // Now, or the field's own day at the time now when ManterDia (a null field: now).
    static TDateTime DataComHoraAtual(TField& Campo, bool ManterDia);

    // OBS_FISCO before the insert: the buyer's credit line (when asked) and
    // the note type's text on the ICMS taken out of PIS/COFINS.
    void DestacarICMSCreditoAdquirente();
    void AplicarObservacaoExclusaoICMS();

    // Each line written as item 1, 2, 3 …, its declarations and the return it
    // settles with it; then the products' purchase, cost and book prices.
    void GravarItens(TClientDataSet& Itens, int NotaId);
    void GravarDI(TDataSet& DIs, int NotaId, int NotaItemId);
    void GravarAdicoes(TDataSet& Adicoes, int DiId);
    void VincularDevolucao(int NotaId, const QVariant& DevolucaoId);
    void GravarPagamentos(TClientDataSet& Pgtos, int NotaId);
    void GravarNotasRef(TClientDataSet& Refs, int NotaId);
    // The serials marked used by the note; an empty serial is skipped.
    void GravarSeriaisProducao(TClientDataSet& Seriais, int NotaId);
    // The savepoint "nf_salva" an NF-e denial rolls back to.
    void MarcarPontoSalvamento();

private:
    IConnectionSession& FSessao;
    TMotorFiscalNota& FMotor;
    TOpcoesGravacaoNota FOpcoes;
};
