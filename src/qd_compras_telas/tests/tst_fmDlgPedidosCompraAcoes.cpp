#include "TelasCompras.h"

#include <QdFotos.h>
#include <QdServidorHttp.h>
#include <QdTelas.h>
#include <dmPedidosCompra.h>
#include <uQdReportServerClient.h>
#include <fmDlgPedidosCompraAcoes.h>
#include <fmMyInputBox.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <CustomEdit.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tst_fmDlgPedidosCompraAcoes_impl {

QString Tx(const char* Utf8) { return QString::fromUtf8(Utf8); }

const QString MotivoCurto = Tx("Informe um motivo de no minimo 10(dez) caracteres e tente novamente");

class TfrmDlgPedidosCompraAcoesTest : public testing::Test {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

TfrmDlgPedidosCompraAcoes& Dialogo(TForm& F) { return static_cast<TfrmDlgPedidosCompraAcoes&>(F); }
TztButton* Ok(TForm& F) { return F.findChild<TztButton*>(QStringLiteral("btnOk")); }

}  // namespace tst_fmDlgPedidosCompraAcoes_impl

using namespace tst_fmDlgPedidosCompraAcoes_impl;

TEST_F(TfrmDlgPedidosCompraAcoesTest, EachActionNamesItsReasonInCaptionAndLabel) {
    struct {
        int Acao;
        const char* Titulo;
        const char* Rotulo;
    } const casos[] = {
        {0, "Recusar pedido de compra", "Informe o motivo da recusa"},
        {1, "Estorno de pedido de compra", "Informe o motivo do estorno"},
        {2, "Desvinculação das solicitações do pedido de compra", "Informe o motivo da desvinculação"},
        {3, "Cancelamento das solicitações do pedido de compra", "Informe o motivo do cancelamento"},
        {7, "Pedido de compra", "Informe o motivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Modal.Esperar([&](TForm& F) {
            EXPECT_EQ(F.Caption(), Tx(c.Titulo));
            EXPECT_EQ(Dialogo(F).lblMotivo->text(), Tx(c.Rotulo));
            EXPECT_TRUE(Dialogo(F).mmoMotivo->toPlainText().isEmpty());
            if (c.Acao == 0) FotografarWidget(F, QStringLiteral("fmDlgPedidosCompraAcoes_recusar"));
            return int(mrCancel);
        });
        QString motivo = QStringLiteral("intocado");
        EXPECT_FALSE(TfrmDlgPedidosCompraAcoes::InformarMotivo(5, c.Acao, motivo));
        EXPECT_EQ(motivo, QStringLiteral("intocado")) << "a cancelled dialog leaves the caller's text";
    }
}

// The memo's whole text counts, its line break included; the question's
// "Não" keeps the dialog open with what was typed.
TEST_F(TfrmDlgPedidosCompraAcoesTest, ReasonNeedsTenCharactersAndAYes) {
    struct {
        const char* Texto;
        int Resposta;  // 0: no question
        bool Fecha;
    } const casos[] = {
        {"123456789", 0, false},
        {"1234\n6789", 0, false},
        {"1234\n67890", IDYES, true},
        {"1234567890", IDNO, false},
        {"1234567890", IDYES, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        Modal.Esperar([&](TForm& F) {
            auto& d = Dialogo(F);
            d.mmoMotivo->setPlainText(QString::fromUtf8(c.Texto));
            Ok(F)->click();
            EXPECT_EQ(d.mmoMotivo->toPlainText(), QString::fromUtf8(c.Texto));
            return int(F.ModalResult() == mrOk ? mrOk : mrCancel);
        });
        QString motivo;
        EXPECT_EQ(TfrmDlgPedidosCompraAcoes::InformarMotivo(9, 0, motivo), c.Fecha);
        EXPECT_EQ(motivo, c.Fecha ? QString::fromUtf8(c.Texto) : QString());
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        if (c.Resposta) {
            EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{Tx("Tem certeza que deseja realizar esta operação?"),
                                                        QStringLiteral("Pedido de compras"),
                                                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}));
        }
        else
            EXPECT_EQ(Caixas.Ultima().Texto, MotivoCurto);
    }
}

TEST_F(TfrmDlgPedidosCompraAcoesTest, TypedLettersAToZBecomeCapitalsOthersStay) {
    Modal.Esperar([&](TForm& F) {
        auto& d = Dialogo(F);
        d.mmoMotivo->setFocus();
        QTest::keyClicks(d.mmoMotivo, QStringLiteral("abc 1"));
        for (const QChar c : Tx("çé")) {  // keys QTest cannot name
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(d.mmoMotivo, &tecla);
        }
        EXPECT_EQ(d.mmoMotivo->toPlainText(), Tx("ABC 1çé"));
        EXPECT_TRUE(Ok(F)->Default()) << "OK is the default while the memo has the focus";
        return int(mrCancel);
    });
    QString motivo;
    TfrmDlgPedidosCompraAcoes::InformarMotivo(1, 1, motivo);
}

TEST_F(TfrmDlgPedidosCompraAcoesTest, AnOrderIdOfZeroOrLessIsRefusedBeforeTheDialogShows) {
    for (int id : {0, -3}) {
        QString motivo;
        try {
            TfrmDlgPedidosCompraAcoes::InformarMotivo(id, 0, motivo);
            ADD_FAILURE() << "no error for " << id;
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), Tx("Parâmetro inválido. (PedidoId: %1)").arg(id));
        }
    }
    EXPECT_EQ(Modal.Executados(), 0);
}

