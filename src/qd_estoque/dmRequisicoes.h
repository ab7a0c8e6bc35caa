// Unit dmRequisicoes: stock requisitions (goods taken from the stock for use
// and consumption, for production or for the workshop). One requisition is
// its header, its lines nested in the header's packet and its history; one
// apply writes them together with the stock postings of every line, in the
// object's transaction. The caller commits or rolls back.
#pragma once

#include <dmDocumentoBizObj.h>
#include <uLoteEstoque.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TProdutos;

class TRequisicoes : public TDocumentoBizObj {
    Q_OBJECT
public:
    explicit TRequisicoes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TRequisicoes() override;

    // Null opens no row (ready for a new requisition); of any company.
    bool FindByKey(const QVariant& Key) override;
    // Every requisition of the current company; both arguments unused.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;  // of any company
    // The requisition whose number a user typed: only the current company's.
    bool FindDaEmpresa(const QVariant& Key);
    // Deletes the lines first, so that their stock postings are reversed.
    void Delete() override;
    // Checks the requisition (unless it is being deleted), then applies
    // header, lines, postings and history; the number of refused rows.
    // A new requisition is written under a provisional key, then takes its
    // number (reserved: every station's requisitions share one counter, and
    // none waits for another's commit on it), its rows move to the number,
    // and its stock is posted last, in product order: the stock rows are
    // every station's, held until the caller commits. A refusal then is
    // shown as a refused row's is, and counts as one; the caller's rollback
    // gives the number back.
    int ApplyUpdates() override;

    TClientDataSet& GetItens() { return *cdsItens; }
    int GetId();
    QString GetStatus();
    QString GetNomeRequisitante();
    QString GetDescTipo();
    void SetRequisitanteId(const QVariant& Valor);
    void SetAtendenteId(const QVariant& Valor);
    void SetAprovadorId(const QVariant& Valor);
    void SetNomeRequisitante(const QString& Valor);
    void SetNomeAtendente(const QString& Valor);
    void SetNomeAprovador(const QString& Valor);

    // One history entry of requisition RequisicaoId in Ctx's transaction
    // (not committed): Status empty is the requisition's current state,
    // UsuarioId -1 the logged-on user. ERecNotFoundError "Requisição não
    // encontrada" when there is no such requisition.
    static void RegistrarHistorico(int RequisicaoId, const QString& Observacoes,
                                   TDBContext Ctx = TDBContext::Compartilhado(), int UsuarioId = -1,
                                   const QString& Status = QString());
    // "Requisição de estoque p/ uso e consumo" (0), "... p/ produção" (1),
    // "... p/ oficina" (2); EValidationError for any other kind.
    static QString DescricaoTipo(int Tipo);
    // The state's description ("A" "Aguardando Aprovação", "P", "B", "C").
    static QString DescricaoStatus(const QString& Status);
    // The select list's kind and state descriptions, by case on r.tipo and
    // r.status (TextoAguardando: the text of state "A").
    static QString CaseTipo();
    static QString CaseStatus(const QString& TextoAguardando);
    // The sector a requisition of r.tipo takes its stock from (4, 6 or 1),
    // by case: the requisitions store no sector of their own.
    static QString CaseSetor();

    void Validar();
    void ValidarItens();

protected:
    TIBQuery& qryItens;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void LigarDetalhe(const QString& Nome, TClientDataSet& Itens) override;
    void AntesDeAplicar() override;
    void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    // The next requisition number, in the save's transaction.
    int ProximoNumero();
    // The new requisition's rows move from the provisional key to its
    // number, which it gives.
    int Numerar();
    // The header and its lines in memory take Numero, once all is applied.
    void MostrarNumero(int Numero);
    // The line's stock postings or reservations.
    void AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    void DepoisDeAplicar(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    // Out of the available stock of Setor (refused beyond it), or in.
    void Movimentar(int Setor, double Quant, const QString& Texto);
    TProdutos& Produto();

    int FContadorItens = 0;
    int FIdAplicado = 0;
    int FProvisorio = 0;  // the new requisition's key until Numerar
    // A new requisition's postings (its movements or its reservations),
    // applied after its number, in the order every save takes the stock rows.
    TLoteEstoque FPostagens;
    QString FStatusAntes;
    std::unique_ptr<TProdutos> FProduto;  // while an apply runs
};
