// The packing slip of services and the counter dialogs open from their
// actions on the demo database: the slip loads the demo's service order
// with its service alone, each dialog shows the demo's counters. The packing
// slip of a demo note prints from the outbound note console's menu.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgAlterarNumeracaoNF1.h>
#include <fmConAvanNotas.h>
#include <fmCustomVisNotas.h>
#include <fmEmiRomaneioSaiOutras.h>
#include <frPeriodo.h>
#include <uImpressoraRaw.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasRomaneio_impl {

class TTelasRomaneioTest : public TEstacaoDemo {
protected:
    TTelasRomaneioTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasRomaneioTest() override {
        // Deleting a screen takes its own top-level windows with it. The note
        // console goes too: left open, the next test's action would find it
        // still bound to this test's database.
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("frmEmi")) || qobject_cast<TfrmConAvanNotas*>(w)) telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
        FDm.reset();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasRomaneioTest, TheServicesSlipOpensAndLoadsTheDemoServiceOrder) {
    TAction* acao = MainFormController->Acao(QStringLiteral("actAbrirEmiRomaneioServicos"));
    ASSERT_NE(acao, nullptr);
    ASSERT_TRUE(acao->Execute());
    TfrmCustomEmiNotaFiscal* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmEmiRomaneioSaiOutrasServicos"))
            tela = dynamic_cast<TfrmCustomEmiNotaFiscal*>(w);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Caption(), QString::fromUtf8("Lançamento de Romaneio de Saída - SERVIÇOS"));
    TDataSet& d = tela->Dados();
    QStringList nota;
    for (const char* campo : {"MODELO", "ESPECIE", "SERIE", "ASTATUS"})
        nota << d.FieldByName(QLatin1String(campo)).AsString();
    EXPECT_EQ(nota.join(u'|'), QStringLiteral("00|S|1|E"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(18100);
    ASSERT_EQ(tela->Itens().RecordCount(), 1);
    EXPECT_EQ(tela->Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("181001"));
    EXPECT_EQ(tela->Itens().FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("090"));
    FotografarWidget(*tela, QStringLiteral("frmEmiRomaneioSaiOutrasServicosDemo"));
}

TEST_F(TTelasRomaneioTest, EveryCounterDialogOpensFromItsAction) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Titulo;
    } casos[] = {
        {"actAlterarNumeracaoNF1", "frmDlgAlterarNumeracaoNF1", "Alterar Numeração Nota Fiscal - Modelo 1"},
        {"actAlterarNumeracaoRomaneio", "frmDlgAlterarNumeracaoRomaneio", "Alterar Numeração - Romaneio"},
        {"actAlterarNumeracaoNFe", "frmDlgAlterarNumeracaoNFe", "Alterar Numeração da NF-e"},
        {"actAlterarNumeracaoNFCe", "frmDlgAlterarNumeracaoNFCe", "Alterar Numeração NFC-e"},
        {"actAlterarNumeracaoLote", "frmDlgAlterarNumeracaoLote", "Alterar Numeração Lote"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        TAction* acao = MainFormController->Acao(QLatin1String(c.Acao));
        ASSERT_NE(acao, nullptr);
        QdTeste::TModalRoteirizado modal;
        QString nome, titulo, romaneio;
        modal.Esperar([&](TForm& f) {
            nome = f.objectName();
            titulo = f.Caption();
            if (auto* r = dynamic_cast<TfrmDlgAlterarNumeracaoRomaneio*>(&f))
                romaneio = QString::number(r->edtNumRomaneio->AsInteger());
            FotografarWidget(f, nome);
            return int(mrCancel);
        });
        ASSERT_TRUE(acao->Execute());
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_EQ(nome, QLatin1String(c.Tela));
        EXPECT_EQ(titulo, QString::fromUtf8(c.Titulo));
        if (nome == QLatin1String("frmDlgAlterarNumeracaoRomaneio")) {
            // The company's counter, past the demo's own slips.
            EXPECT_EQ(romaneio,
                      Linhas(QStringLiteral("select ult_romaneio from ultimos_numeros where acodempresa = '1'")));
            EXPECT_GT(romaneio.toInt(), 120);
        }
    }
}

// The demo's note of 21 lines: its standard slip over two pages on the
// station's printer, the note marked; the branch's note is not this
// company's, and a consumer's note has no slip: both told in Portuguese,
// nothing printed or marked.
TEST_F(TTelasRomaneioTest, TheSlipOfADemoNotePrintsFromTheNoteConsole) {
    TAction* acao = MainFormController->Acao(QStringLiteral("actAbrirConNotasFiscaisSai"));
    ASSERT_NE(acao, nullptr);
    ASSERT_TRUE(acao->Execute());
    TfrmConAvanNotasSai* tela = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (!tela) tela = dynamic_cast<TfrmConAvanNotasSai*>(w);
    ASSERT_NE(tela, nullptr);
    for (int i = 0; i < tela->ckbStatus->count(); ++i) tela->ckbStatus->item(i)->setCheckState(Qt::Unchecked);
    tela->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    tela->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    tela->btnPesquisarClick();
    ASSERT_TRUE(tela->Model().cdsDados.Locate(QStringLiteral("ID"), 22601, {}));
    tela->ActionList1.UpdateActions();
    QMenu* menu = tela->actImprimirRomaneio->menu();
    ASSERT_NE(menu, nullptr);
    tela->popGrid->setActiveAction(tela->actImprimirRomaneio);
    FotografarWidget(*tela, QStringLiteral("frmConAvanNotasSai_romaneio"));

    TCapturaImpressao captura;
    menu->actions().value(0)->trigger();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(captura.Jobs().size(), 1);
    EXPECT_EQ(captura.Jobs()[0].Data.count('\f'), 1);
    EXPECT_TRUE(captura.Jobs()[0].Data.contains("Romaneio de Mercadorias No 22601"));
    EXPECT_EQ(Linhas(QStringLiteral("select lromaneio_impresso from notas where id in (22601, 22602) order by id")),
              QStringLiteral("T;F"));

    const struct {
        int Nota;
        const char* Mensagem;
    } recusas[] = {
        {22602, "Selecione um documento válido e tente novamente."},
        {20506, "Não é possível imprimir romaneio de uma NOTA AO CONSUMIDOR"},
    };
    Executar(QStringLiteral("update notas set acodcliente = null where id = 20506"));
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.Nota);
        Caixas.Limpar();
        Guard([&] { TfrmCustomVisNotas::ImprimirRomaneioNota(r.Nota, 0); });
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(r.Mensagem));
    }
    EXPECT_EQ(captura.Jobs().size(), 1);
    EXPECT_EQ(Linhas(QStringLiteral("select coalesce(lromaneio_impresso, 'F') from notas where id in (20506, 22602) order by id")),
              QStringLiteral("F;F"));
}

}  // namespace tst_uTelasRegistradasRomaneio_impl
