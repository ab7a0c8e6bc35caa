// Unit uEstoque: every change of a product's stock goes through IEstoque, on
// the caller's database and transaction. The operations never commit or roll
// back: the caller ends its transaction, so a failed call leaves its earlier
// statements for the caller to roll back.
#pragma once

#include <uAppCore.h>  // EEstoqueError

#include <System.h>

#include <QString>
#include <QVariant>

#include <memory>

class TIBDatabase;
class TIBTransaction;
class TIBSQL;

// Stock kinds: which quantity column an operation posts to.
enum : quint8 { teDisponivel = 0, teReservado = 1, teBloqueado = 2, teInicial = 3 };

class IEstoque {
public:
    virtual ~IEstoque() = default;
    // Changes the quantity of the sector's initial-stock movement and shifts
    // the stock, and the counts taken after it, by the difference.
    virtual void AlterarSaldoInicial(const QString& Produto, const QString& Empresa, double SaldoInicial,
                                     bool VerificarProduto, int Setor) = 0;
    // Sets the sector's available stock by recomputing its initial balance.
    virtual void AlterarEstoqueAtual(const QString& Produto, const QString& Empresa, double Quant, int Setor) = 0;
    // Writes off the goods of an order from the default sector.
    virtual void BaixarEstoqueDoPedido(int Pedido, bool Verificar, int Usuario) = 0;
    virtual void BaixarDisponivel(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                  bool Verificar) = 0;
    virtual void BaixarReservado(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                 int Pedido) = 0;
    virtual void CancelarBalanco(const QString& Empresa) = 0;
    // Applies the counted quantities of the company's products in a count.
    virtual void EncerrarBalanco(const QString& Empresa, int Usuario) = 0;
    virtual void CancelarReservasDoPedido(const QString& Empresa, int Pedido) = 0;
    virtual void InicializarEstoqueSeNecessario(const QString& Produto, const QString& Empresa, int Setor,
                                                TDateTime Data, double Quant, int Usuario) = 0;
    virtual void EntrarEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                        double Quant, const QVariant& NumNota, const QVariant& Fornecedor,
                                        const QString& Obs, int Usuario) = 0;
    virtual void SairEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                      double Quant, const QVariant& NumNota, const QVariant& Fornecedor,
                                      const QString& Obs, int Usuario) = 0;
    virtual void DisponibilizarEstoque(const QString& Produto, const QString& Empresa, double Quant, int Setor) = 0;
    // Setor Null: any sector.
    virtual bool EstoqueInicializado(const QString& Produto, const QString& Empresa, const QVariant& Setor) = 0;
    // Setor Null (all sectors), one sector or a list of sectors.
    virtual double GetEstoqueSetor(const QString& Produto, const QString& Empresa, const QVariant& Setor,
                                   quint8 Tipo) = 0;
    // Stock of the sector at the end of Data's day, from the journal since
    // the last initial stock.
    virtual double GetEstoqueDoDiaNoSetor(const QString& Produto, const QString& Empresa, TDateTime Data,
                                          const QVariant& Setor) = 0;
    virtual double GetEstoqueDisponivel(const QString& Produto, const QString& Empresa) = 0;
    virtual double GetEstoqueReservado(const QString& Produto, const QString& Empresa) = 0;
    virtual int GetSetorPadrao() = 0;
    virtual void _InicializeEstoque(const QString& Produto, const QString& Empresa, double Quant, TDateTime Data,
                                    int Setor, int Usuario) = 0;
    virtual void MovimentarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data, double Quant,
                                   int Setor, bool Verificar, const QVariant& Cliente, const QVariant& NumNota,
                                   const QVariant& Fornecedor, const QVariant& DevolucaoId, const QString& Obs,
                                   int Usuario, bool DaReserva, int Pedido) = 0;
    virtual void AjustarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data, double Quant,
                                int Setor, const QString& Obs, int Usuario) = 0;
    virtual void _Reservar(const QString& Produto, const QString& Empresa, double Quant, int Setor, int Pedido,
                           bool Verificar) = 0;
    // Reserves the lines in effect of an order, or of a requisition for a
    // negative id, in the default sector.
    virtual void ReservarPeloPedido(int Pedido, bool Verificar, bool LimitarAoDisponivel) = 0;
    virtual void SetQuantContada(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                 double Quant) = 0;
    virtual void TransferirEntreSetores(const QString& Produto, const QString& Empresa, int SetorOrigem,
                                        int SetorDestino, double Quant, int Usuario, const QString& Obs,
                                        bool Reservado) = 0;
    virtual void _AtualizarTotaisProduto(const QString& Produto, const QString& Empresa) = 0;
};
using IEstoquePtr = std::shared_ptr<IEstoque>;

