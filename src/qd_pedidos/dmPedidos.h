// Unit dmPedidos: the orders other programs capture (table pedidos): look-ups
// by id and by number within a set of types, the status steps of separation,
// conference and delivery, write-off, invoicing check, cancellation with the
// return of stock, the history lines and the record digest. Nothing here
// commits: every write lands in the object's (or the given) transaction and
// the caller commits or rolls back.
#pragma once

#include <optional>

#include <dmDataSetBizObj.h>
#include <uAppCore.h>

#include <QString>
#include <QVariant>

#include <memory>

class IConnectionSession;
class TItemsPedidoHist;
class TPedidos_Cheques;
class TPedidos_Items;
class TPedidos_Pgtos;

class TBasePedidos : public TDataSetBizObj {
    Q_OBJECT
public:
    // The bits of an order-type set (LocalizarPorNumero, the searches).
    enum : quint8 {
        tpDAV = 1,                // V
        tpPreVenda = 2,           // P
        tpCompra = 4,             // C
        tpOSPedido = 8,           // S
        tpOrcamentoPedido = 16,   // O
        tpDAT = 32,               // T
        tpOSServico = 64,         // R
        tpOrcamentoServico = 128  // X
    };

    explicit TBasePedidos(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TBasePedidos() override;

    bool FindByKey(const QVariant& Key) override;
    // Every order of the current company; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    // Order numbers run per company, so the number is looked up within
    // Empresa (the caller's current company); an empty set leaves the type
    // unrestricted.
    bool LocalizarPorNumero(const QString& Empresa, int Numero, quint8 Tipos);

    int GetId();
    int GetNumero();
    QString GetTipo();
    QString GetStatus();
    void SetStatus(const QString& Value);
    QVariant GetClienteId();
    QString GetNomeCliente();
    QVariant GetCorretorId();
    QVariant GetVendedorId();
    QVariant GetMecanicoId();
    QVariant GetTranspId();
    QString GetTipoFrete();
    Currency GetVrFrete();
    double GetPesoBruto();
    double GetPesoLiq();
    QString GetEspecieNota();
    int GetVolume();
    QVariant GetObservacao();
    TDateTime GetDataEmissao();
    Currency GetValorDesconto();
    Currency GetValorPedido();
    bool GetFaturado();
    void SetFaturado(bool Value);
    bool GetFaturadoServicos();
    QVariant GetNotaId();
    void SetNotaId(const QVariant& Value);
    QVariant GetEndEntregaId();
    QString GetIndPres();
    QVariant GetIndIntermed();
    QVariant GetCodIntermed();
    QVariant GetSituacao();
    void SetDataEntrega(TDateTime Value);
    void SetDtFimCnf(TDateTime Value);
    void SetObsRet(const QString& Value);

    // Re-reads the row, then writes Status and modify + 1 at once; a row
    // another station changed meanwhile is refused.
    void AlterarStatus(QChar Status);
    void Baixar();
    void MarcarFaturado(int NotaId);
    void ValidarFaturamento();
    void ValidarFaturamentoServicos();
    QString GetSiglaTipo();
    QString GetDescricaoTipo();
    QString GetHash();

    TPedidos_Items& Itens() { return *FItens; }
    TItemsPedidoHist& ItensHist() { return *FItensHist; }
    TPedidos_Cheques& Cheques() { return *FCheques; }
    TPedidos_Pgtos& Pgtos() { return *FPgtos; }

    // ---- Class operations. Ctx is the caller's transaction (the shared one
    // only reads, so writers pass their session's).
    // Chave is the order id when PorId, else the number of type Tipo in the
    // current company (as for the steps below, which take orders by number);
    // an empty Status keeps the order's own, Usuario -1 is the logged-on user.
    static void RegistrarHistorico(bool PorId, const QString& Tipo, int Chave, const QString& Texto,
                                   const QString& Status, int Usuario, TDBContext Ctx = TDBContext::Compartilhado());
    // The customer's name on the order of type Tipo numbered Numero in company
    // Empresa; nullopt when that company has no such order.
    static std::optional<QString> NomeClienteDoPedido(const QString& Empresa, const QString& Tipo, int Numero,
                                                      TDBContext Ctx = TDBContext::Compartilhado());
    // Direito: the option of the operation that cancels it, which the
    // customer's account movement names.
    static void CancelarPedido(int PedidoId, bool PermitirBaixado, const QString& Direito,
                               TDBContext Ctx = TDBContext::Compartilhado());
    static void RetornarEstoque(int PedidoId, TDBContext Ctx = TDBContext::Compartilhado());
    static void IniciarSeparacao(const QString& Tipo, int Numero, int Usuario,
                                 TDBContext Ctx = TDBContext::Compartilhado());
    static void FinalizarSeparacao(const QString& Tipo, int Numero, int Usuario, bool ComProblema,
                                   const QString& Observacao, TDBContext Ctx = TDBContext::Compartilhado());
    static void IniciarConferencia(const QString& Tipo, int Numero, int Usuario,
                                   TDBContext Ctx = TDBContext::Compartilhado());
    static void FinalizarConferencia(const QString& Tipo, int Numero, int Usuario, bool ComProblema,
                                     const QString& Observacao, TDBContext Ctx = TDBContext::Compartilhado());
    static void RegistrarEntrega(const QString& Tipo, int Numero, int Usuario, TDateTime Data,
                                 TDBContext Ctx = TDBContext::Compartilhado());
    // A transfer order invoiced by the note whose items Itens holds (nqtde,
    // acodproduto): the order billed and written off ('B') unless changed
    // since read (EOperacaoInvalida), each item's quantity served, and the
    // history line Historico. On Sessao's transaction; a missing order raises.
    static void FaturarTransferencia(IConnectionSession& Sessao, int PedidoId, TDataSet& Itens,
                                     const QString& Historico);
    static bool PossuiItemEmitido(int PedidoId, TDBContext Ctx = TDBContext::Compartilhado());
    static QString SiglaTipoPedido(const QString& Tipo);
    static QString DescricaoTipoPedido(const QString& Tipo);
    static QString DescricaoStatus(const QString& Status);
    static QString DescricaoStatusAbreviada(const QString& Status);
    static QString DescricaoStatusCurta(const QString& Status);
    // The bit of a type code in a type set (0 for an unknown code).
    static quint8 BitTipo(const QString& Tipo);
    // "<Coluna> in ('V','T',…)" for the bits of Tipos in the order V, T, P, C,
    // S, O, R, X; empty for an empty set.
    static QString CondicaoTipos(const QString& Coluna, quint8 Tipos);
    // The record digest of the pedidos row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosAfterScroll(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);

private:
    // The children, created on the order query's transaction; freed in the
    // reverse of the order they are declared (payments first).
    std::unique_ptr<TItemsPedidoHist> FItensHist;
    std::unique_ptr<TPedidos_Items> FItens;
    std::unique_ptr<TPedidos_Cheques> FCheques;
    std::unique_ptr<TPedidos_Pgtos> FPgtos;
};

// The class screens and services instantiate; it adds nothing.
class TPedidos : public TBasePedidos {
    Q_OBJECT
public:
    using TBasePedidos::TBasePedidos;
};
