#include "uServicosNFe.h"

#include <KitXmlBase.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmNotas.h>
#include <dmPedidos.h>
#include <dmProdutos.h>
#include <dmSequencias.h>
#include <dmTiposNota.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <uAppCoreExcecoes.h>
#include <uEmissaoComum.h>
#include <uLoteEstoque.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>
#include <uQD_Proc.h>
#include <uXmlGuardado.h>

#include <IBDatabase.h>

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QScopeGuard>

namespace uServicosNFe_impl {

using TValores = QList<std::pair<QString, QVariant>>;

IConsultaPtr Sql(TDBContext Ctx, const QString& Texto, const TValores& Params = {}) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(Texto);
    for (const auto& [nome, valor] : Params) q->ParamByName(nome).SetValue(valor);
    return q;
}

void Executar(TDBContext Ctx, const QString& Texto, const TValores& Params = {}) { Sql(Ctx, Texto, Params)->Execute(); }

QVariant Primeiro(TDBContext Ctx, const QString& Texto, const TValores& Params) {
    IConsultaPtr q = Sql(Ctx, Texto, Params);
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields()[0].Value();
}

bool Marcado(const QVariant& Valor) {
    const QString v = Valor.toString().trimmed().toUpper();
    return v == u"T" || v == u"S" || v == u"1";
}

// A commission of less than a cent was never credited.
const Currency UmCentavo = Currency::FromUnits(100);

QString MensagemDe(std::exception_ptr E) {
    try {
        std::rethrow_exception(E);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString::fromUtf8("erro não identificado");
    }
}

}  // namespace uServicosNFe_impl

using namespace uServicosNFe_impl;
using ServicosNFe::EventoCancelamento;
using ServicosNFe::UsuarioAtual;

int ServicosNFe::UsuarioAtual() { return UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0; }

QString ServicosNFe::CnpjEmpresaAtual(TDBContext Ctx) {
    TEmpresas empresa(nullptr, Ctx);
    if (!empresa.FindByKey(CodigoEmpresaAtual())) return QString();
    QString cnpj = empresa.GetCGC();
    cnpj.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    return cnpj;
}

TServCancelamNFe::TServCancelamNFe() = default;
TServCancelamNFe::~TServCancelamNFe() = default;

TDBContext TServCancelamNFe::Contexto() const {
    if (!FSessao) throw EInvalidOperation(QStringLiteral("Nenhum cancelamento em andamento"));
    return FSessao->Contexto();
}

void TServCancelamNFe::NotificarNotaCancelada(int NotaId) {
    if (OnNotaCancelada) OnNotaCancelada(*this, NotaId);
}

void TServCancelamNFe::InserirNotaProvisoria(const QString& ChaveAcesso) {
    QStringList zeros;
    for (const char* c :
         {"base_iss", "vr_iss", "nvrdescsuframa", "vr_icms_2", "valor_seguro", "ntotal", "ntotdescit",
          "nvalorcomissao", "valor_frete", "valor_contabil", "valor_ipi", "outras_despesas", "base_icms_normal",
          "icms_retido", "vr_icms_subst", "vr_icms_normal", "vr_outras_ipi", "base_outras", "base_antecipado",
          "nvalordesc", "base_isentas", "vr_isentas_ipi", "vr_icms_3", "icms_antecipado", "base_calc_2", "base_calc_3",
          "base_icms_subst", "base_ipi", "base_reducao", "npeso_bruto", "npeso_liq", "npercicmsfrete"})
        zeros << QLatin1String(c);
    const QString sql =
        QStringLiteral("insert into notas (id, documento, serie, acodempresa, astatus, dvenda, dentsaid, modelo, "
                       "chave_acesso, tipo, frete, especie, sestacao, acodusuario, can_cancel, is_venda, limpresso, "
                       "is_nf_servico, tipopreconfentrada, %1) values (gen_id(notas_idgen, 1), :documento, :serie, "
                       ":acodempresa, 'E', :agora, :agora, '55', :chave_acesso, 'S', '1', 'N', :sestacao, "
                       ":acodusuario, 'T', 'F', 'F', 'F', 'F', %2)")
            .arg(zeros.join(QStringLiteral(", ")), QStringList(zeros.size(), QStringLiteral("0")).join(u','));
    Executar(Contexto(), sql,
             {{QStringLiteral("documento"), ChaveAcesso.mid(25, 9)},
              {QStringLiteral("serie"), ChaveAcesso.mid(22, 3)},
              {QStringLiteral("acodempresa"), CodigoEmpresaAtual()},
              {QStringLiteral("agora"), QVariant::fromValue(Now())},
              {QStringLiteral("chave_acesso"), ChaveAcesso},
              {QStringLiteral("sestacao"), GetLocalConfig().GetIdEstacao()},
              {QStringLiteral("acodusuario"), UsuarioAtual()}});
}

