#include "uGravacaoVenda.h"
#include "uEmissaoComum.h"

#include <DB.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmConfig.h>
#include <dmContasContabeis.h>
#include <dmFeriados.h>
#include <dmPedidos_Items.h>
#include <dmSequencias.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>
#include <uFaturamentoPedido.h>

#include <QScopeGuard>

namespace GravacaoVenda {

namespace {
// Row Id of Tabela (a fixed name of ours, never outside input) is the current
// company's, read in Sessao: what the steps tie to it carries no company of
// its own, so the row answers for them.
void ExigirDaEmpresa(IConnectionSession& Sessao, const char* Tabela, int Id, const QString& Recusa) {
    IConsultaPtr q = ComandoNaSessao(
        Sessao,
        QStringLiteral("select 1 from %1 where id = :id and acodempresa = :acodempresa").arg(QLatin1String(Tabela)));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::EValidationError(Recusa.arg(Id));
}

void ExigirPedidoDaEmpresa(IConnectionSession& Sessao, int PedidoId) {
    ExigirDaEmpresa(Sessao, "pedidos", PedidoId,
                    QString::fromUtf8("O pedido %1 não é da empresa atual: nada foi gravado para ele."));
}
}  // namespace

void ExigirNotaDaEmpresa(IConnectionSession& Sessao, int NotaId) {
    ExigirDaEmpresa(Sessao, "notas", NotaId,
                    QString::fromUtf8("A nota %1 não é da empresa atual: nada foi gravado para ela."));
}

void RegistrarUltimaCompra(IConnectionSession& Sessao, const QVariant& Cliente, Currency Valor, TDateTime Data) {
    IConsultaPtr q =
        ComandoNaSessao(Sessao, QStringLiteral("update cliente set nvalorultcompra = :vr_compra, "
                                               "ddataultimacompra = :dt_compra where acodcliente = :acodcliente"));
    q->ParamByName(QStringLiteral("vr_compra")).SetAsCurrency(Valor);
    q->ParamByName(QStringLiteral("dt_compra")).SetAsDateTime(Data);
    q->ParamByName(QStringLiteral("acodcliente")).SetValue(Cliente);
    // Two cashiers billing the same customer at once: the second waits for
    // the first's save instead of being shown the engine's conflict.
    AlterarRegistroDisputado(
        Sessao.GetTransaction(),
        QStringLiteral("Outra estação está gravando uma venda do cliente %1. Tente novamente.").arg(Cliente.toString()),
        [&] { q->Execute(); });
}

void VincularCaixaNota(IConnectionSession& Sessao, int NotaId, int PedidoId) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    IConsultaPtr q = ComandoNaSessao(Sessao, QStringLiteral("update movcaixa set nota_id = :nota_id where pedido_id = "
                                                            ":pedido_id and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Execute();
}

void MarcarPedidoFaturado(IConnectionSession& Sessao, int PedidoId, const QString& Coluna, int ModifyPedido) {
    ExigirPedidoDaEmpresa(Sessao, PedidoId);
    FaturamentoPedido::FaturarSeNaoModificado(Sessao, PedidoId, ModifyPedido, Coluna + QStringLiteral(" = 'T'"));
}

void AtenderItensPedido(IConnectionSession& Sessao, int PedidoId, TDataSet& Itens) {
    ExigirPedidoDaEmpresa(Sessao, PedidoId);
    Itens.DisableControls();
    auto religar = qScopeGuard([&Itens] { Itens.EnableControls(); });
    TPedidos_Items::Atender(Sessao, PedidoId, Itens);
}

void VincularTitulosPedido(IConnectionSession& Sessao, int PedidoId, int NotaId) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    // The order's few titles are found by the order alone: as indexes, the
    // company and the empty note would have the engine gather every title of
    // the company and every one without a note first.
    IConsultaPtr q =
        ComandoNaSessao(Sessao, QStringLiteral("update contasreceber set venda_id = :venda_id where pedido_id = "
                                               ":pedido_id and venda_id + 0 is null and acodempresa || '' = "
                                               ":acodempresa"));
    q->ParamByName(QStringLiteral("venda_id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Execute();
}

void CopiarPagamentosPedido(IConnectionSession& Sessao, int NotaId, int PedidoId, Currency TotalST) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    ExigirPedidoDaEmpresa(Sessao, PedidoId);
    IConsultaPtr q = ComandoNaSessao(
        Sessao,
        QStringLiteral(
            "insert into notas_pgtos(nota_id, pgto_id, valor, md5, nsu, num_aut, rede_adq, nome_cartao, "
            "id_vinculacao_vfpe, pos_id, qtd_parc, num_aut_validador, dono_cartao, dig_ini_cartao, data_expiracao, "
            "dig_fin_cartao, nsu_vfpe) \r\n"
            "select cast(:nota_id as integer), p.pgto_id, case when p.pgto_id = '07' then p.valor + cast(:vr_subst as "
            "numeric(15,4)) else p.valor end, p.md5, p.nsu, p.num_aut, p.rede_adq, p.nome_cartao, "
            "p.id_vinculacao_vfpe, "
            "p.pos_id, p.qtd_parc, p.num_aut_validador, p.dono_cartao, p.dig_ini_cartao, p.data_expiracao, "
            "p.dig_fin_cartao, p.nsu_vfpe \r\nfrom pedidos_pgtos p where p.pedido_id = :pedido_id \r\n"
            "union all \r\n"
            "select cast(:nota_id as integer), '07', cast(:vr_subst as numeric(15,4)), null, null, null, null, null, "
            "null, null, null, null, null, null, null, null, null \r\nfrom rdb$database b \r\n"
            "where not exists (select * from pedidos_pgtos p where p.pedido_id = :pedido_id and pgto_id = '07') "
            "and (cast(:vr_subst as numeric(15,4)) > 0)"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->ParamByName(QStringLiteral("vr_subst")).SetAsCurrency(TotalST);
    q->Execute();
}

void InserirParcelaNota(IConnectionSession& Sessao, int NotaId, int Dias, const QString& Documento,
                        const QString& Desdobramento, TDateTime Emissao, TDateTime Vencimento, Currency Valor) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    IConsultaPtr parcela = ComandoNaSessao(
        Sessao, QStringLiteral("insert into notas_cheques \r\n(nota_id, dias, documento, desdobramento, dataemissao, "
                               "datavencimento, valornominal)\r\nvalues \r\n(:nota_id, :dias, :documento, "
                               ":desdobramento, :dataemissao, :datavencimento, :valornominal)"));
    parcela->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    parcela->ParamByName(QStringLiteral("dias")).SetAsInteger(Dias);
    parcela->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    parcela->ParamByName(QStringLiteral("desdobramento")).SetAsString(Desdobramento);
    parcela->ParamByName(QStringLiteral("dataemissao")).SetAsDateTime(Emissao);
    parcela->ParamByName(QStringLiteral("datavencimento")).SetAsDateTime(Vencimento);
    parcela->ParamByName(QStringLiteral("valornominal")).SetAsCurrency(Valor);
    parcela->Execute();
}

namespace {
// Customer profile 4 books its receivables on a ledger account.
QString ColunaContaCredito(bool Perfil4) { return Perfil4 ? QStringLiteral(", conta_cred_id") : QString(); }
QString ParametroContaCredito(bool Perfil4) { return Perfil4 ? QStringLiteral(", :conta_cred_id") : QString(); }
QVariant ContaCredito() { return TContasContabeis::ObterIDPorCICC(QStringLiteral("4.1.02")); }
}  // namespace

void InserirReceberICMSST(IConnectionSession& Sessao, int NotaId, const QString& Documento, const QVariant& Cliente,
                          TDateTime Emissao, TDateTime Vencimento, Currency Valor, bool Perfil4) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    IConsultaPtr receber = ComandoNaSessao(
        Sessao,
        QStringLiteral("insert into contasreceber (documento, tipo_doc, cliente_id, banco, agencia, conta_no, "
                       "cheque_no, data_emissao, data_vencto, data_pgto, status, status_ant, valor_nominal, "
                       "observacao, juros, multa, desconto, valor_pago, categoria_id, situacao, venda_id, conta_id, "
                       "parent_id, acodempresa, lenviarconta, desdobramento, valor_original, lancontasreceber_vk, "
                       "data_hora_atual, lanc_autom, data_vencto_real, nosso_numero%1) values (:documento, 'O', "
                       ":cliente_id, '001', '001', '001', '001', :data_emissao, :data_vencto, null, 'A', 'A', :valor, "
                       ":observacao, 0, 0, 0, 0, null, 'E', :venda_id, null, null, :acodempresa, 'T', 'A', :valor, "
                       "'F', :data_emissao, 'T', :data_vencto, null%2)")
            .arg(ColunaContaCredito(Perfil4), ParametroContaCredito(Perfil4)));
    receber->ParamByName(QStringLiteral("documento")).SetAsString(Format(QStringLiteral("ST%s/A"), {Documento}));
    receber->ParamByName(QStringLiteral("cliente_id")).SetValue(Cliente);
    receber->ParamByName(QStringLiteral("data_emissao")).SetAsDateTime(Emissao);
    receber->ParamByName(QStringLiteral("data_vencto")).SetAsDateTime(Vencimento);
    receber->ParamByName(QStringLiteral("valor")).SetAsCurrency(Valor);
    receber->ParamByName(QStringLiteral("observacao"))
        .SetAsString(Format(QStringLiteral("CR REF. ST NF No %s"), {Documento}));
    receber->ParamByName(QStringLiteral("venda_id")).SetAsInteger(NotaId);
    receber->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (Perfil4) receber->ParamByName(QStringLiteral("conta_cred_id")).SetValue(ContaCredito());
    receber->Execute();
}

void InserirPagarICMSST(IConnectionSession& Sessao, int NotaId, const QString& Documento, const QVariant& Fornecedor,
                        TDateTime Emissao, TDateTime Vencimento, Currency Valor) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    IConsultaPtr pagar = ComandoNaSessao(
        Sessao,
        QStringLiteral("insert into contaspagar (documento, tipo_doc, fornecedor_id, data_emissao, data_vencto, "
                       "data_hora_atual, data_vencto_real, status, valor_nominal, juros, multa, desconto, valor_pago, "
                       "situacao, prioridade, acodempresa, lenviarconta, valor_original, observacao, nota_id) values "
                       "(:documento, 'O', :fornecedor_id, :data_emissao, :data_vencto, :data_emissao, :data_vencto, "
                       "'A', :valor_nominal, 0, 0, 0, 0, 'O', '1', :acodempresa, 'F', 0, :observacao, :nota_id)"));
    pagar->ParamByName(QStringLiteral("documento")).SetAsString(QStringLiteral("ST") + Documento);
    pagar->ParamByName(QStringLiteral("fornecedor_id")).SetValue(Fornecedor);
    pagar->ParamByName(QStringLiteral("data_emissao")).SetAsDateTime(Emissao);
    pagar->ParamByName(QStringLiteral("data_vencto")).SetAsDateTime(Vencimento);
    pagar->ParamByName(QStringLiteral("valor_nominal")).SetAsCurrency(Valor);
    pagar->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    pagar->ParamByName(QStringLiteral("observacao"))
        .SetAsString(Format(QStringLiteral("CP REF. ST NF No %s"), {Documento}));
    pagar->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    pagar->Execute();
}

void GravarTitulosReceber(IConnectionSession& Sessao, int NotaId, const QString& Documento, const QString& TipoDoc,
                          const QVariant& Cliente, const QVariant& Banco, const QVariant& AgenteCobranca, bool Perfil4,
                          const QList<TParcelaVenda>& Parcelas, const std::function<void(const QString&)>& Log) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    IConsultaPtr receber = ComandoNaSessao(
        Sessao,
        QStringLiteral("insert into contasreceber (documento, tipo_doc, cliente_id, banco, agencia, conta_no, "
                       "cheque_no, data_emissao, data_vencto, data_vencto_real, data_pgto, status, status_ant, "
                       "valor_nominal, observacao, juros, multa, desconto, valor_pago, categoria_id, situacao, "
                       "venda_id, conta_id, parent_id, acodempresa, lenviarconta, agente_cobranca_id, desdobramento, "
                       "valor_original, lancontasreceber_vk, data_hora_atual, lanc_autom, nosso_numero%1) values "
                       "(:documento, :tipo_doc, :cliente_id, :banco, :agencia, :conta_no, :cheque_no, :data_emissao, "
                       ":data_vencto, :data_vencto_real, null, 'A', 'A', :valor_nominal, :observacao, 0, 0, 0, 0, "
                       "null, 'E', :venda_id, null, null, :acodempresa, 'T', :agente_cobranca_id, :desdobramento, "
                       ":valor_original, 'F', :data_hora_atual, 'T', :nosso_numero%2)")
            .arg(ColunaContaCredito(Perfil4), ParametroContaCredito(Perfil4)));
    auto log = [&Log](const QString& Texto) {
        if (Log) Log(Texto);
    };
    const bool boleto = TipoDoc == QStringLiteral("B");
    TAgentesCobranca agentes;
    if (boleto) {
        log(QString::fromUtf8("Obtendo o Nosso Número..."));
        if (!agentes.FindByKey(AgenteCobranca))
            throw uAppCore::EValidationError(
                QString::fromUtf8("Agente de cobrança não informado corretamente, verifique e tente novamente."));
    }
    for (const TParcelaVenda& t : Parcelas) {
        auto p = [&](const char* Nome) -> TParam& { return receber->ParamByName(QLatin1String(Nome)); };
        p("documento").SetAsString(QStringLiteral("L") + Documento);
        p("tipo_doc").SetAsString(TipoDoc);
        p("cliente_id").SetValue(Cliente);
        p("banco").SetValue(Banco);
        p("agencia").SetAsString(t.Agencia);
        p("conta_no").SetAsString(t.Conta);
        p("cheque_no").SetAsString(t.Cheque);
        p("data_emissao").SetAsDateTime(t.Emissao);
        p("data_vencto").SetAsDateTime(t.Vencimento);
        p("data_vencto_real").SetAsDateTime(TFeriados::ProximoDiaUtil(TDateTime(t.Vencimento.Value() - 1)));
        p("valor_nominal").SetAsCurrency(t.Valor);
        p("valor_original").SetAsCurrency(t.Valor);
        p("observacao").SetAsString(Format(QStringLiteral("CR REF. NF No %s"), {Documento}));
        p("venda_id").SetAsInteger(NotaId);
        p("acodempresa").SetAsString(DadosEmpresaAtual().Codigo);
        p("desdobramento").SetAsString(t.Desdobramento);
        p("data_hora_atual").SetAsDateTime(Now());
        p("agente_cobranca_id").SetValue(QVariant());
        p("nosso_numero").SetValue(QVariant());
        if (Perfil4) p("conta_cred_id").SetValue(ContaCredito());
        if (boleto) {
            // Reserved in a transaction of its own: the number stays used
            // even when this note is rolled back.
            int numero = 0;
            agentes.ReservarNossoNumero(1, numero);
            p("agente_cobranca_id").SetAsInteger(agentes.GetCodigo());
            p("nosso_numero").SetAsInteger(numero);
            p("banco").SetAsString(agentes.GetCodBanco());
            p("agencia").SetAsString(agentes.GetAgencia().trimmed() + agentes.GetDigAgencia().trimmed());
            p("conta_no").SetAsString(agentes.GetConta().trimmed() + agentes.GetDigConta().trimmed());
            log(Format(QString::fromUtf8("Obtendo o Nosso Número: %d, Agente de cobrança: %d"),
                       {numero, Config ? Config->GetAgenteCobrancaEmissaoBoleto() : 0}));
        }
        receber->Execute();
    }
}

