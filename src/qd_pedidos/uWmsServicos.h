// Unit uWmsServicos: the WMS conference service. Keeps the products and the
// sales orders of the shared database in step with the outside WMS server
// through the WMS client: products found or created there, orders sent for
// picking from the queue table tbl_itens_separacao with their later changes,
// orders locked, unlocked and cancelled, and inbound checkings per item.
#pragma once

#include <uWmsClientIntf.h>
#include <uWmsConferenciaMercadorias.h>

#include <QString>

class IConsulta;

class TWmsConferenciaMercadoriasServicos : public IWmsConferenciaMercadoriasServicos {
public:
    // Sessao: the caller's session, where the order operations read, write,
    // commit their steps (retaining) and leave the history line for the
    // caller to commit; may be null for the product operations. The WMS
    // client's checks of the address and key raise here.
    TWmsConferenciaMercadoriasServicos(IConnectionSessionPtr Sessao, const IConfigurationPtr& Configuracao);

    void SetOnStatus(TStatusEvent Handler) override { FOnStatus = std::move(Handler); }
    TStatusEvent GetOnStatus() const override { return FOnStatus; }
    void SincronizarProduto(const QString& CodProduto, const QString& Descricao, const QString& Referencia,
                            const QString& CodBarras, QString& ProductId) override;
    void AtualizarProduto(const QString& ProductId, const QString& CodProduto, const QString& Descricao,
                          const QString& Referencia, const QString& CodBarras) override;
    void GravarProductId(const QString& CodProduto, const QString& ProductId,
                         const TDBContext* Contexto = nullptr) override;
    bool EnviarConferenciaEntrada(int PedidoId) override;
    bool VerificarConferenciaEntrada(const QString& ConferenciaId) override;
    bool ProcessarPedido(int PedidoId) override;
    bool EnviarPedido(int PedidoId) override;
    bool AtualizarPedido(int PedidoId) override;
    bool BloquearPedido(int PedidoId) override;
    bool DesbloquearPedido(int PedidoId) override;
    bool CancelarPedido(int PedidoId) override;

    // The WMS order number: the type code and the number padded to ten
    // digits ("DAVOS0000001234"). Types without a code (O, X, C) are refused
    // with EValidationError: the WMS takes no order without its prefix.
    static QString NumeroPedidoWms(const QString& Tipo, int Numero);
    // "DELIVERY" for anything but B, R and T.
    static QString TipoEntregaWms(const QString& TipoEntrega);

private:
    void Notificar(const QString& Mensagem);
    QString ObterNumeroPedido(int PedidoId);
    std::shared_ptr<IConsulta> Consulta(const QString& Sql);
    IConnectionSession& Sessao();
    void MarcarProcessadoSeparacao(int PedidoId, const QVariant& ItemId, const QString& OpType);
    void MarcarProcessadoEntrada(int PedidoId, int ItemId, const QString& OpType);
    void MarcarProcessado(int PedidoId, int ItemId, const QString& Tipo, const QString& OpType);
    std::shared_ptr<IConsulta> AbrirItensPendentes(int PedidoId, const QString& OpType);
    void SincronizarProdutoItem(const QString& Codigo, const QString& Descricao, const QString& Referencia,
                                const QString& CodBarras);
    void RegistrarHistorico(int PedidoId, const QString& Texto, const QString& Status);
    // Runs Acao; lock, unlock and cancel log every error and let pass those
    // of an order the WMS (or this database) does not know, or will not change.
    void TolerarDesconhecido(const std::function<void()>& Acao);

    IConnectionSessionPtr FSessao;
    IWmsClientPtr FCliente;
    TStatusEvent FOnStatus;
};

// Points CriarWmsConferenciaMercadoriasServicos at this service; called by the
// start-up module.
void RegistrarWmsConferenciaMercadorias();
