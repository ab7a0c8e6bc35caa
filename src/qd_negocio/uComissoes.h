// Unit uComissoes: a seller's commission invoices and their launches. Every
// commission a seller or broker earns or gives back is a launch
// (TBL_COMISSOES_LANC) of one invoice (TBL_COMISSOES_FATURA) of that seller
// and company. The current invoice covers the seller's period; the launches
// of an instalment sale wait in the seller's holding invoice ("vvv-000000/A")
// until the title that pays them is settled. The amounts are the callers':
// nothing here computes a commission.
#pragma once

#include <Currency.h>
#include <System.h>
#include <dmConnection.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

enum TOrigemComissao { ocVendedor, ocCorretor, ocGrupo, ocFaixaDesconto, ocProduto, ocAjuste, ocGlobal, ocDevolucao };
enum TTipoOperacaoComissao { toVenda, toEstorno, toAjuste };
enum TStatusFaturaComissoes { sfAberta, sfFechada };

// The code books; every refusal raises uAppCore::EValidationError. The
// adjustment and return launches are stored under "07" ("Ajuste") and "08"
// ("Devolução"), which the old table left without a code.
QString OrigemComissaoParaCodigo(TOrigemComissao Origem);
TOrigemComissao CodigoParaOrigemComissao(const QString& Codigo);
QString DescricaoOrigemComissao(const QString& Codigo);
QString TipoOperacaoParaCodigo(TTipoOperacaoComissao Tipo);
TTipoOperacaoComissao CodigoParaTipoOperacao(const QString& Codigo);
QString DescricaoTipoOperacao(const QString& Codigo);
QString StatusFaturaParaSigla(TStatusFaturaComissoes Status);
TStatusFaturaComissoes SiglaParaStatusFatura(const QString& Sigla);

// One launch in memory; the Variant members are Null when the launch holds
// no note, order, title or reversed launch.
class ILancamentoComissao {
public:
    virtual ~ILancamentoComissao() = default;
    virtual int GetId() const = 0;
    virtual TDateTime GetDhLanc() const = 0;
    virtual TTipoOperacaoComissao GetTipoOp() const = 0;
    virtual TOrigemComissao GetOrigem() const = 0;
    virtual QVariant GetNotaId() const = 0;
    virtual QVariant GetPedidoId() const = 0;
    virtual double GetPercentual() const = 0;
    virtual Currency GetValor() const = 0;
    virtual QString GetInfoAd() const = 0;
    virtual QString GetObservacao() const = 0;
    virtual int GetUsuario() const = 0;
    virtual QVariant GetContasReceberId() const = 0;
    virtual QVariant GetIdRef() const = 0;
    virtual Currency GetBaseCalculo() const = 0;
    virtual void SetDhLanc(TDateTime Value) = 0;
    virtual void SetTipoOp(TTipoOperacaoComissao Value) = 0;
    virtual void SetOrigem(TOrigemComissao Value) = 0;
    virtual void SetNotaId(const QVariant& Value) = 0;
    virtual void SetPedidoId(const QVariant& Value) = 0;
    virtual void SetPercentual(double Value) = 0;
    virtual void SetValor(Currency Value) = 0;
    virtual void SetInfoAd(const QString& Value) = 0;
    virtual void SetObservacao(const QString& Value) = 0;
    virtual void SetUsuario(int Value) = 0;
    virtual void SetContasReceberId(const QVariant& Value) = 0;
    virtual void SetId(int Value) = 0;
    virtual void SetIdRef(const QVariant& Value) = 0;
    virtual void SetBaseCalculo(Currency Value) = 0;
};
using ILancamentoComissaoPtr = std::shared_ptr<ILancamentoComissao>;
using ILancamentosComissao = QList<ILancamentoComissaoPtr>;