namespace {
void GravarComissaoNota(IConnectionSession& Sessao, const QString& Sql, const char* Parametro, int NotaId,
                        Currency Valor, const char* Mensagem) {
    IConsultaPtr q = ComandoNaSessao(Sessao, Sql);
    q->ParamByName(QLatin1String(Parametro)).SetAsCurrency(Valor);
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Execute();
    if (q->RowsAffected() == 0) throw uAppCore::ERecNotFoundError(Format(QString::fromUtf8(Mensagem), {NotaId}));
}
}  // namespace

void GravarComissaoVendedor(IConnectionSession& Sessao, int NotaId, Currency Valor, const char* Mensagem) {
    GravarComissaoNota(Sessao,
                       QStringLiteral("update notas set nvalorcomissao = :vr_comissao where id = :id "
                                      "and acodempresa = :acodempresa"),
                       "vr_comissao", NotaId, Valor, Mensagem);
}

void GravarComissaoCorretor(IConnectionSession& Sessao, int NotaId, Currency Valor, const char* Mensagem) {
    GravarComissaoNota(Sessao,
                       QStringLiteral("update notas set nvalorcomissao_corretor = :vr_comissao_corretor where id = :id "
                                      "and acodempresa = :acodempresa"),
                       "vr_comissao_corretor", NotaId, Valor, Mensagem);
}

