#include "repOrdemProducao.h"

#include "uTransacaoProducao.h"

#include <Math.h>
#include <SysUtils.h>
#include <dmOrdemProducao.h>
#include <dmProcessosProducao.h>
#include <dmRequisicoesProducao.h>
#include <uComandoProducao.h>
#include <uUtilidadesImpressao.h>

namespace repOrdemProducao_impl {

struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    bool Direita;
};

void Colunas(TQRBand& Cabecalho, TQRBand& Detalhe, TDataSet& Dados, std::initializer_list<TColuna> Lista) {
    for (const TColuna& c : Lista) {
        TQRLabel* t = Cabecalho.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(11, true);
        if (!c.Campo) continue;
        TQRDBText* v = Detalhe.AddDBText(Dados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(11);
        if (c.Direita) {
            t->Alignment = v->Alignment = Qt::AlignRight;
            v->OnPrint = [](TQRCustomLabel&, QString& Valor) {
                bool ok = false;
                const double n = QString(Valor).replace(u',', u'.').toDouble(&ok);
                if (ok) Valor = TextoQuantidade(n);
            };
        }
    }
}

// Lines of "label: value" in pairs across the band, from Top on; the band's new height.
qreal Linhas(TQRBand& Banda, qreal Top, const QList<std::pair<QString, QString>>& Pares) {
    qreal y = Top;
    for (int i = 0; i < Pares.size(); ++i) {
        const qreal x = (i % 2) ? 370 : 0;
        Banda.AddLabel(Pares[i].first, x, y, 170)->Font = FonteRelatorio(11, true);
        Banda.AddLabel(Pares[i].second, x + 172, y, 190)->Font = FonteRelatorio(11);
        if (i % 2) y += 16;
    }
    if (Pares.size() % 2) y += 16;
    return y;
}

QString PrevisaoOrdem(int Id) {
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select dt_prev_inicio, dt_prev_fim from pcp_ordem where id = :id"));
    q.Param("id", Id).Executar();
    if (q.Eof()) return {};
    return TextoDataHora(DataOuNuloProducao(q.Campo("dt_prev_inicio"))) + QStringLiteral(" a ") +
           TextoDataHora(DataOuNuloProducao(q.Campo("dt_prev_fim")));
}

int PrioridadeOrdem(int Id) {
    TComandoProducao q(TDBContext::Compartilhado(), QStringLiteral("select prioridade from pcp_ordem where id = :id"));
    q.Param("id", Id).Executar();
    return q.Eof() ? 2 : q.Texto("prioridade").toInt();
}

}  // namespace repOrdemProducao_impl

using namespace repOrdemProducao_impl;

QString TqrOrdemProducao::TempoRecurso(double Qtde, const QString& Unidade) {
    const QString un = Unidade.trimmed().toUpper();
    if (un == u"MIN" && Qtde >= 60) return TextoQuantidade(RoundTo(Qtde / 60, -2)) + QStringLiteral(" HOR");
    if (un == u"SEG" && Qtde >= 3600) return TextoQuantidade(RoundTo(Qtde / 3600, -2)) + QStringLiteral(" HOR");
    if (un == u"SEG" && Qtde >= 60) return TextoQuantidade(RoundTo(Qtde / 60, -2)) + QStringLiteral(" MIN");
    return TextoQuantidade(Qtde) + u' ' + un;
}