// The statements every strategy shares; the strategy posts through them on
// its database and transaction (neither owned).
class TEstrategiaEstoque : public IEstoque {
public:
    TEstrategiaEstoque(TIBDatabase* Database, TIBTransaction* Transaction)
        : Database(Database), Transaction(Transaction) {}

    static QString _NomeColunaEstoque(quint8 Tipo);

    void InicializarEstoqueSeNecessario(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                        double Quant, int Usuario) override;

protected:
    // Posts Quant to the product total of Tipo; only the product's totals.
    virtual void _BaixaEstoqueProduto(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                      quint8 Tipo) = 0;
    virtual void _BaixaReservadoProduto(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                        int Pedido) = 0;

    // With Verificar and a negative Quant the column may not go below zero.
    void _BaixaEstoqueProdutosEstoque(const QString& Produto, const QString& Empresa, double Quant, quint8 Tipo,
                                      bool Verificar);
    void _BaixaEstoqueProdutosEstoqueSetor(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                           quint8 Tipo, bool Verificar);
    void _InsereMovEstoque(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                           QChar TipoMov, double Quant, const QVariant& Cliente, const QVariant& NumNota,
                           const QVariant& Fornecedor, const QVariant& DevolucaoId, const QString& Obs, int Usuario,
                           bool Ajuste);

    // A fresh statement on the strategy's database and transaction.
    std::unique_ptr<TIBSQL> NovoComando(const QString& Sql);
    // Runs Comando, an update of Produto's stock row, waiting for another
    // station that holds the row; ERegistroOcupado when the wait runs out.
    void ExecutarNoEstoqueDisputado(TIBSQL& Comando, const QString& Produto);
    // Takes Produto's row in the company before any of its sector rows: every
    // posting holds a product's rows in that order, so two saves of one
    // product, whatever sectors they post and in what order, never hold each
    // other's rows: the second waits for the product's row.
    void _TravarProduto(const QString& Produto, const QString& Empresa);

    TIBDatabase* Database;
    TIBTransaction* Transaction;
};

class TEstrategiaEstoquePadrao : public TEstrategiaEstoque {
public:
    using TEstrategiaEstoque::TEstrategiaEstoque;

    void AlterarSaldoInicial(const QString& Produto, const QString& Empresa, double SaldoInicial,
                             bool VerificarProduto, int Setor) override;
    void AlterarEstoqueAtual(const QString& Produto, const QString& Empresa, double Quant, int Setor) override;
    void BaixarEstoqueDoPedido(int Pedido, bool Verificar, int Usuario) override;
    void BaixarDisponivel(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                          bool Verificar) override;
    void BaixarReservado(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                         int Pedido) override;
    void CancelarBalanco(const QString& Empresa) override;
    void EncerrarBalanco(const QString& Empresa, int Usuario) override;
    void CancelarReservasDoPedido(const QString& Empresa, int Pedido) override;
    void EntrarEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                double Quant, const QVariant& NumNota, const QVariant& Fornecedor, const QString& Obs,
                                int Usuario) override;
    void SairEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data, double Quant,
                              const QVariant& NumNota, const QVariant& Fornecedor, const QString& Obs,
                              int Usuario) override;
    void DisponibilizarEstoque(const QString& Produto, const QString& Empresa, double Quant, int Setor) override;
    bool EstoqueInicializado(const QString& Produto, const QString& Empresa, const QVariant& Setor) override;
    double GetEstoqueSetor(const QString& Produto, const QString& Empresa, const QVariant& Setor,
                           quint8 Tipo) override;
    double GetEstoqueDoDiaNoSetor(const QString& Produto, const QString& Empresa, TDateTime Data,
                                  const QVariant& Setor) override;
    double GetEstoqueDisponivel(const QString& Produto, const QString& Empresa) override;
    double GetEstoqueReservado(const QString& Produto, const QString& Empresa) override;
    int GetSetorPadrao() override { return 1; }
    void _InicializeEstoque(const QString& Produto, const QString& Empresa, double Quant, TDateTime Data, int Setor,
                            int Usuario) override;
    void MovimentarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data, double Quant, int Setor,
                           bool Verificar, const QVariant& Cliente, const QVariant& NumNota,
                           const QVariant& Fornecedor, const QVariant& DevolucaoId, const QString& Obs, int Usuario,
                           bool DaReserva, int Pedido) override;
    void AjustarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data, double Quant, int Setor,
                        const QString& Obs, int Usuario) override;
    void _Reservar(const QString& Produto, const QString& Empresa, double Quant, int Setor, int Pedido,
                   bool Verificar) override;
    void ReservarPeloPedido(int Pedido, bool Verificar, bool LimitarAoDisponivel) override;
    void SetQuantContada(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                         double Quant) override;
    void TransferirEntreSetores(const QString& Produto, const QString& Empresa, int SetorOrigem, int SetorDestino,
                                double Quant, int Usuario, const QString& Obs, bool Reservado) override;
    void _AtualizarTotaisProduto(const QString& Produto, const QString& Empresa) override;

