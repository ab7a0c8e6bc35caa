#include "dmRequisicoesProducao.h"

#include "uComandoProducao.h"

#include <SysUtils.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>
#include <uLoteEstoque.h>

#include <QRegularExpression>

#include <cmath>

namespace dmRequisicoesProducao_impl {

QString NomeUsuario(int Codigo) {
    QString nome;
    if (Codigo > 0) TUsuarios::ObterNomeUsuario(Codigo, nome);
    return nome;
}

// The requisition waiting for attendance (D), its row locked so that two
// stations answering it cannot both pass the test.
void TravarAguardando(TDBContext Ctx, int Id) {
    TComandoProducao q(Ctx, QStringLiteral("select status from pcp_requisicoes where id = :id and acodempresa = "
                                           ":acodempresa with lock"));
    q.Param("id", Id).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) throw uAppCore::ERecNotFoundError(QStringLiteral("Requisição não encontrada!"));
    if (q.Texto("status") != u"D")
        throw uAppCore::EValidationError(QStringLiteral("Requisição não está aguardando atendimento"));
}

// The attendant's answer to a requisition waiting for it: its status, the
// attendant and the time, and the history row that says so.
void Responder(TDBContext Ctx, int Id, const QString& Status, const QString& Titulo) {
    const int usuario = UsuarioProducao();
    TComandoProducao(Ctx, QStringLiteral("update pcp_requisicoes set status = :status, atendente_id = :atendente_id, "
                                         "dh_atend = :dh_atend where id = :id"))
        .Param("status", Status)
        .Param("atendente_id", usuario)
        .Data("dh_atend", Now())
        .Param("id", Id)
        .Executar();
    TRequisicoesProducao::RegistrarHistorico(
        Ctx, Id,
        QStringLiteral("%1\r\nATENDENTE: %2-%3\r\n").arg(Titulo, QString::number(usuario), NomeUsuario(usuario)),
        usuario, Status);
}

// The product object that posts a requisition's stock: its movements carry
// the requisition, and a sector may go below zero.
void PrepararProduto(TProdutos& Produto, int Id) {
    Produto.SetVerificarEstoque(false);
    Produto.SetPedidoId(-Id);
}

// The requisition rows of the current company that pass Condicao.
QString SelectCabecalho(const QString& Condicao, const QString& Ordem = {}) {
    return QStringLiteral("select r.id, r.status, r.tipo, r.requisitante_id, r.atendente_id, r.aprovador_id, "
                          "r.dh_lanc, r.dh_atend, r.dh_canc, r.observacoes, req.anomeusuario nome_requisitante, "
                          "atd.anomeusuario nome_atendente, apv.anomeusuario nome_aprovador from pcp_requisicoes r "
                          "left join usuarios req on (r.requisitante_id = req.acodusuario) left join usuarios atd on "
                          "(r.atendente_id = atd.acodusuario) left join usuarios apv on (r.aprovador_id = "
                          "apv.acodusuario) where r.acodempresa = :acodempresa%1%2")
        .arg(Condicao.isEmpty() ? QString() : QStringLiteral(" and ") + Condicao,
             Ordem.isEmpty() ? QString() : QStringLiteral(" order by ") + Ordem);
}

TCabecalhoRequisicaoProducao LerCabecalho(const TComandoProducao& q) {
    TCabecalhoRequisicaoProducao c;
    c.Id = q.Inteiro("id");
    c.Status = q.Texto("status");
    c.Tipo = q.Inteiro("tipo");
    c.RequisitanteId = q.Inteiro("requisitante_id");
    c.NomeRequisitante = q.Texto("nome_requisitante");
    c.AtendenteId = q.Inteiro("atendente_id");
    c.NomeAtendente = q.Texto("nome_atendente");
    c.AprovadorId = q.Inteiro("aprovador_id");
    c.NomeAprovador = q.Texto("nome_aprovador");
    c.DhLanc = DataOuNuloProducao(q.Campo("dh_lanc"));
    c.DhAtend = DataOuNuloProducao(q.Campo("dh_atend"));
    c.DhCanc = DataOuNuloProducao(q.Campo("dh_canc"));
    c.Observacoes = q.Campo("observacoes").AsString();
    return c;
}

// The order goes into the statement as text, so it may only name columns
// of the result, each with an optional direction.
QString OrdemSegura(const QString& Ordem) {
    const QString o = Ordem.trimmed();
    static const QRegularExpression Coluna(
        QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?(\s+(asc|desc))?$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (o.isEmpty()) return o;
    for (const QString& parte : o.split(u','))
        if (!Coluna.match(parte.trimmed()).hasMatch())
            throw uAppCore::EValidationError(QStringLiteral("Ordenação inválida: %1").arg(o));
    return o;
}

}  // namespace dmRequisicoesProducao_impl

