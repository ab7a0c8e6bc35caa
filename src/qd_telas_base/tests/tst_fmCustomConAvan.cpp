#include "BancoRelatorios.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <fmCustomConAvan.h>
#include <repListagemConAvan.h>
#include <CustomEdit.h>
#include <fmDlgMarcarCampos.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace tst_fmCustomConAvan_impl {

// The colours as an advanced query: code, description, a rate and a date.
class TfrmConCores : public TfrmCustomConAvan {
public:
    TfrmConCores() {
        setObjectName(QStringLiteral("frmConCores"));
        lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Cores"));
        auto* filtros = new QVBoxLayout(pnlFiltros);
        filtros->addWidget(new QLabel(QStringLiteral("Todas as cores"), pnlFiltros));
        filtros->addStretch();
        TColumns& c = dbgResultados->Columns();
        c.Add(QStringLiteral("ACODIGO"), QStringLiteral("Código")).SetWidth(60);
        c.Add(QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição")).SetWidth(200);
        c.Add(QStringLiteral("TAXA"), QStringLiteral("Taxa")).SetWidth(80);
        c.Add(QStringLiteral("DATA"), QStringLiteral("Data")).SetWidth(90);
    }
    QString Falha;  // raised by the search when set
    bool Vazio = false;
    void Pesquisar() override {
        if (!Falha.isEmpty()) throw Exception(Falha);
        qryDados.SQL().SetText(
            QStringLiteral("select acodigo, adescricao, acodigo * 1.5e0 as taxa, cast('2026-12-13' as date) as data "
                           "from cores") +
            (Vazio ? QStringLiteral(" where acodigo < 0") : QString()));
        cdsDados.Close();
        cdsDados.Open();
    }
};

class ConAvanTest : public TBancoRelatorios {
protected:
    ConAvanTest() {
        Executar(QStringLiteral("insert into cores values (3, 'amarelo')"));
        Tela.reset(TForm::Create<TfrmConCores>());
    }
    ~ConAvanTest() override { Tela.reset(); }

    TColumn& Coluna(const char* Campo) {
        TColumns& c = Tela->dbgResultados->Columns();
        return c[c.IndexOf(QLatin1String(Campo))];
    }
    QStringList Descricoes() {
        QStringList d;
        for (Tela->cdsDados.First(); !Tela->cdsDados.Eof(); Tela->cdsDados.Next())
            d << Tela->cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString();
        return d;
    }
    std::unique_ptr<TfrmConCores> Tela;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmCustomConAvan_impl

using namespace tst_fmCustomConAvan_impl;

TEST_F(ConAvanTest, SearchShowsResultsAndAFailedOneStaysOnFilters) {
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);
    Tela->Falha = QStringLiteral("Informe um grupo válido e tente novamente");
    EXPECT_THROW(Tela->btnPesquisarClick(), Exception);
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);
    Tela->Falha.clear();
    ASSERT_TRUE(Tela->actClicarPesquisar->Execute());  // Ctrl+Enter on Filtros
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsResultados);
    EXPECT_EQ(Tela->edtQtdRegistros->text(), QStringLiteral("3"));
    FotografarWidget(*Tela, QStringLiteral("fmCustomConAvan_resultados"));
    // Ctrl+Enter on Resultados searches nothing.
    Tela->Falha = QStringLiteral("não pesquisa");
    EXPECT_NO_THROW(Tela->actClicarPesquisar->Execute());
    Tela->btnVoltarClick();
    EXPECT_EQ(Tela->PageControl1->currentWidget(), Tela->tbsFiltros);
}

TEST_F(ConAvanTest, TitleClicksToggleTheOrderAndTheMarkers) {
    TDBGrid& grade = *Tela->dbgResultados;
    // An empty result is not sorted.
    Tela->Vazio = true;
    Tela->btnPesquisarClick();
    Tela->dbgResultadosTitleClick(Coluna("ADESCRICAO"));
    EXPECT_EQ(Tela->cdsDados.IndexName(), QString());
    EXPECT_EQ(grade.SortMarker(Coluna("ADESCRICAO")), smNone);

    Tela->Vazio = false;
    Tela->btnPesquisarClick();
    struct TClique {
        const char* Campo;
        const char* Indice;
        TSortMarker Marca;
        const char* Ordem;
    };
    const TClique cliques[] = {
        {"ADESCRICAO", "idx_ADESCRICAO", smUp, "amarelo,AZUL,VERDE"},
        {"ADESCRICAO", "idx_ADESCRICAO$Desc", smDown, "VERDE,AZUL,amarelo"},
        {"ADESCRICAO", "idx_ADESCRICAO", smUp, "amarelo,AZUL,VERDE"},
        {"ADESCRICAO", "idx_ADESCRICAO$Desc", smDown, "VERDE,AZUL,amarelo"},
        {"ACODIGO", "idx_ACODIGO", smUp, "AZUL,VERDE,amarelo"},
    };
    for (const TClique& c : cliques) {
        SCOPED_TRACE(c.Indice);
        Tela->dbgResultadosTitleClick(Coluna(c.Campo));
        EXPECT_EQ(Tela->cdsDados.IndexName(), QLatin1String(c.Indice));
        EXPECT_EQ(grade.SortMarker(Coluna(c.Campo)), c.Marca);
        EXPECT_EQ(Descricoes().join(u','), QLatin1String(c.Ordem));
    }
    EXPECT_EQ(grade.SortMarker(Coluna("ADESCRICAO")), smNone) << "another column clears the first one's marker";
}