void GravarComissoesItens(IConnectionSession& Sessao, int NotaId, TDataSet& Itens, double PercVendedor,
                          double PercCorretor) {
    ExigirNotaDaEmpresa(Sessao, NotaId);
    IConsultaPtr q =
        ComandoNaSessao(Sessao, QStringLiteral("update notas_items set   nvr_comissao_vend = :vr_comissao_vend, "
                                               "  nvr_comissao_corr = :vr_comissao_corr where (nota_id = "
                                               ":nota_id) and (item_id = :item_id)"));
    Itens.DisableControls();
    auto religar = qScopeGuard([&Itens] { Itens.EnableControls(); });
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        const Currency liquido = Itens.FieldByName(QStringLiteral("vr_liq")).AsCurrency();
        const double classe = Itens.FieldByName(QStringLiteral("nperc_comiss_classe")).AsFloat();
        q->ParamByName(QStringLiteral("vr_comissao_vend"))
            .SetAsCurrency(AplicarPercentual(liquido, classe + PercVendedor, TRegraDinheiro::ABNT));
        q->ParamByName(QStringLiteral("vr_comissao_corr"))
            .SetAsCurrency(AplicarPercentual(liquido, PercCorretor, TRegraDinheiro::ABNT));
        q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        q->ParamByName(QStringLiteral("item_id"))
            .SetAsInteger(Itens.FieldByName(QStringLiteral("item_id")).AsInteger());
        q->Execute();
    }
}

}  // namespace GravacaoVenda
