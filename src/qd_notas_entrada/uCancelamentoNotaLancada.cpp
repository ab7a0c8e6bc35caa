#include "uCancelamentoNotaLancada.h"

#include <DBClient.h>
#include <IBSQL.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBaseProdutos.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmNotas.h>
#include <dmPedidos.h>
#include <dmPedidosCompra.h>
#include <dmProdutos.h>
#include <dmRMA.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uEmissaoComum.h>
#include <uEmissaoEntrada.h>
#include <uEventos.h>
#include <uLoteEstoque.h>

#include <QScopeGuard>

namespace uCancelamentoNotaLancada_impl {

// The audit events of a cancellation.
constexpr Byte EventoCancelamento = 6;

std::unique_ptr<TIBSQL> Comando(TDBContext Ctx, const QString& Sql) {
    auto c = std::make_unique<TIBSQL>();
    c->SetDatabase(Ctx.Database);
    c->SetTransaction(Ctx.Transaction);
    c->SQL().SetText(Sql);
    return c;
}

int UsuarioAtual() { return UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0; }

bool Marcado(const QString& Valor) {
    const QString v = Valor.trimmed().toUpper();
    return v == QStringLiteral("T") || v == QStringLiteral("S") || v == QStringLiteral("1");
}

// A commission of less than a cent was never credited.
const Currency UmCentavo = Currency::FromUnits(100);

}  // namespace uCancelamentoNotaLancada_impl

using namespace uCancelamentoNotaLancada_impl;

TCancelamentoNotaLancada::TCancelamentoNotaLancada(TDataSet& Nota, TClientDataSet& Itens, TDBContext Ctx,
                                                   ISysEventLogger& Eventos)
    : FNota(Nota), FItens(Itens), FCtx(Ctx), FEventos(Eventos) {}