using namespace dmRequisicoesProducao_impl;

QString TRequisicoesProducao::DescricaoStatus(const QString& Status) {
    const QString s = Status.trimmed().toUpper();
    if (s == u"A") return QStringLiteral("Aguardando Aprovação");
    if (s == u"P") return QStringLiteral("Aprovada");
    if (s == u"B") return QStringLiteral("Baixada");
    if (s == u"D") return QStringLiteral("Aguardando Atendimento");
    if (s == u"T") return QStringLiteral("Atendida");
    if (s == u"N") return QStringLiteral("Não Atendida");
    if (s == u"C") return QStringLiteral("Cancelada");
    return {};
}

QString TRequisicoesProducao::NumeroHistorico(int Numero) { return QStringLiteral("%1").arg(Numero, 6, 10, QLatin1Char('0')); }

bool TRequisicoesProducao::Carregar(TDBContext Ctx, int Id, TCabecalhoRequisicaoProducao& Cabecalho,
                                    QList<TItemRequisicaoProducao>* Itens) {
    Cabecalho = {};
    if (Itens) Itens->clear();
    TComandoProducao q(Ctx, SelectCabecalho(QStringLiteral("r.id = :id")));
    q.Param("id", Id).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) return false;
    Cabecalho = LerCabecalho(q);
    if (!Itens) return true;
    TComandoProducao i(Ctx, QStringLiteral(
                                "select ri.item_id, ri.acodproduto, ri.qtde, ri.qtde_atendida, ri.un, p.adescricao, "
                                "p.areferencia from pcp_requisicoes_items ri left join produtos p on "
                                "(p.acodproduto = ri.acodproduto and p.acodempresa = :acodempresa) where "
                                "ri.requisicao_id = :id order by ri.item_id"));
    i.Param("id", Id).Param("acodempresa", EmpresaProducao()).Executar();
    for (; !i.Eof(); i.Next())
        Itens->append({i.Inteiro("item_id"), i.Texto("acodproduto"), i.Texto("adescricao"), i.Texto("areferencia"),
                       i.Texto("un"), i.Numero("qtde"), i.Numero("qtde_atendida")});
    return true;
}

QList<TCabecalhoRequisicaoProducao> TRequisicoesProducao::Pesquisar(TDBContext Ctx,
                                                                    const TFiltroRequisicoesProducao& Filtro) {
    QStringList condicoes;
    QList<std::pair<const char*, QVariant>> params;
    QList<std::pair<const char*, TDateTime>> datas;
    const QString texto = Filtro.Texto.trimmed();
    if (Filtro.Campo == 1 && !texto.isEmpty()) {
        condicoes << QStringLiteral("r.id = :texto");
        params.append({"texto", texto});
    } else if (Filtro.Campo == 2 && !texto.isEmpty()) {
        condicoes << QStringLiteral("r.observacoes like :texto");
        params.append({"texto", texto.contains(u'%') ? texto : texto + u'%'});
    }
    const auto igual = [&](int Valor, const char* Coluna, const char* Nome) {
        if (Valor == -1) return;
        condicoes << QStringLiteral("%1 = :%2").arg(QLatin1String(Coluna), QLatin1String(Nome));
        params.append({Nome, Valor});
    };
    igual(Filtro.AtendenteId, "r.atendente_id", "atendente_id");
    igual(Filtro.RequisitanteId, "r.requisitante_id", "requisitante_id");
    igual(Filtro.AprovadorId, "r.aprovador_id", "aprovador_id");
    if (!Filtro.Status.isEmpty()) {
        condicoes << QStringLiteral("r.status = :status");
        params.append({"status", Filtro.Status});
    }
    igual(Filtro.Tipo, "r.tipo", "tipo");
    if (Filtro.CampoData == 1 || Filtro.CampoData == 2) {
        const QString c = Filtro.CampoData == 1 ? QStringLiteral("r.dh_lanc") : QStringLiteral("r.dh_canc");
        // A day runs from its 00:00 to its 23:59:59.999.
        const auto inicio = [](TDateTime D) { return TDateTime(std::floor(D.Value())); };
        const auto fim = [](TDateTime D) { return TDateTime(std::floor(D.Value()) + 86399999.0 / 86400000.0); };
        const TDateTime d = Filtro.DataInicial, e = Filtro.DataFinal;
        switch (Filtro.ComparadorData) {
        case 0: condicoes << c + QStringLiteral(" >= :ini and ") + c + QStringLiteral(" <= :fim");
                datas = {{"ini", inicio(d)}, {"fim", fim(d)}}; break;
        case 1: condicoes << c + QStringLiteral(" > :fim"); datas = {{"fim", fim(d)}}; break;
        case 2: condicoes << c + QStringLiteral(" < :ini"); datas = {{"ini", inicio(d)}}; break;
        case 3: condicoes << c + QStringLiteral(" >= :ini"); datas = {{"ini", inicio(d)}}; break;
        case 4: condicoes << c + QStringLiteral(" <= :fim"); datas = {{"fim", fim(d)}}; break;
        case 5: condicoes << QStringLiteral("(%1 > :fim or %1 < :ini)").arg(c);
                datas = {{"ini", inicio(d)}, {"fim", fim(d)}}; break;
        case 6: condicoes << c + QStringLiteral(" >= :ini and ") + c + QStringLiteral(" <= :fim");
                datas = {{"ini", inicio(d)}, {"fim", fim(e)}}; break;
        default: throw uAppCore::EValidationError(QStringLiteral("Tipo de comparador inválido."));
        }
    }
    TComandoProducao q(Ctx, SelectCabecalho(condicoes.join(QStringLiteral(" and ")), OrdemSegura(Filtro.Ordenacao)));
    q.Param("acodempresa", EmpresaProducao());
    for (const auto& [nome, valor] : params) q.Param(nome, valor);
    for (const auto& [nome, valor] : datas) q.Data(nome, valor);
    QList<TCabecalhoRequisicaoProducao> lista;
    for (q.Executar(); !q.Eof(); q.Next()) lista.append(LerCabecalho(q));
    return lista;
}