TEST_F(ConAvanTest, ColumnChooserAppliesTicksAndCancelChangesNothing) {
    Tela->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    QStringList vistos;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgMarcarCampos&>(F);
        for (int i = 0; i < d.QtdCampos(); ++i) vistos << d.ListView1->topLevelItem(i)->text(0);
        d.ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(mrCancel);
    });
    EXPECT_FALSE(Tela->EscolherCampos());
    EXPECT_EQ(vistos.join(u','), QStringLiteral("Código,Descrição,Taxa,Data"));
    EXPECT_TRUE(Coluna("ADESCRICAO").Visible());

    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgMarcarCampos&>(F);
        d.ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        return int(mrOk);
    });
    EXPECT_TRUE(Tela->EscolherCampos());
    EXPECT_FALSE(Coluna("ADESCRICAO").Visible());
    EXPECT_TRUE(Coluna("TAXA").Visible());
}

// The header's company texts start beside the logo, or at the band's left
// edge without one; the razão social and the CNPJ follow the settings.
TEST_F(ConAvanTest, ListingHeaderWithAndWithoutLogo) {
    Tela->btnPesquisarClick();
    struct TCaso {
        const char* Nome;
        bool Logo, CNPJ, Razao;
        qreal Esquerda;
        const char* Empresa;
    };
    const TCaso casos[] = {
        {"logo", true, false, false, 84, "LOJA EXEMPLO"},
        {"no logo", false, false, false, 8, "LOJA EXEMPLO"},
        {"corporate name and CNPJ", false, true, true, 8, "LOJA EXEMPLO COMERCIO LTDA - 11.222.333/0001-81"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update cademp set glogotipo = :l"),
                 {{QStringLiteral("l"), c.Logo ? QVariant(Logo()) : QVariant()}});
        AjustesRelatorio(false, c.CNPJ, c.Razao);
        AbrirEmpresa();
        std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("CORES DA LOJA"));
        EXPECT_DOUBLE_EQ(dynamic_cast<TqrListagemConAvan&>(*listagem).EsquerdaTextos(), c.Esquerda);
        const TQRPreparedReport r = listagem->Prepare();
        ASSERT_EQ(r.PageCount(), 1);
        const QStringList cabecalho = TextosDaBanda(r, QStringLiteral("qrbCabecalho"));
        EXPECT_TRUE(cabecalho.contains(QStringLiteral("CORES DA LOJA")));
        bool achou = false, temLogo = false;
        for (const TQRPrimitive& i : r.Pages[0].Bands[0].Items) {
            temLogo |= i.Kind == TQRPrimitiveKind::Image;
            if (i.Kind == TQRPrimitiveKind::Text && i.Text == QString::fromUtf8(c.Empresa)) {
                achou = true;
                EXPECT_DOUBLE_EQ(i.Rect.x(), c.Esquerda);
            }
        }
        EXPECT_TRUE(achou) << cabecalho.join(u'|').toStdString();
        EXPECT_EQ(temLogo, c.Logo);
    }
}

// Visible columns only, with their titles; a float with thousands and two
// places, a date as dd/mm/yyyy.
TEST_F(ConAvanTest, ListingPrintsTheVisibleColumnsWithTheirFormats) {
    Tela->btnPesquisarClick();
    Coluna("ACODIGO").SetVisible(false);
    std::unique_ptr<TQuickRep> listagem = Tela->CriarListagem(QStringLiteral("Listagem"));
    const TQRPreparedReport r = listagem->Prepare();
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbTitulos")).join(u'|'), QStringLiteral("Descrição|Taxa|Data"));
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetalhe")).join(u'|'),
              QStringLiteral("AZUL|1,50|13/12/2026|VERDE|3,00|13/12/2026|amarelo|4,50|13/12/2026"));
    const QStringList rodape = TextosDaBanda(r, QStringLiteral("qrbRodape"));
    EXPECT_TRUE(rodape.contains(QStringLiteral("Página: 1"))) << rodape.join(u'|').toStdString();
}

TEST_F(ConAvanTest, PrintListingAsksTheTitleAndACancelPrintsNothing) {
    QList<TQRPreparedReport> previstos;
    QRSetPreviewInterface([&](TQuickRep& R, bool) { previstos << R.Prepare(); });
    const auto restaurar = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    Tela->ActionList1.UpdateActions();
    EXPECT_FALSE(Tela->actImprimirListagem->isEnabled()) << "nothing searched yet";
    Tela->btnPesquisarClick();
    Tela->ActionList1.UpdateActions();
    ASSERT_TRUE(Tela->actImprimirListagem->isEnabled());

    QdTeste::TModalRoteirizado modal;
    QString padrao;
    modal.Esperar([&](TForm& F) {
        padrao = F.findChild<TztEdit*>()->Text();
        return int(mrCancel);
    });
    Tela->actImprimirListagem->Execute();
    EXPECT_EQ(padrao, QStringLiteral("Listagem"));
    EXPECT_TRUE(previstos.isEmpty());

    modal.Esperar([&](TForm& F) {
        EXPECT_EQ(F.Caption(), QStringLiteral("Imprimir listagem"));
        F.findChild<TztEdit*>()->SetText(QStringLiteral("CORES"));
        return int(mrOk);
    });
    Tela->actImprimirListagem->Execute();
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(TextosDaBanda(previstos[0], QStringLiteral("qrbCabecalho")).contains(QStringLiteral("CORES")));
}
