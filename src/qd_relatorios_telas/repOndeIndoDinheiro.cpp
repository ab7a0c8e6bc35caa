#include "repOndeIndoDinheiro.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmRelatorios.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>

namespace repOndeIndoDinheiro_impl {

const QString MascaraOndeIndo = QStringLiteral("##,##0.00");

}  // namespace repOndeIndoDinheiro_impl

using namespace repOndeIndoDinheiro_impl;

TqrOndeIndoDinheiro::TqrOndeIndoDinheiro() : TqrOndeIndoDinheiro(TSoPeriodo{}) { CriarComponentes(); }

TqrOndeIndoDinheiro::TqrOndeIndoDinheiro(TSoPeriodo) {
    UsarTransacaoRO(qryDados);
    CriarPeriodo();
}

void TqrOndeIndoDinheiro::CriarPeriodo() {
    LinhaPeriodo(*QRBand1->ChildBand(), Page.WidthPx(), [this] {
        QString v = QStringLiteral("Período: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(DataIni));
        if (!DataFin.isNull())
            v += QStringLiteral(" a ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(DataFin));
        return v;
    });
}

void TqrOndeIndoDinheiro::CriarComponentes() {
    const qreal largura = Page.WidthPx();

    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbTotalCategoria"));
    TQRGroup* g = AddGroup(QStringLiteral("qrgCategoria"),
                           [this] { return qryDados.FieldByName(QStringLiteral("CATEGORIA_ID")).Value(); }, rodape);
    g->Header->Height = 38;
    g->Header->AddLabel(QStringLiteral("CATEGORIA:"), 0, 2, 90)->Font = FonteRelatorio(10, true);
    g->Header->AddDBText(qryDados, QStringLiteral("ADESCRICAO"), 94, 2, 400)->Font = FonteRelatorio(10, true);
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        bool Valor;
    };
    const TColuna colunas[] = {{"FORNECEDOR", "FORNECEDOR_ID", 0, 44, false}, {"", "ARAZAOSOCIAL", 46, 220, false},
                               {"DOCUMENTO", "DOCUMENTO", 270, 110, false},  {"DATA PGTO", "DATA_PGTO", 384, 74, false},
                               {"VR. NOMINAL", "VALOR_NOMINAL", 462, 84, true}, {"VR. PAGO", "VALOR_PAGO", 550, 84, true},
                               {"SITUACAO", "SITUACAO", 646, largura - 646, false}};
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        if (*c.Titulo) {
            // The supplier's caption spans its code and its name.
            TQRLabel* t = g->Header->AddLabel(QString::fromLatin1(c.Titulo), c.Left, 20, c.Left == 0 ? 266 : c.Width);
            t->Font = FonteRelatorio(10, true);
            if (c.Valor) t->Alignment = Qt::AlignRight;
        }
        TQRDBText* v = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(10);
        if (c.Valor) {
            v->Alignment = Qt::AlignRight;
            v->Mask = MascaraOndeIndo;
        }
        if (c.Left == 0) v->Mask = QStringLiteral("00000");
        if (c.Left == 384) v->Mask = QStringLiteral("dd/mm/yyyy");
        if (c.Left == 646) v->OnPrint = [](TQRCustomLabel&, QString& V) { V = NomeSituacaoCheque(V.trimmed()); };
    }
    rodape->AddLabel(QStringLiteral("TOTAL CATEGORIA:"), 270, 3, 180)->Font = FonteRelatorio(10, true);
    for (const auto& [campo, left] : {std::pair{"VALOR_NOMINAL", 462.0}, std::pair{"VALOR_PAGO", 550.0}})
        SomaColuna(*rodape, qryDados, campo, left, 3, 84, MascaraOndeIndo, true);
    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL:"), 270, 4, 180)->Font = FonteRelatorio(10, true);
    SomaColuna(*sumario, qryDados, "VALOR_NOMINAL", 462, 4, 84, MascaraOndeIndo);
}

void TqrOndeIndoDinheiro::MontarConsulta() {
    MontarConsultaPagar({QStringLiteral("data_pgto"), QStringLiteral("B"),
                         QStringLiteral("cp.categoria_id, cp.fornecedor_id, cp.data_pgto"), false});
}

void TqrOndeIndoDinheiro::MontarConsultaPagar(const TConsultaPagar& C) {
    qryDados.Close();
    qryDados.Campos = QStringLiteral("cp.*, f.arazaosocial, ct.adescricao ");
    qryDados.Tabelas = QStringLiteral(
        "contaspagar cp left join categoria ct on (cp.categoria_id = ct.acodcategoria) inner join fornecedor f on "
        "(cp.fornecedor_id = f.acodfornecedor)");
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("cp.%1 >= :dt_ini").arg(C.ColunaData));
    if (!DataFin.isNull()) qryDados.Condicoes.Add(QStringLiteral("cp.%1 <= :dt_fin").arg(C.ColunaData));
    if (!Fornecedor.isNull()) qryDados.Condicoes.Add(QStringLiteral("cp.fornecedor_id = :acodfornecedor"));
    qryDados.Condicoes.Add(QStringLiteral("cp.status = '%1'").arg(C.Status));
    qryDados.Condicoes.Add(QStringLiteral("cp.acodempresa = :empresa"));
    qryDados.Ordem = C.Ordem;
    qryDados.MontarSQL();
    if (C.SoData) {
        // A date column: the period's days bound as dates take the whole of the last one.
        qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDate(DateOf(VarToDateTime(DataIni)));
        if (!DataFin.isNull())
            qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDate(DateOf(VarToDateTime(DataFin)));
    } else {
        qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(VarToDateTime(DataIni)));
        if (!DataFin.isNull())
            qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(DataFin)));
    }
    if (!Fornecedor.isNull())
        qryDados.ParamByName(QStringLiteral("acodfornecedor")).SetAsInteger(Fornecedor.toInt());
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
}

void TqrOndeIndoDinheiro::qrGenericoBeforePrint(bool& PrintReport) {
    MontarConsulta();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrOndeIndoDinheiro::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrOndeIndoDinheiro rel;
    rel.SetTitulo(Pedido.Titulo);
    rel.DataIni = Pedido.Parametros.value(QStringLiteral("DataIni"));
    rel.DataFin = Pedido.Parametros.value(QStringLiteral("DataFin"));
    rel.Fornecedor = Pedido.Parametros.value(QStringLiteral("Fornecedor"));
    ExibirRelatorio(rel, true);
}
