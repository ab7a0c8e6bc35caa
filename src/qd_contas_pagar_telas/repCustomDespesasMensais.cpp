#include "repCustomDespesasMensais.h"

#include <DB.h>
#include <Forms.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <uAppCoreExcecoes.h>

namespace repCustomDespesasMensais_impl {

const char* const MesesCabecalho[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                      "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
constexpr qreal InicioMesesDespesas = 124;
constexpr qreal LarguraMesDespesas = 72;
const QColor PrataDespesas(0xC0, 0xC0, 0xC0);

QString TermoMes(TqrCustomDespesasMensais::TOrigem Origem, int Mes) {
    if (Origem == TqrCustomDespesasMensais::orMetas) return QStringLiteral("sum(mc.mes_%1)").arg(Mes, 2, 10, QLatin1Char('0'));
    return QStringLiteral("sum(case when extract(month from d.dh_mov) = %1 then d.valor else 0 end)").arg(Mes);
}

QString SomaMeses(TqrCustomDespesasMensais::TOrigem Origem, int De, int Ate) {
    QStringList termos;
    for (int m = De; m <= Ate; ++m) termos << TermoMes(Origem, m);
    return termos.join(QStringLiteral(" + "));
}

}  // namespace repCustomDespesasMensais_impl

using namespace repCustomDespesasMensais_impl;

TqrCustomDespesasMensais::TqrCustomDespesasMensais(const QString& Titulo, const QString& Campo, bool Sombrear,
                                                   const TChartDescription& Grafico) {
    Page.Orientation = poLandscape;
    AjustarLargura();
    CriarComponentes(Titulo, Campo, Sombrear, Grafico);
}

void TqrCustomDespesasMensais::CriarComponentes(const QString& Titulo, const QString& Campo, bool Sombrear,
                                                const TChartDescription& Grafico) {
    const qreal largura = Page.WidthPx();
    TQRBand* filtros = QRBand1->ChildBand();
    filtros->Height = 17;
    qrlFiltros = filtros->AddLabel(QString(), 0, 1, largura);
    qrlFiltros->Font = FonteRelatorio(10);

    qrbColumnHeader = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->Color = PrataDespesas;
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    qrbDetail->Color = Qt::white;
    if (Sombrear)
        qrbDetail->BeforePrint = [this](TQRBand& Banda, bool&) {
            Banda.Color = TipoLinha() == u"trimestre" ? PrataDespesas : QColor(Qt::white);
        };
    const auto titulo = [this](const QString& Texto, qreal Left, qreal Width, bool Direita) {
        TQRLabel* l = qrbColumnHeader->AddLabel(Texto, Left, 2, Width);
        l->Font = FonteRelatorio(9, true);
        if (Direita) l->Alignment = Qt::AlignRight;
    };
    titulo(Titulo, 0, InicioMesesDespesas - 4, false);
    TQRDBText* primeira = qrbDetail->AddDBText(qryDados, Campo, 0, 1, InicioMesesDespesas - 4);
    primeira->OnPrint = [this](TQRCustomLabel& R, QString& V) {
        const QString tipo = TipoLinha();
        R.Font = FonteRelatorio(9, true);
        V = V.trimmed();
        if (tipo == u"trimestre" || tipo == u"total") V.clear();
    };
    for (int m = 1; m <= 12; ++m) {
        const qreal left = InicioMesesDespesas + (m - 1) * LarguraMesDespesas;
        titulo(QString::fromUtf8(MesesCabecalho[m - 1]), left, LarguraMesDespesas - 2, true);
        TQRDBText* v = qrbDetail->AddDBText(qryDados, QStringLiteral("M_%1").arg(m, 2, 10, QLatin1Char('0')), left, 1,
                                            LarguraMesDespesas - 2);
        v->Alignment = Qt::AlignRight;
        v->Mask = QStringLiteral("###,##0.00");
        // The quarter and year rows print their sums in bold under the last
        // month of the span and the caption in the month before it.
        v->OnPrint = [this, m](TQRCustomLabel& R, QString& V) {
            R.Font = FonteRelatorio(9);
            const QString tipo = TipoLinha();
            const bool trimestre = tipo == u"trimestre", total = tipo == u"total";
            if (!trimestre && !total) return;
            R.Font = FonteRelatorio(9, true);
            if (trimestre && m % 3 == 2) V = QString::fromUtf8("%1° Trim.:").arg(m / 3 + 1);
            else if (total && m == 11) V = QStringLiteral("Total Ano");
            else if (!(trimestre && m % 3 == 0) && !(total && m == 12)) V.clear();
        };
    }
    qrbSummary = AddBand(rbSummary, 330, QStringLiteral("qrbSummary"));
    TQRLabel* fim = qrbSummary->AddLabel(QStringLiteral("******* FIM *******"), 0, 4, largura);
    fim->Font = FonteRelatorio(9, true);
    fim->Alignment = Qt::AlignHCenter;
    qrcGrafico = qrbSummary->AddChart(Grafico, 0, 24, largura, 300);
}

QString TqrCustomDespesasMensais::TipoLinha() const {
    return qryDados.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().toLower();
}

const TChartDescription& TqrCustomDespesasMensais::Grafico() const { return qrcGrafico->Chart; }

TChartDescription& TqrCustomDespesasMensais::GraficoEditavel() { return qrcGrafico->Chart; }

QString TqrCustomDespesasMensais::SelectMensal(const QString& Cabeca, TLinha Linha, TOrigem Origem,
                                               const QString& Resto) {
    QStringList colunas;
    for (int m = 1; m <= 12; ++m) {
        QString valor = QStringLiteral("sum(0)");
        if (Linha == lnMeses) valor = TermoMes(Origem, m);
        else if (Linha == lnTrimestres && m % 3 == 0) valor = SomaMeses(Origem, m - 2, m);
        else if (Linha == lnTotal && m == 12) valor = SomaMeses(Origem, 1, 12);
        colunas << valor + QStringLiteral(" m_%1").arg(m, 2, 10, QLatin1Char('0'));
    }
    return Cabeca + colunas.join(QStringLiteral(",\r\n  ")) + QStringLiteral("\r\n") + Resto;
}

QString TqrCustomDespesasMensais::TresLinhas(int Ordem, int Tipo, const QString& Descricao, const QString& Extra,
                                             TOrigem Origem, const QString& Resto) {
    const auto cabeca = [&](int O, const QString& D) {
        return QStringLiteral("select %1 ordem, %2 tipo, '%3' descricao, ").arg(O).arg(Tipo).arg(D) + Extra;
    };
    return SelectMensal(cabeca(Ordem, Descricao), lnMeses, Origem, Resto) + QStringLiteral("\r\nunion\r\n") +
           SelectMensal(cabeca(Ordem + 1, QStringLiteral("Trimestre")), lnTrimestres, Origem, Resto) +
           QStringLiteral("\r\nunion\r\n") +
           SelectMensal(cabeca(Ordem + 2, QStringLiteral("Total")), lnTotal, Origem, Resto);
}

QVariant TqrCustomDespesasMensais::Parametro(const QVariant& Parametros, int Indice) {
    const QVariantList lista = Parametros.toList();
    return Indice < lista.size() ? lista[Indice] : QVariant();
}

QString TqrCustomDespesasMensais::AbreviacaoMes(int Mes) {
    const QString nome = FormatSettings.ShortMonthNames[Mes - 1].left(3).toLower();
    return nome.left(1).toUpper() + nome.mid(1);
}

QString TqrCustomDespesasMensais::NomeMes(int Mes) {
    const QString nome = FormatSettings.LongMonthNames[Mes - 1].toLower();
    return nome.left(1).toUpper() + nome.mid(1);
}

int TqrCustomDespesasMensais::AnoInformado(const QVariant& Parametros) {
    const QVariant ano = Parametro(Parametros, 0);
    if (VarIsNull(ano)) throw uAppCore::EValidationError(QString::fromUtf8("Erro: O ano não foi informado"));
    return ano.toInt();
}

void TqrCustomDespesasMensais::Mostrar(TQuickRep& Relatorio) {
    Relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}

void TqrCustomDespesasMensais::AdicionarMeses(TChartSeries& Serie, bool Acumulado, bool Rotulos) {
    double soma = 0;
    for (int m = 1; m <= 12; ++m) {
        const double valor = qryDados.FieldByName(QStringLiteral("M_%1").arg(m, 2, 10, QLatin1Char('0'))).AsFloat();
        soma = Acumulado ? soma + valor : valor;
        Serie.Add(soma, Rotulos ? AbreviacaoMes(m) : QString());
    }
}
