#include "repRequisicao.h"

#include "dmRequisicoes.h"

#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uRelatoriosProdutos.h>

namespace repRequisicao_impl {

constexpr qreal FonteReq = 11;

struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    const char* Mascara;
    Qt::Alignment Alinhamento;
};

// A label and its field on a band, the label in bold.
TQRDBText* Rotulado(TQRBand& Banda, TDataSet& Dados, const char* Rotulo, const char* Campo, qreal Left, qreal Top,
                    qreal LarguraRotulo, qreal Largura) {
    Banda.AddLabel(QString::fromUtf8(Rotulo), Left, Top, LarguraRotulo)->Font = FonteRelatorio(FonteReq, true);
    TQRDBText* t = Banda.AddDBText(Dados, QString::fromLatin1(Campo), Left + LarguraRotulo, Top, Largura);
    t->Font = FonteRelatorio(FonteReq);
    return t;
}

void ColunasReq(TQRBand& Cabecalho, TQRBand& Detalhe, TDataSet& Dados, std::initializer_list<TColuna> Lista) {
    for (const TColuna& c : Lista) {
        TQRLabel* titulo = Cabecalho.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        titulo->Font = FonteRelatorio(FonteReq, true);
        titulo->Alignment = c.Alinhamento;
        TQRDBText* campo = Detalhe.AddDBText(Dados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        campo->Font = FonteRelatorio(FonteReq);
        campo->Alignment = c.Alinhamento;
        if (c.Mascara) campo->Mask = QString::fromLatin1(c.Mascara);
    }
    Cabecalho.AddShape(qrsHorLine, 0, 18, 718, 1);
}

}  // namespace repRequisicao_impl

using namespace repRequisicao_impl;

// ---- TqrRequisicao ----------------------------------------------------------------------------------------------

TqrRequisicao::TqrRequisicao() {
    SetTitulo(QStringLiteral("REQUISIÇÃO DE ESTOQUE PARA USO/CONSUMO"));
    UsarTransacaoRO(qryDados);
    qrbRequisicao = AddBand(rbTitle, 80, QStringLiteral("qrbRequisicao"));
    qrbCabecalho = AddBand(rbColumnHeader, 20, QStringLiteral("qrbCabecalho"));
    qrbDetalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));
    qrbResumo = AddBand(rbSummary, 80, QStringLiteral("qrbResumo"));

    Rotulado(*qrbRequisicao, qryDados, "Requisitante:", "REQUISITANTE_ID", 0, 4, 110, 50)->Mask =
        QStringLiteral("00000");
    Rotulado(*qrbRequisicao, qryDados, "", "ANOMEUSUARIO", 160, 4, 0, 300);
    Rotulado(*qrbRequisicao, qryDados, "Status:", "DESCSTATUS", 480, 4, 60, 170);
    Rotulado(*qrbRequisicao, qryDados, "Data Lanç:", "DH_LANC", 0, 22, 110, 160)->Mask =
        QStringLiteral("dd/mm/yyyy hh:nn:ss");
    Rotulado(*qrbRequisicao, qryDados, "Data Atend.:", "DH_ATEND", 300, 22, 110, 160)->Mask =
        QStringLiteral("dd/mm/yyyy hh:nn:ss");
    TQRDBText* obs = Rotulado(*qrbRequisicao, qryDados, "Observação:", "OBS_TEXTO", 0, 40, 110, 608);
    obs->WordWrap = true;
    obs->AutoStretch = true;

    ColunasReq(*qrbCabecalho, *qrbDetalhe, qryDados,
            {{"Codigo", "ACODPRODUTO", 0, 90, nullptr, Qt::AlignLeft},
             {"Referencia", "AREFERENCIA", 92, 100, nullptr, Qt::AlignLeft},
             {"Descrição", "ADESCRICAO", 194, 300, nullptr, Qt::AlignLeft},
             {"Localização", "ALOCALIZACAO", 496, 110, nullptr, Qt::AlignLeft},
             {"UN", "AUNIDADE", 608, 30, nullptr, Qt::AlignHCenter},
             {"Quant.", "QTDE", 640, 78, "#,##0.###", Qt::AlignRight}});
    // A requisition without lines prints its header alone.
    qrbDetalhe->BeforePrint = [this](TQRBand&, bool& Imprimir) {
        Imprimir = !qryDados.FieldByName(QStringLiteral("ACODPRODUTO")).IsNull();
    };

    int x = 0;
    for (const char* assinatura : {"Aprovador", "Requisitante", "Entregador(a)"}) {
        qrbResumo->AddShape(qrsHorLine, x, 46, 200, 1);
        TQRLabel* l = qrbResumo->AddLabel(QString::fromUtf8(assinatura), x, 50, 200);
        l->Font = FonteRelatorio(FonteReq);
        l->Alignment = Qt::AlignHCenter;
        x += 259;
    }
}

void TqrRequisicao::Preparar(int RequisicaoId) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral(
        "select r.*, r.id requisicao_id, cast(r.observacoes as varchar(4000)) obs_texto, u.anomeusuario, case r.status when 'A' then 'Aberto' when 'P' then "
        "'Atend. Parcial' when 'T' then 'Total Atend.' when 'F' then 'Finalizado' when 'C' then 'Cancelado' end "
        "descstatus, i.item_id, i.acodproduto, i.qtde, p.areferencia, p.adescricao, p.aunidade, p.alocalizacao\n"
        "from requisicoes r\n"
        "inner join usuarios u on (r.requisitante_id = u.acodusuario)\n"
        "left join requisicoes_items i on (i.requisicao_id = r.id)\n"
        "left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = r.acodempresa)\n"
        "where r.id = :id\n"
        "order by i.item_id"));
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(RequisicaoId);
}