protected:
    void _BaixaEstoqueProduto(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                              quint8 Tipo) override;
    void _BaixaReservadoProduto(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                int Pedido) override;
    // Lowers the order's reservation row by |Quant| (Pedido above zero).
    void _BaixarLinhaReserva(const QString& Produto, const QString& Empresa, double Quant, int Pedido);
    // Blocked to available stock in one sector; ExigirBloqueado: only when
    // the blocked stock covers Quant.
    void _DisponibilizarNoSetor(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                bool ExigirBloqueado);
    // The statements of _Reservar on Setor, without its guard.
    void _ReservarNoSetor(const QString& Produto, const QString& Empresa, double Quant, int Setor, int Pedido,
                          bool Verificar);
    // ERecNotFoundError "Produto não localizado" when the company has no such product.
    void _ExigirProduto(const QString& Produto, const QString& Empresa);
};

// Fiscal sectors (below 1000) and their physical twins (number + 1000):
// reservations live in the physical sectors and the product's totals follow
// them only. Sectors 2 and 3 get no twin for blocked stock, journal rows and
// initialisation.
class TEstrategiaEstoqueFiscalEFisico : public TEstrategiaEstoquePadrao {
public:
    using TEstrategiaEstoquePadrao::TEstrategiaEstoquePadrao;

    int GetSetorPadrao() override { return 1001; }
    double GetEstoqueDisponivel(const QString& Produto, const QString& Empresa) override;
    double GetEstoqueReservado(const QString& Produto, const QString& Empresa) override;
    void BaixarReservado(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                         int Pedido) override;
    // Errors reach the caller unwrapped.
    void _Reservar(const QString& Produto, const QString& Empresa, double Quant, int Setor, int Pedido,
                   bool Verificar) override;
    void DisponibilizarEstoque(const QString& Produto, const QString& Empresa, double Quant, int Setor) override;
    void EntrarEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                double Quant, const QVariant& NumNota, const QVariant& Fornecedor, const QString& Obs,
                                int Usuario) override;
    void SairEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data, double Quant,
                              const QVariant& NumNota, const QVariant& Fornecedor, const QString& Obs,
                              int Usuario) override;
    void MovimentarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data, double Quant, int Setor,
                           bool Verificar, const QVariant& Cliente, const QVariant& NumNota,
                           const QVariant& Fornecedor, const QVariant& DevolucaoId, const QString& Obs, int Usuario,
                           bool DaReserva, int Pedido) override;
    void InicializarEstoqueSeNecessario(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data,
                                        double Quant, int Usuario) override;
    void _InicializeEstoque(const QString& Produto, const QString& Empresa, double Quant, TDateTime Data, int Setor,
                            int Usuario) override;
    void _AtualizarTotaisProduto(const QString& Produto, const QString& Empresa) override;

protected:
    void _BaixaEstoqueProduto(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                              quint8 Tipo) override;
    void _BaixaReservadoProduto(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                int Pedido) override;

private:
    static constexpr int Gemeo(int Setor) { return Setor + 1000; }
    // Fiscal sectors whose blocked stock, journal and initialisation reach the twin.
    static constexpr bool TemGemeo(int Setor) { return Setor < 1000 && Setor != 2 && Setor != 3; }
    // The blocked-stock twin posting and its journal row.
    void BloqueadoNoGemeo(const QString& Produto, const QString& Empresa, int Setor, TDateTime Data, double Quant,
                          const QVariant& NumNota, const QVariant& Fornecedor, const QString& Obs, int Usuario);
};

// Sectors and journal only: the product's totals are left alone.
class TEstrategiaEstoqueExcetoProdutos : public TEstrategiaEstoquePadrao {
public:
    using TEstrategiaEstoquePadrao::TEstrategiaEstoquePadrao;

protected:
    void _BaixaEstoqueProduto(const QString&, const QString&, double, int, quint8) override {}
    void _BaixaReservadoProduto(const QString&, const QString&, double, int, int) override {}
};

class TEstoqueFactory {
public:
    TEstoqueFactory() = delete;
    // Null for a combination no strategy serves.
    static IEstoquePtr CriarEstrategia(TIBDatabase* Database, TIBTransaction* Transaction, bool Habilitado,
                                       bool AtualizarProdutos, bool FiscalEFisico);
};