QString TCancelamentoNotaLancada::Texto(const char* Campo) const {
    return FNota.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

QString TCancelamentoNotaLancada::Exibido(const char* Campo) const {
    return FNota.FieldByName(QLatin1String(Campo)).DisplayText();
}

bool TCancelamentoNotaLancada::Saida() const { return Texto("tipo") == QStringLiteral("S"); }

int TCancelamentoNotaLancada::NotaId() const { return FNota.FieldByName(QStringLiteral("ID")).AsInteger(); }

bool TCancelamentoNotaLancada::PodeCancelar(TDataSet& Nota) {
    if (!Nota.Active() || Nota.IsEmpty() || Nota.FieldByName(QStringLiteral("ID")).IsNull()) return false;
    const QString status = Nota.FieldByName(QStringLiteral("astatus")).AsString().trimmed();
    return Nota.FieldByName(QStringLiteral("modelo")).AsString().trimmed() != QStringLiteral("55") &&
           (status == QStringLiteral("E") || status == QStringLiteral("T"));
}

void TCancelamentoNotaLancada::ValidarCancelamento(TDataSet& Nota) {
    auto t = [&](const char* Campo) { return Nota.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    const QString status = t("astatus"), modelo = t("modelo");
    if (status == QStringLiteral("C"))
        throw uAppCore::EValidationError(QString::fromUtf8("Operação inválida. Documento já cancelado"));
    if (modelo == QStringLiteral("59"))
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Não é possível cancelar cupom fiscal eletrônico nessa opção. Acesse o caixa e tente novamente"));
    const QString outro = QString::fromUtf8("Não é possível cancelar esse tipo de documento nesta opção");
    if (modelo == QStringLiteral("37")) throw uAppCore::EValidationError(outro);
    if (modelo == QStringLiteral("55") && Marcado(t("emitida")) &&
        (status == QStringLiteral("E") || status == QStringLiteral("T")))
        throw uAppCore::EValidationError(outro);
}

TDateTime TCancelamentoNotaLancada::DataEstoque() const {
    if (Saida() || Marcado(Texto("emitida"))) return Now();
    return FNota.FieldByName(QStringLiteral("dentsaid")).AsDateTime();
}

void TCancelamentoNotaLancada::Executar(const std::function<void(const QString&)>& Status) {
    auto status = [&](const char* Texto) {
        if (Status) Status(QString::fromUtf8(Texto));
    };
    // A paid title stops everything before the stock is touched.
    TitulosNotaCancelada::RecusarPagos(NotaId(), Saida(), FCtx);
    status("Aguarde, processando o estoque");
    CancelarEstoque();
    status("Aguarde, processando o pedido");
    CancelarPedido();
    status("Aguarde, processando as comissões");
    CancelarComissoes();
    status("Aguarde, processando os titulos");
    CancelarTitulos();
    status("Aguarde, desvinculando o RMA");
    DesvincularRMA();
    status("Aguarde, finalizando o processando");
    FinalizarCancelamento();
}

void TCancelamentoNotaLancada::CancelarEstoque() {
    const QString atipo = Texto("atipo");
    if (atipo == QStringLiteral("09") || atipo == QStringLiteral("10")) {
        FEventos.RegistrarEventoDoUsuario(
            EventoCancelamento,
            Format(QString::fromUtf8("NF Cancelada S/ MOV ESTOQ: N° %s  Emissão: %s Particip.: %s Valor: %s "),
                   {Exibido("documento"), Exibido("dvenda"), Exibido("anomecliente"), Exibido("valor_contabil")}));
        return;
    }
    // The stock may go below zero: what the note brought in may be sold already.
    TProdutos produtos(nullptr, FCtx, false, 0);
    produtos.SetVerificarEstoque(false);
    auto fim = qScopeGuard([&] { produtos.SetSetor(1); });
    const int setorNota = FNota.FieldByName(QStringLiteral("setor_id")).AsInteger();
    produtos.SetSetor(setorNota);
    const TDateTime data = DataEstoque();
    const QVariant notaId = NotaId();
    const bool aguardaMarcacao = Marcado(Texto("ag_marc_preco"));
    TClientDataSet itens;
    itens.CloneCursor(FItens, true);
    // The postings go in the order every save shares, each on its own line.
    TLoteEstoque lote;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const int setor =
            Saida() ? setorNota
                    : EmissaoEntrada::DecidirEntrada(aguardaMarcacao, QStringLiteral("02"),
                                                     itens.FieldByName(QStringLiteral("cfop")).AsString(), setorNota)
                          .Setor;
        lote.Adicionar(codigo, setor, [&, codigo, linha = itens.RecNo()] {
            itens.SetRecNo(linha);
            if (!produtos.LocalizarPorCodigo(codigo)) throw Exception(QString::fromUtf8("Produto não localizado"));
            const double qtde = itens.FieldByName(QStringLiteral("nqtde")).AsFloat();
            if (Saida()) {
                const QString historico =
                    QStringLiteral("CAN NF ") + Texto("documento") + QStringLiteral(" SERIE ") + Texto("serie") +
                    QStringLiteral(" MOD ") + Texto("modelo") + QStringLiteral(" PED ") +
                    FormatFloat(QStringLiteral("000000"), FNota.FieldByName(QStringLiteral("numero")).AsFloat());
                produtos.MovimentarComCliente(notaId, FNota.FieldByName(QStringLiteral("acodcliente")).Value(), data,
                                              qtde, historico);
                return;
            }
            const double fator = itens.FieldByName(QStringLiteral("nunid_trans")).IsNull()
                                     ? 1.0
                                     : itens.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
            const double quant = qtde * fator;
            const QString cfop = itens.FieldByName(QStringLiteral("cfop")).AsString();
            // Use-and-consumption goods and fixed assets entered their own sector,
            // never blocked: only the others wait for their prices.
            const EmissaoEntrada::TEntradaItem entrada =
                EmissaoEntrada::DecidirEntrada(aguardaMarcacao, QStringLiteral("02"), cfop, setorNota);
            produtos.SetSetor(entrada.Setor);
            if (entrada.Bloqueada) produtos.DisponibilizarEstoque(quant);
            produtos.MovimentarComFornecedor(notaId, FNota.FieldByName(QStringLiteral("acodfornecedor")).Value(), data,
                                             -quant, QVariant(),
                                             QStringLiteral("CANC NF ") + Texto("documento") + u'/' + Texto("serie") +
                                                 QStringLiteral(" MOD ") + Texto("modelo"));
        });
    }
    lote.Aplicar();
}

void TCancelamentoNotaLancada::CancelarPedido() {
    const int pedido = FNota.FieldByName(QStringLiteral("pedido_id")).AsInteger();
    if (pedido <= 0) return;
    const QString atipo = Texto("atipo");
    if (atipo == QStringLiteral("01")) {
        TBasePedidos::RegistrarHistorico(true, QString(), pedido, QStringLiteral("NF CANCELADA"), QString(), -1, FCtx);
        auto u = Comando(FCtx, QStringLiteral("update pedidos set  lfaturado = 'F',  nota_id = null where id = :id"));
        u->ParamByName(QStringLiteral("id")).SetAsInteger(pedido);
        u->ExecQuery();
    } else if (atipo == QStringLiteral("02")) {
        TPedidosCompra::EstornarPorCancelamentoNF(pedido, -1, FCtx);
    } else {
        return;
    }
    auto item = Comando(FCtx, QStringLiteral("update itemspedido set quant_atend = quant_atend - :quant_canc where "
                                             "pedido_id = :pedido_id and produto_id = :acodproduto"));
    TClientDataSet itens;
    itens.CloneCursor(FItens, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        item->ParamByName(QStringLiteral("quant_canc")).SetAsFloat(itens.FieldByName(QStringLiteral("nqtde")).AsFloat());
        item->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(pedido);
        item->ParamByName(QStringLiteral("acodproduto")).SetAsString(itens.FieldByName(QStringLiteral("acodproduto")).AsString());
        item->ExecQuery();
    }
    if (atipo == QStringLiteral("01")) {
        TProdutos produtos(nullptr, FCtx, false, 0);
        produtos.RefazerReservasDoPedido(pedido, true, true);
    }
}

void TCancelamentoNotaLancada::CancelarComissoes() {
    if (Texto("atipo") != QStringLiteral("01") || !Config || !Config->GetRegistrarComissoes()) return;
    EstornarComissao("acodvendedor", "nvalorcomissao", false);
    EstornarComissao("acodcorretor", "nvalorcomissao_corretor", true);
}

void TCancelamentoNotaLancada::EstornarComissao(const char* Codigo, const char* Valor, bool Corretor) {
    const Currency valor = FNota.FieldByName(QLatin1String(Valor)).AsCurrency();
    if (valor < UmCentavo) return;
    const QVariant codigo = FNota.FieldByName(QLatin1String(Codigo)).Value();
    TVendedores vendedores(nullptr, FCtx);
    if (VazioVariante(codigo) || !vendedores.FindByKey(codigo))
        throw Exception(Corretor ? QString::fromUtf8("Corretor não encontrado. Não pode estornar a comissão")
                                 : QString::fromUtf8("Vendedor não encontrado. Não pode estornar a comissão"));
    const QVariant conta = vendedores.GetContaID();
    TContas contas(nullptr, FCtx);
    contas.Direito = Direito;
    if (VazioVariante(conta) || !contas.FindByKey(conta))
        throw uAppCore::EValidationError(Format(
            Corretor ? QString::fromUtf8("Não foi possível registrar a comissão do corretor %d porque a conta não foi "
                                         "encontrada.\r\nCrie uma Conta do tipo Crédito p/ o Corretor e tente novamente")
                     : QString::fromUtf8("Não foi possível registrar a comissão do vendedor %d porque a conta não foi "
                                         "encontrada.\r\nCrie uma Conta do tipo Crédito p/ o Vendedor e tente novamente"),
            {VarToInt(codigo)}));
    if (contas.GetTipo() == tcDebito)
        throw EOperacaoInvalida(Corretor ? QString::fromUtf8("O tipo de conta do corretor deveria ser 'Crédito'")
                                         : QString::fromUtf8("O tipo de conta do vendedor deveria ser 'Crédito'"));
    const QString participante = Saida() ? QStringLiteral("acodcliente") : QStringLiteral("acodfornecedor");
    const QString historico =
        (QStringLiteral("CANC COMISSAO PV") +
         FormatFloat(QStringLiteral("0000000000"), FNota.FieldByName(QStringLiteral("numero")).AsFloat()) +
         QStringLiteral(" CLIENTE: ") + FormatFloat(QStringLiteral("000000"), FNota.FieldByName(participante).AsFloat()) +
         QStringLiteral(" - ") + Texto("anomecliente"))
            .left(80);
    contas.Debitar(historico, UsuarioAtual(), valor, DataEstoque(), QVariant(), QVariant());
}

void TCancelamentoNotaLancada::CancelarTitulos() {
    const bool saida = Saida();
    TitulosNotaCancelada::RecusarPagos(NotaId(), saida, FCtx);
    // A note's id would reach another company's titles: the current one's
    // alone are cancelled and credited back.
    const QString empresa = CodigoEmpresaAtual();
    auto q = Comando(
        FCtx, saida ? QStringLiteral("select cr.cliente_id, nf.documento, sum(cr.valor_nominal) sum_vr_nominal from "
                                     "contasreceber cr inner join notas nf on (cr.venda_id = nf.id)where cr.status <> "
                                     "'C' and cr.venda_id = :nota_id and cr.acodempresa = :acodempresa group by "
                                     "cr.cliente_id, nf.documento")
                    : QStringLiteral("select cp.fornecedor_id, nf.documento, sum(cp.valor_nominal) sum_vr_nominal from "
                                     "contaspagar cp inner join notas nf on (cp.nota_id = nf.id)where cp.status <> 'C' "
                                     "and cp.nota_id = :nota_id and cp.acodempresa = :acodempresa group by "
                                     "cp.fornecedor_id, nf.documento"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    q->ExecQuery();
    if (!q->Eof()) {
        const QVariant participante =
            q->FieldByName(saida ? QStringLiteral("cliente_id") : QStringLiteral("fornecedor_id")).AsInteger();
        const QString documento = q->FieldByName(QStringLiteral("documento")).AsString();
        const Currency total = q->FieldByName(QStringLiteral("sum_vr_nominal")).AsCurrency();
        q->Close();
        QVariant conta;
        if (saida) {
            TClientes clientes(nullptr, FCtx);
            if (clientes.FindByKey(participante)) clientes.GetContaID(conta);
        } else {
            TFornecedores fornecedores(nullptr, FCtx);
            if (fornecedores.FindByKey(participante)) fornecedores.GetContaID(conta);
        }
        TContas contas(nullptr, FCtx);
        contas.Direito = Direito;
        if (VazioVariante(conta) || !contas.FindByKey(conta))
            throw uAppCore::EValidationError(saida ? QString::fromUtf8("Conta do cliente não encontrada")
                                                   : QString::fromUtf8("Conta do fornecedor não encontrada"));
        contas.Debitar(QString::fromUtf8("CRD. REF CANC NF/CF/RM Nº ") + documento, UsuarioAtual(), total, Now(),
                       QVariant(), QVariant());
    }
    auto u = Comando(FCtx, saida ? QStringLiteral("update contasreceber set status = 'C' where status <> 'C' and "
                                                  "venda_id = :nota_id and acodempresa = :acodempresa")
                                 : QStringLiteral("update contaspagar set status = 'C' where status <> 'C' and nota_id "
                                                  "= :nota_id and acodempresa = :acodempresa"));
    u->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId());
    u->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    u->ExecQuery();
}

void TCancelamentoNotaLancada::DesvincularRMA() {
    const int nota = NotaId();
    TRMA::DesvincularNotaSaida(nota, -1, FCtx);
    TRMA::DesvincularNotaRetorno(nota, -1, FCtx);
    TRMA::DesvincularNotaRemessa(nota, -1, FCtx);
    TRMA::DesvincularNotaEntrada(nota, -1, FCtx);
}

void TCancelamentoNotaLancada::FinalizarCancelamento() {
    for (const char* sql : {"update notas set can_cancel = 'T' where id = :nota_id",
                            "update notas_items set astatus = 'C' where nota_id = :nota_id",
                            "update notas set astatus = 'C' where id = :nota_id"}) {
        auto u = Comando(FCtx, QString::fromLatin1(sql));
        u->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId());
        u->ExecQuery();
    }
    const bool saida = Saida();
    FEventos.RegistrarEventoDoUsuario(
        EventoCancelamento,
        Format(QString::fromUtf8("NF %s Cancelada: N° %s  Emissão: %s %s: %s Valor: %s "),
               {saida ? QString::fromUtf8("Saída") : QStringLiteral("Entrada"), Exibido("documento"), Exibido("dvenda"),
                saida ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"), Exibido("anomecliente"),
                Exibido("valor_contabil")}));
    TDocumentosFiscais::RegistrarHistorico(Texto("tipo"), Texto("documento"), Texto("serie"), Texto("modelo"),
                                           QStringLiteral("NOTA CANCELADA VIA CANCELAMENTO DE NOTAS FISCAIS"), QString(),
                                           -1, FCtx.Transaction);
}

// ---------------------------------------------------------------------------------------------------------------
namespace TitulosNotaCancelada {

void RecusarPagos(int NotaId, bool Saida, TDBContext Ctx) {
    // The old program cancelled settled titles too and gave their whole value
    // back to the participant's account: the payment vanished from the books.
    // Only the current company's titles are the note's: another company's
    // title naming the same id is none of this cancellation's business.
    auto q = Comando(Ctx, Saida ? QStringLiteral("select documento, desdobramento from contasreceber where venda_id = "
                                                 ":nota_id and acodempresa = :acodempresa and status <> 'C' and "
                                                 "(status = 'B' or valor_pago > 0) order by id")
                                : QStringLiteral("select documento, desdobramento from contaspagar where nota_id = "
                                                 ":nota_id and acodempresa = :acodempresa and status <> 'C' and "
                                                 "(status = 'B' or valor_pago > 0) order by id"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    QStringList pagos;
    for (q->ExecQuery(); !q->Eof(); q->Next()) {
        const QString documento = q->FieldByName(QStringLiteral("documento")).AsString().trimmed();
        const QString parcela = q->FieldByName(QStringLiteral("desdobramento")).AsString().trimmed();
        pagos << (parcela.isEmpty() ? documento : documento + u'/' + parcela);
    }
    if (!pagos.isEmpty())
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("O(s) título(s) %s desta nota já foi(ram) pago(s): estorne o pagamento antes de "
                                     "cancelar."),
                   {pagos.join(QStringLiteral(", "))}));
}

}  // namespace TitulosNotaCancelada

// ---------------------------------------------------------------------------------------------------------------
namespace ExclusaoNotaLancada {

void Validar(int NotaId, TDBContext Ctx) {
    TNotas notas(nullptr, Ctx);
    if (!notas.FindByKey(NotaId)) throw uAppCore::EValidationError(QString::fromUtf8("Nota não encontrada"));
    if (notas.GetStatus().trimmed() != QStringLiteral("C"))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível excluir uma nota que não esteja cancelada."));
    if (notas.GetEmitida() && notas.GetModelo().trimmed() == QStringLiteral("55"))
        throw uAppCore::EValidationError(QString::fromUtf8("Não é possível excluir uma nota fiscal eletrônica."));
}

TConhecimento ConhecimentoDaNota(int NotaId, TDBContext Ctx) {
    auto q = Comando(
        Ctx, QStringLiteral(
                 "select ct.modelo, ct.documento, ct.transportadora_id, f.arazaosocial, case ct.modelo   when '08' "
                 "then 'Conhecimento de Transporte Rodoviário de Cargas'   when '8B' then 'Conhecimento de Transporte "
                 "de Cargas Avulso'   when '09' then 'Conhecimento de Transporte Aquaviário de Cargas'   when '10' "
                 "then 'Conhecimento Aéreo'   when '11' then 'Conhecimento de Transporte Ferroviário de Cargas'   when "
                 "'57' then 'Conhecimento de Transporte Eletrônico - CT-e'   end desc_modelo  from conhecimento_transp "
                 "ct   inner join conhecimento_transp_items cti on (ct.id = cti.conhecimento_transp_id)   inner join "
                 "fornecedor f on (ct.transportadora_id = f.acodfornecedor)  where cti.nota_id = :nota_id"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ExecQuery();
    TConhecimento c;
    if (q->Eof()) return c;
    c.Modelo = q->FieldByName(QStringLiteral("modelo")).AsString();
    c.Documento = q->FieldByName(QStringLiteral("documento")).AsString();
    c.TransportadorId = q->FieldByName(QStringLiteral("transportadora_id")).AsInteger();
    c.Transportador = q->FieldByName(QStringLiteral("arazaosocial")).AsString();
    // The case gives a text as long as its longest branch: the padding goes.
    c.DescricaoModelo = q->FieldByName(QStringLiteral("desc_modelo")).AsString().trimmed();
    if (c.Modelo.isEmpty()) c.Modelo = QStringLiteral(" ");
    return c;
}

void Excluir(int NotaId, TDBContext Ctx, const std::function<void()>& ExcluirTitulos) {
    auto apagar = [&](const char* Sql) {
        auto d = Comando(Ctx, QString::fromLatin1(Sql));
        d->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        d->ExecQuery();
    };
    apagar("delete from notas_pgtos where nota_id = :nota_id");
    apagar("delete from notas_items where nota_id = :nota_id");
    apagar("delete from notas_ref where nota_id = :nota_id");
    if (ExcluirTitulos) ExcluirTitulos();
    apagar("delete from notas where id = :nota_id");
}

void ExcluirTitulos(int NotaId, TTitulosNota Titulos, IConnectionSession& Sessao) {
    if (Titulos == TTitulosNota::Nenhum) return;
    if (!Sessao.GetTransaction().InTransaction()) Sessao.StartTransaction();
    IConsultaPtr q = Sessao.NovaConsulta();
    // A note's id would reach another company's titles: the current one's alone go.
    q->GetSQL().SetText(
        Titulos == TTitulosNota::Pagar
            ? QStringLiteral("delete from contaspagar where nota_id = :nota_id and acodempresa = :acodempresa")
            : QStringLiteral("delete from contasreceber where venda_id = :nota_id and acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Execute();
}

}  // namespace ExclusaoNotaLancada
