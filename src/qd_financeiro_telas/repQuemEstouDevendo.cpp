#include "repQuemEstouDevendo.h"

#include <DB.h>
#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uCamposRelatorios.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>

namespace repQuemEstouDevendo_impl {

const QString Mascara = QStringLiteral("##,##0.00");

}  // namespace repQuemEstouDevendo_impl

using namespace repQuemEstouDevendo_impl;

TqrQuemEstouDevendo::TqrQuemEstouDevendo() : TqrOndeIndoDinheiro(TSoPeriodo{}) { CriarComponentes(); }

int TqrQuemEstouDevendo::DiasAtraso(TDateTime Vencimento, TDateTime Hoje) {
    return int(DateOf(Hoje).Value() - DateOf(Vencimento).Value());
}

void TqrQuemEstouDevendo::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbTotalFornecedor"));
    TQRGroup* g = AddGroup(
        QStringLiteral("qrgFornecedor"),
        [this] { return qryDados.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value(); }, rodape);
    g->Header->Height = 38;
    g->Header->AddLabel(QStringLiteral("FORNECEDOR:"), 0, 2, 96)->Font = FonteRelatorio(10, true);
    TQRDBText* codigo = g->Header->AddDBText(qryDados, QStringLiteral("FORNECEDOR_ID"), 98, 2, 44);
    codigo->Mask = QStringLiteral("00000");
    codigo->Font = FonteRelatorio(10, true);
    g->Header->AddLabel(QStringLiteral("-"), 144, 2, 8)->Font = FonteRelatorio(10, true);
    g->Header->AddDBText(qryDados, QStringLiteral("ARAZAOSOCIAL"), 154, 2, 500)->Font = FonteRelatorio(10, true);

    enum TTipo { Texto, Data, Valor, Atraso, Situacao };
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        TTipo Tipo;
    };
    const TColuna colunas[] = {{"OBSERVAÇÃO", "OBSERVACAO", 0, 200, Texto},
                               {"DOCUMENTO", "DOCUMENTO", 204, 110, Texto},
                               {"DT. VENCTO.", "DATA_VENCTO", 318, 74, Data},
                               {"VR. NOMINAL", "VALOR_NOMINAL", 396, 84, Valor},
                               {"Atraso", "DATA_VENCTO", 484, 50, Atraso},
                               {"SITUACAO", "SITUACAO", 540, 100, Situacao},
                               {"CATEGORIA", "ADESCRICAO", 644, largura - 644, Texto}};
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        TQRLabel* t = g->Header->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 20, c.Width);
        t->Font = FonteRelatorio(10, true);
        TQRDBText* v = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(10);
        switch (c.Tipo) {
            case Texto:
                break;
            case Data:
                v->Mask = QStringLiteral("dd/mm/yyyy");
                break;
            case Valor:
                t->Alignment = v->Alignment = Qt::AlignRight;
                v->Mask = Mascara;
                break;
            case Atraso:
                t->Alignment = v->Alignment = Qt::AlignRight;
                v->OnPrint = [this](TQRCustomLabel&, QString& V) {
                    TField& f = qryDados.FieldByName(QStringLiteral("DATA_VENCTO"));
                    V = f.IsNull() ? QString() : QString::number(DiasAtraso(f.AsDateTime(), Date()));
                };
                break;
            case Situacao:
                v->OnPrint = [](TQRCustomLabel&, QString& V) { V = NomeSituacaoCheque(V.trimmed()); };
                break;
        }
    }
    rodape->AddLabel(QStringLiteral("TOTAL FORNECEDOR:"), 204, 3, 180)->Font = FonteRelatorio(10, true);
    SomaColuna(*rodape, qryDados, "VALOR_NOMINAL", 396, 3, 84, Mascara, true);
    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL:"), 204, 4, 180)->Font = FonteRelatorio(10, true);
    SomaColuna(*sumario, qryDados, "VALOR_NOMINAL", 396, 4, 84, Mascara);
}

void TqrQuemEstouDevendo::MontarConsulta() {
    MontarConsultaPagar({QStringLiteral("data_vencto"), QStringLiteral("A"),
                         QStringLiteral("cp.fornecedor_id, cp.data_vencto, cp.categoria_id"), true});
}

void TqrQuemEstouDevendo::Executar(const QVariant& Fornecedor, const QVariant& DataFin, TDateTime DataIni) {
    TqrQuemEstouDevendo rel;
    rel.SetTitulo(QString::fromUtf8("CONTAS A PAGAR NO PERÍODO"));
    rel.DataIni = QVariant::fromValue(DataIni);
    rel.DataFin = DataFin;
    rel.Fornecedor = Fornecedor;
    ExibirRelatorio(rel, true);
}
