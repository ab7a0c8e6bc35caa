/*
 * Asks for the kind of cost-centre expense statement, monthly, quarterly or yearly, and runs the
 * matching report. The constructor adds three boxes to the grid of the base dialog, cboTipoChange
 * shows the month or the quarter box as the kind requires, and btnOkClick picks the report by the
 * same index. The order of the entries in the kind box is therefore fixed by both methods.
 */
#include "fmDlgParamDemostrativoDespesasPorCentrosCusto.h"

#include "repDemonstrativoDespesasCentroCusto.h"

#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgParamDemostrativoDespesasPorCentrosCusto::TfrmDlgParamDemostrativoDespesasPorCentrosCusto(QWidget* Owner)
    : TfrmCustomDlgParamAnoDespesas(QStringLiteral("Relatório de Demostrativo das Despesas Por Centros de Custo"), Owner) {
    setObjectName(QStringLiteral("frmDlgParamDemostrativoDespesasPorCentrosCusto"));
    // Adds a labelled box in the given grid row. RotuloCriado hands the label back where it has to
    // be hidden together with its box, and is null for the kind, which stays visible.
    const auto combo = [this](const char* Nome, const QString& Rotulo, const QStringList& Itens, int Linha,
                              QLabel** RotuloCriado) {
        auto* c = new QComboBox(Corpo());
        c->setObjectName(QLatin1String(Nome));
        c->addItems(Itens);
        auto* r = new QLabel(Rotulo, Corpo());
        r->setBuddy(c);
        Grade->addWidget(r, Linha, 0);
        Grade->addWidget(c, Linha, 1, Qt::AlignLeft);
        if (RotuloCriado) *RotuloCriado = r;
        return c;
    };
    cboTipo = combo("cboTipo", QStringLiteral("Tipo"), {"Mensal", "Trimestral", "Anual"}, 0, nullptr);
    QStringList meses;
    for (const char* m : {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
                          "Outubro", "Novembro", "Dezembro"})
        meses << QString::fromUtf8(m);
    cboMes = combo("cboMes", QString::fromUtf8("Mês"), meses, 2, &lblMes);
    cboTrimestre = combo("cboTrimestre", QStringLiteral("Trimestre"),
                         {QString::fromUtf8("1° Trimeste"), QString::fromUtf8("2° Trimeste"),
                          QString::fromUtf8("3° Trimeste"), QString::fromUtf8("4° Trimeste")},
                         3, &lblTrimestre);
    const int mes = MonthOf(Date());
    cboMes->setCurrentIndex(mes - 1);
    // Integer division turns the month into a quarter index: August gives (8 - 1) / 3 = 2, the
    // third entry.
    cboTrimestre->setCurrentIndex((mes - 1) / 3);
    cboTipo->setCurrentIndex(0);
    // Called by hand because the signal is connected on the next line, and because selecting the
    // index that is already current would not raise it anyway.
    cboTipoChange();
    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, &TfrmDlgParamDemostrativoDespesasPorCentrosCusto::cboTipoChange);
}

void TfrmDlgParamDemostrativoDespesasPorCentrosCusto::Abrir() {
    Exibir<TfrmDlgParamDemostrativoDespesasPorCentrosCusto>();
}

void TfrmDlgParamDemostrativoDespesasPorCentrosCusto::cboTipoChange() {
    // Index 0 is monthly and 1 quarterly; for yearly both boxes and their labels are hidden,
    // though they keep their selection.
    cboMes->setVisible(cboTipo->currentIndex() == 0);
    lblMes->setVisible(cboTipo->currentIndex() == 0);
    cboTrimestre->setVisible(cboTipo->currentIndex() == 1);
    lblTrimestre->setVisible(cboTipo->currentIndex() == 1);
}

void TfrmDlgParamDemostrativoDespesasPorCentrosCusto::btnOkClick() {
    const IPeriodoPtr periodo = PeriodoDoAno();
    switch (cboTipo->currentIndex()) {
        case 0:
            // The list index starts at 0 and the report is given the month from 1 to 12, so
            // January is passed as 1.
            TqrDemonstrativoDespesasCentroCustoPorMes::Executar(periodo, QVariantList{Ano(), cboMes->currentIndex() + 1});
            break;
        case 1:
            TqrDemonstrativoDespesasCentroCustoPorTrimestre::Executar(periodo,
                                                                      QVariantList{Ano(), cboTrimestre->currentIndex() + 1});
            break;
        // The yearly statement needs nothing beyond the year; the hidden boxes are not read.
        default:
            TqrDemonstrativoDespesasCentroCustoPorAno::Executar(periodo, QVariantList{Ano()});
    }
}
