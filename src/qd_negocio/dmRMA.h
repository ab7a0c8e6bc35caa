// Unit dmRMA: the life of a warranty authorisation (table RMA) as the notes
// that document it move it. Each authorisation keeps the notes of its goods
// entry, its shipment to the manufacturer, the return from it and the
// delivery back to the customer, and its status follows them:
//   "1" waiting for the goods, "2" waiting to be shipped, "3" at the
//   manufacturer, "8" waiting for the customer, "9" concluded, "C" cancelled.
// A note that is saved moves it one step forward; a note that is cancelled
// moves it one step back. Every move writes its history line (RMA_HIST) in
// the caller's transaction, never committing: the note, the status and the
// history are kept or undone together.
#pragma once

#include <SysUtils.h>
#include <dmConnection.h>
#include <dmDataSetBizObj.h>

#include <QMap>
#include <QString>
#include <QVariant>

// The registry's side: one RMA at a time in the working query, with the
// looked-up descriptions beside its own columns (only RMA's columns are
// written). Typing a sale's access key, a reason's code, a product's code
// or a CPF/CNPJ links them at once; the checks before a post refuse what
// cannot be saved; an insert takes its id and the company's next number;
// every save of content writes its history line in the same transaction.
class TRMA : public TDataSetBizObj {
    Q_OBJECT
public:
    static constexpr int TamanhoMinimoDescricao = 10;

    explicit TRMA(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TRMA() override;

    // By id; Null opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // By visible number within the current company; Null or -1: no row.
    bool FindByNumero(const QVariant& Numero);
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Numero) override;

    int GetId();
    int GetNumero();
    QString GetStatus();
    int GetClienteId();
    QString GetChaveAcessoVenda();
    QVariant GetNotaVendaId();
    QVariant GetNotaEntradaId();
    QVariant GetNotaRemessaId();
    QVariant GetNotaRetornoId();
    QVariant GetNotaSaidaId();
    void SetCodMotivo(const QVariant& Codigo);
    void SetCodProduto(const QString& Codigo);
    void SetChaveAcessoVenda(const QString& Chave);
    void SetChaveAcessoEntrada(const QString& Chave);
    void SetChaveAcessoRemessa(const QString& Chave);
    void SetChaveAcessoRetorno(const QString& Chave);
    void SetChaveAcessoSaida(const QString& Chave);
    void SetCpfCnpj(const QString& CpfCnpj);

    // The history lines of the loaded RMA, oldest first:
    // "dd/mm/aaaa hh:nn:ss|status|user|text".
    QStringList Historico();

    // The status and purpose names every screen and report shows; an unknown
    // code gives "" (status) and "Vazio" (purpose).
    static QString DescricaoStatus(const QString& Status);
    static QString DescricaoFinalidade(const QString& Finalidade);

    // One history line of the RMA found by id (PorId) or by number; Status
    // empty takes the RMA's current one, UsuarioId -1 the logged-on user.
    // ERecNotFoundError "RMA não encontrado".
    static void RegistrarHistorico(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, const QString& Status,
                                   const QString& Observacoes);

    // The forward steps, each allowed only from the status before it:
    // entry "1" to "2", shipment "2" to "3", return "3" to "8", delivery "8"
    // to "9" (which also sets the conclusion moment). Another status raises
    // EOperacaoInvalida with the step's message and writes nothing; a step
    // that fails half-way is undone to a savepoint, so the RMA keeps its
    // former status, and EOperacaoInvalida says so.
    static void RegistrarNotaEntrada(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId);
    static void RegistrarNotaRemessa(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId);
    static void RegistrarNotaRetorno(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId);
    static void RegistrarNotaSaida(bool PorId, int Identificador, TDBContext Ctx, TDateTime DataConclusao,
                                   int UsuarioId, int NotaId);

    // Each acts only on the authorisations pointing at NotaId through its
    // link: the link cleared, the status stepped back (9 to 8 for the
    // delivery, 8 to 3 for the return, 3 to 2 for the shipment, 2 to 1 for the
    // entry) and a history line naming the note's number. An authorisation
    // pointing at the note in another status is refused (EOperacaoInvalida).
    // UsuarioId -1 is the logged-on user.
    static void DesvincularNotaSaida(int NotaId, int UsuarioId, TDBContext Ctx);
    static void DesvincularNotaRetorno(int NotaId, int UsuarioId, TDBContext Ctx);
    static void DesvincularNotaRemessa(int NotaId, int UsuarioId, TDBContext Ctx);
    static void DesvincularNotaEntrada(int NotaId, int UsuarioId, TDBContext Ctx);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforeEdit(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void qryDadosAfterPost(TDataSet& DataSet) override;
    void qryDadosBeforeDelete(TDataSet& DataSet);

private:
    void Ligar(const char* Campo, void (TRMA::*Reacao)(TField&));
    void ChaveVendaAlterada(TField& Campo);
    void ChaveNotaAlterada(TField& Campo);
    void NotaAlterada(TField& Campo);
    void CodMotivoAlterado(TField& Campo);
    void MotivoIdAlterado(TField& Campo);
    void ProdutoAlterado(TField& Campo);
    void CpfCnpjAlterado(TField& Campo);
    void ValidarProdutoNoDocumento();
    QString Texto(const char* Campo);
    QMap<QString, QString> FAntes;  // the content when the edit began, for the history
    bool FIncluindo = false;
    bool FReagindo = false;          // a reaction writing another looked-up field
};
