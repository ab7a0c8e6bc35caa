// Unit dmOcorrencias: stock occurrences (goods taken out of the available
// stock and held for a customer until they are invoiced, solved or the
// occurrence is cancelled). One occurrence is its header with its lines
// nested in the header's packet; one apply writes them with the stock
// movements and the held quantity (PRODUTOS.NESTOQ_RMA) of every line, in the
// object's transaction. The caller commits or rolls back.
#pragma once

#include <dmDocumentoBizObj.h>

#include <QString>
#include <QVariant>

#include <memory>

class TProdutos;

class TOcorrencias : public TDocumentoBizObj {
    Q_OBJECT
public:
    // The target states of a settlement, in the dialog's order.
    enum TStatusBaixa { sbEnviadoFaturado = 1, sbSolucionado = 2, sbCancelado = 3 };

    // The company's number of digits of product codes (0: typed as is).
    void SetDigitosProduto(int Digitos) { FDigitosProduto = Digitos; }

    // Setor: the sector whose available stock the lines take (the station's);
    // negative for the stock strategy's default.
    explicit TOcorrencias(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado(), int Setor = -1);
    ~TOcorrencias() override;

    // Null opens no row (ready for a new occurrence).
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    // Deletes the lines first, so that their stock is given back.
    void Delete() override;
    // Checks the occurrence (unless it is being deleted), then applies header,
    // lines and postings; the number of refused rows.
    int ApplyUpdates() override;

    TClientDataSet& GetItens() { return *cdsItens; }
    int GetId();
    int GetStatus();

    // "Aguardando Faturamento" (0), "Enviado/Faturado", "Solucionado", "Cancelado" (3).
    static QString DescricaoStatus(int Status);
    // The state's description by case on Alias.status.
    static QString CaseStatus(const QString& Alias);

    // The expected return date not in the past, every line's quantity above
    // zero and within the sector's available stock plus what the line held.
    void Validar();

    // Settles occurrence Id in Ctx's transaction (not committed): states 1 and
    // 2 release the held quantities for good, 3 gives them back to the
    // available stock of sector 1. ERecNotFoundError "Registro não
    // encontrado"; EValidationError "Ocorrência já finalizada" from state 2 on.
    static void Baixar(int Id, TStatusBaixa Status, TDBContext Ctx);

protected:
    TIBQuery& qryItens;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void LigarDetalhe(const QString& Nome, TClientDataSet& Itens) override;
    void AntesDeAplicar() override;
    void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    // The line's stock postings.
    void AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    // Quant leaves (negative) or enters the sector's available stock and the
    // opposite goes to the held quantity.
    void Movimentar(const QString& Produto, double Quant, const QString& Texto);

    // The first row's columns of Sql run with its one parameter Valor; none
    // when Valor is empty or nothing comes back.
    QVariantList Ler(const QString& Sql, const QVariant& Valor);
    void ProdutoAlterado(TField& Campo);

    int FSetor;
    int FDigitosProduto = 0;
    int FIdAplicado = 0;
    TDateTime FDataLanc = 0;
    std::unique_ptr<TProdutos> FProduto;  // while an apply runs
};
