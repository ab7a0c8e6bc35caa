#include "uEnvioNFe.h"

#include "dmNotas.h"
#include "uNFeProxy.h"
#include "uNFe_Controlador.h"

#include <DateUtils.h>
#include <IB.h>
#include <IBDatabase.h>
#include <KitDFeUtil.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fbapi.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>
#include <uVarConst.h>
#include <uXmlGuardado.h>

#include <QVariant>

#include <initializer_list>
#include <utility>

namespace uEnvioNFe_impl {

using TParametros = std::initializer_list<std::pair<const char*, QVariant>>;

IConsultaPtr Comando(TDBContext Ctx, const QString& Sql, TParametros Parametros) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(Sql);
    for (const auto& [nome, valor] : Parametros) q->ParamByName(QLatin1String(nome)).SetValue(valor);
    return q;
}

int Executar(TDBContext Ctx, const QString& Sql, TParametros Parametros) {
    IConsultaPtr q = Comando(Ctx, Sql, Parametros);
    q->Execute();
    return q->RowsAffected();
}

QString Empresa() { return DadosEmpresaAtual().Codigo; }

QString Aguardando() { return QString::fromLatin1(EnvioNFe::StatusAguardandoRetorno); }

INFeControladorPtr Controlador(const QString& Modelo) {
    return Modelo == u"65" ? Config->CriarControladorNFCe() : Config->CriarControladorNFe();
}

EnvioNFe::TDesfecho DesfechoDoStatus(const QVariant& Status) {
    using EnvioNFe::TDesfecho;
    if (Status.isNull()) return TDesfecho::Rejeitada;  // the row is gone: undone as rejected
    const QString s = Status.toString().trimmed();
    if (s == Aguardando()) return TDesfecho::Aguardando;
    if (s == TStatusDocFiscal::Denegado()) return TDesfecho::Denegada;
    if (s == TStatusDocFiscal::AguardandoEnvio()) return TDesfecho::Rejeitada;
    return TDesfecho::Autorizada;
}

// The stock of the note's lines given back, as a cancellation gives it (the
// denied number stays, its goods never left): the opposite movement of each
// line in the note's sector, the stock check off. A note type that moves no
// stock ("09") gives nothing back.
void DevolverEstoque(TDBContext Ctx, int NotaID, const QString& Documento) {
    IConsultaPtr nota = Comando(Ctx,
                                QStringLiteral("select n.tipo, n.setor_id, n.acodcliente, n.acodfornecedor, "
                                               "n.ag_marc_preco, n.dvenda, t.atipo from notas n left join tipos_nota t on "
                                               "(t.id = n.tipo_nota_id) where n.id = :id"),
                                {{"id", NotaID}});
    nota->Open();
    if (nota->IsEmpty() || nota->FieldByName(QStringLiteral("atipo")).AsString().trimmed() == u"09") return;
    const bool saida = nota->FieldByName(QStringLiteral("tipo")).AsString().trimmed() == u"S";
    const bool aguardaMarcacao = nota->FieldByName(QStringLiteral("ag_marc_preco")).AsString().trimmed() == u"T";
    const QVariant setor = nota->FieldByName(QStringLiteral("setor_id")).IsNull()
                               ? QVariant(1)
                               : nota->FieldByName(QStringLiteral("setor_id")).Value();
    const QVariant fornecedor = nota->FieldByName(QStringLiteral("acodfornecedor")).Value();
    // The note's own date, as its movements were written.
    const TDateTime data = nota->FieldByName(QStringLiteral("dvenda")).IsNull()
                               ? Now()
                               : nota->FieldByName(QStringLiteral("dvenda")).AsDateTime();
    IConsultaPtr itens = Comando(Ctx,
                                 QStringLiteral("select acodproduto, nqtde from notas_items where nota_id = :id "
                                                "order by item_id, id"),
                                 {{"id", NotaID}});
    itens->Open();
    QList<std::pair<QString, double>> linhas;
    for (itens->First(); !itens->Eof(); itens->Next())
        linhas << std::pair{itens->FieldByName(QStringLiteral("acodproduto")).AsString(),
                            itens->FieldByName(QStringLiteral("nqtde")).AsFloat()};
    if (linhas.isEmpty()) return;
    TProdutos produtos(nullptr, Ctx, false, 0);
    produtos.SetVerificarEstoque(false);
    produtos.SetSetor(setor);
    const QString historico = (QStringLiteral("ESTORNO NF ") + Documento.trimmed()).left(40);
    TLoteEstoque lote;
    for (const auto& [produto, qtde] : linhas)
        lote.Adicionar(produto, setor.toInt(), [&, produto = produto, qtde = qtde] {
            if (!produtos.LocalizarPorCodigo(produto))
                throw Exception(
                    QStringLiteral("Produto %1 da nota não encontrado para o estorno do estoque").arg(produto));
            if (aguardaMarcacao) produtos.DisponibilizarEstoque(qtde);
            if (saida)
                produtos.MovimentarNotaPeloPedido(historico, NotaID, data, qtde, false);
            else
                produtos.MovimentarComFornecedor(NotaID, fornecedor, data, -qtde, QVariant(), historico);
        });
    lote.Aplicar();
}

