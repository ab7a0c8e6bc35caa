#include "repDemonstrativoDespesasCentroCusto.h"

#include "repCustomDespesasMensais.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCoreExcecoes.h>

#include <cmath>

namespace repDemonstrativoDespesasCentroCusto_impl {

using TPeriodicidade = TqrCustomDemonstrativoDespesas::TPeriodicidade;

const char* const TitulosDemonstrativo[] = {"DEMONSTRATIVO DAS DESPESAS POR CENTROS DE CUSTO (MENSAL)",
                                            "DEMONSTRATIVO DAS DESPESAS POR CENTROS DE CUSTO (TRIMESTRAL)",
                                            "DEMONSTRATIVO DAS DESPESAS POR CENTROS DE CUSTO (ANUAL)"};
const char* const ClassesDemonstrativo[] = {"TqrDemonstrativoDespesasCentroCustoPorMes",
                                            "TqrDemonstrativoDespesasCentroCustoPorTrimestre",
                                            "TqrDemonstrativoDespesasCentroCustoPorAno"};

QString SomaAno(const char* Ano, const QString& Mes, const QString& Nome) {
    return QStringLiteral("sum(case when (extract(year from d.dh_mov) = %1)%2 then d.valor else 0 end)%3")
        .arg(QLatin1String(Ano), Mes, Nome);
}

QString Amounts(TPeriodicidade P) {
    if (P != TqrCustomDemonstrativoDespesas::pdTrimestre) {
        const QString nome = P == TqrCustomDemonstrativoDespesas::pdMes ? QStringLiteral("mes_ano") : QStringLiteral("ano");
        return SomaAno(":ano - 1", {}, QStringLiteral(" vr_%1_anterior").arg(nome)) + QStringLiteral(", ") +
               SomaAno(":ano", {}, QStringLiteral(" vr_%1_corrente").arg(nome)) + QStringLiteral(" ");
    }
    QStringList colunas;
    for (const auto& [ano, sufixo] : {std::pair{":ano - 1", "anterior"}, std::pair{":ano", "corrente"}})
        for (int t = 1; t <= 4; ++t) {
            QStringList meses;
            for (int m = 3 * t - 2; m <= 3 * t; ++m)
                meses << SomaAno(ano, QStringLiteral(" and (extract(month from d.dh_mov) = %1)").arg(m), {});
            colunas << meses.join(QStringLiteral(" + ")) +
                           QStringLiteral(" trim_%1_%2").arg(t, 2, 10, QLatin1Char('0')).arg(QLatin1String(sufixo));
        }
    return colunas.join(QStringLiteral(",\r\n  ")) + QStringLiteral(" ");
}

}  // namespace repDemonstrativoDespesasCentroCusto_impl

using namespace repDemonstrativoDespesasCentroCusto_impl;

TqrCustomDemonstrativoDespesas::TqrCustomDemonstrativoDespesas(TPeriodicidade Periodicidade)
    : FPeriodicidade(Periodicidade) {
    SetTitulo(QLatin1String(TitulosDemonstrativo[Periodicidade]));
    CriarComponentes();
}

void TqrCustomDemonstrativoDespesas::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    TQRBand* filtros = QRBand1->ChildBand();
    filtros->Height = 17;
    qrlFiltros = filtros->AddLabel(QString(), 0, 1, largura);
    qrlFiltros->Font = FonteRelatorio(10);
    const QColor prata(0xC0, 0xC0, 0xC0);
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = prata;
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    TQRBand* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    sumario->Color = prata;
    const auto direita = [](TQRCustomLabel* L, bool Negrito) {
        L->Font = FonteRelatorio(10, Negrito);
        L->Alignment = Qt::AlignRight;
    };
    titulos->AddLabel(QString::fromUtf8("Descrição"), 0, 2, 330)->Font = FonteRelatorio(10, true);
    detalhe->AddDBText(qryDados, QStringLiteral("DESCRICAO"), 0, 1, 330)->Font = FonteRelatorio(10);
    qrlCorrente = titulos->AddLabel(QString(), 336, 2, 120);
    qrlAnterior = titulos->AddLabel(QString(), 462, 2, 120);
    TQRLabel* variacao = titulos->AddLabel(QString::fromUtf8("Variação"), 588, 2, 110);
    for (TQRLabel* l : {qrlCorrente, qrlAnterior, variacao}) direita(l, true);
    sumario->AddLabel(QStringLiteral("Total:"), 0, 2, 330)->Font = FonteRelatorio(10, true);
    TQRLabel* perc = detalhe->AddLabel(QString(), 588, 1, 110);
    direita(perc, false);
    perc->OnPrint = [this](TQRCustomLabel& R, QString& V) { qrlPercVariancaoPrint(R, V); };
    // The amounts point at their columns once the statement is known.
    qrdbCorrente = detalhe->AddDBText(qryDados, QString(), 336, 1, 120);
    qrdbAnterior = detalhe->AddDBText(qryDados, QString(), 462, 1, 120);
    for (TQRDBText* t : {qrdbCorrente, qrdbAnterior}) {
        direita(t, false);
        t->Mask = QStringLiteral("###,##0.00");
    }
    qrbSummary = sumario;
}

void TqrCustomDemonstrativoDespesas::Apontar(const QString& Anterior, const QString& Corrente) {
    qrdbAnterior->DataField = Anterior;
    qrdbCorrente->DataField = Corrente;
    // The sums are made here: an aggregate counts once its control is on the report.
    qrxTotalCorrente = qrbSummary->AddExpr(TQRAggregate::Sum(qryDados, Corrente), 336, 2, 120);
    qrxTotalAnterior = qrbSummary->AddExpr(TQRAggregate::Sum(qryDados, Anterior), 462, 2, 120);
    for (TQRExpr* e : {qrxTotalCorrente, qrxTotalAnterior}) {
        e->Font = FonteRelatorio(10, true);
        e->Alignment = Qt::AlignRight;
        e->Mask = QStringLiteral("##,###,##0.00");
    }
}

