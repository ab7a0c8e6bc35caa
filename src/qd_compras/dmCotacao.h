// Unit dmCotacao: the quotation business object. A quotation (header) lists
// the products to buy (items); each item invites suppliers (participants)
// whose offers the outside quotation portal writes. Every row this object
// writes leaves a JSON line in the portal's change log, in the same
// transaction. The caller commits the shared transaction after a save.
#pragma once

#include <DBClient.h>
#include <dmDataSetBizObj.h>

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TSysEventLogger;

// The change log's text form of a document: compact JSON, keys in the given
// order; "/" escaped, every character outside printable ASCII as \u00xx or
// \uxxxx, so the stored text is pure ASCII. A QVariant holding a TDateTime
// (or a QDateTime) is written as yyyy-mm-ddThh:nn:ss.zzz with the station's
// offset from UTC ("Z" when none); an int as a number; Null as null.
QString JsonLogCotacao(const QList<std::pair<QString, QVariant>>& Chaves);

class TCotacao : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCotacao(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCotacao() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // The quotation of the current company with that row_id; Null opens none.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    // By codigo; -1 opens the empty tree ready for an insert.
    bool Localizar(const QVariant& Codigo);

    QString GetStatus();
    int GetId();
    int GetCodigo();
    QString GetDescricao();
    bool GetGanhadoresDefinidos();
    int CotacaoEmAndamento();
    bool ProdutoEmCotacaoAberta(const QString& CodProduto);
    // Reloads the header, writes Status and applies; does not commit.
    void AlterarStatus(const QString& Status);
    // Both commit the object's transaction (retaining) or roll it back.
    void Cancelar();
    void Finalizar();
    void SetCarregando(bool Valor) { FCarregando = Valor; }
    bool Carregando() const { return FCarregando; }
    // While true a participant may be posted without tax number or e-mail.
    bool IncluindoSolicitacoes = false;
    double QtdeSolicitadaAprovada(const QString& CodProduto);

    // Adds to the current item the suppliers that have a tax number and an
    // e-mail and that Origem names for the product: 1 its last supplier, 2 the
    // suppliers linked to it, 4 those of its group, 6 those of its brand; 3, 5
    // and 7 the last supplier with 2, 4 or 6. 0, another value or a blank code
    // adds none; a supplier already taking part is not added again.
    void CarregarFornecedores(const QString& CodProduto, int Origem);
    // Puts a request's product into the quotation in progress, or into a new
    // one; nothing when the product is already in an open quotation. Saves;
    // with Efetivar commits the object's transaction (retaining) or rolls it
    // back on error; without it the caller's transaction decides (a purchase
    // order's settlement inside an inbound note's).
    void IncluirItemSolicitacao(const QString& CodProduto, const QString& Solicitador, const QString& Observacao,
                                double Qtde, bool Efetivar = true);
    // Lets a partial settlement of a purchase order send the missing quantity
    // to the automatic quotation; called once at start-up.
    static void RegistrarCotacaoAutomatica();

    // The bulk runs report here: a text, the position and the total (0: no
    // bar). Setting Cancelar asks the run to stop; only the run that adds a
    // supplier to every item heeds it.
    std::function<void(const QString& Texto, int Posicao, int Total, bool& Cancelar)> OnProgresso;
    // Every item gets CodFornecedor as a participant (a registered supplier
    // with a valid CNPJ and e-mail). A stop asked through OnProgresso undoes
    // what the run added and raises "Processo cancelado pelo usuário".
    void AdicionarFornecedorEmTodosOsItens(int CodFornecedor);
    // An item for every active product with a minimum whose stock in sector
    // 1001 is below its minimum or reorder point and that is in no open
    // quotation; nothing saved. Without Silencioso, "none" is said.
    void IncluirItensAbaixoDoMinimo(bool Silencioso);
    // Drops the items whose stock for sale covers their quantity; nothing saved.
    void ExcluirItensComEstoqueSuficiente();
    // The items or participants sorted by Campo: ascending, then descending
    // on the next call with the same field. The index's name.
    QString OrdenarItens(const QString& Campo);
    QString OrdenarFornecedores(const QString& Campo);
    // The offered prices of a quotation (only the winners' with
    // SomenteGanhadores) by description and price, in the columns the export
    // shows; ERecNotFoundError "Erro: Não há registros para exportar" when none.
    static std::unique_ptr<TClientDataSet> PrecosParaExportar(int CotacaoId, bool SomenteGanhadores,
                                                              TDBContext Ctx = TDBContext::Compartilhado());

    // Marks CodFornecedor the only winner of the current item, in the loaded data.
    void DefinirGanhador(int CodFornecedor);
    // Per item, the lowest positive price wins; commits Ctx's transaction
    // (retaining), rolls it back on any error. Without a context it works in
    // a session of its own: the connection's shared transaction only reads.
    static void DefinirGanhadoresPeloMenorPreco(int CotacaoId, TDBContext Ctx = {});

    // One purchase order per winning supplier of a finished quotation, all in
    // a session of their own committed at the end; any error rolls every
    // order back and raises uAppCore::EValidationError with its message. True
    // when an order was made.
    static bool CriarPedidosDeCompra(int CotacaoId);

    static QString DescricaoStatus(const QString& Status);

    // The header's pending changes with its items, then the participants',
    // all in the object's transaction; the error count (0: all written).
    int ApplyUpdates() override;

    TClientDataSet& Itens() { return *cdsItens; }
    // The participants of the current item (the others are filtered out).
    TClientDataSet& Fornecedores() { return cdsFornecedores; }

protected:
    TDataSource DSCotacao;
    TIBQuery qryItens;
    TIBQuery qryFornecedores;
    TDataSetProvider dspFornecedores{qryFornecedores};
    TClientDataSet cdsDados;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados, its field "qryItens"
    TClientDataSet cdsFornecedores;

    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void cdsDadosBeforeDelete(TDataSet& DataSet);
    void cdsItensNewRecord(TDataSet& DataSet);
    void cdsItensBeforePost(TDataSet& DataSet);
    void cdsItensBeforeDelete(TDataSet& DataSet);
    void cdsItensAfterScroll(TDataSet& DataSet);
    void cdsFornecedoresNewRecord(TDataSet& DataSet);
    void cdsFornecedoresBeforeInsert(TDataSet& DataSet);
    void cdsFornecedoresBeforePost(TDataSet& DataSet);
    void cdsFornecedoresBeforeDelete(TDataSet& DataSet);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    void dspDadosAfterUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspFornecedoresBeforeUpdateRecord(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind, bool& Applied);

private:
    bool Abrir(const QString& Condicao, const QVariantMap& Parametros);
    void RemoverRepetidos();
    void AbrirFornecedores();
    // The supplier's name, e-mail, phone and tax number on the participant
    // (a supplier abroad gets no tax number).
    void CarregarFornecedor(TField& Sender);
    // The product typed in code, reference or barcode fills the item.
    void CarregarProduto(TField& Sender);
    void VerificarSeProdutoCadastrado(TField& Sender);
    void LigarCamposItens();
    void FiltrarFornecedores();
    // ESecurityError for a user who is no supervisor.
    void ExigirSupervisor();
    // One change-log row in the save's transaction.
    void GravarLog(const QString& Tabela, const QString& Operacao, const QList<std::pair<QString, QVariant>>& Chaves);
    void GravarLogFornecedor(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    // The requests of a product put in or taken out of the quotation follow it.
    void SolicitacoesIncluidas(const QString& CodProduto);
    void SolicitacaoRemovida(const QString& CodProduto);
    // Status written and saved, then committed; on error rolled back. Either
    // way the header is read again. Antes runs in between (the quotation's id).
    void GravarStatus(const QString& Status, const std::function<void(int Id)>& Antes);
    void Commit();
    void Rollback();

    bool FCarregando = false;
    bool FAplicando = false;
    bool FCarregandoFornecedor = false;
    bool FCarregandoProduto = false;
    bool FInclusaoAutomatica = false;  // a repeated product is dropped, not refused
    QString FUltimoErro;  // the message of the last refused row of a save
    // Temporary item ids of this save and the generator's; item ids and numbers.
    QHash<int, int> FIdsItens;
    QHash<int, int> FNumItens;
    QVariant FCodigoGravado;  // the header's codigo after the header's row went
    QVariant FCodigoExcluido;  // the codigo of the quotation deleted and not yet applied
    std::unique_ptr<TSysEventLogger> FLogger;
};