// The order the note billed open again, as a cancellation leaves it: not
// billed, its lines unattended, a sale order's reservations made again.
void ReabrirPedido(TDBContext Ctx, int NotaID) {
    IConsultaPtr q = Comando(Ctx, QStringLiteral("select pedido_id from notas where id = :id"), {{"id", NotaID}});
    q->Open();
    if (q->IsEmpty() || q->Fields()[0].IsNull()) return;
    const int pedido = q->Fields()[0].AsInteger();
    // Billed by another note since (the order names the note that billed it
    // when it does): left as it is.
    IConsultaPtr p = Comando(Ctx,
                             QStringLiteral("select tipo from pedidos where id = :id and (nota_id is null or "
                                            "nota_id = :nota)"),
                             {{"id", pedido}, {"nota", NotaID}});
    p->Open();
    if (p->IsEmpty()) return;
    const bool venda = p->Fields()[0].AsString().trimmed() == u"V";
    Executar(Ctx, QStringLiteral("update pedidos set lfaturado = 'F', nota_id = null where id = :id"), {{"id", pedido}});
    Executar(Ctx, QStringLiteral("update itemspedido set qtde_atend = 0, quant_atend = 0 where pedido_id = :id"),
             {{"id", pedido}});
    if (venda) TProdutos(nullptr, Ctx, false, 0).RefazerReservasDoPedido(pedido, true, true);
}

// The account movements the note's save posted (its sellers' commissions,
// the payments taken with it, a return's commission taken back), each given
// back by its opposite on the same account, tied to the note too: the
// account's history keeps both and its balance is as before the note.
void EstornarMovimentosContas(TDBContext Ctx, int NotaID, const QString& Direito) {
    IConsultaPtr q = Comando(Ctx,
                             QStringLiteral("select conta_id, valor, descricao, formapgto from historicocontas where "
                                            "nota_id = :id and acodempresa = :empresa order by id"),
                             {{"id", NotaID}, {"empresa", Empresa()}});
    q->Open();
    struct TMovimento {
        QVariant Conta;
        Currency Valor;
        QString Descricao;
        QVariant FormaPgto;
    };
    QList<TMovimento> movimentos;
    for (q->First(); !q->Eof(); q->Next())
        movimentos << TMovimento{q->FieldByName(QStringLiteral("conta_id")).Value(),
                                 q->FieldByName(QStringLiteral("valor")).AsCurrency(),
                                 q->FieldByName(QStringLiteral("descricao")).AsString(),
                                 q->FieldByName(QStringLiteral("formapgto")).Value()};
    if (movimentos.isEmpty()) return;
    TContas contas(nullptr, Ctx);
    contas.NotaID = NotaID;
    contas.Direito = Direito;
    // Only what the note itself posted goes back: an account blocked or
    // at its limit since must not keep the note waiting for ever.
    contas.IgnorarBloqueio = true;
    contas.VerificarLimite = false;
    const int usuario = UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0;
    for (const TMovimento& m : movimentos) {
        if (!contas.FindByKey(m.Conta))
            throw Exception(QStringLiteral("Conta %1 de um lançamento da nota não encontrada para o estorno")
                                .arg(m.Conta.toString()));
        const QString historico = (QStringLiteral("ESTORNO ") + m.Descricao.trimmed()).left(80);
        if (m.Valor > Currency())
            contas.Debitar(historico, usuario, m.Valor, Now(), m.FormaPgto, QVariant());
        else
            contas.Creditar(historico, usuario, m.Valor, Now(), m.FormaPgto, QVariant());
    }
}

