#include "uSolicitacaoTroca.h"

#include <IBDatabase.h>
#include <IBSQL.h>
#include "uDevolucoesSql.h"
#include <Variants.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <dmEmpresas.h>
#include <uEventos.h>

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

namespace uSolicitacaoTroca_impl {

using uDevolucoesSql::Comando;
using uDevolucoesSql::Contexto;
using uDevolucoesSql::Usuario;

QString Qtde(double Valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 3); }

QString NomeCliente(TDBContext Ctx, int Cliente) {
    auto q = Comando(Ctx, QStringLiteral("select anome from cliente where acodcliente = :c"));
    q->ParamByName(QStringLiteral("c")).SetAsInteger(Cliente);
    q->ExecQuery();
    return q->Eof() ? QString() : q->Fields()[0].AsString();
}

QString DescricaoProduto(TDBContext Ctx, const QString& Produto) {
    auto q = Comando(Ctx, QStringLiteral("select adescricao from produtos where acodproduto = :p"));
    q->ParamByName(QStringLiteral("p")).SetAsString(Produto);
    q->ExecQuery();
    return q->Eof() ? QString() : q->Fields()[0].AsString();
}

const char* const NomesMotivos[][2] = {{"DT", "Desistência"},
                                       {"DF", "Defeito"},
                                       {"DP", "Desacordo com o pedido"},
                                       {"TR", "Troca"},
                                       {"IS", "Insatisfação"},
                                       {"NC", "Não cumprimento da oferta"},
                                       {"OU", "Outro"}};

}  // namespace uSolicitacaoTroca_impl

using namespace uSolicitacaoTroca_impl;

TSolicitacaoTroca TSolicitacaoTroca::Nova() {
    TSolicitacaoTroca s;
    s.Empresa = CodigoEmpresaAtual();
    s.DhLanc = Now();
    s.AtendenteId = Usuario(-1);
    return s;
}

QString TSolicitacaoTroca::DescricaoTipo(const QString& Tipo) {
    const QString t = Tipo.trimmed().toUpper();
    if (t == QLatin1String("D")) return QString::fromUtf8("Solicitação de Devolução");
    if (t == QLatin1String("T")) return QString::fromUtf8("Solicitação de Troca");
    throw uAppCore::EValidationError(QString::fromUtf8("Tipo de solicitação não implementado."));
}

QString TSolicitacaoTroca::DescricaoStatus(const QString& Status) {
    const QString s = Status.trimmed();
    if (s == QLatin1String("A")) return QString::fromUtf8("Ag. Aprovação");
    if (s == QLatin1String("P")) return QStringLiteral("Aprovada");
    if (s == QLatin1String("B")) return QStringLiteral("Baixada");
    if (s == QLatin1String("C")) return QStringLiteral("Cancelada");
    return QString();
}

QString TSolicitacaoTroca::DescricaoMotivo(const QString& Motivo) {
    for (const auto& m : NomesMotivos)
        if (Motivo.trimmed() == QLatin1String(m[0])) return QString::fromUtf8(m[1]);
    return QString();
}

QStringList TSolicitacaoTroca::Motivos() {
    QStringList l;
    for (const auto& m : NomesMotivos) l << QLatin1String(m[0]);
    return l;
}