class TLancamentoComissao final : public ILancamentoComissao {
public:
    int GetId() const override { return FId; }
    TDateTime GetDhLanc() const override { return FDhLanc; }
    TTipoOperacaoComissao GetTipoOp() const override { return FTipoOp; }
    TOrigemComissao GetOrigem() const override { return FOrigem; }
    QVariant GetNotaId() const override { return FNotaId; }
    QVariant GetPedidoId() const override { return FPedidoId; }
    double GetPercentual() const override { return FPercentual; }
    Currency GetValor() const override { return FValor; }
    QString GetInfoAd() const override { return FInfoAd; }
    QString GetObservacao() const override { return FObservacao; }
    int GetUsuario() const override { return FUsuario; }
    QVariant GetContasReceberId() const override { return FContasReceberId; }
    QVariant GetIdRef() const override { return FIdRef; }
    Currency GetBaseCalculo() const override { return FBaseCalculo; }
    void SetDhLanc(TDateTime Value) override { FDhLanc = Value; }
    void SetTipoOp(TTipoOperacaoComissao Value) override { FTipoOp = Value; }
    void SetOrigem(TOrigemComissao Value) override { FOrigem = Value; }
    void SetNotaId(const QVariant& Value) override { FNotaId = Value; }
    void SetPedidoId(const QVariant& Value) override { FPedidoId = Value; }
    void SetPercentual(double Value) override { FPercentual = Value; }
    void SetValor(Currency Value) override { FValor = Value; }
    void SetInfoAd(const QString& Value) override { FInfoAd = Value; }
    void SetObservacao(const QString& Value) override { FObservacao = Value; }
    void SetUsuario(int Value) override { FUsuario = Value; }
    void SetContasReceberId(const QVariant& Value) override { FContasReceberId = Value; }
    void SetId(int Value) override { FId = Value; }
    void SetIdRef(const QVariant& Value) override { FIdRef = Value; }
    void SetBaseCalculo(Currency Value) override { FBaseCalculo = Value; }

private:
    int FId = 0;
    TDateTime FDhLanc = 0;
    TTipoOperacaoComissao FTipoOp = toVenda;
    TOrigemComissao FOrigem = ocVendedor;
    QVariant FNotaId, FPedidoId, FContasReceberId, FIdRef;
    double FPercentual = 0;
    Currency FBaseCalculo, FValor;
    QString FInfoAd, FObservacao;
    int FUsuario = 0;
};

// Every statement runs on a new query of the invoice's session, inside its
// transaction: the caller commits or rolls back.
class IFaturaComissoes {
public:
    virtual ~IFaturaComissoes() = default;
    virtual int GetId() const = 0;
    virtual QString GetNumero() const = 0;
    virtual int GetVendedor() const = 0;
    virtual TStatusFaturaComissoes GetStatus() const = 0;
    virtual QVariant GetDtFin() const = 0;  // Null for an open-ended invoice
    virtual TDateTime GetDtIni() const = 0;
    virtual QString GetEmpresa() const = 0;
    virtual void SetVendedor(int Value) = 0;
    virtual void SetNumero(const QString& Value) = 0;
    virtual void SetStatus(TStatusFaturaComissoes Value) = 0;
    virtual void SetDtFin(const QVariant& Value) = 0;
    virtual void SetDtIni(TDateTime Value) = 0;
    virtual void SetEmpresa(const QString& Value) = 0;
    virtual Currency GetValor() const = 0;
    virtual void LancarComissao(const QString& Observacao, TOrigemComissao Origem, TDateTime DhLanc,
                                const QVariant& NotaId, const QVariant& PedidoId, Currency BaseCalculo,
                                double Percentual, Currency Valor, int Usuario, const QString& InfoAd,
                                const QVariant& ContasReceberId) = 0;
    virtual void EstornarPorNota(int NotaId, int Usuario) = 0;
    virtual void EstornarPorPedido(int PedidoId, int Usuario) = 0;
    virtual void EstornarLancamento(int LancamentoId, int Usuario) = 0;
    // Stored negative, observation "DEVL " + Observacao; PedidoId Null when
    // the return names no order.
    virtual void LancarDevolucao(const QString& Observacao, int NotaId, TDateTime DhLanc, Currency BaseCalculo,
                                 Currency Percentual, Currency Valor, const QVariant& PedidoId, int Usuario,
                                 const QString& InfoAd) = 0;
    virtual void LancarAjuste(const QString& Observacao, const QVariant& NotaId, TDateTime DhLanc,
                              const QVariant& PedidoId, Currency Valor, int Usuario, const QString& InfoAd) = 0;
    // Status "F" with the sum of the launches (an invoice without launches
    // stays open); a Null end date becomes now. Only the value is reread.
    virtual void Fechar() = 0;
    virtual void VincularContaPagar(int ContaPagarId) = 0;
    // Moves the title's launches into the seller's current open invoice
    // (created when missing). Launches of a closed invoice stay where they
    // are: a closed invoice's total is paid and must not change.
    virtual void TransferirLancamentosTitulo(int TituloId) = 0;
    virtual ILancamentosComissao ListarLancamentos() = 0;
    virtual ILancamentosComissao ListarLancamentosTitulo(int TituloId) = 0;
    virtual QJsonObject ToJSON() = 0;
    virtual int GetContasPagarId() const = 0;
    virtual void SetContasPagarId(int Value) = 0;
};
using IFaturaComissoesPtr = std::shared_ptr<IFaturaComissoes>;

