// Unit dmCadProdutos: what the product registry edits beside the product row
// itself — its further units of measure, its similar products and its
// suppliers, each a cached list over its table — with the checks of each
// list, the reference count the save asks for, and the one save that posts
// the row and applies the three lists in the form's transaction. The product
// object's own rules (codes, digest, audit, WMS registration of a row written
// through a provider) stay in TProdutos; this unit only drives them.
#pragma once

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmConnection.h>
#include <Currency.h>
#include <uPergunta.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TProdutos;

// The colour a sale price shows against the price stored in the database.
enum class TCorPreco { Normal, Dourado, Vermelho, Azul };
TCorPreco CorDoPreco(Currency Atual, Currency Gravado, double Margem);

class TdmCadProdutos : public QObject {
    Q_OBJECT
public:
    // Every query runs in Sessao's transaction; the caller commits.
    explicit TdmCadProdutos(IConnectionSession& Sessao, QObject* Owner = nullptr);
    ~TdmCadProdutos() override;

    TProdutos& Produtos() const { return *FProdutos; }

    TIBQuery qryProdutosUnidades;
    TDataSetProvider dspProdutosUnidades;
    TClientDataSet cdsProdutosUnidades;
    TIBQuery qrySemelhantes;
    TDataSetProvider dspSemelhantes;
    TClientDataSet cdsSemelhantes;
    TIBQuery qryFornecedores;
    TDataSetProvider dspFornecedores;
    TClientDataSet cdsFornecedores;
    // The poverty-fund rates of the product's NCM row, one column per state:
    // edited here, they hold for every product of that NCM.
    TIBQuery qryFCP;
    TDataSetProvider dspFCP;
    TClientDataSet cdsFCP;
    // The product's stock in each sector of the company, read-only.
    TIBQuery qryEstoque;
    TDataSetProvider dspEstoque;
    TClientDataSet cdsEstoque;
    // The product's price changes, one row per change event with each
    // price's value before it (null: not changed), and its other changes.
    TIBQuery qryHistoricoPreco;
    TDataSetProvider dspHistoricoPreco;
    TClientDataSet cdsHistoricoPreco;
    TIBQuery qryHistorico;
    TDataSetProvider dspHistorico;
    TClientDataSet cdsHistorico;
    // The product's last ten purchase lines, filled on demand ("Ver Compras").
    TIBQuery qryUltCompras;
    TDataSetProvider dspUltCompras;
    TClientDataSet cdsUltCompras;

    // The fiscal-printer rates ("ALIQUOTA - percentual") the rate look-up offers.
    TIBQuery qryAliquotas;
    TDataSetProvider dspAliquotas;
    TClientDataSet cdsAliquotas;

    // Run before a row of any list is inserted, changed or deleted: the
    // screen puts the product row into edit, so that its save governs the lists.
    std::function<void()> ColocarProdutoEmEdicao;
    // The questions of the lists and of the save (a screen passes MessageBox).
    TPergunta OnPergunta;

    // The three lists of the current product row (empty without one); their
    // pending changes go.
    void Recarregar();
    void FecharListas();
    // The stock per sector of the current row; the packing-slip sectors
    // (1000 and above) only for a company that issues packing slips.
    void RecarregarEstoque();
    // The FCP rates of the row's NCM (none for an empty or unknown NCM);
    // changes not yet applied go.
    void RecarregarFCP();
    // The fiscal-printer rates, read again (a rate registered meanwhile shows).
    void RecarregarAliquotas();
    bool ListasAlteradas() const;
    // The two histories of the current row (parameter produto_id).
    void RecarregarHistoricos();
    // The product's last ten purchase lines over every company.
    void VerCompras();

    // Other products of the database with this non-empty reference.
    int ContarReferencia(const QString& CodProduto, const QString& Referencia);
    // The name shown beside a key of the "Geral" tab; false when no row has
    // the code (the name then empty).
    enum TChaveGeral { chGrupo, chSubgrupo, chMarca, chFornecedor };
    bool Nome(TChaveGeral Chave, const QVariant& Codigo, QString& Nome);

