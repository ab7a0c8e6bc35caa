#include "uEmissaoSaidaOutras.h"
#include "uEmissaoComum.h"

#include <DB.h>
#include <DBClient.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <Forms.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmPedidos.h>
#include <dmSequencias.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>
#include <uImpressorNF.h>
#include <uQD_Classes.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWidget>

namespace uEmissaoSaidaOutras_impl {

// The order states the special screens refuse, with the text after the label.
const struct {
    const char* Status;
    const char* Texto;
} StatusRecusados[] = {{"I", " aguardando análise"},
                       {"A", " em aberto"},
                       {"S", " aguardando separação"},
                       {"O", " em separação"},
                       {"F", " aguardando conferência"},
                       {"R", " em conferência"},
                       {"P", " aguardando pagamento"},
                       {"E", " aguardando envio para transportadora"},
                       {"T", " aguardando enviado para transportadora"},
                       {"N", " concluído"},
                       {"L", " aguardando cancelamento"},
                       {"C", " cancelado"},
                       {"U", " aguardando unificação"}};

IConsultaPtr ConsultaSaida(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

}  // namespace uEmissaoSaidaOutras_impl

using namespace uEmissaoSaidaOutras_impl;

QString TCargaPedidoEspecial::TipoPedido() const {
    return cboTipoPedido && cboTipoPedido->currentIndex() != 0 ? QStringLiteral("S") : QStringLiteral("V");
}

QString TCargaPedidoEspecial::Rotulo() const {
    return TipoPedido() == QStringLiteral("V") ? QStringLiteral("Pedido") : QString::fromUtf8("Ordem de serviço");
}

void TCargaPedidoEspecial::CampoPedidoAlterado(TField& Campo) {
    if (Campo.IsNull() || Carregando) return;
    const QString nome = Campo.FieldName().toLower();
    if (nome == QStringLiteral("numero"))
        LocalizarPorNumero(Campo.AsInteger());
    else if (nome == QStringLiteral("pedido_id"))
        CopiarPedido(Campo.AsInteger());
}

void TCargaPedidoEspecial::LocalizarPorNumero(int Numero) {
    IConsultaPtr q = ConsultaSaida(QStringLiteral(
        "select p.id, p.status, p.numero, p.lfaturado, p.cliente_id \r\nfrom pedidos p \r\nwhere p.numero = :numero "
        "\r\nand p.tipo = :tipo \r\nand p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(TipoPedido());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty() || VazioVariante(q->GetFieldValue(QStringLiteral("cliente_id"))))
        throw uQD_Classes::EValidationError(QStringLiteral("Erro: ") + Rotulo() + QStringLiteral(" sem código de cliente"));
    if (q->GetFieldValue(QStringLiteral("lfaturado")).toString() == QStringLiteral("T"))
        throw uQD_Classes::EValidationError(Rotulo() + QString::fromUtf8(" já foi faturado"));
    const QString status = q->GetFieldValue(QStringLiteral("status")).toString().trimmed();
    for (const auto& s : StatusRecusados)
        if (status == QLatin1String(s.Status)) throw uQD_Classes::EValidationError(Rotulo() + QString::fromUtf8(s.Texto));
    const int id = q->GetFieldValue(QStringLiteral("id")).toInt();
    if (Dados.State() != dsEdit && Dados.State() != dsInsert) Dados.Edit();
    Dados.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(id);
    Dados.FieldByName(QStringLiteral("NUMERO")).Clear();
}

bool TCargaPedidoEspecial::PercentualReducao(double& Percentual) {
    const int perfil = Config ? Config->GetCodCliente() : 0;
    const bool perfilReduz = perfil == 7 || perfil == 16 || perfil == 25 || perfil == 32;
    if (!perfilReduz && !GetLocalConfig().LerBool(QStringLiteral("Miscelaneas.ReduzirValorNFCx"), false)) return false;
    QString texto = QStringLiteral("0,00");
    // A cancelled box gives the default, as the old input box did.
    if (!PedirTexto(QString::fromUtf8("Redução"), QString::fromUtf8("Percentual de Redução"), texto))
        texto = QStringLiteral("0,00");
    Percentual = StrToFloat(texto);
    return true;
}

void TCargaPedidoEspecial::CopiarPedido(int PedidoId) {
    Carregando = true;
    auto fim = qScopeGuard([&] { Carregando = false; });
    auto erro = [&](const QString& Texto, QWidget* Foco) {
        MessageBox(Texto, Titulo, MB_OK | MB_ICONERROR);
        if (Foco) Foco->setFocus();
        Abort();
    };
    IConsultaPtr pedido = ConsultaSaida(QStringLiteral(
        "select p.cliente_id, p.acodnatope, \r\np.transp_id, p.observacao, p.tipo_frete, p.vr_frete, p.volume, "
        "p.especie_nota, \r\np.peso_bruto, p.peso_liq, p.nvalordesc, c.auf \r\nfrom pedidos p left join cliente c on "
        "(p.cliente_id = c.acodcliente) \r\nwhere p.id = :id"));
    pedido->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    pedido->Open();
    auto cab = [&](const char* Nome) -> TField& { return Dados.FieldByName(QLatin1String(Nome)); };
    // An order that is not there stops the load whatever NUMERO holds: its
    // empty columns would wipe the header.
    if (pedido->IsEmpty())
        erro(TipoPedido() == QStringLiteral("V") ? QString::fromUtf8("Pedido de venda não cadastrado")
                                                 : QString::fromUtf8("Ordem de serviço não cadastrada"),
             edtNumPed);
    const QString cfop = cab("CFOP").AsString().trimmed();
    if (cfop.isEmpty())
        erro(QString::fromUtf8("Operação inválida. Por favor, informe a natureza da operação e tente novamente"),
             edtNumPed);
    if (!TCFOP::CompativelComUF(cfop, pedido->GetFieldValue(QStringLiteral("auf")).toString().trimmed(), UFEmpresa)) {
        if (auto* e = qobject_cast<QLineEdit*>(edtNumPed)) e->clear();
        erro(QString::fromUtf8("CFOP incompatível com a UF do cliente. Por favor, informe um CFOP adequado antes de "
                               "carregar o pedido"),
             edtCFOP);
    }
    double reducao = 0;
    const bool reduzir = PercentualReducao(reducao);
    auto p = [&](const char* Nome) { return pedido->GetFieldValue(QLatin1String(Nome)); };
    if (Dados.State() != dsEdit && Dados.State() != dsInsert) Dados.Edit();
    if (VazioVariante(cab("ACODCLIENTE").Value())) cab("ACODCLIENTE").SetValue(p("cliente_id"));
    const std::pair<const char*, const char*> copias[] = {
        {"TRANSPORTADOR_ID", "transp_id"}, {"AOBSERVACAO", "observacao"}, {"FRETE", "tipo_frete"},
        {"VOLUMES", "volume"},             {"NPESO_BRUTO", "peso_bruto"},
        {"NPESO_LIQ", "peso_liq"},         {"VOLUMES_ESP", "especie_nota"}, {"NVALORDESC", "nvalordesc"}};
    for (const auto& [nota, origem] : copias) {
        const QVariant v = p(origem);
        // The header refuses an empty number of volumes or weight: none.
        if (v.isNull() && (qstrcmp(nota, "VOLUMES") == 0 || qstrcmp(nota, "NPESO_BRUTO") == 0 ||
                           qstrcmp(nota, "NPESO_LIQ") == 0))
            cab(nota).SetValue(0);
        else if (v.isNull())
            cab(nota).Clear();
        else
            cab(nota).SetValue(v);
    }

    IConsultaPtr linhas = ConsultaSaida(QStringLiteral(
        "select i.produto_id, i.qtde, i.quant_atend, \r\ni.valorunit, i.desconto, i.npercipi, i.descr_servico "
        "descricao, p.tipoproduto, i.mecanico_id \r\nfrom itemspedido i \r\n  left join produtos p on (i.produto_id = "
        "p.acodproduto and i.acodempresa = p.acodempresa) \r\nwhere pedido_id = :id"));
    linhas->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    linhas->Open();
    auto l = [&](const char* Nome) -> TField& { return linhas->FieldByName(QLatin1String(Nome)); };
    for (; !linhas->Eof(); linhas->Next()) {
        const QString codigo = l("produto_id").AsString();
        auto i = [&](const char* Nome) -> TField& { return Itens.FieldByName(QLatin1String(Nome)); };
        const bool novo = !Itens.Locate(QStringLiteral("acodproduto"), codigo, {});
        const double aberto = l("qtde").AsFloat() - l("quant_atend").AsFloat();
        if (novo) {
            Itens.Append();
            i("acodproduto").SetAsString(codigo);
        } else {
            Itens.Edit();
        }
        i("npreco").SetAsCurrency(l("valorunit").AsCurrency());
        i("npercdesc").SetAsFloat(l("desconto").AsFloat());
        if (novo) {
            i("nqtde").SetAsFloat(aberto);
            if (reduzir) {
                const QString tipo = l("tipoproduto").AsString().trimmed();
                if (tipo == QStringLiteral("1") || tipo == QStringLiteral("8"))
                    i("npreco").SetAsCurrency(AplicarPercentual(l("valorunit").AsCurrency(), 100 - reducao,
                                                                TRegraDinheiro::MeioAcima, 2));
                i("npercdesc").SetAsFloat(0);
            }
        } else {
            i("nqtde").SetAsFloat(i("nqtde").AsFloat() + aberto);
        }
        i("astatus").SetAsString(QStringLiteral("E"));
        i("npercipi").SetAsFloat(l("npercipi").AsFloat());
        i("descr_servico").SetValue(l("descricao").Value());
        i("mecanico_id").SetValue(l("mecanico_id").Value());
        Itens.Post();
    }
    Carregando = false;
    if (CalcularTotais) CalcularTotais();
    // The freight after the totals, which recompute it from the lines, as
    // the base's loading does.
    if (Dados.State() != dsEdit && Dados.State() != dsInsert) Dados.Edit();
    const QVariant frete = p("vr_frete");
    if (frete.isNull())
        cab("VALOR_FRETE").Clear();
    else
        cab("VALOR_FRETE").SetValue(frete);
}

// ---------------------------------------------------------------------------------------------------------------
void FaturarPedidoTransferencia(IConnectionSession& Sessao, TDataSet& Dados, TDataSet& Itens,
                                const QString& Historico) {
    TField& pedidoId = Dados.FieldByName(QStringLiteral("PEDIDO_ID"));
    if (pedidoId.IsNull()) return;
    TPedidos::FaturarTransferencia(Sessao, pedidoId.AsInteger(), Itens, Historico);
}

void ImprimirNotaModelo1(int NotaId) {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde, Imprimindo..."));
    auto fechar = qScopeGuard([&] { FecharStatus(status); });
    IImpressorNFPtr impressor = TImpressorNF1Factory::CriarImpressor();
    impressor->SetStatus(status);
    impressor->Imprimir(NotaId, 1);
}

void EncadearAlteracao(TField& Campo, std::function<void(TField&)> Depois) {
    Campo.OnChange = [anterior = Campo.OnChange, depois = std::move(Depois)](TField& F) {
        if (anterior) anterior(F);
        depois(F);
    };
}

QString SqlTiposNotaOutras(const QString& Codigo, bool Especial) {
    // Codigo comes from code (a note-type constant), never from input.
    if (Especial)
        return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo = '") + Codigo +
               QStringLiteral("' \r\norder by atipo, id");
    return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('") + Codigo +
           QStringLiteral("') \r\norder by atipo,id");
}

QString ProximoNumeroNota(IConnectionSession& Sessao, const QString& Modelo, const QString& Serie, int Digitos) {
    TSequencias numeros(Sessao.GetDatabase(), Sessao.GetTransaction());
    return StrZero(numeros.ProximoNumeroPorModelo(Modelo, Serie.toInt(), 1), Digitos);
}

// ---------------------------------------------------------------------------------------------------------------
void TransferenciaSaida::VerificarCarregamentoPedido(TDataSet& Dados, bool PedidoCarregado, bool Modelo1) {
    if (!PedidoCarregado && Dados.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull()) return;
    throw uQD_Classes::EValidationError(Modelo1 ? QString::fromUtf8("Não é possível carregar mais de um pedido.")
                                                : QString::fromUtf8("Não é possível carregar mais de um DAT."));
}

void TransferenciaSaida::ValidarCFOP(const QString& CFOP) {
    if (!TCFOP::EhTransferenciaSaida(CFOP.trimmed()))
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Informe um CFOP de transferência de saída e tente novamente."));
}
