#include "dmConAvanOrdemProducaoModel.h"

#include "uComandoProducao.h"

#include <DateUtils.h>
#include <dmConnection.h>

namespace dmConAvanOrdemProducaoModel_impl {

const char* const Campos =
    "o.id OrdemId, o.cod_ordem, l.lote, o.acodproduto, p.adescricao, "
    "case o.status when 'LA' then 'LANÇADA' when 'CA' then 'CANCELADA' when 'AB' then 'ABERTA' "
    "when 'FE' then 'FECHADA' end statusOP, "
    "case o.fase when 'PP' then 'PREPARAÇÃO' when 'EP' then 'PRODUÇÃO' when 'PA' then 'PAUSADA' "
    "when 'FI' then 'FINALIZADA' end faseOP, "
    "o.qtde_produzir, o.qtde_nao_produzida, o.qtde_produzida, p.aunidade, "
    "case o.prioridade when 1 then 'ALTA' when 2 then 'NORMAL' when 3 then 'BAIXA' end prioridade, "
    "s.descricao, o.dt_lancamento, o.dt_prev_inicio, o.dt_prev_fim, o.dt_inicio, o.dt_fim, o.observacao, "
    "o.requisicao_id, r.status StatusReq";

// Products are kept per company: the order's product is the one of the
// order's company, or an order of a product both companies carry would be
// listed and counted twice.
const char* const TabelasComuns =
    "pcp_ordem o "
    "inner join produtos p on (o.acodproduto = p.acodproduto and p.acodempresa = o.acodempresa) "
    "inner join pcp_ordem_situacoes s on (o.situacao_id = s.id) "
    "inner join produtos_lotes l on (o.lote_id = l.id)";

// The listing shows the requisition's status, so it leaves out orders whose
// requisition is gone; the summary does not join it and still counts them.
const char* const JuncaoRequisicao = " inner join pcp_requisicoes r on (o.requisicao_id = r.id)";

const char* const ColunasData[] = {"o.dt_lancamento", "o.dt_prev_inicio", "o.dt_prev_fim", "o.dt_inicio", "o.dt_fim"};

struct TPar {
    const char* Status;
    const char* Fase;
    const char* Coluna;
};
const TPar ParesOrdem[TConAvanOrdemProducaoModel::QtdPares] = {{"LA", "PP", "LANCADA_PREPARACAO"},
                                                              {"CA", "PP", "CANCELADA_PREPARACAO"},
                                                              {"AB", "EP", "ABERTA_PRODUCAO"},
                                                              {"AB", "PA", "ABERTA_PAUSADA"},
                                                              {"FE", "FI", "FECHADA_FINALIZADA"}};

// The ordinal of a status or phase as the summary carries it: "1" for the first code.
QString Ordinal(const QString& Codigo, std::initializer_list<const char*> Codigos) {
    int n = 1;
    for (const char* c : Codigos) {
        if (Codigo == QLatin1String(c)) return QString::number(n);
        ++n;
    }
    return {};
}

}  // namespace dmConAvanOrdemProducaoModel_impl

using namespace dmConAvanOrdemProducaoModel_impl;

QString TConAvanOrdemProducaoModel::StatusDoPar(int Par) { return QLatin1String(ParesOrdem[Par].Status); }
QString TConAvanOrdemProducaoModel::FaseDoPar(int Par) { return QLatin1String(ParesOrdem[Par].Fase); }
QString TConAvanOrdemProducaoModel::ColunaDoPar(int Par) { return QLatin1String(ParesOrdem[Par].Coluna); }

QString TConAvanOrdemProducaoModel::TCondicoes::Where() const {
    QStringList partes;
    for (const QString& t : Textos) partes << u'(' + t + u')';
    return partes.join(QStringLiteral(" and "));
}

TConAvanOrdemProducaoModel::TConAvanOrdemProducaoModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanOrdemProducaoModel"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    qryDados.Campos = QString::fromUtf8(Campos);
    qryDados.Tabelas = QString::fromLatin1(TabelasComuns) + QLatin1String(JuncaoRequisicao);
    qryDados.Ordem = QStringLiteral("o.cod_ordem");
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetReadOnly(true);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };

    cdsResumo.setObjectName(QStringLiteral("cdsResumo"));
    cdsResumo.FieldDefs().Add(QStringLiteral("ORDEM_STATUS"), ftString, 1);
    cdsResumo.FieldDefs().Add(QStringLiteral("ORDEM_FASE"), ftString, 1);
    cdsResumo.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 30);
    for (const TPar& p : ParesOrdem) cdsResumo.FieldDefs().Add(QLatin1String(p.Coluna), ftInteger, 0);
    cdsResumo.CreateDataSet();
    cdsResumo.SetLogChanges(false);
}