void TqrRequisicao::Imprimir(int RequisicaoId) {
    TqrRequisicao relatorio;
    relatorio.Preparar(RequisicaoId);
    VisualizarNaImpressoraRelatorios(relatorio);
}

// ---- TqrRequisicoesHist -----------------------------------------------------------------------------------------

TqrRequisicoesHist::TqrRequisicoesHist() {
    SetTitulo(QStringLiteral("HISTÓRICO DA REQUISIÇÃO"));
    UsarTransacaoRO(qryDados);
    qrbRequisicao = AddBand(rbTitle, 60, QStringLiteral("qrbRequisicao"));
    qrbCabecalho = AddBand(rbColumnHeader, 20, QStringLiteral("qrbCabecalho"));
    qrbDetalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));

    Rotulado(*qrbRequisicao, qryDados, "Nº. REQUISIÇÃO:", "ID", 0, 4, 130, 60)->Mask = QStringLiteral("000000");
    Rotulado(*qrbRequisicao, qryDados, "TIPO:", "DESC_TIPO", 220, 4, 50, 400);
    const struct {
        const char* Rotulo;
        const char* Codigo;
        const char* Nome;
        qreal Left, Top;
    } usuarios[] = {{"REQUISITANTE:", "REQUISITANTE_ID", "NOME_REQUISITANTE", 0, 22},
                    {"ATENDENTE:", "ATENDENTE_ID", "NOME_ATENDENTE", 360, 22},
                    {"APROVADOR:", "APROVADOR_ID", "NOME_APROVADOR", 0, 40}};
    for (const auto& u : usuarios) {
        qrbRequisicao->AddLabel(QString::fromUtf8(u.Rotulo), u.Left, u.Top, 110)->Font = FonteRelatorio(FonteReq, true);
        const QString codigo = QString::fromLatin1(u.Codigo);
        const QString nome = QString::fromLatin1(u.Nome);
        // A code that is not there prints empty, not "000".
        TQRExpr* e = qrbRequisicao->AddExpr(
            [this, codigo, nome] {
                const TField& c = qryDados.FieldByName(codigo);
                if (c.IsNull() || c.AsInteger() == 0) return QVariant(QString());
                return QVariant(Format(QStringLiteral("%.3d - %s"),
                                       {c.AsInteger(), qryDados.FieldByName(nome).AsString().trimmed()}));
            },
            u.Left + 110, u.Top, 240);
        e->Font = FonteRelatorio(FonteReq);
    }

    ColunasReq(*qrbCabecalho, *qrbDetalhe, qryDados,
            {{"DATA/HORA", "DATA_HORA", 0, 150, "dd/mm/yyyy hh:nn:ss", Qt::AlignLeft},
             {"USUÁRIO", "ANOMEUSUARIO", 190, 130, nullptr, Qt::AlignLeft},
             {"STATUS", "DESC_STATUS", 322, 130, nullptr, Qt::AlignLeft},
             {"HISTÓRICO", "OBSERVACOES", 454, 264, nullptr, Qt::AlignLeft}});
    TQRDBText* usuario = qrbDetalhe->AddDBText(qryDados, QStringLiteral("USUARIO_ID"), 152, 1, 36);
    usuario->Font = FonteRelatorio(FonteReq);
    usuario->Mask = QStringLiteral("000");
    for (const auto& p : qrbDetalhe->Controls())
        if (auto* t = dynamic_cast<TQRDBText*>(p.get()); t && t->DataField == QLatin1String("OBSERVACOES")) {
            t->WordWrap = true;
            t->AutoStretch = true;
        }
    // A requisition without history prints its header alone.
    qrbDetalhe->BeforePrint = [this](TQRBand&, bool& Imprimir) {
        Imprimir = !qryDados.FieldByName(QStringLiteral("DATA_HORA")).IsNull();
    };
}

void TqrRequisicoesHist::Preparar(int RequisicaoId) {
    qryDados.Close();
    qryDados.SQL().SetText(
        QStringLiteral("select r.id, rh.id hist_id, rh.data_hora, cast(rh.observacoes as varchar(4000)) observacoes, rh.usuario_id, u.anomeusuario, ") +
        TRequisicoes::CaseTipo() + QStringLiteral(" desc_tipo, ") +
        TRequisicoes::CaseStatus(TRequisicoes::DescricaoStatus(QStringLiteral("A"))) +
        QStringLiteral(" desc_status, r.requisitante_id, req.anomeusuario nome_requisitante, r.atendente_id, "
                       "atd.anomeusuario nome_atendente, r.aprovador_id, apv.anomeusuario nome_aprovador\n"
                       "from requisicoes r\n"
                       "left join requisicoes_hist rh on (rh.requisicao_id = r.id)\n"
                       "left join usuarios u on (u.acodusuario = rh.usuario_id)\n"
                       "left join usuarios req on (req.acodusuario = r.requisitante_id)\n"
                       "left join usuarios atd on (atd.acodusuario = r.atendente_id)\n"
                       "left join usuarios apv on (apv.acodusuario = r.aprovador_id)\n"
                       "where r.id = :id\n"
                       "order by rh.id"));
    qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(RequisicaoId);
}

void TqrRequisicoesHist::Visualizar(int RequisicaoId) {
    TqrRequisicoesHist relatorio;
    relatorio.Preparar(RequisicaoId);
    VisualizarNaImpressoraRelatorios(relatorio);
}

void TqrRequisicoesHist::Executar(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    if (p.isEmpty()) throw EArgumentoInvalido(QStringLiteral("TqrRequisicoesHist: parâmetros incompletos"));
    Visualizar(p[0].toInt());
}