// The event and SEFAZ's answer of a cancellation whose local record failed,
// as two files under the NF-e XML folder (or the user's data folder); the
// folder written, or empty when nothing could be written.
QString TServCancelamNFe::GuardarXmlsCancelamento(const QString& PastaXml, const QString& ChaveAcesso,
                                                  const QString& XmlEvento, const QString& XmlResposta) {
    QString base = PastaXml.trimmed();
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty()) return {};
    const QString pasta = QDir(base).filePath(QStringLiteral("cancelamentos-pendentes"));
    if (!QDir().mkpath(pasta)) return {};
    const QString prefixo = QDir(pasta).filePath(
        ChaveAcesso.trimmed() + u'-' + FormatDateTime(QStringLiteral("yyyymmddhhnnsszzz"), Now()));
    const auto gravar = [](const QString& Nome, const QString& Texto) {
        QSaveFile f(Nome);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(Texto.toUtf8());
        return f.commit();
    };
    if (!gravar(prefixo + QStringLiteral("-ped-canc.xml"), XmlEvento) ||
        !gravar(prefixo + QStringLiteral("-canc.xml"), XmlResposta))
        return {};
    return QDir::toNativeSeparators(pasta);
}

void TServCancelamNFe::Cancelar(const QString& ChaveAcesso, const QString& Protocolo, const QString& Justificativa) {
    // Asked before SEFAZ hears of it: the status dialog and the consoles
    // reach it under rights of their own, and a cancellation SEFAZ accepted
    // cannot be taken back.
    ExigirDireitoNomeado(QStringLiteral("CANC_NF"), &TPermissoes::PodeAcessar);
    FSessao = Connection->NovaSessao();
    auto fim = qScopeGuard([this] { FSessao.reset(); });
    FSessao->StartTransaction();
    const TValores chave{{QStringLiteral("chave_acesso"), ChaveAcesso}};
    bool notaExistia = false;
    bool eventoGravado = false;
    QString protocoloCanc, xmlEvento, xmlResposta;
    try {
        // A placeholder left by an earlier run (committed with SEFAZ's answer)
        // has no lines: it is still no note of ours to give anything back for.
        const auto contar = [&](const char* Condicao) {
            return VarToInt(Primeiro(Contexto(),
                                     QStringLiteral("select count(*) from notas n where n.chave_acesso = :chave_acesso") +
                                         QLatin1String(Condicao),
                                     chave));
        };
        notaExistia = contar(" and exists (select 1 from notas_items i where i.nota_id = n.id)") > 0;
        if (contar("") == 0) InserirNotaProvisoria(ChaveAcesso);
        auto controlador = std::dynamic_pointer_cast<INFeControladorBase>(Config->CriarControladorNFe());
        if (!controlador) throw EInvalidOperation(QStringLiteral("Controlador de NF-e indisponível"));
        const QString cStat = controlador->ConsultarSituacao(ChaveAcesso)->Root().FirstChild(QStringLiteral("cStat")).Text();
        if (cStat != u"101") {
            const int lote = TNfeProxy::ProximoNumeroLote(1, Contexto());
            controlador->CancelarNFe(ChaveAcesso, ServicosNFe::CnpjEmpresaAtual(Contexto()), Justificativa, Protocolo, lote,
                                     protocoloCanc, xmlEvento, xmlResposta, true);
            // SEFAZ's answer and the event are committed on their own before
            // anything local: once SEFAZ has cancelled, a second run gets 101
            // and never sees them again.
            try {
                Executar(Contexto(),
                         QStringLiteral("update notas set canc_xml = :canc_xml, ped_canc_xml = :ped_canc_xml, "
                                        "num_protocolo_canc = :num_protocolo_canc, justificativa_canc = "
                                        ":justificativa_canc, datahora_canc = :datahora_canc where chave_acesso = "
                                        ":chave_acesso"),
                         {{QStringLiteral("canc_xml"), xmlResposta},
                          {QStringLiteral("ped_canc_xml"), xmlEvento},
                          {QStringLiteral("num_protocolo_canc"), protocoloCanc},
                          {QStringLiteral("justificativa_canc"), Justificativa},
                          {QStringLiteral("datahora_canc"), QVariant::fromValue(Now())},
                          {QStringLiteral("chave_acesso"), ChaveAcesso}});
                FSessao->Commit();
            } catch (...) {
                if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
                const QString causa = MensagemDe(std::current_exception());
                // SEFAZ will answer 101 from now on and never send these again:
                // they go to disk before the user hears of the failure.
                const QString pasta = GuardarXmlsCancelamento(controlador->GetPastaXml(), ChaveAcesso, xmlEvento,
                                                              xmlResposta);
                throw Exception(
                    QString::fromUtf8("A NF-e foi cancelada na SEFAZ (protocolo %1), mas a resposta não pôde ser "
                                      "gravada: %2")
                        .arg(protocoloCanc, causa) +
                    (pasta.isEmpty() ? QString::fromUtf8(". Os XMLs do cancelamento também não puderam ser salvos em "
                                                         "disco.")
                                     : QString::fromUtf8(". Os XMLs do cancelamento foram guardados em %1.").arg(pasta)));
            }
            eventoGravado = true;
            FSessao->StartTransaction();
        }
    } catch (...) {
        if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
        throw;
    }

    // The local stage. After SEFAZ accepted, any failure here leaves what is
    // committed and is only reported: the same request finishes it later.
    QString falha;
    try {
        if (eventoGravado)
            Executar(Contexto(),
                     QStringLiteral("update notas set can_cancel = 'F', astatus = 'X' where chave_acesso = "
                                    ":chave_acesso"),
                     chave);
        TIBSavepoint nfSalva(FSessao->GetTransaction());
        try {
            if (Primeiro(Contexto(), QStringLiteral("select astatus from notas where chave_acesso = :chave_acesso"),
                         chave)
                    .toString()
                    .trimmed() == u"C")
                throw EOperacaoInvalida(QString::fromUtf8(
                    "A nota fiscal informada já está cancelada na SEFAZ e no banco de dados local"));
            CancelarLocal(ChaveAcesso, protocoloCanc, notaExistia, xmlResposta, xmlEvento, Justificativa);
            nfSalva.Release();
        } catch (...) {
            if (!eventoGravado) throw;
            falha = MensagemDe(std::current_exception());
            nfSalva.Rollback();
        }
        FSessao->Commit();
    } catch (...) {
        if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
        if (!eventoGravado) throw;
        if (falha.isEmpty()) falha = MensagemDe(std::current_exception());
    }
    if (!falha.isEmpty())
        Perguntar(OnPergunta,
                  QString::fromUtf8("Ocorreu o seguinte erro durante o cancelamento da NF local, mas a NF foi "
                                    "cancelada na SEFAZ com sucesso: ") +
                      falha,
                  QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
}

// ---------------------------------------------------------------------------------------------------------------
void TServCancelamNFeSai::CancelarLocal(const QString& ChaveAcesso, const QString& ProtocoloCanc, bool NotaExistia,
                                        const QString& XmlCanc, const QString& XmlPedCanc,
                                        const QString& Justificativa) {
    Q_UNUSED(ProtocoloCanc);
    Q_UNUSED(XmlCanc);
    Q_UNUSED(XmlPedCanc);
    Q_UNUSED(Justificativa);
    const TDBContext ctx = Contexto();
    TNotas nota(nullptr, ctx);
    if (!nota.LocalizarPorChaveAcesso(ChaveAcesso, 0)) throw Exception(QString::fromUtf8("Erro: Nota não encontrada."));
    const QString status = nota.GetStatus().trimmed();
    if (status == u"C" || status == u"M") throw Exception(QStringLiteral("Erro: Esta nota já foi cancelada"));
    const int notaId = nota.GetID();
    const QString documento = nota.GetDocumento().trimmed();
    nota.CancelarPorChaveAcesso(ChaveAcesso);
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("NFe Saida Cancelada: N° %s  Emissão: %s Particip.: %s Valor: %s Especie: %s"),
               {documento, FormatDateTime(QStringLiteral("dd/mm/yyyy"), nota.GetDataVendaAsDateTime()),
                nota.GetNomeCliente(), FormatCurr(QStringLiteral("###,###,##0.00"), nota.GetValorContabil()),
                nota.GetEspecie()}),
        EventoCancelamento, *ctx.Transaction);
    TDocumentosFiscais::RegistrarHistorico(notaId, QStringLiteral("NOTA CANCELADA VIA CANCELAMENTO DE NF-e"),
                                           status, UsuarioAtual(), ctx.Transaction);
    if (NotaExistia) {
        EstornarEstoque(nota, ctx);
        TTiposNota tipo(nullptr, ctx);
        if (VazioVariante(nota.GetTipoNotaID()) || !tipo.FindByKey(nota.GetTipoNotaID()))
            throw Exception(QString::fromUtf8("Não foi possível localizar o tipo de nota"));
        const QString atipo = tipo.GetTipo().trimmed();
        if (atipo == u"03")
            Executar(ctx,
                     QStringLiteral("merge into notas_items d using (select id, nqtde, item_ref_id from notas_items "
                                    "where nota_id = :nota_id) s on (d.id = s.item_ref_id) when matched then update "
                                    "set d.qtde_dev = d.qtde_dev - s.nqtde"),
                     {{QStringLiteral("nota_id"), notaId}});
        const QVariant pedido = nota.GetPedidoID();
        if (!VazioVariante(pedido)) {
            const TValores id{{QStringLiteral("id"), pedido}};
            const QVariant numero = Primeiro(ctx, QStringLiteral("select numero from pedidos where id = :id"), id);
            TBasePedidos::RegistrarHistorico(true, QString(), VarToInt(pedido), QStringLiteral("NF CANCELADA"),
                                             QString(), UsuarioAtual(), ctx);
            Executar(ctx, QStringLiteral("update pedidos set  lfaturado = 'F',  nota_id = null where id = :id"), id);
            Executar(ctx,
                     QStringLiteral("update itemspedido set  qtde_atend = 0,  quant_atend = 0 where pedido_id = :id"),
                     id);
            if (Primeiro(ctx, QStringLiteral("select tipo from pedidos where id = :id"), id).toString().trimmed() ==
                u"V") {
                TProdutos produtos(nullptr, ctx, false, 0);
                produtos.RefazerReservasDoPedido(VarToInt(pedido), true, true);
            }
            if (atipo == u"01" && Config && Config->GetRegistrarComissoes() &&
                nota.GetValorComissao() >= UmCentavo) {
                TVendedores vendedores(nullptr, ctx);
                const QVariant vendedor = nota.GetCodVendedor();
                if (VazioVariante(vendedor) || !vendedores.FindByKey(vendedor))
                    throw Exception(QString::fromUtf8("Vendedor não encontrado. Não pode estornar a comissão"));
                const QVariant conta = vendedores.GetContaID();
                TContas contas(nullptr, ctx);
                contas.Direito = QStringLiteral("CANC_NF");
                if (!VazioVariante(conta) && contas.FindByKey(conta)) {
                    if (contas.GetTipo() == tcDebito)
                        throw EOperacaoInvalida(
                            QString::fromUtf8("O tipo de conta do vendedor/corretor deveria ser 'Crédito'"));
                    const QString historico =
                        (QStringLiteral("CANC COMISSAO PV") + FormatFloat(QStringLiteral("0000000000"), VarToFloat(numero)) +
                         QStringLiteral(" CLIENTE: ") +
                         FormatFloat(QStringLiteral("000000"), VarToFloat(nota.GetCodCliente())) +
                         QStringLiteral(" - ") + nota.GetNomeCliente())
                            .left(80);
                    contas.Debitar(historico, UsuarioAtual(), nota.GetValorComissao(), Now(), QVariant(), QVariant());
                }
            }
        }
    }
    Executar(ctx, QStringLiteral("update notas set astatus = :astatus where id = :id"),
             {{QStringLiteral("astatus"), QStringLiteral("C")}, {QStringLiteral("id"), notaId}});
    NotificarNotaCancelada(notaId);
}