    // The largest product code of the database ("Ult. Código").
    QString UltimoCodigo();
    // The six sale prices stored for the product (kinds 0 to 5); false when
    // it is not stored yet.
    bool PrecosGravados(const QString& CodProduto, Currency (&Precos)[6]);
    // Registers a new product on the WMS server and writes the id received
    // into the row (put back into edit and posted). A failure is logged and
    // shown, never raised: the save goes on without it.
    void RegistrarNoWMS();
    // The product found or created on the WMS server: its id there. Any
    // failure of the service is raised as EValidationError with its message.
    static QString CadastrarProdutoWMS(const QString& CodProduto, const QString& Descricao, const QString& CodBarras,
                                       const QString& Referencia);

    // The photo server's folder linked to (or unlinked from) the current
    // product at once, outside a save: the row's update committed on its own.
    // True when the row changed. A failure is undone and raised as
    // EOperationError.
    bool VincularProductId(const QString& Id);
    void DesvincularProductId();

    // The NCM comparison of the similar products: Individual, the row being
    // posted against NCM; else the whole list, one question at most. False
    // when the user answered No.
    bool ConferirNCMSemelhantes(const QString& NCM, bool Individual = false);
    // The sale takes the price named Legenda: at 0,00 the product would be
    // sold for nothing, so it is saved so only when the user says so. False
    // when he answered No (with nobody to ask, No).
    bool ConferirPrecoVenda(Currency Preco, const QString& Legenda);
    // Before the NCM of a similar product is checked: offers the simplified
    // NCM registry for a code the table does not have (set by the screen).
    std::function<void(const QString& NCM, const QString& CodProduto)> OferecerCadastroNCM;
    // The NCM check of a similar product's row; false when the user answered
    // No to the question of the regime that needs an NCM.
    bool ValidarNCMSemelhante(const QVariant& NCM);
    // Posts the product row when it is pending, then applies the units, the
    // similar products and the suppliers under the product's code, stopping
    // at the first refused row. No commit: the caller commits or rolls back.
    void Gravar();

    // The similar product's typed code, zero-padded to the company's digits
    // (a digit count of 0 keeps it as typed). Text that is not a whole
    // number is kept as typed.
    static QString FormatarCodigoSemelhante(const QString& Texto, int Digitos);
    // "unidirecional" → "U", "bidirecional" → "B" (any case); else Atual.
    static QString TipoSemelhanca(const QString& Texto, const QString& Atual);

private:
    void FecharDetalhes();
    void PrepararConsulta(TIBQuery& Q, TDataSetProvider& P, TClientDataSet& C, const char* Nome, const char* Sql,
                          const char* Tabela);
    void UnidadesAfterOpen(TDataSet& D);
    void SemelhantesAfterOpen(TDataSet& D);
    void FornecedoresAfterOpen(TDataSet& D);
    void ValidarUnidade(TField& F);
    void ValidarSemelhante(TField& F);
    void ValidarFornecedor(TField& F);
    void PreencherSemelhante(const QString& Valor, int Tipo);
    void AplicarLista(TClientDataSet& Lista);
    bool ExisteOutraLinha(TClientDataSet& Lista, const char* Campo, const QVariant& Valor);
    int Contar(const QString& Sql, const QString& Parametro, const QVariant& Valor);
    // The current company's products whose Coluna (a fixed name) is Valor.
    int ContarProdutos(const char* Coluna, const QString& Valor);
    QString CodigoProduto() const;
    void Editar();

    IConnectionSession& FSessao;
    std::unique_ptr<TProdutos> FProdutos;
    int FProximoSemelhante = 0;
    int FProximoFornecedor = 0;
    bool FPreenchendo = false;
};