TqrOrdemProducao::TqrOrdemProducao(int IdOrdem) {
    TOrdemProducao ordem;
    ordem.FindByKey(IdOrdem);
    const TDadosOrdemProducao& o = ordem.Dados();
    SetTitulo(QStringLiteral("Ordem de Produção Nº: ") + o.CodOrdem);
    TComandoProducao d(TDBContext::Compartilhado(),
                       QStringLiteral("select p.adescricao, p.aunidade, p.areferencia, l.descricao linha, s.descricao "
                                      "situacao, pl.lote from pcp_ordem op inner join produtos p on (op.acodproduto = "
                                      "p.acodproduto and p.acodempresa = op.acodempresa) left join pcp_linhas l on "
                                      "(op.linha_id = l.id) left join pcp_ordem_situacoes s on (op.situacao_id = "
                                      "s.id) left join produtos_lotes pl on (op.lote_id = pl.id) where op.id = :id"));
    d.Param("id", IdOrdem).Executar();
    const QString un = d.Eof() ? QString() : d.Texto("aunidade");
    TCabecalhoRequisicaoProducao req;
    TRequisicoesProducao::Carregar(TDBContext::Compartilhado(), o.RequisicaoId, req);
    static const char* const Prioridades[] = {"ALTA", "NORMAL", "BAIXA"};
    const int prioridade = qBound(1, PrioridadeOrdem(IdOrdem), 3);
    qrbInfoComplementar->Enabled = true;
    qreal y = 2;
    qrbInfoComplementar->AddLabel(QStringLiteral("DESCRIÇÃO DA ORDEM DE PRODUÇÃO:"), 0, y)->Font = FonteRelatorio(12, true);
    y = Linhas(*qrbInfoComplementar, y + 18,
               QList<std::pair<QString, QString>>{{QStringLiteral("Linha de Produção:"), QStringLiteral("%1 %2").arg(o.LinhaId).arg(d.Eof() ? QString() : d.Texto("linha"))},
                {QStringLiteral("Status:"), TOrdemProducao::DescricaoStatus(o.Status, true)},
                {QStringLiteral("Produto:"), o.CodProduto + u' ' + (d.Eof() ? QString() : d.Texto("adescricao"))},
                {QStringLiteral("Fase:"), TOrdemProducao::DescricaoFase(o.Fase, true)},
                {QStringLiteral("Referência:"), d.Eof() ? QString() : d.Texto("areferencia")},
                {QStringLiteral("Lote:"), d.Eof() ? QString() : d.Texto("lote")},
                {QStringLiteral("Situação:"), d.Eof() ? QString() : d.Texto("situacao")},
                {QStringLiteral("Prioridade:"), QString::fromLatin1(Prioridades[prioridade - 1])},
                {QStringLiteral("Observação:"), o.Observacao},
                {QStringLiteral("Lançada em:"), TextoDataHora(o.DtLancamento)}});
    qrbInfoComplementar->AddLabel(QStringLiteral("QUANTIDADES E TEMPOS DA ORDEM DE PRODUÇÃO:"), 0, y + 4)->Font =
        FonteRelatorio(12, true);
    y = Linhas(*qrbInfoComplementar, y + 22,
               QList<std::pair<QString, QString>>{{QStringLiteral("Qtde a Produzir:"), TextoQuantidade(o.QtdeProduzir) + u' ' + un},
                {QStringLiteral("Qtde Produzida:"), TextoQuantidade(o.QtdeProduzida) + u' ' + un},
                {QStringLiteral("Início Produção:"), TextoDataHora(o.DtInicio)},
                {QStringLiteral("Previsão de Início:"), PrevisaoOrdem(IdOrdem)},
                {QStringLiteral("Fim da Produção:"), TextoDataHora(o.DtFim)},
                {QStringLiteral("Requisição Estoq No:"), QStringLiteral("%1").arg(req.Id, 5, 10, QLatin1Char('0'))},
                {QStringLiteral("Requisição Estoq Status:"), TRequisicoesProducao::DescricaoStatus(req.Status).toUpper()}});
    qrbInfoComplementar->AddLabel(QStringLiteral("INFORMAÇÕES DA REQUISIÇÃO"), 0, y + 4)->Font = FonteRelatorio(12, true);
    qrbInfoComplementar->Height = y + 24;

    qryDados.SQL().SetText(QStringLiteral(
        "select ri.acodproduto, p.adescricao, ri.qtde, ri.un, ri.qtde_atendida, '________' perda, '________' "
        "reaproveito from pcp_requisicoes_items ri left join produtos p on (p.acodproduto = ri.acodproduto and "
        "p.acodempresa = :empresa) where ri.requisicao_id = :requisicao_id order by ri.item_id"));
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(EmpresaProducao());
    qryDados.ParamByName(QStringLiteral("requisicao_id")).SetAsInteger(o.RequisicaoId);
    Colunas(*qrbColumnHeader, *qrbDetail, qryDados,
            {{"MATERIAL", "ACODPRODUTO", 0, 70, false},
             {"Descrição", "ADESCRICAO", 74, 180, false},
             {"Qtde Solicitada", "QTDE", 258, 110, true},
             {"Un", "UN", 372, 30, false},
             {"Qtde Atendida", "QTDE_ATENDIDA", 406, 100, true},
             {"Qtde Perda", "PERDA", 512, 80, false},
             {"Qtde Reaproveito", "REAPROVEITO", 596, 120, false}});

    // The resources, each with its time.
    TComandoProducao r(TDBContext::Compartilhado(),
                       QStringLiteral("select orc.recurso_id, r.descricao, r.tipo, orc.qtde_utilizar, orc.un from "
                                      "pcp_ordem_recursos orc inner join pcp_recursos r on (orc.recurso_id = r.id) "
                                      "where orc.ordem_id = :id order by r.tipo, orc.recurso_id"));
    r.Param("id", IdOrdem).Executar();
    qreal ys = 24;
    qrbSummary->AddLabel(QStringLiteral("RECURSOS"), 0, ys)->Font = FonteRelatorio(12, true);
    ys += 18;
    for (const auto& [titulo, x] : {std::pair{"Cod Recurso", 0}, {"Descrição", 90}, {"Tipo", 400}, {"Qtde Consumo", 540}})
        qrbSummary->AddLabel(QString::fromUtf8(titulo), x, ys, 140)->Font = FonteRelatorio(11, true);
    ys += 16;
    for (; !r.Eof(); r.Next()) {
        qrbSummary->AddLabel(QString::number(r.Inteiro("recurso_id")), 0, ys, 80)->Font = FonteRelatorio(11);
        qrbSummary->AddLabel(r.Texto("descricao"), 90, ys, 300)->Font = FonteRelatorio(11);
        qrbSummary->AddLabel(TProcessosProducao::DescricaoTipoRecurso(r.Texto("tipo")), 400, ys, 130)->Font =
            FonteRelatorio(11);
        qrbSummary->AddLabel(TempoRecurso(r.Numero("qtde_utilizar"), r.Texto("un")), 540, ys, 150)->Font =
            FonteRelatorio(11);
        ys += 16;
    }
    qrbSummary->Height = ys + 20;
}