void TServCancelamNFeSai::EstornarEstoque(TNotas& Nota, TDBContext Ctx) {
    const QString documento = Nota.GetDocumento().trimmed();
    TTiposNota tipo(nullptr, Ctx);
    if (!VazioVariante(Nota.GetTipoNotaID()) && tipo.FindByKey(Nota.GetTipoNotaID()) &&
        tipo.GetTipo().trimmed() == u"09") {
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8("NF Cancelada S/ MOV ESTOQ. LICIT./ENTRG. FUT.: N° %s"), {documento}),
            EventoCancelamento, *Ctx.Transaction);
        return;
    }
    // The stock may go below zero: what the note took out may be gone again.
    TProdutos produtos(nullptr, Ctx, false, 0);
    produtos.SetVerificarEstoque(false);
    auto fim = qScopeGuard([&] { produtos.SetSetor(1); });
    produtos.SetSetor(Nota.GetSetorID());
    const QString historico = (QStringLiteral("CANC NF ") + documento + u'/' + Nota.GetSerie().trimmed() +
                               QStringLiteral(" DE ") + QString::number(qint64(Trunc(Nota.GetDataVendaAsDateTime()))))
                                  .left(40);
    const bool aguardaMarcacao = Marcado(Nota.FieldByName(QStringLiteral("ag_marc_preco")).Value());
    const bool saida = Nota.GetTipo().trimmed() == u"S";
    IConsultaPtr itens = Sql(Ctx, QStringLiteral("select acodproduto, nqtde from notas_items where nota_id = :nota_id "
                                                 "order by item_id, id"),
                             {{QStringLiteral("nota_id"), Nota.GetID()}});
    itens->Open();
    const int setor = VarToInt(Nota.GetSetorID());
    const QVariant nota = Nota.GetID(), cliente = Nota.GetCodCliente(), fornecedor = Nota.GetCodFornecedor();
    TLoteEstoque lote;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        const QString produto = itens->FieldByName(QStringLiteral("acodproduto")).AsString();
        const double qtde = itens->FieldByName(QStringLiteral("nqtde")).AsFloat();
        lote.Adicionar(produto, setor, [&, produto, qtde] {
            if (!produtos.LocalizarPorCodigo(produto)) throw Exception(QString::fromUtf8("Produto não encontrado"));
            if (aguardaMarcacao) produtos.DisponibilizarEstoque(qtde);
            if (saida)
                produtos.MovimentarComCliente(nota, cliente, Now(), qtde, historico);
            else
                produtos.MovimentarComFornecedor(nota, fornecedor, Now(), -qtde, QVariant(), historico);
        });
    }
    itens->Close();
    lote.Aplicar();
}