void TSolicitacaoTroca::Validar(TDBContext Ctx) const {
    Ctx = Contexto(Ctx);
    using uAppCore::EValidationError;
    if (Status == QLatin1String("B"))
        throw EValidationError(QString::fromUtf8("Erro: Não é possível alterar uma solicitação já baixada"));
    if (DescricaoStatus(Status).isEmpty())
        throw EValidationError(QString::fromUtf8("Erro: Valor do campo status inválido"));
    if (Tipo != QLatin1String("D") && Tipo != QLatin1String("T"))
        throw EValidationError(QString::fromUtf8("Erro: Valor do campo tipo inválido"));
    if (ClienteId <= 0) throw EValidationError(QStringLiteral("Informe o Cliente e tente novamente"));
    if (DescricaoMotivo(Motivo).isEmpty())
        throw EValidationError(QString::fromUtf8("Erro: Valor do campo motivo inválido"));
    if (DhLanc.Value() == 0)
        throw EValidationError(QString::fromUtf8("Informe a data da emissão do documento e tente novamente."));
    if (Itens.isEmpty()) throw EValidationError(QStringLiteral("Erro: Nenhum item foi informado"));
    for (const TItemSolicitacaoTroca& i : Itens)
        if (!(i.Qtde > 0))
            throw EValidationError(
                Format(QString::fromUtf8("Erro: Valor do campo %s inválido: (%s)."), {QStringLiteral("Qtde"), Qtde(i.Qtde)}));
    if (NotaVendaId <= 0) return;
    // What the sale still holds of each product: sold less already returned,
    // less what other open requests on the same sale already ask for.
    QHash<QString, double> pedido;
    for (const TItemSolicitacaoTroca& i : Itens) pedido[i.Produto.trimmed()] += i.Qtde;
    auto vendido = Comando(Ctx, QStringLiteral(
        "select sum(coalesce(ni.nqtde, 0)), sum(coalesce(ni.qtde_dev, 0)) from notas_items ni inner join notas n on "
        "(n.id = ni.nota_id) where ni.nota_id = :nota and ni.acodproduto = :produto and n.acodempresa = :empresa"));
    auto outras = Comando(Ctx, QStringLiteral(
        "select sum(i.qtde) from solicitacoes_troca_items i inner join solicitacoes_troca s on (s.id = "
        "i.solic_troca_id) where s.nota_venda_id = :nota and i.acodproduto = :produto and s.status in ('A', 'P') and "
        "s.id <> :id"));
    for (auto it = pedido.cbegin(); it != pedido.cend(); ++it) {
        vendido->ParamByName(QStringLiteral("nota")).SetAsInteger(NotaVendaId);
        vendido->ParamByName(QStringLiteral("produto")).SetAsString(it.key());
        vendido->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
        vendido->ExecQuery();
        const double qtdeVendida = vendido->Fields()[0].AsFloat();
        const double devolvida = vendido->Fields()[1].AsFloat();
        vendido->Close();
        outras->ParamByName(QStringLiteral("nota")).SetAsInteger(NotaVendaId);
        outras->ParamByName(QStringLiteral("produto")).SetAsString(it.key());
        outras->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
        outras->ExecQuery();
        const double jaPedida = outras->Fields()[0].AsFloat();
        outras->Close();
        if (qtdeVendida <= 0)
            throw EValidationError(Format(QString::fromUtf8("O produto %s não consta na venda informada"), {it.key()}));
        if (devolvida >= qtdeVendida - 0.0005)
            throw EValidationError(
                Format(QString::fromUtf8("O produto %s já foi devolvido por inteiro nesta venda"), {it.key()}));
        const double disponivel = qtdeVendida - devolvida - jaPedida;
        if (it.value() > disponivel + 0.0005)
            throw EValidationError(Format(
                QString::fromUtf8("A quantidade do produto %s (%s) é maior do que a vendida e ainda não devolvida "
                                  "(%s)"),
                {it.key(), Qtde(it.value()), Qtde(std::max(disponivel, 0.0))}));
    }
}