TConAvanOrdemProducaoModel::~TConAvanOrdemProducaoModel() {
    cdsDados.Close();
    cdsResumo.Close();
}

void TConAvanOrdemProducaoModel::Limpar() {
    FiltrarPorPeriodo = false;
    TipoData = dtLancamento;
    DataInicial = DataFinal = TDateTime();
    CodOrdem.clear();
    Lote.clear();
    CodProduto.clear();
    Observacao.clear();
    NrRequisicao = 0;
    Prioridades.clear();
    Pares.clear();
}

TConAvanOrdemProducaoModel::TCondicoes TConAvanOrdemProducaoModel::MontarCondicoes() const {
    TCondicoes c;
    // Orders of the company at work only.
    c.Textos << QStringLiteral("o.acodempresa = :empresa");
    c.Valores.append({"empresa", EmpresaProducao()});
    if (FiltrarPorPeriodo) {
        const int tipo = TipoData >= dtLancamento && TipoData <= dtFim ? TipoData : dtLancamento;
        c.Textos << QLatin1String(ColunasData[tipo]) + QStringLiteral(" between :dt_ini and :dt_fin");
        c.Datas.append({"dt_ini", DateOf(DataInicial)});
        c.Datas.append({"dt_fin", EndOfTheDay(DataFinal)});
    }
    const struct {
        const QString& Valor;
        const char* Condicao;
        const char* Nome;
        bool Contem;
    } textos[] = {{CodOrdem, "o.cod_ordem = :cod_ordem", "cod_ordem", false},
                  {Lote, "l.lote = :lote", "lote", false},
                  {CodProduto, "o.acodproduto = :acodproduto", "acodproduto", false},
                  {Observacao, "o.observacao like :observacao", "observacao", true}};
    for (const auto& t : textos) {
        const QString valor = t.Valor.trimmed();
        if (valor.isEmpty()) continue;
        c.Textos << QLatin1String(t.Condicao);
        c.Valores.append({t.Nome, t.Contem ? u'%' + valor + u'%' : valor});
    }
    if (NrRequisicao > 0) {
        c.Textos << QStringLiteral("o.requisicao_id = :requisicao_id");
        c.Valores.append({"requisicao_id", NrRequisicao});
    }
    QStringList nomes;
    for (int p : Prioridades) {
        if (p < 1 || p > 3) continue;
        const QByteArray nome = "prioridade" + QByteArray::number(nomes.size());
        nomes << u':' + QString::fromLatin1(nome);
        c.Valores.append({nome, QString::number(p)});
    }
    if (!nomes.isEmpty()) c.Textos << QStringLiteral("o.prioridade in (") + nomes.join(QStringLiteral(", ")) + u')';
    QStringList status, fases;
    for (int par = 0; par < QtdPares; ++par) {
        if (!Pares.contains(par)) continue;
        const QByteArray s = "status" + QByteArray::number(status.size()), f = "fase" + QByteArray::number(fases.size());
        status << u':' + QString::fromLatin1(s);
        fases << u':' + QString::fromLatin1(f);
        c.Valores.append({s, StatusDoPar(par)});
        c.Valores.append({f, FaseDoPar(par)});
    }
    // As the boxes have always worked: each list on its own, so two pairs
    // ticked also let through the crossings of their status and phase.
    if (!status.isEmpty())
        c.Textos << QStringLiteral("o.status in (%1) and o.fase in (%2)")
                        .arg(status.join(QStringLiteral(", ")), fases.join(QStringLiteral(", ")));
    return c;
}

bool TConAvanOrdemProducaoModel::Pesquisar() {
    const TCondicoes c = MontarCondicoes();
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    for (const QString& t : c.Textos) qryDados.Condicoes.Add(t);
    for (const auto& [nome, valor] : c.Valores) {
        TParam& param = p.CreateParam(valor.typeId() == QMetaType::Int ? ftInteger : ftString, QString::fromLatin1(nome));
        param.SetValue(valor);
    }
    for (const auto& [nome, data] : c.Datas) p.CreateParam(ftDateTime, QString::fromLatin1(nome)).SetAsDateTime(data);
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    FQuantidade = Contar(c);
    MontarResumo(c);
    return !cdsDados.IsEmpty();
}