void TRequisicoesProducao::Transferir(TProdutos& Produto, const QString& CodProduto, double Quant, int SetorDe,
                                      int SetorPara, const QString& TextoSaida, const QString& TextoEntrada,
                                      int Numero) {
    if (std::fabs(Quant) <= ToleranciaProducao) return;
    if (!Produto.FindByKey(CodProduto)) throw uAppCore::EValidationError(QStringLiteral("Produto não encontrado"));
    const QString numero = NumeroHistorico(Numero);
    const TDateTime agora = Now();
    Produto.SetSetor(SetorDe);
    Produto.MovimentarPeloPedido(TextoSaida.arg(numero), agora, -Quant, false);
    Produto.SetSetor(SetorPara);
    Produto.MovimentarPeloPedido(TextoEntrada.arg(numero), agora, Quant, false);
}

int TRequisicoesProducao::Lancar(TDBContext Ctx, const QString& Observacoes,
                                 const QList<TItemRequisicaoProducao>& Itens) {
    TComandoProducao ins(Ctx, QStringLiteral(
                                  "insert into pcp_requisicoes (setor_id, requisitante_id, status, acodempresa, "
                                  "observacoes, dh_lanc, tipo) values (:setor_id, :requisitante_id, 'D', "
                                  ":acodempresa, :observacoes, :dh_lanc, 1) returning id"));
    ins.Param("setor_id", SetoresProducao::MateriaPrima)
        .Param("requisitante_id", UsuarioProducao())
        .Param("acodempresa", EmpresaProducao())
        .Param("observacoes", Observacoes)
        .Data("dh_lanc", Now())
        .Executar();
    const int id = ins.Inteiro("id");
    TProdutos produto(nullptr, Ctx, false, 0);
    PrepararProduto(produto, id);
    TComandoProducao item(Ctx, QStringLiteral("insert into pcp_requisicoes_items (requisicao_id, acodproduto, qtde, "
                                              "qtde_atendida, un) values (:requisicao_id, :acodproduto, :qtde, 0, :un)"));
    // The stock in the order every save takes it; the lines keep theirs.
    TLoteEstoque lote;
    for (const TItemRequisicaoProducao& i : Itens) {
        item.Param("requisicao_id", id).Param("acodproduto", i.CodProduto).Param("qtde", i.Qtde).Param("un", i.Un);
        item.Executar();
        lote.Adicionar(i.CodProduto, SetoresProducao::MateriaPrima, [&produto, i, id] {
            Transferir(produto, i.CodProduto, i.Qtde, SetoresProducao::MateriaPrima, SetoresProducao::Processos,
                       QStringLiteral("LANC REQ PRODUCAO Nº %1 (SAIDA MATERIA-PRIMA)"),
                       QStringLiteral("LANC REQ PRODUCAO Nº %1 (ENTRADA PROCESSOS)"), id);
        });
    }
    lote.Aplicar();
    return id;
}