class TFaturaComissoes final : public IFaturaComissoes {
public:
    // Id <= 0 raises Exception "Id da fatura inválido: %d"; an unknown one
    // "Fatura não encontrada: %d".
    static IFaturaComissoesPtr CreatePorId(IConnectionSessionPtr Sessao, int Id);
    // An invalid or unknown number raises Exception "Número da fatura
    // inválido: %s". Read in the session's transaction, so a holding invoice
    // made in the same posting is found. Numbers are unique within the
    // company: a seller of two companies has one of each.
    static IFaturaComissoesPtr CreatePorNumero(IConnectionSessionPtr Sessao, const QString& Numero,
                                               const QString& Empresa);
    // The seller's current open invoice of the company, created for today's
    // period by the seller's payment frequency when there is none.
    static IFaturaComissoesPtr CreateAberta(IConnectionSessionPtr Sessao, int VendedorId, const QString& Empresa);

    int GetId() const override { return FId; }
    QString GetNumero() const override { return FNumero; }
    int GetVendedor() const override { return FVendedor; }
    TStatusFaturaComissoes GetStatus() const override { return FStatus; }
    QVariant GetDtFin() const override { return FDtFin; }
    TDateTime GetDtIni() const override { return FDtIni; }
    QString GetEmpresa() const override { return FEmpresa; }
    void SetVendedor(int Value) override { FVendedor = Value; }
    void SetNumero(const QString& Value) override { FNumero = Value; }
    void SetStatus(TStatusFaturaComissoes Value) override { FStatus = Value; }
    void SetDtFin(const QVariant& Value) override { FDtFin = Value; }
    void SetDtIni(TDateTime Value) override { FDtIni = Value; }
    void SetEmpresa(const QString& Value) override { FEmpresa = Value; }
    Currency GetValor() const override { return FValor; }
    void LancarComissao(const QString& Observacao, TOrigemComissao Origem, TDateTime DhLanc, const QVariant& NotaId,
                        const QVariant& PedidoId, Currency BaseCalculo, double Percentual, Currency Valor, int Usuario,
                        const QString& InfoAd, const QVariant& ContasReceberId) override;
    void EstornarPorNota(int NotaId, int Usuario) override;
    void EstornarPorPedido(int PedidoId, int Usuario) override;
    void EstornarLancamento(int LancamentoId, int Usuario) override;
    void LancarDevolucao(const QString& Observacao, int NotaId, TDateTime DhLanc, Currency BaseCalculo,
                         Currency Percentual, Currency Valor, const QVariant& PedidoId, int Usuario,
                         const QString& InfoAd) override;
    void LancarAjuste(const QString& Observacao, const QVariant& NotaId, TDateTime DhLanc, const QVariant& PedidoId,
                      Currency Valor, int Usuario, const QString& InfoAd) override;
    void Fechar() override;
    void VincularContaPagar(int ContaPagarId) override;
    void TransferirLancamentosTitulo(int TituloId) override;
    ILancamentosComissao ListarLancamentos() override;
    ILancamentosComissao ListarLancamentosTitulo(int TituloId) override;
    QJsonObject ToJSON() override;
    int GetContasPagarId() const override { return FContasPagarId; }
    void SetContasPagarId(int Value) override { FContasPagarId = Value; }

    explicit TFaturaComissoes(IConnectionSessionPtr Sessao) : FSessao(std::move(Sessao)) {}

private:
    void Carregar(int Id);
    // Refused when the invoice is closed (read again: another session may
    // have closed it since it was loaded).
    void GravarLancamento(const ILancamentoComissao& Lancamento);
    bool FechadaNoBanco();
    ILancamentosComissao Listar(const QString& Sql, const QString& Param, int Valor);

    IConnectionSessionPtr FSessao;
    Currency FValor;
    int FVendedor = 0;
    TStatusFaturaComissoes FStatus = sfAberta;
    QString FEmpresa, FNumero;
    TDateTime FDtIni = 0;
    int FId = 0;
    QVariant FDtFin;
    int FContasPagarId = 0;
};

// An open invoice the closing offers: it has launches and its period ended
// (or it has none).
struct TFaturaAFechar {
    int Id = 0;
    QString Numero, Nome;
    TDateTime DtIni = 0;
    QVariant DtFin;  // Null for an open-ended invoice
    Currency Valor;  // the sum of its launches
};

// The closing of an invoice into a credit on the seller's account and a
// payable to the seller as a supplier.
class TComissoesController {
public:
    // Read in a transaction of its own, so invoices closed a moment ago by
    // another transaction are already gone.
    static QList<TFaturaAFechar> FaturasAFechar();
    // In a transaction of its own, committed at the end and rolled back on
    // any error, so a failed closing leaves the invoice open. A Null
    // Categoria raises ERecNotFoundError "Informe uma categoria válida e
    // tente novamente"; an invoice no longer open, or of another company
    // than the current one, "Fatura de comissões não localizada"; an unknown
    // seller "Vendedor não encontrado: %d". Without
    // the right of "FECH_FAT_COMISS" ESecurityError naming the option.
    static bool FecharFatura(int FaturaId, const QVariant& Categoria, TDateTime DataVencimento);
};
