// The CF-e and cheque queries on the demo database: the demo receipts the
// first lists and the mirror of the cancelled one; the demo cheques around
// 13/12/2026 in their colours.
#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <QdFotos.h>
#include <QuickRpt.h>
#include <dmEmpresas.h>
#include <dmMainFormController.h>
#include <DBGrids.h>
#include <fmConAvanCheques.h>
#include <fmConAvanCuponsFiscaisEletronicos.h>
#include <frPeriodo.h>
#include <uCriteriaImpl.h>
#include <uTelasRegistradas.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasConsultasCFe_impl {

class TTelasConsultasCFeTest : public TBancoCredenciais {
protected:
    TTelasConsultasCFeTest() {
        RegistrarClassesCriteria();
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('CONNOTAS', "
                                "'CONNOTAS') matching (acodprograma)"));
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        QRSetPreviewInterface([this](TQuickRep& R, bool) { Previstos << R.Prepare().DumpText(); });
    }
    ~TTelasConsultasCFeTest() override {
        QRSetPreviewInterface(nullptr);
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }
    template <class T>
    static T* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w)) return t;
        return nullptr;
    }

    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    std::unique_ptr<TEmpresas> FEmpresas;
    QStringList Previstos;
};

}  // namespace tst_uTelasRegistradasConsultasCFe_impl

using namespace tst_uTelasRegistradasConsultasCFe_impl;

// The demo receipts of 10/12 to 13/12/2026 of both models; the cancelled
// delivery receipt prints its mirror with the cancelled title.
TEST_F(TTelasConsultasCFeTest, TheCFeQueryOpensAndPrintsTheDemoMirror) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConCuponsFiscaisEletronicos"))->Execute());
    QPointer<TfrmConAvanCuponsFiscaisEletronicos> tela = Aberta<TfrmConAvanCuponsFiscaisEletronicos>();
    ASSERT_NE(tela, nullptr);
    const auto fechar = qScopeGuard([&] { delete tela.data(); });
    tela->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 10)));
    tela->clbStatus->item(0)->setCheckState(Qt::Unchecked);
    tela->btnPesquisarClick();
    QStringList ids;
    TDataSet& d = tela->cdsDados;
    for (d.First(); !d.Eof(); d.Next()) ids << d.FieldByName(QStringLiteral("id")).AsString();
    for (const char* id : {"21401", "20507", "20506", "9002", "9001"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id;
    FotografarWidget(*tela, QStringLiteral("demo_con_cupons_fiscais_eletronicos"));

    ASSERT_TRUE(d.Locate(QStringLiteral("id"), 21401, {}));
    tela->ImprimirEspelho();
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("CUPOM FISCAL ELETRÔNICO - CANCELADO")));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("Depósito Bancário")));
    ASSERT_TRUE(d.Locate(QStringLiteral("id"), 9002, {}));
    tela->ImprimirEspelho();
    ASSERT_EQ(Previstos.size(), 2);
    EXPECT_TRUE(Previstos[1].contains(QStringLiteral("CPF/CNPJ do consumidor: 123.456.789-09")));
}

// The old program never enabled the cheque query's action and hid it; its
// opener is registered all the same, and the screen colours the demo cheques.
TEST_F(TTelasConsultasCFeTest, TheChequeQueryColoursTheDemoCheques) {
    EXPECT_TRUE(Hub.TemAbridor(QStringLiteral("actAbrirConAvanCheques")));
    QPointer<TfrmConAvanCheques> tela = TForm::Create<TfrmConAvanCheques>();
    const auto fechar = qScopeGuard([&] { delete tela.data(); });
    tela->show();
    tela->cboTipoData->setCurrentIndex(TFiltrosConCheques::tdVencimentoReal);
    tela->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 10)));
    tela->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 14)));
    tela->btnPesquisarClick();
    const struct {
        int Id;
        QColor Fundo, Texto;
    } cheques[] = {{21401, QColor(), QColor(Qt::blue)},
                   {21402, QColor(), QColor(Qt::red)},
                   {21403, QColor(), QColor()},
                   {21404, QColor(), QColor(0, 0x80, 0)},
                   {21405, QColor(0xFF, 0x80, 0x80), QColor(Qt::white)}};
    TDataSet& d = tela->cdsDados;
    for (const auto& c : cheques) {
        ASSERT_TRUE(d.Locate(QStringLiteral("id"), c.Id, {})) << c.Id;
        const TCellStyle e = EstiloCheque(d.FieldByName(QStringLiteral("status")).AsString(),
                                          d.FieldByName(QStringLiteral("data_vencto_real")).Value(), Date());
        EXPECT_EQ(e.Background, c.Fundo) << c.Id;
        EXPECT_EQ(e.Foreground, c.Texto) << c.Id;
    }
    FotografarWidget(*tela, QStringLiteral("demo_con_avan_cheques"));
}