void TRequisicoesProducao::Atender(TDBContext Ctx, int Id, const QList<QPair<int, double>>& Quantidades) {
    TravarAguardando(Ctx, Id);
    TCabecalhoRequisicaoProducao cab;
    QList<TItemRequisicaoProducao> itens;
    Carregar(Ctx, Id, cab, &itens);
    for (TItemRequisicaoProducao& i : itens) {
        i.QtdeAtendida = i.Qtde;
        for (const auto& [item, qtde] : Quantidades)
            if (item == i.ItemId) i.QtdeAtendida = qtde;
        if (i.QtdeAtendida < i.Qtde - ToleranciaProducao)
            throw uAppCore::EValidationError(QStringLiteral("Quantidade insuficiente para atender a requisição"));
    }
    TProdutos produto(nullptr, Ctx, false, 0);
    PrepararProduto(produto, Id);
    TComandoProducao upd(Ctx, QStringLiteral("update pcp_requisicoes_items set qtde_atendida = :qtde_atendida "
                                             "where requisicao_id = :id and item_id = :item_id"));
    TLoteEstoque lote;
    for (const TItemRequisicaoProducao& i : itens) {
        upd.Param("qtde_atendida", i.QtdeAtendida).Param("id", Id).Param("item_id", i.ItemId).Executar();
        const double excesso = i.QtdeAtendida - i.Qtde;
        if (excesso > ToleranciaProducao)
            lote.Adicionar(i.CodProduto, SetoresProducao::MateriaPrima, [&produto, i, excesso, Id] {
                Transferir(produto, i.CodProduto, excesso, SetoresProducao::MateriaPrima, SetoresProducao::Processos,
                           QStringLiteral("SAI DIFER ATEND REQ PRODUCAO Nº %1 (MATERIA-PRIMA)"),
                           QStringLiteral("ENT DIFER ATEND REQ PRODUCAO Nº %1 (PROCESSOS)"), Id);
            });
    }
    lote.Aplicar();
    Responder(Ctx, Id, QStringLiteral("T"), QStringLiteral("ATENDIMENTO DA REQUISICAO"));
}

void TRequisicoesProducao::NaoAtender(TDBContext Ctx, int Id) {
    TravarAguardando(Ctx, Id);
    TComandoProducao(Ctx, QStringLiteral("update pcp_requisicoes_items set qtde_atendida = 0 where requisicao_id = :id"))
        .Param("id", Id)
        .Executar();
    Responder(Ctx, Id, QStringLiteral("N"), QStringLiteral("NÃO ATENDIMENTO DA REQUISICAO"));
}

void TRequisicoesProducao::CancelarRequisicao(TDBContext Ctx, int Id, double FracaoConsumida) {
    TComandoProducao s(Ctx, QStringLiteral("select status from pcp_requisicoes where id = :id and acodempresa = "
                                           ":acodempresa with lock"));
    s.Param("id", Id).Param("acodempresa", EmpresaProducao()).Executar();
    if (s.Eof()) return;
    const QString status = s.Texto("status");
    // Run twice, the return would be posted twice.
    if (status == u"C") return;
    TComandoProducao(Ctx, QStringLiteral("update pcp_requisicoes set status = 'C', dh_canc = :dh_canc where id = :id"))
        .Data("dh_canc", Now())
        .Param("id", Id)
        .Executar();
    TCabecalhoRequisicaoProducao cab;
    QList<TItemRequisicaoProducao> itens;
    Carregar(Ctx, Id, cab, &itens);
    TProdutos produto(nullptr, Ctx, false, 0);
    PrepararProduto(produto, Id);
    TLoteEstoque lote;
    for (const TItemRequisicaoProducao& i : itens) {
        const double base = status == u"T" ? i.QtdeAtendida : i.Qtde;
        const double devolver = base - i.Qtde * FracaoConsumida;
        if (devolver > ToleranciaProducao)
            lote.Adicionar(i.CodProduto, SetoresProducao::Processos, [&produto, i, devolver, Id] {
                Transferir(produto, i.CodProduto, devolver, SetoresProducao::Processos, SetoresProducao::MateriaPrima,
                           QStringLiteral("SAI CANC REQ PRODUCAO Nº %1 (PROCESSO)"),
                           QStringLiteral("ENT CANC REQ PRODUCAO Nº %1 (MATERIA-PRIMA)"), Id);
            });
    }
    lote.Aplicar();
}

void TRequisicoesProducao::RegistrarHistorico(TDBContext Ctx, int RequisicaoId, const QString& Observacoes,
                                              int UsuarioId, const QString& Status) {
    TComandoProducao q(
        Ctx, QStringLiteral("select status from pcp_requisicoes where id = :id and acodempresa = :acodempresa"));
    q.Param("id", RequisicaoId).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) throw uAppCore::ERecNotFoundError(QStringLiteral("Requisição não encontrada"));
    const QString atual = q.Texto("status");
    TComandoProducao(Ctx, QStringLiteral("insert into pcp_requisicoes_hist (requisicao_id, data_hora, observacoes, "
                                         "status, usuario_id) values (:requisicao_id, 'now', :observacoes, :status, "
                                         ":usuario_id)"))
        .Param("requisicao_id", RequisicaoId)
        .Param("observacoes", Observacoes)
        .Param("status", Status.trimmed().isEmpty() ? atual : Status)
        .Param("usuario_id", UsuarioId == -1 ? UsuarioProducao() : UsuarioId)
        .Executar();
}
