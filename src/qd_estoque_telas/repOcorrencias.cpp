#include "repOcorrencias.h"

#include "dmOcorrencias.h"

#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>

namespace repOcorrencias_impl {

constexpr qreal FonteOco = 10;

struct TColunaOco {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    const char* Mascara;
};

void Colunas(TQRBand& Cabecalho, TQRBand& Detalhe, TDataSet& Dados, std::initializer_list<TColunaOco> Lista,
             qreal TopoTitulo = 2) {
    for (const TColunaOco& c : Lista) {
        if (c.Titulo)
            Cabecalho.AddLabel(QString::fromUtf8(c.Titulo), c.Left, TopoTitulo, c.Width)->Font =
                FonteRelatorio(FonteOco, true);
        if (!c.Campo) continue;
        TQRDBText* t = Detalhe.AddDBText(Dados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        t->Font = FonteRelatorio(FonteOco);
        if (c.Mascara) t->Mask = QString::fromLatin1(c.Mascara);
    }
}

QString CaseStatus(const char* Alias) {
    return TOcorrencias::CaseStatus(QLatin1String(Alias)) + QStringLiteral(" desc_status");
}

// The period from the start of its first day to the end of its last.
void Periodo(TIBQuery& Q, const TFiltrosOcorrencias& F) {
    Q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(DateOf(F.DataIni));
    Q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(F.DataFin));
    if (F.Status >= 0) Q.ParamByName(QStringLiteral("status")).SetAsInteger(F.Status);
}

}  // namespace repOcorrencias_impl

namespace rop = repOcorrencias_impl;

TqrOcorrencias::TqrOcorrencias() {
    SetTitulo(QStringLiteral("RELATÓRIO DE OCORRENCIAS DE ESTOQUE NO PERÍODO"));
    UsarTransacaoRO(qryDados);
    UsarTransacaoRO(qryItens);
    qryItens.SQL().SetText(QStringLiteral(
        "select i.id, i.retirada_id, i.acodempresa, i.acodproduto, p.areferencia, p.adescricao, i.qt_retirada, "
        "i.num_serie, i.fabricante_id, f.arazaosocial\n"
        "from estoque_retiradas_items i\n"
        "inner join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = i.acodempresa)\n"
        "left join fornecedor f on (f.acodfornecedor = i.fabricante_id)\n"
        "where i.retirada_id = :retirada_id\n"
        "order by i.id"));
    qrbCabecalho = AddBand(rbColumnHeader, 20, QStringLiteral("qrbCabecalho"));
    qrbDetalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));
    rop::Colunas(*qrbCabecalho, *qrbDetalhe, qryDados,
                 {{"NUMERO", "ID", 0, 60, "000000"},
                  {"DATA LANC", "DATA_LANC", 62, 110, "dd/mm/yyyy hh:nn"},
                  {"SITUACAO", "DESC_STATUS", 174, 140, nullptr},
                  {"CLIENTE", "CLIENTE_ID", 316, 46, "00000"},
                  {nullptr, "ANOME", 364, 270, nullptr},
                  {"DATA RETOR", "PREV_RETORNO", 640, 78, "dd/mm/yyyy"}});
    qrbCabecalho->AddShape(qrsHorLine, 0, 18, 718, 1);

    qrsItens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    qrsItens->Height = 15;
    qrsItens->HeaderBand = AddBand(rbGroupHeader, 17, QStringLiteral("qrbCabecalhoItens"));
    qrsItens->FooterBand = AddBand(rbGroupFooter, 6, QStringLiteral("qrbRodapeItens"));
    rop::Colunas(*qrsItens->HeaderBand, *qrsItens, qryItens,
                 {{"COD.", "ACODPRODUTO", 40, 90, nullptr},
                  {"REFER.", "AREFERENCIA", 132, 100, nullptr},
                  {"DESCRIÇÃO", "ADESCRICAO", 234, 300, nullptr},
                  {"QTDE", "QT_RETIRADA", 536, 60, "#,##0.###"},
                  {"NUM SÉRIE", "NUM_SERIE", 598, 120, nullptr}});
    qrsItens->FooterBand->AddShape(qrsHorLine, 40, 3, 678, 1);
    // The lines follow the occurrence about to print; synthetic binds none.
    qrbDetalhe->BeforePrint = [this](TQRBand&, bool&) {
        qryItens.Close();
        qrsItens->Enabled = FAnalitico;
        qrsItens->HeaderBand->Enabled = FAnalitico;
        qrsItens->FooterBand->Enabled = FAnalitico;
        if (FAnalitico)
            qryItens.ParamByName(QStringLiteral("retirada_id")).SetAsInteger(
                qryDados.FieldByName(QStringLiteral("ID")).AsInteger());
    };
}

TqrOcorrencias::~TqrOcorrencias() { qrbDetalhe->BeforePrint = nullptr; }