void TqrOrdemProducao::Imprimir(int IdOrdem, bool Visualizar) {
    TqrOrdemProducao rel(IdOrdem);
    ExibirRelatorio(rel, Visualizar);
}

TqrRequisicaoProducao::TqrRequisicaoProducao(int RequisicaoId) {
    TCabecalhoRequisicaoProducao req;
    TRequisicoesProducao::Carregar(TDBContext::Compartilhado(), RequisicaoId, req);
    TOrdemProducao ordem;
    ordem.LocalizarPorRequisicao(RequisicaoId);
    SetTitulo(QStringLiteral("REQUISIÇÃO No %1").arg(RequisicaoId));
    qrbInfoComplementar->Enabled = true;
    const qreal y = Linhas(*qrbInfoComplementar, 2,
                           QList<std::pair<QString, QString>>{{QStringLiteral("Ordem Produção No:"), ordem.GetCodOrdem()},
                            {QStringLiteral("Status:"), TRequisicoesProducao::DescricaoStatus(req.Status)},
                            {QStringLiteral("Solicitante:"), QStringLiteral("%1-%2").arg(req.RequisitanteId).arg(req.NomeRequisitante)},
                            {QStringLiteral("Atendente:"), req.AtendenteId ? QStringLiteral("%1-%2").arg(req.AtendenteId).arg(req.NomeAtendente) : QString()},
                            {QStringLiteral("Lançamento:"), TextoDataHora(req.DhLanc)},
                            {QStringLiteral("Atendimento:"), TextoDataHora(req.DhAtend)},
                            {QStringLiteral("Observação:"), req.Observacoes.simplified()}});
    qrbInfoComplementar->Height = y + 6;
    // Served quantities print only once served; before, a box to write them in.
    qryDados.SQL().SetText(QStringLiteral(
        "select ri.acodproduto, p.areferencia, p.adescricao, p.aunidade, ri.qtde, case when r.status = 'T' then "
        "cast(ri.qtde_atendida as varchar(20)) else '[          ]' end qtde_atend from pcp_requisicoes_items ri "
        "inner join pcp_requisicoes r on (r.id = ri.requisicao_id) left join produtos p on (p.acodproduto = "
        "ri.acodproduto and p.acodempresa = r.acodempresa) where ri.requisicao_id = :id and r.acodempresa = :empresa "
        "order by ri.item_id"));
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(RequisicaoId);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(EmpresaProducao());
    Colunas(*qrbColumnHeader, *qrbDetail, qryDados,
            {{"Codigo", "ACODPRODUTO", 0, 70, false},
             {"Referencia", "AREFERENCIA", 74, 90, false},
             {"Descrição", "ADESCRICAO", 168, 290, false},
             {"UN", "AUNIDADE", 462, 36, false},
             {"Qt Requer.", "QTDE", 500, 90, true},
             {"Qt Atend.", "QTDE_ATEND", 596, 110, true}});
    qreal ys = 40;
    for (const auto& [titulo, x] : {std::pair{"Entregador(a):", 0}, {"Solicitante:", 250}, {"Atendente:", 500}}) {
        qrbSummary->AddLabel(QString::fromUtf8(titulo), x, ys, 200)->Font = FonteRelatorio(11, true);
        qrbSummary->AddLabel(QStringLiteral("______________________"), x, ys + 30, 220)->Font = FonteRelatorio(11);
    }
    qrbSummary->Height = ys + 60;
}