int TConAvanOrdemProducaoModel::Contar(const TCondicoes& C) {
    TComandoProducao q(TDBContext::Compartilhado(), QStringLiteral("select count(*) as QTD from ") +
                                                         QLatin1String(TabelasComuns) +
                                                         QLatin1String(JuncaoRequisicao) + QStringLiteral(" where ") +
                                                         C.Where());
    for (const auto& [nome, valor] : C.Valores) q.Param(nome.constData(), valor);
    for (const auto& [nome, data] : C.Datas) q.Data(nome.constData(), data);
    q.Executar();
    return q.Inteiro("qtd");
}

void TConAvanOrdemProducaoModel::MontarResumo(const TCondicoes& C) {
    TComandoProducao q(TDBContext::Compartilhado(),
                       QStringLiteral("select o.status, o.fase, s.descricao, count(*) qtd from ") +
                           QLatin1String(TabelasComuns) + QStringLiteral(" where ") + C.Where() +
                           QStringLiteral(" group by o.status, o.fase, s.descricao order by s.descricao"));
    for (const auto& [nome, valor] : C.Valores) q.Param(nome.constData(), valor);
    for (const auto& [nome, data] : C.Datas) q.Data(nome.constData(), data);
    struct TLinha {
        QString Status, Fase, Descricao;
        int Qtd;
    };
    QList<TLinha> linhas;
    for (q.Executar(); !q.Eof(); q.Next())
        linhas.append({q.Texto("status"), q.Texto("fase"), q.Campo("descricao").AsString(), q.Inteiro("qtd")});

    cdsResumo.DisableControls();
    cdsResumo.EmptyDataSet();
    FTotais.fill(0);
    // One block per pair, in the pairs' order: every pair without a box
    // ticked, else the ticked ones alone.
    for (int par = 0; par < QtdPares; ++par) {
        if (!Pares.isEmpty() && !Pares.contains(par)) continue;
        for (const TLinha& l : linhas) {
            if (l.Status != StatusDoPar(par) || l.Fase != FaseDoPar(par)) continue;
            cdsResumo.Append();
            cdsResumo.FieldByName(QStringLiteral("ORDEM_STATUS")).SetAsString(Ordinal(l.Status, {"LA", "CA", "AB", "FE"}));
            cdsResumo.FieldByName(QStringLiteral("ORDEM_FASE")).SetAsString(Ordinal(l.Fase, {"PP", "EP", "PA", "FI"}));
            cdsResumo.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(l.Descricao);
            for (int coluna = 0; coluna < QtdPares; ++coluna)
                cdsResumo.FieldByName(ColunaDoPar(coluna)).SetAsInteger(coluna == par ? l.Qtd : 0);
            cdsResumo.Post();
            FTotais[par] += l.Qtd;
        }
    }
    cdsResumo.First();
    cdsResumo.EnableControls();
}

void TConAvanOrdemProducaoModel::cdsDadosAfterOpen(TDataSet& D) {
    for (const char* campo : {"qtde_produzir", "qtde_nao_produzida", "qtde_produzida"})
        D.FieldByName(QLatin1String(campo)).SetDisplayFormat(QStringLiteral(",0.###"));
    for (const char* campo : {"dt_lancamento", "dt_prev_inicio", "dt_prev_fim", "dt_inicio", "dt_fim"})
        D.FieldByName(QLatin1String(campo)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

bool TConAvanOrdemProducaoModel::ProcurarProduto(const QString& Texto, bool PorReferencia, bool PorCodBarras,
                                                 QString& Descricao) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty()) return false;
    QStringList colunas;
    if (PorReferencia) colunas << QStringLiteral("areferencia");
    if (PorCodBarras) colunas << QStringLiteral("acodbarras");
    colunas << QStringLiteral("acodproduto");
    for (const QString& coluna : colunas) {
        TComandoProducao q(TDBContext::Compartilhado(),
                           QStringLiteral("select first 1 adescricao from produtos where %1 = :texto and acodempresa = "
                                          ":acodempresa")
                               .arg(coluna));
        q.Param("texto", texto).Param("acodempresa", EmpresaProducao()).Executar();
        if (q.Eof()) continue;
        Descricao = q.Texto("adescricao");
        return true;
    }
    return false;
}
