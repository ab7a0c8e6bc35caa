#include "repVendasConvenio.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>
#include <uRelVendas.h>
#include <uVarConst.h>

namespace repVendasConvenio_impl {

const QString MascaraConvenio = QStringLiteral(",0.00");

struct TSoma {
    const char* Campo;
    qreal Left;
};

template <class R>
void Exibir(const QVariant& Convenio, const QVariant& Estacao, TDateTime DataIni, TDateTime DataFin,
            const QString& Titulo) {
    R rel;
    rel.SetTitulo(Titulo);
    rel.Convenio = Convenio;
    rel.Estacao = Estacao;
    rel.DataIni = DataIni;
    rel.DataFin = DataFin;
    ExibirRelatorio(rel);
}

}  // namespace repVendasConvenio_impl

using namespace repVendasConvenio_impl;

TqrVendasConvenio::TqrVendasConvenio() : TqrVendasConvenio(false) {}

TqrVendasConvenio::TqrVendasConvenio(bool Agrupado) : FAgrupado(Agrupado) {
    UsarTransacaoRO(qryDados);
    LinhaPeriodo(*QRBand1->ChildBand(), Page.WidthPx(),
                 [this] { return TextoPeriodo(QVariant::fromValue(DataIni), QVariant::fromValue(DataFin)); });
    qrbColumnHeader = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->Color = QColor(0xC0, 0xC0, 0xC0);
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    if (!Agrupado) CriarColunas(0);
}

void TqrVendasConvenio::CriarColunas(qreal Left) {
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    };
    const TColuna colunas[] = {{"Código", "ACODCLIENTE", 0, 50},        {"Cliente", "ANOME", 54, 230},
                               {"Data", "DVENDA", 288, 66},             {"Documento", "DOCUMENTO", 358, 80},
                               {"Vr. Venda", "VALOR_CONTABIL", 442, 90}, {"Vr. Desc", "VR_DESCONTO", 536, 80},
                               {"Vr. Líquido", "VALOR_LIQUIDO", 620, 90}};
    for (const TColuna& c : colunas) {
        const bool valor = c.Left >= 442;
        // The code and the name move right by Left; the name narrows for it.
        const qreal x = c.Left < 288 ? Left + c.Left : c.Left;
        const qreal w = c.Left == 54 ? c.Width - Left : c.Width;
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), x, 2, w);
        t->Font = FonteRelatorio(10, true);
        TQRDBText* v = qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), x, 1, w);
        v->Font = FonteRelatorio(10);
        if (valor) {
            t->Alignment = v->Alignment = Qt::AlignRight;
            v->Mask = MascaraConvenio;
        }
        if (c.Left == 0) v->Mask = QStringLiteral("00000");
        if (c.Left == 288) v->Mask = QStringLiteral("dd/mm/yy");
    }
    const auto somas = [this](TQRBand& Banda, const QString& Rotulo, qreal Topo, bool Zerar = false) {
        TQRLabel* r = Banda.AddLabel(Rotulo, 288, Topo, 150);
        r->Font = FonteRelatorio(10, true);
        for (const TSoma& s : {TSoma{"VALOR_CONTABIL", 442}, TSoma{"VR_DESCONTO", 536}, TSoma{"VALOR_LIQUIDO", 620}})
            SomaColuna(Banda, qryDados, s.Campo, s.Left, Topo, s.Left == 536 ? 80 : 90, MascaraConvenio, Zerar);
    };
    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    somas(*sumario, FAgrupado ? QStringLiteral("Total Geral") : QStringLiteral("TOTAIS"), 4);
    if (!FAgrupado) return;
    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbTotalConvenio"));
    somas(*rodape, QString::fromUtf8("Total Convênio"), 2, true);
    TQRGroup* g = AddGroup(QStringLiteral("qrgConvenio"),
                           [this] { return qryDados.FieldByName(QStringLiteral("NOME_CONVENIO")).Value(); }, rodape);
    g->Header->Height = 18;
    TQRDBText* codigo = g->Header->AddDBText(qryDados, QStringLiteral("COD_CONVENIO"), 0, 1, 56);
    codigo->Font = FonteRelatorio(10, true);
    codigo->Mask = QStringLiteral("00000");
    TQRDBText* nome = g->Header->AddDBText(qryDados, QStringLiteral("NOME_CONVENIO"), 60, 1, 320);
    nome->Font = FonteRelatorio(10, true);
}

void TqrVendasConvenio::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.Campos = QStringLiteral(
        "n.id, n.acodcliente, n.dvenda, n.documento, c.anome, cv.acodcliente cod_convenio, \r\n"
        " cv.anome nome_convenio, n.valor_contabil, ((n.valor_contabil * coalesce(c.ndescconv, 0)) / 100) vr_desconto, "
        "\r\n (n.valor_contabil * (1 - coalesce(c.ndescconv, 0) / 100)) valor_liquido");
    qryDados.Tabelas = QStringLiteral(
        "notas n \r\n inner join cliente c on (n.acodcliente = c.acodcliente)\r\n inner join cliente cv on "
        "(c.parent_id = cv.acodcliente)\r\n left join tipos_nota t on (n.tipo_nota_id = t.id)");
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(uRelVendas::CondicaoVenda(QStringLiteral("t")));
    qryDados.Condicoes.Add(QStringLiteral("n.dvenda between :dt_ini and :dt_fin"));
    qryDados.Condicoes.Add(Convenio.isNull() ? QStringLiteral("c.parent_id is not null")
                                             : QStringLiteral("c.parent_id = :acodconvenio"));
    if (!Estacao.isNull()) qryDados.Condicoes.Add(QStringLiteral("n.sestacao = :sestacao"));
    qryDados.Condicoes.Add(QStringLiteral("n.acodempresa = :empresa"));
    qryDados.Ordem = FAgrupado ? QStringLiteral("c.parent_id, n.dvenda, n.id") : QStringLiteral("n.dvenda, n.id");
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!Convenio.isNull()) qryDados.ParamByName(QStringLiteral("acodconvenio")).SetAsInteger(Convenio.toInt());
    if (!Estacao.isNull()) qryDados.ParamByName(QStringLiteral("sestacao")).SetAsInteger(Estacao.toInt());
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrVendasConvenio::Executar(const QVariant& Convenio, const QVariant& Estacao, TDateTime DataIni,
                                 TDateTime DataFin) {
    Exibir<TqrVendasConvenio>(Convenio, Estacao, DataIni, DataFin, QStringLiteral("VENDAS POR CONVENIO"));
}

TqrVendasConvenioAgrupado::TqrVendasConvenioAgrupado() : TqrVendasConvenio(true) {
    qrbColumnHeader->AddLabel(QString::fromUtf8("Convênio"), 0, 2, 70)->Font = FonteRelatorio(10, true);
    CriarColunas(74);
}

void TqrVendasConvenioAgrupado::Executar(const QVariant& Convenio, const QVariant& Estacao, TDateTime DataIni,
                                         TDateTime DataFin) {
    Exibir<TqrVendasConvenioAgrupado>(Convenio, Estacao, DataIni, DataFin,
                                      QStringLiteral("VENDAS POR CONVENIO - AGRUPADO"));
}