void TqrRequisicaoProducao::Imprimir(int RequisicaoId, bool Visualizar) {
    TqrRequisicaoProducao rel(RequisicaoId);
    ExibirRelatorio(rel, Visualizar);
}

TqrHistoricoOrdemProducao::TqrHistoricoOrdemProducao(int IdOrdem) {
    TOrdemProducao ordem;
    ordem.FindByKey(IdOrdem);
    SetTitulo(QStringLiteral("HISTÓRICO DA ORDEM DE PRODUÇÃO No ") + ordem.GetCodOrdem());
    TComandoProducao p(TDBContext::Compartilhado(), QStringLiteral("select p.adescricao, p.areferencia from produtos p "
                                                                   "where p.acodproduto = :p and p.acodempresa = :e"));
    p.Param("p", ordem.Dados().CodProduto).Param("e", EmpresaProducao()).Executar();
    qrbInfoComplementar->Enabled = true;
    qrbInfoComplementar->AddLabel(QStringLiteral("PRODUTO: %1 %2 %3")
                                      .arg(ordem.Dados().CodProduto, p.Eof() ? QString() : p.Texto("areferencia"),
                                           p.Eof() ? QString() : p.Texto("adescricao")),
                                  0, 2, 700)
        ->Font = FonteRelatorio(11, true);
    qryDados.SQL().SetText(QStringLiteral(
        "select h.data_hora, h.observacao, case h.status_op when 'LA' then 'Lançado' when 'CA' then 'Cancelado' "
        "when 'AB' then 'Aberto' when 'FE' then 'Fechado' end statusop, case h.fase_op when 'PP' then 'Em "
        "Preparação' when 'EP' then 'Em Produção' when 'PA' then 'Pausado' when 'FI' then 'Finalizado' end faseop, "
        "h.descricao_situacao, h.usuario_id || ' ' || coalesce(u.anomeusuario, '') usuario from pcp_ordem_historico "
        "h inner join pcp_ordem o on (h.ordem_id = o.id) left join usuarios u on (h.usuario_id = u.acodusuario) "
        "where o.id = :id and o.acodempresa = :empresa order by h.id"));
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(IdOrdem);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(EmpresaProducao());
    Colunas(*qrbColumnHeader, *qrbDetail, qryDados,
            {{"DATA", "DATA_HORA", 0, 130, false},
             {"HISTÓRICO", "OBSERVACAO", 134, 240, false},
             {"STATUS", "STATUSOP", 378, 70, false},
             {"FASE", "FASEOP", 452, 90, false},
             {"SITUAÇÃO", "DESCRICAO_SITUACAO", 546, 100, false},
             {"USUÁRIO", "USUARIO", 650, 80, false}});
}

void TqrHistoricoOrdemProducao::Imprimir(int IdOrdem, bool Visualizar) {
    TqrHistoricoOrdemProducao rel(IdOrdem);
    ExibirRelatorio(rel, Visualizar);
}