TEST(TfrmMyInputBox, BlankTextsKeepTheDialogsOwnAndOnlySimGivesTheText) {
    QdTeste::TModalRoteirizado modal;
    struct {
        const char* Titulo;
        const char* Mensagem;
        const char* Rotulo;
        const char* Digitado;
        int Resultado;
        const char* TituloVisto;
        const char* MensagemVista;
        const char* RotuloVisto;
    } const casos[] = {
        {"  ", "", " ", "", mrOk, "", "Tem certeza de que deseja realizar esta operação?",
         "Informe a descrição da operação"},
        {"Cancelar Solicitação de Compra", "Confirma o cancelamento?", "Informe o motivo", "FALTOU VERBA", mrOk,
         "Cancelar Solicitação de Compra", "Confirma o cancelamento?", "Informe o motivo"},
        {"", "", "", "NAO VAI", mrCancel, "", "Tem certeza de que deseja realizar esta operação?",
         "Informe a descrição da operação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulo);
        modal.Esperar([&](TForm& F) {
            auto& d = static_cast<TfrmMyInputBox&>(F);
            if (c.Resultado == mrOk && *c.Mensagem) FotografarWidget(F, QStringLiteral("fmMyInputBox_cancelar"));
            // An untitled ask carries the program's name and its own version.
            EXPECT_EQ(F.Caption(), *c.TituloVisto ? Tx(c.TituloVisto)
                                                  : QStringLiteral("Quindora ") + QCoreApplication::applicationVersion());
            EXPECT_EQ(d.lblMensagem->text(), Tx(c.MensagemVista));
            EXPECT_EQ(d.lblRotulo->text(), Tx(c.RotuloVisto));
            EXPECT_EQ(F.focusWidget(), d.edtTexto);
            QTest::keyClicks(d.edtTexto, Tx(c.Digitado));
            return c.Resultado;
        });
        QString texto = QStringLiteral("antes");
        EXPECT_EQ(TfrmMyInputBox::Executar(Tx(c.Titulo), Tx(c.Mensagem), Tx(c.Rotulo), texto), c.Resultado == mrOk);
        EXPECT_EQ(texto, c.Resultado == mrOk ? Tx(c.Digitado) : QString());
    }
}

namespace tst_fmDlgPedidosCompraAcoes_impl {

// The order's document through the report server fake, for user 90.
class TfrmDlgPedidosCompraAcoesVisualizarTest : public TTelasCompras {
protected:
    TfrmDlgPedidosCompraAcoesVisualizarTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values "
                                "('LANPEDCOMPRA', 'LANPEDCOMPRA') matching (acodprograma)"));
        NovoUsuario(90, QStringLiteral("GERENTE"));
        Servidor.Rota("GET", "/api/v1/compras/pedido",
                      QdTeste::TRespostaHttp{200, "%PDF-1.4 pedido 14", "application/pdf"});
        auto fabrica = std::make_shared<TFabrica>();
        fabrica->Endereco = Servidor.Endereco();
        ReportServerFactory = fabrica;
    }
    ~TfrmDlgPedidosCompraAcoesVisualizarTest() override { ReportServerFactory.reset(); }
    struct TFabrica : IReportServerFactory {
        QString Endereco;
        std::unique_ptr<TQdReportServerClient> CriarCliente() override {
            auto config = std::make_shared<TConfiguration>();
            config->SetString(QStringLiteral("server.endpoint"), Endereco + QStringLiteral("/api/v1"));
            return std::make_unique<TQdReportServerClient>(config);
        }
    };
    void Visualizar() {
        Modal.Esperar([](TForm& F) {
            Dialogo(F).btnVisualizar->click();
            return int(mrCancel);
        });
        QString motivo;
        TfrmDlgPedidosCompraAcoes::InformarMotivo(14, 0, motivo);
    }
    QdTeste::TServidorHttp Servidor;
    QdTeste::TShellRoteirizado Shell;
};

}  // namespace tst_fmDlgPedidosCompraAcoes_impl

// Without the print right nothing is fetched; with it the document opens
// from the private folder and the client's temporary file is gone.
TEST_F(TfrmDlgPedidosCompraAcoesVisualizarTest, VisualizarNeedsThePrintRightAndOpensFromThePrivateFolder) {
    GravarDireitos(90, "TTTTTF");
    Logar(90);
    Visualizar();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_TRUE(Servidor.Pedidos().isEmpty());

    const QStringList antes = QDir::temp().entryList({QStringLiteral("qdr*.pdf")});
    GravarDireitos(90, "TTTTTT");
    Logar(90);
    Visualizar();
    ASSERT_EQ(Shell.Abertos.size(), 1);
    EXPECT_EQ(QdTeste::LerArquivo(Shell.Abertos[0]), QByteArray("%PDF-1.4 pedido 14"));
    EXPECT_FALSE(Shell.Abertos[0].startsWith(QDir::tempPath() + QStringLiteral("/qdr")));
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("qdr*.pdf")}), antes) << "the client's file was removed";
}