void TSolicitacaoTroca::RegistrarHistorico(int SolicitacaoId, const QString& Texto, TDBContext Ctx, int UsuarioId,
                                           const QString& Status) {
    Ctx = Contexto(Ctx);
    auto q = Comando(Ctx, QStringLiteral("select status from solicitacoes_troca where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(SolicitacaoId);
    q->ExecQuery();
    if (q->Eof()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Solicitação não encontrada"));
    const QString atual = q->Fields()[0].AsString();
    q->Close();
    auto h = Comando(Ctx, QStringLiteral("insert into solicitacoes_troca_hist (solic_troca_id, data_hora, observacoes, "
                                         "status, usuario_id) values (:solic_troca_id, 'now', :observacoes, :status, "
                                         ":usuario_id)"));
    h->ParamByName(QStringLiteral("solic_troca_id")).SetAsInteger(SolicitacaoId);
    h->ParamByName(QStringLiteral("observacoes")).SetAsString(Texto);
    h->ParamByName(QStringLiteral("status")).SetAsString(Status.trimmed().isEmpty() ? atual : Status);
    h->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(Usuario(UsuarioId));
    h->ExecQuery();
}

bool TSolicitacaoTroca::Carregar(int Numero, TDBContext Ctx) {
    Ctx = Contexto(Ctx);
    auto q = Comando(Ctx, QStringLiteral("select acodempresa, tipo, status, motivo, cliente_id, atendente_id, "
                                         "observacoes, dh_lanc, nota_venda_id from solicitacoes_troca where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Numero);
    q->ExecQuery();
    if (q->Eof()) return false;
    Id = Numero;
    Empresa = q->Fields()[0].AsString().trimmed();
    Tipo = q->Fields()[1].AsString().trimmed();
    Status = q->Fields()[2].AsString().trimmed();
    Motivo = q->Fields()[3].AsString().trimmed();
    ClienteId = q->Fields()[4].AsInteger();
    AtendenteId = q->Fields()[5].AsInteger();
    Observacoes = q->Fields()[6].AsString();
    DhLanc = q->Fields()[7].AsDateTime();
    NotaVendaId = q->Fields()[8].AsInteger();
    q->Close();
    Itens.clear();
    auto i = Comando(Ctx, QStringLiteral("select item_id, acodproduto, qtde, un from solicitacoes_troca_items where "
                                         "solic_troca_id = :id order by item_id"));
    i->ParamByName(QStringLiteral("id")).SetAsInteger(Numero);
    for (i->ExecQuery(); !i->Eof(); i->Next())
        Itens.append(TItemSolicitacaoTroca{i->Fields()[0].AsInteger(), i->Fields()[1].AsString().trimmed(),
                                           i->Fields()[2].AsFloat(), i->Fields()[3].AsString().trimmed()});
    return true;
}

int TSolicitacaoTroca::Gravar(TDBContext Ctx) {
    Ctx = Contexto(Ctx);
    Validar(Ctx);
    TSolicitacaoTroca antes;
    const bool nova = Id <= 0 || !antes.Carregar(Id, Ctx);
    if (!nova && antes.Status == QLatin1String("B"))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Erro: Não é possível alterar uma solicitação já baixada"));
    TIBSavepoint ponto(*Ctx.Transaction);
    if (nova) {
        auto g = Comando(Ctx, QStringLiteral("select gen_id(gen_solicitacoes_troca_id, 1) from rdb$database"));
        g->ExecQuery();
        Id = g->Fields()[0].AsInteger();
        g->Close();
        DhLanc = Now();
    }
    auto c = Comando(Ctx, QStringLiteral("update or insert into solicitacoes_troca (id, acodempresa, tipo, status, "
                                         "motivo, cliente_id, atendente_id, observacoes, dh_lanc, nota_venda_id) "
                                         "values (:id, :empresa, :tipo, :status, :motivo, :cliente, :atendente, :obs, "
                                         ":dh_lanc, :nota) matching (id)"));
    c->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    c->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    c->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    c->ParamByName(QStringLiteral("status")).SetAsString(Status);
    c->ParamByName(QStringLiteral("motivo")).SetAsString(Motivo);
    c->ParamByName(QStringLiteral("cliente")).SetAsInteger(ClienteId);
    c->ParamByName(QStringLiteral("atendente")).SetAsInteger(AtendenteId);
    c->ParamByName(QStringLiteral("obs")).SetAsString(Observacoes);
    c->ParamByName(QStringLiteral("dh_lanc")).SetAsDateTime(DhLanc);
    if (NotaVendaId > 0)
        c->ParamByName(QStringLiteral("nota")).SetAsInteger(NotaVendaId);
    else
        c->ParamByName(QStringLiteral("nota")).SetValue(QVariant());
    c->ExecQuery();

    QStringList historico;
    if (nova) {
        historico << Format(QString::fromUtf8("LANÇAMENTO DA SOLICITAÇÃO EFETUADA. TIPO: %s"), {DescricaoTipo(Tipo)})
                  << Format(QStringLiteral("CLIENTE: %s-%s"), {QString::number(ClienteId), NomeCliente(Ctx, ClienteId)});
    } else {
        if (antes.ClienteId != ClienteId)
            historico << Format(QStringLiteral("CLIENTE ALTERADO: %s-%s"),
                                {QString::number(ClienteId), NomeCliente(Ctx, ClienteId)});
        if (antes.Tipo != Tipo)
            historico << Format(QStringLiteral("TIPO ALTERADO: %s-%s"), {Tipo, DescricaoTipo(Tipo)});
    }
    if (!historico.isEmpty())
        RegistrarHistorico(Id, (historico.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUpper(), Ctx, -1,
                           Status);

    // Lines: numbered after the highest, the changes each with its history.
    int ultimo = 0;
    for (const TItemSolicitacaoTroca& i : std::as_const(antes.Itens)) ultimo = std::max(ultimo, i.ItemId);
    for (const TItemSolicitacaoTroca& i : std::as_const(Itens)) ultimo = std::max(ultimo, i.ItemId);
    const QString statusAntes = nova ? Status : antes.Status;
    auto grava = Comando(Ctx, QStringLiteral("update or insert into solicitacoes_troca_items (solic_troca_id, item_id, "
                                             "acodproduto, qtde, un) values (:s, :i, :p, :q, :u) matching "
                                             "(solic_troca_id, item_id)"));
    for (TItemSolicitacaoTroca& i : Itens) {
        if (i.ItemId <= 0) i.ItemId = ++ultimo;
        const auto velho = std::find_if(antes.Itens.cbegin(), antes.Itens.cend(),
                                        [&i](const TItemSolicitacaoTroca& a) { return a.ItemId == i.ItemId; });
        grava->ParamByName(QStringLiteral("s")).SetAsInteger(Id);
        grava->ParamByName(QStringLiteral("i")).SetAsInteger(i.ItemId);
        grava->ParamByName(QStringLiteral("p")).SetAsString(i.Produto);
        grava->ParamByName(QStringLiteral("q")).SetAsFloat(i.Qtde);
        grava->ParamByName(QStringLiteral("u")).SetAsString(i.Un);
        grava->ExecQuery();
        const QString descr = DescricaoProduto(Ctx, i.Produto);
        if (velho == antes.Itens.cend())
            RegistrarHistorico(Id,
                               Format(QStringLiteral("INCL. ITEM %.3d: %s-%s %s %s"),
                                      {i.ItemId, i.Produto, descr, Qtde(i.Qtde), i.Un})
                                   .toUpper(),
                               Ctx, -1, statusAntes);
        else if (qAbs(velho->Qtde - i.Qtde) > 0.0005)
            RegistrarHistorico(Id,
                               Format(QString::fromUtf8("ALTERAÇÃO DO ITEM %.3d %s-%s: QTDE ALTERADA DE %s PARA %s"),
                                      {i.ItemId, i.Produto, descr, Qtde(velho->Qtde), Qtde(i.Qtde)})
                                   .toUpper(),
                               Ctx, -1, statusAntes);
    }
    auto apaga = Comando(Ctx, QStringLiteral("delete from solicitacoes_troca_items where solic_troca_id = :s and "
                                             "item_id = :i"));
    for (const TItemSolicitacaoTroca& a : std::as_const(antes.Itens)) {
        const bool ficou = std::any_of(Itens.cbegin(), Itens.cend(),
                                       [&a](const TItemSolicitacaoTroca& i) { return i.ItemId == a.ItemId; });
        if (ficou) continue;
        apaga->ParamByName(QStringLiteral("s")).SetAsInteger(Id);
        apaga->ParamByName(QStringLiteral("i")).SetAsInteger(a.ItemId);
        apaga->ExecQuery();
        RegistrarHistorico(Id,
                           Format(QString::fromUtf8("EXCLUSÃO DO ITEM %.3d: %s-%s"),
                                  {a.ItemId, a.Produto, DescricaoProduto(Ctx, a.Produto)})
                               .toUpper(),
                           Ctx, -1, statusAntes);
    }
    ponto.Release();
    return Id;
}

void TSolicitacaoTroca::Excluir(int Numero, TDBContext Ctx) {
    Ctx = Contexto(Ctx);
    TIBSavepoint ponto(*Ctx.Transaction);
    for (const char* sql : {"delete from solicitacoes_troca_items where solic_troca_id = :id",
                            "delete from solicitacoes_troca_hist where solic_troca_id = :id",
                            "delete from solicitacoes_troca where id = :id"}) {
        auto d = Comando(Ctx, QString::fromLatin1(sql));
        d->ParamByName(QStringLiteral("id")).SetAsInteger(Numero);
        d->ExecQuery();
    }
    const int estacao = TSysEventLogger::IdEstacao ? TSysEventLogger::IdEstacao() : 0;
    TSysEventLogger(*Ctx.Database, *Ctx.Transaction)
        .RegistrarEvento(3, Format(QString::fromUtf8("SOLICITAÇÃO EXCLUÍDA. NUM = %.6d"), {Numero}), Usuario(-1),
                         estacao);
    ponto.Release();
}

QList<TLinhaListagemSolicitacao> TSolicitacaoTroca::Listar(TDateTime Inicio, TDateTime Fim, int ClienteId,
                                                           TDBContext Ctx) {
    Ctx = Contexto(Ctx);
    QString sql = QStringLiteral(
        "/* TqrListagemSolicitacaoTroca */ select st.id, st.dh_lanc, st.tipo, st.status, st.motivo, st.cliente_id, "
        "c.anome, sti.item_id, sti.acodproduto, p.adescricao, sti.un, sti.qtde from solicitacoes_troca st inner join "
        "solicitacoes_troca_items sti on (sti.solic_troca_id = st.id) left join cliente c on (c.acodcliente = "
        "st.cliente_id) left join produtos p on (p.acodproduto = sti.acodproduto) where st.acodempresa = :empresa and "
        "st.dh_lanc between :inicio and :fim");
    if (ClienteId > 0) sql += QStringLiteral(" and st.cliente_id = :cliente");
    sql += QStringLiteral(" order by st.dh_lanc, st.id, sti.item_id");
    auto q = Comando(Ctx, sql);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("inicio")).SetAsDateTime(TDateTime(std::floor(Inicio.Value())));
    q->ParamByName(QStringLiteral("fim")).SetAsDateTime(TDateTime(std::floor(Fim.Value()) + 1 - 1.0 / 86400000));
    if (ClienteId > 0) q->ParamByName(QStringLiteral("cliente")).SetAsInteger(ClienteId);
    QList<TLinhaListagemSolicitacao> linhas;
    for (q->ExecQuery(); !q->Eof(); q->Next()) {
        TLinhaListagemSolicitacao l;
        l.Id = q->Fields()[0].AsInteger();
        l.DhLanc = q->Fields()[1].AsDateTime();
        l.Tipo = q->Fields()[2].AsString().trimmed();
        l.Status = q->Fields()[3].AsString().trimmed();
        l.Motivo = q->Fields()[4].AsString().trimmed();
        l.ClienteId = q->Fields()[5].AsInteger();
        l.NomeCliente = q->Fields()[6].AsString();
        l.ItemId = q->Fields()[7].AsInteger();
        l.Produto = q->Fields()[8].AsString().trimmed();
        l.Descricao = q->Fields()[9].AsString();
        l.Un = q->Fields()[10].AsString().trimmed();
        l.Qtde = q->Fields()[11].AsFloat();
        linhas.append(l);
    }
    return linhas;
}
