// Unit dmInventario: stock inventories (tables inventarios and
// inventarios_items): their generation from the stock position, projected
// from an earlier inventory and once a month, and the check and import of the
// inventory block of a SPED Fiscal file.
#pragma once

#include "uSpedFileImporter.h"

#include <DBClient.h>
#include <dmDocumentoBizObj.h>

#include <System.h>

#include <QString>

#include <functional>
#include <memory>

class IBundle;
class IConnectionSession;
class TIBSQL;

namespace uInventario {

// "NOV/2025"'s part: the month's three-letter name, 1 to 12.
QString NomeMes(int Mes);
// A tax number as its letters and digits only, so "12.345.678/0001-95" and
// "12345678000195" name the same company.
QString SomenteAlfanumericos(const QString& Texto);
// The tax number (CADEMP.ACGC) of company Empresa, read on the shared connection.
QString CNPJEmpresa(const QString& Empresa);

// The description and date of inventory Id, read on the shared connection;
// false, both untouched, when there is none.
bool LerInventario(int Id, QString& Descricao, TDateTime& Data);

// What a projected inventory is generated from.
struct TParamProjecao {
    int InventarioBaseId = 0;
    QString Descricao;
    TDateTime DataFinal;
};
// The projection dialog's bundle ("inventario_base_id", "descricao",
// "dt_ini" the base's date and "dt_fin", both as text) checked before
// anything is written: uAppCore::EValidationError names the first fault.
TParamProjecao ValidarProjecao(const IBundle& Parametros);

// A manual movement of Quant (negative: an exit) of Produto at Momento is
// carried into every inventory of company Empresa dated after it, so a later
// count still agrees with the stock. In the caller's session; never commits.
void SomarAosInventariosPosteriores(IConnectionSession& Sessao, const QString& Empresa, const QString& Produto,
                                    TDateTime Momento, double Quant);

}  // namespace uInventario

// One inventory of the current company with its items (nested in cdsDados,
// so one apply writes the header and the items); the screen applies and
// commits. Bulk operations change the item list only, until that apply.
class TInventario : public TDocumentoBizObj {
    Q_OBJECT
public:
    // Item count as text, then the totals of purchase, cost, sale and accounting value.
    using TTotaisEvent =
        std::function<void(const QString& Qtde, ::Currency Compra, ::Currency Custo, ::Currency Venda, ::Currency Contabil)>;
    using TProcessoEvent = std::function<void(TInventario& Sender)>;
    using TMensagemEvent = std::function<void(TInventario& Sender, const QString& Mensagem)>;

    explicit TInventario(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TInventario() override;

    // An inventory of the current company; a Null or blank key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // Ordem: an order list of code; Opcao unused
    bool CheckExist(const QVariant& Key) override;           // of any company
    // The description accessors of the base do nothing here.

    // The inventory date (GetData is the base's packet).
    TDateTime GetDataInventario();
    TClientDataSet& Itens() { return *cdsItens; }

    // Items whose Campo compares to Valor by Comparador ("=", "<>", "<",
    // ">", "<=", ">=" or "like", a prefix); values are compared as the
    // field's type, never parsed as an expression.
    void Filtrar(const QString& Campo, const QString& Comparador, const QString& Valor);
    void RemoverFiltro();
    void ExcluirQuantMenorOuIgualAZero();
    void ExcluirServicos();
    void ExcluirImobilizados();
    void ExcluirConsumo();
    void AtualizarTotais();
    bool Processando() const { return FProcessando; }

    TTotaisEvent OnTotaisAlterados;
    TProcessoEvent OnInicioProcesso;
    TProcessoEvent OnFimProcesso;
    TMensagemEvent OnMensagem;

    // What the item list shows for a product type ("1 - Mercadoria" …).
    static QString DescricaoTipoProduto(const QString& Tipo);

protected:
    TIBQuery& qryItens;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados, bound to its field "qryItens"

    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void LigarDetalhe(const QString& Nome, TClientDataSet& Itens) override;
    void cdsItensNewRecord(TDataSet& DataSet);
    void cdsItensBeforePost(TDataSet& DataSet);
    void ProdutoSetText(TField& Campo, const QString& Texto);
    void ValidarProduto(TField& Campo);
    void ProdutoAlterado(TField& Campo);
    void CodigoAlterado(TField& Campo);
    void AtualizarSubtotais(TDataSet& DataSet);
    void ExcluirEmMassa(const std::function<bool(TDataSet&)>& Condicao, const QString& Mensagem,
                        const QString& Progresso, int Intervalo);

    std::function<bool(TDataSet&)> FFiltro;
    bool FProcessando = false;
    bool FPesquisandoProduto = false;
    int FIdCabecalho = 0;
};

// Creates inventories with SQL in the session its caller hands in; it never
// commits: the caller commits or rolls back the whole.
class TGeradorInventarios {
public:
    // Empresa: the company whose products and inventories these are (read
    // before any worker starts: CodigoEmpresaAtual()).
    TGeradorInventarios(IConnectionSession& Sessao, const QString& Empresa);
    ~TGeradorInventarios();

