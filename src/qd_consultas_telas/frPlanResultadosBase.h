// Unit frPlanResultadosBase: what both goal-versus-sales frames do alike over
// their line types (uMetasVendedores::TLinha, with daily averages and traffic
// light, in frPlanResultados2; TLinhaBasica, with empty goals, in
// frPlanResultados3): the rows' table and its source, the splitter that holds
// the grid above the charts, the load, the current row with its derived
// values, the TOTAL row with each row's share of the team, and the look of
// the TOTAL row and of the quarter and year columns. Each frame keeps its own
// columns, charts and colours.
#pragma once

#include "uLinhasParticipantes.h"

#include <DBClient.h>
#include <DataSetModel.h>
#include <Forms.h>

#include <QColor>
#include <QSplitter>
#include <QString>
#include <QVBoxLayout>

#include <vector>

class QTabWidget;
class TChart;

template <class TL>
class TfmePlanResultadosBase : public TFrame {
public:
    void IniciarCarga() { FLinhas.IniciarCarga(); }
    void Limpar() { FLinhas.Limpar(); }
    // The stored and derived values of the current row.
    TL LinhaAtual() {
        TL l = LerLinha(ClientDataSet1);
        Calcular(l);
        return l;
    }
    void AtualizarGraficos() {
        AtualizarGraficosDaLinha();
        AtualizarGraficoEquipe();
    }

    TClientDataSet ClientDataSet1;
    TDataSource DataSource1;
    QSplitter* Splitter1{};
    QTabWidget* PageControl1{};
    TChart* chrDesempenhoEquipe{};
    TChart* chrEvolucaoNoAno{};
    TChart* chrEvolucaoPorTrim{};
    TChart* chrAcumulado{};

protected:
    TfmePlanResultadosBase(QWidget* Owner, const QString& Nome) : TFrame(Owner) {
        setObjectName(Nome.isEmpty() ? QStringLiteral("fmePlanResultados") : Nome);
    }
    ~TfmePlanResultadosBase() override {
        ClientDataSet1.OnCalcFields = nullptr;
        ClientDataSet1.AfterScroll = nullptr;
        DataSource1.SetDataSet(nullptr);
    }

    virtual TL LerLinha(TDataSet& D) = 0;
    virtual void Calcular(TL& L) = 0;
    virtual void AtualizarGraficosDaLinha() = 0;
    virtual void AtualizarGraficoEquipe() = 0;

    // The frame's layout: the splitter the grid and the charts go in.
    void CriarDivisao() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        Splitter1 = new QSplitter(Qt::Vertical, this);
        Splitter1->setObjectName(QStringLiteral("Splitter1"));
        layout->addWidget(Splitter1);
    }
    void Rotular(const QString& Nome, const QString& Rotulo, const char* Formato) {
        TField& f = ClientDataSet1.FieldByName(Nome);
        f.SetDisplayLabel(Rotulo);
        if (*Formato) f.SetDisplayFormat(QLatin1String(Formato));
    }
    // The labels every frame's table shares, its source, and the row's
    // charts following the cursor (not while the rows load).
    void FecharTabela() {
        Rotular(QStringLiteral("total.perc_total"), QStringLiteral("% / Total"), "##,###,##0.00%");
        Rotular(QStringLiteral("media"), QString::fromUtf8("Média"), "##,###,##0.00");
        DataSource1.SetDataSet(&ClientDataSet1);
        ClientDataSet1.AfterScroll = [this](TDataSet&) {
            if (!FLinhas.Carregando()) AtualizarGraficosDaLinha();
        };
    }
    // The participant's row in edit: his own if the table has one (true),
    // else a new one.
    bool EditarOuNovo(const QString& Participante) {
        if (ClientDataSet1.Locate(QStringLiteral("participante"), Participante, loCaseInsensitive)) {
            ClientDataSet1.Edit();
            return true;
        }
        FLinhas.Novo(Participante);
        return false;
    }
    // The TOTAL row: Somar appends it to the rows read, Gravar writes what
    // it stores; then each row's share of the team.
    template <class FSomar, class FGravar>
    void AdicionarTotalDe(FSomar&& Somar, FGravar&& Gravar) {
        std::vector<TL> linhas;
        for (ClientDataSet1.First(); !ClientDataSet1.Eof(); ClientDataSet1.Next())
            linhas.push_back(LerLinha(ClientDataSet1));
        Somar(linhas);
        FLinhas.Novo(QStringLiteral("TOTAL"));
        Gravar(linhas.back());
        ClientDataSet1.Post();
        std::vector<double> partes;
        for (const auto& l : linhas) partes.push_back(l.PercTotal);
        FLinhas.GravarParticipacoes(partes);
    }
    // The quarters' and the year's columns in their colours (Total also
    // colours the columns named in Outras), the TOTAL row bold.
    void EstiloGrupos(const QString& Campo, TCellStyle& Style, const QColor& Trimestre, const QColor& Total,
                      const QString& Outras = {}) {
        if (Campo.startsWith(QStringLiteral("trim_")))
            Style.Background = Trimestre;
        else if (Campo.startsWith(QStringLiteral("total")) || (!Outras.isEmpty() && Campo == Outras))
            Style.Background = Total;
        if (ClientDataSet1.FieldByName(QStringLiteral("participante"))
                .AsString()
                .compare(QStringLiteral("TOTAL"), Qt::CaseInsensitive) == 0)
            Style.Bold = true;
    }

    TLinhasParticipantes FLinhas{ClientDataSet1};
};
