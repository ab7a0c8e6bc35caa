#include "dmPedidos.h"

#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmItemsPedidoHist.h>
#include <dmPedidos_Cheques.h>
#include <dmPedidos_Items.h>
#include <dmPedidos_Pgtos.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>
#include <uFaturamentoPedido.h>
#include <uLoteEstoque.h>
#include <uQD_Proc.h>
#include <uUtilidades.h>
#include <uVarConst.h>

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>

namespace dmPedidos_impl {

const QStringList ColunasAssinatura{QStringLiteral("numero"),      QStringLiteral("nomecliente"),
                                    QStringLiteral("dataemissao"), QStringLiteral("tipo"),
                                    QStringLiteral("status"),      QStringLiteral("lfaturado"),
                                    QStringLiteral("limpresso"),   QStringLiteral("valorpedido")};

struct TTipoPedido {
    char Codigo;
    quint8 Bit;
    const char* Sigla;
    const char* Descricao;  // UTF-8
};

// In the order the type sets are read: a list of codes built from a set
// always names V and T first.
constexpr TTipoPedido Tipos[] = {
    {'V', TBasePedidos::tpDAV, "DAV", "DAV (Pedido)"},
    {'T', TBasePedidos::tpDAT, "DAT", "DAT (Pedido)"},
    {'P', TBasePedidos::tpPreVenda, "PV", "Pré-venda (Pedido)"},
    {'C', TBasePedidos::tpCompra, "", "Pedido de Compra"},
    {'S', TBasePedidos::tpOSPedido, "DAV-OS", "Ordem de Serviço (Pedido)"},
    {'O', TBasePedidos::tpOrcamentoPedido, "DAV-ORC", "Orçamento (Pedido)"},
    {'R', TBasePedidos::tpOSServico, "SERV-OS", "Ordem de Serviço (Service)"},
    {'X', TBasePedidos::tpOrcamentoServico, "SERV-ORC", "Orçamento (Service)"},
};

const TTipoPedido* ProcurarTipo(const QString& Codigo) {
    if (Codigo.size() != 1) return nullptr;
    for (const TTipoPedido& t : Tipos)
        if (Codigo.at(0) == QLatin1Char(t.Codigo)) return &t;
    return nullptr;
}

struct TTextoStatus {
    char Letra;
    const char* Descricao;  // UTF-8; an empty text has no entry
    const char* Abreviada;
    const char* Curta;
};

constexpr TTextoStatus Status[] = {
    {'A', "Em aberto", "Em aberto", "Em abert."},
    {'B', "Baixado", "Baixado", "Baixado"},
    {'C', "Cancelado", "Cancelado", "Canc."},
    {'D', "Aprovado", "", ""},
    {'E', "Aguardando envio p/ transportadora", "Ag. envio transp.", "Ag. transp."},
    {'F', "Aguardando conferência", "Ag. conferência", "Ag. conf."},
    {'G', "Ag. Aprovação", "Ag. aprovação", "Ag. aprov."},
    {'H', "Aguardando alteração", "Ag. alteração", "Ag. alt."},
    {'I', "Aguardando análise", "Ag. análise", "Ag. análi."},
    {'L', "Aguardando cancelamento", "Ag. cancelamento", "Ag. canc,"},
    {'N', "Concluído", "Concluído", "Concl."},
    {'O', "Em separação", "Em separação", "Em sep."},
    {'P', "Aguardando pagamento", "Ag. pagamento", "Ag. pgto"},
    {'R', "Em conferência", "Em conferência", "Em conf."},
    {'S', "Aguardando separação", "Ag. separação", "Ag. sep."},
    {'T', "Enviado p/ transportadora", "Enviado p/ transp.", "Env. transp."},
    {'U', "Aguardando unificação", "Ag. unificação", "Ag. unif."},
    {'X', "Baixando no caixa", "Baixando no cx", "BX no cx"},
    {'Y', "Aguardando pagamento dos serviços", "", ""},
};

template <class Membro>
QString TextoStatus(const QString& Letra, Membro Campo) {
    if (Letra.size() != 1) return QString();
    for (const TTextoStatus& s : Status)
        if (Letra.at(0) == QLatin1Char(s.Letra)) return QString::fromUtf8(s.*Campo);
    return QString();
}

int CodigoUsuarioLogado() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

// One of the status steps written as a single update: the WHERE names the
// status the order must be in, so no row updated means it was not there. The
// number is the current company's order (each company numbers its own).
void ExecutarPasso(const QString& Sql, const QString& Tipo, int Numero, const QVariantMap& Outros,
                   const QString& Recusa, TDBContext Ctx) {
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(Sql + QStringLiteral(" and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetValue(Numero);
    q->ParamByName(QStringLiteral("tipo")).SetValue(Tipo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) q->ParamByName(it.key()).SetValue(it.value());
    q->Execute();
    if (q->RowsAffected() == 0) throw Exception(Recusa);
}

// The order of Tipo and Numero in an object of its own, for the steps that
// write through the object (and so through its digest).
std::unique_ptr<TPedidos> CarregarPorNumero(const QString& Tipo, int Numero, TDBContext Ctx) {
    auto pedido = std::make_unique<TPedidos>(nullptr, Ctx);
    if (!pedido->LocalizarPorNumero(CodigoEmpresaAtual(), Numero, TBasePedidos::BitTipo(Tipo)))
        throw uAppCore::ERecNotFoundError(QStringLiteral("Pedido/OS"), Format(QStringLiteral("%.10d"), {Numero}));
    return pedido;
}

}  // namespace dmPedidos_impl

using namespace dmPedidos_impl;

TBasePedidos::TBasePedidos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("PEDIDOS");
    qryDados.MontarSQL();
    const TDBContext filhos{qryDados.Database(), qryDados.Transaction()};
    FItensHist = std::make_unique<TItemsPedidoHist>(nullptr, filhos);
    FItens = std::make_unique<TPedidos_Items>(nullptr, filhos);
    FCheques = std::make_unique<TPedidos_Cheques>(nullptr, filhos);
    FPgtos = std::make_unique<TPedidos_Pgtos>(nullptr, filhos);
    FItens->FindByPedidoItem(-1, QVariant());
    FItensHist->FindByPedidoItem(-1, QVariant());
    FCheques->FindByPedido(-1, QVariant());
    FPgtos->FindByPedido(-1, QVariant());
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.AfterScroll = [this](TDataSet& D) { qryDadosAfterScroll(D); };
    qryDados.AfterClose = [this](TDataSet& D) { qryDadosAfterScroll(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

TBasePedidos::~TBasePedidos() {
    qryDados.AfterOpen = nullptr;
    qryDados.AfterScroll = nullptr;
    qryDados.AfterClose = nullptr;
    qryDados.OnUpdateRecord = nullptr;
    qryDados.Close();
}

bool TBasePedidos::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("id"), Key); }

bool TBasePedidos::FindAll(const QString&, int) {
    return AbrirComCondicoes({QStringLiteral("acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TBasePedidos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("pedidos"), QStringLiteral("id"), Key);
}

bool TBasePedidos::LocalizarPorNumero(const QString& Empresa, int Numero, quint8 Tipos) {
    QStringList condicoes{QStringLiteral("NUMERO = :numero"), QStringLiteral("ACODEMPRESA = :acodempresa")};
    QVariantMap parametros{{QStringLiteral("numero"), Numero}, {QStringLiteral("acodempresa"), Empresa}};
    const QString tipos = CondicaoTipos(QStringLiteral("tipo"), Tipos);
    if (!tipos.isEmpty()) condicoes << tipos;
    return AbrirComCondicoes(condicoes, parametros);
}

int TBasePedidos::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }
int TBasePedidos::GetNumero() { return FieldByName(QStringLiteral("numero")).AsInteger(); }
QString TBasePedidos::GetTipo() { return FieldByName(QStringLiteral("tipo")).AsString(); }
QString TBasePedidos::GetStatus() { return FieldByName(QStringLiteral("status")).AsString(); }
void TBasePedidos::SetStatus(const QString& Value) { FieldByName(QStringLiteral("status")).SetAsString(Value); }
QVariant TBasePedidos::GetClienteId() { return FieldByName(QStringLiteral("cliente_id")).Value(); }
QString TBasePedidos::GetNomeCliente() { return FieldByName(QStringLiteral("nomecliente")).AsString(); }
QVariant TBasePedidos::GetCorretorId() { return FieldByName(QStringLiteral("corretor_id")).Value(); }
QVariant TBasePedidos::GetVendedorId() { return FieldByName(QStringLiteral("vendedor_id")).Value(); }
QVariant TBasePedidos::GetMecanicoId() { return FieldByName(QStringLiteral("mecanico_id")).Value(); }
QVariant TBasePedidos::GetTranspId() { return FieldByName(QStringLiteral("transp_id")).Value(); }
QString TBasePedidos::GetTipoFrete() { return FieldByName(QStringLiteral("tipo_frete")).AsString(); }
Currency TBasePedidos::GetVrFrete() { return Dinheiro("vr_frete"); }
double TBasePedidos::GetPesoBruto() { return FieldByName(QStringLiteral("peso_bruto")).AsFloat(); }
double TBasePedidos::GetPesoLiq() { return FieldByName(QStringLiteral("peso_liq")).AsFloat(); }
QString TBasePedidos::GetEspecieNota() { return FieldByName(QStringLiteral("especie_nota")).AsString(); }
int TBasePedidos::GetVolume() { return FieldByName(QStringLiteral("volume")).AsInteger(); }
QVariant TBasePedidos::GetObservacao() { return FieldByName(QStringLiteral("observacao")).Value(); }
TDateTime TBasePedidos::GetDataEmissao() { return FieldByName(QStringLiteral("dataemissao")).AsDateTime(); }
Currency TBasePedidos::GetValorDesconto() { return Dinheiro("nvalordesc"); }
Currency TBasePedidos::GetValorPedido() { return Dinheiro("valorpedido"); }
bool TBasePedidos::GetFaturado() { return FieldByName(QStringLiteral("lfaturado")).AsString() == u'T'; }
void TBasePedidos::SetFaturado(bool Value) {
    FieldByName(QStringLiteral("lfaturado")).SetAsString(Value ? QStringLiteral("T") : QStringLiteral("F"));
}
bool TBasePedidos::GetFaturadoServicos() {
    return FieldByName(QStringLiteral("lfaturado_servicos")).AsString() == u'T';
}
QVariant TBasePedidos::GetNotaId() { return FieldByName(QStringLiteral("nota_id")).Value(); }
void TBasePedidos::SetNotaId(const QVariant& Value) { FieldByName(QStringLiteral("nota_id")).SetValue(Value); }
QVariant TBasePedidos::GetEndEntregaId() { return FieldByName(QStringLiteral("end_entrega_id")).Value(); }
QString TBasePedidos::GetIndPres() { return FieldByName(QStringLiteral("ind_pres")).AsString(); }
QVariant TBasePedidos::GetIndIntermed() { return FieldByName(QStringLiteral("ind_intermed")).Value(); }
QVariant TBasePedidos::GetCodIntermed() { return FieldByName(QStringLiteral("acodintermed")).Value(); }
QVariant TBasePedidos::GetSituacao() { return FieldByName(QStringLiteral("situacao")).Value(); }
void TBasePedidos::SetDataEntrega(TDateTime Value) { FieldByName(QStringLiteral("data_entrg")).SetAsDateTime(Value); }
void TBasePedidos::SetDtFimCnf(TDateTime Value) { FieldByName(QStringLiteral("dt_fim_cnf")).SetAsDateTime(Value); }
void TBasePedidos::SetObsRet(const QString& Value) { FieldByName(QStringLiteral("obs_ret")).SetAsString(Value); }

void TBasePedidos::AlterarStatus(QChar Status) {
    FindByKey(GetId());
    Edit();
    SetStatus(QString(Status));
    TField& modify = FieldByName(QStringLiteral("modify"));
    modify.SetAsInteger(modify.AsInteger() + 1);
    Post();
    if (qryDados.RowsAffected() == 0)
        throw EOperacaoInvalida(QStringLiteral("Erro: Não foi possível atualizar o status do Pedido/OS."));
}

void TBasePedidos::Baixar() {
    AlterarStatus(u'B');
    RegistrarHistorico(true, QStringLiteral(" "), GetId(),
                       Format(QStringLiteral("%s BAIXADO(A)"), {AnsiUpperCase(GetDescricaoTipo())}),
                       QStringLiteral("B"), -1, Ctx);
}

void TBasePedidos::MarcarFaturado(int NotaId) {
    Edit();
    SetFaturado(true);
    SetNotaId(NotaId);
    Post();
}

void TBasePedidos::ValidarFaturamento() {
    if (GetFaturado()) throw uAppCore::EValidationError(QStringLiteral("O Pedido/OS já está faturado"));
    const QString status = GetStatus();
    if (status.isEmpty() || !QStringLiteral("PSOFRUB").contains(status))
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Não é possível faturar este Pedido/OS. Pedido %s"), {DescricaoStatus(status)}));
}

void TBasePedidos::ValidarFaturamentoServicos() {
    if (GetFaturadoServicos())
        throw uAppCore::EValidationError(QStringLiteral("O Pedido/OS já está faturado (serviços)"));
    const QString status = GetStatus();
    if (status.isEmpty() || !QStringLiteral("PSOFRUB").contains(status))
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Não é possível faturar este Pedido/OS. Pedido %s"), {DescricaoStatus(status)}));
}

QString TBasePedidos::GetSiglaTipo() { return SiglaTipoPedido(GetTipo()); }
QString TBasePedidos::GetDescricaoTipo() { return DescricaoTipoPedido(GetTipo()); }
QString TBasePedidos::GetHash() { return CalcularHash(qryDados); }

std::optional<QString> TBasePedidos::NomeClienteDoPedido(const QString& Empresa, const QString& Tipo, int Numero,
                                                         TDBContext Ctx) {
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "select nomecliente from pedidos where numero = :numero and tipo = :tipo and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    return q->FieldByName(QStringLiteral("nomecliente")).AsString();
}

void TBasePedidos::RegistrarHistorico(bool PorId, const QString& Tipo, int Chave, const QString& Texto,
                                      const QString& Status, int Usuario, TDBContext Ctx) {
    QString texto = Texto;
    if (texto.endsWith(QLatin1String("\r\n"))) texto.chop(2);
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    QString sql = QStringLiteral(
        "insert into pedidos_hist\n"
        "(pedido_id, data_hora, observacoes, status, usuario_id)\n"
        "select id, current_timestamp, :observacoes, coalesce(cast(:status as char(1)), status), :usuario_id\n");
    sql += PorId
               ? QStringLiteral("from pedidos where id = :id")
               : QStringLiteral("from pedidos where tipo = :tipo and numero = :numero and acodempresa = :acodempresa");
    q->GetSQL().SetText(sql);
    q->ParamByName(QStringLiteral("observacoes")).SetAsString(texto);
    q->ParamByName(QStringLiteral("status")).SetValue(NullIf(Status, QString()));
    q->ParamByName(QStringLiteral("usuario_id")).SetValue(Usuario == -1 ? CodigoUsuarioLogado() : Usuario);
    if (PorId) {
        q->ParamByName(QStringLiteral("id")).SetValue(Chave);
    } else {
        q->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
        q->ParamByName(QStringLiteral("numero")).SetValue(Chave);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    }
    q->Execute();
    if (q->RowsAffected() == 0) throw uAppCore::ERecNotFoundError(QStringLiteral("Pedido/OS não encontrado"));
}

void TBasePedidos::CancelarPedido(int PedidoId, bool PermitirBaixado, const QString& Direito, TDBContext Ctx) {
    ILoggerPtr log = GetLogger();
    log->Enter(Format(QStringLiteral("TBasePedidos.CancelarPedido(%d, %s)"),
                      {PedidoId, PermitirBaixado ? QStringLiteral("True") : QStringLiteral("False")}));
    const auto sair = qScopeGuard([&] { log->Leave(); });
    TPedidos pedido(nullptr, Ctx);
    // Another company's order is not found: its titles, stock and payments
    // are that company's.
    if (!pedido.FindByKey(PedidoId) ||
        pedido.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed() != CodigoEmpresaAtual())
        throw uAppCore::ERecNotFoundError(Format(QStringLiteral("%s não cadastrado(a)!"), {QString()}));
    const QString descricao = pedido.GetDescricaoTipo();
    if (pedido.GetStatus() == u'B' && !PermitirBaixado)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Não é possível Cancelar um(a) %s já baixado(a)"), {descricao}));
    if (pedido.GetTipo() == TTiposPedidos::PedidoCompra())
        throw uAppCore::EValidationError(QStringLiteral("Cancelamento de Pedido de Compra não implementado"));
    if (pedido.GetStatus() == u'C')
        throw uAppCore::EValidationError(Format(QStringLiteral("Este(a) %s já está cancelado(a)."), {descricao}));

    TContasReceber::CancelarTitulosDoPedido(PedidoId, Direito, Ctx);
    if (pedido.GetFaturado()) {
        log->Debug(Format(QStringLiteral("Retornando o estoque pelo(a) %s... (Pedido Id: %d)"), {descricao, PedidoId}));
        RetornarEstoque(PedidoId, Ctx);
    } else {
        log->Debug(Format(QStringLiteral("Cancelando as reservas de estoque... (Pedido Id: %d)"), {PedidoId}));
        TProdutos produtos(nullptr, Ctx, false, 0);
        produtos.CancelarReservasDoPedido(PedidoId);
    }
    log->Debug(Format(QStringLiteral("Alterando o status do %s p/ 'C'... (Pedido Id: %d)"), {descricao, PedidoId}));
    pedido.AlterarStatus(u'C');
    log->Debug(Format(QStringLiteral("Excluindo os pagamentos do(a) %s... (Pedido Id: %d)"), {descricao, PedidoId}));
    TPedidos_Pgtos& pgtos = pedido.Pgtos();
    pgtos.FindByPedido(PedidoId, QVariant());
    while (!pgtos.IsEmpty()) {
        pgtos.First();
        pgtos.Delete();
    }
    log->Debug(Format(QStringLiteral("Registando o cancelamento no histórico do(a) %s... (Pedido Id: %d)"),
                      {descricao, PedidoId}));
    RegistrarHistorico(true, QStringLiteral(" "), PedidoId,
                       Format(QStringLiteral("%s CANCELADO(A)"), {AnsiUpperCase(descricao)}), QStringLiteral("C"),
                       CodigoUsuarioLogado(), Ctx);
    const QString auditoria =
        Format(QStringLiteral("%s Cancelado: ID: "), {descricao}) +
        FormatFloat(QStringLiteral("0000000000"), PedidoId) + QStringLiteral("  /  ") + QStringLiteral("Numero:") +
        Format(QStringLiteral("%s%.10d"), {pedido.GetSiglaTipo(), pedido.GetNumero()}) + QStringLiteral("  /  ") +
        QStringLiteral("Cliente: ") + pedido.GetNomeCliente() + QStringLiteral("  /  ") + QStringLiteral("Emissão: ") +
        FormatDateTime(QStringLiteral("dd/mm/yyyy"), pedido.GetDataEmissao()) + QStringLiteral("  /  ") +
        QStringLiteral("Valor: ") + FormatCurr(QStringLiteral(",0.00"), pedido.GetValorPedido());
    if (Ctx.Transaction)
        GravarLogSistemaNaTransacao(auditoria.left(200), 6, *Ctx.Transaction);
    else
        GravarLogSistema(auditoria.left(200), 6, true);
    log->Debug(Format(QStringLiteral("%s cancelado(a) com sucesso... (Pedido Id: %d)"), {descricao, PedidoId}));
}

void TBasePedidos::RetornarEstoque(int PedidoId, TDBContext Ctx) {
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(
        QStringLiteral("select e.setor_id, p.numero, p.status from pedidos p inner join estacoes e on "
                       "(p.estacao_id = e.id) where p.id = :pedido_id and p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("status")).AsString() != u'U') return;
    QVariant setor = q->FieldByName(QStringLiteral("setor_id")).Value();
    const int numero = q->FieldByName(QStringLiteral("numero")).AsInteger();
    if (VarIsNull(setor) && Config) Config->GetSetorEstacao(setor);
    q->Close();
    q->GetSQL().SetText(
        QStringLiteral("select ip.produto_id, sum(ip.qtde) as soma \n"
                       "from itemspedido ip \n"
                       "where ip.pedido_id = :pedido_id \n"
                       "group by ip.produto_id"));
    q->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    q->Open();
    TProdutos produtos(nullptr, Ctx, false, 0);
    produtos.SetSetor(setor);
    const QString historico = QStringLiteral("CANC. OF. PED. Nº ") + FormatFloat(QStringLiteral("0000000000"), numero);
    TLoteEstoque lote;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString produto = q->FieldByName(QStringLiteral("produto_id")).AsString();
        const double soma = q->FieldByName(QStringLiteral("soma")).AsFloat();
        lote.Adicionar(produto, setor.toInt(), [&produtos, &historico, produto, soma] {
            if (produtos.FindByKey(produto)) produtos.MovimentarPeloPedido(historico, Now(), soma, false);
        });
    }
    q->Close();
    lote.Aplicar();
}

void TBasePedidos::IniciarSeparacao(const QString& Tipo, int Numero, int Usuario, TDBContext Ctx) {
    ExecutarPasso(QStringLiteral("update pedidos set \n"
                                 " status = 'O', \n"
                                 " cd_usu_sep = :cd_usu_sep, \n"
                                 " dt_ini_sep = CURRENT_TIMESTAMP \n"
                                 "where numero = :numero and tipo = :tipo and status = 'S'"),
                  Tipo, Numero, {{QStringLiteral("cd_usu_sep"), Usuario}},
                  QStringLiteral("O Pedido/OS informado não está Aguardando Separação"), Ctx);
    RegistrarHistorico(false, Tipo, Numero, QStringLiteral("SEPARAÇÃO DE PEÇAS INICIADA"), QStringLiteral("O"), Usuario,
                       Ctx);
}

void TBasePedidos::FinalizarSeparacao(const QString& Tipo, int Numero, int Usuario, bool ComProblema,
                                      const QString& Observacao, TDBContext Ctx) {
    const QString recusa = QStringLiteral("O Pedido/OS informado não está Em Separação");
    if (ComProblema) {
        // The history line goes first: the caller's rollback takes it back
        // with the refusal.
        RegistrarHistorico(false, Tipo, Numero, QStringLiteral("SEPARAÇÃO CONCLUÍDA COM PROBLEMA: ") + Observacao,
                           QStringLiteral("H"), Usuario, Ctx);
        ExecutarPasso(QStringLiteral("update pedidos set status = 'H', obs_ret = :obs_ret\n"
                                     ", dt_fim_sep = CURRENT_TIMESTAMP \n"
                                     "where numero = :numero and tipo = :tipo and status = 'O'"),
                      Tipo, Numero, {{QStringLiteral("obs_ret"), Observacao}}, recusa, Ctx);
        return;
    }
    ExecutarPasso(QStringLiteral("update pedidos set status = 'F'\n"
                                 ", dt_fim_sep = CURRENT_TIMESTAMP \n"
                                 "where numero = :numero and tipo = :tipo and status = 'O'"),
                  Tipo, Numero, {}, recusa, Ctx);
    RegistrarHistorico(false, Tipo, Numero, QStringLiteral("SEPARAÇÃO CONCLUÍDA"), QStringLiteral("F"), Usuario, Ctx);
}

void TBasePedidos::IniciarConferencia(const QString& Tipo, int Numero, int Usuario, TDBContext Ctx) {
    ExecutarPasso(QStringLiteral("update pedidos set \n"
                                 " status = 'R',\n"
                                 " cd_usu_cnf = :cd_usu_cnf,\n"
                                 " dt_ini_cnf = CURRENT_TIMESTAMP \n"
                                 "where numero = :numero and tipo = :tipo and status = 'F'"),
                  Tipo, Numero, {{QStringLiteral("cd_usu_cnf"), Usuario}},
                  QStringLiteral("O Pedido/OS informado não está Faturado"), Ctx);
    RegistrarHistorico(false, Tipo, Numero, QStringLiteral("CONFERÊNCIA INICIADA"), QStringLiteral("R"), Usuario, Ctx);
}

// The old program wrote this step's problem line with status S although the
// order goes to H; the line now carries the status the order is left in.
void TBasePedidos::FinalizarConferencia(const QString& Tipo, int Numero, int Usuario, bool ComProblema,
                                        const QString& Observacao, TDBContext Ctx) {
    {
        std::unique_ptr<TPedidos> pedido = CarregarPorNumero(Tipo, Numero, Ctx);
        if (pedido->GetStatus() != u'R')
            throw EOperacaoInvalida(QStringLiteral("O Pedido/OS informado não está Em Conferência"));
        pedido->Edit();
        pedido->SetStatus(ComProblema ? QStringLiteral("H") : QStringLiteral("P"));
        if (ComProblema) pedido->SetObsRet(Observacao);
        pedido->SetDtFimCnf(Now());
        pedido->Post();
    }
    if (ComProblema)
        RegistrarHistorico(false, Tipo, Numero, QStringLiteral("CONFERÊNCIA CONCLUÍDA COM PROBLEMA: ") + Observacao,
                           QStringLiteral("H"), Usuario, Ctx);
    else
        RegistrarHistorico(false, Tipo, Numero, QStringLiteral("CONFERÊNCIA CONCLUÍDA"), QStringLiteral("P"), Usuario,
                           Ctx);
}

void TBasePedidos::RegistrarEntrega(const QString& Tipo, int Numero, int Usuario, TDateTime Data, TDBContext Ctx) {
    {
        std::unique_ptr<TPedidos> pedido = CarregarPorNumero(Tipo, Numero, Ctx);
        if (pedido->GetStatus() != u'T')
            throw EOperacaoInvalida(QStringLiteral("O Pedido/OS informado não está Aguardando Entrega"));
        pedido->Edit();
        pedido->SetStatus(QStringLiteral("N"));
        pedido->SetDataEntrega(Data);
        pedido->Post();
    }
    RegistrarHistorico(false, Tipo, Numero, QStringLiteral("PROCESSO CONCLUÍDO"), QStringLiteral("N"), Usuario, Ctx);
}

// The modify counter refuses an order changed since it was read.
void TBasePedidos::FaturarTransferencia(IConnectionSession& Sessao, int PedidoId, TDataSet& Itens,
                                        const QString& Historico) {
    IConsultaPtr pedido = Sessao.NovaConsulta();
    pedido->GetSQL().SetText(
        QStringLiteral("select modify, status from pedidos where id = :id and acodempresa = :acodempresa"));
    pedido->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    pedido->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    pedido->Open();
    if (pedido->IsEmpty()) throw Exception(QString::fromUtf8("Não foi possível localizar o pedido."));
    const int modify = pedido->GetFieldValue(QStringLiteral("modify")).toInt();
    const QString status = pedido->GetFieldValue(QStringLiteral("status")).toString();

    FaturamentoPedido::FaturarSeNaoModificado(Sessao, PedidoId, modify, QStringLiteral("lfaturado = 'T', status = 'B'"));
    TPedidos_Items::Atender(Sessao, PedidoId, Itens);
    RegistrarHistorico(true, QString(), PedidoId, Historico, status, -1, Sessao.Contexto());
}

bool TBasePedidos::PossuiItemEmitido(int PedidoId, TDBContext Ctx) {
    TPedidos pedido(nullptr, Ctx);
    if (!pedido.FindByKey(PedidoId)) return false;
    TPedidos_Items& itens = pedido.Itens();
    for (itens.First(); !itens.Eof(); itens.Next())
        if (itens.GetStatus() == u'E') return true;
    return false;
}

QString TBasePedidos::SiglaTipoPedido(const QString& Tipo) {
    const TTipoPedido* t = ProcurarTipo(Tipo);
    return t ? QString::fromLatin1(t->Sigla) : QString();
}

QString TBasePedidos::DescricaoTipoPedido(const QString& Tipo) {
    const TTipoPedido* t = ProcurarTipo(Tipo);
    return t ? QString::fromUtf8(t->Descricao) : QString();
}

quint8 TBasePedidos::BitTipo(const QString& Tipo) {
    const TTipoPedido* t = ProcurarTipo(Tipo);
    return t ? t->Bit : 0;
}

QString TBasePedidos::CondicaoTipos(const QString& Coluna, quint8 Tipos) {
    QStringList codigos;
    for (const TTipoPedido& t : dmPedidos_impl::Tipos)
        if (Tipos & t.Bit) codigos << QStringLiteral("'%1'").arg(QLatin1Char(t.Codigo));
    return codigos.isEmpty() ? QString() : Coluna + QStringLiteral(" in (") + codigos.join(u',') + u')';
}

QString TBasePedidos::DescricaoStatus(const QString& Status) { return TextoStatus(Status, &TTextoStatus::Descricao); }
QString TBasePedidos::DescricaoStatusAbreviada(const QString& Status) {
    return TextoStatus(Status, &TTextoStatus::Abreviada);
}
QString TBasePedidos::DescricaoStatusCurta(const QString& Status) { return TextoStatus(Status, &TTextoStatus::Curta); }

QString TBasePedidos::CalcularHash(TDataSet& DataSet) { return AssinaturaRegistro(DataSet, ColunasAssinatura); }

void TBasePedidos::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
    DataSet.FieldByName(QStringLiteral("cliente_id")).SetDisplayFormat(QStringLiteral("00000"));
    DataSet.FieldByName(QStringLiteral("numero")).SetDisplayFormat(QStringLiteral("000000"));
    DataSet.FieldByName(QStringLiteral("valorpedido")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    qryDadosAfterScroll(DataSet);
}

void TBasePedidos::qryDadosAfterScroll(TDataSet& DataSet) {
    if (!FItens) return;
    if (!DataSet.Active()) {
        FItens->Close();
        FItensHist->Close();
        FCheques->Close();
        FPgtos->Close();
        return;
    }
    const int id = DataSet.IsEmpty() ? -1 : DataSet.FieldByName(QStringLiteral("id")).AsInteger();
    FItens->FindByPedidoItem(id, QVariant());
    FItensHist->FindByPedidoItem(id, QVariant());
    FCheques->FindByPedido(id, QVariant());
    FPgtos->FindByPedido(id, QVariant());
}

void TBasePedidos::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    DataSet.FieldByName(QStringLiteral("md5")).SetNewValue(CalcularHash(DataSet));
    TTableDataUpdater::UpdateRecord(QStringLiteral("PEDIDOS"), DataSet, UpdateKind, UpdateAction, QStringLiteral("ID"),
                                    QStringLiteral("ID"));
}