void TqrOcorrencias::Preparar(const TFiltrosOcorrencias& Filtros) {
    FAnalitico = Filtros.Analitico;
    static const char* const ordens[] = {"order by r.id ", "order by r.data_lanc ", "order by r.cliente_id "};
    qryDados.Close();
    qryDados.SQL().SetText(
        QStringLiteral("select r.*, r.id retirada_id, c.anome, ") + rop::CaseStatus("r") +
        QStringLiteral("\nfrom estoque_retiradas r left join cliente c on (r.cliente_id = c.acodcliente)\n"
                       "where r.data_lanc between :dt_ini and :dt_fin ") +
        (Filtros.Status >= 0 ? QStringLiteral("  and status = :status") : QString()) +
        (Filtros.Codigo > 0 ? QStringLiteral(" and r.cliente_id = :cliente_id") : QString()) + QStringLiteral("\n") +
        QLatin1String(ordens[qBound(0, Filtros.Ordem, 2)]));
    rop::Periodo(qryDados, Filtros);
    if (Filtros.Codigo > 0) qryDados.ParamByName(QStringLiteral("cliente_id")).SetAsInteger(Filtros.Codigo);
}

TqrOcorrenciasFabr::TqrOcorrenciasFabr() {
    SetTitulo(QStringLiteral("RELATÓRIO DE OCORRENCIAS DE ESTOQUE NO PERÍODO"));
    UsarTransacaoRO(qryDados);
    qrbCabecalho = AddBand(rbColumnHeader, 20, QStringLiteral("qrbCabecalho"));
    qrgFabricante = AddGroup(QStringLiteral("qrgFabricante"),
                             [this] { return qryDados.FieldByName(QStringLiteral("FABRICANTE_ID")).Value(); }, nullptr);
    qrgFabricante->Header->Height = 20;
    TQRBand& grupo = *qrgFabricante->Header;
    grupo.AddLabel(QStringLiteral("FABRICANTE:"), 0, 3, 90)->Font = FonteRelatorio(rop::FonteOco, true);
    TQRDBText* codigo = grupo.AddDBText(qryDados, QStringLiteral("FABRICANTE_ID"), 92, 3, 46);
    codigo->Font = FonteRelatorio(rop::FonteOco, true);
    codigo->Mask = QStringLiteral("00000");
    grupo.AddDBText(qryDados, QStringLiteral("ARAZAOSOCIAL"), 140, 3, 500)->Font = FonteRelatorio(rop::FonteOco, true);
    qrbDetalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));
    rop::Colunas(*qrbCabecalho, *qrbDetalhe, qryDados,
                 {{"NUMERO", "RETIRADA_ID", 0, 46, "000000"},
                  {"DATA LANC", "DATA_LANC", 48, 70, "dd/mm/yyyy"},
                  {"CLIENTE", "ANOME", 120, 130, nullptr},
                  {"SITUACAO", "DESC_STATUS", 252, 100, nullptr},
                  {"CÓD", "ACODPRODUTO", 354, 60, nullptr},
                  {"DESCRIÇÃO", "ADESCRICAO", 416, 140, nullptr},
                  {"REFERENCIA", "AREFERENCIA", 558, 70, nullptr},
                  {"QTDE", "QT_RETIRADA", 630, 34, "#,##0.###"},
                  {"RETORNO", "PREV_RETORNO", 666, 52, "dd/mm/yy"}});
    qrbCabecalho->AddShape(qrsHorLine, 0, 18, 718, 1);
}

void TqrOcorrenciasFabr::Preparar(const TFiltrosOcorrencias& Filtros) {
    static const char* const ordens[] = {"order by i.fabricante_id, i.retirada_id ",
                                         "order by i.fabricante_id, r.data_lanc ",
                                         "order by i.fabricante_id, r.cliente_id "};
    qryDados.Close();
    qryDados.SQL().SetText(
        QStringLiteral("select i.*, i.fabricante_id, p.adescricao, p.areferencia, f.arazaosocial, c.anome, r.data_lanc, "
                       "r.cliente_id, r.prev_retorno,\n") +
        rop::CaseStatus("r") +
        QStringLiteral("\nfrom estoque_retiradas_items i\n"
                       "  inner join estoque_retiradas r on (i.retirada_id = r.id)\n"
                       "  inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = i.acodempresa)\n"
                       "  left join cliente c on (r.cliente_id = c.acodcliente)\n"
                       "  left join fornecedor f on (i.fabricante_id = f.acodfornecedor)\n"
                       "where r.data_lanc between :dt_ini and :dt_fin") +
        (Filtros.Status >= 0 ? QStringLiteral("  and r.status = :status") : QString()) +
        (Filtros.Codigo > 0 ? QStringLiteral(" and i.fabricante_id = :fabricante_id") : QString()) +
        QStringLiteral("\n") + QLatin1String(ordens[qBound(0, Filtros.Ordem, 2)]));
    rop::Periodo(qryDados, Filtros);
    if (Filtros.Codigo > 0) qryDados.ParamByName(QStringLiteral("fabricante_id")).SetAsInteger(Filtros.Codigo);
}