void ServicosNFe::GravarRetornoEnvio(int NotaId, bool Contingencia, const TnfeRetornoEnvio& Retorno, TDBContext Ctx) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("update notas set astatus = :astatus, num_protocolo = :num_protocolo, "
                                       "num_recibo = :num_recibo, aut_xml = :aut_xml, aut_xml_t = :aut_xml_t where id "
                                       "= :id"));
    q->ParamByName(QStringLiteral("astatus")).SetAsString(Contingencia ? QStringLiteral("T") : QStringLiteral("E"));
    q->ParamByName(QStringLiteral("num_protocolo")).SetAsString(Retorno.nProt);
    q->ParamByName(QStringLiteral("num_recibo")).SetAsString(Retorno.nRec);
    q->ParamByName(QStringLiteral("aut_xml")).SetValue(XmlGuardado::AutorizacaoNoBlob(Retorno.XmlProtocolo));
    q->ParamByName(QStringLiteral("aut_xml_t")).SetValue(XmlGuardado::AutorizacaoNaLinha(Retorno.XmlProtocolo));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Execute();
}

void ServicosNFe::GravarInutilizacao(IConnectionSession& Sessao, const TInutilizacao& Inutilizacao) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "insert into nfe_inutilizadas (acodempresa, doc_ini, doc_fin, serie, modelo, dh_inut, just_inut, xml_ped, "
        "xml_inut, ano_inut) values (:acodempresa, :doc_ini, :doc_fin, :serie, :modelo, :dh_inut, :just_inut, "
        ":xml_ped, :xml_inut, :ano_inut)"));
    // SEFAZ voided the block for the current company's CNPJ.
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("doc_ini")).SetAsString(Format(QStringLiteral("%.9d"), {Inutilizacao.Inicio}));
    q->ParamByName(QStringLiteral("doc_fin")).SetAsString(Format(QStringLiteral("%.9d"), {Inutilizacao.Termino}));
    q->ParamByName(QStringLiteral("serie")).SetAsString(Format(QStringLiteral("%.3d"), {Inutilizacao.Serie}));
    q->ParamByName(QStringLiteral("modelo")).SetAsString(Inutilizacao.Modelo);
    q->ParamByName(QStringLiteral("dh_inut")).SetValue(QVariant::fromValue(Now()));
    q->ParamByName(QStringLiteral("just_inut")).SetAsString(Inutilizacao.Justificativa);
    q->ParamByName(QStringLiteral("xml_ped")).SetAsString(Inutilizacao.XmlPedido);
    q->ParamByName(QStringLiteral("xml_inut")).SetAsString(Inutilizacao.XmlResposta);
    q->ParamByName(QStringLiteral("ano_inut")).SetAsString(Inutilizacao.Ano);
    q->Execute();
    // A number of the block that a rolled-back save had given back would
    // otherwise go to the next note, which SEFAZ would refuse as voided.
    TSequencias(Sessao.GetDatabase(), Sessao.GetTransaction())
        .EsquecerNumerosInutilizados(Inutilizacao.Modelo, Inutilizacao.Serie, Inutilizacao.Inicio, Inutilizacao.Termino);
}