void TqrCustomDemonstrativoDespesas::Preencher(int Ano, int Parte) {
    QString condicao = QStringLiteral("where extract(year from d.dh_mov) in (:ano - 1, :ano) ");
    switch (FPeriodicidade) {
        case pdMes: {
            qrlFiltros->Caption = QStringLiteral("Filtros: %1 de %2 e %3")
                                      .arg(TqrCustomDespesasMensais::NomeMes(Parte))
                                      .arg(Ano - 1)
                                      .arg(Ano);
            const QString mes = TqrCustomDespesasMensais::AbreviacaoMes(Parte);
            qrlCorrente->Caption = QStringLiteral("%1/%2").arg(mes).arg(Ano);
            qrlAnterior->Caption = QStringLiteral("%1/%2").arg(mes).arg(Ano - 1);
            condicao = QStringLiteral("where extract(month from d.dh_mov) = :mes ");
            Apontar(QStringLiteral("VR_MES_ANO_ANTERIOR"), QStringLiteral("VR_MES_ANO_CORRENTE"));
            break;
        }
        case pdTrimestre:
            qrlFiltros->Caption = QString::fromUtf8("Filtros: %1° Trimestre de %2 e %3").arg(Parte).arg(Ano - 1).arg(Ano);
            qrlCorrente->Caption = QString::fromUtf8("%1° Trim./%2").arg(Parte).arg(Ano);
            qrlAnterior->Caption = QString::fromUtf8("%1° Trim./%2").arg(Parte).arg(Ano - 1);
            Apontar(QStringLiteral("TRIM_%1_ANTERIOR").arg(Parte, 2, 10, QLatin1Char('0')),
                    QStringLiteral("TRIM_%1_CORRENTE").arg(Parte, 2, 10, QLatin1Char('0')));
            break;
        case pdAno:
            qrlFiltros->Caption = QStringLiteral("Filtros: Ano %1 e %2").arg(Ano - 1).arg(Ano);
            qrlCorrente->Caption = QString::number(Ano);
            qrlAnterior->Caption = QString::number(Ano - 1);
            Apontar(QStringLiteral("VR_ANO_ANTERIOR"), QStringLiteral("VR_ANO_CORRENTE"));
            break;
    }
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("/* %1 */\r\n").arg(QLatin1String(ClassesDemonstrativo[FPeriodicidade])) +
                           QStringLiteral("select cc.codigo, cc.descricao, \r\n  ") + Amounts(FPeriodicidade) +
                           QStringLiteral("\r\nfrom \r\n  despesas d \r\n"
                                          "  left join centro_custos cc on (d.centro_custo_id = cc.id) \r\n") +
                           condicao + QStringLiteral("\r\ngroup by 1, 2 \r\norder by cc.descricao "));
    qryDados.ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    if (FPeriodicidade == pdMes) qryDados.ParamByName(QStringLiteral("mes")).SetAsInteger(Parte);
    qryDados.Open();
}

void TqrCustomDemonstrativoDespesas::qrlPercVariancaoPrint(TQRCustomLabel&, QString& Value) {
    const double anterior = qryDados.FieldByName(qrdbAnterior->DataField).AsFloat();
    const double corrente = qryDados.FieldByName(qrdbCorrente->DataField).AsFloat();
    if (std::fabs(anterior) <= 0.001) {
        Value = QStringLiteral("-");
        return;
    }
    Value = Format(QStringLiteral("%.2f%%"), {(corrente - anterior) / anterior * 100});
}

template <class T>
void TqrCustomDemonstrativoDespesas::Rodar(const QVariant& Parametros) {
    const bool comParte = !std::is_same_v<T, TqrDemonstrativoDespesasCentroCustoPorAno>;
    const QVariant parte = TqrCustomDespesasMensais::Parametro(Parametros, 1);
    if (comParte && VarIsNull(parte))
        throw uAppCore::EValidationError(QString::fromUtf8("Erro: O mês não foi informado"));
    const int ano = TqrCustomDespesasMensais::AnoInformado(Parametros);
    T relatorio;
    relatorio.Preencher(ano, comParte ? parte.toInt() : 0);
    TqrCustomDespesasMensais::Mostrar(relatorio);
}

TqrDemonstrativoDespesasCentroCustoPorMes::TqrDemonstrativoDespesasCentroCustoPorMes()
    : TqrCustomDemonstrativoDespesas(pdMes) {}

void TqrDemonstrativoDespesasCentroCustoPorMes::Executar(IPeriodoPtr, const QVariant& Parametros) {
    Rodar<TqrDemonstrativoDespesasCentroCustoPorMes>(Parametros);
}

TqrDemonstrativoDespesasCentroCustoPorTrimestre::TqrDemonstrativoDespesasCentroCustoPorTrimestre()
    : TqrCustomDemonstrativoDespesas(pdTrimestre) {}

void TqrDemonstrativoDespesasCentroCustoPorTrimestre::Executar(IPeriodoPtr, const QVariant& Parametros) {
    Rodar<TqrDemonstrativoDespesasCentroCustoPorTrimestre>(Parametros);
}

TqrDemonstrativoDespesasCentroCustoPorAno::TqrDemonstrativoDespesasCentroCustoPorAno()
    : TqrCustomDemonstrativoDespesas(pdAno) {}

void TqrDemonstrativoDespesasCentroCustoPorAno::Executar(IPeriodoPtr, const QVariant& Parametros) {
    Rodar<TqrDemonstrativoDespesasCentroCustoPorAno>(Parametros);
}
