// The outbound entry screens open from their "Lancamentos" actions on the
// demo database and each records a note of DISPAFER (customer 18800) with
// one item of "100068": the model-1 sale with its seller and form numbers,
// the consumer sale without a seller, the purchase return with its access key.
#include "EstacaoDemo.h"

#include <DBClient.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCustomLanNotaFiscalSai.h>
#include <uNFe_Util.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasLancamentoSaida_impl {

class TTelasLancamentoSaidaTest : public TEstacaoDemo {
protected:
    TTelasLancamentoSaidaTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasLancamentoSaidaTest() override {
        QdTeste::ApagarJanelas(QStringLiteral("frmLan"));
        FDm.reset();
    }
    static TfrmCustomLanNotaFiscalSai* Aberta(const QString& Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Nome) return dynamic_cast<TfrmCustomLanNotaFiscalSai*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasLancamentoSaidaTest, EveryScreenOpensFromItsActionAndSaves) {
    const TDateTime hoje = Date();
    const QString chave = MontarChaveAcesso(35, QStringLiteral("45678901000175"), 55, hoje, 1, 4512, 0, 12345678);
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Titulo;
        const char* Nota;  // modelo|especie|astatus|emitida|is_venda
        const char* Numero;
        const char* Serie;
        const char* CFOP;
        bool Vendedor;
        QString Chave;
        const char* Gravada;  // modelo:serie:documento:vendedor:entregador:cfop
    } casos[] = {
        {"actAbrirLanNF1SaiVenda", "frmLanNF1SaiVenda", "Lançamento de Nota Fiscal de Venda - Modelo 1", "01|N|E|T|T",
         "004510", "1", "5102", true, QString(), "01:1:4510:1:18800:5102"},
        {"actAbrirLanNFVCSai", "frmLanNFVCSai", "Lançamento de Nota Fiscal de Venda ao Consumidor", "02|N|E|T|T",
         "004511", "D", "5102", false, QString(), "02:D:4511:0:18800:5102"},
        {"actAbrirLanNFeSaiDevCompra", "frmLanNFeSaiDevCompra", "Lançamento de NFe de devolução de COMPRA",
         "55|N|E|F|F", "000004512", "001", "5202", false, chave, "55:001:4512:0:18800:5202"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        TAction* acao = MainFormController->Acao(QLatin1String(c.Acao));
        ASSERT_NE(acao, nullptr);
        ASSERT_TRUE(acao->Execute());
        std::unique_ptr<TfrmCustomLanNotaFiscalSai> tela(Aberta(QLatin1String(c.Tela)));
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->Caption(), QString::fromUtf8(c.Titulo));
        TDataSet& d = tela->Dados();
        QStringList nota;
        for (const char* campo : {"MODELO", "ESPECIE", "ASTATUS", "EMITIDA", "IS_VENDA"})
            nota << d.FieldByName(QLatin1String(campo)).AsString();
        EXPECT_EQ(nota.join(u'|'), QLatin1String(c.Nota));
        auto h = [&](const char* Campo) -> TField& { return d.FieldByName(QLatin1String(Campo)); };
        h("ACODCLIENTE").SetAsInteger(18800);
        EXPECT_EQ(h("ANOMECLIENTE").AsString(), QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"));
        if (c.Vendedor) h("ACODVENDEDOR").SetAsInteger(1);
        h("ACODENTREGADOR").SetAsInteger(18800);
        h("CFOP").SetAsString(QLatin1String(c.CFOP));
        h("DVENDA").SetAsDateTime(hoje);
        h("DENTSAID").SetAsDateTime(hoje);
        if (QByteArray(c.Tela) == "frmLanNF1SaiVenda") {
            h("FORM_INI").SetAsInteger(101);
            h("FORM_FIN").SetAsInteger(101);
            h("AIDF").SetAsString(QStringLiteral("123456"));
        }
        if (!c.Chave.isEmpty()) h("CHAVE_ACESSO").SetAsString(c.Chave);
        tela->edtNumNota->setText(QLatin1String(c.Numero));
        tela->edtSerie->setText(QLatin1String(c.Serie));
        TDataSet& i = tela->Itens();
        i.Append();
        i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("100068"));
        i.FieldByName(QStringLiteral("aunidade")).SetAsString(QStringLiteral("LT"));
        i.FieldByName(QStringLiteral("nqtde")).SetAsFloat(2);
        i.FieldByName(QStringLiteral("npreco")).SetValue(QVariant::fromValue(Currency(10)));
        i.FieldByName(QStringLiteral("cfop")).SetAsString(QLatin1String(c.CFOP));
        if (i.FieldByName(QStringLiteral("cst")).AsString().trimmed().isEmpty())
            i.FieldByName(QStringLiteral("cst")).SetAsString(QStringLiteral("060"));
        for (const char* cst : {"cst_pis", "cst_cofins"}) i.FieldByName(QLatin1String(cst)).SetAsString(QStringLiteral("07"));
        i.Post();
        tela->PageControl1->setCurrentWidget(tela->tsItens);
        FotografarWidget(*tela, QStringLiteral("%1_itens").arg(QLatin1String(c.Tela)));
        tela->PageControl1->setCurrentWidget(tela->tsGeral);
        FotografarWidget(*tela, QStringLiteral("%1_preenchida").arg(QLatin1String(c.Tela)));
        tela->GravarLancamento();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
        const QList<fb::Row> gravada = Consultar(
            QStringLiteral("select modelo, serie, documento, coalesce(acodvendedor, 0), acodentregador, cfop from "
                           "notas where acodcliente = 18800 and documento = :d"),
            {{QStringLiteral("d"), QString::number(QString::fromLatin1(c.Numero).toInt())}});
        ASSERT_EQ(gravada.size(), 1);
        QStringList colunas;
        for (const QVariant& v : gravada[0]) colunas << v.toString().trimmed();
        EXPECT_EQ(colunas.join(u':'), QLatin1String(c.Gravada));
    }
}

}  // namespace tst_uTelasRegistradasLancamentoSaida_impl