    // The stock position of every product of the company (available, reserved
    // and blocked, plus what open "A Faturar" orders will take); the new id.
    int GerarDoEstoque(const QString& Descricao, TDateTime Data);
    // The base inventory's quantities moved by the entries and exits from its
    // day to the end of DataFinal's day; ERecNotFoundError, nothing written,
    // when the base does not exist.
    int GerarProjetado(const QString& Descricao, int InventarioBaseId, TDateTime DataFinal);
    // The previous month's inventory through the company's own schedule
    // (agenda_inventario); -1 when that month was generated before for it.
    int GerarInventarioAutomatico();

private:
    TIBSQL& Sql(const QString& Texto);
    int NovoId();
    void InserirCabecalho(int Id, const QString& Descricao, TDateTime Data);

    IConnectionSession& FSessao;
    QString FEmpresa;
    std::unique_ptr<TIBSQL> FSql;
};

// Checks a SPED file before it is imported: the first fault raises
// uAppCore::EValidationError naming it.
class TValidadorArquivoSped : public ISpedOuvinte0000, public ISpedOuvinteBlocoH, public ISpedProcessadorArquivo {
public:
    // CNPJ: the current company's tax number as stored.
    explicit TValidadorArquivoSped(const QString& CNPJ);
    int Executar(const QString& Arquivo) override;  // 0 when the whole file passed

    void Registro0000(TSpedFileProcessor& Sender, const QString& CNPJ) override;
    void RegistroH001(TSpedFileProcessor& Sender, const QString& IndMov) override;
    void RegistroH005(TSpedFileProcessor& Sender, const TSped_H005& Registro) override;
    void RegistroH010(TSpedFileProcessor& Sender, const TSped_H010& Registro) override;
    void FimBlocoH(TSpedFileProcessor& Sender) override;

private:
    QString FCNPJ;
    bool FTemH005 = false;
};

// What an import needs of the user interface's objects, read on its thread
// before the worker starts.
struct TContextoImportacaoSped {
    QString Banco;  // the shared connection's database
    QString Usuario;
    QString Senha;  // never logged
    QString Empresa;
    QString CNPJ;
    int UsuarioId = 0;

    // From Connection, the current company and the logged-on user.
    static TContextoImportacaoSped Atual();
};

// Imports a SPED file's block H as inventories of the company, on a
// connection and transaction of its own: all of it or, on any error, nothing.
class TImportadorInventarioSped : public ISpedOuvinte0000,
                                  public ISpedOuvinteBlocoH,
                                  public ISpedProcessadorArquivo {
public:
    explicit TImportadorInventarioSped(TContextoImportacaoSped Contexto);
    ~TImportadorInventarioSped() override;
    // The id of the inventory the file's last H005 created.
    int Executar(const QString& Arquivo) override;

    void Registro0000(TSpedFileProcessor& Sender, const QString& CNPJ) override;
    void RegistroH001(TSpedFileProcessor& Sender, const QString& IndMov) override;
    void RegistroH005(TSpedFileProcessor& Sender, const TSped_H005& Registro) override;
    void RegistroH010(TSpedFileProcessor& Sender, const TSped_H010& Registro) override;
    void FimBlocoH(TSpedFileProcessor& Sender) override;

private:
    struct TEstado;
    TContextoImportacaoSped FContexto;
    std::unique_ptr<TEstado> FEstado;  // while Executar runs
    int FInventarioId = 0;
};