// The marks the note's save left on rows of others: the cash entries of its
// order let go of it, the titles of the coupon it was issued for lose its
// number, and its own commission columns (header and lines) come back to
// zero, so that no commission report counts a note that never was.
void DesfazerVinculos(TDBContext Ctx, int NotaID) {
    IConsultaPtr nota = Comando(Ctx,
                                QStringLiteral("select cupom_id, serie, documento from notas where id = :id and "
                                               "acodempresa = :empresa"),
                                {{"id", NotaID}, {"empresa", Empresa()}});
    nota->Open();
    if (nota->IsEmpty()) return;
    Executar(Ctx, QStringLiteral("update movcaixa set nota_id = null where nota_id = :id"), {{"id", NotaID}});
    if (!nota->FieldByName(QStringLiteral("cupom_id")).IsNull()) {
        // The text EmissaoCupom::AnotarNotaNosTitulos appended, the number as
        // the screen held it (nine digits) or as the row keeps it.
        const QString serie =
            QStringLiteral("%1").arg(nota->FieldByName(QStringLiteral("serie")).AsString().trimmed().toInt(), 3, 10,
                                     QLatin1Char('0'));
        const int numero = nota->FieldByName(QStringLiteral("documento")).AsInteger();
        for (const QString& documento : {QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')), QString::number(numero)})
            Executar(Ctx,
                     QStringLiteral("update contasreceber set observacao = replace(observacao, :texto, '') where "
                                    "venda_id = :cupom and acodempresa = :empresa and observacao containing :texto"),
                     {{"texto", QStringLiteral(" \r\nNFE %1-%2").arg(serie, documento)},
                      {"cupom", nota->FieldByName(QStringLiteral("cupom_id")).Value()},
                      {"empresa", Empresa()}});
    }
    Executar(Ctx,
             QStringLiteral("update notas set nvalorcomissao = 0, nvalorcomissao_corretor = 0 where id = :id and "
                            "(coalesce(nvalorcomissao, 0) <> 0 or coalesce(nvalorcomissao_corretor, 0) <> 0)"),
             {{"id", NotaID}});
    Executar(Ctx,
             QStringLiteral("update notas_items set nvr_comissao_vend = 0, nvr_comissao_corr = 0 where nota_id = :id "
                            "and (coalesce(nvr_comissao_vend, 0) <> 0 or coalesce(nvr_comissao_corr, 0) <> 0)"),
             {{"id", NotaID}});
}

// What the emission wrote for a note SEFAZ did not authorise: its stock
// given back, the titles it created removed (an order's own titles only
// let go of it), its cheques, payables and history removed, the account
// movements it posted given back, the marks it left on others' rows taken
// away, its order open again. A title of the note already paid stops it:
// money was taken against it.
void DesfazerEmissao(TDBContext Ctx, int NotaID, const QString& Documento, const QString& Direito) {
    const TParametros nota{{"id", NotaID}, {"empresa", Empresa()}};
    IConsultaPtr pagos = Comando(Ctx,
                                 QStringLiteral("select count(*) from contasreceber where venda_id = :id and "
                                                "acodempresa = :empresa and pedido_id is null and "
                                                "coalesce(valor_pago, 0) <> 0"),
                                 nota);
    pagos->Open();
    if (pagos->Fields()[0].AsInteger() > 0)
        throw Exception(QStringLiteral("A nota %1 tem títulos a receber já pagos: estorne os pagamentos antes de "
                                       "desfazer a emissão.")
                            .arg(Documento.trimmed()));
    DevolverEstoque(Ctx, NotaID, Documento);
    Executar(Ctx,
             QStringLiteral("update contasreceber set venda_id = null where venda_id = :id and acodempresa = :empresa "
                            "and pedido_id is not null"),
             nota);
    Executar(Ctx, QStringLiteral("delete from contasreceber where venda_id = :id and acodempresa = :empresa"), nota);
    Executar(Ctx, QStringLiteral("delete from contaspagar where nota_id = :id and acodempresa = :empresa"), nota);
    // The card receipts of the sale go with the administrator's titles above.
    Executar(Ctx, QStringLiteral("delete from recbto_eletr where nota_id = :id and acodempresa = :empresa"), nota);
    Executar(Ctx, QStringLiteral("delete from notas_cheques where nota_id = :id"), {{"id", NotaID}});
    Executar(Ctx, QStringLiteral("delete from notas_hist where nota_id = :id"), {{"id", NotaID}});
    EstornarMovimentosContas(Ctx, NotaID, Direito);
    DesfazerVinculos(Ctx, NotaID);
    ReabrirPedido(Ctx, NotaID);
}

// A rejected note leaves nothing: the screen that holds it sends it again.
void RemoverNota(TDBContext Ctx, int NotaID) {
    Executar(Ctx, QStringLiteral("update produtos_lotes_seriais set utilizado = 'F', nota_id = null where nota_id = :id"),
             {{"id", NotaID}});
    for (const char* tabela : {"notas_pgtos", "notas_items", "notas_ref"})
        Executar(Ctx, QStringLiteral("delete from %1 where nota_id = :id").arg(QLatin1String(tabela)),
                 {{"id", NotaID}});
    Executar(Ctx, QStringLiteral("delete from notas where id = :id and acodempresa = :empresa"),
             {{"id", NotaID}, {"empresa", Empresa()}});
}

// SEFAZ's code and reason of a refusal, for the user who finds the note
// kept: what to correct before it goes again, or why its number is voided.
void AnotarRejeicao(TDBContext Ctx, int NotaID, const EnvioNFe::TResposta& Resposta) {
    const TnfeRetornoEnvio& r = Resposta.Retorno;
    QString motivo = r.xMotivo.trimmed().isEmpty() ? Resposta.Falha.trimmed() : r.xMotivo.trimmed();
    if (!r.SituacaoDuplicada.isEmpty()) motivo += QStringLiteral(" ") + r.SituacaoDuplicada;
    const int codigo = r.cStat.trimmed().toInt();
    Executar(Ctx,
             QStringLiteral("update notas set rejeicao_cstat = :cstat, rejeicao_motivo = :motivo where id = :id and "
                            "acodempresa = :empresa"),
             {{"cstat", codigo > 0 ? QVariant(codigo) : QVariant()},
              {"motivo", motivo.left(1000)},
              {"id", NotaID},
              {"empresa", Empresa()}});
}

// A rejected sale note nobody holds: what the sale wrote is undone as for a
// denial, the note itself stays with its lines, key and text, back to be
// sent (status "V"), for the user to correct and send again or to void its
// number. Removed, its number would be a gap nobody was told of.
void GuardarRejeitada(TDBContext Ctx, int NotaID) {
    Executar(Ctx,
             QStringLiteral("update notas set astatus = :status where id = :id and acodempresa = :empresa"),
             {{"status", TStatusDocFiscal::AguardandoEnvio()}, {"id", NotaID}, {"empresa", Empresa()}});
}

// A return's note belongs to the return, which wrote its stock and credit
// in a commit of its own and keeps it pending until SEFAZ authorises it:
// nothing of the return is undone here.
bool NotaDeDevolucao(TDBContext Ctx, int NotaID) {
    IConsultaPtr q = Comando(Ctx,
                             QStringLiteral("select count(*) from devolucoes where nota_id = :id and "
                                            "acodempresa = :empresa"),
                             {{"id", NotaID}, {"empresa", Empresa()}});
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

// Back to what the return stored: a note to be sent, no key nor text.
void VoltarParaEnvio(TDBContext Ctx, int NotaID) {
    Executar(Ctx,
             QStringLiteral("update notas set astatus = :status, chave_acesso = null, nfe_xml = null, nfe_xml_z = null, nfe_xml_cert = null "
                            "where id = :id "
                            "and acodempresa = :empresa"),
             {{"status", TStatusDocFiscal::AguardandoEnvio()}, {"id", NotaID}, {"empresa", Empresa()}});
}

EnvioNFe::TResposta Responder(const std::function<int(EnvioNFe::TResposta&)>& Pedido) {
    EnvioNFe::TResposta r;
    try {
        r.Resultado = Pedido(r);
        r.Respondeu = true;
    } catch (const ENfeRejeitadaException& e) {
        // The proxy's "nothing came back" carries no status of SEFAZ's (-1).
        r.Respondeu = e.Codigo() > 0;
        r.Resultado = -2;
        r.Falha = e.Message();
        if (r.Respondeu) r.Retorno.cStat = QString::number(e.Codigo());
    } catch (const ENfeException& e) {
        // The batch itself refused: SEFAZ answered, the note was not taken.
        r.Respondeu = true;
        r.Resultado = -2;
        r.Falha = e.Message();
        r.Retorno.cStat = QString::number(e.Codigo());
    }
    return r;
}

}  // namespace uEnvioNFe_impl

namespace env = uEnvioNFe_impl;

namespace EnvioNFe {

TNotaPreparada Preparar(TDBContext Ctx, int NotaID, const TPergunta& Pergunta) {
    // The signing reads the note into it.
    TNotas notas(nullptr, Ctx, TNotas::TFilhosFechados{});
    notas.OnPergunta = Pergunta;
    TNotas::TNFeAssinada assinada;
    notas.AssinarNFe(NotaID, assinada);
    const XmlGuardado::TGuardado guardado = XmlGuardado::Guardar(assinada.Xml);
    XmlGuardado::GuardarCertificado(Ctx, guardado);
    // Every note's same statement, kept prepared by the attachment: a data
    // set and its provider made for one update would cost more than it.
    fb::Transaction& transacao = Ctx.Transaction->Handle();
    const qint64 gravadas = IBCall([&] {
        return Ctx.Database->Attachment()
            .Prepare(transacao,
                     QStringLiteral("update notas set chave_acesso = :chave, nfe_xml = null, nfe_xml_z = :xml, "
                                    "nfe_xml_cert = :cert, astatus = :status where id = :id and acodempresa = :empresa"))
            ->Execute(transacao, {{QStringLiteral("chave"), assinada.Chave},
                                  {QStringLiteral("xml"), guardado.Comprimido},
                                  {QStringLiteral("cert"), guardado.Hash},
                                  {QStringLiteral("status"), env::Aguardando()},
                                  {QStringLiteral("id"), NotaID},
                                  {QStringLiteral("empresa"), env::Empresa()}});
    });
    if (gravadas == 0) throw Exception(QStringLiteral("Nota não encontrada"));
    return {NotaID, assinada.Chave, assinada.Xml, assinada.Modelo, assinada.Ambiente, true, assinada.Controlador};
}

TResposta Enviar(const TNotaPreparada& Nota) {
    GetLogger()->Debug(QStringLiteral("Enviando a NF-e guardada %1").arg(Nota.Chave));
    return env::Responder([&](TResposta& R) {
        return TNfeProxy::EnviarNFeAssinada(Nota.Controlador ? Nota.Controlador : env::Controlador(Nota.Modelo),
                                            Nota.Chave, Nota.Xml, R.NumLote, R.Retorno, Nota.Ambiente, Nota.Conferida);
    });
}

TResposta Consultar(const TNotaPreparada& Nota) {
    TResposta r;
    try {
        const auto base = std::dynamic_pointer_cast<INFeControladorBase>(
            Nota.Controlador ? Nota.Controlador : env::Controlador(Nota.Modelo));
        if (!base) throw EInvalidOperation(QStringLiteral("NF-e query: the controller has no situation query"));
        const auto resposta = base->ConsultarSituacao(Nota.Chave);
        r.Respondeu = true;
        if (LerProtocoloNFe(resposta->Root(), Nota.Chave, Nota.Ambiente, r.Retorno)) {
            r.Resultado = TNfeProxy::ResultadoDoProtocolo(ProtocoloAutorizaUso(r.Retorno.cStat), r.Retorno.cStat);
        } else {
            // No protocol: SEFAZ never took the note (217) or refused it.
            r.Resultado = -2;
            const TKitXmlElement raiz = resposta->Root();
            const auto texto = [&raiz](const QString& Nome) {
                const TKitXmlElement e = raiz ? raiz.FirstChild(Nome) : TKitXmlElement();
                return e ? e.Text().trimmed() : QString();
            };
            r.Retorno.cStat = texto(QStringLiteral("cStat"));
            r.Retorno.xMotivo = texto(QStringLiteral("xMotivo"));
        }
    } catch (const EnfeCoreError&) {
        throw;
    } catch (const Exception& e) {
        GetLogger()->LogException(e);
        r.Respondeu = false;
        r.Falha = e.Message();
    }
    return r;
}

TDesfecho Gravar(const TNotaPreparada& Nota, const TResposta& Resposta, TRejeicao Rejeicao) {
    if (!Resposta.Respondeu) return TDesfecho::Aguardando;
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    const TDBContext ctx = sessao->Contexto();
    const auto situacao = [&](bool Trancar) {
        IConsultaPtr q = env::Comando(ctx,
                                      QStringLiteral("select astatus, documento from notas where id = :id and "
                                                     "acodempresa = :empresa") +
                                          (Trancar ? QStringLiteral(" with lock") : QString()),
                                      {{"id", Nota.NotaID}, {"empresa", env::Empresa()}});
        q->Open();
        return q;
    };
    try {
        const TnfeRetornoEnvio& r = Resposta.Retorno;
        if (Resposta.Resultado >= 0) {
            // The authorisation takes the row by its own update, made only
            // while the note is still "R": two stations settling it store one
            // answer, as a lock would make them, without the lock's record
            // version (two page writes of every note emitted).
            const QString status = Resposta.Resultado == 1 ? QStringLiteral("T")
                                   : Nota.Modelo == u"65"  ? QStringLiteral("P")
                                                           : QStringLiteral("E");
            TNotas::TEnvioAutorizado envio{Resposta.NumLote, r.nRec, Nota.Chave, Nota.Xml, status, true};
            envio.SomenteComStatus = env::Aguardando();
            // No note object: the authorisation is one update, and every note takes this road.
            if (TNotas::GravarEmissaoAutorizada(ctx, Nota.NotaID, envio, r.nProt, r.XmlProtocolo)) {
                sessao->Commit();
                return TDesfecho::Autorizada;
            }
            IConsultaPtr atual = situacao(false);
            const TDesfecho desfecho =
                env::DesfechoDoStatus(atual->IsEmpty() ? QVariant() : atual->FieldByName(QStringLiteral("astatus")).Value());
            sessao->Rollback();
            return desfecho;
        }
        // The row taken first: two stations settling the same note store one answer.
        IConsultaPtr atual = situacao(true);
        if (atual->IsEmpty() || atual->FieldByName(QStringLiteral("astatus")).AsString().trimmed() != env::Aguardando()) {
            const TDesfecho desfecho =
                env::DesfechoDoStatus(atual->IsEmpty() ? QVariant() : atual->FieldByName(QStringLiteral("astatus")).Value());
            sessao->Rollback();
            return desfecho;
        }
        const QString documento = atual->FieldByName(QStringLiteral("documento")).AsString();
        // Its statements only: the rows of a note read whole are not wanted.
        TNotas notas(nullptr, ctx, TNotas::TFilhosFechados{});
        TDesfecho desfecho;
        if (Resposta.Resultado == -1) {
            notas.DenegarNota(Nota.NotaID, Resposta.NumLote, r.nRec, Nota.Chave, Nota.Xml, r.nProt, r.XmlProtocolo);
            if (!env::NotaDeDevolucao(ctx, Nota.NotaID)) env::DesfazerEmissao(ctx, Nota.NotaID, documento, Nota.Direito);
            desfecho = TDesfecho::Denegada;
        } else if (env::NotaDeDevolucao(ctx, Nota.NotaID)) {
            env::VoltarParaEnvio(ctx, Nota.NotaID);
            env::AnotarRejeicao(ctx, Nota.NotaID, Resposta);
            desfecho = TDesfecho::Rejeitada;
        } else {
            env::DesfazerEmissao(ctx, Nota.NotaID, documento, Nota.Direito);
            if (Rejeicao == TRejeicao::Remover) {
                env::RemoverNota(ctx, Nota.NotaID);
            } else {
                env::GuardarRejeitada(ctx, Nota.NotaID);
                env::AnotarRejeicao(ctx, Nota.NotaID, Resposta);
            }
            desfecho = TDesfecho::Rejeitada;
        }
        sessao->Commit();
        return desfecho;
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        throw;
    }
}

void EnviarEGravar(const TNotaPreparada& Nota) {
    const TResposta resposta = Enviar(Nota);
    TDesfecho desfecho;
    try {
        desfecho = Gravar(Nota, resposta);
    } catch (const EPosAutorizacaoNfeError&) {
        throw;
    } catch (const Exception& e) {
        // The answer is SEFAZ's whatever failed here: the note stays "R" and
        // is settled by the situation of its key.
        GetLogger()->LogException(e);
        if (resposta.Resultado >= 0) throw EPosAutorizacaoNfeError(
            QStringLiteral("A NF-e foi autorizada na SEFAZ, mas não foi possível gravar a autorização: %1\r\n"
                           "A nota fica aguardando retorno e será conferida na SEFAZ na próxima abertura da "
                           "emissão ou pela Consulta de Notas Fiscais.")
                .arg(e.Message()));
        throw ENfeAguardandoRetorno(
            QStringLiteral("A resposta da SEFAZ não pôde ser gravada: %1\r\nA nota fica aguardando retorno e será "
                           "conferida na SEFAZ na próxima abertura da emissão ou pela Consulta de Notas Fiscais.")
                .arg(e.Message()));
    }
    const TnfeRetornoEnvio& r = resposta.Retorno;
    switch (desfecho) {
        case TDesfecho::Autorizada:
            return;
        case TDesfecho::Denegada:
            throw EnfeDenegadaException(r.cStat.toInt(), Config->GetAmbiente(), Nota.NotaID, resposta.NumLote,
                                        Nota.Xml, r.XmlProtocolo, r.nProt, r.nRec, Nota.Chave);
        case TDesfecho::Aguardando:
            throw ENfeAguardandoRetorno(
                QStringLiteral("A SEFAZ não respondeu ao envio da NF-e: %1\r\nA nota fica aguardando retorno e "
                               "será conferida na SEFAZ na próxima abertura da emissão ou pela Consulta de Notas "
                               "Fiscais.")
                    .arg(resposta.Falha));
        case TDesfecho::Rejeitada:
            break;
    }
    ENfeRejeitadaException e(r, Nota.Xml);
    if (!resposta.Falha.isEmpty()) e.SetMessage(resposta.Falha);
    throw e;
}

TDesfecho Resolver(int NotaID, const QString& Direito) {
    TNotaPreparada nota;
    QVariant status;
    Connection->Ler([&](IConnectionSession& Sessao) {
        IConsultaPtr q = env::Comando(Sessao.Contexto(),
                                      QStringLiteral("select astatus, chave_acesso, ") + XmlGuardado::Colunas() +
                                          QStringLiteral(", modelo, ambiente "
                                                         "from notas where id = :id and acodempresa = :empresa"),
                                      {{"id", NotaID}, {"empresa", env::Empresa()}});
        q->Open();
        if (q->IsEmpty()) return;
        status = q->FieldByName(QStringLiteral("astatus")).Value();
        nota = {NotaID, q->FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed(),
                XmlGuardado::Ler(q->FieldByName(QStringLiteral("nfe_xml")).Value(),
                                 q->FieldByName(QStringLiteral("nfe_xml_z")).Value(),
                                 q->FieldByName(QStringLiteral("nfe_xml_cert")).Value(), QString::number(NotaID)),
                q->FieldByName(QStringLiteral("modelo")).AsString().trimmed(),
                q->FieldByName(QStringLiteral("ambiente")).AsInteger()};
    });
    const TDesfecho atual = env::DesfechoDoStatus(status);
    if (atual != TDesfecho::Aguardando) return atual;
    nota.Direito = Direito;
    // The environment the emission wrote into the note: the station's for its model.
    if (nota.Ambiente != 1 && nota.Ambiente != 2)
        nota.Ambiente = nota.Modelo == u"65" ? Config->NFCeConfig.GetAmbiente() : Config->GetAmbiente();
    // The query and the send that may follow it go through one controller,
    // made of the settings row read once; one that cannot be made is left to
    // the query, which tells it as no answer, as it always has.
    try {
        nota.Controlador = env::Controlador(nota.Modelo);
    } catch (const EnfeCoreError&) {
        throw;
    } catch (const Exception&) {
    }
    TResposta resposta = Consultar(nota);
    // SEFAZ does not know the key: the kept text never reached it, and goes now.
    if (resposta.Respondeu && resposta.Resultado == -2 && resposta.Retorno.nProt.isEmpty() &&
        resposta.Retorno.cStat == u"217")
        resposta = Enviar(nota);
    // No screen holds the note any more: a rejection keeps it for the user.
    return Gravar(nota, resposta, TRejeicao::Guardar);
}

QList<int> Aguardando() {
    QList<int> ids;
    Connection->Ler([&](IConnectionSession& Sessao) {
        IConsultaPtr q = env::Comando(Sessao.Contexto(),
                                      QStringLiteral("select id from notas where acodempresa = :empresa and astatus = "
                                                     ":status order by id"),
                                      {{"empresa", env::Empresa()}, {"status", env::Aguardando()}});
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) ids << q->FieldByName(QStringLiteral("id")).AsInteger();
    });
    return ids;
}

namespace {

// The kept rejected note NotaID as the user is told of it; empty when there
// is no such note, or when Enviavel and the note may go again as it stands
// (it is not waiting, SEFAZ never refused it, or it is a return's).
QString RejeicaoGuardada(int NotaID, bool Enviavel) {
    QString texto;
    Connection->Ler([&](IConnectionSession& Sessao) {
        IConsultaPtr q = env::Comando(Sessao.Contexto(),
                                      QStringLiteral("select documento, serie, astatus, rejeicao_cstat, rejeicao_motivo "
                                                     "from notas where id = :id and acodempresa = :empresa"),
                                      {{"id", NotaID}, {"empresa", env::Empresa()}});
        q->Open();
        if (q->IsEmpty()) return;
        const QString status = q->FieldByName(QStringLiteral("astatus")).AsString().trimmed();
        if (Enviavel && (status != TStatusDocFiscal::AguardandoEnvio() ||
                         q->FieldByName(QStringLiteral("rejeicao_cstat")).IsNull() ||
                         env::NotaDeDevolucao(Sessao.Contexto(), NotaID)))
            return;
        texto = QStringLiteral("NF-e %1 série %2 rejeitada pela SEFAZ: %3-%4. A nota foi guardada com o motivo e o "
                               "que a venda gravou (estoque, títulos, caixa) foi desfeito: lance a venda de novo "
                               "ou inutilize o número.")
                    .arg(q->FieldByName(QStringLiteral("documento")).AsString().trimmed(),
                         q->FieldByName(QStringLiteral("serie")).AsString().trimmed(),
                         q->FieldByName(QStringLiteral("rejeicao_cstat")).AsString().trimmed(),
                         q->FieldByName(QStringLiteral("rejeicao_motivo")).AsString().trimmed());
    });
    return texto;
}

}  // namespace

QString DescreverRejeicao(int NotaID) { return RejeicaoGuardada(NotaID, false); }

QString RecusaDeReenvio(int NotaID) { return RejeicaoGuardada(NotaID, true); }

int ResolverAguardando(const QString& Direito, QStringList* Rejeitadas) {
    int restantes = 0;
    for (const int id : Aguardando()) {
        try {
            const TDesfecho desfecho = Resolver(id, Direito);
            if (desfecho == TDesfecho::Aguardando) ++restantes;
            if (desfecho == TDesfecho::Rejeitada && Rejeitadas) Rejeitadas->append(DescreverRejeicao(id));
        } catch (const Exception& e) {
            GetLogger()->LogException(e);
            ++restantes;
        }
    }
    return restantes;
}

}  // namespace EnvioNFe
