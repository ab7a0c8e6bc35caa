#include "repFixos.h"

#include <Forms.h>
#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

TqrFixos::TqrFixos(const QString& Sql, const QString& Participante) {
    qryDados.SQL().SetText(Sql);
    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    const struct {
        const char* Titulo;
        QString Campo;
        qreal Left, Width;
        bool Direita;
    } colunas[] = {
        {"Documento", QStringLiteral("DOCUMENTO"), 0, 90, false},
        {"Descrição", QStringLiteral("DESCRICAO"), 94, 180, false},
        {"Fornecedor", Participante, 278, 160, false},
        {"Valor", QStringLiteral("VALOR"), 442, 80, true},
        {"Categoria", QStringLiteral("CATEG_DESC"), 534, 134, false},
    };
    for (const auto& c : colunas) {
        TQRLabel* titulo = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        titulo->Font = FonteRelatorio(11, true);
        if (c.Campo == Participante) qrlParticipante = titulo;
        TQRDBText* texto = qrbDetail->AddDBText(qryDados, c.Campo, c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(11);
        if (c.Direita) {
            titulo->Alignment = Qt::AlignRight;
            texto->Alignment = Qt::AlignRight;
            texto->Mask = QStringLiteral("##,##0.00");
        }
    }

    qrbRodapeDia = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeDia"));
    qrgDia = AddGroup(
        QStringLiteral("qrgDia"),
        [this] { return QVariant(qryDados.FieldByName(QStringLiteral("DIA_VENCTO")).AsInteger()); }, qrbRodapeDia);
    qrgDia->Header->Height = 18;
    TQRLabel* dia = qrgDia->Header->AddLabel(QString(), 0, 2, 200);
    dia->Font = FonteRelatorio(11, true);
    dia->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = QStringLiteral("Dia: %1").arg(qryDados.FieldByName(QStringLiteral("DIA_VENCTO")).AsInteger(), 2, 10,
                                              QLatin1Char('0'));
    };
    qrbRodapeDia->AddLabel(QStringLiteral("Total:"), 330, 2, 80)->Font = FonteRelatorio(11, true);
    TQRExpr* totalDia = qrbRodapeDia->AddExpr(TQRAggregate::Sum(qryDados, QStringLiteral("VALOR")), 422, 2, 100);
    totalDia->Font = FonteRelatorio(11, true);
    totalDia->Alignment = Qt::AlignRight;
    totalDia->Mask = QStringLiteral("###,##0.00");
    totalDia->ResetAfterPrint = true;

    qrbSummary = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    qrbSummary->AddLabel(QStringLiteral("Total Geral:"), 300, 4, 120)->Font = FonteRelatorio(11, true);
    TQRExpr* total = qrbSummary->AddExpr(TQRAggregate::Sum(qryDados, QStringLiteral("VALOR")), 422, 4, 100);
    total->Font = FonteRelatorio(11, true);
    total->Alignment = Qt::AlignRight;
    total->Mask = QStringLiteral("###,##0.00");
}

void VisualizarFixos(TQuickRep& Relatorio) {
    ConfigurarImpressoraRelatorio(Relatorio, QString());
    Relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}
